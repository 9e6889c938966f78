// The item commands on the connection sections with their own classes: Delete Item closes the
// numbers of the ConnectionN of [Connection Manager] with DefaultSafetyConnections in step and
// refuses to delete what holds a default safety connection; Add Entry numbers across the
// connection manager sections; Entry Properties keeps DefaultSafetyConnections in step; Copy
// Item and Paste Item take what the shell accepts, whole.

#include "app/ShellFixtures.h"
#include "document/DocumentFixtures.h"
#include "document/NewEDSParser.h"
#include "model/TextWriter.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnSection.h"
#include "sections/connection/SafetyConnections.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const std::string kPorts = "[Port]\n"
                           "Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                           "Port2 = TCP, \"B\", \"20 F5 24 02\", 2;\n";

// A window whose document is loaded from [File], [Device] and the sections given; the boxes of
// the load are forgotten.
struct ConnWindow : ShellWindow {
    explicit ConnWindow(const std::string& sections, BufferHost* sharedHost = nullptr) : ShellWindow(sharedHost)
    {
        host->logDirectory = dir.Path().string();
        NewEDSParser parser(*host);
        loaded = parser.ReadText(std::string(kMinimalEds) + sections) && doc->LoadFromParser(&parser, dir / "test.eds");
        host->boxes.clear();
    }

    ConnSection* Manager(int n = 0) const
    {
        return dynamic_cast<ConnSection*>(doc->FindSection(kSectionKindConnectionManager, n));
    }
    ConnEntry* Connection(uint32_t number, int n = 0) const
    {
        ConnSection* section = Manager(n);
        return section ? dynamic_cast<ConnEntry*>(section->FindEntry(kNormal, static_cast<int>(number))) : nullptr;
    }
    std::string Written(int n = 0) const
    {
        TextWriter writer;
        if (ConnSection* section = Manager(n))
            section->DumpEDS(&writer);
        return writer.Data();
    }
    // The names of the ConnectionN of section n in list order, each with its number and "*"
    // for a default safety connection.
    Strings Connections(int n = 0) const
    {
        Strings names;
        for (int i = 0; const Entry* entry = Manager(n)->GetEntry(i); ++i)
            if (entry->GetEntryKindValue() == kNormal)
                names.push_back(entry->m_strName + "=" + std::to_string(entry->m_nNumber) +
                                (HooksOf(*entry).isDefaultSafetyConnection(*entry) ? "*" : ""));
        return names;
    }
    const RecordedBox& LastBox() const
    {
        static const RecordedBox none;
        return host->boxes.empty() ? none : host->boxes.back();
    }

    TempDir dir;
    bool loaded = false;
};

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(ConnectionCommandsTest, DeleteItemClosesTheNumbersWithTheDefaults)
{
    const struct {
        std::string defaults;
        uint32_t deleted;
        Strings connections;
        std::string written;
    } cases[] = {
        {"2,4", 2, {"C1=1", "C3=2", "C4=3*"}, "        DefaultSafetyConnections = 3;\r\n"},
        {"2,4", 1, {"C2=1*", "C3=2", "C4=3*"}, "        DefaultSafetyConnections = 1,3;\r\n"},
        {"1,2", 4, {"C1=1*", "C2=2*", "C3=3"}, "        DefaultSafetyConnections = 1,2;\r\n"},
    };
    for (const auto& c : cases) {
        ConnWindow window(SafetyManager(OneTo(4), c.defaults));
        ASSERT_TRUE(window.loaded) << c.defaults;
        window.commands.OnDeleteItem(window.Connection(c.deleted));
        EXPECT_EQ(window.Connections(), c.connections) << c.defaults << " " << c.deleted;
        EXPECT_EQ(window.host->BoxTexts(),
                  Strings{"Are you sure you want to delete this entry?\nConnection" + std::to_string(c.deleted)});
        // The tree lets go of the entry and takes the new numbers.
        EXPECT_EQ(window.ui.calls[1], "delete Connection" + std::to_string(c.deleted));
        EXPECT_NE(std::find(window.ui.calls.begin(), window.ui.calls.end(), "update+ Connection Manager"),
                  window.ui.calls.end());
        EXPECT_TRUE(Contains(window.Written(), c.written)) << window.Written();
        EXPECT_FALSE(Contains(window.Written(), "Connection4 ="));
        EXPECT_TRUE(window.doc->IsModified());
    }
}

