// The item commands on the entries of [Assembly]: Delete Item lists the entries that refer to
// the one deleted (members of Assem entries, the status assemblies of [Device]) and undoes the
// links on both sides.

#include "ui/LinkListRows.h"
#include "app/ShellFixtures.h"
#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "sections/assembly/AssemEntry.h"

#include <gtest/gtest.h>

namespace {

// A window whose document is loaded from [File], [Device] and the sections given.
struct LoadedWindow : ShellWindow {
    // deviceKeywords go to the end of [Device].
    explicit LoadedWindow(const std::string& sections, const std::string& deviceKeywords = {})
    {
        host->logDirectory = dir.Path().string();
        NewEDSParser parser(*host);
        loaded = parser.ReadText(std::string(kMinimalEds) + deviceKeywords + sections) &&
                 doc->LoadFromParser(&parser, dir / "test.eds");
    }

    Entry* Find(const std::string& keyword) const
    {
        return doc->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword(keyword);
    }

    TempDir dir;
    bool loaded = false;
};

}  // namespace

TEST(AssemblyCommandsTest, DeletingAnAssemblyThatMembersName)
{
    LoadedWindow window("[Assembly]\n"
                        "Assem1 = \"\", \"\", , 0, , , 8, Assem9, 8, Assem2;\n"
                        "Assem2 = \"\", \"\", , 0, , , 8, 0;\n");
    ASSERT_TRUE(window.loaded);
    Entry* assem2 = window.Find("Assem2");
    ASSERT_NE(assem2, nullptr);
    EXPECT_EQ(BuildLinkListRows(assem2).rows, (std::vector<std::string>{"[Assembly] - Assem1 - <No Name>"}));

    window.ui.linkListAnswer = IDCANCEL;
    window.commands.OnDeleteItem(assem2);
    EXPECT_EQ(window.Find("Assem2"), assem2);

    window.ui.linkListAnswer = IDOK;
    window.commands.OnDeleteItem(assem2);
    EXPECT_EQ(window.ui.calls.back(), "activate");
    EXPECT_EQ(window.Find("Assem2"), nullptr);
    auto* assem1 = dynamic_cast<AssemEntry*>(window.Find("Assem1"));
    ASSERT_NE(assem1, nullptr);
    EXPECT_EQ(assem1->m_members[1].m_pEntry, nullptr);
    TextWriter writer;
    window.doc->FindSection(kSectionKindAssembly, 0)->DumpEDS(&writer);
    EXPECT_NE(writer.Data().find("                8,Assem9,\r\n                8,;\r\n"), std::string::npos);
    EXPECT_TRUE(window.doc->IsModified());
}

TEST(AssemblyCommandsTest, DeletingAStatusAssembly)
{
    LoadedWindow window("[Assembly]\nAssemExa5 = \"\", \"\", , 0, , , 8, 0;\n", "DeviceStatusAssembly = 5;\n");
    ASSERT_TRUE(window.loaded);
    Section* device = window.doc->FindSection(kSectionKindDevice, 0);
    Entry* exa5 = window.Find("AssemExa5");
    EXPECT_EQ(BuildLinkListRows(exa5).rows, (std::vector<std::string>{"[Device] - DeviceStatusAssembly(2)"}));

    window.commands.OnDeleteItem(exa5);
    EXPECT_EQ(window.Find("AssemExa5"), nullptr);
    CErrorLog log;
    device->Validate(&log, window.doc.get());
    ASSERT_NE(log.GetAt(0), nullptr);
    EXPECT_EQ(log.GetAt(0)->m_strText, "[Device] - DeviceStatusAssembly - Not specified.");
    TextWriter writer;
    device->DumpEDS(&writer);
    EXPECT_NE(writer.Data().find("        DeviceStatusAssembly = ;\r\n"), std::string::npos);
}

TEST(AssemblyCommandsTest, AddEntryAndEntryProperties)
{
    LoadedWindow window("[Assembly]\nAssem1 = \"\", \"\", , 0, , , 8, Assem2;\nAssem2 = \"\", \"\", , 0, , , 8, 0;\n");
    ASSERT_TRUE(window.loaded);
    Section* assembly = window.doc->FindSection(kSectionKindAssembly, 0);

    // Add Entry makes the kind asked for: an AssemExaN numbers like an AssemN.
    window.ui.addKind = EntryKindValue(EK_AssemExa);
    window.ui.addStart = 3;
    window.commands.OnAddEntry(assembly);
    Entry* exa3 = window.Find("AssemExa3");
    ASSERT_NE(exa3, nullptr);
    EXPECT_EQ(exa3->GetEntryKindValue(), EntryKindValue(EK_Normal));

    // An entry named by a member asks first whether the member follows it; No keeps its number.
    // Another one takes the new number after the warning.
    window.ui.propNumber = 7;
    window.host->answers = {IDNO};
    window.commands.OnEntryProperties(window.Find("Assem2"));
    EXPECT_EQ(window.host->BoxTexts().back(), "These entries name Assem2 and will follow it as Assem7:\n"
                                              "[Assembly] - Assem1\n\nDo you want to continue?");
    EXPECT_NE(window.Find("Assem2"), nullptr);
    window.host->answers = {IDYES};
    window.commands.OnEntryProperties(exa3);
    EXPECT_EQ(exa3->GetKeyword(), "AssemExa7");
    EXPECT_EQ(window.host->BoxTexts().back(), "WARNING: AssemExa3 might be referenced.\n\nDo you really want to continue?");
}
