// tarno-diff in-process: the report of the fixture pair in every format (the expected files
// beside the pair), the exit statuses, git's external-diff arguments, and files that cannot be
// read or loaded.

#include "TarnoDiff.h"

#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kData = std::string(TARNO_TEST_DATA_DIR) + "/compare/";

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

struct DiffRun {
    int status = -1;
    std::string out;
    std::string err;
};

DiffRun Diff(std::vector<std::string> args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    DiffRun run;
    run.status = RunTarnoDiff(args, in, out, err);
    // The reports name the files as given: without the data folder they read as the expected
    // files do.
    run.out = Replaced(out.str(), kData, "");
    run.err = Replaced(err.str(), kData, "");
    return run;
}

TEST(TarnoDiffTest, ReportOfThePairInEveryFormat)
{
    const struct {
        std::vector<std::string> options;
        const char* expected;
    } cases[] = {
        {{}, "expected.txt"},
        {{"--format", "json"}, "expected.json"},
        {{"--format=markdown"}, "expected.md"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        args.push_back(kData + "old.eds");
        args.push_back(kData + "new.eds");
        DiffRun run = Diff(args);
        EXPECT_EQ(run.status, kDiffDiffers) << c.expected;
        EXPECT_EQ(run.out, ReadBytes(kData + c.expected)) << c.expected;
        EXPECT_EQ(run.err, "") << c.expected;
    }
}

// Param3 removed and Param4..Param20 renumbered down by one, [Assembly] left alone: Assem2's
// member still spells Param3, which now names the old Param4; Assem1's Param1 and Param2 still
// name what they named.
TEST(TarnoDiffTest, AMemberKeepingTheNumberOfARemovedParameterIsAChange)
{
    DiffRun run = Diff({kData + "reused-old.eds", kData + "reused-new.eds"});
    EXPECT_EQ(run.status, kDiffDiffers);
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = run.out.substr(at, end - at);
        if (line.find(" is now ") == std::string::npos)
            lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Params] Param3: removed: 0,,,0x0000,0xC7,2,\"Limit\",\"bar\",\"\",0,1000,3,,,,,,,,,",
                         "[Assembly] Assem2: member 1: Member Reference: Param3 -> Param3 (Param3 was removed since; Param3 now names what "
                         "was Param4)",
                         "19 differences: 0 added, 1 removed, 1 changed, 17 renumbered",
                     }));
    EXPECT_NE(run.out.find("[Params] Param4 is now Param3\n"), std::string::npos);
    EXPECT_NE(run.out.find("[Params] Param20 is now Param19\n"), std::string::npos);
}

TEST(TarnoDiffTest, ExitStatuses)
{
    // The same file, and the same file from the standard input.
    EXPECT_EQ(Diff({kData + "old.eds", kData + "old.eds"}).status, kDiffSame);
    DiffRun piped = Diff({"-", kData + "old.eds"}, ReadBytes(kData + "old.eds"));
    EXPECT_EQ(piped.status, kDiffSame);
    EXPECT_EQ(piped.out, "No differences: the files mean the same.\n");
    // Without comments the pair still differs.
    EXPECT_EQ(Diff({"--no-comments", kData + "old.eds", kData + "new.eds"}).status, kDiffDiffers);

    DiffRun missing = Diff({kData + "old.eds", kData + "no-such.eds"});
    EXPECT_EQ(missing.status, kDiffUnusable);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("tarno-diff: no-such.eds: could not be read: "), std::string::npos) << missing.err;

    DiffRun empty = Diff({"-", kData + "old.eds"}, "");
    EXPECT_EQ(empty.status, kDiffUnusable);
    EXPECT_EQ(empty.err, "tarno-diff: <stdin>: could not be loaded: The file is empty.\n");

    DiffRun broken = Diff({"-", kData + "old.eds"}, "[File]\n DescText = \"open;\n");
    EXPECT_EQ(broken.status, kDiffUnusable);
    EXPECT_TRUE(broken.err.starts_with("tarno-diff: <stdin>: could not be loaded: ")) << broken.err;

    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {}, {kData + "old.eds"}, {"--format", "xml", "a", "b"}, {"--frobnicate", "a", "b"}, {"-", "-"}}) {
        DiffRun run = Diff(wrong);
        EXPECT_EQ(run.status, kDiffUnusable);
        EXPECT_NE(run.err.find("usage: tarno-diff"), std::string::npos) << run.err;
    }
    EXPECT_EQ(Diff({"--help"}).status, kDiffSame);
}

TEST(TarnoDiffTest, AsGitsExternalDiff)
{
    DiffRun run = Diff({"--git", "valve.eds", kData + "old.eds", "1111111", "100644", kData + "new.eds", "2222222",
                    "100644"});
    // git stops at any status but 0.
    EXPECT_EQ(run.status, kDiffSame);
    EXPECT_EQ(run.out, "tarno-diff a/valve.eds b/valve.eds\n" + ReadBytes(kData + "expected.txt"));
    DiffRun added = Diff({"--git", "valve.eds", "/dev/null", ".", ".", kData + "new.eds", "2222222", "100644"});
    EXPECT_EQ(added.status, kDiffSame);
    EXPECT_EQ(added.out, "tarno-diff a/valve.eds b/valve.eds\nnew file\n");
    EXPECT_EQ(Diff({"--git", "valve.eds", kData + "old.eds"}).status, kDiffUnusable);
}

}  // namespace
