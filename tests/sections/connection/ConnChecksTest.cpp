// The checks of the connection sections: every rule of a connection entry (bits of both words,
// the ten reference slots against the entries of [Params] and [Assembly] they name, name, path,
// the safety fields), the keyword entries, the section checks (safety maxima, keywords the
// sections do not know, connection names, numbers the reader would give), ConnectionTargetN and
// the keyword entry of [Connection Configuration], each message with its severity.

#include "sections/connection/ConnectionFixtures.h"

#include "model/NewVendSpecEntry.h"

#include <gtest/gtest.h>

namespace {

// These prefixes fit only the section without a number. Findings of a numbered one, such as
// [Connection Manager1], need their own prefix, as E1 does further down.
const std::string E = "Error: [Connection Manager] - ";
const std::string W = "Warning: [Connection Manager] - ";
const std::string kUDINT = "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).";
// Text that is no number gets the data type message, while a number too large for the field gets
// this one: x as an RPI gives the former, 70000 as a size the latter.
const std::string kUINTRange = "Field value is out of range (0-65535).";
const std::string kBackslash = "Do not use \\ as a simple character, but only in String Escape Sequences.";
const std::string kAssemblyLiteral = "Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from "
                                     "[Params] or an Assem(Exa)N or ProxyAssem(Exa)N entry from [Assembly]).";
// The two safety texts are narrower than the general one: the first is expected for the RPIs,
// which take ParamN only, the second for the format slots, which also take AssemN.
const std::string kSafetyParam = "Wrong reference (may only be referenced to a ParamN entry from [Params] in safety "
                                 "connections).";
const std::string kSafetyAssembly = "Wrong reference (may only be referenced to a ParamN entry from [Params] or an "
                                    "AssemN entry from [Assembly] in safety connections).";

// A connection every rule passes: transport class 1, cyclic, exclusive-owner; fixed sizes, a
// run/idle header O->T, point-to-point O->T and multicast or point-to-point T->O.
const std::string kTT = "0x04010002";
// Read by hex digit from the left: priorities T->O and O->T (4, 4), connection types T->O and O->T
// (6, 4), real time formats T->O and O->T (0, 4), and the size support in the lowest digit (5).
// The cases below change one or two of these digits at a time.
const std::string kCP = "0x44640405";
// Ten slots in the order of the line: RPI, Size and Format for O->T, the same three for T->O, then
// Size and Format of the proxy configuration and of the target configuration. A format may stay
// empty here because its size is given.
const std::string kSlots = "10000,8,,10000,8,,,,,";

// Object_Name and Object_Class_Code, whose values the section sets.
const std::string kConfigHeader = "Object_Name = \"\";\nObject_Class_Code = 0;\n";

// The text may hold several connections or keyword lines. The findings are compared whole and in
// order, so an empty list means that the check must report nothing.
struct Case {
    std::string line;
    Strings findings;
};

// The findings of [Connection Manager] holding the connections of each case, read beside
// [Params] and [Assembly] (and the safety key of a Safety EDS when safety is given).
void ExpectFindings(const std::vector<Case>& cases, const std::string& safety = "")
{
    // Every case is loaded into a document of its own, so the repeated keyword Connection1 and its
    // repeated name do not meet the duplicate checks. The safety key has to come before the
    // connections, directly under the section heading.
    for (const Case& c : cases) {
        ConnEds eds(kReferenced + "[Connection Manager]\n" + safety + c.line);
        ASSERT_NE(eds.doc, nullptr) << c.line << ::testing::PrintToString(eds.Boxes());
        EXPECT_EQ(eds.ManagerFindings(), c.findings) << c.line;
    }
}

// Adding such an entry to a loaded section bypasses the reader, so a keyword the section would
// read itself can still be present as a vendor-specific one.
std::unique_ptr<NewVendSpecEntry> VendorEntry(const std::string& keyword)
{
    auto entry = std::make_unique<NewVendSpecEntry>(keyword);
    entry->m_fields = {"", "", "", "1", ""};
    return entry;
}

}  // namespace

