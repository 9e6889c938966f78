// Reading [Connection Configuration]: every repair with its box in order and what is written
// afterwards (MappingFormat and the images only from Revision 3), and every row that ends the
// load.

#include "sections/connection/ConnectionFixtures.h"

#include <gtest/gtest.h>

namespace {

// Ends with its line break, so the rows of a case can be appended directly and start on a line of
// their own.
const std::string kSection = "[Connection Configuration]\n";
const std::string P = "[Connection Configuration] - ";

// Gives the section as DumpEDS writes it now, after the repairs of reading. Without a section
// nothing is dumped, so a comparison fails instead of a null pointer being followed.
std::string WrittenConfig(const ConnEds& eds)
{
    TextWriter writer;
    if (ConnConfigSection* config = eds.Config())
        config->DumpEDS(&writer);
    return writer.Data();
}

}  // namespace

// Loading makes the repairs and raises the boxes; writing afterwards shows what was kept. Both are
// compared whole, so an extra box, a box out of order or a changed blank in the output fails the
// case.
TEST(ConnConfigReadingTest, RepairsAreAnnouncedInOrderAndWritten)
{
    // Stops just before the revision number, which each case puts between the two parts. Without a
    // Revision row nothing stands there, and the box reads "Revision . It will be removed".
    const std::string removed = " - This conditional entry is not allowed for Revision ";
    const std::string comments = ". It will be removed (with its comments).";
    // Object_Name and Object_Class_Code are written although no case has rows for them. Numbers
    // come out in decimal: 0x64 is 6 * 16 + 4 = 100. Service_DescriptionN are renumbered in the
    // order read, 9 to 1 and 5 to 2, while ConnectionTargetN keep their numbers and are sorted by
    // them, 1 before 3. ConnectionTargetX has no number and is written last, as it was read.
    const struct {
        const char* name;
        std::string rows;
        Strings boxes;
        std::string written;
    } cases[] = {
        {"MappingFormat below Revision 3",
         "Revision = 2;\nMappingFormat = 1; $ gone\n",
         {P + "MappingFormat" + removed + "2" + comments},
         "[Connection Configuration]\n        Revision = 2;\n"
         "        Object_Name = \"Connection Configuration Object\";\n        Object_Class_Code = 0xF3;\n\n"},
        {"no Revision at all",
         "MappingFormat = ;\nO2TImages = ,, 8;\nT2OImages = ,, 8;\nRedundantOwnerConnections = yes;\n",
         {P + "MappingFormat" + removed + comments, P + "O2TImages" + removed + comments,
          P + "T2OImages" + removed + comments},
         "[Connection Configuration]\n        Revision = ;\n"
         "        Object_Name = \"Connection Configuration Object\";\n        Object_Class_Code = 0xF3;\n"
         "        RedundantOwnerConnections = Yes;\n\n"},
        {"numbers in their decimal form",
         "Revision = 0x3;\nMappingFormat = 0x64;\nO2TImages = ,, 16;\nT2OImages = 1, , , \"20 04\", 4;\n",
         {"WARNING: " + P + "T2OImages - The reserved fields shall be empty. The field value is removed from the EDS.",
          "WARNING: " + P + "T2OImages - The Image Size shall not be empty. It is set to 0."},
         "[Connection Configuration]\n        Revision = 3;\n"
         "        Object_Name = \"Connection Configuration Object\";\n        Object_Class_Code = 0xF3;\n"
         "        MappingFormat = 100;\n"
         "        O2TImages =\n                ,,\n                16,;\n"
         "        T2OImages =\n                ,,\n                0,\"20 04\",\n                4,;\n\n"},
        {"empty values and too many fields",
         "Revision = 1, 2;\nMaxInst = ;\nNumber_Of_Static_Instances = ; $ gone\nRedundantOwnerConnections = ;\n"
         "MappingFormat = abc;\n",
         {P + "Revision - Too many fields. They will be removed.",
          "WARNING: " + P + "MaxInst - This optional Entry (with its comments) has been removed from the EDS,\nas "
                            "field value is empty.",
          "WARNING: " + P + "Number_Of_Static_Instances - This optional Entry (with its comments) has been removed "
                            "from the EDS, as field value is empty.",
          "WARNING: " + P + "RedundantOwnerConnections - This optional Entry (with its comments) has been removed "
                            "from the EDS, as field value is empty.",
          P + "MappingFormat" + removed + "1" + comments},
         "[Connection Configuration]\n        Revision = 1;\n"
         "        Object_Name = \"Connection Configuration Object\";\n        Object_Class_Code = 0xF3;\n\n"},
        {"connection targets",
         "Revision = 1;\nConnectionTarget3 = \"Out\", {1, {\"eng\", 0xDA, 4, \"Out\"}};\n"
         "ConnectionTarget1 = \"In\", 5, x;\nConnectionTargetX = 1;\nService_Description9 = 0x4B, \"B\", \"20\";\n"
         "Service_Description5 = 0x4C, \"A\", \"20\";\n",
         {P + "ConnectionTarget1 - Too many fields. They will be removed.",
          P + "ConnectionTarget1 - International Name (5) was not of data type STRINGI. It has been deleted."},
         "[Connection Configuration]\n        Revision = 1;\n"
         "        Object_Name = \"Connection Configuration Object\";\n        Object_Class_Code = 0xF3;\n"
         "        Service_Description1 = \n                0x4B,\n                \"B\",\n                \"20\",\n"
         "                ,\n                ;\n"
         "        Service_Description2 = \n                0x4C,\n                \"A\",\n                \"20\",\n"
         "                ,\n                ;\n"
         "        ConnectionTarget1 = \"In\";\n"
         "        ConnectionTarget3 =\n                \"Out\",\n                {\n                1,\n"
         "                {\"eng\",0xDA,4,\"Out\"}\n                };\n"
         "        ConnectionTargetX = 1;\n\n"},
    };
    for (const auto& c : cases) {
        ConnEds eds(kSection + c.rows);
        // A load that ended leaves no document to write, so the test stops here and prints the
        // boxes that tell why.
        ASSERT_NE(eds.doc, nullptr) << c.name << ::testing::PrintToString(eds.Boxes());
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.name;
        // The expected texts are spelled with plain line feeds for reading; Crlf brings them to
        // the line ends of the written file.
        EXPECT_EQ(WrittenConfig(eds), Crlf(c.written)) << c.name;
    }
}

