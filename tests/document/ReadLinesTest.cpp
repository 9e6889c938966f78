// The line of the file where each section and entry begins: counted by the reader, given to the
// document's items after a load, and carried by every message of the check into its log.

#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "document/ReadEds.h"
#include "document/WrittenLines.h"
#include "model/CErrorLog.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "support/CorpusFiles.h"
#include "support/EdsFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using RowLines = std::vector<std::pair<std::string, uint32_t>>;

RowLines LinesOf(const NewEDSParser& parser, std::string_view section)
{
    RowLines lines;
    for (const NewEDSParser::KeywordLine& row : parser.GetKeywordLines(section))
        lines.emplace_back(std::string(row.keyword), row.line);
    return lines;
}

// The lines of a text, without their line feeds.
std::vector<std::string_view> TextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Whether keyword starts an entry on line: at its start or after the ";" of the entry before.
bool StartsEntryOn(std::string_view line, std::string_view keyword)
{
    for (size_t at = line.find(keyword); at != std::string_view::npos; at = line.find(keyword, at + 1)) {
        std::string_view before = line.substr(0, at);
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t'))
            before.remove_suffix(1);
        if (before.empty() || before.back() == ';')
            return true;
    }
    return false;
}

// A file read into a document as the open command reads it, the parser kept for its lines.
struct LoadedText {
    explicit LoadedText(const std::string& text)
    {
        host.logDirectory = dir.Path().string();
        loaded = parser.ReadText(text) && doc.OnNewDocument() && doc.LoadFromParser(&parser, std::string());
        if (loaded)
            doc.NoteReadLines(parser);
    }

    TempDir dir;
    RecordingHost host;
    NewEDSParser parser{host};
    CTARNODoc doc{host};
    bool loaded = false;
};

}  // namespace

// Lines are counted wherever a line feed is taken: blank runs, comment lines, a value that goes
// on over lines (a brace group, a comment inside a value), a keyword continued after a comment,
// CR LF or LF alone. Two entries on one line share it.
TEST(ReadLinesTest, ReaderCountsTheLineOfEveryHeaderAndKeyword)
{
    const std::string text = "$ a comment before everything\r\n"        // 1
                             "\r\n"                                     // 2
                             "[File]\r\n"                               // 3
                             "        DescText = \"a\";\r\n"            // 4
                             "  CreateDate =\r\n"                       // 5
                             "     01-02-2020;  $ behind\r\n"           // 6
                             "\tCreateTime = 10:00:00; ModDate = 01-02-2020;\r\n"  // 7
                             "$ a comment line\r\n"                     // 8
                             "[Device]\r\n"                             // 9
                             "   IconContents = { 1,\r\n"               // 10
                             "      2 };\r\n"                           // 11
                             "   VendCode = 1 $ dropped\r\n"            // 12
                             "     ;\r\n"                               // 13
                             "   Vend$ a comment inside the keyword\n"  // 14
                             "Name = \"V\";\n"                          // 15
                             "\n"                                       // 16
                             "   ProdName = \"a\"\n"                    // 17
                             "              \"b\";\n";                  // 18
    ReadEds read(text);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.parser.GetSectionLine("File"), 3u);
    EXPECT_EQ(read.parser.GetSectionLine("device"), 9u);
    EXPECT_EQ(read.parser.GetSectionLine("Params"), 0u);
    EXPECT_EQ(LinesOf(read.parser, "File"),
              (RowLines{{"DescText", 4}, {"CreateDate", 5}, {"CreateTime", 7}, {"ModDate", 7}}));
    EXPECT_EQ(LinesOf(read.parser, "Device"),
              (RowLines{{"IconContents", 10}, {"VendCode", 12}, {"VendName", 14}, {"ProdName", 17}}));
}

TEST(ReadLinesTest, FailedReadTellsWhereItStopped)
{
    struct Case {
        const char* name;
        const char* text;
        uint32_t line;
    };
    const Case cases[] = {
        {"line feed in a string", "[File]\n  DescText = \"a\";\n  Revision = \"b\n\";\n", 3},
        {"header never closed", "[File]\n  DescText = 1;\n\n[Dev", 4},
        {"duplicate header", "[File]\r\n\r\n[file]\r\n", 3},
        {"blank inside a keyword", "[File]\n\n  Desc Text = 1;\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadEds read(c.text);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.parser.GetFailedLine(), c.line);
    }
}

// Over real files: every header stands on its line, and every keyword starts an entry there.
TEST(ReadLinesTest, LinesOfTheCorpusPointAtTheirItems)
{
    std::vector<std::filesystem::path> files = CorpusFiles();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNO_TEST_DATA_DIR "/check/files"))
        if (EndsWithNoCase(entry.path().string(), ".eds"))
            files.push_back(entry.path());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = ReadBytes(path.string());
        ReadEds read(bytes);
        if (!read.ok)
            continue;
        const std::vector<std::string_view> lines = TextLines(bytes);
        auto sections = read.parser.GetSectionList();
        for (int n = 1; sections && n <= sections->GetCount(); ++n) {
            const std::string name = sections->GetText(n);
            uint32_t line = read.parser.GetSectionLine(name);
            ASSERT_TRUE(line >= 1 && line <= lines.size()) << name;
            EXPECT_NE(lines[line - 1].find("[" + name), std::string_view::npos) << name << " on line " << line;
            for (const NewEDSParser::KeywordLine& row : read.parser.GetKeywordLines(name)) {
                ASSERT_TRUE(row.line >= line && row.line <= lines.size()) << row.keyword;
                EXPECT_TRUE(StartsEntryOn(lines[row.line - 1], row.keyword))
                    << "[" << name << "] " << row.keyword << " on line " << row.line << ": " << lines[row.line - 1];
            }
        }
    }
}

