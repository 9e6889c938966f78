#include "ApplyUnifiedDiff.h"
#include "CheckRun.h"

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/CErrorLog.h"
#include "model/TextUtil.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"
#include "support/RecordingHost.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Every file below folder (relative name -> bytes).
std::map<std::string, std::string> FolderBytes(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path().string());
    return files;
}

void CopyFolder(const fs::path& from, const fs::path& to)
{
    fs::copy(from, to, fs::copy_options::recursive);
}

// The findings of the check in a JSON report, per file: "severity: text".
std::map<std::string, std::vector<std::string>> CheckFindings(const Json& report)
{
    std::map<std::string, std::vector<std::string>> files;
    for (const Json& file : report["files"]) {
        std::vector<std::string>& findings = files[file["file"].get<std::string>()];
        for (const Json& finding : file["findings"])
            if (finding["source"] == "check")
                findings.push_back(finding["severity"].get<std::string>() + ": " + finding["text"].get<std::string>());
    }
    return files;
}

std::vector<std::string> CorpusPaths()
{
    std::vector<std::string> paths;
    for (const fs::path& path : CorpusFiles())
        paths.push_back(path.string());
    return paths;
}

}  // namespace

TEST(TarnoCheckTest, WrongArgumentsExitWithTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--format", "xml", "a.eds"},
        {"--format"},
        {"--jobs", "0", "a.eds"},
        {"-j", "many", "a.eds"},
        {"--write", "--diff", "a.eds"},
        {"--write", "-"},
        {"-", "-"},
        {"--colour", "a.eds"},
        {"-x", "a.eds"},
        {"-o"},
        {"--w", "a.eds"},  // --werror or --write
        {"--quiet=yes", "a.eds"},
        {"--diff=half", "a.eds"},
        {"--max-warnings", "-1", "a.eds"},
        {"--config", "c.toml", "--no-config", "a.eds"},
        {"--stdin-filename", "x.eds", "a.eds"},
        {"--format", "xml", "--list-rules"},
    };
    for (const auto& args : cases) {
        CheckRun run = RunCheck(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("tarno-check: ") && run.err.ends_with("\nTry 'tarno-check --help'.\n"))
            << run.err;
    }
    CheckRun help = RunCheck({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tarno-check [options] [--] PATH...\n"));
    EXPECT_EQ(RunCheck({"--version"}).out, "tarno-check (TARNO) 3.40.20261008\n");
    EXPECT_EQ(RunCheck({"-V"}).out, "tarno-check (TARNO) 3.40.20261008\n");
    EXPECT_EQ(RunCheck({"--vers"}).out, "tarno-check (TARNO) 3.40.20261008\n");
}

// The standard input is one file, named <stdin>; "--" ends the options.
TEST(TarnoCheckTest, StandardInputIsOneFile)
{
    const std::string warnings = ReadBytes(kCheckFixtures + "/warnings.eds");
    CheckRun run = RunCheck({"--", "-"}, warnings);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "<stdin>:1: warning: [File] - ModDate - This field must be filled in if the EDS has been modified. [W203]\n"
              "<stdin>:1: warning: [File] - ModTime - This field must be filled in if the EDS has been modified. [W203]\n"
              "1 file checked: 0 errors, 2 warnings, 0 notes\n");
    EXPECT_EQ(RunCheck({"--werror", "-"}, warnings).status, 1);
}

// A TAB pasted into a text value is reported as the editor's check reports it.
TEST(TarnoCheckTest, AControlCharacterInATextIsAWarning)
{
    std::string bytes = ReadBytes(kCheckFixtures + "/warnings.eds");
    bytes.replace(bytes.find("\"Warnings\""), 10, "\"Warn\tings\"");
    CheckRun run = RunCheck({"-"}, bytes);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("<stdin>:2: warning: [File] - DescText - Do not use TAB (0x09) as a simple character, but "
                           "only in String Escape Sequences. [W208]\n"),
              std::string::npos)
        << run.out;
}

