// [Port]: its class keywords and PortN entries read with their repairs and fatal rows, written
// in the normalised layout, checked, numbered, copied and pasted whole.

#include "sections/ports/PortsFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/ports/PortClassEntry.h"
#include "sections/ports/PortEntry.h"
#include "sections/ports/PortSection.h"

#include <gtest/gtest.h>

namespace {

// Opens small EDS texts with a [Port] section and compares what loading, checking, adding, copying
// and writing make of them. The usual path is a ClassEds built from text, an assertion that its
// document exists, then Write, Check or AddEntry on the section under kPort, with Boxes giving the
// messages shown on the way. A fatal row leaves no document, so that assertion has to come before
// the section is used. Some texts are written and read a second time to show that nothing shifts.
// PortChecks alone works without a document and validates bare PortEntry objects.
constexpr int kPort = kSectionKindPort;

// Finds a port by its number, not by its place in the section. The result is null when the section
// is absent or when what is found is no PortEntry; tests that use it directly rely on their text
// holding that port.
PortEntry* PortN(const ClassEds& eds, int n)
{
    Section* section = eds.Get(kPort);
    return section ? dynamic_cast<PortEntry*>(section->FindEntry(EntryKindValue(EK_Normal), n)) : nullptr;
}

// A [Port] with every kind of line the section writes, in a loose layout.
const std::string kFullPort = "$ before port\n"
                              "[Port] $ port object\n"
                              "Revision = 2; $ rev\n"
                              "Object_Name = \"Foo\"; $ name\n"
                              "Object_Class_Code = 0xF5;\n"
                              "MaxInst = 3;\n"
                              "Number_Of_Static_Instances = 2;\n"
                              "Max_Number_Of_Dynamic_Instances = 1;\n"
                              "Class_Services = 0x0E, 0x10;\n"
                              "Service_Description1 = $ reset\n"
                              "  0x36, $ code\n"
                              "  \"Change IP Mode\",\n"
                              "  \"20 F4 24 00\",\n"
                              "  Param11,\n"
                              "  ;\n"
                              "Foo = 1;\n"
                              "$ backplane\n"
                              "Port2 = 1_5069_Chassis, \"Backplane\", \"21 00 73 03 24 01\", 1,\n"
                              "  $ no routing\n"
                              "  , $ none\n"
                              "  , 17, \"a\\\"b\";\n"
                              "1234_Info = 5;\n"
                              "Port1 = 1_Fieldbus, \"Ethernet\", \"20 F5 24 01\", 2, 0x33, { $ one\n"
                              "  \"20 F6 24 01\", $ two\n"
                              "  \"20 F6 24 02\"}, $ six\n"
                              "  $ seven\n"
                              "  {1, 2};\n";

// What the section writes of it.
const std::string kFullPortWritten = "$ before port\n"
                                     "[Port]          $ port object\n"
                                     "        Revision = 2;                   $ rev\n"
                                     "        Object_Name = \"Port Object\";    $ name\n"
                                     "        Object_Class_Code = 0xF4;\n"
                                     "        MaxInst = 3;\n"
                                     "        Number_Of_Static_Instances = 2;\n"
                                     "        Max_Number_Of_Dynamic_Instances = 1;\n"
                                     "        Class_Services =\n"
                                     "                0x0E,\n"
                                     "                0x10;\n"
                                     "        Service_Description1 =          $ reset\n"
                                     "                0x36,                   $ code\n"
                                     "                \"Change IP Mode\",\n"
                                     "                \"20 F4 24 00\",\n"
                                     "                Param11,\n"
                                     "                ;\n"
                                     "        Port1 =\n"
                                     "                1_Fieldbus,\n"
                                     "                \"Ethernet\",\n"
                                     "                \"20 F5 24 01\",\n"
                                     "                2,\n"
                                     "                0x33,\n"
                                     "                $ one\n"
                                     "                {\"20 F6 24 01\",\"20 F6 24 02\"},    $ two\n"
                                     "                                                  $ six\n"
                                     "                $ seven\n"
                                     "                {1, 2};\n"
                                     "    $ backplane\n"
                                     "        Port2 =\n"
                                     "                1_5069_Chassis,\n"
                                     "                \"Backplane\",\n"
                                     "                \"21 00 73 03 24 01\",\n"
                                     "                1,\n"
                                     "                $ no routing\n"
                                     "                ,                       $ none\n"
                                     "                ,\n"
                                     "                17,\n"
                                     "                \"a\\\"b\";\n"
                                     "        Foo = 1;\n"
                                     "        1234_Info = 5;\n"
                                     "\n";

}  // namespace

