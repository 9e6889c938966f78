/*
 * Checks how the error log collects messages, turns them into text and writes that text to
 * TARNO.log. The mode given to the constructor decides which messages AddMessage keeps;
 * FormatLogFile then makes the text with plain line feeds, and WriteLogFile puts it on disk with
 * CR LF. Since the written file carries its own date and time, tests of the whole file match them
 * by pattern or read them back to build the text they expect. Failures reach the user through the
 * host, which here records its message boxes.
 */
#include "model/CErrorLog.h"
#include "support/EdsFixtures.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The date and time are those the tests pass to FormatLogFile, and must change together with them.
// The last three line feeds end the sentence and add two blank lines, after which the messages
// start.
const std::string kHeader = "TARNO Version 3.40.20261008 Generated Log File\n"
                            "10-08-2026, 14:03:07\n"
                            "\n"
                            "Verification of the EDS file results in the following errors and warnings:\n"
                            "\n"
                            "\n";

} // namespace

TEST(CErrorLogTest, ExpertOptionKeepsOnlyErrors)
{
    CErrorLog log(1);
    log.AddMessage(ES_Warning, "w1");
    log.AddMessage(ES_Error, "e1");
    log.AddMessage(ES_Warning, "w2");
    log.AddMessage(ES_Error, "e2", 7);
    log.AddMessage(ES_Warning, "w3");
    EXPECT_EQ(log.GetCount(ES_Error), 2);
    EXPECT_EQ(log.GetCount(ES_Warning), 0);
    // Asking for severity 3 gives the count of all messages kept. It is 2 here, so the warnings
    // were dropped when added and not merely skipped when counted; the indexes of GetAt run over
    // the kept ones alone.
    EXPECT_EQ(log.GetCount(3), 2);
    ASSERT_NE(log.GetAt(1), nullptr);
    EXPECT_EQ(log.GetAt(1)->m_strText, "e2");
    EXPECT_EQ(log.GetAt(1)->m_nCode, 7);
    EXPECT_EQ(log.GetAt(2), nullptr);
    EXPECT_EQ(log.GetAt(-1), nullptr);
}

TEST(CErrorLogTest, KeepsEveryMessageInOrder)
{
    CErrorLog log;
    log.AddMessage(ES_Warning, "w1");
    log.AddMessage(ES_Error, "e1");
    // Without the option, even a severity that is neither error nor warning is kept and counted in
    // the total.
    log.AddMessage(5, "other");
    EXPECT_EQ(log.GetCount(3), 3);
    EXPECT_EQ(log.GetCount(ES_Warning), 1);
    EXPECT_EQ(log.GetCount(5), 1);
    EXPECT_EQ(log.GetAt(0)->m_strText, "w1");
    EXPECT_EQ(log.GetAt(2)->m_nSeverity, 5);
    EXPECT_EQ(log.GetAt(3), nullptr);
    EXPECT_EQ(log.m_nMode, 0);
}

TEST(CErrorLogTest, ShowsItsDialogThroughTheHost)
{
    RecordingHost host;
    host.errorDialogAnswer = IDCANCEL;
    CErrorLog log;
    log.AddMessage(ES_Error, "e1");
    EXPECT_EQ(log.ShowDialog(host), IDCANCEL);
    EXPECT_EQ(host.errorDialogCount, 1);
}

TEST(CErrorLogTest, LogFileText)
{
    CErrorLog one;
    one.AddMessage(ES_Warning, "[Device] - VendCode - x");
    EXPECT_EQ(one.FormatLogFile("10-08-2026", "14:03:07"), kHeader + "Warning: [Device] - VendCode - x\n");

    CErrorLog mixed;
    mixed.AddMessage(ES_Error, "[File] - DescText - a");
    // Messages of other severities, above or below the known ones, are left out of the text
    // without a trace, not even an empty line.
    mixed.AddMessage(2, "[File] - CreateDate - not for the file");
    mixed.AddMessage(-1, "[File] - CreateTime - nor this");
    mixed.AddMessage(ES_Warning, "[Device] - ProdName - b");
    // "Error:" is followed by three blanks and "Warning:" by one, so both heads take nine
    // characters and the messages line up.
    EXPECT_EQ(mixed.FormatLogFile("10-08-2026", "14:03:07"),
              kHeader + "Error:   [File] - DescText - a\nWarning: [Device] - ProdName - b\n");

    EXPECT_EQ(CErrorLog().FormatLogFile("10-08-2026", "14:03:07"), kHeader);
}

