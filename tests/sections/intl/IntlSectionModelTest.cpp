// The model of [Internationalization]: the one order of its entries, the translation of one
// item, the fill of a new section in its standard languages, the take-over of existing
// translations, and the service-description translations following their records.

#include "sections/intl/IntlFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/IntlItemTexts.h"
#include "sections/params/ParamEntry.h"

#include <gtest/gtest.h>

namespace {

// A new [Internationalization] in the document of eds, with the standard languages given.
InternationalizationSection* AddSection(IntlEds& eds, const Strings& languages)
{
    // The cast gives null both when no section was created and when it is of another class, so
    // callers assert the result before using it. The settings are a flat list with three strings
    // per language, such as "eng", "0xD0", "4".
    Section* section = eds.Doc()->CreateSection(kSectionKindInternationalization, false);
    auto* intl = dynamic_cast<InternationalizationSection*>(section);
    if (intl)
        intl->SetLanguageSettings(languages);
    return intl;
}

Strings KeywordsOf(const Section& section)
{
    Strings keywords;
    // The loop ends at the first null entry, so it relies on GetEntry returning null behind the
    // last one.
    for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
        keywords.push_back(entry->GetKeyword());
    return keywords;
}

// The language codes and strings of a value, "eng:Name".
Strings Languages(const EDSSTRINGIData* value)
{
    Strings out;
    // Languages count from 1, and a null value gives an empty list instead of a crash.
    for (int n = 1; value && n <= value->GetLanguageCount(); ++n)
        out.push_back(value->GetLangField4(n) + ":" + value->GetLangField13(n));
    return out;
}

// Param1 brings a German name of its own and four enumeration strings, while ProxyParam2 has
// neither.
const std::string kItems = "[Params]\n"
                           "        Param1 = 0,,,0x0000,0xC7,2,\"Speed\",\"rpm\",\"The speed\",0,100,5,,,,,,,,,,"
                           "{1,{\"DEU\",0xD0,4,\"Drehzahl\"}},,;\n"
                           "        Enum1 = 0,\"Stop\",1,\"Slow\",2,\"Fast\",3,\"Max\";\n"
                           "        ProxyParam2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                           "        ConstructedParam1 = 1;\n"
                           "[Assembly]\n"
                           "        Assem5 = \"In\",,2,0x0000,,;\n"
                           "        Array6 = \"A\",\"array help\",0x0000,\"\",,,,8,Param1,1,4;\n"
                           "[Groups]\n        Group1 = \"G\", 1, 1;\n";

}  // namespace

TEST(IntlSectionModelTest, EntriesStandInTheOneOrder)
{
    IntlEds eds("[Params]\n        Param1 = 0;\n"
                "[Variant_IO_Info]\n"
                "        Selector = Param1;\n"
                "        Selection1 = 1;\n"
                "        Default = 0;\n"
                "        Output1 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                "        Output2 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                "        Output3 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                "        EndSelection1 = 1;\n"
                "        Selection2 = 2;\n"
                "        Default = 0;\n"
                "        Input1 = 1,8,1,\"In\",4,\"20 04\",\"\";\n"
                "        EndSelection2 = 2;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    InternationalizationSection* intl = AddSection(eds, {});
    ASSERT_NE(intl, nullptr);
    intl->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(std::string("MyKey")));
    // The first letter of the stem alone picks the section kind: DescText goes to kind 1, ProdName
    // and ProdTypeStr to kind 2.
    auto text = [&](const char* stem) {
        return intl->AddEntryForItem(*eds.Doc(), stem[0] == 'D' ? 1 : 2, nullptr, nullptr, stem);
    };
    Section* variants = eds.Doc()->FindSection(kSectionKindVariantIOInfo);
    auto* first = dynamic_cast<VariantIOInfoEntry*>(variants->GetEntry(0));
    auto* second = dynamic_cast<VariantIOInfoEntry*>(variants->GetEntry(1));
    ASSERT_TRUE(first && second);
    // The item of the second block is added before that of the first, and both before the device
    // texts, so the expected list cannot come about by order of arrival.
    intl->AddEntryForItem(*eds.Doc(), kSectionKindVariantIOInfo, second->GetBody().FindEntryByKeyword("Input1"), second);
    intl->AddEntryForItem(*eds.Doc(), kSectionKindVariantIOInfo, first->GetBody().FindEntryByKeyword("Output3"), first);
    text("ProdName");
    text("ProdTypeStr");
    text("DescText");
    // Two translations of one item keep the order in which they came.
    InternationalizationEntry* again = text("ProdName");
    EXPECT_EQ(KeywordsOf(*intl), (Strings{"DescText0", "ProdTypeStr0", "ProdName0", "ProdName0", "Selection1 - Output3",
                                          "Selection2 - Input1", "MyKey"}));
    // Both ProdName entries report the same keyword, so only the pointer shows that the later one
    // stands behind the earlier.
    EXPECT_EQ(intl->GetEntry(3), again);
    EXPECT_EQ(first->m_nIntlEntryCount, 1);
    EXPECT_EQ(second->m_nIntlEntryCount, 1);
}