// Each trigger and transport case departs from kTT = 0x04010002, where bit 1 is transport class 1,
// bit 16 the cyclic trigger and bit 26 exclusive-owner. 0x04010082 adds bit 7 in the class part,
// 0x04090002 adds bit 19 in the trigger part and 0x14010002 adds bit 28, so each is reported under
// its own part of the word. The binary text is kTT again with M in place of bit 7, hence "might be
// set".
TEST(ConnChecksTest, TheBitsOfBothWords)
{
    // In the connection parameters, 0x44647205 has the formats 7 and 2, both reserved, and
    // 0x44645505 has format 5, Safety, in both directions. 0x44648C05 sets the top bit of both
    // format digits, and 0x44EC0405 the top bit of both type digits; either way one warning covers
    // both directions. 0x02010002 is input only and clashes with O->T format 4, while 0x01010002,
    // listen only, passes with format 3, the heartbeat.
    ExpectFindings({
        {ConnectionLine("Connection1", kTT, kCP, kSlots), {}},
        {ConnectionLine("Connection1", "0x04010082", kCP, kSlots),
         {W + "Connection1 - Trigger and Transport (Class): Reserved bits are set."}},
        // A reserved bit written M might be set.
        {ConnectionLine("ProxyConnect1", "0b1000000000100000000M0000010", kCP, kSlots),
         {W + "ProxyConnect1 - Trigger and Transport (Class): Reserved bits might be set."}},
        {ConnectionLine("Connection1", "0x04090002", kCP, kSlots),
         {W + "Connection1 - Trigger and Transport (Trigger): Reserved bits are set."}},
        {ConnectionLine("Connection1", "0x04000002", kCP, kSlots),
         {E + "Connection1 - Trigger and Transport (Trigger): at least one trigger bit must be selected."}},
        // Transport class 0 alone needs no trigger.
        {ConnectionLine("Connection1", "0x04000001", kCP, kSlots), {}},
        {ConnectionLine("Connection1", "0x14010002", kCP, kSlots),
         {W + "Connection1 - Trigger and Transport: Reserved bits are set."}},
        {ConnectionLine("Connection1", kTT, "0x44647205", kSlots),
         {W + "Connection1 - Connection Parameters: Selected O->T Real Time Transfer Format is reserved.",
          W + "Connection1 - Connection Parameters: Selected T->O Real Time Transfer Format is reserved."}},
        {ConnectionLine("Connection1", kTT, "0x44645505", kSlots),
         {E + "Connection1 - Connection Parameters: O->T Real Time Transfer Format 'Safety' is only allowed for "
              "safety connections.",
          E + "Connection1 - Connection Parameters: T->O Real Time Transfer Format 'Safety' is only allowed for "
              "safety connections."}},
        {ConnectionLine("Connection1", kTT, "0x44EC0405", kSlots),
         {W + "Connection1 - Connection Parameters (Connection Type): Reserved bits are set."}},
        {ConnectionLine("Connection1", kTT, "0x44000405", kSlots),
         {E + "Connection1 - Connection Parameters: Selection of O->T Connection Type is missing.",
          E + "Connection1 - Connection Parameters: Selection of T->O Connection Type is missing."}},
        // ProxyConnectN need no connection type.
        {ConnectionLine("ProxyConnect1", kTT, "0x44000405", kSlots), {}},
        {ConnectionLine("Connection1", "0x02010002", kCP, kSlots),
         {W + "Connection1 - O->T Real Time Format must be 'heartbeat' when 'application type' is 'input only' or "
              "'listen only'. "}},
        {ConnectionLine("Connection1", "0x01010002", "0x44640305", kSlots), {}},
        {ConnectionLine("Connection1", kTT, "0x44648C05", kSlots),
         {W + "Connection1 - Connection Parameters: Reserved bits are set."}},
    });
}

