// The order of the [Params] section form's list, and which values a value editor opens.

#include "ParamSectionFixtures.h"

#include "sections/params/ParamListOrder.h"
#include "sections/params/ParamValueEditing.h"

#include <gtest/gtest.h>

#include <algorithm>

// Reads one parameter of each of five kinds and two plain ones, sorts the entries with
// ParamListLess and compares the keywords. The form's order is not that of the kind values:
// ProxiedConstructedParam1 comes before ProxiedParam1, although 0x1F00 is greater than 0x400.
TEST(ParamSectionFormLogicTest, TheListOrdersKindsThenNumbers)
{
    ParamsDoc d;
    ASSERT_TRUE(d.Read("[Params]\n"
                       "ProxiedParam1 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",,,0,,,,,,,,,0;\n"
                       "ConstructedParam2 = \"\",0,1,10;\n"
                       "Param3 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",,,0,,,,,,,,,0;\n"
                       "ProxyParam1 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",,,0,,,,,,,,,0,,,;\n"
                       "ProxiedConstructedParam1 = \"\",0,1,10;\n"
                       "Param1 = 0,,,0x0000,0xC7,2,\"\",\"\",\"\",,,0,,,,,,,,,0;\n"));
    std::vector<Entry*> entries;
    for (int i = 0; Entry* entry = d.Params()->GetEntry(i); ++i)
        entries.push_back(entry);
    // stable_sort leaves entries that compare equal in their input order. Reversing first means a
    // comparison that fails to tell two entries apart shows up as a wrong order here.
    std::reverse(entries.begin(), entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return ParamListLess(*a, *b); });
    Strings keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry->GetKeyword());
    EXPECT_EQ(keywords, (Strings{"Param1", "Param3", "ProxyParam1", "ConstructedParam2", "ProxiedConstructedParam1",
                                 "ProxiedParam1"}));
}

TEST(ParamSectionFormLogicTest, ValueEditorsOpenOnNumbersOfTheirRangeOrValidTexts)
{
    struct Case {
        int code;
        const char* text;
        bool accepted;
    };
    // The bounds are tried on both sides: a DATE takes 0 to 65535, and a TIME_OF_DAY ends at
    // 86399999, the last millisecond of a day (24 * 3600 * 1000 - 1). DT_INT is refused even for
    // "1", because such a type has no value editor.
    const Case cases[] = {
        {DT_DATE, "65535", true},       {DT_DATE, "65536", false},        {DT_DATE, "-1", false},
        {DT_DATE, "1972-01-01", true},  {DT_DATE, "0xFFFF", true},        {DT_TIME_OF_DAY, "86399999", true},
        {DT_TIME_OF_DAY, "86400000", false}, {DT_TIME_OF_DAY, "23:59:59.999", true},
        {DT_DATE_AND_TIME, "{0, 65535}", true}, {DT_DATE_AND_TIME, "{86400000, 0}", false},
        {DT_DATE_AND_TIME, "2000-01-01-00:00:00.000", true}, {DT_ITIME, "-32768", true},
        {DT_ITIME, "32768", false},     {DT_ITIME, "1s000ms", true},      {DT_LTIME, "-9223372036854775808", true},
        {DT_TIME, "abc", false},        {DT_FTIME, "-1", true},           {DT_INT, "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueEditorStartOf(c.code, c.text).accepted, c.accepted) << c.code << " " << c.text;
    // In the braces the time of day comes first and the date second. That is why "{0, 65535}" is
    // accepted above and "{86400000, 0}" is not.
    ValueEditorStart both = ValueEditorStartOf(DT_DATE_AND_TIME, "{1000, 3}");
    EXPECT_EQ(both.date, "3");
    EXPECT_EQ(both.timeOfDay, "1000");
    EXPECT_EQ(ValueRefusal(PF_DefaultValue), "Default Value is invalid and so it cannot be converted.");
    EXPECT_EQ(ValueRefusal(PF_MinimumValue), "Min Value is invalid and so it cannot be converted.");
}
