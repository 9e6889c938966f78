// The object class checks: required values by section kind, the attribute and service lists
// with their reserved codes, the Modbus passthrough rule, service descriptions, and the
// keywords a vendor may not use.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ObjectClassSection.h"

#include <gtest/gtest.h>

namespace {

// The kind of [Identity Class], the section most checks here run on.
constexpr int kIdentity = 27;

// An [Identity Class] that passes every check, followed by the given keywords.
std::string Identity(const std::string& keywords)
{
    // The keywords go behind a set of values that pass, so the findings of a test come from its
    // own keywords alone. Each keyword needs its own line end, as nothing is added behind it.
    return "[Identity Class]\n"
           " Revision = 1;\n Object_Name = \"Identity Object\";\n Object_Class_Code = 0x01;\n MaxInst = 1;\n"
           " Number_Of_Static_Instances = 1;\n Max_Number_Of_Dynamic_Instances = 0;\n" +
           keywords;
}

ObjectClassEntry* EntryOf(const ClassEds& eds, int kind)
{
    // Null when the document lacks the section or it is of another class. The tests that use the
    // result at once rely on having loaded an [Identity Class].
    auto* section = dynamic_cast<ObjectClassSection*>(eds.Get(kind));
    return section ? section->GetClassEntry() : nullptr;
}

// Shared by the three count values, which accept the whole unsigned 32 bit range.
const std::string kUdintType = "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).";
// Expected for the values that writing fills in, the object name and class code. Other empty
// values get the shorter text without the promise.
const std::string kAutomatic = "This required field is empty, TARNO will add automatically when you save file.";

}  // namespace

// Findings are compared in order, which is the order of the keywords in the section. In the case
// of wrong values, 0x100000000 is one above the largest value, -1 is below the smallest and x is
// no number, so all three give the same text. Revision 0 is a number but refused, and class code 7
// raises nothing.
TEST(ObjectClassChecksTest, SingleValues)
{
    struct Case {
        std::string text;
        Strings findings;
    };
    const Case cases[] = {
        {Identity(""), {}},
        {"[Identity Class]\n",
         {"[Identity Class] - Revision - This required field is empty.",
          "[Identity Class] - Object_Name - " + kAutomatic, "[Identity Class] - Object_Class_Code - " + kAutomatic,
          "[Identity Class] - MaxInst - This required field is empty.",
          "[Identity Class] - Number_Of_Static_Instances - This required field is empty.",
          "[Identity Class] - Max_Number_Of_Dynamic_Instances - This required field is empty."}},
        {"[Identity Class]\n Revision = 0;\n Object_Name = \"A\\B\";\n Object_Class_Code = 7;\n MaxInst = x;\n"
         " Number_Of_Static_Instances = -1;\n Max_Number_Of_Dynamic_Instances = 0x100000000;\n",
         {"[Identity Class] - Revision - Field value is 0.",
          "[Identity Class] - Object_Name - Do not use \\ as a simple character, but only in String Escape Sequences.",
          "[Identity Class] - MaxInst - " + kUdintType, "[Identity Class] - Number_Of_Static_Instances - " + kUdintType,
          "[Identity Class] - Max_Number_Of_Dynamic_Instances - " + kUdintType}},
        // [Drive Data Class] has no class code the check could judge.
        {"[Drive Data Class]\n Revision = 1;\n Object_Name = \"Drive Data Object\";\n Object_Class_Code = 1;\n"
         " MaxInst = 1;\n Number_Of_Static_Instances = 1;\n Max_Number_Of_Dynamic_Instances = 0;\n",
         {}},
    };
    for (const Case& c : cases) {
        ClassEds eds(c.text);
        ASSERT_TRUE(eds.doc) << c.text;
        // The only case without an [Identity Class] holds a [Drive Data Class], whose kind is 63.
        int kind = eds.Get(kIdentity) ? kIdentity : 63;
        EXPECT_EQ(eds.Check(kind), c.findings) << c.text;
    }
}