TEST(ConnectionCommandsTest, ADeletedConnectionIsSavedAndReadBackWithoutRepairs)
{
    ConnWindow window("[Device Classification]\nClass1 = EtherNetIP;\nClass2 = Safety;\n"
                      "[Assembly]\nAssem1 = \"\", \"\", , 0, , , 8, 0;\n" +
                      SafetyManager(OneTo(4), "2,4"));
    ASSERT_TRUE(window.loaded);
    ASSERT_TRUE(window.doc->m_bSafety);
    window.commands.OnDeleteItem(window.Connection(1));
    const std::string saved = window.dir / "saved.eds";
    ASSERT_TRUE(window.doc->SaveEDS(saved)) << testing::PrintToString(window.host->BoxTexts());
    const std::string bytes = ReadBytes(saved);
    EXPECT_TRUE(Contains(bytes, "        DefaultSafetyConnections = 1,3;\r\n"));
    EXPECT_TRUE(Contains(bytes, "        Connection3 =\r\n"));
    EXPECT_FALSE(Contains(bytes, "Connection4"));

    BufferHost again;
    again.logDirectory = window.dir.Path().string();
    auto reopened = OpenEDS(saved, again);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(again.BoxTexts(), Strings{});
    auto* manager = dynamic_cast<ConnSection*>(reopened->FindSection(kSectionKindConnectionManager, 0));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->m_strDefaultSafetyConnections, "1,3");
    EXPECT_EQ(manager->FindEntry(kNormal, 3)->m_strName, "C4");
    EXPECT_TRUE(HooksOf(*manager->FindEntry(kNormal, 3)).isDefaultSafetyConnection(*manager->FindEntry(kNormal, 3)));
}

TEST(ConnectionCommandsTest, WhatHoldsADefaultSafetyConnectionIsNotDeleted)
{
    ConnWindow window(kPorts + SafetyManager({1}, "1,5") + "[Connection Manager1]\n" + SafetyConnectionLine(5, "C5") +
                      "[Connection Manager2]\n" + SafetyConnectionLine(6, "C6"));
    ASSERT_TRUE(window.loaded);
    Section* port = window.doc->FindSection(kSectionKindPort, 0);
    ASSERT_NE(port, nullptr);
    Entry* port1 = port->FindEntry(kNormal, 1);

    window.commands.OnDeleteItem(window.Manager());
    EXPECT_EQ(window.LastBox().text, "Sorry, there are default safety ConnectionN entries.");
    EXPECT_EQ(window.LastBox().caption, "Delete Item");
    window.commands.OnDeleteItem(window.Manager(1));
    EXPECT_EQ(window.LastBox().text, "Sorry, this section contains default safety ConnectionN entries.");
    window.host->boxes.clear();
    window.commands.OnDeleteItem(port1);
    EXPECT_EQ(window.host->BoxTexts(),
              (Strings{"Are you sure you want to delete this entry?\nPort1",
                       "Corresponding [Connection Manager1] section will be deleted as well.\n\nAre you sure?",
                       "Sorry, corresponding [Connection Manager1] section contains default safety ConnectionN "
                       "entries."}));
    EXPECT_EQ(window.LastBox().caption, "Delete Port Entry");
    ASSERT_NE(window.Manager(1), nullptr);
    EXPECT_EQ(port->FindEntry(kNormal, 1), port1);

    // Without default safety connections they go: a PortN with its section.
    window.host->boxes.clear();
    window.commands.OnDeleteItem(port->FindEntry(kNormal, 2));
    EXPECT_EQ(window.Manager(2), nullptr);
    EXPECT_EQ(port->FindEntry(kNormal, 2), nullptr);
    EXPECT_EQ(window.host->boxes.size(), 2u);

    window.commands.OnDeleteItem(window.Connection(5, 1));
    EXPECT_EQ(window.Manager()->m_strDefaultSafetyConnections, "1");
    window.commands.OnDeleteItem(port1);
    EXPECT_EQ(window.Manager(1), nullptr);
    window.commands.OnDeleteItem(window.Connection(1));
    window.host->boxes.clear();
    window.commands.OnDeleteItem(window.Manager());
    EXPECT_EQ(window.host->BoxTexts(), Strings{"Are you sure you want to delete this section?\nConnection Manager"});
    EXPECT_EQ(window.Manager(), nullptr);
}

