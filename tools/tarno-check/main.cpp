// tarno-check: checks EDS files from the command line as the editor checks them when it opens
// and saves them (see TarnoCheck.h and the manual page doc/man/tarno-check.1).

#include "TarnoCheck.h"
#include "TarnoDiff.h"
#include "WorkerMemory.h"

#include <algorithm>
#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    WorkerMemory memory;
    // Under a limit on the size of files the system would end the program mid-write; ignored,
    // the write fails as on a full disk, and the program says so.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    // tarno-check --compare OLD NEW is tarno-diff OLD NEW (with its options and exit status).
    if (auto compare = std::find(args.begin(), args.end(), "--compare"); compare != args.end()) {
        args.erase(compare);
        int status = RunTarnoDiff(args, std::cin, std::cout, std::cerr);
        std::cout.flush();
        return status;
    }
    int status = RunTarnoCheck(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