// Validates a bare entry for each kind, with every value empty, and builds the expected findings
// from the three flags. Kind 22 needs only its revision and kind 9 only MaxInst, while kinds 23
// and 27 need all of them.
TEST(ObjectClassChecksTest, RequiredValuesByKind)
{
    // The sections that embed an object class entry need not have every value.
    struct Case {
        int kind;
        bool revision;
        bool maxInst;
        bool counts;
    };
    const Case cases[] = {
        {9, false, true, false},   {11, false, false, false}, {12, false, false, false}, {13, false, false, false},
        {15, false, false, false}, {22, true, false, false},  {23, true, true, true},     {27, true, true, true},
    };
    for (const Case& c : cases) {
        ObjectClassEntry entry;
        // The check chooses its required values by the section kind inside the entry's kind word,
        // so the word has to be set before Validate.
        entry.m_dwKind = EntryWordInSection(0x01060000u | static_cast<ItemKind>(c.kind), entry.m_dwKind);
        // The stem is what the findings show between the brackets.
        entry.m_strKeywordStem = "S";
        // With this off, the empty object name and class code give no findings, and only the
        // values under test remain.
        entry.m_bCheckObjectHeader = 0;
        CErrorLog log;
        // There is no document here: the entry is checked on its own and the log receives the
        // findings.
        entry.Validate(&log, nullptr);
        Strings expected;
        if (c.revision)
            expected.push_back("[S] - Revision - This required field is empty.");
        if (c.maxInst)
            expected.push_back("[S] - MaxInst - This required field is empty.");
        // The two counts are required together or not at all, so one flag serves both.
        if (c.counts) {
            expected.push_back("[S] - Number_Of_Static_Instances - This required field is empty.");
            expected.push_back("[S] - Max_Number_Of_Dynamic_Instances - This required field is empty.");
        }
        EXPECT_EQ(LogTexts(log), expected) << c.kind;
    }
}

// Service codes fall into bands: 0x63 passes, 0x64 and 0x7F are reserved, 0x80 to 0xFF are invalid
// and 0x100 no longer fits a byte. In braces the first value is the service and the rest are
// attributes. A star is accepted as the sole attribute, as in {0x0E, *}, but not after a number,
// as in {0x0E, 1, *}. Positions in the messages count from 1, and empty fields count too.
TEST(ObjectClassChecksTest, ServicesAndAttributes)
{
    const std::string cs = "[Identity Class] - Class_Services - ";
    const std::string ia = "[Identity Class] - Instance_Attributes - ";
    struct Case {
        std::string keywords;
        Strings findings;
    };
    const Case cases[] = {
        {" Class_Services = 0x10, 0x01, 0x63;\n", {}},
        {" Class_Services = 0x00, 0x1D, 0x31, 0x64, 0x7F;\n",
         {cs + "Service ID '0x00' in Service 1 is reserved.", cs + "Service ID '0x1D' in Service 2 is reserved.",
          cs + "Service ID '0x31' in Service 3 is reserved.", cs + "Service ID '0x64' in Service 4 is reserved.",
          cs + "Service ID '0x7F' in Service 5 is reserved."}},
        {" Class_Services = 0x80, 0xFF;\n",
         {cs + "Service ID '0x80' in Service 1 is invalid.", cs + "Service ID '0xFF' in Service 2 is invalid."}},
        {" Class_Services = 0x100;\n", {cs + "Service ID '0x100' in Service 1: Field value is out of range (0-255)."}},
        {" Class_Services = {0x0E, *}, {0x0E, 1, *}, {0x10, , 2};\n",
         {cs + "Attribute ID '*' in Service 2: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).",
          cs + "Attributes ID is missing in Service 3."}},
        {" Class_Services = , {, 1};\n",
         {cs + "Service is missing in field 1.", cs + "Service ID is missing in field 2."}},
        {" Instance_Attributes = 1, , x;\n",
         {ia + "Attributes ID is missing in field 2.",
          ia + "Attribute ID 'x': Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."}},
    };
    for (const Case& c : cases) {
        ClassEds eds(Identity(c.keywords));
        ASSERT_TRUE(eds.doc) << c.keywords;
        EXPECT_EQ(eds.Check(kIdentity), c.findings) << c.keywords;
    }
}

