// [ParamClass]: reading with its repairs and [Assembly] lookups, the written layout, the
// checks, and paste.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "model/EDSComplexDataFieldSets.h"
#include "sections/objectclass/ParamClassEntry.h"
#include "sections/objectclass/ParamClassSection.h"

#include <gtest/gtest.h>

namespace {

// The section kind by which Get, Write, Check and CreateSection address [ParamClass].
constexpr int kParamClass = 9;
// The assemblies that [ParamClass] may name; [Assembly] is kept whole until it has its class.
const std::string kAssembly = "[Assembly]\n Assem10 = \"a\", \"\", 0,,,;\n AssemExa2 = \"b\", \"\", 0,,,;\n";

// Gives the section's typed entry for tests that change members directly, or null when the section
// is absent or of another class.
ParamClassEntry* EntryOf(const ClassEds& eds)
{
    auto* section = dynamic_cast<ParamClassSection*>(eds.Get(kParamClass));
    return section ? section->GetClassEntry() : nullptr;
}

}  // namespace

// Compares the full text of a section that uses nearly all of its keywords with that of one that
// has almost none.
TEST(ParamClassSectionTest, WritesItsLayout)
{
    // The assemblies come along because both references are looked up while reading; one that
    // names no entry would be dropped with a box and be missing from the output.
    ClassEds eds(kAssembly + "[paramclass]   $ behind\n"
                             " instance_services = 0x0E;\n"
                             " class_attributes = 1, 2;\n"
                             " SafetyCfgAssembly = 0x0A;\n"
                             " CfgAssemblyExa = AssemExa2;\n"
                             " CfgAssembly = 0x0;\n"
                             " Descriptor = 9;\n"
                             " MaxInst = 0x0A;\n"
                             " Object_Class_Code = 0x99;\n"
                             " Object_Name = \"Params\";\n"
                             " $ before revision\n"
                             " Revision = 1;\n"
                             " 1_Extra = 1;\n"
                             " Service_Description1 = 0x4B, \"N\", \"P\", , ;\n"
                             " Extra = 2;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // Numbers are written in one notation for each keyword: MaxInst 0x0A becomes 10, CfgAssembly
    // 0x0 becomes 0, and Descriptor 9 becomes 0x0009. SafetyCfgAssembly 0x0A becomes 10, the
    // number of Assem10. Extra is written before 1_Extra, which begins with a digit, although the
    // file had them the other way round.
    EXPECT_EQ(eds.Write(kParamClass), Crlf("[ParamClass]    $ behind\n"
                                           "    $ before revision\n"
                                           "        Revision = 1;\n"
                                           "        Object_Name = \"Parameter Object\";\n"
                                           "        Object_Class_Code = 0x0F;\n"
                                           "        MaxInst = 10;\n"
                                           "        Descriptor = 0x0009;\n"
                                           "        CfgAssembly = 0;\n"
                                           "        CfgAssemblyExa = AssemExa2;\n"
                                           "        SafetyCfgAssembly = 10;\n"
                                           "        Class_Attributes =\n"
                                           "                1,\n"
                                           "                2;\n"
                                           "        Instance_Services = 0x0E;\n"
                                           "        Service_Description1 = \n"
                                           "                0x4B,\n"
                                           "                \"N\",\n"
                                           "                \"P\",\n"
                                           "                ,\n"
                                           "                ;\n"
                                           "        Extra = 2;\n"
                                           "        1_Extra = 1;\n"
                                           "\n"));
    // Without the values that are always written, and without Object_Class_Code.
    ClassEds bare("[ParamClass]\n Object_Name = \"x\";\n");
    ASSERT_TRUE(bare.doc);
    // MaxInst, Descriptor and CfgAssembly appear with zeros though the file had none of them.
    // Revision is left out, where [Keeper] and [QoS Class] write it with an empty value.
    EXPECT_EQ(bare.Write(kParamClass), Crlf("[ParamClass]\n"
                                            "        Object_Name = \"Parameter Object\";\n"
                                            "        Object_Class_Code = 0x0F;\n"
                                            "        MaxInst = 0;\n"
                                            "        Descriptor = 0x0000;\n"
                                            "        CfgAssembly = 0;\n"
                                            "\n"));
}

// For each repair, checks the box and what the next save contains, since a value can be corrected,
// dropped or fatal to the load.
TEST(ParamClassSectionTest, RepairsAreAnnounced)
{
    // Three cases share this box: a CfgAssembly of 5, an empty one and a missing one. The last two
    // count as not 0 while reading, even though a missing CfgAssembly is later written as 0.
    const std::string notZero = "WARNING: [ParamClass] - CfgAssemblyExa - This optional Entry (with its comments) "
                                "will be removed from the EDS, as CfgAssembly is not 0.";
    const std::string removed = "\nThis entry (with its comments) has been removed from the EDS.";
    // One load with its boxes and its effect on the written section. The last member defaults to
    // true, so only the cases that end the load have to name it.
    struct Case {
        std::string keywords;
        Strings boxes;
        // The line the value is written as ("" when it is not written), or the load ends.
        std::string written;
        bool loads = true;
    };
    // The same kind of mistake is treated by keyword. Text that is no number removes
    // SafetyCfgAssembly and reading goes on to Revision, but in Descriptor it ends the load. A
    // Descriptor that is too large is cut to its low 16 bits, so 0x12345 becomes 0x2345, while an
    // empty one becomes 0x0000 without a box. Boxes name a keyword as the file spells it, hence
    // "revision" in lower case.
    const Case cases[] = {
        {" CfgAssembly = 0;\n CfgAssemblyExa = AssemExa2;\n", {}, "CfgAssemblyExa = AssemExa2;"},
        {" CfgAssembly = 5;\n CfgAssemblyExa = AssemExa2;\n", {notZero}, ""},
        {" CfgAssembly = ;\n CfgAssemblyExa = AssemExa2;\n", {notZero}, ""},
        {" CfgAssemblyExa = AssemExa2;\n", {notZero}, ""},
        {" CfgAssembly = 0;\n CfgAssemblyExa = AssemExa9;\n",
         {"[ParamClass] - CfgAssemblyExa - AssemExa9 cannot be referenced." + removed}, ""},
        {" CfgAssembly = 0;\n CfgAssemblyExa = ;\n",
         {"WARNING: [ParamClass] - CfgAssemblyExa - This conditional Entry (with its comments) will be removed from "
          "the EDS, as it is empty."},
         ""},
        {" SafetyCfgAssembly = 0x0A;\n", {}, "SafetyCfgAssembly = 10;"},
        {" SafetyCfgAssembly = abc;\n Revision = 1;\n",
         {"[ParamClass] - SafetyCfgAssembly - Field value has wrong data type." + removed}, "Revision = 1;"},
        {" SafetyCfgAssembly = 3;\n", {"[ParamClass] - SafetyCfgAssembly - Assem3 cannot be referenced." + removed}, ""},
        {" SafetyCfgAssembly = ;\n",
         {"WARNING: [ParamClass] - SafetyCfgAssembly - This conditional Entry (with its comments) will be removed "
          "from the EDS, as it is empty."},
         ""},
        {" Descriptor = 0x12345;\n",
         {"[ParamClass] - Descriptor - Field value is out of range (0x0000-0xFFFF). It is set to 0x2345."},
         "Descriptor = 0x2345;"},
        {" Descriptor = ;\n", {}, "Descriptor = 0x0000;"},
        {" Descriptor = xyz;\n", {"[ParamClass] - Descriptor - Field value has wrong data type.", LoadTerminated("ParamClass")},
         "", false},
        {" revision = ;\n",
         {"WARNING: [ParamClass] - revision - This optional Entry (with its comments) has been removed from the "
          "EDS,\nas field value is empty."},
         ""},
        {" Number_Of_Static_Instances = ;\n",
         {"WARNING: [ParamClass] - Number_Of_Static_Instances - This optional Entry (with its comments) has been "
          "removed from the EDS, as field value is empty."},
         ""},
        {" MaxInst = 1, 2;\n", {"[ParamClass] - MaxInst - Too many fields. They will be removed."}, "MaxInst = 1;"},
        {" revision = 2;\n MaxInst = 1;\n REVISION = 3;\n",
         {"[ParamClass] - REVISION - Duplicate entry keyword.", LoadTerminated("ParamClass")}, "", false},
    };
    for (const Case& c : cases) {
        // Every case gets Assem10 and AssemExa2, so a reference is lost only where the case names
        // another entry, such as AssemExa9 or 3.
        ClassEds eds(kAssembly + "[ParamClass]\n" + c.keywords);
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keywords;
        // An ASSERT, because the steps below write from the document and need to know whether
        // there is one.
        ASSERT_EQ(eds.doc != nullptr, c.loads) << c.keywords;
        // A load that ended leaves nothing to write, so its boxes are all there is to check.
        if (!eds.doc)
            continue;
        std::string written = eds.Write(kParamClass);
        if (!c.written.empty()) {
            // The indent and the line end make this match a whole line. Without the indent, a
            // search for a CfgAssembly line could be met by the end of a SafetyCfgAssembly line.
            EXPECT_NE(written.find("        " + c.written + "\r\n"), std::string::npos) << written;
        }
        // A keyword dropped while reading is not written.
        for (const char* keyword : {"Revision", "CfgAssemblyExa", "SafetyCfgAssembly", "Number_Of_Static"}) {
            // A keyword is looked for only if the case gave it and does not expect it back. In the
            // "abc" case this checks that SafetyCfgAssembly is gone and leaves out Revision, which
            // is to stay.
            if (c.written.find(keyword) == std::string::npos && c.keywords.find(keyword) != std::string::npos) {
                EXPECT_EQ(written.find(keyword), std::string::npos) << written;
            }
        }
    }
}

// Covers the findings of a check, first for a section created in memory, then for a loaded one
// whose members are changed to states that the reader would not leave behind.
TEST(ParamClassSectionTest, Checks)
{
    // A section added by the user: every value empty, Descriptor 0x0000.
    ClassEds added("");
    ASSERT_TRUE(added.doc);
    Section* section = added.doc->CreateSection(kParamClass);
    // Without source text the new entry starts from its defaults.
    section->AddEntry(nullptr, nullptr);
    const std::string udint = "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).";
    // Only the two required numbers are reported. Descriptor already has a value, the optional
    // keywords are not missed, and the name and code are not asked for, unlike in the loaded
    // section below that lacks them.
    EXPECT_EQ(added.Check(kParamClass), (Strings{"[ParamClass] - MaxInst - This required field is empty.",
                                                 "[ParamClass] - CfgAssembly - This required field is empty."}));

    // Object_Name and Object_Class_Code are left out on purpose. Both references are valid at this
    // point, or reading would drop them and the check would have nothing to report.
    ClassEds eds(kAssembly + "[ParamClass]\n MaxInst = 5;\n Descriptor = 0x0010;\n CfgAssembly = 0;\n"
                             " CfgAssemblyExa = AssemExa2;\n SafetyCfgAssembly = 10;\n Revision = 0;\n"
                             " Number_Of_Static_Instances = x;\n Class_Attributes = 1;\n Instance_Services = 0x1D;\n");
    ASSERT_TRUE(eds.doc);
    ParamClassEntry* entry = EntryOf(eds);
    // Spaces around the number test the trimming done by the check; no finding is expected for it.
    entry->m_strMaxInst = " 5 ";
    entry->m_bParameterObject = 1;
    // The keyword was read and its values are now gone, which is reported as a list without an
    // Attribute ID. The flag set below brings Instance_Attributes into the same state without its
    // ever having been in the file.
    entry->m_classAttributes.clear();
    entry->m_bInstanceAttributes = 1;
    // [Assembly] lost the entries named.
    Section* assembly = eds.doc->FindSection(12, 0);
    // Always takes the first entry until none is left, so no index has to follow the shrinking
    // list. Kind 12 is [Assembly].
    while (assembly->GetEntryListSize() > 0)
        assembly->RemoveEntry(assembly->GetEntry(0));
    const std::string automatic = "This required field is empty, TARNO will add automatically when you save file.";
    // The list fixes the order of the findings too. Descriptor 0x0010 sets bit 4, the lowest
    // reserved one. SafetyCfgAssembly holds 10 and is reported as the keyword Assem10. The count
    // "x" shows that a value of the wrong type can pass the load and is caught only here. The
    // doubled spaces before some dashes are part of the messages.
    EXPECT_EQ(eds.Check(kParamClass),
              (Strings{"[ParamClass] - Object_Name - " + automatic, "[ParamClass] - Object_Class_Code - " + automatic,
                       "[ParamClass] - Descriptor - Reserved bits are set.",
                       "[ParamClass] - CfgAssemblyExa - AssemExa2 cannot be referenced.",
                       "[ParamClass] - SafetyCfgAssembly - Assem10 cannot be referenced.",
                       "[ParamClass] - Revision - Field value is 0.",
                       "[ParamClass] - Number_Of_Static_Instances - " + udint,
                       "[ParamClass] - Class_Attributes  - Entry does not contain any Attribute ID.",
                       "[ParamClass] - Instance_Attributes  - Entry does not contain any Attribute ID.",
                       "[ParamClass] - Instance_Services - Service ID '0x1D' in Service 1 is reserved."}));
    // The check changes what it checks: the trimmed number is stored back into the entry, so
    // validating is not a read-only step.
    EXPECT_EQ(entry->m_strMaxInst, "5");
    // The services are held in two members, and both are emptied to reach the state of a keyword
    // without services.
    entry->m_instanceServices.clear();
    entry->m_instanceServiceSets.clear();
    Strings findings = eds.Check(kParamClass);
    // Services are checked last, so the newest finding is at the end; the others were compared
    // above.
    EXPECT_EQ(findings.back(), "[ParamClass] - Instance_Services  - Entry does not contain any Services.");
}