// RPI and Size slots accept a number or a ParamN or ProxyParamN, while Format slots also accept
// assemblies, arrays and constructed parameters. A finding names its slot, and findings come in
// the order of the slots in the line.
TEST(ConnChecksTest, TheReferenceSlotsJudgeTheEntriesTheyName)
{
    const std::string c1 = E + "Connection1 - ";
    // In the case with literals, x is no UDINT and 70000 exceeds 65535 in spite of the spaces
    // around it. The T->O size and format are both empty, which is reported at the format only.
    // The word Module passes in either case of its first letter, and a path of one space counts as
    // empty.
    ExpectFindings({
        // ParamN, ProxyParamN, an assembly, an Array and a ConstructedParamN where each may stand.
        {ConnectionLine("Connection1", kTT, kCP, "Param12,Param1,Assem5,ProxyParam2,Param1,Array7,,,,ConstructedParam1"),
         {}},
        {ConnectionLine("Connection1", kTT, kCP, "Assem5,Array7,ConstructedParam1,ProxyAssem6,ConstructedParam1,,,,,"),
         {c1 + "O->T RPI: Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from [Params]).",
          c1 + "O->T Size: Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from [Params]).",
          c1 + "T->O RPI: Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from [Params]).",
          c1 + "T->O Size: Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from [Params])."}},
        // Literals: values of their type, no value where only a reference may stand; Param9
        // names no entry.
        {ConnectionLine("Connection1", kTT, kCP, " x , 70000 ,Param9,,,,,,Assem5,x"),
         {c1 + "O->T RPI: " + kUDINT, c1 + "O->T Size: " + kUINTRange, c1 + "O->T Format: " + kAssemblyLiteral,
          c1 + "T->O Format: This conditional field is empty (it shall not be empty, if the T->O Size field is "
               "empty).",
          c1 + "Target Config Size: Wrong reference (may only be referenced to a ParamN or ProxyParamN entry from "
               "[Params]).",
          c1 + "Target Config Format: " + kAssemblyLiteral}},
        // Without [Modular] the proxy configuration is the target's.
        {ConnectionLine("Connection1", kTT, kCP, "10000,8,,10000,8,,4,Assem5,Param1,Assem5"),
         {c1 + "Proxy Config Size: For a non-modular device use the Target Config Size.",
          c1 + "Proxy Config Format: For a non-modular device use the Target Config Format."}},
        // Module passes in a ProxyConnectN; a ProxiedConnectN needs neither formats nor texts.
        {ConnectionLine("ProxyConnect1", kTT, kCP, "module,Module,Module,10000,8,,,,,", "Module,\"\",Module"), {}},
        {ConnectionLine("ProxiedConnect1", kTT, kCP, ",,,,,,,,,", "\"\",\"\",\"\""), {}},
        {ConnectionLine("Connection1", kTT, kCP, kSlots, "\"a\\q\",\"\",\" \""),
         {"Warning: [Connection Manager] - Connection1 - Connection Name String: " + kBackslash,
          c1 + "Path: This required field is empty."}},
        {ConnectionLine("Connection1", kTT, kCP, kSlots, "\"\",\"\",\"20\""),
         {c1 + "Connection Name String: This required field is empty."}},
    });
}

