/*
 * Checks the rows that list which entries refer to a given entry. The tests build entries in
 * memory, link them to a target with AddLink, and compare the texts from BuildLinkListRows, which
 * come in the order the links were added. LinkListRow is also tested directly, with a translation
 * and the item it translates.
 */
#include "ui/LinkListRows.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

TEST(LinkListRowsTest, ReferringEntriesWithTheirSections)
{
    auto param = MakeEntry(kParamsWord, kNormal, 3, "Param");
    auto connection = MakeEntry(kConnectionManagerWord, kNormal, 1, "Connection");
    connection->m_strName = "Exclusive Owner";
    auto assembly = MakeEntry(kAssemblyWord, kNormal, 100, "Assem");
    assembly->m_strName = "Input";
    // The trailing 3 is expected in the section name, "[Connection Manager3]", while the 2 belongs
    // to the keyword, "ProxyConnect2". No name is set, so the row ends in "<No Name>".
    auto managerN = MakeEntry(kConnectionManagerWord, kProxy, 2, "ProxyConnect", 3);
    auto device = MakeEntry(kDeviceWord, EntryKindValue(EK_KeywordEntry), 0, "Device");
    auto vendor = MakeEntry(kVendorSectionWord, kVendor, 0, "1_Keyword");
    // No section name is found for this word, so the row falls back to "Unknown Section - ...".
    auto unknown = MakeEntry(0x01060060, kNormal, 0, "X");
    auto groupless = MakeEntry(kGroupsWord, kNormal, 0, "Group");
    // An older object class is named; [I/O Aggregation Class] never was.
    auto identity = MakeEntry(0x0100001B, kNormal, 0, "X");
    auto aggregation = MakeEntry(0x01000069, kNormal, 0, "X");
    for (Entry* referrer : {connection.get(), assembly.get(), managerN.get(), device.get(), vendor.get(),
                            unknown.get(), groupless.get(), identity.get(), aggregation.get()})
        param->AddLink(referrer);

    LinkListContent content = BuildLinkListRows(param.get());
    EXPECT_EQ(content.keyword, "Param3");
    EXPECT_EQ(content.rows, (std::vector<std::string>{
                                "[Connection Manager] - Connection1 - Exclusive Owner",
                                "[Assembly] - Assem100 - Input",
                                "[Connection Manager3] - ProxyConnect2 - <No Name>",
                                "[Device] - DeviceStatusAssembly(2)",
                                "Vendor Specific Section - ...",
                                "Unknown Section - ...",
                                "[Groups] - ...",
                                "[Identity Class] - ...",
                                "Unknown Section - ...",
                            }));
    // A null entry gives an empty list of rows.
    EXPECT_EQ(BuildLinkListRows(nullptr).rows.size(), 0u);
}

TEST(LinkListRowsTest, TranslationOfAnItemInASelectionBlock)
{
    // The translation's own stem selects the section shown: the same input appears under
    // [Variant_IO_Info] here and under [IO_Info] for the stem "Input". The part before the dash,
    // "Selection2", is carried into the row.
    auto translation = MakeEntry(kIntlWord, kNormal, 2, "Selection2 - Input");
    auto input = MakeEntry(kIOInfoWord, EntryKindValue(EK_Input), 2, "Input");
    EXPECT_EQ(LinkListRow(*translation, *input), "[Variant_IO_Info] - Selection2 - Input2 - <No Name>");
    auto plain = MakeEntry(kIntlWord, kNormal, 2, "Input");
    EXPECT_EQ(LinkListRow(*plain, *input), "[IO_Info] - Input2 - <No Name>");
    // Without a dash there is no selection part to show, so the row has two dashes in succession,
    // but it still counts as a variant.
    auto noDash = MakeEntry(kIntlWord, kNormal, 2, "Selection2");
    EXPECT_EQ(LinkListRow(*noDash, *input), "[Variant_IO_Info] - - Input2 - <No Name>");
}
