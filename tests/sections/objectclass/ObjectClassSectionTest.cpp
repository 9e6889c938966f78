// The object class sections: reading with the repairs announced in boxes, the normalised
// written layout, service descriptions, and the keywords a section does not know.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ObjectClassSection.h"

#include <gtest/gtest.h>

namespace {

// Section kinds as Get and Write take them: 27 is [Identity Class] and 19 is [Keeper]. They are
// two of the file's section types whose rules differ: [Keeper] warns about an empty count and
// [Identity Class] drops it without a box.
constexpr int kIdentity = 27;
constexpr int kKeeper = 19;

// Gives the typed entry of a section so that a test can look at members that writing does not
// show. It is null when the section is absent or is not an ObjectClassSection, so callers first
// assert that the load gave a document.
ObjectClassEntry* EntryOf(const ClassEds& eds, int kind)
{
    // A dynamic_cast of a null pointer is null again, so a section that Get does not find needs no
    // check of its own.
    auto* section = dynamic_cast<ObjectClassSection*>(eds.Get(kind));
    return section ? section->GetClassEntry() : nullptr;
}

}  // namespace

// Feeds one section with its keywords in reverse order and mixed case and compares the whole
// written text, so a change of order, indent or spelling in the writer shows here.
TEST(ObjectClassSectionTest, WritesTheNormalisedLayout)
{
    // Keywords in any case and order; Object_Name and Object_Class_Code are written from the
    // class's constants, whatever the file held.
    ClassEds eds("[identity class]\n"
                 "        class_attributes = 1, 2;\n"
                 "        Service_Description5 = 0x01, \"Get_Attributes_All\", \"20 01 24 01\", , ;\n"
                 "        instance_services = 0x0E;\n"
                 "        MaxInst = 1;\n"
                 "        Object_Class_Code = 0x99;\n"
                 "        Object_Name = \"Foo\";\n"
                 "        Revision = 1;\n");
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The order is fixed: Revision was read last and is written first. A list of two values goes
    // one to a line, while the single 0x0E stays behind its keyword. The only service description
    // was number 5 and becomes number 1, and its two empty data fields are still written, as a
    // lone comma and a lone semicolon.
    EXPECT_EQ(eds.Write(kIdentity), Crlf("[Identity Class]\n"
                                         "        Revision = 1;\n"
                                         "        Object_Name = \"Identity Object\";\n"
                                         "        Object_Class_Code = 0x01;\n"
                                         "        MaxInst = 1;\n"
                                         "        Class_Attributes =\n"
                                         "                1,\n"
                                         "                2;\n"
                                         "        Instance_Services = 0x0E;\n"
                                         "        Service_Description1 = \n"
                                         "                0x01,\n"
                                         "                \"Get_Attributes_All\",\n"
                                         "                \"20 01 24 01\",\n"
                                         "                ,\n"
                                         "                ;\n"
                                         "\n"));
    // The Object_Name read serves the check only; a wrong code leaves no trace.
    EXPECT_EQ(EntryOf(eds, kIdentity)->m_strObjectName, "\"Foo\"");
    // The file gave 0x99, yet the member already holds the class's own code after reading. The
    // name above is treated otherwise: it keeps the text of the file, quotes included, until the
    // writer puts the constant in its place.
    EXPECT_EQ(EntryOf(eds, kIdentity)->m_strObjectClassCode, "0x01");
}