TEST(IntlSectionModelTest, ANewSectionIsFilledInItsStandardLanguages)
{
    IntlEds eds(kItems);
    ASSERT_NE(eds.Doc(), nullptr);
    InternationalizationSection* none = AddSection(eds, {});
    ASSERT_NE(none, nullptr);
    // Without standard languages there is nothing to fill in: the call returns false and leaves
    // the section empty.
    EXPECT_FALSE(none->AddPublicEntries(*eds.Doc()));
    EXPECT_EQ(none->GetEntryListSize(), 0);
    eds.Doc()->RemoveSection(none);

    InternationalizationSection* intl =
        AddSection(eds, {"eng", "0xD0", "4", "deu", "0xD0", "4", "rus", "0xD0", "8"});
    ASSERT_NE(intl, nullptr);
    EXPECT_TRUE(intl->AddPublicEntries(*eds.Doc()));
    // Enum1 has no entry of its own, because its strings belong to the entry of Param1. That
    // leaves three device and file texts, three parameters, one group and two assembly items, nine
    // in all.
    EXPECT_EQ(KeywordsOf(*intl), (Strings{"DescText0", "ProdTypeStr0", "ProdName0", "Param1", "ProxyParam2",
                                          "ConstructedParam1", "Group1", "Assem5", "Array6"}));
    auto at = [&](int i) { return dynamic_cast<InternationalizationEntry*>(intl->GetEntry(i)); };
    // The item's own text goes to English; German and Russian get an empty string to be filled in
    // later.
    EXPECT_EQ(Languages(at(0)->Field(1)), (Strings{"eng:Test", "deu:", "rus:"}));
    EXPECT_EQ(Languages(at(2)->Field(1)), (Strings{"eng:Product", "deu:", "rus:"}));
    // The parameter's own translation into German is taken over whole.
    InternationalizationEntry* param = at(3);
    // The code is matched without regard to case: "DEU" takes the place of the standard "deu" and
    // keeps its own spelling, so no second German entry appears.
    EXPECT_EQ(Languages(param->Field(1)), (Strings{"eng:Speed", "DEU:Drehzahl", "rus:"}));
    EXPECT_EQ(Languages(param->Field(2)), (Strings{"eng:rpm", "deu:", "rus:"}));
    EXPECT_EQ(Languages(param->Field(3)), (Strings{"eng:The speed", "deu:", "rus:"}));
    // One pair for each value of Enum1, 0 to 3, so index 2 is the value 2 with "Fast".
    ASSERT_EQ(param->m_Enumeration.m_pairs.size(), 4u);
    EXPECT_EQ(param->m_Enumeration.m_pairs[2].m_strValue, "2");
    EXPECT_EQ(Languages(param->m_Enumeration.m_pairs[2].m_pString.get()), (Strings{"eng:Fast", "deu:", "rus:"}));
    EXPECT_TRUE(at(4)->m_Enumeration.Empty());
    // Three fields of the parameter itself, then two groups of five for its members: 3 + 5 + 5 =
    // 13.
    EXPECT_EQ(at(5)->m_Fields.size(), 13u);
    EXPECT_EQ(Languages(at(6)->Field(1)), (Strings{"eng:G", "deu:", "rus:"}));
    // An ArrayN's strings are not taken over by the fill.
    EXPECT_EQ(Languages(at(8)->Field(2)), (Strings{"eng:", "deu:", "rus:"}));
    EXPECT_EQ(at(8)->m_links.front(), eds.Doc()->FindSection(kSectionKindAssembly)->FindEntryByKeyword("Array6"));
    EXPECT_EQ(at(8)->m_strName, "A");
}

