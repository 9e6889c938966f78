#pragma once
// tarno-diff as a function: the command line (without the program's name), the standard input
// and the two output streams. Compares two EDS files by meaning (see compare/EdsComparison.h)
// and answers the exit status: 0 when they mean the same, 1 when they differ, 2 on wrong
// arguments or a file that cannot be read or loaded.
//
// As git's external diff (--git, the seven arguments git passes) it answers 0 whenever both
// files were compared, as git stops at any other status.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kDiffSame = 0;
inline constexpr int kDiffDiffers = 1;
inline constexpr int kDiffUnusable = 2;

int RunTarnoDiff(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// What --help prints.
extern const char* const kDiffUsage;
