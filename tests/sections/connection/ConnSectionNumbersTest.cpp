// The numbers of connection entries and DefaultSafetyConnections as the commands and forms
// change them: one number renumbered in the list, a default safety connection removed, the
// ConnectionN of [Connection Manager] moved and renumbered; and copies into another document,
// which carry every value and comment and keep only the default safety connections pasted
// along.

#include "sections/connection/ConnectionFixtures.h"
#include "sections/connection/SafetyConnections.h"

#include <gtest/gtest.h>

namespace {

// A plain search that respects case and blanks, so the parts looked for must be spelled with the
// exact padding and line ends of the written text.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The names of the ConnectionN of [Connection Manager] in list order, each with its number.
Strings NamesAndNumbers(const ConnSection& section)
{
    // A name stays with its connection while the number changes, so "C4=1" tells that the fourth
    // connection is now the first.
    Strings names;
    // GetEntry gives null behind the last row, which ends the loop. Entries of other kinds, such
    // as ProxyConnectN, are passed over.
    for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
        if (entry->GetEntryKindValue() == EntryKindValue(EK_Normal))
            names.push_back(entry->m_strName + "=" + std::to_string(entry->m_nNumber));
    return names;
}

}  // namespace

// The list is handled as text, so no connection with these numbers has to exist. Only whole
// numbers between commas match: changing 2 to 7 in "12,2" gives "12,7" and leaves the 12. A number
// that is not in the list changes nothing.
TEST(ConnSectionNumbersTest, RenumberOneDefaultSafetyConnection)
{
    const struct {
        std::string list;
        uint32_t oldN;
        uint32_t newN;
        std::string expected;
    } cases[] = {
        {"1,2,3", 2, 5, "1,5,3"},
        {"1,2,3", 4, 1, "1,2,3"},
        {"12,2", 2, 7, "12,7"},
        {"2", 2, 1, "1"},
        {"", 2, 1, ""},
        // The second 2 shares its comma with the first one replaced; the third does not.
        {"2,2,2", 2, 5, "5,2,5"},
    };
    ConnEds eds("[Connection Manager]\n");
    ConnSection* main = eds.Manager();
    ASSERT_NE(main, nullptr);
    for (const auto& c : cases) {
        main->m_strDefaultSafetyConnections = c.list;
        main->RenumberDefaultSafetyConnection(c.oldN, c.newN);
        EXPECT_EQ(main->m_strDefaultSafetyConnections, c.expected) << c.list << " " << c.oldN << "->" << c.newN;
    }
}

// The connections are removed one by one from two sections. The single list in the main section
// has to follow in both cases, until its last number is gone.
TEST(ConnSectionNumbersTest, RemovingADefaultSafetyConnectionTakesItsNumberOut)
{
    // The list names 1 from the main section and 3 and 4 from [Connection Manager3]; 2 is in no
    // list.
    ConnEds eds(kPorts + SafetyManager({1, 2}, "", "DefaultSafetyConnections = 1,3,4; $ the defaults\n") +
                "[Connection Manager3]\n" + SafetyConnectionLine(3, "C3") + SafetyConnectionLine(4, "C4"));
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_EQ(eds.Boxes(), Strings{});
    ConnSection* main = eds.Manager();
    ConnSection* third = eds.Manager(3);
    ASSERT_TRUE(main && third);
    ASSERT_EQ(main->m_strDefaultSafetyConnections, "1,3,4");
    // Only the section that holds the list answers yes, even though two of the three connections
    // named are in the other one.
    EXPECT_TRUE(main->HasDefaultSafetyConnections());
    EXPECT_FALSE(third->HasDefaultSafetyConnections());
    // Cleared so that the check after the removal shows the flag set by the removal and not by
    // something earlier.
    eds.doc->SetModifiedFlag(false);

    // Removed from the third section, yet the main section's list changes from "1,3,4" to "1,4".
    EXPECT_TRUE(third->RemoveEntry(eds.Connection(3, 3)));
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "1,4");
    EXPECT_TRUE(eds.doc->IsModified());
    // A connection that is no default safety connection leaves the list alone.
    EXPECT_TRUE(main->RemoveEntry(eds.Connection(2)));
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "1,4");
    EXPECT_TRUE(main->RemoveEntry(eds.Connection(1)));
    // Number 4 is still in the list, so the row and its comment stay.
    EXPECT_EQ(main->m_safetyComments[SK_DefaultSafetyConnections].behind, "the defaults");
    // The last one takes the key's comments along; nothing of it is written.
    EXPECT_TRUE(third->RemoveEntry(eds.Connection(4, 3)));
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "");
    EXPECT_EQ(main->m_safetyComments[SK_DefaultSafetyConnections].behind, "");
    EXPECT_FALSE(main->HasDefaultSafetyConnections());
    EXPECT_FALSE(Contains(eds.WriteManager(), "DefaultSafetyConnections"));
    EXPECT_FALSE(main->RemoveEntry(third->GetEntry(0)));
}

