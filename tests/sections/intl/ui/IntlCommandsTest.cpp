// [Internationalization] under the item commands: a deleted item takes its translation along,
// the translations of service descriptions follow their records, and Add Section fills a new
// section in the standard languages the user chose.

#include "app/ShellFixtures.h"
#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "sections/intl/InternationalizationSection.h"

#include <gtest/gtest.h>

namespace {

// A count of 1 and then one language as code, structure, character set and string. The same value
// serves every entry below: a parameter's translation takes it three times, a group, a variant or
// a service description once.
const std::string kString = "{1, {\"eng\", 0xD0, 4, \"x\"}}";

// A window whose document is loaded from [File], [Device] and the sections given.
struct LoadedWindow : ShellWindow {
    // Members are built before this body runs, so dir already exists when its path goes to the
    // host. A text that fails to parse is not loaded into the document, and either failure leaves
    // loaded false, which the tests assert first.
    explicit LoadedWindow(const std::string& sections)
    {
        host->logDirectory = dir.Path().string();
        NewEDSParser parser(*host);
        loaded = parser.ReadText(std::string(kMinimalEds) + sections) && doc->LoadFromParser(&parser, dir / "test.eds");
    }

    // The cast of a null pointer is null, so a document without the section gives nullptr and not
    // a crash; the cancelled Add Section below relies on that.
    InternationalizationSection* Intl() const
    {
        return dynamic_cast<InternationalizationSection*>(doc->FindSection(kSectionKindInternationalization));
    }
    std::vector<std::string> IntlKeywords() const
    {
        std::vector<std::string> keywords;
        // A missing section ends the loop at once and gives an empty list; otherwise the first
        // null entry marks the end.
        for (int i = 0; Intl() && Intl()->GetEntry(i); ++i)
            keywords.push_back(Intl()->GetEntry(i)->GetKeyword());
        return keywords;
    }
    std::string Written() const { return doc->BuildSaveBytes(); }

    TempDir dir;
    bool loaded = false;
};

}  // namespace

TEST(IntlCommandsTest, ADeletedItemTakesItsTranslationAlong)
{
    LoadedWindow window("[Params]\n"
                        "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                        "        Param2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                        "[Groups]\n        Group1 = \"G\", 2, 1, 2;\n"
                        "[Assembly]\n"
                        "        Assem1 = \"In\", \"\", 2,,,, 16, Param1;\n"
                        "        BitStringVariant1 = \"Bits\", \"\", , , , Param1, 0, Assem1, Assem1;\n"
                        "[Internationalization]\n"
                        "        Param1 = " + kString + ", " + kString + ", " + kString + ";\n"
                        "        Param2 = " + kString + ", " + kString + ", " + kString + ";\n"
                        "        Group1 = " + kString + ";\n"
                        "        BitStringVariant1 = " + kString + ";\n");
    ASSERT_TRUE(window.loaded);
    Section* assembly = window.doc->FindSection(kSectionKindAssembly);
    // Set once, this answer serves both deletions of the test.
    window.ui.linkListAnswer = IDOK;
    window.commands.OnDeleteItem(assembly->FindEntryByKeyword("BitStringVariant1"));
    EXPECT_EQ(window.IntlKeywords(), (std::vector<std::string>{"Param1", "Param2", "Group1"}));

    // A parameter that a group and a translation both name: neither keeps it.
    Section* params = window.doc->FindSection(kSectionKindParams);
    window.commands.OnDeleteItem(params->FindEntryByKeyword("Param1"));
    EXPECT_EQ(window.IntlKeywords(), (std::vector<std::string>{"Param2", "Group1"}));
    // Entry 0 is now the translation of Param2. Comparing pointers shows that it is linked to the
    // parameter still in [Params], not merely to one of the same name.
    auto* param = dynamic_cast<InternationalizationEntry*>(window.Intl()->GetEntry(0));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->m_strName, "Two");
    EXPECT_EQ(param->TranslatedItem(), params->GetEntry(0));

    // Only the text from [Params] on is loaded again, because LoadedWindow puts kMinimalEds in
    // front of what it gets and its sections would otherwise come twice.
    const std::string written = window.Written();
    EXPECT_EQ(written.find("BitStringVariant1"), std::string::npos);
    // The file written opens again with its translations linked.
    LoadedWindow again(written.substr(written.find("[Params]")));
    ASSERT_TRUE(again.loaded);
    EXPECT_EQ(again.IntlKeywords(), (std::vector<std::string>{"Param2", "Group1"}));
}

