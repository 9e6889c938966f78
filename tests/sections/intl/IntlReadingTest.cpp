// Reading [Internationalization]: rows recognised by their family and linked with the item they
// name, rows whose item is missing dropped with their box, duplicates and broken blocks ending
// the load, enumerations read after the other rows, service descriptions linked to their
// records, and every repair told in its box, in order.

#include "sections/intl/IntlFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "model/SectionKindHooks.h"

#include <gtest/gtest.h>

namespace {

// The section kind by which the service description test finds [Identity Class] in the document.
constexpr int kIdentityClassKind = 0x1B;

const std::string kOneString = "{1, {\"eng\", 0xD0, 4, \"x\"}}";

// Param1 is an integer and can carry an enumeration. Param2 is a REAL and cannot. The third is a
// ProxyParam4, and other numbers are left out so that rows naming them find no item.
const std::string kParams = "[Params]\n" + ParamLine(1, "0xC7", "0", "100") + ParamLine(2, "0xCA", "0", "1", "0x0000", "Param", "4") +
                            ParamLine(4, "0xC7", "0", "100", "0x0000", "ProxyParam");

// A [Variant_IO_Info] block Selection1 with Input1 and Output1 to Output3 and a block Selection2
// with Input1.
const std::string kDeviceNetIO = "[Params]\n        Param1 = 0;\n"
                                 "[Variant_IO_Info]\n"
                                 "        Selector = Param1;\n"
                                 "        Selection1 = 1;\n"
                                 "        Default = 0;\n"
                                 "        Input1 = 1,8,1,\"In\",4,\"20 04\",\"\";\n"
                                 "        Output1 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                                 "        Output2 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                                 "        Output3 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                                 "        EndSelection1 = 1;\n"
                                 "        Selection2 = 2;\n"
                                 "        Default = 0;\n"
                                 "        Input1 = 1,8,1,\"Second\",4,\"20 04\",\"\";\n"
                                 "        EndSelection2 = 2;\n";

// The box for a row whose item does not exist. The row is dropped and the load goes on; the
// keyword is shown in the spelling of the file.
std::string Cannot(const std::string& keyword)
{
    return "[Internationalization] - " + keyword + " - Corresponding entry cannot be referenced. This entry will be deleted.";
}

}  // namespace

