// [TCP/IP Interface Class]: the Quick Connect and IANA port entries read, repaired, checked
// and written, the Revision correction, and the revision number after a paste.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/ENetQCTEntry.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"
#include "sections/ethernetip/TCPIPInterfaceSection.h"

#include <gtest/gtest.h>

namespace {

// The section kind that Write, Check and Get of the fixture take to pick the section.
constexpr int kTCPIP = 24;
const std::string kPrefix = "[TCP/IP Interface Class] - ";

// The message for a raised revision. The old value is quoted as the file had it, so a missing
// Revision appears as ''. The text names only the Quick Connect entries, but a port entry brings
// up the same message.
std::string Correction(const std::string& from)
{
    return kPrefix + "ENetQCTN and ENetQCON are just allowed for Revision 2 or higher. Revision will be corrected "
                     "from '" +
           from + "' to '2'.";
}

// A [TCP/IP Interface Class] that passes the checks of its keyword entry.
std::string TCPIP(const std::string& keywords)
{
    // Revision 2 keeps the numbered entries from triggering the correction, so the boxes and
    // findings of a test come from its own keywords. The keywords are appended as given, so the
    // caller supplies the leading blank and the line end.
    return "[TCP/IP Interface Class]\n Revision = 2;\n Object_Name = \"x\";\n Object_Class_Code = 245;\n"
           " MaxInst = 1;\n Number_Of_Static_Instances = 1;\n Max_Number_Of_Dynamic_Instances = 0;\n" +
           keywords;
}

}  // namespace

TEST(TCPIPInterfaceSectionTest, NumberedEntriesAreWrittenAfterTheServices)
{
    // The numbered entries stand in reverse of the written order. A port is a set of five fields;
    // IANA_Port_Admin1 has seven, so one set is complete and the remaining "X", 1 can't form
    // another.
    ClassEds eds("[TCP/IP Interface Class]\n"
                 " Revision = 1;\n"
                 " IANA_Port_Admin1 = \"HTTP\", 80, 6, 1, 0x0B, \"X\", 1;\n"
                 " IANA_Port_Admin2 = ;\n"
                 " ENetQCO1 = 100;\n"
                 " ENetQCT1 = 350, 50;\n"
                 " Object_Class_Code = 245;\n");
    ASSERT_TRUE(eds.doc);
    // The surplus fields are reported ahead of the revision, though Revision comes first in the
    // file: the correction follows the reading of the entries, since it depends on which of them
    // exist.
    EXPECT_EQ(eds.Boxes(), (Strings{kPrefix + "IANA_Port_Admin1 - Too many fields. They will be removed.", Correction("1")}));
    const std::string written = eds.Write(kTCPIP);
    // Quick Connect target entries come first, then the originator entries, then the ports. The
    // incomplete second set is gone, 0x0B is stored in capitals as 0X0B, and the complete set gets
    // a comment naming its fields, which the port entry without sets does not.
    EXPECT_EQ(written, Crlf("[TCP/IP Interface Class]\n"
                            "        Revision = 2;\n"
                            "        Object_Name = \"TCP/IP Interface Object\";\n"
                            "        Object_Class_Code = 0xF5;\n"
                            "        MaxInst = ;\n"
                            "        Number_Of_Static_Instances = ;\n"
                            "        Max_Number_Of_Dynamic_Instances = ;\n"
                            "        ENetQCT1 =\n"
                            "                350,\n"
                            "                50;\n"
                            "        ENetQCO1 = 100;\n"
                            "        IANA_Port_Admin1 =\n"
                            "                \"HTTP\",80,6,1,0X0B;     $ Port Name, Number, Protocol, AdminState, "
                            "AdminCapability\n"
                            "        IANA_Port_Admin2 = ;\n"
                            "\n"));
    // Read back, the label stays once and an entry without sets stays one.
    ClassEds again(written);
    ASSERT_TRUE(again.doc);
    // No box this time: the raised revision was written, and the surplus fields were not.
    EXPECT_EQ(again.Boxes(), Strings{});
    EXPECT_EQ(again.Write(kTCPIP), written);
}

