// [DLR Class]: the two capabilities read in any case and written after the instance counts,
// the repairs, and the checks of an object class entry without exemptions.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/DLRClassEntry.h"
#include "sections/ethernetip/DLRClassSection.h"

#include <gtest/gtest.h>

namespace {

// The section kind that Write, Check and Get of the fixture take to pick the section.
constexpr int kDLR = 23;

}  // namespace

TEST(DLRClassSectionTest, CapabilitiesAreWrittenAfterTheCounts)
{
    // The keywords come almost in reverse of the written order, so the expected text can't result
    // from keeping the file's order. "$ gateway" stands ahead of the single-d keyword and "$ no"
    // behind it, and both must move with it.
    ClassEds eds("[DLR Class]\n"
                 " Class_Attributes = 1;\n"
                 " Redundant_Gateway_Capable = Yes;\n"
                 " $ gateway\n"
                 " redunant_gateway_capable = NO; $ no\n"
                 " ring_supervisor_capable = yes;\n"
                 " Max_Number_Of_Dynamic_Instances = 0;\n"
                 " Number_Of_Static_Instances = 1;\n"
                 " MaxInst = 1;\n"
                 " Object_Name = \"Any text\";\n"
                 " Object_Class_Code = 1;\n"
                 " Revision = 3;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The keyword spelled with a single d is the one the section knows: its letter case is
    // normalised, NO becomes No, and it follows Ring_Supervisor_Capable. The one with two d is
    // kept unchanged behind Class_Attributes. Object_Class_Code = 1 is replaced by 0x47, just as
    // the name is replaced.
    EXPECT_EQ(eds.Write(kDLR), Crlf("[DLR Class]\n"
                                    "        Revision = 3;\n"
                                    "        Object_Name = \"Device Level Ring Object\";\n"
                                    "        Object_Class_Code = 0x47;\n"
                                    "        MaxInst = 1;\n"
                                    "        Number_Of_Static_Instances = 1;\n"
                                    "        Max_Number_Of_Dynamic_Instances = 0;\n"
                                    "        Ring_Supervisor_Capable = Yes;\n"
                                    "    $ gateway\n"
                                    "        Redunant_Gateway_Capable = No;  $ no\n"
                                    "        Class_Attributes = 1;\n"
                                    "        Redundant_Gateway_Capable = Yes;\n"
                                    "\n"));
    // Object_Name is the section's, whatever the file said; the keyword with two d is a vendor's.
    EXPECT_EQ(eds.Check(kDLR), Strings{});
}

TEST(DLRClassSectionTest, RepairsAndFatalValues)
{
    struct Case {
        std::string keywords;
        Strings boxes;
        int ring;  // -1 when the load ends or the keyword is absent
    };
    // A surplus field is removed with a message and the load goes on, so "Yes, No" gives 1. "True"
    // and an empty value are neither Yes nor No and end the load, which adds a second box. The
    // repeated Revision is found although MaxInst stands between the two. Lower-case "no" is
    // accepted silently and gives 0.
    const Case cases[] = {
        {" Ring_Supervisor_Capable = Yes, No;\n",
         {"[DLR Class] - Ring_Supervisor_Capable - Too many fields. They will be removed."}, 1},
        {" Ring_Supervisor_Capable = True;\n",
         {"Unknown Field Keyword in [DLR Class]:\n\nRing_Supervisor_Capable = True;", LoadTerminated("DLR Class")},
         -1},
        {" Ring_Supervisor_Capable = ;\n",
         {"Unknown Field Keyword in [DLR Class]:\n\nRing_Supervisor_Capable = ;", LoadTerminated("DLR Class")}, -1},
        {" Revision = 1;\n MaxInst = 1;\n Revision = 2;\n",
         {"[DLR Class] - Revision - Duplicate entry keyword.", LoadTerminated("DLR Class")}, -1},
        {" Ring_Supervisor_Capable = no;\n", {}, 0},
    };
    for (const Case& c : cases) {
        ClassEds eds("[DLR Class]\n" + c.keywords);
        // Compared before the document is looked at, because a load that ends still leaves its
        // boxes behind.
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keywords;
        // Without a document there is no section to ask. The rows of this table that carry -1 all
        // end here, so that value is never compared.
        if (!eds.doc)
            continue;
        auto* section = dynamic_cast<DLRClassSection*>(eds.Get(kDLR));
        // GetClassEntry has to be cast down, since the capability is a member of the DLR entry
        // type.
        EXPECT_EQ(dynamic_cast<DLRClassEntry*>(section->GetClassEntry())->m_nRingSupervisorCapable, c.ring);
    }
}

TEST(DLRClassSectionTest, EmptySection)
{
    ClassEds eds("[DLR Class]\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // Revision is written even when empty, while the name and the class code are filled in by the
    // section. The instance counts and the capabilities, absent from the file, are left out here.
    EXPECT_EQ(eds.Write(kDLR), Crlf("[DLR Class]\n"
                                    "        Revision = ;\n"
                                    "        Object_Name = \"Device Level Ring Object\";\n"
                                    "        Object_Class_Code = 0x47;\n"
                                    "\n"));
    // Ending of the message for the two fields whose value the section knows itself; the other
    // required fields get the plain text, because the user has to supply them.
    const std::string automatic = "This required field is empty, TARNO will add automatically when you save file.";
    // Write has already put the name and the class code into the text above, yet both are still
    // reported as empty: writing fills the output, not the entry.
    EXPECT_EQ(eds.Check(kDLR), (Strings{"[DLR Class] - Revision - This required field is empty.",
                                        "[DLR Class] - Object_Name - " + automatic,
                                        "[DLR Class] - Object_Class_Code - " + automatic,
                                        "[DLR Class] - MaxInst - This required field is empty.",
                                        "[DLR Class] - Number_Of_Static_Instances - This required field is empty.",
                                        "[DLR Class] - Max_Number_Of_Dynamic_Instances - This required field is "
                                        "empty."}));
}