// Puts a comment at each place that this section can keep one, each with its own text, so one that
// is lost or moves to a neighbour changes the compared output.
TEST(ObjectClassSectionTest, EveryCommentKeepsItsPlace)
{
    // The input is spaced unevenly on purpose; the columns in the expected text come from the
    // writer and not from the file.
    ClassEds eds("$ before the header\n"
                 "[Identity Class]   $ behind the header\n"
                 "        $ before revision\n"
                 "        Revision = 1;   $ behind revision\n"
                 "        $ before name\n"
                 "        Object_Name = \"Identity Object\";  $ behind name\n"
                 "        $ before code\n"
                 "        Object_Class_Code = 0x01; $ behind code\n"
                 "        $ before maxinst\n"
                 "        MaxInst = 1; $ behind maxinst\n"
                 "        Number_Of_Static_Instances = 1; $ behind static\n"
                 "        Max_Number_Of_Dynamic_Instances = 0; $ behind dynamic\n"
                 "        $ before list\n"
                 "        Class_Attributes = $ behind list\n"
                 "                $ before field\n"
                 "                1, $ behind field\n"
                 "                2;\n"
                 "        $ before service\n"
                 "        Service_Description1 = $ behind service\n"
                 "                0x4B, $ code\n"
                 "                \"Name\", $ name\n"
                 "                \"20 01\", $ path\n"
                 "                $ before request\n"
                 "                Param1, $ request\n"
                 "                ; $ response\n");
    ASSERT_TRUE(eds.doc);
    const std::string written = eds.Write(kIdentity);
    // A comment behind a value starts at offset 40: "Revision = 1;" ends at 21 and gets 19 spaces,
    // and the Object_Name line ends at exactly 40 and gets none. A longer line moves on to the
    // next multiple of 8, so the dynamic count, ending at 44, has its comment at 48. The header
    // follows steps of 8 from its own end, 16 to 24. Comments before a keyword are indented by 4,
    // the one before a list field by 16.
    EXPECT_EQ(written, Crlf("$ before the header\n"
                            "[Identity Class]        $ behind the header\n"
                            "    $ before revision\n"
                            "        Revision = 1;                   $ behind revision\n"
                            "    $ before name\n"
                            "        Object_Name = \"Identity Object\";$ behind name\n"
                            "    $ before code\n"
                            "        Object_Class_Code = 0x01;       $ behind code\n"
                            "    $ before maxinst\n"
                            "        MaxInst = 1;                    $ behind maxinst\n"
                            "        Number_Of_Static_Instances = 1; $ behind static\n"
                            "        Max_Number_Of_Dynamic_Instances = 0;    $ behind dynamic\n"
                            "    $ before list\n"
                            "        Class_Attributes =              $ behind list\n"
                            "                $ before field\n"
                            "                1,                      $ behind field\n"
                            "                2;\n"
                            "    $ before service\n"
                            "        Service_Description1 =          $ behind service\n"
                            "                0x4B,                   $ code\n"
                            "                \"Name\",                 $ name\n"
                            "                \"20 01\",                $ path\n"
                            "    $ before request\n"
                            "                Param1,                 $ request\n"
                            "                ;                       $ response\n"
                            "\n"));
    // Written once, the section reads back to the same bytes.
    ClassEds again(std::string(written.begin(), written.end()));
    ASSERT_TRUE(again.doc);
    // The text read here has CRLF line ends and the writer's padding, unlike the hand-written
    // input. Equal bytes show that neither shifts a comment or adds spaces with each save.
    EXPECT_EQ(again.Write(kIdentity), written);
}