// Rows are counted from 0, and -1 is no row. The dragged connection goes in front of the row it is
// dropped on, then all ConnectionN are numbered from 1 in their new order and the list is
// translated to match.
TEST(ConnSectionNumbersTest, MovingAConnectionRenumbersThemAllAndTheDefaults)
{
    // Moving row 3 onto row 0 makes old 4 the new 1 and old 1 the new 2, so "1,4" becomes "2,1":
    // the numbers are exchanged in place and not sorted. Dropping row 1 on row 2 puts it where it
    // was. It counts as a move all the same, and only a dragged row that is no ConnectionN is
    // refused. With four connections, row 4 is the ProxyConnect.
    const struct {
        const char* name;
        unsigned count;
        std::string defaults;
        int dragged;
        int hit;
        bool moved;
        Strings order;
        std::string expected;
    } cases[] = {
        {"last on the first", 4, "1,4", 3, 0, true, {"C4=1", "C1=2", "C2=3", "C3=4"}, "2,1"},
        // All replacements at once: old 1 becomes 2, old 2 becomes 3, and that 2 is not
        // replaced again.
        {"third on the first", 5, "1,5,2", 2, 0, true, {"C3=1", "C1=2", "C2=3", "C4=4", "C5=5"}, "2,5,3"},
        {"on the next row: stays", 4, "2", 1, 2, true, {"C1=1", "C2=2", "C3=3", "C4=4"}, "2"},
        {"on its own row: stays", 4, "2", 1, 1, true, {"C1=1", "C2=2", "C3=3", "C4=4"}, "2"},
        {"down before a later one", 4, "2,3", 1, 3, true, {"C1=1", "C3=2", "C2=3", "C4=4"}, "3,2"},
        {"on no row: behind the last", 4, "1", 0, -1, true, {"C2=1", "C3=2", "C4=3", "C1=4"}, "4"},
        {"on the ProxyConnect row: behind the last", 4, "", 0, 4, true, {"C2=1", "C3=2", "C4=3", "C1=4"}, ""},
        {"a ProxyConnect is not moved", 4, "1", 4, 0, false, {"C1=1", "C2=2", "C3=3", "C4=4"}, "1"},
        {"no row", 4, "1", -1, 0, false, {"C1=1", "C2=2", "C3=3", "C4=4"}, "1"},
    };
    for (const auto& c : cases) {
        ConnEds eds(SafetyManager(OneTo(c.count), c.defaults,
                                  "ProxyConnect1 = 0x04010002, 0x44640405, ,,,,,,,,,, \"P\", \"\", \"20\";\n"));
        ConnSection* main = eds.Manager();
        ASSERT_NE(main, nullptr) << c.name;
        // Reading puts the list in the order of the connections; the form may not.
        main->m_strDefaultSafetyConnections = c.defaults;
        // The mark is the history's: the form that moves a connection makes it a step.
        EXPECT_EQ(main->MoveConnection(c.dragged, c.hit), c.moved) << c.name;
        EXPECT_EQ(NamesAndNumbers(*main), c.order) << c.name;
        EXPECT_EQ(main->m_strDefaultSafetyConnections, c.expected) << c.name;
        // ProxyConnectN have numbers of their own, which a move of the ConnectionN must not touch.
        EXPECT_EQ(eds.Connection(1, 0, EK_Proxy)->m_nNumber, 1u) << c.name;
    }
}

// Each section is renumbered by itself, but the default list names connections of all sections, so
// only the numbers that this section changed may be exchanged in it.
TEST(ConnSectionNumbersTest, RenumberingClosesGapsAndLeavesOtherSectionsNumbers)
{
    ConnEds eds(kPorts + SafetyManager({1, 2, 3, 4}, "2,4,9") + "[Connection Manager1]\n" +
                SafetyConnectionLine(9, "C9"));
    ConnSection* main = eds.Manager();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->m_strDefaultSafetyConnections, "2,4,9");
    // Neither 1 nor 3 is a default, so the list is still "2,4,9" when the renumbering starts.
    main->RemoveEntry(eds.Connection(1));
    main->RemoveEntry(eds.Connection(3));
    // Old and new number of each connection that changed. The remaining 2 and 4 become 1 and 2,
    // which turns "2,4,9" into "1,2,9".
    EXPECT_EQ(main->RenumberConnections(), (std::vector<std::pair<uint32_t, uint32_t>>{{2, 1}, {4, 2}}));
    EXPECT_EQ(NamesAndNumbers(*main), (Strings{"C2=1", "C4=2"}));
    EXPECT_EQ(main->m_strDefaultSafetyConnections, "1,2,9");
    // The main section alone is numbered without gaps from 1. The 9 of [Connection Manager1]
    // stays, and no change is reported for it.
    EXPECT_TRUE(eds.Manager(1)->RenumberConnections().empty());
    EXPECT_EQ(eds.Connection(9, 1)->m_nNumber, 9u);
}