TEST(CErrorLogTest, WritesLogFileWithCrLf)
{
    TempDir dir;
    RecordingHost host;
    CErrorLog log;
    log.AddMessage(ES_Error, "[Device] - VendCode - x");
    std::string logPath = "stale";
    EXPECT_TRUE(log.WriteLogFile("device.eds", logPath, host, dir.Path().string()));
    EXPECT_TRUE(host.boxes.empty());
    const auto expectedPath = dir.Path() / "TARNO.log";
    EXPECT_EQ(std::filesystem::path(logPath), std::filesystem::absolute(expectedPath));

    std::string bytes = ReadBytes(expectedPath);
    std::smatch match;
    // The whole file must match, so nothing may stand before the header or behind the one message.
    // The date and time come from the clock, so only their form is checked.
    ASSERT_TRUE(std::regex_match(bytes, match,
                                 std::regex("TARNO Version 3\\.40\\.20261008 Generated Log File\r\n"
                                            "(\\d\\d-\\d\\d-\\d{4}), (\\d\\d:\\d\\d:\\d\\d)\r\n"
                                            "\r\n"
                                            "Verification of the EDS file results in the following errors and "
                                            "warnings:\r\n\r\n\r\n"
                                            "Error:   \\[Device\\] - VendCode - x\r\n")))
        << bytes;

    // Every verification rewrites the file.
    CErrorLog empty;
    EXPECT_TRUE(empty.WriteLogFile("device.eds", logPath, host, dir.Path().string()));
    EXPECT_EQ(ReadBytes(expectedPath).find("Error:"), std::string::npos);
}

TEST(CErrorLogTest, WritesIntoCurrentDirectoryByDefault)
{
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    RecordingHost host;
    std::string logPath;
    bool written = CErrorLog().WriteLogFile("", logPath, host);
    // The current directory belongs to the whole process, so it is put back before any check. It
    // also makes the check of logPath stricter: a bare file name would now be looked up in the
    // wrong directory.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(written);
    EXPECT_TRUE(std::filesystem::equivalent(logPath, dir.Path() / "TARNO.log"));
}