TEST(ConnectionCommandsTest, AddEntryNumbersAcrossTheConnectionManagers)
{
    ConnWindow window(kPorts + SafetyManager(OneTo(3), "") + "[Connection Manager1]\n" + SafetyConnectionLine(5, "C5") +
                      "ProxyConnect1 = 0x04010002, 0x44640405, , , , , , , , , , , \"P\", \"\", \"20\";\n");
    ASSERT_TRUE(window.loaded);
    ConnSection* main = window.Manager();
    // What the dialog proposes: the next ConnectionN of the main section by its own numbers,
    // a ProxyConnectN by the numbers of every connection manager section.
    EXPECT_EQ(main->GetNextEntryNumberOfKind(kNormal), 4);
    EXPECT_EQ(main->GetNextEntryNumberOfKind(kProxy), 2);
    EXPECT_EQ(window.Manager(1)->GetNextEntryNumberOfKind(kNormal), 4);

    const struct {
        uint32_t start;
        Strings boxes;
        Strings added;
    } cases[] = {
        // A number taken ends the run of ConnectionN in the main section.
        {2, {"Connection2 already exists. It can't be added."}, {}},
        {4, {"Connection5 already exists in [Connection Manager1]. It can't be added."}, {"insert Connection4"}},
        {6, {}, {"insert Connection6", "insert Connection7", "insert Connection8"}},
    };
    window.ui.addCount = 3;
    for (const auto& c : cases) {
        window.host->boxes.clear();
        window.ui.calls.clear();
        window.ui.addStart = c.start;
        window.commands.OnAddEntry(main);
        EXPECT_EQ(window.host->BoxTexts(), c.boxes) << c.start;
        Strings inserted;
        for (const std::string& call : window.ui.calls)
            if (call.rfind("insert ", 0) == 0)
                inserted.push_back(call);
        EXPECT_EQ(inserted, c.added) << c.start;
    }
    // A new ConnectionN is no safety connection and is written with its legends.
    ConnEntry* added = window.Connection(6);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_nInstance, 0);
    EXPECT_EQ(added->m_bSafety, 0);
    EXPECT_TRUE(Contains(window.Written(), "        Connection6 =\r\n                0x00000002,             "
                                           "$ 0-15    = supported transport classes\r\n"));

    window.ui.addKind = kProxy;
    window.ui.addStart = 1;
    window.ui.addCount = 1;
    window.host->boxes.clear();
    window.commands.OnAddEntry(main);
    EXPECT_EQ(window.host->BoxTexts(),
              Strings{"ProxyConnect1 already exists in [Connection Manager1]. It can't be added."});

    // ConnectionTargetN are numbered in their own section; a new one has an empty name.
    ConnWindow targets("[Connection Configuration]\nConnectionTarget1 = \"A\";\n");
    ASSERT_TRUE(targets.loaded);
    Section* config = targets.doc->FindSection(kSectionKindConnectionConfiguration, 0);
    EXPECT_EQ(config->AddEntry(nullptr, nullptr), nullptr);
    targets.ui.addKind = EntryKindValue(EK_ConnectionTarget);
    targets.ui.addCount = 2;
    targets.ui.addStart = 1;
    targets.commands.OnAddEntry(config);
    EXPECT_EQ(targets.host->BoxTexts(), Strings{"ConnectionTarget1 already exists. It can't be added."});
    TextWriter writer;
    config->DumpEDS(&writer);
    EXPECT_TRUE(Contains(writer.Data(), "        ConnectionTarget1 = \"A\";\r\n"
                                        "        ConnectionTarget2 = \"\";\r\n\r\n"))
        << writer.Data();
}

