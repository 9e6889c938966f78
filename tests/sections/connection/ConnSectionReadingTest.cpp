// Reading [Connection Manager] and [Connection ManagerN]: every repair with its box in order and
// what is written afterwards, every row that ends the load, the numbers of the ConnectionN, and
// the values, references and comments a connection entry keeps.

#include "sections/connection/ConnectionFixtures.h"

#include "document/NewEDSParser.h"
#include "model/NewVendSpecEntry.h"
#include "sections/placeholder/PlaceholderSection.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Put under the section header in the rows that need safety fields. A connection line has fifteen
// fields; ASYNC and MaxConsumerNumber come sixteenth and seventeenth and are accepted when this
// key, or DefaultSafetyConnections, is present. The row "sixteen fields outside a Safety EDS" has
// neither key and loses its extra field with a "Too many fields" box.
const std::string kSafetyKey = "MaxSafetyConnections = 4;\n";
// A safety input connection as the corrections leave it.
const std::string kSafetyTT = "0x02040001";
// Goes with kSafetyTT: a line that has both words loads without a box about either, so a row can
// test ASYNC or DefaultSafetyConnections on its own. The first row keeps this word but starts the
// other one at 0x00000000, which is corrected to 0x02040001.
const std::string kSafetyCP = "0x22445505";

// Finds a piece anywhere in the written text, so an expected piece must carry its own indentation
// and \r\n to pin down its place. Lines joined in one piece also prove that nothing is written
// between them.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