// ConnectionLine takes the safety fields last, as ASYNC and Max Consumer Number: "1,1" sets both,
// and ",15" leaves ASYNC empty. Cases with two connections name the second one T, so that no
// duplicate name joins the expected findings.
TEST(ConnChecksTest, SafetyConnections)
{
    // Both words use transport class 0 and trigger bit 18. They differ in the top byte: 0x02 is
    // input only, and 0x84 is exclusive-owner with the direction bit 31 set, which makes the
    // connection a safety output.
    const std::string in = "0x02040001";
    const std::string out = "0x84040001";
    // A safety input produces T->O, so that side has the size 8 and the assembly, while O->T has
    // size 0 and an empty format. outSlots mirrors this.
    const std::string inSlots = "Param1,0,,Param1,8,Assem5,,,,";
    const std::string outSlots = "Param1,8,Assem5,Param1,0,,,,,";
    const std::string texts = "\"S\",\"\",\"20\"";
    const std::string c1 = E + "Connection1 - ";
    // The parameter word is compared as a whole against a short list. 0x22645505 passes for an
    // input and fails for an output, and 0x62445505 fails although the priorities 6 and 2 each
    // occur in accepted words. For Max Consumer Number, 0 and 16 get the range message, whereas
    // abc and 300 get the one that also mentions the data type.
    ExpectFindings(
        {
            {ConnectionLine("Connection1", in, "0x22445505", inSlots, texts, "1,1") +
                 ConnectionLine("Connection2", out, "0x66445505", outSlots, "\"T\",\"\",\"20\"", ",15"),
             {}},
            // The words the safety connections of each direction may have.
            {ConnectionLine("Connection1", out, "0x22645505", outSlots, texts, ",1"),
             {c1 + "Only 0x22445505 or 0x66445505 is valid value in safety output connection."}},
            {ConnectionLine("Connection1", in, "0x22645505", inSlots, texts, "1,1"), {}},
            {ConnectionLine("Connection1", in, "0x62445505", inSlots, texts, "1,1"),
             {c1 + "Only 0x22445505 or 0x22645505 or 0x66445505 or 0x66645505 is valid value in safety input "
                   "connection."}},
            // Only ParamN references for the RPIs; the formats name the assembly of the
            // producing side and stay empty on the other.
            {ConnectionLine("Connection1", in, "0x22445505", "10000,0,Assem5,ProxyParam2,8,,,,,", texts, "1,1"),
             {c1 + "O->T RPI: " + kSafetyParam, c1 + "O->T Format: This field shall be empty for safety input connections.",
              c1 + "T->O RPI: " + kSafetyParam,
              c1 + "T->O Format: This field shall indicate the safety input assembly for safety input connections."}},
            {ConnectionLine("Connection1", out, "0x22445505", "Param1,8,Array7,Param1,0,x,,,,", texts, ",1"),
             {c1 + "O->T Format: " + kSafetyAssembly, c1 + "T->O Format: This field shall be empty for safety output "
                                                           "connections."}},
            {ConnectionLine("Connection1", out, "0x22445505", "Param1,8,,Param1,0,,,,Param1,ProxyAssem6", texts, ",1"),
             {c1 + "O->T Format: This field shall indicate the safety output assembly for safety output connections.",
              c1 + "Target Config Format: " + kSafetyAssembly}},
            // ASYNC belongs to producing connections; MaxConsumerNumber is 1 to 15.
            {ConnectionLine("Connection1", in, "0x22445505", inSlots, texts, ",0") +
                 ConnectionLine("Connection2", out, "0x22445505", outSlots, "\"T\",\"\",\"20\"", "1,16"),
             {W + "Connection1 - ASYNC: Should be specified for producing connections.",
              c1 + "Max Consumer Number: Field value is out of range (1 through 15).",
              W + "Connection2 - ASYNC: Should not be specified for consuming connections.",
              E + "Connection2 - Max Consumer Number: Field value is out of range (1 through 15)."}},
            {ConnectionLine("Connection1", in, "0x22445505", inSlots, texts, "1,abc") +
                 ConnectionLine("Connection2", in, "0x22445505", inSlots, "\"T\",\"\",\"20\"", "1,300"),
             {c1 + "Max Consumer Number: Field value has wrong data type or is out of range (1 through 15).",
              E + "Connection2 - Max Consumer Number: Field value has wrong data type or is out of range (1 through "
                  "15)."}},
        },
        "MaxSafetyConnections = 4;\n");

    // The words judged are those of the entry as it stands, not as last read: a safety input
    // connection turned into an output one, or a safety connection made in the program.
    ConnEds eds(kReferenced + "[Connection Manager]\nMaxSafetyConnections = 4;\n" +
                ConnectionLine("Connection1", in, "0x22645505", inSlots, texts, "1,1"));
    ASSERT_NE(eds.doc, nullptr);
    ConnEntry* turned = eds.Connection(1);
    ASSERT_NE(turned, nullptr);
    // Only the direction changes; the parameter word read as 0x22645505 stays. It was valid for
    // the input connection and is not among the two words allowed for an output.
    turned->m_nDirection = 1;
    // These texts are not in the order of the line: the four configuration slots come first, then
    // the O->T and T->O slots. Use the CRS_ indexes where a single slot is meant.
    turned->m_strSlotTexts = {"", "", "", "", "Param1", "8", "", "Param1", "0", ""};
    turned->m_strAsync.clear();
    Strings findings = eds.ManagerFindings();
    ASSERT_FALSE(findings.empty());
    // Only the first finding is compared, as the turned entry may bring others; the assertion
    // above keeps the index valid.
    EXPECT_EQ(findings[0], c1 + "Only 0x22445505 or 0x66445505 is valid value in safety output connection.");
    const EntryId id{2, EntryKindValue(EK_Normal)};
    auto* made = dynamic_cast<ConnEntry*>(eds.Manager()->AddEntry(nullptr, &id));
    ASSERT_NE(made, nullptr);
    made->m_bSafety = 1;
    // For an entry made in memory the application type is held apart from this word: 0x00040001
    // and type 2 together stand for what the file would give as 0x02040001.
    made->m_dwClassesAndTriggers = 0x00040001;
    made->m_nApplicationType = 2;
    made->m_nSizeSupport = 5;
    made->m_nOTRealTimeFormat = made->m_nTORealTimeFormat = 5;
    made->m_nOTConnectionTypes = made->m_nTOConnectionTypes = 4;
    made->m_nOTPriorities = made->m_nTOPriorities = 2;
    // Nothing was read for this entry, so the stored word is still 0. The encoder builds it from
    // the fields: priorities 2 and 2, types 4 and 4, formats 5 and 5, size support 5, which gives
    // 0x22445505.
    EXPECT_EQ(made->m_dwConnectionParameters, 0u);
    EXPECT_EQ(made->EncodeConnectionParameters(), 0x22445505u);
    // A check that judged the stored 0 would report the word of Connection2 as invalid. Other
    // findings are let through, since the new entry has neither a name nor a path.
    for (const std::string& finding : eds.ManagerFindings())
        EXPECT_EQ(finding.find("Connection2 - Only"), std::string::npos) << finding;
}