TEST(ConnectionCommandsTest, EntryPropertiesKeepsTheDefaultsInStep)
{
    ConnWindow window(kPorts + SafetyManager({1, 2, 3}, "2,7,9") + "[Connection Manager1]\n" +
                      SafetyConnectionLine(9, "C9") + "[Connection Manager2]\n" + SafetyConnectionLine(7, "C7"));
    ASSERT_TRUE(window.loaded);
    ConnSection* main = window.Manager();
    // Read in the order of the sections: the main one, [Connection Manager1], [Connection Manager2].
    ASSERT_EQ(main->m_strDefaultSafetyConnections, "2,9,7");

    // A number the main section holds is refused; one a numbered section holds goes after the
    // question, and its number leaves the list before the renamed connection takes it.
    ConnEntry* c9 = window.Connection(9, 1);
    window.ui.propNumber = 3;
    window.commands.OnEntryProperties(c9);
    EXPECT_EQ(window.LastBox().text,
              "Entry Connection3 already exists in [Connection Manager]. \r\n The Entry Properties cannot be changed.");
    EXPECT_EQ(c9->m_nNumber, 9u);
    ASSERT_FALSE(window.ui.propLayouts.empty());
    EXPECT_TRUE(window.ui.propLayouts.back().numberEnabled);

    window.ui.propNumber = 7;
    window.host->answers = {IDYES};
    window.commands.OnEntryProperties(c9);
    EXPECT_EQ(window.LastBox().text,
              "Entry Connection7 already exists in [Connection Manager2]. \r\n Would you like to delete it?");
    EXPECT_EQ(c9->GetKeyword(), "Connection7");
    EXPECT_EQ(window.Connections(2), Strings{});
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "2,7");
    EXPECT_TRUE(c9->IsDefaultSafetyConnection());

    window.ui.propNumber = 12;
    window.commands.OnEntryProperties(c9);
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "2,12");
    EXPECT_TRUE(Contains(window.Written(), "        DefaultSafetyConnections = 2,12;\r\n"));

    // A default safety ConnectionN of the main section made a ProxyConnectN (its number stays,
    // the dialog does not offer it) is no default safety connection any more.
    ConnEntry* c2 = window.Connection(2);
    window.ui.propNumber = 2;
    window.ui.propKind = kProxy;
    window.commands.OnEntryProperties(c2);
    EXPECT_FALSE(window.ui.propLayouts.back().numberEnabled);
    EXPECT_EQ(c2->GetKeyword(), "ProxyConnect2");
    EXPECT_FALSE(c2->IsDefaultSafetyConnection());
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "12");
    EXPECT_EQ(window.Connections(), (Strings{"C1=1", "C3=3"}));
    EXPECT_TRUE(window.doc->IsModified());
}