// Each row is loaded into a document of its own and checked twice: the complete list of boxes,
// then chosen pieces of the section as it is written back. The second check shows that a repair
// reached the stored entry and was not just announced.
TEST(ConnSectionReadingTest, RepairsAreAnnouncedInOrderAndWritten)
{
    const std::string cm = "[Connection Manager]\n";
    // Holds no "WARNING: ", because some boxes carry that word and others do not; a row that
    // expects it puts it in front itself.
    const std::string prefix = "[Connection Manager] - Connection1 - ";
    // Begins with a space because it is appended straight after the full stop of the sentence that
    // names the repair.
    const std::string corrected = " This field value has been corrected.";
    // Expected once for a section, however many numbers change: with Connection1, 3 and 5 the last
    // two move to 2 and 3, and still a single box appears.
    const std::string renumbered = "[Connection Manager] - ConnectionNs have been renumbered as the N must start at "
                                   "one and increment for each additional ConnectionN.";
    // Renumbering carries along whatever names a connection by number. In the row with
    // Connection1, 3 and 5, the list "1, 0x03, , 0b101" is read as 1, 3, 5 after its empty field
    // is dropped, and is written as 1,2,3. In the same way Exclude_Aggregation2 and 3 become 1 and
    // 2 when Connection2 and 3 do, so a table row has to give the new numbers in its written
    // pieces.
    const struct {
        // Shown when a check fails; the loop stops telling rows apart without it, since many share
        // the same section header and prefix.
        const char* name;
        // The text as it would stand in the EDS, with \n line ends; the pieces expected back use
        // \r\n.
        std::string sections;
        // Compared as a whole, so a missing box, an additional one or a changed order fails the
        // row. The row "connectivity test: every field" relies on this: its thirteen boxes follow
        // the fields of the line, from Trigger and Transport to Path.
        Strings boxes;
        // Pieces that must occur, in no checked order. Corrected words show best here: for the
        // connectivity test 0x0401000E becomes 0x04010002, where only the transport class bits
        // change, while 0x02000001 becomes 0x04000002, where the class and the application type
        // both change.
        Strings written;
    } cases[] = {
        {"safety words corrected",
         cm + kSafetyKey + ConnectionLine("Connection1", "0x00000000", "0x22445505", ",,,,,,,,,", "\"S\",\"\",\"20\"", "1,1"),
         {prefix + "Trigger and Transport: Specific Transport Class, Trigger and Application Type shall be set for "
                   "safety connections." + corrected},
         {"                0x02040001,\r\n                0x22445505,\r\n", "                1,\r\n                1;\r\n"}},
        {"safety ASYNC out of range, hexadecimal ASYNC kept",
         cm + kSafetyKey + ConnectionLine("Connection1", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"S\",\"\",\"20\"", "2,") +
             ConnectionLine("Connection2", "0x84040001", "0x22445505", ",,,,,,,,,", "\"T\",\"\",\"20\"", "0x1,3"),
         {prefix + "ASYNC: Invalid field value (0=synchronous, 1=asynchronous). ASYNC is set to '<Not Specified>'."},
         {"                \"20\",\r\n                ,\r\n                ;\r\n",
          "                \"20\",\r\n                1,\r\n                3;\r\n"}},
        {"safety fields of a connection that is no safety connection",
         cm + kSafetyKey + ConnectionLine("Connection1", "0x04010002", "0x22640305", ",,,,,,,,,", "\"S\",\"\",\"20\"", "1,$ a\n2"),
         {"WARNING: " + prefix + "ASYNC: This field (with its comments) has been removed, as it is not a safety "
                                 "connection.",
          "WARNING: " + prefix + "MaxConsumerNumber: This field (with its comments) has been removed, as it is not a "
                                 "safety connection."},
         {"                \"20\";\r\n"}},
        {"sixteen fields outside a Safety EDS",
         cm + ConnectionLine("Connection1", "0x04010002", "0x44640405", ",,,,,,,,,", "\"S\",\"\",\"20\"", "1"),
         {prefix + "Too many fields. They will be removed."},
         {"                \"20\";\r\n"}},
        {"too many application types",
         cm + ConnectionLine("Connection1", "0x06000002", "0x44640405"),
         {"WARNING: " + prefix + "Trigger and Transport: Too many Application Types are set (Only one shall be set). "
                                 "The application type is set to '<Not Specified>'."},
         {"                0x00000002,\r\n"}},
        {"ping a device",
         cm + "Connection1 = 0x00000002, 0x00110000, 10000, 0, , , 0, , , , , , \"Ping\", \"\", \"20 01 24 01\";\n",
         {prefix + "Trigger and Transport: Shall be 0 for 'Ping a device'." + corrected,
          prefix + "O->T RPI: Shall be empty for 'Ping a device'." + corrected},
         {"                0x00000000,\r\n                0x00110000,\r\n                ,0,,\r\n                ,0,,\r\n"}},
        {"ping a device: sizes and configuration",
         cm + "Connection1 = 0, 0x00110000, , 0x0, Param3, , x, , 0, 7, 0x0, , \"Ping\", \"\", \"20 01 24 01\";\n",
         {prefix + "O->T Format: Shall be empty for 'Ping a device'." + corrected,
          prefix + "T->O Size: Shall be 0 for 'Ping a device'." + corrected,
          prefix + "Proxy Config Format: Shall be empty for 'Ping a device'." + corrected},
         {"                ,0,,\r\n                ,0,,\r\n                0,,\r\n                0,,\r\n"}},
        {"configure only keeps its configuration",
         cm + "Connection1 = 0x2, 0x00110000, , 0, , , 0, , 5, Assem1, 6, , \"C\", \"\", \"20 01 24 02\";\n",
         {prefix + "Trigger and Transport: Shall be 0 for 'Configure only'." + corrected},
         {"                5,Assem1,\r\n                6,,\r\n"}},
        {"connectivity test",
         cm + "ConnectivityTestConnect1 = 0x0401000E, 0x00440405, 1000, 8, , 1000, 12, , , , , , \"Test\", \"\", "
              "\"20 4D 24 00 2C 01 20 4D 24 00 2C 02\";\n",
         {"[Connection Manager] - ConnectivityTestConnect1 - Trigger and Transport: Transport Class shall be 1." +
              corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Connection Name: Shall be \"Connectivity Test\"." +
              corrected},
         {"                0x04010002,\r\n", "                \"Connectivity Test\",\r\n"}},
        {"connectivity test: every field",
         cm + "ConnectivityTestConnect1 = 0x02000001, 0x00003002, 1, 4, , 1, Param1, , 1, 2, 3, 4, \"x\", \"\", "
              "\"20\";\n",
         {"[Connection Manager] - ConnectivityTestConnect1 - Trigger and Transport: Transport Class shall be 1." +
              corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Trigger and Transport: Application Type shall be "
          "Exclusive Owner." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Connection Parameters: Fixed size shall be supported for "
          "O->T and T->O." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Connection Parameters: O->T Real time transfer format "
          "shall be Run/Idle header." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Connection Parameters: T->O Real time transfer format "
          "shall be Modeless." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - O->T Size: Shall be 8 bytes." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - T->O Size: Shall be 12 bytes." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Proxy Config Size: Shall be empty." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Proxy Config Format: Shall be empty." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Target Config Size: Shall be empty." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Target Config Format: Shall be empty." + corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Connection Name: Shall be \"Connectivity Test\"." +
              corrected,
          "[Connection Manager] - ConnectivityTestConnect1 - Path: Shall be \"20 4D 24 00 2C 01 20 4D 24 00 2C 02\"." +
              corrected},
         {"                0x04000002,\r\n                0x00000405,\r\n                1,8,,\r\n"
          "                1,12,,\r\n                ,,\r\n                ,,\r\n"}},
        {"default safety connections and renumbering",
         cm + "DefaultSafetyConnections = 1, 0x03, , 0b101;\n" +
             ConnectionLine("Connection1", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"A\",\"\",\"20\"", "1,1") +
             ConnectionLine("Connection3", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"B\",\"\",\"20\"", "1,1") +
             ConnectionLine("Connection5", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"C\",\"\",\"20\"", "1,1"),
         {"WARNING: [Connection Manager] - DefaultSafetyConnections - Empty fields have been removed.", renumbered},
         {"        DefaultSafetyConnections = 1,2,3;\r\n", "        Connection3 =\r\n"}},
        {"default safety connections: field of wrong type",
         cm + "DefaultSafetyConnections = 1, x, 3;\n" +
             ConnectionLine("Connection1", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"A\",\"\",\"20\"", "1,1") +
             ConnectionLine("Connection2", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"B\",\"\",\"20\"", "1,1") +
             ConnectionLine("Connection3", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"C\",\"\",\"20\"", "1,1"),
         {"WARNING: [Connection Manager] - DefaultSafetyConnections - Value in field 2 has wrong data type and is "
          "removed."},
         {"        DefaultSafetyConnections = 1,3;\r\n"}},
        {"default safety connections: nothing left",
         cm + "DefaultSafetyConnections = x; $ gone\nMaxSafetyConnections = ;\nSafetyFormat = 4;\n",
         {"[Connection Manager] - DefaultSafetyConnections - Value in field 1 has wrong data type and is removed.",
          "WARNING: [Connection Manager] - DefaultSafetyConnections - This optional Entry (with its comments) will be "
          "removed from the EDS, as it is empty.",
          "WARNING: [Connection Manager] - MaxSafetyConnections - This optional Entry (with its comments) will be "
          "removed from the EDS, as it is empty.",
          "[Connection Manager] - SafetyFormat - Invalid field value (1=Base Only, 2=Extended Only, 3=Base and "
          "Extended). This optional Entry (with its comments) will be removed from the EDS."},
         {"        Object_Class_Code = 0x06;\r\n\r\n"}},
        {"default safety connections naming what is no safety connection",
         cm + "DefaultSafetyConnections = 2, 7, 1;\nSafetyFormat = 0b11;\n" +
             ConnectionLine("Connection1", "0x04010002", "0x44640405") +
             ConnectionLine("Connection2", kSafetyTT, kSafetyCP, ",,,,,,,,,", "\"B\",\"\",\"20\"", "1,1"),
         {"[Connection Manager] - DefaultSafetyConnections - The following references have been removed from the "
          "entry, as the corresponding ConnectionN entries do not exist or are not safety connections: 7,1."},
         {"        DefaultSafetyConnections = 2;\r\n        SafetyFormat = 3;\r\n"}},
        {"exclude aggregation goes with the number read",
         cm + ConnectionLine("Connection2", "0x04010002", "0x44640405") +
             ConnectionLine("Connection3", "0x04010002", "0x44640405") +
             "Exclude_Aggregation2 = Yes;\nExclude_Aggregation3 = No; $ dropped\nExclude_Aggregation9 = yes;\n"
             "Exclude_AggregationX = No;\n",
         {renumbered},
         {"        Exclude_Aggregation1 = Yes;\r\n        Exclude_Aggregation2 = No;\r\n        Connection1 =\r\n"}},
        {"exclude aggregation with a leading zero",
         cm + ConnectionLine("Connection1", "0x04010002", "0x44640405") + "Exclude_Aggregation01 = Yes;\n",
         {},
         {"        Exclude_Aggregation1 = Yes;\r\n"}},
        {"empty optional values",
         cm + "Revision = ; $ r\nMaxInst = ;\nMaxConnEstTime = ;\nPITNS = yes; $ p\nPITNS_usec = NO, 1;\n",
         {"WARNING: [Connection Manager] - Revision - This optional Entry (with its comments) has been removed from "
          "the EDS, as field value is empty.",
          "WARNING: [Connection Manager] - MaxInst - This optional Entry (with its comments) has been removed from the "
          "EDS, as field value is empty.",
          "WARNING: [Connection Manager] - MaxConnEstTime - This optional Entry (with its comments) has been removed "
          "from the EDS, as field value is empty.",
          "[Connection Manager] - PITNS_usec - Too many fields. They will be removed."},
         {"[Connection Manager]\r\n        Object_Name = \"Connection Manager Object\";\r\n"
          "        Object_Class_Code = 0x06;\r\n        PITNS = Yes;                    $ p\r\n"
          "        PITNS_usec = No;\r\n\r\n"}},
        {"a bare Connection is numbered 1",
         cm + ConnectionLine("Connection", "0x04010002", "0x44640405"),
         {renumbered},
         {"        Connection1 =\r\n"}},
        // Every old keyword leaves the document's register before the new ones join it.
        {"a bare Connection beside Connection1",
         cm + ConnectionLine("Connection1", "0x04010002", "0x44640405") +
             ConnectionLine("Connection", "0x04010002", "0x44640405", ",,,,,,,,,", "\"Bare\",\"\",\"20\""),
         {renumbered},
         {"        Connection1 =\r\n", "                \"Bare\",\r\n", "        Connection2 =\r\n"}},
        {"service descriptions lose their quotes only where they are",
         cm + "Service_Description7 = 0x4B, Reset, \"20 F3\";\n",
         {},
         {"        Service_Description1 = \r\n                0x4B,\r\n                \"Reset\",\r\n"
          "                \"20 F3\",\r\n"}},
    };
    for (const auto& c : cases) {
        // A new fixture for each row keeps boxes, numbers and keywords of one row out of the next.
        ConnEds eds(c.sections);
        // A repair must never end the load. ASSERT is used because the lines below need the
        // document; it leaves the whole test, so the rows after a failing one are not run.
        ASSERT_NE(eds.doc, nullptr) << c.name;
        // Taken before WriteManager, so the list holds what loading announced and nothing that
        // writing might add.
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.name;
        const std::string written = eds.WriteManager();
        for (const std::string& part : c.written)
            EXPECT_TRUE(Contains(written, part)) << c.name << "\n" << part << "\nnot in\n" << written;
    }
}

