#pragma once
// tarno-check run in-process, as the tests call it.

#include "TarnoCheck.h"

#include <sstream>
#include <string>
#include <vector>

struct CheckRun {
    int status = -1;
    std::string out;
    std::string err;

    bool operator==(const CheckRun&) const = default;
};

inline CheckRun RunCheck(const std::vector<std::string>& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CheckRun run;
    run.status = RunTarnoCheck(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The lines of a report, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The folder of the fixture files, and a copy of it that a test may change.
inline const std::string kCheckFixtures = TARNO_TEST_DATA_DIR "/check/files";
