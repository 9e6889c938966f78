/*
 * Runs MessageFamily over a table of sample messages and compares each result, character for
 * character, with the family text expected of it.
 */
#include "MessageFamily.h"

#include <gtest/gtest.h>

// A family keeps the words of a message and drops what varies from file to file.
TEST(MessageFamilyTest, TakesOutWhatVaries)
{
    // The first two rows must meet in one family: Param3 with 0-65535 and Param12 with 0-255 both
    // end as (#-#). A hex number is one #, whether 0x or 0X. Lines after a break go, except where
    // the UNICODE sentence runs on, and an unclosed quote stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"[Params] - Param3 - Maximum Value: Field value is out of range (0-65535).",
         "Maximum Value: Field value is out of range (#-#)."},
        {"[Params] - Param12 - Maximum Value: Field value is out of range (0-255).",
         "Maximum Value: Field value is out of range (#-#)."},
        {"[File] - ModDate - This field must be filled in if the EDS has been modified.",
         "This field must be filled in if the EDS has been modified."},
        {"[Device Classification] - Required entry \"ClassN = Safety;\" is missing.",
         "Required entry \"*\" is missing."},
        {"[Assem1] - Member Size: 0x1F is not 0X20", "Member Size: # is not #"},
        {"Some Comments have been removed from the EDS.", "Some Comments have been removed from the EDS."},
        {"[MyData] - Public Section.", "Public Section."},
        {"UNICODE in field 1 of Entry ProdName of the [Device] Section\nwill be converted into a normal String.",
         "UNICODE in field # will be converted into a normal String."},
        {"Error while reading\n\n[Device]\n\t.\n\t.\n\t.\n\tVendName = ... \"a string...", "Error while reading"},
        {"The file a/b.eds could not be read:\nnot a regular file.", "The file * could not be read."},
        {"an \"unclosed quote", "an \"unclosed quote"},
    };
    // A mismatch does not end the loop; the message is printed because two rows share a family.
    for (const auto& [text, family] : cases)
        EXPECT_EQ(MessageFamily(text), family) << text;
}