// Each row has one cause that cannot be repaired. The load then gives no document, and the box
// naming the cause is followed by the closing box for the section in which it happened.
TEST(ConnSectionReadingTest, RowsThatEndTheLoad)
{
    const std::string cm = "[Connection Manager]\n";
    // The part after the keyword, so that a row can try different spellings in front of it. It has
    // all fifteen fields and needs no repair, which leaves the keyword as the only reason for a
    // box.
    const std::string line = " = 0x04010002, 0x44640405, , , , , , , , , , , \"N\", \"\", \"20\";\n";
    // The tail of the box for two connections of the same number in different sections. The
    // keyword in front of it is the one from the section that stands second in the text, spelled
    // as read: "Connection01" stays "Connection01".
    const std::string across = " - Duplicate connection entry keyword in [Connection Manager(N)] sections.";
    // Keywords are compared without regard to case and by number: connection1, Connection1 and
    // Connection01 are the same entry, and a bare Connection equals Connection0. Numbers must also
    // be unique across sections, and again after renumbering. In the row with Connection1 in
    // [Connection Manager1] and Connection2 in [Connection Manager], nothing clashes on reading;
    // then the 2 becomes 1 and meets the other 1, so the box names Connection1.
    const struct {
        std::string sections;
        // The cause first, then the closing box. ManagerLoadTerminated needs the section name when
        // it is a numbered one; without an argument it stands for [Connection Manager].
        Strings boxes;
    } cases[] = {
        {cm + "connection1" + line + "Foo = 1;\n" + "Connection1" + line,
         {"[Connection Manager] - Connection1 - Duplicate entry keyword.", ManagerLoadTerminated()}},
        {cm + "Connection1" + line + "Connection01" + line,
         {"[Connection Manager] - Connection01 - Duplicate entry keyword.", ManagerLoadTerminated()}},
        {kPorts + "[Connection Manager2]\nConnection" + line + "Connection0" + line,
         {"[Connection Manager2] - Connection0 - Duplicate entry keyword.", ManagerLoadTerminated("Connection Manager2")}},
        {kPorts + "[Connection Manager1]\nConnection1" + line + cm + "Connection1" + line,
         {"[Connection Manager] - Connection1" + across, ManagerLoadTerminated()}},
        {kPorts + "[Connection Manager1]\nConnection1" + line + cm + "Connection01" + line,
         {"[Connection Manager] - Connection01" + across, ManagerLoadTerminated()}},
        {kPorts + "[Connection Manager1]\nconnection1" + line + "[Connection Manager2]\nConnection1" + line,
         {"[Connection Manager2] - Connection1" + across, ManagerLoadTerminated("Connection Manager2")}},
        {kPorts + "[Connection Manager1]\nConnection1" + line + cm + "Connection2" + line,
         {"[Connection Manager] - Connection1 - Duplicate connection entry keyword in [Connection Manager(N)] sections "
          "after renumbering ConnectionNs.",
          ManagerLoadTerminated()}},
        {"[Port]\nPort2 = TCP;\n[Connection Manager1]\nConnection1" + line,
         {"[Connection Manager1] - Corresponding Port1 entry is missing.", ManagerLoadTerminated("Connection Manager1")}},
        {"[Connection Manager1]\n", {"[Connection Manager1] - [Port] section is missing.",
                                     ManagerLoadTerminated("Connection Manager1")}},
        {cm + "PITNS = 1;\n",
         {"Unknown Field Keyword in [Connection Manager]:\n\nPITNS = 1;", ManagerLoadTerminated()}},
        {kPorts + "[Connection Manager3]\nPITNS_usec = maybe;\n",
         {"Unknown Field Keyword in [Connection Manager3]:\n\nPITNS_usec = maybe;",
          ManagerLoadTerminated("Connection Manager3")}},
        {cm + "Exclude_Aggregation3 = Yes;\nExclude_Aggregation03 = No;\n",
         {"[Connection Manager] - Exclude_Aggregation03 - Duplicate entry keyword.", ManagerLoadTerminated()}},
        {cm + "Exclude_AggregationA = 1;\n",
         {"Unknown Field Keyword in [Connection Manager]:\n\nExclude_AggregationA = 1;", ManagerLoadTerminated()}},
        {cm + "Connection1X" + line,
         {"[Connection Manager] - Connection1X - N of ConnectionN is missing or has wrong Data Type.",
          ManagerLoadTerminated()}},
        {cm + "ProxiedConnect0x1" + line,
         {"[Connection Manager] - ProxiedConnect0x1 - N of ProxiedConnectN is missing or has wrong Data Type.",
          ManagerLoadTerminated()}},
        {cm + "Connection1 = 0b1M, 0;\n",
         {"[Connection Manager] - Connection1 - Trigger and Transport has wrong data type.", ManagerLoadTerminated()}},
        {cm + "Connection1 = 0, Module;\n",
         {"[Connection Manager] - Connection1 - Connection Parameters have wrong data type.", ManagerLoadTerminated()}},
        {cm + "ProxyConnect1 = 0b12, 0;\n",
         {"[Connection Manager] - ProxyConnect1 - Trigger and Transport has wrong data type.", ManagerLoadTerminated()}},
        {cm + "Connection1 = 0, 0, , , , , , , , , , , Name;\n",
         {"[Connection Manager] - Connection1 - Connection Name String: Field value has wrong data type (enclosing "
          "double quotes are missing).",
          ManagerLoadTerminated()}},
        {cm + "Connection1 = 0, 0, , , , , , , , , , , \"\", x, \"y\";\n",
         {"[Connection Manager] - Connection1 - Help String: Field value has wrong data type (enclosing double quotes "
          "are missing).",
          ManagerLoadTerminated()}},
    };
    for (const auto& c : cases) {
        ConnEds eds(c.sections);
        // EXPECT is enough here, since nothing below uses the document: the boxes are held by the
        // fixture and can be compared even if the load went through by mistake. The section text
        // serves as the label, as these rows have no name.
        EXPECT_EQ(eds.doc, nullptr) << c.sections;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.sections;
    }
}