// Texts of the file are 8-bit (Windows-1252): every format shows them in UTF-8, as the editor
// shows them, so that a terminal or a CI log prints the degree sign and not a broken byte.
TEST(TarnoCheckTest, TextsOfTheFileAreShownInUtf8)
{
    std::string bytes = ReadBytes(kCheckFixtures + "/broken.eds");
    bytes.replace(bytes.find("a string that"), 13, "25 \xB0" "C and");
    CheckRun text = RunCheck({"-"}, bytes);
    EXPECT_NE(text.out.find("VendName = ... \"25 \xC2\xB0" "C and..."), std::string::npos) << text.out;
    for (const char* format : {"json", "sarif"}) {
        CheckRun run = RunCheck({"--format", format, "-"}, bytes);
        EXPECT_NE(run.out.find("25 \xC2\xB0" "C and"), std::string::npos) << run.out;
    }
}

// Whatever the number of workers, the output is the same, byte for byte, and so is the status.
TEST(TarnoCheckTest, JobsGiveTheSameBytes)
{
    std::vector<std::string> paths = CorpusPaths();
    paths.push_back(kCheckFixtures);
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--format", "text"}, {"--format", "json"}, {"--format", "sarif"}, {"--diff"}}) {
        std::vector<std::string> one = options;
        one.insert(one.end(), {"--jobs", "1"});
        one.insert(one.end(), paths.begin(), paths.end());
        CheckRun single = RunCheck(one);
        EXPECT_EQ(single.status, 1);
        EXPECT_FALSE(single.out.empty());
        // The workers start one another: counts that split unevenly among them too.
        for (const char* jobs : {"--jobs=8", "--jobs=2", "--jobs=3", "--jobs=5"}) {
            std::vector<std::string> several = options;
            several.push_back(jobs);
            several.insert(several.end(), paths.begin(), paths.end());
            EXPECT_TRUE(RunCheck(several) == single) << options[0] << ' ' << jobs;
        }
    }
}

