// What decides the exit status (--quiet, --max-warnings, --exit-zero), the name of the standard
// input in the reports, and the formats of the CI services.

#include "CheckRun.h"
#include "OutputStream.h"

#include "model/CheckRules.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using Json = nlohmann::json;

namespace {

const std::string kErrors = kCheckFixtures + "/errors.eds";
const std::string kWarnings = kCheckFixtures + "/warnings.eds";

}  // namespace

TEST(ExitAndFormatsTest, WarningsErrorsAndTheExitStatus)
{
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {{kWarnings}, 0},
        {{"--max-warnings", "2", kWarnings}, 0},
        {{"--max-warnings=1", kWarnings}, 1},
        {{"--max-warnings", "0", "--quiet", kWarnings}, 1},  // warnings count, shown or not
        {{"--exit-zero", "--werror", kWarnings}, 0},
        {{"--exit-zero", kErrors}, 0},
        {{"--exit-zero", kErrors, kCheckFixtures + "/missing.eds"}, 2},
        {{"-q", kErrors}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCheck(c.args).status, c.status) << c.args[0] << ' ' << c.args[1];

    // --quiet: errors only, without the summary, in every format.
    CheckRun quiet = RunCheck({"--quiet", kWarnings, kErrors});
    EXPECT_EQ(quiet.out, kErrors + ":25: error: [Params] - Param1 - Maximum Value: Field value is out of range (0-65535). "
                                   "[E109]\n" +
                             kErrors + ":38: error: [Params] - Param2 - Default Value is out of range. [E109]\n");
    EXPECT_EQ(RunCheck({"-q", kWarnings}).out, "");
    Json json = Json::parse(RunCheck({"-q", "--format", "json", kWarnings}).out);
    EXPECT_TRUE(json["files"][0]["findings"].empty());
    EXPECT_EQ(json["summary"]["warnings"], 2);
    EXPECT_EQ(RunCheck({"-q", "--format", "gitlab", kWarnings}).out, "[]\n");
}

// The standard input is reported under the name --stdin-filename gives it.
TEST(ExitAndFormatsTest, TheStandardInputTakesTheNameGiven)
{
    const std::string bytes = ReadBytes(kWarnings);
    Json json = Json::parse(RunCheck({"--format", "json", "--stdin-filename", "eds/valve.eds", "-"}, bytes).out);
    EXPECT_EQ(json["files"][0]["file"], "eds/valve.eds");
    Json sarif = Json::parse(RunCheck({"--format=sarif", "--stdin-filename=eds/valve.eds", "-"}, bytes).out);
    EXPECT_EQ(sarif["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
              "eds/valve.eds");
    EXPECT_EQ(RunCheck({"-", "--stdin-filename", "x.eds"}, bytes).out.substr(0, 8), "x.eds:1:");
    CheckRun alone = RunCheck({"--stdin-filename", "x.eds", kWarnings});
    EXPECT_EQ(alone.status, 2);
}

// SARIF names each result's rule in the run's rules, with its description and help; GitLab's
// Code Quality report has the fields GitLab reads, a fingerprint for each issue that differs from
// every other, and a line of at least 1.
TEST(ExitAndFormatsTest, SarifRulesAndCodeQualityFields)
{
    Json sarif = Json::parse(RunCheck({"--format", "sarif", kCheckFixtures}).out);
    const Json& rules = sarif["runs"][0]["tool"]["driver"]["rules"];
    ASSERT_EQ(rules.size(), CheckRules().size());
    for (const Json& result : sarif["runs"][0]["results"]) {
        const Json& rule = rules[result["ruleIndex"].get<size_t>()];
        EXPECT_EQ(rule["id"], result["ruleId"]);
        const CheckRule* known = FindCheckRule(result["ruleId"].get<std::string>());
        ASSERT_NE(known, nullptr);
        EXPECT_EQ(rule["shortDescription"]["text"], known->summary);
        EXPECT_EQ(rule["help"]["text"], known->help);
        EXPECT_EQ(rule["defaultConfiguration"]["level"], result["level"]);
    }

    Json gitlab = Json::parse(RunCheck({"--format", "gitlab", kCheckFixtures}).out);
    ASSERT_EQ(gitlab.size(), 7u);
    std::set<std::string> fingerprints;
    for (const Json& issue : gitlab) {
        EXPECT_TRUE(issue["description"].is_string());
        EXPECT_NE(FindCheckRule(issue["check_name"].get<std::string>()), nullptr);
        EXPECT_TRUE(fingerprints.insert(issue["fingerprint"].get<std::string>()).second);
        EXPECT_TRUE(std::set<std::string>({"info", "minor", "major", "critical", "blocker"})
                        .contains(issue["severity"].get<std::string>()));
        EXPECT_TRUE(issue["location"]["path"].get<std::string>().starts_with(kCheckFixtures + "/"));
        EXPECT_GE(issue["location"]["lines"]["begin"].get<int>(), 1);
    }
    // The same findings give the same fingerprints in every run.
    EXPECT_EQ(Json::parse(RunCheck({"--format", "gitlab", "-j3", kCheckFixtures}).out), gitlab);
}

// A reader that went away is a failure said in words, as a full disk is (the program ignores
// SIGPIPE, as this test does while it runs).
TEST(ExitAndFormatsTest, AClosedPipeIsAFailure)
{
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    int status = 0;
    std::ostringstream err;
    {
        SinkBuffer sink(DescriptorSink(ends[1]));
        std::ostream out(&sink);
        std::istringstream in;
        status = RunTarnoCheck({"--format", "sarif", kCheckFixtures}, in, out, err);
    }
    close(ends[1]);
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "tarno-check: cannot write the output: Broken pipe\n");
}