// Follows one line with references, comments and reserved bits, and one with Module fields and a
// marked bit, from reading to writing. It then changes the references, so the order of the steps
// matters: the text is written and checked before the slots are pointed elsewhere.
TEST(ConnSectionReadingTest, FieldsKeepTheirValuesReferencesAndComments)
{
    // The keywords are spelled with other case and a leading zero on purpose. Counted by commas,
    // param12, Param01 and Param9 are the O->T RPI, size and format; the T->O RPI is empty,
    // PROXIEDPARAM12 is the T->O size and ASSEM5 the T->O format. Three empty configuration slots
    // follow, then constructedparam1 as the target configuration format.
    ConnEds eds(kReferenced +
                "[Connection Manager]\n"
                "Connection1 = $ key\n"
                "  0x84040001, 0x0000880F,\n"
                "  $ one\n  param12, $ two\n  Param01, Param9, $ three\n"
                "  , PROXIEDPARAM12, ASSEM5, , , , constructedparam1, \"a\\\"b\", \"help\", \"20 04\";\n"
                "ProxyConnect3 = 0b1M, Module, , , , , , , , , , , Module, \"\", Module;\n"
                "Foo = 1;\nConnectionX = 3;\nService_Description = 4;\n1_Vendor = 2;\n");
    ASSERT_NE(eds.doc, nullptr);
    // Names that lead nowhere, such as Param9, bring no box at load time; neither do keywords the
    // section does not know.
    EXPECT_EQ(eds.Boxes(), Strings{});
    ConnEntry* c1 = eds.Connection(1);
    ASSERT_NE(c1, nullptr);
    // Looked up by the plain spelling, so the checks below compare entries and not text: "Param01"
    // in the line has to arrive at the same object as "Param1".
    Entry* param1 = eds.doc->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("Param1");
    Entry* param12 = eds.doc->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("Param12");
    Entry* assem5 = eds.doc->FindSection(kSectionKindAssembly, 0)->FindEntryByKeyword("Assem5");
    Entry* constructed = eds.doc->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("ConstructedParam1");
    EXPECT_EQ(c1->m_pReferences[CRS_OTRpi], param12);
    EXPECT_EQ(c1->m_pReferences[CRS_OTSize], param1);
    // Param9 finds no entry, so the slot has no reference but keeps its text, as the check of
    // m_strSlotTexts below shows.
    EXPECT_EQ(c1->m_pReferences[CRS_OTFormat], nullptr);
    // PROXIEDPARAM12 does not fall back on Param12 because of the equal number: the word before
    // the number has to match too.
    EXPECT_EQ(c1->m_pReferences[CRS_TOSize], nullptr);
    EXPECT_EQ(c1->m_pReferences[CRS_TOFormat], assem5);
    // A ConstructedParamN, as the connection form names one, reads back as that reference.
    EXPECT_EQ(c1->m_pReferences[CRS_TargetConfigFormat], constructed);
    // The reverse side of a reference. The referenced entry lists who uses it, once for each slot,
    // and Param1 is named by the O->T size alone.
    EXPECT_EQ(param1->m_links, (std::vector<Entry*>{c1}));
    EXPECT_EQ(c1->m_strSlotTexts[CRS_OTFormat], "Param9");
    // The O->T fields share one written line, so they also share one pair of comments. A comment
    // on a line of its own ahead of the first field goes to "before"; those that stand after a
    // field are joined in "behind" with \r\n, here "two" after the RPI and "three" after the
    // format.
    EXPECT_EQ(c1->m_lineComments[CCG_OTLine].before, "one");
    EXPECT_EQ(c1->m_lineComments[CCG_OTLine].behind, "two\r\nthree");
    EXPECT_EQ(c1->m_keywordComments.behind, "key");
    // From 0x84040001: the top bit, 0x80000000, gives direction 1, and 0x04000000 gives
    // application type 3.
    EXPECT_EQ(c1->m_nDirection, 1);
    EXPECT_EQ(c1->m_nApplicationType, 3);
    // The part of 0x0000880F that no decoded field holds: 0x8800 is bits 15 and 11. It is stored
    // separately so that the word can be put together again unchanged, which the written
    // 0x0000880F confirms further down.
    EXPECT_EQ(c1->m_dwConnectionParametersReserved, 0x8800u);
    // The outer quotes are gone but the escape stays as read, backslash included, so the name can
    // go back between quotes without being escaped again.
    EXPECT_EQ(c1->m_strName, "a\\\"b");
    EXPECT_EQ(c1->GetDisplayName(), "Connection1 - a\\\"b");

    ConnEntry* proxy = eds.Connection(3, 0, EK_Proxy);
    ASSERT_NE(proxy, nullptr);
    // In "0b1M" the M is the last digit, so it marks bit 0 and the mask is 1; the 1 before it is
    // an ordinary set bit 1.
    EXPECT_EQ(proxy->m_dwTriggerAndTransportMarks, 1u);
    // One bit for each field whose text is the word Module. The help string between name and path
    // is "", so its bit stays clear.
    EXPECT_EQ(proxy->m_dwModuleFields, (1u << CEF_ConnectionParameters) | (1u << CEF_Name) | (1u << CEF_Path));
    // Lines without comments take no room for them.
    EXPECT_FALSE(proxy->m_lineComments.IsMade());
    const std::string written = eds.WriteManager();
    // A word with a marked bit is written in binary with all 32 digits: thirty zeros, the 1 and
    // the M. Hexadecimal would have no place for the M. The 3 of ProxyConnect3 also stays,
    // although no ProxyConnect1 or 2 exists.
    EXPECT_TRUE(Contains(written, "        ProxyConnect3 =\r\n                0b" + std::string(30, '0') +
                                      "1M,\r\n                Module,\r\n"));
    // Keywords the section does not know are kept and written last, in the order read. ConnectionX
    // and Service_Description belong here because no number follows their stem; Connection1X, with
    // a digit first, ends the load instead.
    EXPECT_TRUE(Contains(written, "                Module,\r\n                \"\",\r\n                Module;\r\n"
                                  "        Foo = 1;\r\n        ConnectionX = 3;\r\n        Service_Description = 4;\r\n"
                                  "        1_Vendor = 2;\r\n\r\n"));
    EXPECT_TRUE(Contains(written, "        Connection1 =                   $ key\r\n"));
    EXPECT_TRUE(Contains(written, "                0x0000880F,\r\n"));
    // The slots are written as they were spelled, not as the entries they found are named. The
    // second comment line is padded so that it starts under the first.
    EXPECT_TRUE(Contains(written, "                $ one\r\n                param12,Param01,Param9, $ two\r\n"
                                  "                                        $ three\r\n"));

    // A slot pointed elsewhere lets go of the entry it named first.
    eds.Manager()->ResolveFieldReference(*c1, CRS_OTSize, "Param12");
    EXPECT_EQ(c1->m_pReferences[CRS_OTSize], param12);
    EXPECT_TRUE(param1->m_links.empty());
    // Pointing the size back must take away just one of the two links to Param12, because the RPI
    // still needs the other. It also sets up the removal below, which needs a slot that names
    // Param1.
    eds.Manager()->ResolveFieldReference(*c1, CRS_OTSize, "Param1");
    EXPECT_EQ(param12->m_links, (std::vector<Entry*>{c1}));

    // A referenced entry that goes leaves an empty slot.
    eds.doc->FindSection(kSectionKindParams, 0)->RemoveEntry(param1);
    EXPECT_EQ(c1->m_pReferences[CRS_OTSize], nullptr);
    EXPECT_EQ(c1->m_strSlotTexts[CRS_OTSize], "");
}