TEST(ConnChecksTest, KeywordEntriesAndSafetyMaxima)
{
    // MaxConnEstTime is trimmed and judged as UINT, named by its own section; the object class
    // keywords of a connection manager are not judged.
    ConnEds eds(kPorts + "[Connection Manager2]\nMaxConnEstTime = x;\n"
                         "[Connection Manager]\nRevision = abc;\nMaxConnEstTime = 7;\n"
                         "MaxSafetyConnections = 4;\nMaxSafetyInputCnxns = 5;\nMaxSafetyOutputCnxns = 300;\n");
    ASSERT_NE(eds.doc, nullptr);
    // The argument picks the numbered section, and the finding has to carry that section's name.
    // The default is the section without a number.
    EXPECT_EQ(eds.ManagerFindings(2),
              Strings{"Error: [Connection Manager2] - MaxConnEstTime - Field value has wrong data type (0 to 65535 or "
                      "0x0 to 0xFFFF)."});
    // Set on the entry itself, so that the spaces reach the check whatever the reader does with
    // them.
    eds.Manager()->GetConnClassEntry()->m_strMaxConnEstTime = " 70000 ";
    // The input maximum 5 exceeds the total of 4. The output maximum 300 is reported for its range
    // alone and is not compared with the total as well. Revision = abc brings no finding.
    EXPECT_EQ(eds.ManagerFindings(), (Strings{E + "MaxSafetyInputCnxns > MaxSafetyConnections.",
                                              E + "MaxSafetyOutputCnxns - Field value is out of range (0-255).",
                                              E + "MaxConnEstTime - " + kUINTRange}));
    // The check writes the trimmed text back into the entry, even when the value is then found out
    // of range.
    EXPECT_EQ(eds.Manager()->GetConnClassEntry()->m_strMaxConnEstTime, "70000");

    // Without MaxSafetyConnections nothing is compared.
    eds.Manager()->m_strMaxSafetyConnections.clear();
    // 2 is within the range, so the output maximum drops out of the findings. The input maximum is
    // still 5 and passes now that there is no total. An empty MaxConnEstTime is accepted too.
    eds.Manager()->m_strMaxSafetyOutputCnxns = "2";
    eds.Manager()->GetConnClassEntry()->m_strMaxConnEstTime.clear();
    EXPECT_EQ(eds.ManagerFindings(), Strings{});
}

