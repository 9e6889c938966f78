// Checking [Internationalization]: the vendor-specific keywords against the keywords the
// section writes itself, and each translation: strings in its fields, its STRINGI values, the
// copies of its block's comments and its enumeration.

#include "sections/intl/IntlFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"

#include <gtest/gtest.h>

namespace {

// The leading 1 counts the languages; the braces behind it hold language code, structure,
// character set and text. The tests use it wherever a field only has to contain some string.
const std::string kOneString = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
const std::string P = "Error: [Internationalization] - ";

// The findings of the section after the vendor keywords were added to it.
Strings CheckVendorKeywords(const std::string& sections, const Strings& keywords)
{
    // The section is opened empty and the entries are added behind the reader's back. Written as
    // rows, "MyKey" and a later "mykey" would end the load as duplicates before any check ran.
    IntlEds eds(sections + "[Internationalization]\n");
    // A load that fails gives a list no expectation equals, so the caller's comparison fails
    // instead of a null section being used.
    if (!eds.Intl())
        return {"not loaded"};
    for (const std::string& keyword : keywords) {
        auto entry = std::make_unique<NewVendSpecEntry>(keyword);
        // The value stands at index 3, where the reader also puts it for a row such as "Selection1
        // = 4;", so each entry looks like "keyword = 1;".
        entry->m_fields = {"", "", "", "1", ""};
        eds.Intl()->AddVendSpecEntry(std::move(entry));
    }
    return eds.Check();
}

// One block, Selection2, with a single Input1. Its presence alone changes the judgement of vendor
// keywords that begin with Selection or EndSelection.
const std::string kVariants = "[Params]\n        Param1 = 0;\n"
                              "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection2 = 1;\n"
                              "        Default = 0;\n"
                              "        Input1 = 1,8,1,\"In\",4,\"20 04\",\"\";\n"
                              "        EndSelection2 = 1;\n";

}  // namespace

TEST(IntlChecksTest, VendorKeywordsThatTheSectionWritesItselfAreErrors)
{
    // The ending shared by the two findings that appear only when the file has a
    // [Variant_IO_Info].
    const std::string selection = " - Public Entry or it consists of (End)Selection<Anything Non-Numeric>N, that cannot "
                                  "be handled by this version of TARNO.";
    // Eleven keywords give seven findings. Case and outer spaces do not count, so " mykey "
    // collides with "MyKey", yet the message shows it with its spaces. A public stem is refused
    // bare ("Param") and with anything behind its number ("Param12x"), while "Parameter" and
    // "ConnectionX" are different words and pass. "SelectionA1" passes here because there is no
    // [Variant_IO_Info].
    EXPECT_EQ(CheckVendorKeywords("", {"prodname", "MyKey", " mykey ", "Param", "Param12x", "Parameter", "SelectionA1",
                                       "CONNECTIONTARGET5", "ConnectionX", "Array3", "Identity_Service_Description1"}),
              (Strings{P + "prodname - Duplicate Entry or Public Entry.", P + " mykey  - Duplicate Entry or Public Entry.",
                       P + "Param - Public Entry.", P + "Param12x - Public Entry.", P + "CONNECTIONTARGET5 - Public Entry.",
                       P + "Array3 - Public Entry.", P + "Identity_Service_Description1 - Public Entry."}));
    // With the blocks present the same "SelectionA1" is an error, and so is "EndSelection" without
    // any number.
    EXPECT_EQ(CheckVendorKeywords(kVariants, {"SelectionA1", "EndSelection"}),
              (Strings{P + "SelectionA1" + selection, P + "EndSelection" + selection}));
}