// The input has Port2 ahead of Port1 and unknown keywords between them. The output has the class
// keywords first, then the ports by number, then Foo and 1234_Info in the order they were read.
TEST(PortSectionTest, EverythingIsWrittenInTheNormalisedLayoutAndReadBackTheSame)
{
    ClassEds eds(kFullPort);
    ASSERT_TRUE(eds.doc);
    // The name "Foo" and the class code 0xF5 are replaced by the constants without any message.
    EXPECT_EQ(eds.Boxes(), Strings{});
    const std::string written = eds.Write(kPort);
    EXPECT_EQ(written, Crlf(kFullPortWritten));
    // Reading the normalised text must give the same bytes again, or each open and save would
    // shift the file a little further.
    ClassEds again(kFullPortWritten);
    ASSERT_TRUE(again.doc);
    EXPECT_EQ(again.Write(kPort), written);

    const PortEntry* port1 = PortN(eds, 1);
    ASSERT_NE(port1, nullptr);
    // Each path takes three strings with its text in the middle, so indexes 1 and 4 hold the two
    // paths. The outer strings are empty although the file has comments inside the braces: those
    // are written around the whole field, $ one before it, $ two and $ six behind it.
    EXPECT_EQ(port1->m_associatedObjects, (Strings{"", "20 F6 24 01", "", "", "20 F6 24 02", ""}));
    EXPECT_EQ(port1->GetDisplayName(), "Port1 - Ethernet");
    EXPECT_EQ(eds.Get(kPort)->GetEntry(0)->m_dwKind, 0x010Fu);
    EXPECT_EQ(port1->m_dwKind, 0x020Fu);
}

TEST(PortSectionTest, ANewPortIsWrittenWithItsConstantsAndSixFields)
{
    ClassEds eds("");
    ASSERT_TRUE(eds.doc);
    // A ControlNet EDS: its new port is a ControlNet port.
    eds.doc->m_networkType = NetworkType::ControlNet;
    // The network type has to be set before the port is added, since AddEntry picks the port type
    // from it.
    Section* section = eds.doc->CreateSection(kPort);
    ASSERT_NE(dynamic_cast<PortSection*>(section), nullptr);
    EXPECT_EQ(section->m_dwKind, 0x0104000Fu);
    // In an empty section the first AddEntry without an id gives the entry of the class keywords,
    // and the next one gives a port. Both calls are needed to get Port1.
    ASSERT_NE(dynamic_cast<PortClassEntry*>(section->AddEntry(nullptr, nullptr)), nullptr);
    ASSERT_NE(dynamic_cast<PortEntry*>(section->AddEntry(nullptr, nullptr)), nullptr);
    // Object, routing capabilities and associated objects are empty but keep their places, so six
    // fields come out: ControlNet, "New Port", nothing, 0, nothing, nothing.
    EXPECT_EQ(eds.Write(kPort), Crlf("[Port]\n"
                                     "        Object_Name = \"Port Object\";\n"
                                     "        Object_Class_Code = 0xF4;\n"
                                     "        Port1 =\n"
                                     "                ControlNet,\n"
                                     "                \"New Port\",\n"
                                     "                ,\n"
                                     "                0,\n"
                                     "                ,\n"
                                     "                ;\n"
                                     "\n"));
}