// The source is written out and taken as the expected text, so a value or comment lost in the copy
// shows up without being listed here. The list of defaults is the one row that may differ.
TEST(ConnSectionNumbersTest, APastedConnectionManagerIsWrittenAsItsSource)
{
    // Only this text goes to both documents. Assem9 is added to the source alone, so that one
    // reference finds its entry after the paste and one does not.
    const std::string assembly = "[Assembly]\nAssem5 = \"\", \"\", , 0x0000, , ;\n";
    ConnEds source(assembly + "Assem9 = \"\", \"\", , 0x0000, , ;\n" + kPorts +
                   SafetyManager({1, 2}, "",
                                 "DefaultSafetyConnections = 2,5; $ d\nSafetyFormat = 1; $ f\nPITNS = Yes; $ p\n"
                                 "PITNS_usec = No; $ u\n"
                                 "MaxConnEstTime = 7; $ m\nExclude_Aggregation1 = Yes;\nExclude_Aggregation2 = No;\n"
                                 "Connection3 = 0x04010002, 0x44640405, ,, Assem5, ,, Assem9, ,,,, \"R\", \"h\", "
                                 "\"20 04\";\nFoo = 1; $ vendor\n") +
                   "[Connection Manager1]\n" + SafetyConnectionLine(5, "C5"));
    // The source must load without any repair; otherwise the copy would be compared with a text
    // that no longer matches these rows.
    ASSERT_NE(source.doc, nullptr);
    ASSERT_EQ(source.Boxes(), Strings{});
    ConnEds target(assembly);
    ASSERT_NE(target.doc, nullptr);

    // The target has no [Connection Manager] of its own, so the copy becomes its main section.
    Section* copy = target.doc->CreateSectionCopy(*source.Manager());
    ASSERT_EQ(copy, target.Manager());
    // The ConnectionN pasted along stay default safety connections; Connection5 stayed behind.
    EXPECT_EQ(target.Manager()->m_strDefaultSafetyConnections, "2");
    EXPECT_EQ(target.Connection(2)->m_bDefaultSafety, 1);
    EXPECT_EQ(target.Connection(1)->m_bDefaultSafety, 0);
    const std::string written = source.WriteManager();
    std::string expected = written;
    const std::string defaults = "DefaultSafetyConnections = 2,5; $ d";
    // The value is two characters shorter, and two more blanks keep the comment in its column.
    expected.replace(expected.find(defaults), defaults.size(), "DefaultSafetyConnections = 2;   $ d");
    EXPECT_EQ(target.WriteManager(), expected);
    // The source has no row for Exclude_Aggregation3. It is written as No because Connection3
    // exists, which gives each connection its record.
    EXPECT_TRUE(Contains(written, "        Exclude_Aggregation1 = Yes;\r\n        Exclude_Aggregation2 = No;\r\n"
                                  "        Exclude_Aggregation3 = No;\r\n"))
        << written;
    EXPECT_TRUE(Contains(written, "        MaxConnEstTime = 7;             $ m\r\n")) << written;

    // The references name the entries of the document pasted into; one that has none there
    // keeps its text.
    ConnEntry* pasted = target.Connection(3);
    Entry* assem5 = target.doc->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword("Assem5");
    EXPECT_EQ(pasted->m_pReferences[CRS_OTFormat], assem5);
    // Exactly one link back to the pasted connection. Without it the assembly in the target would
    // not know that it is used.
    EXPECT_EQ(assem5->m_links, (std::vector<Entry*>{pasted}));
    EXPECT_EQ(pasted->m_pReferences[CRS_TOFormat], nullptr);
    EXPECT_EQ(pasted->m_strSlotTexts[CRS_TOFormat], "Assem9");
    // The source must still point into its own document; sharing entries between the two would
    // leave a dangling pointer once one of them is closed.
    EXPECT_EQ(source.Connection(3)->m_pReferences[CRS_OTFormat],
              source.doc->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword("Assem5"));
}