TEST(CErrorLogTest, OpenFailureIsToldAndLeavesNoPath)
{
    TempDir dir;
    RecordingHost host;
    CErrorLog log;
    log.AddMessage(ES_Error, "e");
    std::string logPath = "stale";
    EXPECT_FALSE(log.WriteLogFile("device.eds", logPath, host, (dir.Path() / "missing").string()));
    // The caller's old path is cleared on failure, so it cannot be taken for the log just written.
    EXPECT_EQ(logPath, "");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Error opening log file for write");
    EXPECT_EQ(host.boxes[0].type & kMessageBoxButtonsMask, MB_OK);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

// Each check writes the log over the last one: a shorter log leaves nothing of a longer one
// behind it, a longer one is whole.
TEST(CErrorLogTest, EveryLogReplacesTheLastWhole)
{
    TempDir dir;
    RecordingHost host;
    const auto path = dir.Path() / "TARNO.log";
    // The counts go down, up and stay equal; 40 followed by 2 would leave the longest tail if the
    // file were not cut.
    for (int count : {3, 0, 5, 1, 1, 40, 2}) {
        CErrorLog log;
        for (int i = 0; i < count; ++i)
            log.AddMessage(i % 2 ? ES_Warning : ES_Error, "[Device] - VendCode - message " + std::to_string(i));
        std::string logPath;
        ASSERT_TRUE(log.WriteLogFile("device.eds", logPath, host, dir.Path().string()));
        std::string bytes = ReadBytes(path.string());
        std::smatch date;
        // WriteLogFile stamps the file itself, so the date and time are taken from the second
        // header line and given to FormatLogFile, which makes the rest comparable byte by byte.
        ASSERT_TRUE(std::regex_search(bytes, date, std::regex("\r\n(\\d\\d-\\d\\d-\\d{4}), (\\d\\d:\\d\\d:\\d\\d)\r\n")));
        EXPECT_EQ(bytes, Crlf(log.FormatLogFile(date[1], date[2]))) << count;
    }
    EXPECT_TRUE(host.boxes.empty());
}

// A line break inside a message ends a line of the file like any other.
TEST(CErrorLogTest, LineBreakInAMessageIsWrittenAsCrLf)
{
    TempDir dir;
    RecordingHost host;
    CErrorLog log;
    log.AddMessage(ES_Warning, "[Device] - first line\nsecond line\r\n");
    log.AddMessage(ES_Error, "[File] - last");
    log.AddMessage(ES_Warning, "ends in a line feed\n");
    log.AddMessage(ES_Error, "\n");
    std::string logPath;
    ASSERT_TRUE(log.WriteLogFile("device.eds", logPath, host, dir.Path().string()));
    std::string bytes = ReadBytes(dir.Path() / "TARNO.log");
    std::smatch date;
    ASSERT_TRUE(std::regex_search(bytes, date, std::regex("\r\n(\\d\\d-\\d\\d-\\d{4}), (\\d\\d:\\d\\d:\\d\\d)\r\n")));
    EXPECT_EQ(bytes, Crlf(log.FormatLogFile(date[1], date[2])));
    // Each line feed becomes CR LF, whatever stands before it: the CR LF ending the first message
    // turns into CR CR LF, and the line feed closing the entry adds a blank line. The bytes are
    // spelled out so that the check does not rest on the Crlf helper alone.
    EXPECT_NE(bytes.find("Warning: [Device] - first line\r\nsecond line\r\r\n\r\nError:   [File] - last\r\n"),
              std::string::npos)
        << bytes;
    // A message that is just a line feed still gets its head, then its own line end and that of
    // the entry.
    EXPECT_TRUE(bytes.ends_with("Warning: ends in a line feed\r\n\r\nError:   \r\n\r\n")) << bytes;
}

// The log goes to a shared folder: a link or a pipe of its name is refused with the open
// failure, never written through or waited on.
TEST(CErrorLogTest, NeverWritesThroughALinkOrIntoAPipe)
{
    TempDir dir;
    const auto path = dir.Path() / "TARNO.log";
    const auto target = dir.Path() / "other.txt";
    WriteBytes(target.string(), "kept");
    // Each entry puts something else at the log's path: a link to an existing file, a link to a
    // file that does not exist, and a pipe without a reader, where a blocking open for writing
    // would hang.
    const std::vector<std::pair<const char*, std::function<void()>>> plants = {
        {"link", [&] { std::filesystem::create_symlink(target, path); }},
        {"broken link", [&] { std::filesystem::create_symlink(dir.Path() / "nowhere", path); }},
        {"pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    };
    for (const auto& [name, plant] : plants) {
        // Removing a link takes away the link and not its target, so other.txt lives on for the
        // last check; in the first round there is nothing to remove, which is no error.
        std::filesystem::remove(path);
        plant();
        RecordingHost host;
        CErrorLog log;
        log.AddMessage(ES_Error, "e");
        std::string logPath = "stale";
        EXPECT_FALSE(log.WriteLogFile("device.eds", logPath, host, dir.Path().string())) << name;
        EXPECT_EQ(logPath, "") << name;
        EXPECT_EQ(host.BoxTexts(), std::vector<std::string>{"Error opening log file for write"}) << name;
    }
    EXPECT_EQ(ReadBytes(target.string()), "kept");
    // Opening the broken link for writing in the usual way would have created this file.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "nowhere"));
}