TEST(TCPIPInterfaceSectionTest, RevisionCorrection)
{
    struct Case {
        std::string keywords;
        Strings boxes;
        std::string revision;
    };
    // Any one numbered entry, a port included, is enough for the correction. A missing Revision is
    // corrected like a low one. 0x2 is accepted and keeps its notation, while 0b10 is replaced by
    // 2. Without a numbered entry Revision 1 stays as it is.
    const Case cases[] = {
        {" Revision = 1;\n ENetQCO1 = 100;\n", {Correction("1")}, "2"},
        {" ENetQCT1 = 1, 2;\n", {Correction("")}, "2"},
        {" Revision = 1;\n IANA_Port_Admin1 = \"A\", 1, 6, 1, 1;\n", {Correction("1")}, "2"},
        {" Revision = 0b10;\n ENetQCO1 = 100;\n", {Correction("0b10")}, "2"},
        {" Revision = 0x2;\n ENetQCO1 = 100;\n", {}, "0x2"},
        {" Revision = 1;\n", {}, "1"},
    };
    for (const Case& c : cases) {
        ClassEds eds("[TCP/IP Interface Class]\n" + c.keywords);
        ASSERT_TRUE(eds.doc) << c.keywords;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keywords;
        auto* section = dynamic_cast<TCPIPInterfaceSection*>(eds.Get(kTCPIP));
        // The stored value is checked as text, which tells an untouched "0x2" from a corrected
        // "2".
        EXPECT_EQ(section->GetClassEntry()->m_strRevision, c.revision);
    }
}

TEST(TCPIPInterfaceSectionTest, RepairsAndFatalRows)
{
    const std::string ended = LoadTerminated("TCP/IP Interface Class");
    struct Case {
        std::string keyword;
        Strings boxes;
        bool loads;
    };
    // As with the interfaces of the Ethernet link, N must be a number from 1 up with nothing
    // behind it, while a letter right behind the name, as in ENetQCTx, makes it another keyword
    // that loads without a message. Duplicates are found across letter case, across an entry in
    // between and by number (1 and 01). Four port fields don't fill a set of five, so they are
    // removed as surplus and the entry still loads.
    const Case cases[] = {
        {"ENetQCT = 1, 2;", {kPrefix + "ENetQCT - N of ENetQCTN is missing or has wrong Data Type.", ended}, false},
        {"ENetQCT0 = 1, 2;", {kPrefix + "ENetQCT0 - N of ENetQCTN is missing or has wrong Data Type.", ended}, false},
        {"ENetQCT1x = 1, 2;", {kPrefix + "ENetQCT1x - N of ENetQCTN is missing or has wrong Data Type.", ended}, false},
        {"ENetQCO = 1;", {kPrefix + "ENetQCO - N of ENetQCON is missing or has wrong Data Type.", ended}, false},
        {"IANA_Port_Admin = ;", {kPrefix + "IANA_Port_Admin - N of IANA_Port_AdminN is missing or has wrong Data Type.", ended},
         false},
        {"ENetQCTx = 1;", {}, true},
        {"ENetQCT1 = 1, 2;\n ENetQCO1 = 1;\n enetqct1 = 1, 2;", {"[TCP/IP Interface Class] - enetqct1 - Duplicate entry keyword.", ended},
         false},
        {"ENetQCT1 = 1, 2;\n ENetQCT01 = 1, 2;", {kPrefix + "ENetQCT01 - Duplicate entry keyword.", ended}, false},
        {"ENetQCT1 = 1, 2, 3;", {kPrefix + "ENetQCT1 - Too many fields. They will be removed."}, true},
        {"ENetQCO1 = 1, 2;", {kPrefix + "ENetQCO1 - Too many fields. They will be removed."}, true},
        {"IANA_Port_Admin1 = A, 1, 6, 1;", {kPrefix + "IANA_Port_Admin1 - Too many fields. They will be removed."}, true},
    };
    for (const Case& c : cases) {
        ClassEds eds(TCPIP(" " + c.keyword + "\n"));
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keyword;
        // A repaired row must leave a document and a fatal one must not; the boxes alone would not
        // show which it was.
        EXPECT_EQ(eds.doc != nullptr, c.loads) << c.keyword;
    }
}

TEST(TCPIPInterfaceSectionTest, QuickConnectChecks)
{
    // ", ;" yields two empty fields, and each is reported under its own name. 65535 is the highest
    // valid time and 65536 is one too many, so only the second field of ENetQCT2 is reported. The
    // hexadecimal 0x10 is accepted.
    ClassEds eds(TCPIP(" ENetQCT1 = , ;\n ENetQCT2 = 65535, 65536;\n ENetQCO1 = ;\n ENetQCO2 = 0x10;\n"));
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Check(kTCPIP),
              (Strings{kPrefix + "ENetQCT1 - Ready for Connection Time: This required field is empty.",
                       kPrefix + "ENetQCT1 - CIP Connection Time: This required field is empty.",
                       kPrefix + "ENetQCT2 - CIP Connection Time: Field value is out of range (0-65535).",
                       kPrefix + "ENetQCO1 - Connection Origination Time: This required field is empty."}));
}