// The load lets go of the rows' fields and comments before its check; what the lines of the
// findings are taken from stays as it was read: every section's line, the keywords with theirs,
// and the text read.
TEST(ReadLinesTest, TheLinesAndTheTextOutlastTheLoad)
{
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        SCOPED_TRACE(path.filename().string());
        const std::string bytes = ReadBytes(path.string());
        TempDir dir;
        RecordingHost host;
        host.logDirectory = dir.Path().string();
        NewEDSParser parser(host);
        if (!parser.ReadText(bytes))
            continue;
        auto lines = [&parser]() {
            std::vector<std::pair<uint32_t, RowLines>> all;
            auto sections = parser.GetSectionList();
            for (int n = 1; sections && n <= sections->GetCount(); ++n)
                all.emplace_back(parser.GetSectionLine(sections->GetText(n)), LinesOf(parser, sections->GetText(n)));
            return all;
        };
        const auto before = lines();
        CTARNODoc doc(host);
        ASSERT_TRUE(doc.OnNewDocument() && doc.LoadFromParser(&parser, std::string()));
        ++files;
        EXPECT_EQ(lines(), before);
        EXPECT_EQ(parser.GetTextRead(), bytes);
        // The fields went.
        EXPECT_EQ(parser.GetEntryFieldsAt("File", 1), nullptr);
    }
    EXPECT_GT(files, 5);
}

// After a load every section and entry has the line where it begins; an entry is found as its
// section finds it (Param02 is Param2), a keyword the file repeats gives each entry its own line.
TEST(ReadLinesTest, DocumentItemsTakeTheirLines)
{
    const std::string text = std::string(kMinimalEds) +      // [File] on 1, [Device] on 8
                             "[Params]\n"                      // 17
                             "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,70000,1,,,,,,,,,0;\n"  // 18
                             "        Param02 = 0,,,0x0000,0xC7,2,\"B\",\"\",\"\",0,10,1,,,,,,,,,0;\n"    // 19
                             "[MyVendor_Data]\n"               // 20
                             "        Key = 1;\n"              // 21
                             "        Other = 2;\n"            // 22
                             "        Key = 3;\n";             // 23
    LoadedText loaded(text);
    ASSERT_TRUE(loaded.loaded);
    Section* params = loaded.doc.FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->m_nLine, 17u);
    EXPECT_EQ(params->FindEntryByKeyword("Param1")->m_nLine, 18u);
    EXPECT_EQ(params->FindEntryByKeyword("Param2")->m_nLine, 19u);
    EXPECT_EQ(loaded.doc.FindSection(kSectionKindDevice, 0)->m_nLine, 8u);

    Section* vendor = nullptr;
    for (const auto& section : loaded.doc.m_sections)
        if (section->m_strSectionKeyword == "MyVendor_Data")
            vendor = section.get();
    ASSERT_NE(vendor, nullptr);
    std::vector<uint32_t> vendorLines;
    for (int i = 0; const Entry* entry = vendor->GetEntry(i); ++i)
        vendorLines.push_back(entry->m_nLine);
    EXPECT_EQ(vendorLines, (std::vector<uint32_t>{21, 22, 23}));
}