// Unlike [Connection Manager], a numbered section is not renumbered, and it knows fewer keywords:
// what it does not know is carried along as read.
TEST(ConnSectionReadingTest, NumberedSectionsKeepTheirNumbersAndWhatTheyDoNotKnow)
{
    // kPorts supplies the port that belongs to the section number; without it the load ends with a
    // missing [Port] section or PortN entry. The bare Connection counts as number 0 here, and the
    // gap up to Connection7 is allowed. ConnectivityTestConnect1 = 1 would be too short for a
    // connection, but here it is just an unknown entry.
    ConnEds eds(kPorts + "[Connection Manager02] $ second\n"
                         "Connection = 0x04010002, 0x44640405, , , , , , , , , , , \"B\", \"\", \"20\";\n"
                         "Connection7 = 0x04010002, 0x44640405, , , , , , , , , , , \"B\", \"\", \"20\";\n"
                         "ConnectivityTestConnect1 = 1;\nRevision = 2;\nExclude_Aggregation7 = Yes;\nPITNS = No;\n"
                         "MaxConnEstTime = 5;\n");
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    const std::string written = eds.WriteManager(2);
    // The section is written in a fixed order: 02 becomes 2, and PITNS and MaxConnEstTime come
    // ahead of the connections even though they were read after them.
    const std::string start = Crlf("[Connection Manager2]        $ second\n        PITNS = No;\n        MaxConnEstTime = 5;\n"
                                   "        Connection0 =\n");
    // Compared from the first character, unlike the pieces below, so nothing can stand ahead of or
    // between these lines.
    EXPECT_EQ(written.substr(0, start.size()), start);
    EXPECT_TRUE(Contains(written, "        Connection7 =\r\n"));
    // The blank line at the end belongs to the piece and shows that the unknown entries close the
    // section.
    EXPECT_TRUE(Contains(written, "        ConnectivityTestConnect1 = 1;\r\n        Revision = 2;\r\n"
                                  "        Exclude_Aggregation7 = Yes;\r\n\r\n"));
    // The number of the section, not of the connection, whose own number is 7.
    EXPECT_EQ(eds.Connection(7, 2)->m_nInstance, 2);
}