TEST(IntlCommandsTest, TranslationsOfServiceDescriptionsFollowTheirRecords)
{
    LoadedWindow window("[Identity Class]\n"
                        "        Revision = 1;\n"
                        "        Service_Description1 = 0x4B, \"One\", \"\", , ;\n"
                        "        Service_Description2 = 0x4C, \"Two\", \"\", , ;\n"
                        "[Internationalization]\n"
                        "        Identity_Class_Service_Description1 = " + kString + ";\n"
                        "        Identity_Class_Service_Description2 = " + kString + ";\n");
    ASSERT_TRUE(window.loaded);
    Entry* classEntry = window.doc->FindSection(0x1B)->GetEntry(0);
    // The record is erased directly in the entry, so the translations know nothing of it until the
    // command below is told the position, 0, that was removed.
    classEntry->m_serviceDescriptions.erase(classEntry->m_serviceDescriptions.begin());
    window.ui.calls.clear();
    window.commands.FollowServiceDescriptions(*classEntry, 0, false);
    // The name ends in the record's keyword plus a 0, not in the number ten:
    // Identity_Class_Service_Description1 and 0 give Identity_Class_Service_Description10. The
    // second record has moved up to number 1.
    EXPECT_EQ(window.IntlKeywords(), (std::vector<std::string>{"Identity_Class_Service_Description10"}));
    EXPECT_EQ(window.Intl()->m_ServiceDescriptionKeywords,
              (std::vector<std::string>{"Identity_Class_Service_Description1"}));
    // The survivor ends up with the keyword the deleted translation had, so the old entry has to
    // go first; the calls were cleared above to make this the first one.
    EXPECT_EQ(window.ui.calls.front(), "delete Identity_Class_Service_Description10");
    EXPECT_EQ(window.Written().find("Identity_Class_Service_Description2"), std::string::npos);
}

TEST(IntlCommandsTest, AddSectionFillsTheNewSectionInTheChosenLanguages)
{
    LoadedWindow window("[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n");
    ASSERT_TRUE(window.loaded);
    // One language as three strings in a row: code, structure and character set.
    window.host->languageSettings = {"eng", "0xD0", "4"};
    window.ui.newSectionKind = kSectionKindInternationalization;
    window.host->statusTexts.clear();
    Section* section = window.commands.OnAddSection();
    ASSERT_NE(section, nullptr);
    // Three entries come before the one for Param1, which is there because the loaded text has
    // that parameter.
    EXPECT_EQ(window.IntlKeywords(), (std::vector<std::string>{"DescText0", "ProdTypeStr0", "ProdName0", "Param1"}));
    EXPECT_EQ(window.host->statusTexts,
              (std::vector<std::string>{"Add [Internationalization]...", "For Help, press F1"}));

    // Cancel in the dialog adds nothing.
    LoadedWindow cancelled("");
    ASSERT_TRUE(cancelled.loaded);
    cancelled.host->internationalizationAnswer = IDCANCEL;
    cancelled.ui.newSectionKind = kSectionKindInternationalization;
    EXPECT_EQ(cancelled.commands.OnAddSection(), nullptr);
    // A null result alone would not show whether an empty section had been left in the document.
    EXPECT_EQ(cancelled.Intl(), nullptr);
}
