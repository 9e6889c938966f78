// The keywords of [CIP Security Class] and [Ingress Egress Class]: reading with their repairs,
// the written lines, the check, and paste.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"

#include <gtest/gtest.h>

namespace {

// The section kinds that Write and Check take to pick the section under test. They must stay equal
// to the kinds of the catalogue rows.
constexpr int kCIPSecurity = 93;
constexpr int kIngressEgress = 115;

// Comes from Check and never as a box at load. It is compared as a whole string, so a changed
// wording in the checks has to be repeated here.
const std::string kWarning = "[Ingress Egress Class] - Maintain_Existing_Connection - This required field is empty, "
                             "TARNO will add automatically when you save file. The value of this entry can be "
                             "modified through Additional Entry.";

}  // namespace

// Each text is loaded, its boxes are compared, and the section is written, loaded again and
// written again. Three fields make one rule: six fields give two rules, four give one rule and a
// leftover, two give a leftover alone.
TEST(ClassSpecificKeywordsTest, ObjectAuthorizationRules)
{
    // The cases give none of these three keywords. Writing adds them, with the name and class code
    // filled in and Revision left empty, so every expected text starts with them.
    const std::string header = "[CIP Security Class]\n"
                               "        Revision = ;\n"
                               "        Object_Name = \"CIP Security Object\";\n"
                               "        Object_Class_Code = 0x5D;\n";
    // One box covers the keyword however many fields are dropped: both one field too many (7) and
    // two (1, 2) give a single message.
    const std::string leftover = "[CIP Security Class] - Object_Authorization - Too many fields. They will be removed.";
    struct Case {
        std::string keyword;
        Strings boxes;
        // What follows the header lines. After rules the text ends with the last rule; without a
        // whole rule the keyword is left out and only the blank line that closes the section
        // remains.
        std::string written;
    };
    const Case cases[] = {
        // Written after every other keyword, the next header on the very next line.
        {" Object_Authorization = 0x01, 0x4C, 0x0003, 0x02, 0x0E, 0x0001;\n 1_X = 1;\n",
         {},
         "        1_X = 1;\n"
         "        Object_Authorization =\n"
         "                0x01,0x4C,0x0003,\n"
         "                0x02,0x0E,0x0001;\n"},
        // Fields left after the last whole rule are dropped, with a word; no value is no leftover.
        {" Object_Authorization = 0x01, 0x4C, 0x0003, 7;\n", {leftover}, "        Object_Authorization =\n"
                                                                        "                0x01,0x4C,0x0003;\n"},
        {" Object_Authorization = 1, 2;\n", {leftover}, "\n"},
        {" Object_Authorization = ;\n", {}, "\n"},
        {"", {}, "\n"},
        // The comments of the keyword and of each rule's fields are kept.
        {" $ rules\n Object_Authorization = $ behind\n"
         "   $ first\n 0x01, 0x4C, 0x0003, $ one\n 0x02, $ two\n 0x0E, 0x0001; $ last\n",
         {},
         "    $ rules\n"
         "        Object_Authorization =          $ behind\n"
         "                                        $ first\n"
         "                0x01,0x4C,0x0003,       $ one\n"
         "                0x02,0x0E,0x0001;       $ two\n"
         "                                        $ last\n"},
    };
    for (const Case& c : cases) {
        ClassEds eds("[CIP Security Class]\n" + c.keyword + "[QoS Class]\n");
        ASSERT_TRUE(eds.doc) << c.keyword;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keyword;
        std::string written = eds.Write(kCIPSecurity);
        EXPECT_EQ(written, Crlf(header + c.written)) << c.keyword;
        // What was written once is read back to the same bytes.
        ClassEds again(written + "[QoS Class]\n");
        ASSERT_TRUE(again.doc);
        // The first output may have the next header directly behind the last rule, so this also
        // shows that no rule or comment is lost at that border.
        EXPECT_EQ(again.Write(kCIPSecurity), written);
    }
}

// A bad value is repaired at load and shown in a box. A missing one stays silent at load, is
// written as 0 and is reported by the check.
TEST(ClassSpecificKeywordsTest, MaintainExistingConnection)
{
    const std::string invalid =
        "[Ingress Egress Class] - Maintain_Existing_Connection - Field value is invalid (0 or 1). It is set to 0.";
    struct Case {
        std::string keyword;
        Strings boxes;
        // The number as written, in plain decimal: 01 and 0x1 both come out as 1.
        int written;
        Strings findings;
    };
    const Case cases[] = {
        {" Maintain_Existing_Connection = 1;\n", {}, 1, {}},
        {" Maintain_Existing_Connection = 01;\n", {}, 1, {}},
        {" Maintain_Existing_Connection = 0x1;\n", {}, 1, {}},
        {" Maintain_Existing_Connection = 0;\n", {}, 0, {}},
        {" Maintain_Existing_Connection = 2;\n", {invalid}, 0, {}},
        {" Maintain_Existing_Connection = yes;\n", {invalid}, 0, {}},
        // No value and no keyword warn at every check, until the file was saved and read again.
        {" Maintain_Existing_Connection = ;\n", {}, 0, {kWarning}},
        {"", {}, 0, {kWarning}},
    };
    for (const Case& c : cases) {
        // All other required values are given and valid, so whatever the check finds can only
        // concern the keyword appended last.
        ClassEds eds("[Ingress Egress Class]\n Revision = 1;\n Object_Name = \"Ingress Egress Object\";\n"
                     " Object_Class_Code = 0x63;\n MaxInst = 1;\n Number_Of_Static_Instances = 1;\n"
                     " Max_Number_Of_Dynamic_Instances = 0;\n" +
                     c.keyword);
        ASSERT_TRUE(eds.doc) << c.keyword;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keyword;
        std::string written = eds.Write(kIngressEgress);
        // The blank line in the searched text also proves that the keyword is the last one of its
        // section.
        EXPECT_NE(written.find(Crlf("        Maintain_Existing_Connection = " + std::to_string(c.written) + ";\n\n")),
                  std::string::npos)
            << written;
        // The check runs after Write. The cases without a value still warn, so writing the 0 does
        // not fill the entry in memory.
        EXPECT_EQ(eds.Check(kIngressEgress), c.findings) << c.keyword;
    }
}

TEST(ClassSpecificKeywordsTest, MaintainExistingConnectionKeepsItsComments)
{
    ClassEds eds("[Ingress Egress Class]\n $ before\n Maintain_Existing_Connection = 1; $ behind\n");
    ASSERT_TRUE(eds.doc);
    ClassEds more("[Ingress Egress Class]\n Maintain_Existing_Connection = 1, 2;\n");
    EXPECT_EQ(more.Boxes(),
              Strings{"[Ingress Egress Class] - Maintain_Existing_Connection - Too many fields. They will be removed."});
    // Comments behind a value normally start after 40 characters. This line already has 41 up to
    // its semicolon, so the comment follows after four blanks.
    EXPECT_NE(eds.Write(kIngressEgress).find(Crlf("    $ before\n"
                                                  "        Maintain_Existing_Connection = 1;    $ behind\n")),
              std::string::npos);
}