TEST(ConnChecksTest, KeywordsTheSectionsDoNotKnow)
{
    // What a section reads itself is a duplicate or public keyword as a vendor's: so no keyword
    // is written twice or read back as something else.
    ConnEds eds(kPorts + "[Connection Manager1]\n[Connection Manager]\n");
    ASSERT_NE(eds.doc, nullptr);
    const std::string dup = " - Duplicate Entry or Public Entry.";
    // Foo is listed twice to get a real duplicate; only its second occurrence is reported.
    // ConnectionX1 and Service_Description resemble the section's own keywords but do not match
    // them, so they stay valid as vendor-specific ones.
    for (const char* keyword : {"Foo", "Foo", "Connection12", "ConnectionX1", "PITNS", "PITNS_usec", "Object_Name",
                                "MaxConnEstTime", "Exclude_AggregationZ", "Service_Description3", "Service_Description",
                                "ConnectivityTestConnect1"}) {
        // Each section takes ownership of the entry it is given, so two separate entries are made
        // per keyword.
        eds.Manager(0)->AddVendSpecEntry(VendorEntry(keyword));
        eds.Manager(1)->AddVendSpecEntry(VendorEntry(keyword));
    }
    // Twelve entries give nine findings: the first Foo, ConnectionX1 and Service_Description are
    // accepted. Keywords with a fixed spelling, such as PITNS, get the longer message, and those
    // matched by a pattern, such as Connection12, get "Public Entry" alone.
    EXPECT_EQ(eds.ManagerFindings(0),
              (Strings{E + "Foo" + dup, E + "Connection12 - Public Entry.", E + "PITNS" + dup, E + "PITNS_usec" + dup,
                       E + "Object_Name" + dup, E + "MaxConnEstTime" + dup, E + "Exclude_AggregationZ - Public Entry.",
                       E + "Service_Description3 - Public Entry.", E + "ConnectivityTestConnect1 - Public Entry."}));
    const std::string E1 = "Error: [Connection Manager1] - ";
    // A numbered section knows fewer keywords of its own. Object_Name, Exclude_AggregationZ,
    // Service_Description3 and ConnectivityTestConnect1 are reported above but pass here as
    // vendor-specific.
    EXPECT_EQ(eds.ManagerFindings(1), (Strings{E1 + "Foo" + dup, E1 + "Connection12 - Public Entry.", E1 + "PITNS" + dup,
                                               E1 + "PITNS_usec" + dup, E1 + "MaxConnEstTime" + dup}));
}

TEST(ConnChecksTest, ConnectionNamesAcrossSections)
{
    // Only the keyword and the name vary; words, slots and path are the ones that pass, so any
    // finding comes from the names.
    auto line = [](const std::string& keyword, const std::string& name) {
        return ConnectionLine(keyword, kTT, kCP, kSlots, "\"" + name + "\",\"\",\"20\"");
    };
    // Name A occurs twice in [Connection Manager], where Connection2 repeats Connection1. In
    // [Connection Manager1], Connection3 meets A once, as the names of the first section count
    // once each. Connection4 meets it twice, there and in Connection3, and is reported twice. B,
    // shared by Connection8 and Connection5, gives no finding. The section without a number comes
    // last in the file, yet its findings come first.
    ConnEds eds(kPorts + "[Connection Manager1]\n" + line("Connection3", "A") + line("Connection4", "A") +
                line("Connection8", "B") + "[Connection Manager2]\n" + line("Connection5", "B") +
                "[Connection Manager]\n" + line("Connection1", "A") + line("Connection2", "A"));
    ASSERT_NE(eds.doc, nullptr);
    // [Connection Manager] first, then each numbered section against its names and its own; a
    // name two numbered sections share is not one of them.
    EXPECT_EQ(eds.ConnectionFindings(),
              (Strings{E + "Connection2 - Duplicate Connection Name.",
                       "Error: [Connection Manager1] - Connection3 - Duplicate Connection Name.",
                       "Error: [Connection Manager1] - Connection4 - Duplicate Connection Name.",
                       "Error: [Connection Manager1] - Connection4 - Duplicate Connection Name."}));
}