TEST(ConnSectionReadingTest, EntriesKeptWholeStandInForTheEntriesOfTheirFamily)
{
    // A [Params] or [Assembly] kept whole (a family without classes of its own) keeps its
    // keywords as read: a slot that names one links to the kept entry and is judged by the stem
    // of its keyword; a keyword it does not keep stays a literal.
    RecordingHost host;
    // Built by hand instead of with ConnEds, because the placeholder sections have to be in the
    // document before the connection line is read and its slots look for their entries.
    CTARNODoc doc(host);
    // Gives false for a null section, for text that cannot be read and for a failed parse, in that
    // order. The null test comes first so that a failed dynamic_cast at the call ends in the
    // ASSERT and not in a crash. Each call has its own parser, so no text is left over from the
    // section before.
    auto read = [&](Section* section, const std::string& text) {
        NewEDSParser parser(host);
        return section && parser.ReadText(text) && section->Parse(&parser);
    };
    // The document takes over the section; the pointer returned is only borrowed and is valid as
    // long as doc is.
    Section* params = doc.InsertSection(std::make_unique<PlaceholderSection>(doc, kSectionKindParams));
    Section* assembly = doc.InsertSection(std::make_unique<PlaceholderSection>(doc, kSectionKindAssembly));
    ASSERT_TRUE(read(params, "[Params]\nParam1 = 1;\n"));
    ASSERT_TRUE(read(assembly, "[Assembly]\nProxyAssem6 = 1;\n"));
    // The premise of the test. If either family got entry classes of its own, the checks below
    // would no longer be about entries kept whole.
    ASSERT_TRUE(params->KeepsEntriesWhole() && assembly->KeepsEntriesWhole());
    auto* manager = dynamic_cast<ConnSection*>(doc.CreateSection(kSectionKindConnectionManager));
    // The O->T slots name Param1 twice and ProxyAssem6 once, all of them allowed. On the T->O side
    // ProxyAssem6 stands in the RPI, where only a parameter may stand, and Param3 in the format,
    // although [Params] has no such entry.
    ASSERT_TRUE(read(manager, "[Connection Manager]\n" +
                                  ConnectionLine("Connection1", "0x04010002", "0x44640405",
                                                 "Param1,Param1,ProxyAssem6,ProxyAssem6,8,Param3,,,,")));
    EXPECT_EQ(host.BoxTexts(), Strings{});
    auto* c1 = dynamic_cast<ConnEntry*>(manager->FindEntry(EntryKindValue(EK_Normal), 1));
    ASSERT_NE(c1, nullptr);
    Entry* param1 = params->FindEntryByKeyword("Param1");
    EXPECT_EQ(c1->m_pReferences[CRS_OTRpi], param1);
    EXPECT_EQ(c1->m_pReferences[CRS_OTSize], param1);
    EXPECT_EQ(c1->m_pReferences[CRS_OTFormat], assembly->FindEntryByKeyword("ProxyAssem6"));
    EXPECT_EQ(c1->m_pReferences[CRS_TOFormat], nullptr);
    // Two slots of one connection give two links. A list that dropped the second as a duplicate
    // would be empty as soon as one of the slots let go.
    EXPECT_EQ(param1->m_links, (std::vector<Entry*>{c1, c1}));
    CErrorLog log;
    // Reading accepts both wrong slots without a box; they are reported here. The T->O RPI is
    // linked but to the wrong family, and the T->O format is not linked at all. The O->T slots
    // bring no finding, so an entry kept whole is judged like one with a class of its own.
    manager->Validate(&log, &doc);
    EXPECT_EQ(Findings(log),
              (Strings{"Error: [Connection Manager] - Connection1 - T->O RPI: Wrong reference (may only be referenced "
                       "to a ParamN or ProxyParamN entry from [Params]).",
                       "Error: [Connection Manager] - Connection1 - T->O Format: Wrong reference (may only be "
                       "referenced to a ParamN or ProxyParamN entry from [Params] or an Assem(Exa)N or ProxyAssem(Exa)N "
                       "entry from [Assembly])."}));
}

