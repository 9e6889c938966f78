// Every file of the corpus, loaded and written by the document, read again: nothing of what
// the reader saw in the file (sections, keywords, field values, comments) may be lost on the
// way. The rows of both texts are compared as the reader gives them; order may change (the
// writer has its own), content may not, except for the differences listed here:
// - a section the program knows is written in its own spelling of the name, which differs from
//   the file's in case only ([params] becomes [Params], [connection manager01] becomes
//   [Connection Manager1]);
// - a repair that the load announced in a box, listed in AnnouncedRepairs() with that box;
// - in a section the program knows, a number written in its normal form ("02" becomes "2"):
//   the value is the same number;
// - a parameter of [Params] is written with all its fields: the fields a file leaves out at its
//   end come back empty, and an empty text field comes back as an empty string ("").
// - a PortN of [Port] is written with its six fields, the fields the file leaves out coming
//   back empty.
// - the name, help string and path of a connection entry (fields 13 to 15) that a file leaves
//   empty come back as an empty string ("").

#include "document/CTARNODoc.h"
#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "document/SectionNameMap.h"
#include "model/EDSItem.h"
#include "model/TextUtil.h"
#include "sections/params/ParamKeywordForms.h"
#include "support/CorpusFiles.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// One row of the reader: a text with the comment before and the comment behind it.
struct Row {
    std::string text;
    std::string before;
    std::string after;
};

struct EntryRows {
    Row keyword;
    std::vector<Row> fields;
};

struct SectionRows {
    Row header;
    std::vector<EntryRows> entries;
};

struct FileRows {
    std::vector<SectionRows> sections;
    std::string endComment;
};

// A difference that the program makes on purpose and tells: excused only in that file, that
// section and keyword (empty for the section header) and that part ("section", "keyword",
// "comment before", "comment behind", "fields", "value"), and only when the load showed the box.
struct AnnouncedRepair {
    std::string file;
    std::string section;
    std::string keyword;
    std::string part;
    std::string box;
};

// Add a row when a section's reading repairs a corpus file in a way that changes what is
// written, together with the exact text of the box that announces it.
std::vector<AnnouncedRepair> AnnouncedRepairs()
{
    return {};
}

std::vector<Row> RowsOf(const std::unique_ptr<NewEDSFields>& list)
{
    std::vector<Row> rows;
    for (int n = 1; list && n <= list->GetCount(); ++n)
        rows.push_back({list->GetText(n), list->GetCommentBefore(n), list->GetCommentAfter(n)});
    return rows;
}

FileRows ReadRows(const NewEDSParser& parser)
{
    FileRows file;
    for (Row& header : RowsOf(parser.GetSectionList())) {
        SectionRows section{header, {}};
        std::vector<Row> keywords = RowsOf(parser.GetSectionEntries(header.text));
        for (size_t i = 0; i < keywords.size(); ++i)
            section.entries.push_back(
                {keywords[i], RowsOf(parser.GetEntryFieldsAt(header.text, static_cast<int>(i) + 1))});
        file.sections.push_back(std::move(section));
    }
    file.endComment = parser.GetEndComment();
    return file;
}

// The name the program writes for a section it knows, when that differs from name in case only.
std::optional<std::string> PublicSpelling(const std::string& name)
{
    constexpr std::string_view numbered = "CONNECTION MANAGER";
    std::string upper = ToUpper(name);
    std::string digits = upper.size() > numbered.size() ? upper.substr(numbered.size()) : std::string();
    if (StartsWith(upper, numbered) && !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit)) {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return "Connection Manager" + digits;
    }
    int kind = SectionNameMap::Find(name);
    // [End Comment] is no section of a file: one named so is kept as written.
    if (kind <= 0 || kind == 120)
        return std::nullopt;
    return std::string(SectionNameMap::NameOf(kind));
}

std::string OneLine(const std::string& text)
{
    std::string line = "\"";
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line + "\"";
}

// Compares the rows of a file with the rows of its written form and lists what was lost, one
// line each: "[section] keyword: what".
class RoundTripComparison {
public:
    RoundTripComparison(std::string file, Strings boxes, std::vector<AnnouncedRepair> repairs)
        : m_file(std::move(file)), m_boxes(std::move(boxes)), m_repairs(std::move(repairs))
    {
    }

    Strings Losses(const FileRows& was, const FileRows& is)
    {
        std::vector<bool> taken(is.sections.size(), false);
        for (const SectionRows& section : was.sections) {
            m_section = section.header.text;
            m_keyword.clear();
            const SectionRows* written = FindWritten(is, section.header.text, taken);
            if (!written) {
                Lost("section", "section lost");
                continue;
            }
            CompareRow(section.header, written->header);
            CompareEntries(section, *written);
        }
        m_section.clear();
        m_keyword.clear();
        if (was.endComment != is.endComment)
            m_losses.push_back("end comment was " + OneLine(was.endComment) + ", is " + OneLine(is.endComment));
        return m_losses;
    }

private:
    void Lost(const std::string& part, const std::string& what)
    {
        for (const AnnouncedRepair& repair : m_repairs)
            if (repair.file == m_file && repair.section == m_section && repair.keyword == m_keyword &&
                repair.part == part && std::find(m_boxes.begin(), m_boxes.end(), repair.box) != m_boxes.end())
                return;
        std::string where = "[" + m_section + "]";
        if (!m_keyword.empty())
            where += " " + m_keyword;
        m_losses.push_back(where + ": " + what);
    }