TEST(ConnectionCommandsTest, EntryPropertiesSaysWhatAProxyConnectCannotKeep)
{
    // Only a ConnectionN is a safety connection: the next load would drop the safety fields of
    // a ProxyConnectN. The user learns it before the change, and may keep the connection.
    ConnWindow window(kPorts + SafetyManager({1}, ""));
    ASSERT_TRUE(window.loaded);
    ConnEntry* connection = window.Connection(1);
    // Reading the file renumbers nothing here, so the document is as read.
    EXPECT_FALSE(window.doc->IsModified());
    connection->m_lineComments[CCG_Async] = {"before async", "behind async"};
    const std::string warning = "WARNING: ProxyConnect1 is not a safety connection: the fields ASYNC and "
                                "MaxConsumerNumber of Connection1 (with their comments) will be removed.\n\n"
                                "Do you really want to continue?";
    window.ui.propNumber = 1;
    window.ui.propKind = kProxy;
    window.host->answers = {IDNO};
    window.commands.OnEntryProperties(connection);
    EXPECT_EQ(window.host->BoxTexts(), Strings{warning});
    EXPECT_EQ(connection->GetKeyword(), "Connection1");
    EXPECT_EQ(connection->m_strAsync, "1");
    EXPECT_FALSE(window.doc->IsModified());

    window.host->boxes.clear();
    window.host->answers = {IDYES};
    window.commands.OnEntryProperties(connection);
    EXPECT_EQ(window.host->BoxTexts(), Strings{warning});
    EXPECT_EQ(connection->GetKeyword(), "ProxyConnect1");
    EXPECT_EQ(connection->m_strAsync + connection->m_strMaxConsumerNumber, "");
    EXPECT_EQ(connection->m_lineComments[CCG_Async], CommentPair());
    EXPECT_FALSE(Contains(window.Written(), "async"));
    // The file is read back as it is held: no box, nothing dropped.
    OpenedEds again(window.doc->BuildSaveBytes());
    ASSERT_NE(again.doc, nullptr);
    EXPECT_EQ(again.Boxes(), Strings{});
    EXPECT_EQ(again.Write(kSectionKindConnectionManager), window.Written());

    // A ConnectionN without safety fields changes without a question.
    ConnWindow plain(kPorts + "[Connection Manager]\n"
                              "Connection1 = 0x04010002, 0x44640405, , , , , , , , , , , \"C\", \"\", \"20 04\";\n");
    ASSERT_TRUE(plain.loaded);
    ConnEntry* other = plain.Connection(1);
    plain.ui.propNumber = 1;
    plain.ui.propKind = kProxy;
    plain.commands.OnEntryProperties(other);
    EXPECT_EQ(plain.host->BoxTexts(), Strings{});
    EXPECT_EQ(other->GetKeyword(), "ProxyConnect1");
}