// --write changes exactly the files that pass and whose normalised bytes differ, as a save
// writes them (the Safety CRC anew, the permissions kept), and --diff shows that change.
TEST(TarnoCheckTest, WriteAndDiffAgree)
{
    TempDir dir;
    const fs::path written = dir.Path() / "written";
    const fs::path diffed = dir.Path() / "diffed";
    CopyFolder(kCheckFixtures, written);
    CopyFolder(kCheckFixtures, diffed);
    fs::permissions(written / "clean.eds", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::map<std::string, std::string> before = FolderBytes(written);

    CheckRun write = RunCheck({"--write", written.string()});
    CheckRun diff = RunCheck({"--diff=full", diffed.string()});
    EXPECT_EQ(write.status, 1);  // errors.eds and the two files that do not load
    EXPECT_EQ(diff.status, 1);
    EXPECT_EQ(FolderBytes(diffed), before);  // --diff writes nothing

    // The files written are the ones the report names, and the ones the diff changes.
    const std::map<std::string, std::string> after = FolderBytes(written);
    const std::map<std::string, std::string> patches = SplitDiffByFile(diff.out);
    std::set<std::string> changed;
    std::set<std::string> reported;
    std::set<std::string> patched;
    for (const auto& [name, bytes] : before) {
        if (after.at(name) != bytes)
            changed.insert(name);
        if (write.out.find((written / name).string() + ": written\n") != std::string::npos)
            reported.insert(name);
        auto patch = patches.find((diffed / name).string());
        if (patch == patches.end())
            continue;
        patched.insert(name);
        std::optional<std::string> applied = ApplyFileDiff(patch->second, bytes);
        ASSERT_TRUE(applied.has_value()) << name;
        EXPECT_TRUE(*applied == after.at(name)) << name;
    }
    EXPECT_EQ(changed, (std::set<std::string>{"clean.eds", "edited.eds", "safety.eds", "sub/UPPER.EDS", "warnings.eds"}));
    EXPECT_EQ(reported, changed);
    EXPECT_EQ(patched, changed);
    EXPECT_EQ(patches.size(), changed.size());

    // A save's bytes: the CRC of what was written, the permissions of the file replaced.
    const std::string safety = after.at("safety.eds");
    EXPECT_NE(safety.find(fmt::format("EDSFileCRC = 0x{:08X};", CTARNODoc::ComputeEDSFileCRC(safety))),
              std::string::npos);
    EXPECT_EQ(fs::status(written / "clean.eds").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Written once, nothing is left to change.
    CheckRun again = RunCheck({"--write", written.string()});
    EXPECT_NE(again.out.find("; 0 written\n"), std::string::npos) << again.out;
    EXPECT_EQ(FolderBytes(written), after);
}

// --werror holds back a file with warnings as an error does.
TEST(TarnoCheckTest, WerrorWritesNoFileWithWarnings)
{
    TempDir dir;
    const std::string path = dir / "warnings.eds";
    const std::string original = ReadBytes(kCheckFixtures + "/warnings.eds");
    WriteBytes(path, original);
    CheckRun strict = RunCheck({"--werror", "--write", path});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(ReadBytes(path), original);
    CheckRun lenient = RunCheck({"--write", path});
    EXPECT_EQ(lenient.status, 0);
    EXPECT_NE(ReadBytes(path), original);
}

// Files that cannot be checked are named with the reason (below the finding's line, as the
// message puts it on a line of its own), and the run goes on to the others.
TEST(TarnoCheckTest, FilesThatCannotBeReadAreNamed)
{
    TempDir dir;
    const fs::path folder = dir.Path();
    WriteBytes((folder / "empty.eds").string(), "");
    WriteBytes((folder / "good.eds").string(), ReadBytes(kCheckFixtures + "/clean.eds"));
    WriteBytes((folder / "locked.eds").string(), ReadBytes(kCheckFixtures + "/clean.eds"));
    fs::permissions(folder / "locked.eds", fs::perms::none);
    ASSERT_EQ(mkfifo((folder / "pipe.eds").c_str(), 0600), 0);
    fs::create_symlink("loop.eds", folder / "loop.eds");
    fs::create_symlink("nowhere.eds", folder / "dangling.eds");
    // A link back up: the search must not follow it round and round.
    fs::create_directory(folder / "sub");
    fs::create_directory_symlink("..", folder / "sub" / "up");

    CheckRun run = RunCheck({"--jobs", "4", folder.string()});
    EXPECT_EQ(run.status, 2);
    const std::string at = folder.string() + "/";
    auto unread = [&](const char* name, const std::string& reason) {
        return at + name + ": error: The file " + at + name + " could not be read: [E901]\n    " + reason + ".\n";
    };
    // As root a file without permissions is read all the same.
    std::string locked = access((folder / "locked.eds").c_str(), R_OK) == 0
                             ? std::string()
                             : unread("locked.eds", "Permission denied");
    EXPECT_EQ(run.out, unread("dangling.eds", "No such file or directory") +
                           at + "empty.eds: error: The file is empty. [E902]\n" +
                           locked + unread("loop.eds", "Too many levels of symbolic links") +
                           unread("pipe.eds", "not a regular file") +
                           fmt::format("6 files checked: {} errors, 0 warnings, 0 notes; {} not read\n",
                                       locked.empty() ? 4 : 5, locked.empty() ? 3 : 4));
}

// The editor's check (the error log the document's verification fills) and the command's JSON
// give the same findings, in the same order, for every file of the corpus.
TEST(TarnoCheckTest, EditorAndCommandFindTheSame)
{
    for (const std::string& path : CorpusPaths()) {
        SCOPED_TRACE(path);
        TempDir dir;
        RecordingHost host;
        host.logDirectory = dir.Path().string();
        std::vector<std::string> editor;
        if (std::unique_ptr<CTARNODoc> doc = OpenEDS(path, host)) {
            CErrorLog log(host.settings.optionExpertMode);
            doc->Verify(&log, false);
            for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i)
                editor.push_back((message->m_nSeverity == ES_Error ? "error: " : "warning: ") + message->m_strText);
        }
        CheckRun run = RunCheck({"--format", "json", path});
        Json report = Json::parse(run.out);
        EXPECT_EQ(CheckFindings(report)[path], editor);
    }
}

// A finding names the entry whose check wrote it: its text begins with that section and
// keyword; and a finding whose text begins with a section and a keyword the file has there
// names them, with the keyword's line.
TEST(TarnoCheckTest, FindingsNameTheirItems)
{
    std::vector<std::string> paths = CorpusPaths();
    for (const auto& entry : fs::recursive_directory_iterator(kCheckFixtures))
        if (EndsWithNoCase(entry.path().string(), ".eds"))
            paths.push_back(entry.path().string());
    int named = 0;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::string bytes = ReadBytes(path);
        RecordingHost host;
        NewEDSParser parser(host);
        if (!parser.ReadText(bytes))
            continue;
        Json report = Json::parse(RunCheck({"--format", "json", path}).out);
        for (const Json& finding : report["files"][0]["findings"]) {
            if (finding["source"] != "check" || finding["section"].is_null())
                continue;
            const std::string text = finding["text"];
            const std::string section = finding["section"];
            std::string name = section.substr(1, section.size() - 2);
            if (!finding["keyword"].is_null()) {
                ++named;
                EXPECT_TRUE(StartsWithNoCase(text, section + " - " + finding["keyword"].get<std::string>())) << text;
                uint32_t line = finding["line"];
                bool onItsLine = false;
                for (const NewEDSParser::KeywordLine& row : parser.GetKeywordLines(name))
                    onItsLine = onItsLine || row.line == line;
                EXPECT_TRUE(onItsLine) << text;
                continue;
            }
            EXPECT_EQ(finding["line"], parser.GetSectionLine(name)) << text;
            const std::string head = section + " - ";
            if (!text.starts_with(head))
                continue;
            std::string keyword = text.substr(head.size(), text.find(" - ", head.size()) - head.size());
            for (const NewEDSParser::KeywordLine& row : parser.GetKeywordLines(name))
                EXPECT_FALSE(EqualsNoCase(row.keyword, keyword)) << text;
        }
    }
    EXPECT_GT(named, 30);
}