// A row gives its line to the entry its keyword finds, as the rows stand: in the list's order
// or not, with a keyword repeated or of no entry, and with a number written with a leading zero,
// which finds an entry of that stem and N before the entry of that very keyword. The rows of a
// long section are found in a table of its own rather than looked up one by one: each case is
// given many rows of no entry behind its own.
TEST(ReadLinesTest, EachRowGivesItsLineToTheEntryItsKeywordFinds)
{
    LoadedText loaded(std::string(kMinimalEds) +
                      "[Params]\n"
                      "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,1,1;\n"
                      "[MyVendor_Data]\n"
                      "        Key = 1;\n"
                      "        Other = 2;\n"
                      "        Key = 3;\n"
                      "[MyVendor_More]\n"
                      "        Key = 1;\n"
                      "        Other = 2;\n");
    ASSERT_TRUE(loaded.loaded);
    Section* params = loaded.doc.FindSection(kSectionKindParams, 0);
    Section* vendor = nullptr;
    Section* more = nullptr;
    for (const auto& section : loaded.doc.m_sections) {
        if (section->m_strSectionKeyword == "MyVendor_Data")
            vendor = section.get();
        if (section->m_strSectionKeyword == "MyVendor_More")
            more = section.get();
    }
    ASSERT_TRUE(params && vendor && more);
    params->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("Param01"));

    struct Case {
        const char* name;
        Section* section;
        std::vector<ItemLines::KeywordAt> rows;
        std::vector<uint32_t> lines;
    };
    const Case cases[] = {
        {"in list order", vendor, {{"Key", 11}, {"Other", 12}, {"KEY", 13}}, {11, 12, 13}},
        {"rows of no entry between", vendor, {{"Enum1", 11}, {"Key", 12}, {"Other", 13}, {"Gone", 14}, {"Key", 15}},
         {12, 13, 15}},
        {"an entry of no row", vendor, {{"Key", 11}, {"Key", 13}}, {11, 10, 13}},
        {"out of the list's order", vendor, {{"Other", 12}, {"Key", 11}, {"Key", 13}}, {11, 12, 13}},
        {"a row of no entry of a keyword that has one", vendor, {{"Other", 12}, {"Key", 13}}, {13, 12, 10}},
        {"a row after the entry of its keyword", more, {{"Other", 12}, {"Key", 13}}, {13, 12}},
        {"a keyword of an entry repeated", more, {{"Key", 11}, {"KEY", 13}, {"Other", 12}}, {11, 12}},
        {"a line not known", vendor, {{"Key", 0}, {"Other", 12}, {"Key", 13}}, {13, 12, 10}},
        {"a leading zero", params, {{"Param1", 11}, {"Param01", 12}}, {11, 10}},
        {"a leading zero alone", params, {{"Param01", 12}, {"Param1", 11}}, {12, 10}},
    };
    std::vector<std::string> fillers;
    for (int n = 1; n <= 2000; ++n)
        fillers.push_back("Filler" + std::to_string(n));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ItemLines::KeywordAt> rows = c.rows;
        for (const std::string& filler : fillers)
            rows.push_back({filler, 20});
        ItemLines::NoteSection(*c.section, 10, rows);
        std::vector<uint32_t> lines;
        for (int i = 0; const Entry* entry = c.section->GetEntry(i); ++i)
            lines.push_back(entry->m_nLine);
        EXPECT_EQ(lines, c.lines);
    }
}

// A save notes where it wrote each item as the text goes out: over the corpus, every section's
// line holds its header and every entry's its keyword in the text written, or, for an entry
// without a keyword line of its own (a part of a block), its section's header. An added entry
// has no line until a save writes it.
TEST(ReadLinesTest, ASaveGivesEveryItemTheLineItWroteItOn)
{
    std::vector<std::filesystem::path> files = CorpusFiles();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARNO_TEST_DATA_DIR "/check/files"))
        if (EndsWithNoCase(entry.path().string(), ".eds"))
            files.push_back(entry.path());
    size_t ownLines = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        LoadedText loaded(ReadBytes(path.string()));
        if (!loaded.loaded)
            continue;
        CTARNODoc& doc = loaded.doc;
        WrittenLines written;
        ASSERT_TRUE(doc.WriteSaveText(written));
        ItemLines::NoteWritten(doc.m_sections, written);
        const std::string bytes = doc.BuildSaveBytes();
        const std::vector<std::string_view> lines = TextLines(bytes);
        for (const auto& section : doc.m_sections) {
            const uint32_t line = section->m_nLine;
            // The End Comment is the text after the last section: it has no header to stand on.
            if (section->m_strSectionKeyword.empty() || section->m_strSectionKeyword == "End Comment")
                continue;
            ASSERT_TRUE(line >= 1 && line <= lines.size()) << section->m_strSectionKeyword;
            EXPECT_EQ(lines[line - 1].rfind("[" + section->m_strSectionKeyword + "]", 0), 0u)
                << section->m_strSectionKeyword << " on line " << line;
            for (int i = 0; const Entry* entry = section->GetEntry(i); ++i) {
                ASSERT_TRUE(entry->m_nLine >= line && entry->m_nLine <= lines.size()) << entry->GetKeyword();
                if (entry->m_nLine == line)
                    continue;
                ++ownLines;
                EXPECT_TRUE(StartsEntryOn(lines[entry->m_nLine - 1], entry->GetKeyword()))
                    << "[" << section->m_strSectionKeyword << "] " << entry->GetKeyword() << " on line "
                    << entry->m_nLine << ": " << lines[entry->m_nLine - 1];
            }
        }
    }
    EXPECT_GT(ownLines, 500u);
}

