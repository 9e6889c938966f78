// [Time Sync Class]: AssociatedInterfaceObjects keeps every path and its comments and is written
// as one brace group of quoted paths, with no empty line after the section.

#include "sections/objectclass/ObjectClassFixtures.h"

#include "sections/ethernetip/TimeSyncClassSection.h"

#include <gtest/gtest.h>

namespace {

// Passed to Get and Write of the fixture to pick the section under test, so it has to match the
// number the program gives [Time Sync Class].
constexpr int kTimeSync = 84;
// The lines expected ahead of the paths in each case. The input holds only the section title and
// the tested keyword, so Revision comes out empty while the name and the class code are written
// without having been read.
const std::string kHeader = "[Time Sync Class]\n"
                            "        Revision = ;\n"
                            "        Object_Name = \"Time Sync Object\";\n"
                            "        Object_Class_Code = 0x43;\n";

}  // namespace

TEST(TimeSyncClassSectionTest, PathsAreKeptAndWritten)
{
    struct Case {
        std::string keyword;
        Strings paths;
        std::string written;
    };
    // Each case gives the input, the paths kept and the text behind the header. In the third case
    // the bare 20 is a path of its own and gets quotes when written. With no path at all the
    // keyword is left out and only an empty line follows the header, whether the input had an
    // empty value or no keyword.
    const Case cases[] = {
        {" AssociatedInterfaceObjects = {\"20 F6 24 01\"};\n", {"20 F6 24 01"},
         "        AssociatedInterfaceObjects =\n\n                {\"20 F6 24 01\"};\n"},
        {" AssociatedInterfaceObjects = {\"20 F6 24 01\", \"20 F6 24 02\"};\n", {"20 F6 24 01", "20 F6 24 02"},
         "        AssociatedInterfaceObjects =\n\n                {\"20 F6 24 01\",\"20 F6 24 02\"};\n"},
        // Paths given as separate fields, or without quotes, lose nothing.
        {" AssociatedInterfaceObjects = \"20 F6 24 01\", {\"20 F6 24 02\"}, 20;\n", {"20 F6 24 01", "20 F6 24 02", "20"},
         "        AssociatedInterfaceObjects =\n\n                {\"20 F6 24 01\",\"20 F6 24 02\",\"20\"};\n"},
        {" $ before\n AssociatedInterfaceObjects = $ behind\n {\"20 F6 24 01\"}; $ after\n", {"20 F6 24 01"},
         "    $ before\n        AssociatedInterfaceObjects =    $ behind\n                                        $ after\n"
         "\n                {\"20 F6 24 01\"};\n"},
        {" AssociatedInterfaceObjects = ;\n", {}, "\n"},
        {"", {}, "\n"},
    };
    for (const Case& c : cases) {
        // A second section title follows the keyword, so reading has to stop at the right place
        // and leave [QoS Class] to its own section.
        ClassEds eds("[Time Sync Class]\n" + c.keyword + "[QoS Class]\n");
        ASSERT_TRUE(eds.doc) << c.keyword;
        EXPECT_EQ(eds.Boxes(), Strings{}) << c.keyword;
        auto* section = dynamic_cast<TimeSyncClassSection*>(eds.Get(kTimeSync));
        EXPECT_EQ(section->m_associatedInterfaceObjects, c.paths) << c.keyword;
        std::string written = eds.Write(kTimeSync);
        EXPECT_EQ(written, Crlf(kHeader + c.written)) << c.keyword;
        // Reading the written text and writing it again must give the same text, which shows that
        // paths and comments settle after one pass.
        ClassEds again(written + "[QoS Class]\n");
        ASSERT_TRUE(again.doc);
        EXPECT_EQ(again.Write(kTimeSync), written) << c.keyword;
    }
}

TEST(TimeSyncClassSectionTest, TypedQuotesAreWrittenSoThatTheyReadBack)
{
    ClassEds eds("[Time Sync Class]\n");
    ASSERT_TRUE(eds.doc);
    auto* section = dynamic_cast<TimeSyncClassSection*>(eds.Get(kTimeSync));
    // Values set on the member directly, as typing would leave them, with a bare quote and a final
    // backslash that could end the string too early in the file.
    section->m_associatedInterfaceObjects = {"a\"b", "c\\"};
    std::string written = eds.Write(kTimeSync);
    EXPECT_NE(written.find("{\"a\\\"b\",\"c\\\\\"};"), std::string::npos) << written;
    ClassEds again(written);
    ASSERT_TRUE(again.doc);
    // Reading keeps the escape characters. The typed a"b is written as "a\"b" and comes back as
    // a\"b, so the value read is the file's spelling and not the one set above.
    EXPECT_EQ(dynamic_cast<TimeSyncClassSection*>(again.Get(kTimeSync))->m_associatedInterfaceObjects,
              (Strings{"a\\\"b", "c\\\\"}));
}