// Pairs a faulty section with the exact boxes its load shows, in their order, and with whether a
// document comes out of it. A repair lets the load go on; a duplicate keyword ends it.
TEST(ObjectClassSectionTest, RepairsAreAnnounced)
{
    // Surplus fields cost a box but not the load: the section is read on without them.
    const std::string manyFields = "[Identity Class] - Revision - Too many fields. They will be removed.";
    // One load: the section text, the boxes expected from it, and whether the document survives.
    struct Case {
        std::string text;
        Strings boxes;
        bool loads;
    };
    // A duplicate is named as its second appearance spells it, so "revision" followed by
    // "REVISION" reports REVISION. It brings two boxes, the reason and then the one that ends the
    // load. In the [Keeper] case the dynamic count of 0 is a value and not an empty field, so only
    // the two counts before it are announced. The two warnings break their lines differently, and
    // the comparison is exact.
    const Case cases[] = {
        {"[Identity Class]\n Revision = 1, 2;\n", {manyFields}, true},
        // A duplicate ends the load, whatever the case of either, a vendor keyword too.
        {"[Identity Class]\n revision = 2;\n MaxInst = 1;\n REVISION = 3;\n",
         {"[Identity Class] - REVISION - Duplicate entry keyword.", LoadTerminated("Identity Class")}, false},
        {"[Identity Class]\n 1_Vendor_Key = 1;\n Revision = 1;\n 1_vendor_key = 2;\n",
         {"[Identity Class] - 1_vendor_key - Duplicate entry keyword.", LoadTerminated("Identity Class")}, false},
        // Empty counts are dropped with a warning in [Keeper] and [Scheduling] only.
        {"[Keeper]\n MaxInst = ;\n Number_Of_Static_Instances = ;\n Max_Number_Of_Dynamic_Instances = 0;\n",
         {"WARNING: [Keeper] - MaxInst - This optional Entry (with its comments) has been removed from the EDS,\nas "
          "field value is empty.",
          "WARNING: [Keeper] - Number_Of_Static_Instances - This optional Entry (with its comments) has been removed "
          "from the EDS, as field value is empty."},
         true},
        {"[Identity Class]\n MaxInst = ;\n", {}, true},
    };
    // Each case is loaded into a fixture of its own, so boxes of one load cannot be counted for
    // the next. The checks are EXPECTs, which lets the remaining cases run after a mismatch.
    for (const Case& c : cases) {
        ClassEds eds(c.text);
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.text;
        // The document pointer is null after a load that ended, but the boxes stay readable
        // because the host that collects them belongs to the fixture.
        EXPECT_EQ(eds.doc != nullptr, c.loads) << c.text;
    }
}

// What is left of a section that holds no usable value: the header and three lines that do not
// depend on the file.
TEST(ObjectClassSectionTest, EmptySectionIsWrittenWithItsHeader)
{
    // The header is given in capitals and is written in the class's own spelling. The empty
    // MaxInst of [Keeper] carries a comment to show that the comment goes with its entry.
    ClassEds eds("[QOS CLASS]\n[Keeper]\n MaxInst = ; $ gone\n");
    ASSERT_TRUE(eds.doc);
    // Kind 88 is [QoS Class]. Revision is written with an empty value when the file had none,
    // while MaxInst and the instance counts are left out.
    EXPECT_EQ(eds.Write(88), Crlf("[QoS Class]\n"
                                  "        Revision = ;\n"
                                  "        Object_Name = \"QoS Object\";\n"
                                  "        Object_Class_Code = 0x48;\n"
                                  "\n"));
    // Neither MaxInst nor its comment "gone" appears, so the dropped entry leaves the section
    // looking as if it had been empty from the start.
    EXPECT_EQ(eds.Write(kKeeper), Crlf("[Keeper]\n"
                                       "        Revision = ;\n"
                                       "        Object_Name = \"ControlNet Keeper Object\";\n"
                                       "        Object_Class_Code = 0xF1;\n"
                                       "\n"));
}