TEST(IntlSectionModelTest, MergeTakesOverLanguagesOfTheSameCode)
{
    // Two strings stand in front, then fourteen for each language. Field k of language n is
    // therefore at index 2 + 14 * (n - 1) + (k - 1), counted from 0: "eng" at 5 is field 4 of the
    // first language, "fra" at 19 is field 4 of the second.
    EDSSTRINGIData target;
    target.SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "", "new", "",
                        "", "", "", "fra", "", "", "0xD0", "", "", "4", "", "", "", ""});
    EDSSTRINGIData source;
    source.SetStrings({"", "", "g", "", "", "ENG", "", "", "0xDA", "", "", "5", "", "", "old", "",
                        "", "", "", "ita", "", "", "0xD0", "", "", "4", "", "", "x", ""});
    InternationalizationSection::MergeSTRINGI(target, source);
    // English is replaced although the target already has a string for it. French has no
    // counterpart and stays, and Italian is not added, since the merge fills only languages the
    // target has.
    EXPECT_EQ(Languages(&target), (Strings{"ENG:old", "fra:"}));
    // The other fields of the language come along with the string, not just the text.
    EXPECT_EQ(target.GetLangField1(1), "g");
    EXPECT_EQ(target.GetLangField7(1), "0xDA");
}

TEST(IntlSectionModelTest, ServiceDescriptionTranslationsFollowTheirRecords)
{
    const std::string string = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    IntlEds eds("[Identity Class]\n"
                "        Revision = 1;\n"
                "        Service_Description1 = 0x4B, \"One\", \"\", , ;\n"
                "        Service_Description2 = 0x4C, \"Two\", \"\", , ;\n"
                "        Service_Description3 = 0x4D, \"Three\", \"\", , ;\n"
                "[Internationalization]\n"
                "        Identity_Class_Service_Description1 = " + string + ";\n"
                "        Identity_Class_Service_Description3 = " + string + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The records hang on the first entry of the class section, and the translations refer to them
    // by their position there, counted from 0.
    Entry* classEntry = eds.Doc()->FindSection(0x1B)->GetEntry(0);
    InternationalizationEntry* first = eds.At(0);
    InternationalizationEntry* third = eds.At(1);
    ASSERT_TRUE(first && third);

    // A record added in front: both follow.
    classEntry->m_serviceDescriptions.insert(classEntry->m_serviceDescriptions.begin(),
                                             std::make_unique<ServiceDescription>());
    // The list is changed first and reported afterwards, with the position concerned and true for
    // an insertion, false for a removal.
    eds.Intl()->ServiceDescriptionsChanged(*classEntry, 0, true);
    // The number in the keyword is the position plus one, and GetKeyword puts a 0 behind the stem:
    // position 1 gives "Description2" and then "Description20".
    EXPECT_EQ(eds.Keywords(), (Strings{"Identity_Class_Service_Description20", "Identity_Class_Service_Description40"}));
    EXPECT_EQ(third->m_nServiceDescriptionIndex, 3);

    // The record of the first translation deleted: it loses its link; the other follows.
    classEntry->m_serviceDescriptions.erase(classEntry->m_serviceDescriptions.begin() + 1);
    eds.Intl()->ServiceDescriptionsChanged(*classEntry, 1, false);
    EXPECT_TRUE(first->m_links.empty());
    // Position 1 was removed, so the translation at 3 moves down to 2 and its stem ends in 3
    // again.
    EXPECT_EQ(third->m_nServiceDescriptionIndex, 2);
    EXPECT_EQ(third->m_strKeywordStem, "Identity_Class_Service_Description3");
    EXPECT_EQ(eds.Intl()->m_ServiceDescriptionKeywords, Strings{"Identity_Class_Service_Description3"});
    // What it translates is read by position, never beyond the list.
    third->m_nServiceDescriptionIndex = 7;
    // Three records are left, so position 7 is out of range and gives an empty text.
    EXPECT_EQ(IntlReferencedText(*third, *eds.Doc(), 1), "");
}