// Takes the word apart and puts it together again, so a bit that decoding loses shows up in the
// encoded value.
TEST(ConnSectionReadingTest, TheWordsDecodeAndEncode)
{
    // TriggerAndTransport of a ProxyConnectN (which may mark bits M), decoded and encoded again.
    const struct {
        std::string tt;
        int applicationType;
        // One bit for each M, counted from the right. In the third row MM stands after six zeros
        // and before 24 more digits, so bits 25 and 24 are marked: 0x03000000.
        uint32_t marks;
        // The word without the marks. A marked bit counts as 0 here and selects no application
        // type. Two types at once, as in 0x06000002, are both cleared, which leaves 0x00000002,
        // while the higher bits of 0x80000000 and 0x70000000 come back unchanged.
        uint32_t encoded;
        Strings boxes;
    } cases[] = {
        {"0x04000002", 3, 0, 0x04000002, {}},
        {"0x06000002", 0, 0, 0x00000002,
         {"WARNING: [Connection Manager] - ProxyConnect1 - Trigger and Transport: Too many Application Types are set "
          "(Only one shall be set). The application type is set to '<Not Specified>'."}},
        {"0b" + std::string(6, '0') + "MM" + std::string(23, '0') + "1", 0, 0x03000000, 0x00000001, {}},
        {"0b" + std::string(5, '0') + "M" + std::string(25, '0') + "1", 0, 0x04000000, 0x00000001, {}},
        {"0x80000000", 0, 0, 0x80000000, {}},
        {"0x70000000", 0, 0, 0x70000000, {}},
    };
    for (const auto& c : cases) {
        ConnEds eds("[Connection Manager]\n" + ConnectionLine("ProxyConnect1", c.tt, "0x0000880F"));
        ASSERT_NE(eds.doc, nullptr) << c.tt;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.tt;
        ConnEntry* entry = eds.Connection(1, 0, EK_Proxy);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_nApplicationType, c.applicationType) << c.tt;
        EXPECT_EQ(entry->m_dwTriggerAndTransportMarks, c.marks) << c.tt;
        // The marks are checked separately above, because encoding gives a plain number that
        // cannot express them.
        EXPECT_EQ(entry->EncodeTriggerAndTransport(), c.encoded) << c.tt;
        // Bits 11 and 15 of ConnectionParameters are kept where they are.
        EXPECT_EQ(entry->EncodeConnectionParameters(), 0x0000880Fu);
    }
    // The marks are written over the encoded word.
    ConnEds marked("[Connection Manager]\n" + ConnectionLine("ProxyConnect1", cases[2].tt, "0"));
    EXPECT_TRUE(Contains(marked.WriteManager(), "                0b000000MM00000000000000000000000" "1,\r\n"));
}

