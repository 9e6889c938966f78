// The rule codes as the command shows them and the ways to choose the rules reported: --select,
// --ignore, the configuration file and the comment in the EDS.

#include "CheckRun.h"

#include "model/CheckRules.h"
#include "model/TextUtil.h"
#include "support/EdsFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The findings of a JSON report: "FILE:LINE CODE" for each, in order.
std::vector<std::string> Findings(const CheckRun& run)
{
    std::vector<std::string> findings;
    Json report = Json::parse(run.out);
    for (const Json& file : report["files"])
        for (const Json& finding : file["findings"])
            findings.push_back(fmt::format("{}:{} {}", fs::path(file["file"].get<std::string>()).filename().string(),
                                           finding["line"].is_null() ? 0 : finding["line"].get<int>(),
                                           finding["code"].get<std::string>()));
    return findings;
}

std::vector<std::string> Without(std::vector<std::string> findings, const std::string& code)
{
    std::erase_if(findings, [&](const std::string& finding) { return finding.ends_with(" " + code); });
    return findings;
}

// A row of the guide's table of the rules: "| E101 | ...".
bool IsRuleRow(const std::string& line)
{
    return line.size() > 7 && line.starts_with("| ") && IsLetter(line[2]) && IsDigit(line[3]) && IsDigit(line[4]) &&
           IsDigit(line[5]) && line[6] == ' ';
}

// The rules by their number, as a reader looks them up: E101 ... E199, W201 ..., N301 ..., E401 ...
std::vector<const CheckRule*> RulesInCodeOrder()
{
    std::vector<const CheckRule*> rules;
    for (const CheckRule& rule : CheckRules())
        rules.push_back(&rule);
    std::ranges::sort(rules, {}, [](const CheckRule* rule) { return rule->code.substr(1); });
    return rules;
}

// The rows of the guide's table of the rules, as the table in the program gives them.
std::string GuideRows()
{
    std::string rows;
    for (const CheckRule* rule : RulesInCodeOrder())
        rows += fmt::format("| {} | {} | {} | {} |\n", rule->code, RuleSeverityName(rule->severity), rule->summary,
                            rule->help);
    return rows;
}

}  // namespace

// --list-rules prints every rule once, in the order of the codes (not the order the program
// matches messages in: E122 comes after E121, not after E113), in text and in JSON; the guide's
// page of the rules lists them as the program has them, so that the two cannot drift apart.
TEST(RuleSelectionTest, EveryRuleIsListedInCodeOrderAndInTheGuide)
{
    CheckRun run = RunCheck({"--list-rules"});
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> listed;
    for (const std::string& line : Lines(run.out))
        if (!line.empty())
            listed.push_back(line);
    std::vector<std::string> expected;
    std::vector<std::string> codes;
    for (const CheckRule* rule : RulesInCodeOrder()) {
        expected.push_back(fmt::format("{}  {:<7}  {}", rule->code, RuleSeverityName(rule->severity), rule->summary));
        codes.emplace_back(rule->code);
    }
    EXPECT_EQ(listed, expected);
    std::vector<std::string> jsonCodes;
    for (const Json& rule : Json::parse(RunCheck({"--list-rules", "--format", "json"}).out))
        jsonCodes.push_back(rule["code"].get<std::string>());
    EXPECT_EQ(jsonCodes, codes);

    std::string rows;
    for (const std::string& line : Lines(ReadBytes(TARNO_TEST_DATA_DIR "/../../doc/check-rules.md")))
        if (IsRuleRow(line))
            rows += TrimRight(line) + "\n";
    EXPECT_EQ(rows, GuideRows()) << "doc/check-rules.md should list the rules as:\n" << GuideRows();
}

