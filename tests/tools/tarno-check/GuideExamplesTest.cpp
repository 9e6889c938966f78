// The user's guide shows what tarno-check prints for the guide's own example, the valve
// terminal (tests/data/guide-valve.eds). These tests run the checker on that file and hold
// the guide's lines to what it prints, so that the guide cannot drift from the program.

#include "CheckRun.h"

#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kDocFolder = TARNO_TEST_DATA_DIR "/../../doc";

// The indented lines of a page's example that follow the line holding `start` (the command),
// up to the first blank line after them, without their indent.
std::vector<std::string> ExampleAfter(const std::string& page, const std::string& start)
{
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string& line : Lines(ReadBytes(kDocFolder + "/" + page))) {
        if (!inside) {
            inside = line.find(start) != std::string::npos;
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) {
            if (block.empty())
                continue;
            break;
        }
        block.push_back(line.substr(line.find_first_not_of(' ')));
    }
    return block;
}

// tarno-check run with the guide's example as `relative` under a folder of its own, named as
// the guide names it.
CheckRun CheckValve(const std::vector<std::string>& options, const std::string& relative)
{
    TempDir dir;
    fs::create_directories((dir.Path() / relative).parent_path());
    WriteBytes(dir / relative, ReadBytes(TARNO_TEST_DATA_DIR "/guide-valve.eds"));
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    std::vector<std::string> args = options;
    args.push_back(relative.find('/') == std::string::npos ? relative : fs::path(relative).parent_path().string() + "/");
    CheckRun run = RunCheck(args);
    fs::current_path(before);
    return run;
}

}  // namespace

TEST(GuideExamplesTest, TheCommandLinePageShowsWhatTheCheckerPrints)
{
    const std::vector<std::string> shown = ExampleAfter("command-line.md", "$ tarno-check valve.eds");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, Lines(CheckValve({}, "valve.eds").out));
}

TEST(GuideExamplesTest, TheCiPageShowsALineTheGithubFormatPrints)
{
    const std::vector<std::string> shown = ExampleAfter("checker-ci.md", "A line of the github format:");
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<std::string> printed = Lines(CheckValve({"--format", "github"}, "eds/valve.eds").out);
    EXPECT_NE(std::find(printed.begin(), printed.end(), shown.front()), printed.end()) << shown.front();
}