// Each of these rows leaves no document at all. The box naming the fault comes first and the one
// saying that the load was terminated last, with no other repair announced.
TEST(ConnConfigReadingTest, RowsThatEndTheLoad)
{
    const std::string end = LoadTerminated("Connection Configuration");
    // Keywords are compared without regard to case, so REVISION repeats Revision.
    // ConnectionTargetN are compared by number, so 01 repeats 1, and 0 is refused like a missing
    // number. The O2TImages case has no Revision, yet its unquoted path ends the load before the
    // removal of the entry is announced.
    const struct {
        std::string rows;
        Strings boxes;
    } cases[] = {
        {"Revision = x;\n", {P + "Revision - Field value has wrong data type.", end}},
        {"Revision = 3;\nMaxInst = 1;\nREVISION = 3;\n", {P + "REVISION - Duplicate entry keyword.", end}},
        {"O2TImages = ,, 8, 20;\n",
         {P + "O2TImages - ImageEPath (20) has wrong data type (enclosing double quotes are missing).", end}},
        {"RedundantOwnerConnections = maybe;\n",
         {"Unknown Field Keyword in [Connection Configuration]:\n\nRedundantOwnerConnections = maybe;", end}},
        {"ConnectionTarget = \"a\";\n",
         {P + "ConnectionTarget - N of ConnectionTargetN is missing or has wrong Data Type.", end}},
        {"ConnectionTarget0 = \"a\";\n",
         {P + "ConnectionTarget0 - N of ConnectionTargetN is missing or has wrong Data Type.", end}},
        {"ConnectionTarget1 = \"a\";\nConnectionTarget01 = \"b\";\n",
         {P + "ConnectionTarget01 - Duplicate entry keyword.", end}},
        {"ConnectionTarget1 = a;\n",
         {P + "ConnectionTarget1 - Name: Field value has wrong data type (enclosing double quotes are missing).", end}},
    };
    for (const auto& c : cases) {
        ConnEds eds(kSection + c.rows);
        EXPECT_EQ(eds.doc, nullptr) << c.rows;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.rows;
    }
}

// Missing values of Revision 3 do not stop the load; they are held against the section only when
// the document is to be saved.
TEST(ConnConfigReadingTest, ASectionOfRevision3WithoutItsValuesIsNotSaved)
{
    ConnEds eds(kSection + "Revision = 3;\n");
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_FALSE(eds.doc->SaveEDS(eds.path));
    // Boxes are compared for the first time here, so the single one also shows that loading itself
    // announced nothing.
    EXPECT_EQ(eds.Boxes(), Strings{"This file contains errors that must be fixed before saving."});
}