// Braces are taken off a service that has no attributes, which changes the stored text and shows a
// box. {0x0E, 1, 2} keeps its braces because its attributes need them.
TEST(ObjectClassChecksTest, BracesAroundALoneServiceAreRemovedOnce)
{
    // A lone service whose braces hold a comment gives the comment to its field.
    ClassEds eds(Identity(" Class_Services = {0x0E};\n Instance_Services = {0x0E, 1, 2},\n {0x10 $ inner\n };\n"));
    ASSERT_TRUE(eds.doc);
    // The first check, that of the load, shows the box and rebuilds the text.
    EXPECT_EQ(eds.Boxes(), (Strings{"[Identity Class] - Class_Services - Braces will be removed from service 1 (0x0E) "
                                    "as Attribute IDs are not associated.",
                                    "[Identity Class] - Instance_Services - Braces will be removed from service 2 "
                                    "(0x10) as Attribute IDs are not associated."}));
    EXPECT_EQ(eds.Check(kIdentity), Strings{});
    // Still the two boxes of the load: the fields were already rebuilt without braces, so the
    // second check had nothing to remove.
    EXPECT_EQ(eds.Boxes().size(), 2u);
    // The comment that stood inside the braces now follows the field, and the service with
    // attributes puts the whole list on lines of its own.
    const std::string written = eds.Write(kIdentity);
    EXPECT_NE(written.find(Crlf("        Class_Services = 0x0E;\n"
                                "        Instance_Services =\n"
                                "                {0x0E,1,2},\n"
                                "                0x10;                   $ inner\n")),
              std::string::npos)
        << written;

    // With the expert settings on, the warnings are gone from the log; the box is still shown.
    ClassEds quiet(Identity(" Class_Services = 0x1D;\n Instance_Services = 0x80;\n"));
    ASSERT_TRUE(quiet.doc);
    // Set after the load, so the check made while loading still ran without them. Only the Check
    // call below sees both settings.
    quiet.host.settings.optionExpertMode = 1;
    quiet.host.settings.expertMode = 1;
    // Puts the braces back to give the next check something to remove. Index 1 is the first
    // service here, the one the box calls service 1.
    EntryOf(quiet, kIdentity)->m_classServices[1] = "{0x1D}";
    // The reserved code 0x1D is silenced, but the invalid code 0x80 is still reported: expert mode
    // hides warnings and not errors.
    EXPECT_EQ(quiet.Check(kIdentity),
              Strings{"[Identity Class] - Instance_Services - Service ID '0x80' in Service 1 is invalid."});
    EXPECT_EQ(quiet.Boxes(), Strings{"[Identity Class] - Class_Services - Braces will be removed from service 1 "
                                     "(0x1D) as Attribute IDs are not associated."});
}

// A missing list gives two findings, one for the entry and one for the service. The service is
// found by its number and not by its spelling, as 81 equals 0x51, and also counts inside braces
// with attributes.
TEST(ObjectClassChecksTest, ModbusPassthroughService)
{
    // Every other required value is present, so only the service findings can appear.
    const std::string modbus = "[Modbus Class]\n Revision = 1;\n Object_Name = \"Modbus Object\";\n"
                               " Object_Class_Code = 0x44;\n MaxInst = 1;\n Number_Of_Static_Instances = 1;\n"
                               " Max_Number_Of_Dynamic_Instances = 0;\n";
    const std::string missing = "[Modbus Class] - Instance_Services - This required entry is missing.";
    const std::string noPassthrough =
        "[Modbus Class] - Instance_Services - Required Modbus Passthrough service (0x51) is missing.";
    struct Case {
        std::string keywords;
        Strings findings;
    };
    const Case cases[] = {
        {"", {missing, noPassthrough}},
        {" Instance_Services = 0x0E;\n", {noPassthrough}},
        {" Instance_Services = 0x0E, {0x51, 1};\n", {}},
        // A code is remembered when it passes the USINT check, before the reserved test.
        {" Instance_Services = 81;\n", {}},
    };
    for (const Case& c : cases) {
        ClassEds eds(modbus + c.keywords);
        ASSERT_TRUE(eds.doc) << c.keywords;
        EXPECT_EQ(eds.Check(85), c.findings) << c.keywords;
    }
}

