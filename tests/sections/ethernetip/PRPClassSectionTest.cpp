// [PRP Class]: the two tables read, always written, their comments, and the size checks.

#include "sections/objectclass/ObjectClassFixtures.h"

#include <gtest/gtest.h>

namespace {

// The section kind that Write and Check of the fixture take to pick the section.
constexpr int kPRP = 97;
// What is written ahead of the tables when the file gives no class keyword. It fits every row
// below that loads, because those rows hold table keywords only; a row that sets Revision would
// need its own header.
const std::string kHeader = "[PRP Class]\n"
                            "        Revision = ;\n"
                            "        Object_Name = \"Parallel Redundancy Protocol Object\";\n"
                            "        Object_Class_Code = 0x56;\n";

}  // namespace

TEST(PRPClassSectionTest, TablesAreAlwaysWritten)
{
    const std::string noTable = "        Proxy_Table_Support =\n                No,\n                0;\n";
    const std::string noNodes = "        Nodes_Table_Support =\n                No,\n                0;\n";
    const std::string ended = LoadTerminated("PRP Class");
    struct Case {
        std::string keywords;
        Strings boxes;
        std::string written;  // empty when the load ends
    };
    // An absent table is written as "No, 0", and No also resets a given size, so "No, 500" becomes
    // 0. With Yes the size keeps its notation (0x20) and stays empty if it was missing. A word
    // other than Yes or No and a repeated table end the load. Comments around the keyword, up to
    // the first field, move above it; those of the fields stay with their field.
    const Case cases[] = {
        {"", {}, noTable + noNodes},
        {" Proxy_Table_Support = yes, 0x20;\n Nodes_Table_Support = No, 500;\n", {},
         "        Proxy_Table_Support =\n                Yes,\n                0x20;\n" + noNodes},
        {" Proxy_Table_Support = Yes;\n", {}, "        Proxy_Table_Support =\n                Yes,\n                ;\n" + noNodes},
        {" Proxy_Table_Support = Yes, 5, 6;\n", {"[PRP Class] - Proxy_Table_Support - Too many fields. They will be removed."},
         "        Proxy_Table_Support =\n                Yes,\n                5;\n" + noNodes},
        {" Proxy_Table_Support = Maybe, 1;\n",
         {"Unknown Field Keyword in [PRP Class]:\n\nProxy_Table_Support = Maybe;", ended}, ""},
        {" Nodes_Table_Support = No, 1;\n MaxInst = 1;\n Nodes_Table_Support = No, 2;\n",
         {"[PRP Class] - Nodes_Table_Support - Duplicate entry keyword.", ended}, ""},
        // Every comment of the keyword and its fields keeps a place.
        {" $ before\n Proxy_Table_Support = $ behind\n $ support\n Yes, $ yes\n $ size\n 10; $ ten\n",
         {},
         "    $ before\n    $ behind\n    $ support\n        Proxy_Table_Support =\n"
         "                Yes,                    $ yes\n"
         "                $ size\n"
         "                10;                     $ ten\n" +
             noNodes},
    };
    for (const Case& c : cases) {
        ClassEds eds("[PRP Class]\n" + c.keywords);
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.keywords;
        ASSERT_EQ(eds.doc != nullptr, !c.written.empty()) << c.keywords;
        if (!eds.doc)
            continue;
        std::string written = eds.Write(kPRP);
        EXPECT_EQ(written, Crlf(kHeader + c.written + "\n")) << c.keywords;
        // The text just written is loaded and written once more; it must not change, even where
        // the size is empty or comments were moved.
        ClassEds again(written);
        ASSERT_TRUE(again.doc);
        EXPECT_EQ(again.Write(kPRP), written);
    }
}

TEST(PRPClassSectionTest, SizesAreChecked)
{
    const std::string udint = "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).";
    // Both sizes are "abc", but only the table marked Yes is reported: with No the size has no
    // meaning and is not checked. Object_Class_Code is left out on purpose and yields the second
    // finding.
    ClassEds eds("[PRP Class]\n Revision = 1;\n Object_Name = \"\";\n MaxInst = 1;\n Number_Of_Static_Instances = 1;\n"
                 " Max_Number_Of_Dynamic_Instances = 0;\n Proxy_Table_Support = Yes, abc;\n"
                 " Nodes_Table_Support = No, abc;\n");
    ASSERT_TRUE(eds.doc);
    // An empty Object_Name read gives the entry the section's object name.
    EXPECT_EQ(eds.Check(kPRP),
              (Strings{"[PRP Class] - Max Proxy Table Size - " + udint,
                       "[PRP Class] - Object_Class_Code - This required field is empty, TARNO will add automatically "
                       "when you save file."}));
}
