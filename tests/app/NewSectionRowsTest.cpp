/*
 * Checks the rows offered for a new section as plain data, without opening a dialog.
 * BuildNewSectionRows takes a filter, a network type and a Safety flag; the tests pin the row
 * counts for their combinations, then single rows that depend on them, one complete list, and the
 * ordering and uniqueness of the result.
 */
#include "app/NewSectionRows.h"

#include "model/TextUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Matches the whole text, class code included, so a row with the right name and another code does
// not count.
bool Lists(const std::vector<NewSectionRow>& rows, const std::string& text)
{
    return std::any_of(rows.begin(), rows.end(), [&](const NewSectionRow& row) { return row.text == text; });
}

}  // namespace

TEST(NewSectionRowsTest, CountsPerFilterTypeAndSafety)
{
    struct Case {
        int filter;
        int counts[5][2];  // per network type: without and with Safety
    };
    // Safety adds 10 rows to the first four types and 11 to the last, as in 69 to 79 and 105 to
    // 116, but none once the common classes are left out.
    const Case cases[] = {
        {NSF_All, {{69, 79}, {69, 79}, {69, 79}, {91, 101}, {105, 116}}},
        {NSF_OnlyObjectClass, {{57, 67}, {58, 68}, {57, 67}, {81, 91}, {89, 100}}},
        {NSF_WithoutCommonObjectClass, {{18, 18}, {19, 19}, {19, 19}, {20, 20}, {27, 27}}},
    };
    for (const Case& c : cases)
        for (NetworkType type : NetworkTypes::kAll)
            for (int safety = 0; safety < 2; ++safety)
                EXPECT_EQ(static_cast<int>(BuildNewSectionRows(c.filter, type, safety != 0).size()),
                          c.counts[NetworkTypes::ToNumber(type)][safety])
                    << "filter " << c.filter << " type " << type << " safety " << safety;
}

TEST(NewSectionRowsTest, DeviceNetSafetyAll)
{
    auto rows = BuildNewSectionRows(NSF_All, NetworkType::DeviceNet, true);
    EXPECT_EQ(rows.size(), 79u);
    for (const char* text : {"[DeviceNet Class] (0x03)", "[IO_Info]", "[I/O Aggregation Class] (0xFA)",
                             "[Safety Supervisor Class] (0x39)", "[Safety Dual Channel Analog Input Class] (0x4B)"})
        EXPECT_TRUE(Lists(rows, text)) << text;
    EXPECT_FALSE(Lists(rows, "[Ethernet Link Class] (0xF6)"));
}

TEST(NewSectionRowsTest, RowsThatDependOnTypeAndFilter)
{
    // This row needs both the Generic type and Safety.
    const std::string sercos = "[SERCOS III Link Class] (0x4C)";
    EXPECT_TRUE(Lists(BuildNewSectionRows(NSF_All, NetworkType::Generic, true), sercos));
    EXPECT_FALSE(Lists(BuildNewSectionRows(NSF_All, NetworkType::Generic, false), sercos));
    // A document whose type is not set gets the Generic rows, but not this one.
    EXPECT_FALSE(Lists(BuildNewSectionRows(NSF_All, NetworkType::Unknown, true), sercos));
    EXPECT_EQ(BuildNewSectionRows(NSF_All, NetworkType::Unknown, false).size(), 105u);

    // The filters do not nest: for EtherNetIP this row appears when common classes are left out,
    // yet not under NSF_All.
    const std::string mapper = "[Modbus Mapper]";
    EXPECT_TRUE(Lists(BuildNewSectionRows(NSF_WithoutCommonObjectClass, NetworkType::EtherNetIP, false), mapper));
    EXPECT_FALSE(Lists(BuildNewSectionRows(NSF_All, NetworkType::EtherNetIP, false), mapper));
    EXPECT_TRUE(Lists(BuildNewSectionRows(NSF_All, NetworkType::Generic, false), mapper));
}

TEST(NewSectionRowsTest, NewCompoNetDefaultFilterList)
{
    auto rows = BuildNewSectionRows(NSF_WithoutCommonObjectClass, NetworkType::CompoNet, false);
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(row.text);
    // The order counts as well as the content. "[Connection Manager]" precedes "[Connection
    // ManagerN]" because the comparison is in lower case, where "]" (0x5D) sorts before "n"
    // (0x6E); a capital "N" (0x4E) would come first.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "[Assembly] (0x04)", "[Capacity]", "[CompoNet_Device]", "[CompoNet_IO]",
                         "[Connection Configuration] (0xF3)", "[Connection Manager] (0x06)",
                         "[Connection ManagerN]", "[Device Classification]", "[EventEnum]", "[Groups]",
                         "[Internationalization]", "[Modbus Mapper]", "[Modular]", "[ParamClass] (0x0F)",
                         "[Params]", "[Port] (0xF4)", "[SymbolicTranslation]", "[Vendor Specific]"}));
}

TEST(NewSectionRowsTest, SortedWithoutRegardToCaseAndNeverTheFixedSections)
{
    auto rows = BuildNewSectionRows(NSF_All, NetworkType::Generic, true);
    // Strictly less, so two rows whose texts differ only in case fail here too.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(ToLower(rows[i - 1].text), ToLower(rows[i].text));
    // Gives a row's index, used to compare two places. By raw bytes "L" (0x4C) would sort before
    // "e" (0x65) and put the DLR row first.
    auto position = [&](const std::string& text) {
        return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.text == text; })
               - rows.begin();
    };
    // Case folded, "De..." comes before "DL...".
    EXPECT_LT(position("[DeviceNet Class] (0x03)"), position("[DLR Class] (0x47)"));
    std::set<int> kinds;
    for (const auto& row : rows)
        kinds.insert(row.sectionKind);
    // Equal sizes mean no two rows share a section kind, so the kind alone identifies the chosen
    // row.
    EXPECT_EQ(kinds.size(), rows.size());
    for (int never : {1, 2, 37, 120})
        EXPECT_EQ(kinds.count(never), 0u) << never;
}