// Files broken at random points: the command never fails on them, whatever it reports, its JSON
// reads back, and its diff applies.
TEST(TarnoCheckTest, MutatedCorpusFilesNeverBreakTheCommand)
{
    TempDir dir;
    std::mt19937 random(43);
    int made = 0;
    for (const std::string& path : CorpusPaths()) {
        const std::string original = ReadBytes(path);
        for (int copy = 0; copy < 12 && !original.empty(); ++copy) {
            std::string bytes = original;
            int edits = 1 + static_cast<int>(random() % 8);
            for (int edit = 0; edit < edits && !bytes.empty(); ++edit) {
                size_t at = random() % bytes.size();
                switch (random() % 5) {
                case 0:
                    bytes.erase(at, 1 + random() % 64);
                    break;
                case 1:
                    bytes.insert(at, 1, "[];=,\"{}$\r\n\t \\0x"[random() % 17]);
                    break;
                case 2:
                    bytes[at] = static_cast<char>(random());
                    break;
                case 3:
                    bytes.resize(at);
                    break;
                default: {
                    size_t from = random() % bytes.size();
                    bytes.insert(at, bytes.substr(from, random() % 200));
                    break;
                }
                }
            }
            WriteBytes(dir / fmt::format("mutant{:03}.eds", made++), bytes);
        }
    }
    const std::map<std::string, std::string> mutants = FolderBytes(dir.Path());
    CheckRun text = RunCheck({dir.Path().string()});
    EXPECT_TRUE(text.status == 0 || text.status == 1) << text.err;
    EXPECT_NE(text.out.find(fmt::format("{} files checked", made)), std::string::npos);
    for (const char* format : {"json", "sarif"}) {
        CheckRun run = RunCheck({"--format", format, dir.Path().string()});
        EXPECT_EQ(run.status, text.status);
        EXPECT_NO_THROW(Json::parse(run.out)) << format;
    }
    // Every message they give has a rule of its own, not the one that takes the others.
    Json report = Json::parse(RunCheck({"--format", "json", dir.Path().string()}).out);
    for (const Json& file : report["files"])
        for (const Json& finding : file["findings"])
            EXPECT_FALSE(finding["code"].get<std::string>().ends_with("99")) << finding["text"];
    CheckRun diff = RunCheck({"--diff", dir.Path().string()});
    for (const auto& [name, patch] : SplitDiffByFile(diff.out))
        EXPECT_TRUE(ApplyFileDiff(patch, mutants.at(fs::path(name).filename().string())).has_value()) << name;
}