TEST(TCPIPInterfaceSectionTest, PortAdminChecks)
{
    struct Case {
        std::string state;
        std::string capability;
        Strings findings;
        std::string stored;
    };
    const std::string capability = kPrefix + "IANA_Port_Admin1 - Admin Capability is invalid.";
    const std::string state = kPrefix + "IANA_Port_Admin1 - Default Admin State is invalid.";
    // 0b101 (5) and 0x1F (31) are accepted; 0xFFF (4095) and 256 are too large. A digit 2 in a
    // binary number, a letter in a decimal one, quotes around the number and a prefix that is not
    // at the start (10B1) are refused. The state is compared as text: "01" is refused although its
    // value is 1.
    const Case cases[] = {
        {"1", "0b101", {}, "0B101"},  {"1", "0b102", {capability}, "0B102"}, {"1", "0x1F", {}, "0X1F"},
        {"1", "0xFFF", {capability}, "0XFFF"}, {"1", "256", {capability}, "256"}, {"1", "12a", {capability}, "12A"},
        {"1", "\" 7 \"", {capability}, "\" 7 \""}, {"1", "0x0B", {}, "0X0B"}, {"1", "10B1", {capability}, "10B1"},
        {"1", "0B", {}, "0B"},        {"2", "1", {state}, "1"},              {"01", "1", {state}, "1"},
    };
    for (const Case& c : cases) {
        ClassEds eds(TCPIP(" IANA_Port_Admin1 = \"HTTP\", 80, 6, " + c.state + ", " + c.capability + ";\n"));
        ASSERT_TRUE(eds.doc) << c.capability;
        // The state and the capability are checked separately, so a row with one wrong value
        // expects exactly one finding.
        EXPECT_EQ(eds.Check(kTCPIP), c.findings) << c.state << " " << c.capability;
        auto* entry = dynamic_cast<IANAPORTADMIN*>(eds.Get(kTCPIP)->GetEntry(1));
        ASSERT_NE(entry, nullptr);
        // The capability is stored in capitals whether or not it is valid, so a refused value is
        // kept for the user to correct and not cleared.
        EXPECT_EQ(entry->m_fieldSets[0]->AdminCapability(), c.stored);
    }
    // Values typed in the form are trimmed by the check; what would not read back is an error.
    ClassEds eds(TCPIP(" IANA_Port_Admin1 = \"HTTP\", 80, 6, 1, 1, A, , 6, 1, 1;\n"));
    ASSERT_TRUE(eds.doc);
    auto* entry = dynamic_cast<IANAPORTADMIN*>(eds.Get(kTCPIP)->GetEntry(1));
    // The accessors return references, so the test can place values in the entry that reading a
    // file would not have produced. The ten fields above make two sets; this changes the first and
    // leaves a port name without quotes in the second.
    entry->m_fieldSets[0]->AdminState() = " 1 ";
    entry->m_fieldSets[0]->AdminCapability() = " 7 ";
    entry->m_fieldSets[1]->PortName() = "My Port";
    // Fields are counted through all sets, so the port name of the second set is field 5 + 1 = 6.
    // Its blank inside, without quotes, would not survive a reload. The empty port number is also
    // in the second set; the first has no finding once it is trimmed.
    EXPECT_EQ(eds.Check(kTCPIP),
              (Strings{kPrefix + "IANA_Port_Admin1 - Port Number: This required field is empty.",
                       kPrefix + "IANA_Port_Admin1 - Field 6: Invalid Field Value. It cannot be written as read."}));
    // The check writes the trimmed values back, so calling it changes the entry: " 1 " has become
    // "1".
    EXPECT_EQ(entry->m_fieldSets[0]->AdminState(), "1");
    EXPECT_EQ(entry->m_fieldSets[0]->AdminCapability(), "7");
}

TEST(TCPIPInterfaceSectionTest, NewQuickConnectEntriesCarryTheirFieldNames)
{
    ClassEds eds(TCPIP(""));
    ASSERT_TRUE(eds.doc);
    Section* section = eds.Get(kTCPIP);
    // The three ids share the number 1 and differ in kind, so none of them is refused as already
    // taken.
    EntryId target{1, EntryKindValue(EK_ENetQCT)};
    EntryId originator{1, EntryKindValue(EK_ENetQCO)};
    EntryId admin{1, EntryKindValue(EK_IANAPortAdmin)};
    ASSERT_NE(section->AddEntry(nullptr, &target), nullptr);
    ASSERT_NE(section->AddEntry(nullptr, &originator), nullptr);
    ASSERT_NE(section->AddEntry(nullptr, &admin), nullptr);
    // New Quick Connect entries are written with empty fields, each followed by a comment that
    // tells the user what to fill in. A new port entry has no sets yet and so gets no such
    // comment. Only this part of the text is searched for, since the class keywords precede it.
    EXPECT_NE(eds.Write(kTCPIP).find(Crlf("        ENetQCT1 =\n"
                                          "                ,                       $ Ready for Connection Time\n"
                                          "                ;                       $ Accumulated CIP Connection Time\n"
                                          "        ENetQCO1 = ;                    $ Accumulated Connection "
                                          "Origination Time\n"
                                          "        IANA_Port_Admin1 = ;\n")),
              std::string::npos)
        << eds.Write(kTCPIP);
}