// Follows service descriptions through reading, a change in memory, writing and a second reading,
// to hold down how their keywords are recognised and how quotes are escaped.
TEST(ObjectClassSectionTest, ServiceDescriptions)
{
    // Only the 20th character decides; records keep file order and are numbered anew. Name and
    // path lose their quotes only where they have them, and a quote in them is written so that
    // it reads back.
    ClassEds eds("[Identity Class]\n"
                 " Service_Description5 = 0x4B, Run, \"20 01\", , ;\n"
                 " Service_DescriptionX = 1;\n"
                 " Service_Description1X = 0x4C, \"Say \\\"hi\\\"\", \"\";\n"
                 " Service_Description2 = 0x4D, \"A\", \"B\", 1, 2, 3;\n");
    // "Service_Description" has 19 characters, so the next one is the 20th. It is a digit in
    // Service_Description5, Service_Description1X and Service_Description2, which become records,
    // and an X in Service_DescriptionX, which stays an unknown keyword.
    ASSERT_TRUE(eds.doc);
    // A record has five fields. Service_Description2 brings six, so the last value, 3, is dropped,
    // and 1 and 2 remain as its request and response data.
    EXPECT_EQ(eds.Boxes(),
              Strings{"[Identity Class] - Service_Description2 - Too many fields. They will be removed."});
    ObjectClassEntry* entry = EntryOf(eds, kIdentity);
    // An ASSERT, since the records are indexed from here on and a shorter list would be read past
    // its end.
    ASSERT_EQ(entry->m_serviceDescriptions.size(), 3u);
    EXPECT_EQ(entry->m_serviceDescriptions[0]->m_strServiceName, "Run");
    // Only the outer quotes are taken off. The backslashes before the inner quotes stay in the
    // member, so it holds the escaped form of the name and not the plain one.
    EXPECT_EQ(entry->m_serviceDescriptions[1]->m_strServiceName, "Say \\\"hi\\\"");
    // Stands for text typed by a user, with bare quotes and a single backslash at the end. Written
    // as it is, the first quote would end the field early and the backslash would escape the
    // closing quote.
    entry->m_serviceDescriptions[2]->m_strServiceName = "typed \"quote\" and \\";
    const std::string written = eds.Write(kIdentity);
    // One unbroken block is searched, which checks the order and the new numbers 1 to 3 as well.
    // The bare quotes gain a backslash and the last backslash is doubled, yet the name that was
    // read in escaped form is not escaped a second time. The unknown keyword follows the records,
    // although it stood second in the file.
    EXPECT_NE(written.find(Crlf("        Service_Description1 = \n"
                                "                0x4B,\n"
                                "                \"Run\",\n"
                                "                \"20 01\",\n"
                                "                ,\n"
                                "                ;\n"
                                "        Service_Description2 = \n"
                                "                0x4C,\n"
                                "                \"Say \\\"hi\\\"\",\n"
                                "                \"\",\n"
                                "                ,\n"
                                "                ;\n"
                                "        Service_Description3 = \n"
                                "                0x4D,\n"
                                "                \"typed \\\"quote\\\" and \\\\\",\n"
                                "                \"B\",\n"
                                "                1,\n"
                                "                2;\n"
                                "        Service_DescriptionX = 1;\n")),
              std::string::npos)
        << written;
    ClassEds again(written);
    ASSERT_TRUE(again.doc);
    // After the second reading the member holds the escaped text, not the text as typed. Code that
    // compares or shows names has to expect both forms.
    EXPECT_EQ(EntryOf(again, kIdentity)->m_serviceDescriptions[2]->m_strServiceName, "typed \\\"quote\\\" and \\\\");
}

// Gives the keywords in nearly the opposite of the expected order, so the result cannot come from
// merely keeping the order of the file.
TEST(ObjectClassSectionTest, UnknownKeywordsAreWrittenAfterTheServiceDescriptions)
{
    // A class-specific keyword of another section is a vendor keyword here; those beginning
    // with a digit come last.
    ClassEds eds("[Identity Class]\n"
                 " 9_X = 1;\n"
                 " A_Y = 2;\n"
                 " Object_Authorization = 1, 2, 3;\n"
                 " Revision = 1;\n"
                 " Service_Description1 = 1, \"N\", \"P\", , ;\n");
    ASSERT_TRUE(eds.doc);
    const std::string written = eds.Write(kIdentity);
    // The three comparisons chain the whole order: the record, A_Y, Object_Authorization, then
    // 9_X, which the file had first. A_Y and Object_Authorization keep their order in the file.
    // Object_Authorization is searched without its values, so the check does not depend on how its
    // three fields are laid out.
    EXPECT_LT(written.find("Service_Description1"), written.find("A_Y = 2;"));
    EXPECT_LT(written.find("A_Y = 2;"), written.find("Object_Authorization ="));
    EXPECT_LT(written.find("Object_Authorization ="), written.find("9_X = 1;"));
}