TEST(IntlChecksTest, EachTranslationNeedsStringsInItsFields)
{
    // Rows with empty fields load; only the check complains about them. Enum2 has no Param2 row
    // beside it, so the load makes a translation of Param2 with empty fields to carry it. That is
    // why a Param2 appears among the findings although the text names none.
    IntlEds eds(std::string("[Params]\n") + ParamLine(1, "0xC7", "0", "9") + ParamLine(2, "0xC7", "0", "9") +
                "        ConstructedParam3 = 1;\n"
                "[Groups]\n        Group1 = \"G\", 1, 1;\n"
                "[Assembly]\n        Array6 = \"A\",\"\",0x0000,\"\",,,,8,Param1,1,4;\n"
                "[Internationalization]\n"
                "        DescText = " + kOneString + ";\n"
                "        ProdTypeStr = {1, {\"english\", 0xD0, 4, \"x\"}};\n"
                "        Param1 = " + kOneString + ", , {1, {\"eng\", 0xD9, 4, \"x\"}};\n"
                "        Enum2 = 1, " + kOneString + ";\n"
                "        ConstructedParam3 = , " + kOneString + ", , ;\n"
                "        Group1 = ;\n"
                "        Array6 = ;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The findings follow the list of entries, not the text. DescText is correct and gives none.
    // Param2 gets one warning instead of an error for each empty field, because it exists only for
    // its enumeration; the next warning comes from [Params] having no Enum2.
    EXPECT_EQ(eds.Check(),
              (Strings{P + "ProdTypeStr - International Type: Language Code (\"english\") has wrong data type (shall be "
                           "Common Language Code from ISO 639-2/T).",
                       P + "Param1 - International Engineering Units: This required field does not contain any "
                           "internationalized strings.",
                       "Warning: [Internationalization] - Param1 - International Help String: STRINGN (0xD9) is not "
                       "supported as Structure of Character String by this version of TARNO.",
                       "Warning: [Internationalization] - Param2 - This entry is not internationalized but only its "
                       "enumeration.",
                       "Warning: [Internationalization] - Enum2 - Corresponding enumeration in [Params] does not exist.",
                       P + "ConstructedParam3 - International Parameter Name: This required field does not contain any "
                           "internationalized strings.",
                       P + "ConstructedParam3 - International Help String: This required field does not contain any "
                           "internationalized strings.",
                       P + "Group1 - International Group Name String: This required field does not contain any "
                           "internationalized strings.",
                       // The check names the second field of an ArrayN by no caption.
                       P + "Array6 - Internationalized Assembly Name: This required field does not contain any "
                           "internationalized strings.",
                       P + "Array6 - : This required field does not contain any internationalized strings."}));
}

TEST(IntlChecksTest, ATranslationInABlockTakesTheBlocksComments)
{
    // The block has no EndSelection2 row, so nothing in the text supplies a comment for its
    // closing line.
    IntlEds eds(kVariants + "[Internationalization]\n"
                            "        Selection2 = ;     $ behind\n"
                            "        Input1 = " + kOneString + ", " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    InternationalizationEntry* entry = eds.At(0);
    ASSERT_NE(entry, nullptr);
    auto* block = dynamic_cast<VariantIOInfoEntry*>(
        eds.Doc()->FindSection(kSectionKindVariantIOInfo)->FindEntryByKeyword("Selection2"));
    ASSERT_NE(block, nullptr);
    // Slots 0 and 1 belong to the Selection line and slots 2 and 3 to the EndSelection line,
    // before and behind each. The change is made on the block after the load, so the entry cannot
    // know it yet.
    block->m_intlLineComments[3] = "edited";
    // The check has to run before the next two lines: it brings the edited comment from the block
    // into the entry.
    EXPECT_EQ(eds.Check(), Strings{});
    EXPECT_EQ(entry->m_SelectionComments[0].behind, "behind");
    EXPECT_EQ(entry->m_SelectionComments[1].behind, "edited");
    // Input1 alone could stand in several blocks, so messages put the block's keyword in front.
    EXPECT_EQ(entry->MessageKeyword(), "Selection2 - Input1");
}

TEST(IntlChecksTest, AParameterTranslatedOnlyInItsEnumeration)
{
    const std::string params = "[Params]\n"
                               "        Param5 = 0,,,0x0000,0xC7,2,\"Five\",\"\",\"\",0,100,16;\n"
                               "        Enum5 = 16,\"Sixteen\";\n";
    // The translated value 16 matches the one of Enum5 in [Params], so only the missing strings of
    // Param5 itself are reported.
    IntlEds eds(params + "[Internationalization]\n        Enum5 = 16, {1,{\"eng\",0xD0,4,\"Sixteen\"}};\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Check(), Strings{"Warning: [Internationalization] - Param5 - This entry is not internationalized but "
                                   "only its enumeration."});
    // The Param5 translation made for the enumeration has only empty fields, and no row is written
    // for it.
    EXPECT_EQ(eds.Write(), Crlf("[Internationalization]\n"
                                "        Enum5 =\n"
                                "                16,{\n"
                                "                   1,\n"
                                "                   {\"eng\",0xD0,4,\"Sixteen\"}\n"
                                "                   };\n"
                                "\n"));

    // 0x10 is 16 again, so the second pair is a duplicate. It also makes two translated pairs
    // against one value in [Params], which brings the additional warning that the enumerations
    // differ.
    IntlEds twice(params + "[Internationalization]\n"
                           "        Enum5 = 16, {1,{\"eng\",0xD0,4,\"Sixteen\"}}, 0x10, {1,{\"eng\",0xD0,4,\"x\"}};\n");
    ASSERT_NE(twice.Doc(), nullptr);
    EXPECT_EQ(twice.Check(),
              (Strings{"Warning: [Internationalization] - Param5 - This entry is not internationalized but only its "
                       "enumeration.",
                       P + "Enum5 - Duplicate Enumeration Value (16).",
                       "Warning: [Internationalization] - Enum5 - Enumeration values differ from the corresponding "
                       "entry in [Params]."}));
}
