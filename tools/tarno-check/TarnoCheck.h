#pragma once
// tarno-check as a function: the command line (without the program's name), the standard input
// and the two output streams. Answers the exit status: 0 when no file fails, 1 when one does,
// 2 on wrong arguments or a path that cannot be read.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kCheckPassed = 0;
inline constexpr int kCheckFailed = 1;
inline constexpr int kCheckUnusable = 2;

int RunTarnoCheck(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