// Covers both ways of copying: the whole section into an empty document, and a single
// ConnectionTargetN into a section that already has one.
TEST(ConnSectionNumbersTest, ConnectionConfigurationIsCopiedWhole)
{
    // Each comment has its own text and sits at a different place, before an entry, behind its
    // keyword or behind a field, so one that is lost or moved changes the written text.
    const std::string config = "[Connection Configuration] $ head\n"
                               "Revision = 3;\n"
                               "MappingFormat = 1; $ mf\n"
                               "$ above\nO2TImages = $ o\n , , $ r\n 16, \"a.bmp\", $ i1\n 32, ; $ i2\n"
                               "T2OImages = , , 8, ;\n"
                               "RedundantOwnerConnections = Yes; $ roc\n"
                               "$ before\nConnectionTarget2 = $ k\n \"Out\", $ n\n"
                               " {1, {\"eng\", 0xDA, 4, \"Out\"}}; $ i\n";
    ConnEds source(config);
    ASSERT_NE(source.doc, nullptr);
    ASSERT_EQ(source.Boxes(), Strings{});
    // Writing lays the rows out anew, so the copies are compared with the written source and not
    // with the text above.
    const std::string written = source.Write(kSectionKindConnectionConfiguration);
    // Checked first because the steps below search for parts of this entry and cut the text there.
    ASSERT_TRUE(Contains(written, "ConnectionTarget2 =")) << written;


    // The whole section.
    ConnEds target("");
    ASSERT_NE(target.doc->CreateSectionCopy(*source.Config()), nullptr);
    EXPECT_EQ(target.Write(kSectionKindConnectionConfiguration), written);

    // One ConnectionTargetN into the section of another document, as a paste makes it.
    ConnEds other("[Connection Configuration]\nConnectionTarget1 = \"One\";\n");
    ASSERT_NE(other.Config(), nullptr);
    // The new entry gets number 7 although it is copied from ConnectionTarget2. Copy must take
    // over the values and comments but leave the number.
    EntryId id{7, EntryKindValue(EK_ConnectionTarget)};
    Entry* pasted = other.Config()->AddEntry(nullptr, &id);
    ASSERT_NE(pasted, nullptr);
    pasted->Copy(source.Config()->FindEntry(EntryKindValue(EK_ConnectionTarget), 2), other.doc.get());
    // From the comment before ConnectionTarget2 to the end of the text, which is just this entry,
    // as it is the last one written.
    const std::string sourceEntry = written.substr(written.find("    $ before"));
    std::string expected = sourceEntry;
    // 17 is the length of "ConnectionTarget2". The new keyword is just as long, so nothing else in
    // the layout shifts.
    expected.replace(expected.find("ConnectionTarget2"), 17, "ConnectionTarget7");
    const std::string pastedText = other.Write(kSectionKindConnectionConfiguration);
    EXPECT_TRUE(Contains(pastedText, expected)) << pastedText << "\nexpected\n" << expected;
    EXPECT_EQ(pasted->m_strName, "Out");
}

// The value belongs to the connection and the number to its place. After a move the records have
// to be built anew, or a Yes would stay with the number and pass to another connection.
TEST(ConnSectionNumbersTest, ExcludeAggregationRecordsFollowTheConnectionsAfterAMove)
{
    ConnEds eds(SafetyManager(OneTo(3), "", "Exclude_Aggregation1 = Yes;\nExclude_Aggregation3 = Yes;\n"));
    ConnSection* main = eds.Manager();
    ASSERT_NE(main, nullptr);
    // Puts the first connection behind the last. The order is then C2, C3, C1 with the values No,
    // Yes, Yes, which the records below show as 0, 1, 1 under the numbers 1 to 3.
    ASSERT_TRUE(main->MoveConnection(0, -1));
    main->RebuildExcludeAggregationRecords();
    std::vector<std::string> records;
    for (const ExcludeAggregationRecord& record : main->m_excludeAggregation)
        records.push_back(fmt::format("{}={}/{}", record.keyword, record.value, record.number));
    EXPECT_EQ(records, (Strings{"Exclude_Aggregation1=0/1", "Exclude_Aggregation2=1/2", "Exclude_Aggregation3=1/3"}));

    // With the switch off, rebuilding leaves no records at all, not even ones with the value No.
    main->m_bExcludeAggregation = 0;
    main->RebuildExcludeAggregationRecords();
    EXPECT_TRUE(main->m_excludeAggregation.empty());
}