TEST(ConnChecksTest, NumbersTheReaderWouldGiveAreNoneANumberedSectionHolds)
{
    // The reader numbers the ConnectionN of [Connection Manager] 1, 2, ... and ends the load
    // when a [Connection ManagerN] holds a new number; a file so numbered is not saved.
    ConnEds eds(kPorts + "[Connection Manager1]\n" + ConnectionLine("Connection2", kTT, kCP, kSlots) +
                "[Connection Manager]\n" + ConnectionLine("Connection1", kTT, kCP, kSlots));
    ASSERT_NE(eds.doc, nullptr);
    // Before any change the numbers are 1 in this section and 2 in [Connection Manager1], so they
    // do not collide.
    EXPECT_EQ(eds.ManagerFindings(), Strings{});
    ConnSection* manager = eds.Manager();
    // The entries are filled just far enough to pass the other checks: names of their own, a path,
    // a trigger, a connection type each way and both sizes, which lets the formats stay empty. The
    // only finding left is then the one about numbering.
    for (int n : {3, 4}) {
        const EntryId id{n, EntryKindValue(EK_Normal)};
        auto* added = dynamic_cast<ConnEntry*>(manager->AddEntry(nullptr, &id));
        ASSERT_NE(added, nullptr);
        added->m_strName = "N" + std::to_string(n);
        added->m_strPath = "20 04";
        added->m_dwClassesAndTriggers = 0x00010002;
        added->m_nOTConnectionTypes = added->m_nTOConnectionTypes = 4;
        added->m_strSlotTexts[CRS_OTSize] = added->m_strSlotTexts[CRS_TOSize] = "8";
    }
    // Entries 3 and 4 remain and would be read back as 1 and 2. The 2 is already held by
    // [Connection Manager1], so the finding names Connection2, the future number, although no
    // entry here has it now.
    ASSERT_TRUE(manager->RemoveEntry(eds.Connection(1)));
    EXPECT_EQ(eds.ManagerFindings(),
              Strings{E + "Connection2 - Duplicate connection entry keyword in [Connection Manager(N)] sections after "
                          "renumbering ConnectionNs."});
    // The finding is an error, so saving has to be refused, with a box that tells the user.
    EXPECT_FALSE(eds.doc->SaveEDS(eds.path));
    EXPECT_EQ(eds.Boxes().back(), "This file contains errors that must be fixed before saving.");
}

TEST(ConnChecksTest, ConnectionTargets)
{
    // A ConnectionTargetN names the ConnectionN of its number in any connection manager section.
    ConnEds eds(kPorts + "[Connection Manager1]\n" + ConnectionLine("Connection2", kTT, kCP, kSlots) +
                "[Connection Manager]\n" + ConnectionLine("ProxyConnect3", kTT, kCP, kSlots) +
                "[Connection Configuration]\n" + kConfigHeader + "Revision = 1;\nConnectionTarget2 = \"Out\";\nConnectionTarget3 = \"In\";\n"
                "ConnectionTarget4 = \"\";\nConnectionTarget5 = \"a\\q\", {1, {\"eng\", 0xDA, 4, \"x\"}};\n");
    ASSERT_NE(eds.doc, nullptr);
    const std::string C = "Error: [Connection Configuration] - ";
    EXPECT_EQ(eds.Findings(kSectionKindConnectionConfiguration),
              (Strings{C + "ConnectionTarget3 - Corresponding Connection3 entry cannot be referenced.",
                       C + "ConnectionTarget4 - Corresponding Connection4 entry cannot be referenced.",
                       C + "ConnectionTarget4 - Name: This required field is empty.",
                       C + "ConnectionTarget5 - Corresponding Connection5 entry cannot be referenced.",
                       "Warning: [Connection Configuration] - ConnectionTarget5 - Name: " + kBackslash}));
    // The check writes the international name anew: one without strings shows as empty.
    auto* target = dynamic_cast<ConnTargetEntry*>(eds.Config()->FindEntryByKeyword("ConnectionTarget2"));
    ASSERT_NE(target, nullptr);
    // The text is that of an international name with a count of 0.
    target->m_strIntlName = "{\r\n0,\r\n}";
    // Run for its effect on the entry; the findings themselves were compared above.
    eds.Findings(kSectionKindConnectionConfiguration);
    EXPECT_EQ(target->m_strIntlName, "");
}