TEST(ConnectionCommandsTest, CopyAndPasteOfConnections)
{
    const std::string assembly = "[Assembly]\nAssem5 = \"\", \"\", , 0x0000, , ;\n";
    ConnWindow source(assembly + kPorts +
                      SafetyManager({1}, "1,5",
                                    "Connection2 = 0x04010002, 0x44640405, ,, Assem5, ,,,,,,, \"R\", \"h\", "
                                    "\"20 04\";\n"
                                    "Exclude_Aggregation2 = Yes;\n") +
                      "[Connection Manager1]\n" + SafetyConnectionLine(5, "C5") +
                      "[Connection Configuration]\nConnectionTarget1 = \"Out\";\n");
    ASSERT_TRUE(source.loaded);
    ConnWindow target(assembly + kPorts + SafetyManager({1, 2}, "2"), source.host);
    ASSERT_TRUE(target.loaded);
    CopyBuffer& buffer = source.host->buffer;

    // What Copy Item takes of the connection sections.
    Section* config = source.doc->FindSection(kSectionKindConnectionConfiguration, 0);
    const struct {
        EDSItem* item;
        std::string refusal;
    } copies[] = {
        {source.Manager(1), "Cannot copy/paste [Connection Manager1]. It can't be handled by this version of TARNO."},
        {source.Connection(5, 1), "Cannot copy/paste ConnectionN entries from [Connection ManagerN] sections. It can't "
                                  "be handled by this version of TARNO."},
        {config, "Cannot copy/paste [Connection Configuration]. It can't be handled by this version of TARNO."},
        {config->FindEntry(EntryKindValue(EK_ConnectionTarget), 1),
         "Cannot copy/paste ConnectionTargetN entries. It can't be handled by this version of TARNO."},
        {source.Manager(), ""},
        {source.Connection(2), ""},
        {source.Connection(1), ""},
    };
    for (const auto& c : copies) {
        source.host->boxes.clear();
        EXPECT_EQ(buffer.CopyItem(source.doc.get(), c.item, *source.host), c.refusal.empty()) << c.refusal;
        EXPECT_EQ(source.host->BoxTexts(), c.refusal.empty() ? Strings{} : Strings{c.refusal});
    }

    // A default safety ConnectionN pasted: the note, and the copy is none.
    target.host->boxes.clear();
    target.ui.addStart = 3;
    target.commands.OnPasteItem(target.Manager());
    EXPECT_EQ(target.host->BoxTexts(), Strings{"NOTE: The connection is not pasted as default safety connection."});
    ASSERT_NE(target.Connection(3), nullptr);
    EXPECT_EQ(target.Connections(), (Strings{"C1=1", "C2=2*", "C1=3"}));
    EXPECT_EQ(target.Manager()->m_strDefaultSafetyConnections, "2");

    // Another one whole, with its reference into the document pasted into and its exclusion
    // from aggregation.
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Connection(2), *source.host));
    target.host->boxes.clear();
    target.ui.addStart = 4;
    target.commands.OnPasteItem(target.Connection(1));
    EXPECT_EQ(target.host->BoxTexts(), Strings{});
    ConnEntry* pasted = target.Connection(4);
    ASSERT_NE(pasted, nullptr);
    Entry* assem5 = target.doc->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword("Assem5");
    EXPECT_EQ(pasted->m_pReferences[CRS_OTFormat], assem5);
    EXPECT_EQ(pasted->m_bExcludeAggregation, 1);
    TextWriter sourceEntry;
    source.Connection(2)->Write(&sourceEntry);
    TextWriter pastedEntry;
    pasted->Write(&pastedEntry);
    std::string expected = sourceEntry.Data();
    expected.replace(expected.find("Connection2"), 11, "Connection4");
    EXPECT_EQ(pastedEntry.Data(), expected);
    EXPECT_TRUE(target.doc->IsModified());

    // Not into a [Connection ManagerN].
    ConnWindow numbered(kPorts + SafetyManager({1}, "") + "[Connection Manager1]\n", source.host);
    ASSERT_TRUE(numbered.loaded);
    numbered.commands.OnPasteItem(numbered.Manager(1));
    EXPECT_EQ(numbered.host->BoxTexts().back(),
              "Cannot paste ConnectionN entries into [Connection Manager1]. It can't be handled by this version of "
              "TARNO.");

    // The main section into a document without one.
    // (A Safety EDS without [Connection Manager] would need a safety section of its own.)
    ConnWindow empty(assembly + kPorts, source.host);
    ASSERT_TRUE(empty.loaded);
    empty.doc->m_bSafety = true;
    ASSERT_TRUE(buffer.CopyItem(source.doc.get(), source.Manager(), *source.host));
    empty.commands.OnPasteItem(nullptr);
    ASSERT_NE(empty.Manager(), nullptr);
    ASSERT_GE(empty.ui.calls.size(), 2u);
    EXPECT_EQ(Strings(empty.ui.calls.end() - 2, empty.ui.calls.end()), (Strings{"insert Connection Manager", "refresh"}));
    EXPECT_EQ(empty.Connections(), (Strings{"C1=1*", "R=2"}));
    EXPECT_EQ(empty.Manager()->m_strDefaultSafetyConnections, "1");
    EXPECT_TRUE(Contains(empty.Written(), "        Exclude_Aggregation1 = No;\r\n"
                                          "        Exclude_Aggregation2 = Yes;\r\n"));
}
