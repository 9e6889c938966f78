// Two files of our own with a translation of every family: the texts of [File] and [Device],
// parameters with their enumerations, a constructed parameter with comments on its members,
// groups, assembly entries, a connection, a port, a connection target and inputs of [IO_Info];
// and translations in [Variant_IO_Info] blocks with the comments of their lines, and of the
// service descriptions of two object class sections. Each loads without a box, checks without
// findings, and its written file opens again with every translation linked and writes the same
// bytes.

#include "sections/intl/IntlFixtures.h"

#include <gtest/gtest.h>

namespace {

struct FixtureFile {
    const char* name;
    Strings keywords;
};

const FixtureFile kFiles[] = {
    {"intl-families.eds",
     {"DescText0", "ProdTypeStr0", "ProdName0", "Input1", "Input2", "Param1", "ProxyParam2", "ConstructedParam1",
      "Group1", "Assem1", "Assem2", "Variant1", "Array1", "BitStringVariant1", "Connection1", "Port1",
      "ConnectionTarget1", "1_VendorText"}},
    {"intl-selections.eds",
     {"DescText0", "Selection1 - Input1", "Selection1 - Output1", "Selection2 - Input1",
      "Assembly_Service_Description10", "Identity_Class_Service_Description10", "Identity_Class_Service_Description20"}},
};

Strings KeywordsOf(const Section* intl)
{
    Strings keywords;
    for (int i = 0; intl && intl->GetEntry(i); ++i)
        keywords.push_back(intl->GetEntry(i)->GetKeyword());
    return keywords;
}

// The translations that are not linked with their item (the texts of [File] and [Device] have
// none).
Strings Unlinked(const Section* intl)
{
    Strings unlinked;
    for (int i = 0; intl && intl->GetEntry(i); ++i) {
        const auto* entry = dynamic_cast<const InternationalizationEntry*>(intl->GetEntry(i));
        if (!entry || SectionKindOf(entry->m_dwTargetKind) <= kSectionKindDevice)
            continue;
        const Entry* item = entry->TranslatedItem();
        if (!item || std::find(item->m_links.begin(), item->m_links.end(), entry) == item->m_links.end())
            unlinked.push_back(entry->GetKeyword());
    }
    return unlinked;
}

}  // namespace

TEST(IntlFixtureFilesTest, EveryTranslationIsReadCheckedWrittenAndLinkedAgain)
{
    for (const FixtureFile& file : kFiles) {
        const std::string original = ReadBytes(std::string(TARNO_TEST_DATA_DIR) + "/" + file.name);
        ASSERT_FALSE(original.empty()) << file.name;
        OpenedEds eds(original);
        ASSERT_TRUE(eds.doc) << file.name;
        EXPECT_EQ(eds.Boxes(), Strings{}) << file.name;
        EXPECT_EQ(eds.CheckAll(), Strings{}) << file.name;
        const Section* intl = eds.Get(kSectionKindInternationalization);
        EXPECT_EQ(KeywordsOf(intl), file.keywords) << file.name;
        EXPECT_EQ(Unlinked(intl), Strings{}) << file.name;

        auto reopened = eds.Reopened();
        ASSERT_TRUE(reopened->doc) << file.name;
        EXPECT_EQ(reopened->Boxes(), Strings{}) << file.name;
        const Section* again = reopened->Get(kSectionKindInternationalization);
        EXPECT_EQ(KeywordsOf(again), file.keywords) << file.name;
        EXPECT_EQ(Unlinked(again), Strings{}) << file.name;
        EXPECT_EQ(reopened->Written(), eds.Written()) << file.name;
    }
}