TEST(PortSectionTest, PortsWithoutRoutingAreWrittenWithSixFieldsAndWarned)
{
    ClassEds eds("[Port]\n Port1 = TCP, \"Ethernet Port\", \"20 F5 24 01\", 2;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_NE(eds.Write(kPort).find(Crlf("        Object_Class_Code = 0xF4;\n"
                                         "        Port1 =\n"
                                         "                TCP,\n"
                                         "                \"Ethernet Port\",\n"
                                         "                \"20 F5 24 01\",\n"
                                         "                2,\n"
                                         "                ,\n"
                                         "                ;\n")),
              std::string::npos);
    // The absent fifth field does not stop the load; it shows up in the check. Other findings are
    // allowed here, hence a search instead of a comparison of the whole list.
    const Strings findings = eds.Check(kPort);
    EXPECT_NE(std::find(findings.begin(), findings.end(),
                        "[Port] - Port1 - Required Port Routing Capabilities field is empty."),
              findings.end());
}

TEST(PortSectionTest, RepairsAndFatalRows)
{
    const std::string ended = LoadTerminated("Port");
    // One load: the rows put under [Port], the boxes they must raise in order, and the text that
    // must be written. The constants are added in the loop, so a row states only what stands
    // around them.
    struct Case {
        std::string rows;
        Strings boxes;
        // The lines after Object_Class_Code, "| " standing for 16 blanks; "-" when the load ends.
        std::string written;
        // Lines expected before Object_Name. Revision is written ahead of the constants and
        // MaxInst behind them, so a Revision line cannot go into written.
        std::string revision = {};
    };
    // Keywords are matched regardless of case and port numbers by value, so port1 and Port01 both
    // collide with Port1. Of the two rows with eight fields, TCP is a public type and loses fields
    // 7 and 8 with a warning, while 1234_MyBus is vendor specific and keeps 7 and "x". A
    // Service_Description1 line without a comment has a blank behind its equals sign, which a
    // PortN line does not have.
    const Case cases[] = {
        {"Port1 = TCP, \"A\";\nPort2 = TCP;\nport1 = TCP;", {"[Port] - port1 - Duplicate entry keyword.", ended}, "-"},
        // One port written twice under two spellings of its number.
        {"Port1 = TCP;\nPort01 = TCP;", {"[Port] - Port01 - Duplicate entry keyword.", ended}, "-"},
        {"Port = 1;", {"[Port] - Port - N of PortN is missing or has wrong Data Type.", ended}, "-"},
        {"Port0 = 1;", {"[Port] - Port0 - N of PortN is missing or has wrong Data Type.", ended}, "-"},
        {"Port1a = 1;", {"[Port] - Port1a - N of PortN is missing or has wrong Data Type.", ended}, "-"},
        {"Port1 = TCP, A;",
         {"[Port] - Port1 - Port Name has wrong data type (enclosing double quotes are missing).", ended}, "-"},
        {"Port1 = TCP, \"A\", B;",
         {"[Port] - Port1 - Port Object has wrong data type (enclosing double quotes are missing).", ended}, "-"},
        {"Port1 = TCP, \"\", \"\", 2;", {}, "        Port1 =\n| TCP,\n| ,\n| ,\n| 2,\n| ,\n| ;\n"},
        {"Port1 = TCP, \"A\", \"\", 2, 1, , 7, \"x\";",
         {"WARNING: [Port] - Port1 - Vendor Specific Port Informations are removed from the EDS,\nas the specified Port "
          "Type is not Vendor Specific."},
         "        Port1 =\n| TCP,\n| \"A\",\n| ,\n| 2,\n| 1,\n| ;\n"},
        {"Port1 = 1234_MyBus, \"A\", \"\", 2, 1, , 7, \"x\";", {},
         "        Port1 =\n| 1234_MyBus,\n| \"A\",\n| ,\n| 2,\n| 1,\n| ,\n| 7,\n| \"x\";\n"},
        // Every quote goes from the paths, and empty ones with them.
        {"Port1 = TCP, \"A\", \"\", 2, 1, {\"20 F6\", \"\", \"24 01\"};", {},
         "        Port1 =\n| TCP,\n| \"A\",\n| ,\n| 2,\n| 1,\n| {\"20 F6\",\"24 01\"};\n"},
        {"Revision = ;",
         {"WARNING: [Port] - Revision - This optional Entry (with its comments) has been removed from the EDS,\nas "
          "field value is empty."},
         ""},
        {"MaxInst = ;",
         {"WARNING: [Port] - MaxInst - This optional Entry (with its comments) has been removed from the EDS,\nas "
          "field value is empty."},
         ""},
        {"Max_Number_Of_Dynamic_Instances = ; $ gone",
         {"WARNING: [Port] - Max_Number_Of_Dynamic_Instances - This optional Entry (with its comments) has been removed "
          "from the EDS, as field value is empty."},
         ""},
        {"MaxInst = 3, 4;", {"[Port] - MaxInst - Too many fields. They will be removed."}, "        MaxInst = 3;\n"},
        // The constants are written whatever the file says.
        {"Object_Name = \"A\", \"B\";", {"[Port] - Object_Name - Too many fields. They will be removed."}, ""},
        {"Revision = 2;\nObject_Class_Code = 0x10;", {}, "", "        Revision = 2;\n"},
        // Quotes are stripped only where they are.
        {"Service_Description1 = 0x36, Run, \"20 F4 24 00\", , ;", {},
         "        Service_Description1 = \n| 0x36,\n| \"Run\",\n| \"20 F4 24 00\",\n| ,\n| ;\n"},
    };
    for (const Case& c : cases) {
        ClassEds eds("[Port]\n" + c.rows + "\n");
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.rows;
        // "-" marks the rows whose load must leave no document. A mismatch ends the whole test
        // here, before a document is used that is not there.
        ASSERT_EQ(eds.doc != nullptr, c.written != "-") << c.rows;
        if (!eds.doc)
            continue;
        // The whole section is compared, so an extra line fails too. For MaxInst = 3, 4; that is
        // the header, the two constants, MaxInst = 3; and the closing blank line. In port rows
        // each "| " becomes the 16 blanks before a field.
        EXPECT_EQ(eds.Write(kPort), Crlf("[Port]\n" + c.revision +
                                         "        Object_Name = \"Port Object\";\n"
                                         "        Object_Class_Code = 0xF4;\n" +
                                         ReplaceAll(c.written, "| ", std::string(16, ' ')) + "\n"))
            << c.rows;
    }
}

