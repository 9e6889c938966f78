// tarno-check: checks EDS files from the command line as the editor checks them when it opens
// and saves them (see TarnoCheck.h and the manual page doc/man/tarno-check.1).

#include "OutputStream.h"
#include "TarnoCheck.h"
#include "TarnoDiff.h"
#include "WorkerMemory.h"

#include <algorithm>
#include <csignal>
#include <iostream>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Only lives: without mimalloc (the fuzz build) it holds nothing and does nothing.
    [[maybe_unused]] WorkerMemory memory;
    // Under a limit on the size of files the system would end the program mid-write, and a
    // reader that goes away would end it with the pipe it closed; ignored, the write fails as on
    // a full disk, and the program says so and exits with 2.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    SinkBuffer standardOutput(DescriptorSink(STDOUT_FILENO));
    std::ostream out(&standardOutput);
    std::vector<std::string> args(argv + 1, argv + argc);
    // tarno-check --compare OLD NEW is tarno-diff OLD NEW (with its options and exit status).
    if (auto compare = std::find(args.begin(), args.end(), "--compare"); compare != args.end()) {
        args.erase(compare);
        int status = RunTarnoDiff(args, std::cin, std::cout, std::cerr);
        std::cout.flush();
        return status;
    }
    return RunTarnoCheck(args, std::cin, out, std::cerr);
}