    // Both texts are the same integer, as the program reads numbers.
    static bool SameNumber(const std::string& was, const std::string& is)
    {
        if (Trim(was).empty() || Trim(is).empty())
            return false;
        bool wasOk = true;
        bool isOk = true;
        uint64_t a = EDSItem::ParseUInt64(was, wasOk);
        uint64_t b = EDSItem::ParseUInt64(is, isOk);
        return wasOk && isOk && a == b;
    }

    // A ParamN, ProxyParamN or ProxiedParamN of [Params].
    bool InParameter() const
    {
        const ParamKeywordForm* form = FindParamKeywordForm(ToUpper(m_keyword));
        return PublicSpelling(m_section) == "Params" && form && form->role == ParamKeywordRole::Parameter;
    }

    // A quoted text field (name, help string, path) of a connection entry: field is "field N ".
    bool InConnectionText(const std::string& field) const
    {
        std::optional<std::string> section = PublicSpelling(m_section);
        if (!section || !StartsWith(*section, "Connection Manager") || field.size() < 8)
            return false;
        const std::string upper = ToUpper(m_keyword);
        const bool connection = StartsWith(upper, "CONNECTION") || StartsWith(upper, "PROXYCONNECT") ||
                                StartsWith(upper, "PROXIEDCONNECT");
        const int n = std::atoi(field.c_str() + 6);
        return connection && n >= 13 && n <= 15;
    }

    void Compare(const std::string& part, const std::string& was, const std::string& is, const std::string& field = {})
    {
        if (part == "value" && InConnectionText(field) && was.empty() && is == "\"\"")
            return;
        if (part == "value" && PublicSpelling(m_section) && SameNumber(was, is))
            return;
        if (part == "value" && InParameter() && was.empty() && is == "\"\"")
            return;
        if (was != is)
            Lost(part, field + part + " was " + OneLine(was) + ", is " + OneLine(is));
    }

    void CompareRow(const Row& was, const Row& is, const std::string& field = {})
    {
        Compare("comment before", was.before, is.before, field);
        Compare("comment behind", was.after, is.after, field);
    }

    const SectionRows* FindWritten(const FileRows& written, const std::string& name, std::vector<bool>& taken) const
    {
        std::optional<std::string> spelling = PublicSpelling(name);
        for (size_t s = 0; s < written.sections.size(); ++s) {
            const std::string& candidate = written.sections[s].header.text;
            if (!taken[s] && (candidate == name || (spelling && candidate == *spelling))) {
                taken[s] = true;
                return &written.sections[s];
            }
        }
        return nullptr;
    }

    // The written entry has all fields of the file and only empty ones behind them, where the
    // writer always writes a fixed number of fields: a parameter of [Params], a PortN of [Port].
    bool OnlyEmptyFieldsAdded(const EntryRows& was, const EntryRows& is) const
    {
        const bool fixedFieldCount = InParameter() || PublicSpelling(m_section) == "Port";
        if (!fixedFieldCount || is.fields.size() < was.fields.size())
            return false;
        return std::all_of(is.fields.begin() + static_cast<std::ptrdiff_t>(was.fields.size()), is.fields.end(),
                           [](const Row& field) { return field.text.empty() && field.before.empty() && field.after.empty(); });
    }

    // Entries are matched by keyword, the n-th of a keyword in the file with the n-th written.
    void CompareEntries(const SectionRows& was, const SectionRows& is)
    {
        std::vector<bool> taken(is.entries.size(), false);
        for (const EntryRows& entry : was.entries) {
            m_keyword = entry.keyword.text;
            auto match = std::find_if(is.entries.begin(), is.entries.end(), [&](const EntryRows& written) {
                return !taken[static_cast<size_t>(&written - is.entries.data())] &&
                       written.keyword.text == entry.keyword.text;
            });
            if (match == is.entries.end()) {
                Lost("keyword", "keyword lost");
                continue;
            }
            taken[static_cast<size_t>(match - is.entries.begin())] = true;
            CompareRow(entry.keyword, match->keyword);
            if (entry.fields.size() != match->fields.size() && !OnlyEmptyFieldsAdded(entry, *match))
                Lost("fields", std::to_string(entry.fields.size()) + " fields became " +
                                   std::to_string(match->fields.size()));
            for (size_t f = 0; f < entry.fields.size() && f < match->fields.size(); ++f) {
                std::string field = "field " + std::to_string(f + 1) + " ";
                Compare("value", entry.fields[f].text, match->fields[f].text, field);
                CompareRow(entry.fields[f], match->fields[f], field);
            }
        }
    }

    std::string m_file;
    Strings m_boxes;
    std::vector<AnnouncedRepair> m_repairs;
    std::string m_section;
    std::string m_keyword;
    Strings m_losses;
};