TEST(PortSectionTest, PortsOfOneTypeShareItAndNeedTheirObjects)
{
    // Port1, Port2 and Port5 share TCP, the last because the blank behind its type is dropped on
    // reading. DeviceNet occurs once, so Port3 shares nothing.
    ClassEds eds("[Port]\n"
                 " Port1 = TCP, \"A\", \"\", 1, 0;\n"
                 " Port2 = TCP, \"B\", \"\", 2, 0;\n"
                 " Port3 = DeviceNet, \"C\", \"\", 3, 0;\n"
                 " Port4 = tcp, \"D\", \"\", 4, 0;\n"
                 " Port5 = TCP , \"E\", \"\", 5, 0, \"20 F5 24 01\";\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The texts are compared exactly: tcp is no TCP here.
    const bool shared[] = {true, true, false, false, true};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(PortN(eds, n)->m_bSharedPortType, shared[n - 1]) << n;
    const Strings findings = eds.Check(kPort);
    // Only the last two findings are compared. Port5 shares its type as well but has a path, and
    // Port3 and Port4 share nothing, so Port1 and Port2 are the ones that lack their objects.
    const Strings required(findings.end() - 2, findings.end());
    EXPECT_EQ(required, (Strings{"[Port] - Port1 - Required Associated Communication Objects field is empty.",
                                 "[Port] - Port2 - Required Associated Communication Objects field is empty."}));

    // An edited type keeps the flag reading gave.
    PortN(eds, 3)->m_strPortType = "TCP";
    // Port3 now reads TCP like three other ports, yet the flag is not worked out again, and the
    // check for associated objects goes by the flag.
    EXPECT_FALSE(PortN(eds, 3)->m_bSharedPortType);

    // Such errors refuse the save.
    EXPECT_FALSE(eds.doc->SaveEDS(eds.path));
    EXPECT_EQ(eds.Boxes().back(), "This file contains errors that must be fixed before saving.");
}

TEST(PortSectionTest, PortChecks)
{
    struct Case {
        std::string type;
        Strings findings;
    };
    const std::string p = "[Port] - Port1 - ";
    // Public types are recognised here in any case and with blanks around them, unlike the exact
    // comparison behind the shared flag. A leading number makes a type vendor specific, and the
    // number is then checked: 01234 fails for its leading zero, 70000 because it is above 65535.
    // An unknown word such as TCP2 gives a warning, not an error.
    const Case types[] = {
        {"tcp", {}},
        {" TCP ", {}},
        {"1234_MyBus", {}},
        {"TCP2", {"Warning: " + p + "Port Type  - TCP2 - Unknown Field Keyword."}},
        {"   ", {"Warning: " + p + "Port Type  -     - No Field Keyword."}},
        {"01234_MyBus",
         {"Error: " + p + "Port Type  - 01234_MyBus - Invalid Vendor Specific Field Keyword.It shall not contain "
                          "leading zeroes."}},
        {"70000_MyBus",
         {"Error: " + p + "Port Type  - 70000_MyBus - Invalid Vendor Specific Field Keyword. VendorID is out of range "
                          "(1-65535)."}},
        // Two public types are no public type.
        {"TCP DeviceNet", {"Error: " + p + "Port Type  - TCP DeviceNet - Invalid Field Keyword."}},
    };
    for (const Case& c : types) {
        PortEntry port;
        port.m_nNumber = 1;
        port.m_strPortType = c.type;
        // Name and port number keep the values a new port starts with. Routing capabilities start
        // empty and would add a warning to each list, so they are filled.
        port.m_strRoutingCapabilities = "3";
        CErrorLog log;
        port.Validate(&log, nullptr);
        EXPECT_EQ(Findings(log), c.findings) << c.type;
    }

    // Every field empty, in the order of the fields.
    PortEntry empty;
    empty.m_nNumber = 1;
    // A new port has a type, a name and a number, so these must be cleared to reach their
    // findings. Port Object is empty too and gives none.
    empty.m_strPortType.clear();
    empty.m_strPortName.clear();
    empty.m_strPortNumber.clear();
    // Associated objects are required of a port that shares its type; without this flag the fifth
    // finding would not appear.
    empty.m_bSharedPortType = true;
    CErrorLog log;
    empty.Validate(&log, nullptr);
    EXPECT_EQ(Findings(log), (Strings{"Error: " + p + "Port Type: This required field is empty.",
                                           "Error: " + p + "Required Port Name field is empty.",
                                           "Error: " + p + "Required Port Number field is empty.",
                                           "Warning: " + p + "Required Port Routing Capabilities field is empty.",
                                           "Error: " + p + "Required Associated Communication Objects field is empty."}));
}

TEST(PortSectionTest, FieldValuesAndWhatCannotBeWrittenAsRead)
{
    const std::string p = "[Port] - Port1 - ";
    // The doubled backslashes are C++ spelling: the file holds C:\dir and 20\F6. The values 70000
    // and 128 load without a box, as judging them is left to the check.
    ClassEds eds("[Port]\n"
                 " Object_Name = \"Port Object\";\n Object_Class_Code = 0xF4;\n"
                 " Port1 = 1234_MyBus, \"C:\\dir\", \"20 F5 24 01\", 70000, 128, {\"20 F6 24 01\", \"20\\F6\"},\n"
                 "   17, \"abc\", {1, 2};\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    PortEntry* port = PortN(eds, 1);
    ASSERT_NE(port, nullptr);
    const Strings read = eds.Check(kPort);
    ASSERT_EQ(read.size(), 5u) << ::testing::PrintToString(read);
    EXPECT_EQ(read[0], p + "Port Name: Do not use \\ as a simple character, but only in String Escape Sequences.");
    EXPECT_EQ(read[1].rfind(p + "Port Number: ", 0), 0u) << read[1];
    EXPECT_EQ(read[2].rfind(p + "Routing Capabilities: ", 0), 0u) << read[2];
    EXPECT_EQ(read[3], p + "Associated Communication Objects: Do not use \\ as a simple character, but only in "
                           "String Escape Sequences.");
    // The path with the backslash gives two findings: one on the character itself and this one on
    // writing it back.
    EXPECT_EQ(read[4], p + "Associated Communication Objects: Invalid Field Value. It cannot be written as read.");

    // Vendor fields that are no single field, and paths with a quote or a line break (a nested
    // group of several lines gives one), which the writer would write as they stand.
    port->m_strPortName = "A";
    port->m_strPortNumber = "1";
    port->m_strRoutingCapabilities = "3";
    // The texts are at indexes 1, 4 and 7. The first path passes; the second has a quote inside
    // and the third a line break, which makes two findings with the same words.
    port->m_associatedObjects = {"", "20 F6 24 01", "", "", "20 \"F6", "", "", "{1,\r\n 2}", ""};
    // Again three strings for each field, starting with field 7. The text a,b would be read back
    // as two fields and "x has no closing quote, so 7 and 8 are reported. {1} and "a b" are single
    // fields and pass as 9 and 10.
    port->m_vendorInfo = {"", "a,b", "", "", "\"x", "", "", "{1}", "", "", "\"a b\"", ""};
    EXPECT_EQ(eds.Check(kPort),
              (Strings{p + "Associated Communication Objects: Invalid Field Value. It cannot be written as read.",
                       p + "Associated Communication Objects: Invalid Field Value. It cannot be written as read.",
                       p + "Field 7: Invalid Field Value. It cannot be written as read.",
                       p + "Field 8: Invalid Field Value. It cannot be written as read."}));
}

TEST(PortSectionTest, QuotedTextsAreEscapedAndReadBack)
{
    // 1_Bus is vendor specific; with a public type the fields behind the sixth would not survive
    // reading.
    ClassEds eds("[Port]\n Port1 = 1_Bus, \"A\", \"\", 1, 1;\n");
    ASSERT_TRUE(eds.doc);
    PortEntry* port = PortN(eds, 1);
    port->m_strPortName = "Say \"hi\"";
    port->m_strPortObject = "20 F5\\";
    // The first field brings its own quotes and escapes. It is written without the blanks around
    // it and with nothing escaped twice, and plain stays unquoted.
    port->m_vendorInfo = {"", " \"one \\\"two\\\"\" ", "", "", "plain", ""};
    const std::string written = eds.Write(kPort);
    EXPECT_NE(written.find(Crlf("                \"Say \\\"hi\\\"\",\n"
                                "                \"20 F5\\\\\",\n")),
              std::string::npos)
        << written;
    EXPECT_NE(written.find(Crlf("                \"one \\\"two\\\"\",\n"
                                "                plain;\n")),
              std::string::npos)
        << written;
    ClassEds again(written);
    ASSERT_TRUE(again.doc);
    // Reading takes off the outer quotes but leaves the escapes in the text. The writer must leave
    // an existing escape alone, or each writing would add more backslashes.
    EXPECT_EQ(PortN(again, 1)->m_strPortName, "Say \\\"hi\\\"");
    EXPECT_EQ(again.Write(kPort), written);
}

TEST(PortSectionTest, PortsAreAddedByNumber)
{
    ClassEds eds("[Port]\n Port1 = TCP;\n Port3 = TCP;\n");
    ASSERT_TRUE(eds.doc);
    Section* section = eds.Get(kPort);
    // An id is the number followed by the kind of entry. Asking for a number in use gives null and
    // a box.
    EntryId one{1, EntryKindValue(EK_Normal)};
    EXPECT_EQ(section->AddEntry(nullptr, &one), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{"Port1 already exists. It can't be added."});
    // Without an id the lowest free number is taken: 1 and 3 are in use, so this is Port2 and not
    // Port4.
    Entry* added = section->AddEntry(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<PortEntry*>(added), nullptr);
    EXPECT_EQ(added->GetKeyword(), "Port2");
    EXPECT_EQ(section->GetEntry(2), added);
    EntryId five{5, EntryKindValue(EK_Normal)};
    // A free number may be asked for even if it leaves a gap. With 1, 2, 3 and 5 in use, the next
    // port without an id fills the gap as Port4.
    EXPECT_EQ(section->AddEntry(nullptr, &five)->GetKeyword(), "Port5");
    EXPECT_EQ(section->AddEntry(nullptr, nullptr)->GetKeyword(), "Port4");

    ClassEds late("[Port]\n Port2 = TCP;\n Port3 = TCP;\n");
    ASSERT_TRUE(late.doc);
    EXPECT_EQ(late.Get(kPort)->AddEntry(nullptr, nullptr)->GetKeyword(), "Port1");
}

TEST(PortSectionTest, ANewPortIsAPortOfTheDocumentsNetwork)
{
    const std::pair<NetworkType, const char*> types[] = {
        {NetworkType::CompoNet, "CompoNet"}, {NetworkType::ControlNet, "ControlNet"}, {NetworkType::DeviceNet, "DeviceNet"}, {NetworkType::EtherNetIP, "TCP"}, {NetworkType::Generic, "ControlNet"}, {NetworkType::Unknown, "ControlNet"}};
    for (const auto& [edsType, portType] : types) {
        // The text already holds a port, so a single AddEntry gives another port; an empty section
        // would first give the entry of the class keywords.
        ClassEds eds("[Port]\n Port1 = TCP;\n");
        ASSERT_TRUE(eds.doc);
        eds.doc->m_networkType = edsType;
        auto* added = dynamic_cast<PortEntry*>(eds.Get(kPort)->AddEntry(nullptr, nullptr));
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->m_strPortType, portType) << edsType;
    }
}

TEST(PortSectionTest, PasteCopiesTheSectionWhole)
{
    ClassEds source(kFullPort);
    ASSERT_TRUE(source.doc);
    // Port2 is the only port of its type, so reading leaves its flag false. Setting it by hand
    // shows that the copy takes the flag over instead of working it out from the ports.
    PortN(source, 2)->m_bSharedPortType = true;
    ClassEds target("");
    ASSERT_TRUE(target.doc);
    Section* copy = target.doc->CreateSectionCopy(*source.Get(kPort));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.Write(kPort), source.Write(kPort));
    EXPECT_TRUE(PortN(target, 2)->m_bSharedPortType);
    EXPECT_FALSE(PortN(target, 1)->m_bSharedPortType);
    EXPECT_EQ(target.Boxes(), Strings{});
}

