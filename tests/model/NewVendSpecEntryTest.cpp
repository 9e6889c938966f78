/*
 * Checks vendor entries built in memory: the section title found from a kind number, the keyword
 * and fields an entry holds and copies, and the messages it adds to a log when its keyword is
 * invalid or it has no field.
 */
#include "model/NewVendSpecEntry.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

TEST(NewVendSpecEntryTest, SectionNamesOfKinds)
{
    EXPECT_EQ(VendorSectionNameOfKind(1), "[File]");
    EXPECT_EQ(VendorSectionNameOfKind(10), "[Params]");
    EXPECT_EQ(VendorSectionNameOfKind(84), "[Time Sync Class]");
    EXPECT_EQ(VendorSectionNameOfKind(88), "[QoS Class]");
    EXPECT_EQ(VendorSectionNameOfKind(105), "[I/O Aggregation Class]");
    for (int kind : {0, 14, 93, 97, 104, 106, 118, 120, 255})
        EXPECT_EQ(VendorSectionNameOfKind(kind), "Unknown Section") << kind;
    // Kind 119 yields empty brackets, so it differs from an unknown kind.
    EXPECT_EQ(VendorSectionNameOfKind(119), "[]");
}

TEST(NewVendSpecEntryTest, KeywordFieldsAndCopy)
{
    NewVendSpecEntry entry(77);
    EXPECT_EQ(entry.GetKeyword(), "77_Vendor_Specific");
    EXPECT_EQ(entry.GetDisplayName(), "77_Vendor_Specific");
    EXPECT_EQ(entry.m_dwKind, 0x1900u);
    EXPECT_EQ(entry.GetFieldCount(), 0);

    // Eight strings count as two fields, and field 1 has its value at index 6. Index 2 is past the
    // last field and reads as empty.
    entry.m_fields = {"b", "h", "", "1", "", "", "\"two\"", "c"};
    EXPECT_EQ(entry.GetFieldCount(), 2);
    EXPECT_EQ(entry.GetFieldValue(1), "\"two\"");
    EXPECT_EQ(entry.GetFieldValue(2), "");

    NewVendSpecEntry copy("other");
    copy.m_strName = "kept";
    copy.m_fields = {"x", "y", "z"};
    copy.Copy(&entry, nullptr);
    EXPECT_EQ(copy.GetKeyword(), "77_Vendor_Specific");
    EXPECT_EQ(copy.m_fields, entry.m_fields);
    EXPECT_EQ(copy.m_strName, "kept");
}

TEST(NewVendSpecEntryTest, ReportUnknownKeyword)
{
    NewVendSpecEntry valid("1234_MyKey");
    valid.m_fields = {"", "", "", "{1, \"a b\"}", ""};
    valid.m_dwKind = 0x190A;
    CErrorLog log;
    valid.ReportUnknownKeyword(&log, nullptr, "");
    EXPECT_EQ(log.GetCount(3), 0);

    // With an empty section name the title comes from the low byte of the kind: 0x0A is 10,
    // "[Params]". A given name replaces it. The log is shared with the valid entry, so four
    // messages also show that it added none.
    NewVendSpecEntry bad("My Key");
    bad.m_fields = {"", ""};
    bad.m_dwKind = 0x190A;
    bad.ReportUnknownKeyword(&log, nullptr, "");
    bad.ReportUnknownKeyword(&log, nullptr, "[Mine]");
    EXPECT_EQ(LogTexts(log), (std::vector<std::string>{
                                 "[Params] - My Key - Invalid Entry Keyword.",
                                 "[Params] - My Key - Does not contain any field.",
                                 "[Mine] - My Key - Invalid Entry Keyword.",
                                 "[Mine] - My Key - Does not contain any field.",
                             }));
    EXPECT_EQ(log.GetCount(0), 4);
}
