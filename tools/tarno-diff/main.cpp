// tarno-diff: what changed between two EDS files, by sections, entries and fields (see
// TarnoDiff.h and the manual page doc/man/tarno-diff.1).

#include "TarnoDiff.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    int status = RunTarnoDiff(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