// When a repair overwrites a slot that held a reference, the text, the reference and the link in
// the referenced entry have to change together.
TEST(ConnSectionReadingTest, ACorrectedSlotLetsGoOfItsReference)
{
    // Param1 is the T->O size and Param12 the proxy configuration size, two slots that a ping may
    // not fill. The O->T size 0x0 already means zero, so it gets no box, although its text is kept
    // as "0".
    ConnEds eds(kReferenced + "[Connection Manager]\n"
                              "Connection1 = 0, 0x00110000, , 0x0, , , Param1, , Param12, , , , \"Ping\", \"\", "
                              "\"20 01 24 01\";\n");
    ASSERT_NE(eds.doc, nullptr);
    const std::string prefix = "[Connection Manager] - Connection1 - ";
    EXPECT_EQ(eds.Boxes(),
              (Strings{prefix + "T->O Size: Shall be 0 for 'Ping a device'. This field value has been corrected.",
                       prefix + "Proxy Config Size: Shall be empty or 0 for 'Ping a device'. This field value has been "
                                "corrected. It is empty now."}));
    ConnEntry* c1 = eds.Connection(1);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->m_nConnectionMode, CM_PingDevice);
    EXPECT_EQ(c1->m_strSlotTexts[CRS_OTSize], "0");
    // The two repairs differ: the T->O size has to be 0, whereas the proxy configuration size may
    // be empty or 0 and is emptied.
    EXPECT_EQ(c1->m_strSlotTexts[CRS_TOSize], "0");
    EXPECT_EQ(c1->m_strSlotTexts[CRS_ProxyConfigSize], "");
    // Compared with an array of nulls, which covers every slot and not just the two that were
    // corrected.
    EXPECT_EQ(c1->m_pReferences, (std::array<Entry*, CRS_Count>{}));
    Section* params = eds.doc->FindSection(kSectionKindParams, 0);
    // The other side of the same link. If the connection stayed in this list, Param1 would still
    // count as used by a slot that now holds a number.
    EXPECT_TRUE(params->FindEntryByKeyword("Param1")->m_links.empty());
    EXPECT_TRUE(params->FindEntryByKeyword("Param12")->m_links.empty());
}