FileRows RowsOfText(const std::string& text)
{
    RecordingHost host;
    NewEDSParser parser(host);
    EXPECT_TRUE(parser.ReadText(text)) << text;
    return ReadRows(parser);
}

}  // namespace

// The comparison itself: what it must report, and what it must let pass.
TEST(CorpusRoundTripTest, ComparisonReportsEveryKindOfLoss)
{
    const std::string was = "$ head\n[params]\n  Param1 = 1, $ one\n  2;\n  Param2 = 4;\n  Param3 = 5;\n  Param1 = 3;\n"
                            "  Param4 = 1;\n  Param5 = 1;\n"
                            "[connection manager01]\n  A = 1;\n[MyData] $ mine\n  K = 1;\n[Own]\n  L = 1;\n[Gone]\n$ end\n";
    const std::string is = "$ head\n[Params]\n  Param1 = 1, $ uno\n  2, 5;\n  Param3 = 5;\n  Param1 = 3;\n"
                           "  Param4 = 1, , ;\n  Param5 = 1,\n  $ note\n  ;\n"
                           "[Connection Manager1]\n  A = 1;\n[mydata]\n  K = 1;\n[Own]\n  L = 1, ;\n";
    RoundTripComparison comparison("f.eds", Strings{"Param2 is dropped."},
                                   {{"f.eds", "params", "Param2", "keyword", "Param2 is dropped."},
                                    {"f.eds", "Gone", "", "section", "a box never shown"}});
    EXPECT_EQ(comparison.Losses(RowsOfText(was), RowsOfText(is)),
              (Strings{"[params] Param1: 2 fields became 3", "[params] Param1: field 1 comment behind was \"one\", is \"uno\"",
                       "[params] Param5: 1 fields became 2", "[MyData]: section lost", "[Own] L: 1 fields became 2",
                       "[Gone]: section lost", "end comment was \"end\", is \"\""}));
}

TEST(CorpusRoundTripTest, AParameterMayGainEmptyFieldsAndQuotesOnly)
{
    const std::string was = "[Params]\n  Param1 = 0,1,,;\n  Other = 1;\n  Param2 = 5;\n";
    const std::string is = "[Params]\n  Param1 = 0,1,\"\",,;\n  Other = 1,;\n  Param2 = 5,x;\n";
    RoundTripComparison comparison("f.eds", Strings{}, {});
    EXPECT_EQ(comparison.Losses(RowsOfText(was), RowsOfText(is)),
              (Strings{"[Params] Other: 1 fields became 2", "[Params] Param2: 1 fields became 2"}));
}

TEST(CorpusRoundTripTest, AConnectionTextMayGainQuotesOnly)
{
    const std::string was = "[Connection Manager]\n  Connection1 = 0,0,,,,,,,,,,,,,;\n  Other = ,,,,,,,,,,,,,,;\n"
                            "  ProxyConnect1 = 0,0,,,,,,,,,,,,x,;\n";
    const std::string is = "[Connection Manager]\n  Connection1 = 0,0,,,,,,,,,,,\"\",\"\",\"\";\n"
                           "  Other = ,,,,,,,,,,,,\"\",,;\n  ProxyConnect1 = 0,0,\"\",,,,,,,,,,,\"x\",\"\";\n";
    RoundTripComparison comparison("f.eds", Strings{}, {});
    EXPECT_EQ(comparison.Losses(RowsOfText(was), RowsOfText(is)),
              (Strings{"[Connection Manager] Other: field 13 value was \"\", is \"\"\"\"",
                       "[Connection Manager] ProxyConnect1: field 3 value was \"\", is \"\"\"\"",
                       "[Connection Manager] ProxyConnect1: field 14 value was \"x\", is \"\"x\"\""}));
}

TEST(CorpusRoundTripTest, NothingReadIsLostByWriting)
{
    int files = 0;
    for (const auto& path : CorpusFiles()) {
        const std::filesystem::directory_entry file(path);
        std::string name = file.path().filename().string();
        // The reader refuses this one (an unquoted port path with blanks); its tests say so.
        if (name == "omidbimo__eds_pie__t.eds")
            continue;
        TempDir dir;
        RecordingHost host;
        host.logDirectory = dir.Path().string();
        NewEDSParser original(host);
        ASSERT_TRUE(original.ReadFile(file.path().string())) << name;
        // The load lets go of the rows' fields and comments once it has built the document.
        const FileRows read = ReadRows(original);
        CTARNODoc doc(host);
        doc.OnNewDocument();
        ASSERT_TRUE(doc.LoadFromParser(&original, std::string())) << name;
        std::string written = doc.BuildSaveBytes();

        RecordingHost again;
        NewEDSParser reread(again);
        ASSERT_TRUE(reread.ReadText(written)) << name;
        ++files;
        RoundTripComparison comparison(name, host.BoxTexts(), AnnouncedRepairs());
        for (const std::string& loss : comparison.Losses(read, ReadRows(reread)))
            ADD_FAILURE() << name << " " << loss;
    }
    EXPECT_EQ(files, 11);
}