// Each way of choosing rules silences what it names and nothing else.
TEST(RuleSelectionTest, SelectIgnoreConfigurationAndCommentSilenceWhatTheyName)
{
    TempDir dir;
    const fs::path folder = dir.Path() / "eds";
    fs::create_directories(folder / "sub");
    const std::string errors = ReadBytes(kCheckFixtures + "/errors.eds");
    WriteBytes((folder / "errors.eds").string(), errors);
    WriteBytes((folder / "sub" / "warnings.eds").string(), ReadBytes(kCheckFixtures + "/warnings.eds"));
    const std::string path = folder.string();
    auto findings = [&](std::vector<std::string> options) {
        options.insert(options.begin(), {"--format", "json"});
        options.push_back(path);
        CheckRun run = RunCheck(options);
        EXPECT_EQ(run.err, "") << options[2];
        return Findings(run);
    };

    const std::vector<std::string> all = findings({});
    ASSERT_EQ(all, (std::vector<std::string>{"errors.eds:25 E109", "errors.eds:38 E109", "warnings.eds:1 W203",
                                             "warnings.eds:1 W203"}));
    const std::vector<std::string> errorsOnly = {"errors.eds:25 E109", "errors.eds:38 E109"};
    EXPECT_EQ(findings({"--ignore", "E109"}), Without(all, "E109"));
    EXPECT_EQ(findings({"--ignore", "w2"}), errorsOnly);
    EXPECT_EQ(findings({"--select", "W", "--ignore", "E109"}), Without(all, "E109"));
    EXPECT_EQ(findings({"--select=E1,W203", "--ignore=E109"}), Without(all, "E109"));
    EXPECT_EQ(findings({"--select", "E"}), errorsOnly);
    EXPECT_EQ(findings({"--select", "N3"}), std::vector<std::string>{});

    // The configuration file nearest to each file holds for it; the command line's --select
    // stands for the file's, and its --ignore adds to the file's.
    WriteBytes((dir.Path() / ".tarno-check.toml").string(), "# all of them\nignore = [\"E109\"]\n");
    EXPECT_EQ(findings({}), Without(all, "E109"));
    WriteBytes((folder / "sub" / ".tarno-check.toml").string(), "ignore = \"W203, E1\"\n");
    EXPECT_EQ(findings({}), std::vector<std::string>{});
    EXPECT_EQ(findings({"--no-config"}), all);
    EXPECT_EQ(findings({"--select", "W", "--ignore", "E"}), std::vector<std::string>{});
    const std::string other = (dir.Path() / "other.toml").string();
    WriteBytes(other, "select = [\"W2\"]\n");
    EXPECT_EQ(findings({"--config", other}), Without(all, "E109"));

    // The comment on the lines of an entry silences that entry's findings of the rules it names.
    fs::remove(dir.Path() / ".tarno-check.toml");
    fs::remove(folder / "sub" / ".tarno-check.toml");
    std::string commented = errors;
    const std::string comment = "$ the maximum does not fit a UINT";
    commented.replace(commented.find(comment), comment.size(), "$ tarno-check: ignore E1, W");
    WriteBytes((folder / "errors.eds").string(), commented);
    EXPECT_EQ(findings({}), (std::vector<std::string>{"errors.eds:38 E109", "warnings.eds:1 W203",
                                                      "warnings.eds:1 W203"}));
    commented.replace(commented.find("ignore E1, W"), 12, "ignore W2   ");
    WriteBytes((folder / "errors.eds").string(), commented);
    EXPECT_EQ(findings({}), all);
}

// A comment that silences a finding is part of the file: --write keeps it, and the file written
// is silenced as the file read was.
TEST(RuleSelectionTest, TheWriterKeepsTheComment)
{
    TempDir dir;
    const std::string path = dir / "warnings.eds";
    std::string bytes = ReadBytes(kCheckFixtures + "/warnings.eds");
    bytes.replace(0, 6, "[File]  $ tarno-check: ignore W203");
    WriteBytes(path, bytes);
    CheckRun write = RunCheck({"--write", path});
    EXPECT_EQ(write.status, 0);
    EXPECT_EQ(write.out, path + ": written\n1 file checked: 0 errors, 0 warnings, 0 notes; 1 written\n");
    EXPECT_NE(ReadBytes(path).find("$ tarno-check: ignore W203"), std::string::npos);
    EXPECT_EQ(RunCheck({path}).out, "1 file checked: 0 errors, 0 warnings, 0 notes\n");
}

// A file with an error is never written back, even when the error is not reported: what the check
// finds wrong may not be written faithfully.
TEST(RuleSelectionTest, AnIgnoredErrorStillKeepsTheFileFromBeingWritten)
{
    TempDir dir;
    const std::string path = dir / "errors.eds";
    const std::string original = ReadBytes(kCheckFixtures + "/errors.eds");
    WriteBytes(path, original);
    CheckRun run = RunCheck({"--ignore", "E", "--write", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "1 file checked: 0 errors, 0 warnings, 0 notes; 0 written\n");
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(RunCheck({"--ignore", "E", "--diff", path}).out, "");
}

// Codes that name no rule, and settings that cannot be read, stop the run before it checks.
TEST(RuleSelectionTest, UnknownCodesAndBrokenSettingsExitWithTwo)
{
    TempDir dir;
    const std::string eds = dir / "a.eds";
    WriteBytes(eds, ReadBytes(kCheckFixtures + "/clean.eds"));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--select", "X1", eds}, {"--ignore", "E1,,W2", eds}, {"--ignore", "E1000", eds}}) {
        CheckRun run = RunCheck(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("tarno-check: --")) << run.err;
    }
    const std::pair<const char*, const char*> broken[] = {
        {"ignore = [\"W9\"]\n", ":1: ignore: no rule code begins with 'W9'"},
        {"colour = true\n", ":1: unknown key 'colour' (select, ignore)"},
        {"ignore = [1]\n", ":1: ignore is a list of rule codes"},
        {"ignore = [\n", ":1: "},
    };
    const std::string config = dir / ".tarno-check.toml";
    for (const auto& [text, message] : broken) {
        WriteBytes(config, text);
        CheckRun run = RunCheck({eds});
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tarno-check: " + config + message)) << run.err;
    }
}