TEST(PortSectionTest, ConnectionManagersAreAddedForPorts)
{
    ClassEds eds("[Port]\n Port2 = TCP, \"A\";\n");
    ASSERT_TRUE(eds.doc);
    // The host's answer is set before CreateSection, which asks for it once and uses it as the
    // instance of the new section.
    eds.host.connectionManagerN = 2;
    Section* manager = eds.doc->CreateSection(kSectionKindAdditionalConnectionManager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->m_nInstance, 2);
    EXPECT_EQ(eds.host.connectionManagerRequests, 1);
}

TEST(PortSectionTest, VendorKeywordsThatThePortWritesAreRefused)
{
    ClassEds eds("[Port]\n Object_Name = \"Port Object\";\n Object_Class_Code = 0xF4;\n Port1 = TCP, \"A\", \"\", 1, 0;\n");
    ASSERT_TRUE(eds.doc);
    Section* section = eds.Get(kPort);
    // Port7 has the form of a PortN keyword and maxinst is a class keyword in another case, so
    // both clash with what the section writes itself. Portal starts like a port but has no number,
    // and passes.
    for (const char* keyword : {"Port7", "maxinst", "Portal"}) {
        auto entry = std::make_unique<NewVendSpecEntry>(keyword);
        entry->m_fields = {"", "", "", "1", ""};
        section->AddVendSpecEntry(std::move(entry));
    }
    EXPECT_EQ(eds.Check(kPort), (Strings{"[Port] - Port7 - Public Entry.",
                                         "[Port] - maxinst - Duplicate Entry or Public Entry."}));
}
