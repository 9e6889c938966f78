// The edits of the EventN form without a widget: the codes as they are stored, the order of the
// code rows, and a row's Associated String.

#include "sections/misc/MiscFixtures.h"

#include "model/EDSSTRINGIData.h"
#include "sections/misc/EventEntry.h"
#include "sections/misc/EventEntryEditing.h"

#include <gtest/gtest.h>

using namespace EventEntryEditing;

// Text that reads as a number up to 4294967295 is stored as 0x and eight hexadecimal digits,
// whatever its notation: "10" is decimal and gives 0x0000000A. Other text, including "-1" and
// 4294967296, is kept.
TEST(EventEntryEditingTest, CodesAreStoredAsHexadecimalWhenTheyReadAsNumbers)
{
    const struct {
        const char* typed;
        const char* trimmed;
        // The result without trimming differs only for text that is no number: " 12X " keeps its
        // blanks. Blanks alone still give an empty code.
        const char* asTyped;
    } cases[] = {
        {"10", "0x0000000A", "0x0000000A"},   {"0b101", "0x00000005", "0x00000005"},
        {" 0x20 ", "0x00000020", "0x00000020"}, {"12X", "12X", "12X"},
        {" 12X ", "12X", " 12X "},            {"   ", "", ""},
        {"", "", ""},                         {"-1", "-1", "-1"},
        {"4294967296", "4294967296", "4294967296"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodeText(c.typed, true), c.trimmed) << c.typed;
        EXPECT_EQ(CodeText(c.typed, false), c.asTyped) << c.typed;
    }
    EXPECT_EQ(ShownCode(""), "<none>");
    EXPECT_EQ(ShownCode("0x00000001"), "0x00000001");
}

TEST(EventEntryEditingTest, RowsAreOrderedByCodeThenAdditionalCodeWithTheirStrings)
{
    EventEntry entry;
    // "0x10" and "16" are the same number, so their additional codes 2 and 1 decide. The empty
    // code and "abc" tie in the same way, and 0 goes before 5.
    const std::pair<const char*, const char*> codes[] = {{"0x20", "0"}, {"0x10", "2"}, {"16", "1"}, {"abc", "5"},
                                                         {"", "0"}};
    for (const auto& [code, additional] : codes) {
        EventCodeRow& row = entry.m_rows.emplace_back();
        row.code = code;
        row.additionalCode = additional;
        // The row's own code is put in as the string text, so the order check below also proves
        // that each string moved with its row.
        row.value->SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "", code, ""});
    }
    EXPECT_TRUE(SortCodeRows(entry));
    std::vector<std::string> order;
    for (const EventCodeRow& row : entry.m_rows)
        order.push_back(row.code + "," + row.additionalCode + "," + row.value->GetLangField(13, 1));
    // A code that is no number counts as 0; rows equal in both keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{",0,", "abc,5,abc", "16,1,16", "0x10,2,0x10", "0x20,0,0x20"}));
    EXPECT_FALSE(SortCodeRows(entry));

    auto value = std::make_unique<EDSSTRINGIData>();
    value->SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "", "Hot", ""});
    SetRowString(entry.m_rows[0], std::move(value));
    EXPECT_EQ(entry.m_rows[0].stringText, "{\r\n1,\r\n{\"eng\",0xD0,4,\"Hot\"}\r\n}");
    EXPECT_EQ(entry.m_rows[0].value->GetLangField(13, 1), "Hot");
    // A value without a language leaves the row's text empty instead of a pair of braces.
    SetRowString(entry.m_rows[0], std::make_unique<EDSSTRINGIData>());
    EXPECT_EQ(entry.m_rows[0].stringText, "");
}