TEST(ConnChecksTest, MappingFormatAndImagesFromRevision3)
{
    const std::string C = "Error: [Connection Configuration] - ";
    const std::string CW = "Warning: [Connection Configuration] - ";
    const std::string kUINT = "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).";
    // An image list starts with two empty fields, followed by pairs of size and path. The path may
    // be left out, as for size 16.
    const std::string images = "O2TImages = ,, 16;\nT2OImages = ,, 8, \"20 04\";\n";
    // Revision 2 asks for neither MappingFormat nor images, while 3 asks for all of them. Of the
    // formats tried, 0, 1 and 150 pass, 50 and 200 are reserved and give a warning, and 70000 and
    // abc are errors. In the last case O2TImages holds two pairs, 0 with a path and x without one:
    // the zero size is a warning, the x an error, and each finding quotes its pair.
    const std::vector<Case> cases = {
        {"Revision = 3;\n",
         {C + "MappingFormat - This conditional field is empty.", C + "O2TImages - Does not contain any Image Size.",
          C + "T2OImages - Does not contain any Image Size."}},
        {"Revision = 2;\n", {}},
        {"Revision = ;\n", {C + "Revision - This required field is empty."}},
        {"Revision = 3;\nMappingFormat = 1;\n" + images, {}},
        {"Revision = 3;\nMappingFormat = 150;\n" + images, {}},
        {"Revision = 3;\nMappingFormat = 0;\n" + images, {}},
        {"Revision = 3;\nMappingFormat = 50;\n" + images, {CW + "MappingFormat - Field value is reserved."}},
        {"Revision = 3;\nMappingFormat = 200;\n" + images, {CW + "MappingFormat - Field value is reserved."}},
        {"Revision = 3;\nMappingFormat = 70000;\n" + images,
         {C + "MappingFormat - Field value is out of range (0-65535)."}},
        {"Revision = 3;\nMappingFormat = abc;\n" + images, {C + "MappingFormat - " + kUINT}},
        {"Revision = 3;\nMappingFormat = 1;\nO2TImages = ,, 0, \"20 04\", x;\nT2OImages = ,, 8, \"a\\q\";\n",
         {CW + "O2TImages (Image Size,Path = 0,\"20 04\") - Image Size is 0.",
          C + "O2TImages (Image Size,Path = x,) - Image Size: " + kUINT,
          CW + "T2OImages (Image Size,Path = 8,\"a\\q\") - Image Path: " + kBackslash}},
    };
    for (const Case& c : cases) {
        ConnEds eds("[Connection Configuration]\n" + kConfigHeader + c.line);
        ASSERT_NE(eds.doc, nullptr) << c.line << ::testing::PrintToString(eds.Boxes());
        EXPECT_EQ(eds.Findings(kSectionKindConnectionConfiguration), c.findings) << c.line;
    }

    // MappingFormat is trimmed in place.
    ConnEds eds("[Connection Configuration]\n" + kConfigHeader + "Revision = 3;\nMappingFormat = 1;\n" + images);
    ASSERT_NE(eds.doc, nullptr);
    // The spaces are put on the entry after loading, so it is the check that has to remove them.
    // It accepts the value 1 without a finding and leaves the trimmed text behind.
    eds.Config()->GetConnConfigEntry()->m_strMappingFormat = " 1 ";
    EXPECT_EQ(eds.Findings(kSectionKindConnectionConfiguration), Strings{});
    EXPECT_EQ(eds.Config()->GetConnConfigEntry()->m_strMappingFormat, "1");
}