TEST(IntlReadingTest, RowsAreReadLinkedAndOrderedAndWhatCannotBeReferencedGoes)
{
    // The rows are deliberately out of order. Param9, PARAM without a number and ConnectionTarget1
    // name nothing in this file, and Enum7 has no parameter. MyKey and 1Vendor belong to no family
    // and are kept as vendor entries.
    IntlEds eds(kParams + "[Internationalization] $ header\n"
                          "        Enum1 = 1, " + kOneString + ";\n"
                          "        ProdName = " + kOneString + ";\n"
                          "        Param9 = " + kOneString + ";\n"
                          "        MyKey = 1;\n"
                          "        PARAM = " + kOneString + ";\n"
                          "        1Vendor = 2;\n"
                          "        Param1 = " + kOneString + ", , " + kOneString + ";\n"
                          "        ConnectionTarget1 = " + kOneString + ";\n"
                          "        Enum7 = 1, " + kOneString + ";\n"
                          "        ProdTypeStr = " + kOneString + ";\n"
                          "        DescText = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The enumerations come last, after every other row.
    EXPECT_EQ(eds.Boxes(), (Strings{Cannot("Param9"), Cannot("PARAM"), Cannot("ConnectionTarget1"),
                                    "[Internationalization] - Enum7 - Corresponding parameter cannot be referenced. "
                                    "This entry will be deleted."}));
    // The list is sorted: first the texts of [File] and [Device], then the parameters, then the
    // vendor entries in the order of the file. Rows without a number in their keyword get a 0
    // behind it.
    EXPECT_EQ(eds.Keywords(),
              (Strings{"DescText0", "ProdTypeStr0", "ProdName0", "Param1", "MyKey", "1Vendor"}));
    InternationalizationEntry* param = eds.At(3);
    ASSERT_NE(param, nullptr);
    Entry* item = eds.Doc()->FindSection(kSectionKindParams)->FindEntryByKeyword("Param1");
    // The translation points at its parameter and the parameter back at the translation. Both ends
    // have to be kept in step when either is changed.
    ASSERT_EQ(param->m_links, std::vector<Entry*>{item});
    EXPECT_NE(std::find(item->m_links.begin(), item->m_links.end(), param), item->m_links.end());
    // Section kind 0x0A in the low byte, kind of parameter above it.
    EXPECT_EQ(param->m_dwTargetKind, 0x020Au);
    // The name is taken from the parameter, where ParamLine wrote "P1"; the translation row does
    // not contain it.
    EXPECT_EQ(param->m_strName, "P1");
    ASSERT_EQ(param->m_Fields.size(), 3u);
    // FieldText counts from one, while m_Fields counts from zero. The text is the normalised form
    // with line breaks, not the one in the file.
    EXPECT_EQ(param->FieldText(1), "{\r\n1,\r\n{\"eng\",0xD0,4,\"x\"}\r\n}");
    // A field left empty between two commas still has its place, so the help string behind it does
    // not move up.
    EXPECT_EQ(param->FieldText(2), "");
    // Enum1 stands ahead of Param1 in the file and is nevertheless joined to its translation,
    // because enumerations wait for the other rows.
    EXPECT_EQ(param->m_Enumeration.m_pairs.size(), 1u);
    EXPECT_EQ(eds.Intl()->m_CommentBehind, "header");
}

TEST(IntlReadingTest, RowsThatNameOneItemTwiceEndTheLoad)
{
    struct Case {
        std::string rows;
        std::string duplicate;
    };
    // Keywords are compared without regard to case, and numbers by value, so Param01 is Param1
    // again. In the first case another row stands between the two, which makes no difference.
    // Vendor keywords follow the same rule on case.
    const Case cases[] = {
        {"Param1 = " + kOneString + ";\n DescText = " + kOneString + ";\n PARAM1 = " + kOneString + ";\n", "PARAM1"},
        {"Param1 = " + kOneString + ";\n Param01 = " + kOneString + ";\n", "Param01"},
        {"Enum1 = 1, " + kOneString + ";\n Enum01 = 1, " + kOneString + ";\n", "Enum01"},
        {"MyKey = 1;\n Other = 3;\n mykey = 2;\n", "mykey"},
    };
    for (const Case& c : cases) {
        IntlEds eds(kParams + "[Internationalization]\n " + c.rows);
        EXPECT_EQ(eds.Doc(), nullptr) << c.rows;
        // The later row is the one named, as it is written. Nothing is repaired here: the document
        // is given up as a whole, and the section's refusal follows as the last box.
        EXPECT_EQ(eds.Boxes(),
                  (Strings{"[Internationalization] - " + c.duplicate + " - Duplicate entry keyword.", kIntlLoadEnd}))
            << c.rows;
    }
}

TEST(IntlReadingTest, FieldsAreReadWithTheirRepairs)
{
    // Two faults that can be repaired. The 5 is no STRINGI and is emptied, but its row stays; the
    // second value of ProdName is cut off, as that entry has one field. After sorting, DescText is
    // at 0, ProdName at 1 and Param1 at 2.
    IntlEds eds(kParams + "[Internationalization]\n"
                          "        Param1 = " + kOneString + ";\n"
                          "        DescText = 5;\n"
                          "        ProdName = " + kOneString + ", " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(),
              (Strings{"[Internationalization] - DescText - Field value (5) was not of data type STRINGI. It has been "
                       "deleted.",
                       "[Internationalization] - ProdName - Too many fields. They will be removed."}));
    // A line with one field: the other two are values without language.
    InternationalizationEntry* param = eds.At(2);
    ASSERT_NE(param, nullptr);
    ASSERT_EQ(param->m_Fields.size(), 3u);
    EXPECT_EQ(param->m_Fields[2]->GetLanguageCount(), 0);
    ASSERT_NE(eds.At(1), nullptr);
    EXPECT_EQ(eds.At(1)->m_Fields.size(), 1u);
}

TEST(IntlReadingTest, AValueThatCannotBeMadeEndsTheLoad)
{
    // Braces show that a STRINGI was meant, so a fault inside it is not repaired by deleting the
    // value, as a plain 5 would be. The language code without quotes ends the load.
    IntlEds eds(kParams + "[Internationalization]\n        Param1 = {1, {eng, 0xD0, 4, \"x\"}};\n");
    EXPECT_EQ(eds.Doc(), nullptr);
    // Three boxes in order: the fault, the place in the file, the refusal of the section.
    EXPECT_EQ(eds.Boxes(),
              (Strings{"[Internationalization] - Param1 - Field value has wrong data type (language code (eng) is not "
                       "enclosed by double quotes).",
                       "Error while reading\n\n[Internationalization]\n\t.\n\t.\n\t.\n\tParam1 = ... {1, {eng, 0xD0, 4, "
                       "\"x\"}}...",
                       kIntlLoadEnd}));
}

TEST(IntlReadingTest, SelectionBlocks)
{
    // Rows placed behind the section header, the boxes they bring, and whether a document comes
    // out of it.
    struct Case {
        std::string rows;
        Strings boxes;
        bool loads;
    };
    // A complete Input1 row, so that a block is not empty when the case is about something else.
    const std::string in = "Input1 = " + kOneString + ";\n";
    const std::string p = "[Internationalization] - ";
    // An unknown item such as Input7 costs only its own row, and the block it leaves without rows
    // gets no second box. An unknown block, Selection5, ends the load. A block may be left open at
    // the end of the section: the last case gets the box for an empty block and still loads. Too
    // many fields are cut before the remaining one is judged, so "5, 6" gives two boxes and only
    // the 5 is named in the second.
    const Case cases[] = {
        // A block closed by another N ends the load; one spelled with a leading zero closes it.
        {"Selection1 = ;\n Output3 = " + kOneString + ";\n EndSelection2 = ;\n",
         {p + "EndSelection2 - N of EndSelectionN does not match N of preceeding SelectionN (Selection1).", kIntlLoadEnd},
         false},
        {"Selection1 = ;\n Output3 = " + kOneString + ";\n EndSelection01 = ;\n", {}, true},
        {"Selection1 = ;\n" + in + " EndSelection = ;\n", {p + "EndSelection - N of EndSelectionN is missing.", kIntlLoadEnd},
         false},
        {"Selection1 = ;\n EndSelection1 = ;\n",
         {p + "Selection1 - This selection does not contain any entries. It will be removed from the EDS."},
         true},
        {"Selection1 = 5, 6;\n" + in + " EndSelection1 = 7;\n",
         {p + "Selection1 - Too many fields. They will be removed.",
          p + "Selection1 - Field value (5) has been deleted, as no fields are defined per Spec.",
          p + "EndSelection1 - Field value (7) has been deleted, as no fields are defined per Spec."},
         true},
        {"Selection1 = ;\n" + in + " Input01 = " + kOneString + ";\n",
         {p + "Selection1 - Input01 - Duplicate entry keyword.", kIntlLoadEnd},
         false},
        {"Selection1 = ;\n 1Key = 1;\n",
         {p + "Selection1 - 1Key - Vendor Specific Entry Keyword. In a selection in this section it cannot be handled "
              "by this version of TARNO.",
          kIntlLoadEnd},
         false},
        {"Selection1 = ;\n Selection2 = ;\n",
         {p + "Selection1 - Selection2 - Unknown Entry Keyword. In a selection in this section it cannot be handled by "
              "this version of TARNO.",
          kIntlLoadEnd},
         false},
        {"Selection1 = ;\n Input7 = " + kOneString + ";\n EndSelection1 = ;\n",
         {p + "Selection1 - Input7 - Corresponding entry cannot be referenced. This entry will be deleted."},
         true},
        {"Selection5 = ;\n", {p + "Selection5 - Corresponding selection cannot be referenced.", kIntlLoadEnd}, false},
        {"Selection1 = ;\n", {p + "Selection1 - This selection does not contain any entries. It will be removed from the EDS."},
         true},
    };
    for (const Case& c : cases) {
        IntlEds eds(kDeviceNetIO + "[Internationalization]\n " + c.rows);
        // Both are compared in every case, since a document can load with boxes as well as without
        // them.
        EXPECT_EQ(eds.Doc() != nullptr, c.loads) << c.rows;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.rows;
    }
}

TEST(IntlReadingTest, ABlockKeepsItsTranslationsAndTheCommentsOfItsLines)
{
    // The blocks stand in reverse order, Selection1 is not closed, and its Output3 comes before
    // its Input1. None of this is a fault: no box is expected, and the list is sorted afterwards.
    IntlEds eds(kDeviceNetIO + "[Internationalization]\n"
                               "    $ before selection\n"
                               "        Selection2 = ;          $ behind selection\n"
                               "        Input1 = " + kOneString + ";\n"
                               "        EndSelection2 = ;       $ behind end\n"
                               "        Selection1 = ;\n"
                               "        Output3 = " + kOneString + ";\n"
                               "        Input1 = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The [IO_Info]-kind items by block, then kind, then N: Input before Output in Selection1.
    EXPECT_EQ(eds.Keywords(),
              (Strings{"Selection1 - Input1", "Selection1 - Output3", "Selection2 - Input1"}));
    Section* variants = eds.Doc()->FindSection(kSectionKindVariantIOInfo);
    auto* second = dynamic_cast<VariantIOInfoEntry*>(variants->FindEntryByKeyword("Selection2"));
    ASSERT_NE(second, nullptr);
    // Counts the translations that were linked inside this block: one here and two in Selection1.
    EXPECT_EQ(second->m_nIntlEntryCount, 1);
    // The four slots are before and behind the Selection line, then before and behind the
    // EndSelection line. The comments are kept by the block in [Variant_IO_Info] and not by the
    // section that contained them.
    EXPECT_EQ(second->m_intlLineComments,
              (std::array<std::string, 4>{"before selection", "behind selection", "", "behind end"}));
    auto* first = dynamic_cast<VariantIOInfoEntry*>(variants->FindEntryByKeyword("Selection1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nIntlEntryCount, 2);
    ASSERT_NE(eds.At(1), nullptr);
    // The number of the block is kept with the translation, because the item keyword does not
    // identify it: Input1 occurs in both blocks.
    EXPECT_EQ(eds.At(1)->m_nSelection, 1u);
    // The link goes to the item within the body of the block, not to the block entry.
    EXPECT_EQ(eds.At(1)->m_links.front(), first->GetBody().FindEntryByKeyword("Output3"));
}

TEST(IntlReadingTest, ASelectionRowWithoutVariantIOInfoIsAVendorEntryAndTheRowsBehindItKeepTheirFields)
{
    // Without blocks to refer to, Selection1 opens nothing. The Param1 row behind it must then be
    // read as an ordinary row of the section and keep its string.
    IntlEds eds(kParams + "[Internationalization]\n"
                          "        Selection1 = 4;\n"
                          "        EndSelection1 = 5;\n"
                          "        Param1 = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The vendor entries come after the translations although they were first in the file.
    EXPECT_EQ(eds.Keywords(), (Strings{"Param1", "Selection1", "EndSelection1"}));
    ASSERT_NE(eds.At(0), nullptr);
    EXPECT_EQ(eds.At(0)->m_Fields[0]->GetLanguageCount(), 1);
    auto* vendor = dynamic_cast<NewVendSpecEntry*>(eds.Intl()->GetEntry(1));
    ASSERT_NE(vendor, nullptr);
    // Index 3 of the fields of a vendor entry holds its value.
    EXPECT_EQ(vendor->m_fields[3], "4");
}

TEST(IntlReadingTest, ATranslationOfAnItemRenumberedOnLoadIsDroppedWithAWarning)
{
    // On load Input2 and Input5 become Input1 and Input2. The translation row Input2 would now
    // find the item that used to be Input5, so it is dropped with a warning and not attached to
    // the wrong one. Input5 finds nothing any more and gets the usual box.
    IntlEds eds("[IO_Info]\n"
                "        Default = 1;\n"
                "        PollInfo = 1, 0, 0;\n"
                "        Input2 = 1,8,1,\"Two\",4,\"20 04\",\"\";\n"
                "        Input5 = 1,8,1,\"Five\",4,\"20 04\",\"\";\n"
                "[Internationalization]\n"
                "        Input2 = " + kOneString + ", " + kOneString + ";\n"
                "        Input5 = " + kOneString + ", " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(),
              (Strings{"[IO_Info] - InputNs have been renumbered as the N must start at one and increment by one.",
                       "WARNING: [Internationalization] - Input2 - Corresponding entry has been renumered on file open "
                       "and so is not the actual corresponding entry. This entry will be deleted.",
                       Cannot("Input5")}));
    EXPECT_EQ(eds.Keywords(), Strings{});
    // With both translations gone the section itself stays and is written as a bare header.
    EXPECT_EQ(eds.Write(), Crlf("[Internationalization]\n\n"));
}

TEST(IntlReadingTest, EnumerationsAreReadAfterTheOtherRows)
{
    // ProxyEnum4 comes before the row it belongs to, Enum2 names a REAL parameter, and Enum1 has
    // no Param1 row beside it. The 7 given for value 2 is no STRINGI.
    IntlEds eds(kParams + "[Internationalization]\n"
                          "    $ before enum\n"
                          "        ProxyEnum4 = 1, " + kOneString + ", 2, 7;   $ behind enum\n"
                          "        ProxyParam4 = " + kOneString + ";\n"
                          "        Enum2 = 1, " + kOneString + ";\n"
                          "        Enum1 = 3, " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // Enum2 is refused with its comments, whereas the faulty string of ProxyEnum4 costs only that
    // string. Making a translation for Enum1 is not announced.
    EXPECT_EQ(eds.Boxes(),
              (Strings{"[Internationalization] - ProxyEnum4 - International Enumeration associated with value 2 was not "
                       "of data type STRINGI. It has been deleted.",
                       "WARNING: [Internationalization] - Enum2 - Only Bit String and Integer Data Types allow "
                       "enumeration.\nThis entry (with its comments) has been removed from the EDS."}));
    // Enum1 made a translation of Param1 with three empty fields that carries it.
    EXPECT_EQ(eds.Keywords(), (Strings{"Param1", "ProxyParam4"}));
    InternationalizationEntry* proxy = eds.At(1);
    ASSERT_NE(proxy, nullptr);
    // The pair with value 2 is kept although its string was deleted, so the number of pairs still
    // agrees with the file.
    ASSERT_EQ(proxy->m_Enumeration.m_pairs.size(), 2u);
    // The comment ahead of the row belongs to the keyword, and the one behind it to the last pair.
    EXPECT_EQ(proxy->m_Enumeration.KeywordComments().before, "before enum");
    EXPECT_EQ(proxy->m_Enumeration.m_pairs[1].m_strCommentBehind, "behind enum");
    EXPECT_EQ(proxy->m_Enumeration.m_pairs[1].m_pString->GetLanguageCount(), 0);
    InternationalizationEntry* param = eds.At(0);
    ASSERT_NE(param, nullptr);
    // Nothing was translated except the enumeration, yet the three fields exist, so code that goes
    // through them needs no special case.
    EXPECT_TRUE(param->HasNoStrings());
    EXPECT_EQ(param->m_Fields.size(), 3u);
    EXPECT_EQ(param->m_Enumeration.m_pairs.at(0).m_strValue, "3");
    // A change of the parameter's data type empties the translated enumeration through the
    // entry; the parameter's translation then writes nothing.
    Entry* translation = eds.Intl()->FindEntryByKeyword("Param1");
    // The hooks are looked up from a plain Entry, so a caller can ask and clear without knowing
    // the translation class.
    ASSERT_TRUE(translation && HooksOf(*translation).hasInternationalEnumeration(*translation));
    HooksOf(*translation).clearInternationalEnumeration(*translation);
    EXPECT_FALSE(HooksOf(*translation).hasInternationalEnumeration(*translation));
    EXPECT_EQ(eds.Write().find("Enum1"), std::string::npos);
}

TEST(IntlReadingTest, AnEnumerationOfAnOddNumberOfFieldsEndsTheLoad)
{
    // Value 1 has its string, value 2 has none: three fields where pairs are needed. Unlike a
    // string of the wrong type this cannot be repaired, as it is not known which half is absent.
    IntlEds eds(kParams + "[Internationalization]\n        Enum1 = 1, " + kOneString + ", 2;\n");
    EXPECT_EQ(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), (Strings{"[Internationalization] - Enum1 - 1 field is missing (the entry shall consist of "
                                    "pairs of integers and STRINGIs).",
                                    kIntlLoadEnd}));
}

TEST(IntlReadingTest, ConstructedParameterMembersAreReadByTheirFields)
{
    // The row has five fields: a string, a string, a list of five, a string, a list of five. That
    // makes 13 values, but they are not stored in the order of the row: the three single strings
    // come first, and the lists fill indexes 3 to 7 and 8 to 12. A member written as {0,} has no
    // language.
    IntlEds eds("[Params]\n        ConstructedParam1 = 1;\n"
                "[Internationalization]\n"
                "        ConstructedParam1 = " + kOneString + ", " + kOneString +
                ", {{1,{\"eng\",0xD0,4,\"a\"}},{0,},{0,},{0,},{0,}}, " + kOneString + ", {{0,},{0,},{0,},{0,},{1,{\"eng\",0xD0,4,\"e\"}}};\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    InternationalizationEntry* entry = eds.At(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->m_Fields.size(), 13u);
    // The first member of the first list is at index 3, although that list is the third field of
    // the row.
    EXPECT_EQ(entry->m_Fields[3]->GetLangField13(1), "a");
    EXPECT_EQ(entry->m_Fields[4]->GetLanguageCount(), 0);
    // The last member of the second list takes the last of the 13 places.
    EXPECT_EQ(entry->m_Fields[12]->GetLangField13(1), "e");
    EXPECT_EQ(entry->GetFieldCount(), 13);
    // Saved and opened again, every member string is where it was.
    auto reopened = eds.eds.Reopened();
    ASSERT_NE(reopened->doc, nullptr);
    EXPECT_EQ(reopened->Boxes(), Strings{});
    auto* again = dynamic_cast<InternationalizationEntry*>(reopened->Get(kSectionKindInternationalization)->GetEntry(0));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->m_Fields.size(), 13u);
    // Reading and writing both have to convert between the two orders. Comparing every field after
    // a save shows a string that was put back in the wrong place.
    for (int field = 1; field <= 13; ++field)
        EXPECT_EQ(again->FieldText(field), entry->FieldText(field)) << field;
}

TEST(IntlReadingTest, AConstructedParameterOfFewerFieldsHoldsThirteenValues)
{
    // One field is given where the row may have five. The others are filled with empty values and
    // no box is shown, so index 12 exists for every constructed parameter.
    IntlEds eds("[Params]\n        ProxyConstructedParam1 = 1;\n"
                "[Internationalization]\n        ProxyConstructedParam1 = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    ASSERT_NE(eds.At(0), nullptr);
    EXPECT_EQ(eds.At(0)->m_Fields.size(), 13u);
}

TEST(IntlReadingTest, ServiceDescriptionsAreLinkedToTheirRecords)
{
    // The rows are in reverse order, the first writes the class name without an underscore, and
    // number 7 has no record in [Identity Class].
    IntlEds eds("[Identity Class]\n"
                "        Revision = 1;\n"
                "        Service_Description1 = 0x4B, \"One\", \"\", , ;\n"
                "        Service_Description2 = 0x4C, \"Two\", \"\", , ;\n"
                "[Internationalization]\n"
                "        IdentityClass_Service_Description2 = " + kOneString + ";\n"
                "        Identity_Class_Service_Description1 = " + kOneString + ";\n"
                "        Identity_Class_Service_Description7 = " + kOneString + ";\n"
                "        DescText = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{Cannot("Identity_Class_Service_Description7")});
    // The number of the record is part of the stem, and the entry's own number 0 follows it.
    // "Description10" is therefore record 1 and "Description20" record 2. Both spellings of the
    // class end up as Identity_Class.
    EXPECT_EQ(eds.Keywords(), (Strings{"DescText0", "Identity_Class_Service_Description10",
                                       "Identity_Class_Service_Description20"}));
    InternationalizationEntry* first = eds.At(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_strKeywordStem, "Identity_Class_Service_Description1");
    // Counted from zero, while the keyword counts from one.
    EXPECT_EQ(first->m_nServiceDescriptionIndex, 0);
    EXPECT_EQ(first->GetFieldCount(), 1);
    Entry* classEntry = eds.Doc()->FindSection(kIdentityClassKind)->GetEntry(0);
    // All records sit in one entry of the class section, so the link leads to that entry and the
    // index above tells which record is meant.
    EXPECT_EQ(first->m_links, std::vector<Entry*>{classEntry});
    // The list has the normalised keywords in the order of the records, not of the rows.
    EXPECT_EQ(eds.Intl()->m_ServiceDescriptionKeywords,
              (Strings{"Identity_Class_Service_Description1", "Identity_Class_Service_Description2"}));
}

TEST(IntlReadingTest, BitStringVariantsAreTranslated)
{
    // The variant refers to Param1 and twice to Assem1, but its translation is linked to the
    // variant alone, which gives one link. It has a single field for the name.
    IntlEds eds("[Params]\n        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                "[Assembly]\n"
                "        Assem1 = \"In\",,2,0x0000,,;\n"
                "        BitStringVariant1 = \"Bits\", \"help\", , , , Param1, 0, Assem1, Assem1;\n"
                "[Internationalization]\n        BitStringVariant1 = " + kOneString + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    ASSERT_NE(eds.At(0), nullptr);
    EXPECT_EQ(eds.At(0)->GetKeyword(), "BitStringVariant1");
    EXPECT_EQ(eds.At(0)->m_links.size(), 1u);
    EXPECT_EQ(eds.At(0)->GetFieldCount(), 1);
}

// The records of [Connection Manager] are visited once, under its own keyword, though
// [Connection Manager1] is of the same kind: one link, one keyword, one offer.
TEST(IntlReadingTest, TheServiceDescriptionsOfOneSectionKindAreVisitedOnce)
{
    // [Connection Manager1] is present but empty. Visiting the records once for each section of
    // the kind would come to the one record twice.
    IntlEds eds("[Port]\n        Port1 = TCP, \"A\", \"20 F5 24 01\", 1;\n"
                "[Connection Manager]\n"
                "        Service_Description1 = 0x4B, \"One\", \"\", , ;\n"
                "[Connection Manager1]\n"
                "[Internationalization]\n"
                "        Connection_Manager_Service_Description1 = " + kOneString + ";\n");
    // The boxes are printed on failure, since a load that was ended tells its reason only there.
    ASSERT_NE(eds.Doc(), nullptr) << testing::PrintToString(eds.Boxes());
    EXPECT_EQ(eds.Boxes(), Strings{});
    ASSERT_NE(eds.At(0), nullptr);
    EXPECT_EQ(eds.At(0)->m_links.size(), 1u);
    EXPECT_EQ(eds.Intl()->m_ServiceDescriptionKeywords, Strings{"Connection_Manager_Service_Description1"});
    // The entry and its keyword are both taken away, so that the record counts as untranslated and
    // can be offered again.
    eds.Intl()->RemoveEntry(eds.At(0));
    eds.Intl()->m_ServiceDescriptionKeywords.clear();
    size_t offered = 0;
    // Counts the matching choices instead of looking for one, because a second offer of the same
    // record is what must not happen.
    for (const IntlChoice& choice : eds.Intl()->TranslationChoices())
        offered += choice.text == "Connection_Manager_Service_Description1" ? 1 : 0;
    EXPECT_EQ(offered, 1u);
}