// The first record has a bare 0x as its code and empty quotes for name and path, which all count
// as missing. Its empty data fields raise nothing.
TEST(ObjectClassChecksTest, ServiceDescriptionRecords)
{
    ClassEds eds(Identity(" Service_Description1 = 0x, \"\", \"\", , ;\n"
                          " Service_Description2 = \" 0x4B \", \" N \", \" P \", Param1, {1, 2};\n"));
    ASSERT_TRUE(eds.doc);
    ObjectClassEntry* entry = EntryOf(eds, kIdentity);
    // Data typed in a form that would not read back as one field.
    entry->m_serviceDescriptions[1]->m_strRequestData = "1 2";
    // The data 1 2 is the only finding for the second record: the blanks inside its quoted code,
    // name and path are no error.
    EXPECT_EQ(eds.Check(kIdentity),
              (Strings{"[Identity Class] - Service Code is missing in Service_Description1.",
                       "[Identity Class] - Name is missing in Service_Description1.",
                       "[Identity Class] - Service Application Path is missing in Service_Description1.",
                       "[Identity Class] - Service_Description2 - Field 4: Invalid Field Value. It cannot be written "
                       "as read."}));
    // The list counts from 0, so index 1 is Service_Description2. Its texts have lost the blanks
    // they were given inside the quotes.
    const ServiceDescription& trimmed = *entry->m_serviceDescriptions[1];
    EXPECT_EQ(trimmed.m_strServiceName, "N");
    EXPECT_EQ(trimmed.m_strServicePath, "P");
}

// Whether a keyword is public depends on the section: Object_Authorization is taken in kind 93 but
// free in kind 27. Case does not matter, as instance_services is recognised too, and the finding
// repeats the vendor's spelling.
TEST(ObjectClassChecksTest, KeywordsTheSectionWritesArePublic)
{
    // A vendor entry of a keyword the section writes itself would be written twice.
    struct Case {
        std::string section;
        int kind;
        std::string keyword;
        bool isPublic;
    };
    const Case cases[] = {
        {"EtherNet/IP Security Class", 94, "Revision", true},
        {"Certificate Management Class", 95, "instance_services", true},
        {"CIP Security Class", 93, "Object_Authorization", true},
        {"Ingress Egress Class", 115, "Maintain_Existing_Connection", true},
        {"Time Sync Class", 84, "AssociatedInterfaceObjects", true},
        {"PRP Class", 97, "Nodes_Table_Support", true},
        {"DLR Class", 23, "Redunant_Gateway_Capable", true},
        {"Identity Class", 27, "Object_Authorization", false},
        {"Identity Class", 27, "Descriptor", false},
        {"ParamClass", 9, "CfgAssemblyExa", true},
    };
    for (const Case& c : cases) {
        ClassEds eds("[" + c.section + "]\n");
        ASSERT_TRUE(eds.doc) << c.section;
        Section* section = eds.Get(c.kind);
        // The section is only a header and has findings of its own. They are logged before the
        // vendor entry is added, to be subtracted later.
        CErrorLog before;
        section->Validate(&before, eds.doc.get());
        auto vendor = std::make_unique<NewVendSpecEntry>(c.keyword);
        vendor->m_fields = {"", "", "", "1", ""};
        // The section takes over the entry, so vendor must not be used after this call.
        section->AddVendSpecEntry(std::move(vendor));
        Strings findings = eds.Check(c.kind);
        std::string duplicate = "[" + c.section + "] - " + c.keyword + " - Duplicate Entry or Public Entry.";
        EXPECT_EQ(std::find(findings.begin(), findings.end(), duplicate) != findings.end(), c.isPublic) << c.keyword;
        // The vendor entry may add the duplicate finding and nothing else, so a keyword that is
        // not public leaves the count as it was.
        EXPECT_EQ(findings.size(), LogTexts(before).size() + (c.isPublic ? 1 : 0)) << c.keyword;
    }
}