// A finding names no line for an entry that is in no file yet, rather than its section's.
TEST(ReadLinesTest, AnEntryAddedSinceTheLoadHasNoLine)
{
    LoadedText loaded(std::string(kMinimalEds) + "[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,1,1;\n");
    ASSERT_TRUE(loaded.loaded);
    Section* params = loaded.doc.FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    const EntryId id{2, 0x200};
    Entry* added = params->AddEntry(nullptr, &id);
    ASSERT_NE(added, nullptr);
    CErrorLog log;
    {
        CErrorLog::ItemScope scope(&log, *params, added);
        log.AddMessage(ES_Warning, "new");
    }
    ASSERT_EQ(log.GetCount(3), 1);
    EXPECT_EQ(log.GetAt(0)->m_location.line, 0u);
}

// The check's messages carry the item whose check wrote them: an entry with its keyword and
// line, a keyword that a section holds in its own keyword entry ([File], the object class
// keywords of [Port]) as the section.
TEST(ReadLinesTest, MessagesOfTheCheckBelongToTheirItems)
{
    const std::string text = "[File]\n"                                   // 1
                             "        DescText = \"T\";\n"                // 2
                             "        CreateDate = 01-02-2020;\n"
                             "        CreateTime = 10:00:00;\n"
                             "        Revision = 1.0;\n"
                             "[Device]\n"                                 // 6
                             "        VendCode = 1;\n"
                             "        VendName = \"V\";\n"
                             "        ProdType = 12;\n"
                             "        ProdTypeStr = \"A\";\n"
                             "        ProdCode = 1;\n"
                             "        MajRev = 1;\n"
                             "        MinRev = 1;\n"
                             "        ProdName = \"P\";\n"
                             "[Port]\n"                                   // 15
                             "        Port1 = TCP, \"A\", \"20 04\", 1;\n"  // 16
                             "[Params]\n"                                 // 17
                             "        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,70000,1,,,,,,,,,0;\n";  // 18
    LoadedText loaded(text);
    ASSERT_TRUE(loaded.loaded);
    CErrorLog log;
    loaded.doc.Verify(&log, false);
    std::vector<std::string> located;
    for (int i = 0; const ErrorLogMessage* message = log.GetAt(i); ++i) {
        const ErrorLocation& at = message->m_location;
        located.push_back(at.section + "|" + at.keyword + "|" + std::to_string(at.line) + "|" + message->m_strText);
    }
    EXPECT_EQ(located,
              (std::vector<std::string>{
                  "File||1|[File] - ModDate - This field must be filled in if the EDS has been modified.",
                  "File||1|[File] - ModTime - This field must be filled in if the EDS has been modified.",
                  "Params|Param1|18|[Params] - Param1 - Maximum Value: Field value is out of range (0-65535).",
                  "Port||15|[Port] - Object_Name - This required field is empty, TARNO will add automatically when "
                  "you save file.",
                  "Port||15|[Port] - Object_Class_Code - This required field is empty, TARNO will add automatically "
                  "when you save file.",
                  "Port|Port1|16|[Port] - Port1 - Required Port Routing Capabilities field is empty.",
              }));
}

// A scope names the item until it goes; the one around it names its own again.
TEST(ReadLinesTest, ItemScopesNest)
{
    LoadedText loaded(std::string(kMinimalEds) + "[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"A\",\"\",\"\",0,1,1;\n");
    ASSERT_TRUE(loaded.loaded);
    Section* params = loaded.doc.FindSection(kSectionKindParams, 0);
    ASSERT_NE(params, nullptr);
    Entry* param = params->FindEntryByKeyword("Param1");
    CErrorLog log;
    {
        CErrorLog::ItemScope section(&log, *params);
        {
            CErrorLog::ItemScope entry(&log, *params, param);
            log.AddMessage(ES_Error, "in the entry");
        }
        log.AddMessage(ES_Warning, "in the section");
    }
    log.AddMessage(ES_Error, "outside");
    CErrorLog::ItemScope none(nullptr, *params, param);
    ASSERT_EQ(log.GetCount(3), 3);
    EXPECT_EQ(log.GetAt(0)->m_location.keyword, "Param1");
    EXPECT_EQ(log.GetAt(0)->m_location.line, 18u);
    EXPECT_EQ(log.GetAt(1)->m_location.section, "Params");
    EXPECT_EQ(log.GetAt(1)->m_location.keyword, "");
    EXPECT_EQ(log.GetAt(1)->m_location.line, 17u);
    EXPECT_EQ(log.GetAt(2)->m_location.section, "");
    EXPECT_EQ(log.GetAt(2)->m_location.line, 0u);
}
