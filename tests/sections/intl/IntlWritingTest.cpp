// Writing [Internationalization]: the normalised layout with every comment where it was read,
// block lines around the translations of a [Variant_IO_Info] block, enumerations under their
// own keyword, and what is left out or moved to the end.

#include "sections/intl/IntlFixtures.h"

#include <gtest/gtest.h>

namespace {

// Gives the translations below their items. Input1 exists only in the block of Selection1 and
// Output1 only in that of Selection2, so a translation of either can be resolved only within the
// right block.
const std::string kSections = "[Params]\n"
                              "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                              "        ProxyParam2 = 0,,,0x0000,0xC7,2,\"Two\",\"\",\"\",0,100,5;\n"
                              "        ConstructedParam1 = 1;\n"
                              "[Variant_IO_Info]\n"
                              "        Selector = Param1;\n"
                              "        Selection1 = 1;\n"
                              "        Default = 0;\n"
                              "        Input1 = 1,8,1,\"In\",4,\"20 04\",\"\";\n"
                              "        EndSelection1 = 1;\n"
                              "        Selection2 = 2;\n"
                              "        Default = 0;\n"
                              "        Output1 = 1,8,1,\"Out\",4,\"20 04\",\"\";\n"
                              "        EndSelection2 = 2;\n";

// Ends without a line break, because the separator follows directly: the texts below append ","
// between values and ";" behind the last one.
const std::string kEmptyValue = "                {\n"
                                "                0,\n"
                                "                }";

// Every place a comment can stand in, in the layout this program writes.
const std::string kNormalised = "$ before header\n"
                                "[Internationalization]    $ behind header\n"
                                "    $ before desc\n"
                                "        DescText =                      $ behind desc\n"
                                "                $ before value\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"Text\"}\n"
                                "                };                      $ behind value\n"
                                "    $ before selection\n"
                                "        Selection1 = ;                  $ behind selection\n"
                                "        Input1 =\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"In\"}\n"
                                "                },\n" +
                                kEmptyValue + ";\n"
                                "    $ before end\n"
                                "        EndSelection1 = ;               $ behind end\n"
                                "        Selection2 = ;\n"
                                "        Output1 =\n" +
                                kEmptyValue + ",\n" + kEmptyValue + ";\n"
                                "        EndSelection2 = ;\n"
                                "        Param1 =\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"Name\"}\n"
                                "                },\n" +
                                kEmptyValue + ",\n" + kEmptyValue + ";\n"
                                "    $ before enum\n"
                                "        Enum1 =                         $ behind enum\n"
                                "                $ before pair\n"
                                "                3,{\n"
                                "                  1,\n"
                                "                  {\"eng\",0xD0,4,\"Three\"}\n"
                                "                  },                    $ behind pair\n"
                                "                0x05,{\n"
                                "                     1,\n"
                                "                     {\"deu\",0xD0,4,\"Five\"}\n"
                                "                     };\n"
                                "        ProxyEnum2 =\n"
                                "                1,{\n"
                                "                  1,\n"
                                "                  {\"eng\",0xD0,4,\"One\"}\n"
                                "                  };\n"
                                "        ConstructedParam1 =\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"Name\"}\n"
                                "                },\n" +
                                kEmptyValue + ",\n"
                                "                $ before units\n"
                                "                {\n"
                                "                $ before member 1\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"a\"}\n"
                                "                },                      $ behind member 1\n" +
                                kEmptyValue + ",\n" + kEmptyValue + ",\n" + kEmptyValue + ",\n" + kEmptyValue + "\n"
                                "                },                      $ behind units\n" +
                                kEmptyValue + ",                      $ behind help\n"
                                "                {\n" +
                                kEmptyValue + ",\n" + kEmptyValue + ",\n" + kEmptyValue + ",\n" + kEmptyValue + ",\n"
                                "                $ before member help 5\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"e\"}\n"
                                "                }\n"
                                "                };                      $ behind help group\n"
                                "        MyKey = 1;\n"
                                "        1Vendor = 2;\n"
                                "\n";

}  // namespace

TEST(IntlWritingTest, TheNormalisedLayoutIsWrittenBackByteForByte)
{
    IntlEds eds(kSections + kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    // No message may appear while reading: every keyword and value in the text must be accepted as
    // it stands.
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The literals use bare line feeds and the file is written with CRLF, hence the conversion.
    // The comparison pins the columns too. A comment behind a value or keyword starts after 40
    // characters, for example 16 spaces, "};" and 22 more spaces; the one behind the header
    // follows after four spaces. The lines of an enumeration string are indented by 16 plus the
    // length of the value and its comma: 18 for "3,", 21 for "0x05,".
    EXPECT_EQ(eds.Write(), Crlf(kNormalised));
    // Block lines and enumerations are not entries of their own. The entries are DescText, Input1,
    // Output1, Param1 with Enum1, ProxyParam2 known only through ProxyEnum2, and ConstructedParam1
    // at index 5.
    InternationalizationEntry* constructed = eds.At(5);
    ASSERT_NE(constructed, nullptr);
    ASSERT_TRUE(constructed->TranslatesConstructedParam());
    // Slots do not follow the order of the file. Slots 0 to 2 belong to the name, units and help
    // of the parameter itself, 3 to 7 to the units of members 1 to 5, and 8 to 12 to their help
    // texts. The member units are written before the parameter's help, yet that help has slot 2.
    EXPECT_EQ(constructed->m_FieldCommentsBefore[3], "before member 1");
    EXPECT_EQ(constructed->m_FieldCommentsBehind[3], "behind member 1");
    EXPECT_EQ(constructed->m_FieldCommentsBehind[2], "behind help");
    EXPECT_EQ(constructed->m_FieldCommentsBefore[12], "before member help 5");
    // The braces around five member values carry comments of their own, which have no field slot.
    // Index 0 is the group of units, index 1 the group of help texts; a missing side stays an
    // empty string.
    EXPECT_EQ(constructed->m_MemberGroupComments[0], (CommentPair{"before units", "behind units"}));
    EXPECT_EQ(constructed->m_MemberGroupComments[1], (CommentPair{"", "behind help group"}));
    // The saved file opens again and writes the same bytes.
    auto reopened = eds.eds.Reopened();
    ASSERT_NE(reopened->doc, nullptr);
    EXPECT_EQ(reopened->Boxes(), Strings{});
    // Compares the whole file, so reading its own output must not move or lose anything in the
    // other sections either.
    EXPECT_EQ(reopened->Written(), eds.eds.Written());
}

// The forms keep the places of the comment slots they show while they make others: a
// translation read without comments takes room for them only then, and every place stays.
TEST(IntlWritingTest, CommentsWrittenThroughTheirPlacesAreSaved)
{
    IntlEds eds(kSections + kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    InternationalizationEntry* param = nullptr;
    // Searched by keyword instead of a fixed index, since the position depends on the entries
    // sorted in front. At(i) returning null ends the loop.
    for (int i = 0; eds.At(i); ++i)
        if (eds.At(i)->GetKeyword() == "Param1")
            param = eds.At(i);
    ASSERT_NE(param, nullptr);
    // Reading through a const reference uses the const subscript, which must show an empty comment
    // for a slot that was never written.
    const InternationalizationEntry& shown = *param;
    EXPECT_EQ(shown.m_FieldCommentsBefore[0], "");
    // Both addresses are taken before further slots are touched. If making or clearing another
    // slot moved the storage, the writes through these pointers would miss the entry.
    std::string* before = &param->m_FieldCommentsBefore[0];
    std::string* behind = &param->m_FieldCommentsBehind[2];
    // A constructed parameter's slots are made apart from the usual three.
    param->m_FieldCommentsBefore[InternationalizationEntry::kMaxFields - 1] = "unused";
    param->m_FieldCommentsBefore[1].clear();
    *before = "typed before";
    *behind = "typed behind";
    // Checked in the entry before writing, so a failure here points to the slots and not to the
    // writer.
    EXPECT_EQ(shown.m_FieldCommentsBefore[0], "typed before");
    EXPECT_EQ(shown.m_FieldCommentsBehind[2], "typed behind");
    const std::string written = eds.Write();
    // Slot 0 stands in front of the name, on a line of its own, indented like the value that
    // follows it.
    EXPECT_NE(written.find("                $ typed before\r\n"
                           "                {\r\n"
                           "                1,\r\n"
                           "                {\"eng\",0xD0,4,\"Name\"}\r\n"),
              std::string::npos)
        << written;
    // Slot 2 belongs to the last of the three values of Param1; the comment must end its line,
    // whatever its column.
    EXPECT_NE(written.find("$ typed behind\r\n"), std::string::npos) << written;
}

TEST(IntlWritingTest, WhatIsLeftOutAndWhatComesLast)
{
    const std::string string = "{1, {\"eng\", 0xD0, 4, \"x\"}}";
    // The input is out of order in several ways: the vendor keyword comes first, Enum1 stands
    // without a Param1, the block of Selection2 precedes that of Selection1, and the last block is
    // never closed. Output1 occurs twice, once outside a block and once inside.
    IntlEds eds(kSections + "[Internationalization]\n"
                            "        1Vendor = 2;\n"
                            "        Enum1 = 1, " + string + ";\n"
                            "        Output1 = " + string + ";\n"
                            "        Selection2 = ;\n"
                            "        Output1 = " + string + ";\n"
                            "        EndSelection2 = ;\n"
                            "        Selection1 = ;\n"
                            "        Input1 = " + string + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // Output1 outside a block names no item of [IO_Info], which the file lacks.
    EXPECT_EQ(eds.Boxes(), Strings{"[Internationalization] - Output1 - Corresponding entry cannot be referenced. This "
                                   "entry will be deleted."});
    // The blocks in their order, each closed before the next opens; a parameter translated
    // only in its enumeration is written as its EnumN alone; the vendor keyword of a digit last.
    EXPECT_EQ(eds.Write(), Crlf("[Internationalization]\n"
                                "        Selection1 = ;\n"
                                "        Input1 =\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"x\"}\n"
                                "                },\n" +
                                kEmptyValue + ";\n"
                                "        EndSelection1 = ;\n"
                                "        Selection2 = ;\n"
                                "        Output1 =\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"x\"}\n"
                                "                },\n" +
                                kEmptyValue + ";\n"
                                "        EndSelection2 = ;\n"
                                "        Enum1 =\n"
                                "                1,{\n"
                                "                  1,\n"
                                "                  {\"eng\",0xD0,4,\"x\"}\n"
                                "                  };\n"
                                "        1Vendor = 2;\n"
                                "\n"));
}

TEST(IntlWritingTest, AnEmptySectionWritesItsHeader)
{
    // One space before the trailing comment is read and four are written, which shows that the
    // spacing is normalised even without entries. A blank line closes the section.
    IntlEds eds("$ before\n[Internationalization] $ behind\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Write(), Crlf("$ before\n[Internationalization]    $ behind\n\n"));
}

TEST(IntlWritingTest, ValuesWithoutLanguageReadBackWithoutABox)
{
    // Fields and enumeration strings without a language are written as the three lines of an
    // empty value; the next load reads them silently and writes them the same.
    IntlEds eds(kSections + "[Internationalization]\n"
                            "        Param1 = , {0,}, ;\n"
                            "        Enum1 = 1, {0,};\n"
                            "        ConstructedParam1 = {1, {\"eng\", 0xD0, 4, \"x\"}};\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // Left-out values, as between the commas of Param1, and values with a language count of 0 are
    // both accepted without a message.
    EXPECT_EQ(eds.Boxes(), Strings{});
    auto reopened = eds.eds.Reopened();
    ASSERT_NE(reopened->doc, nullptr);
    EXPECT_EQ(reopened->Boxes(), Strings{});
    // The first save has already replaced the short forms by the three-line empty value, so from
    // then on saving must change nothing.
    EXPECT_EQ(reopened->Written(), eds.eds.Written());
    // Index 1 follows Param1, which holds Enum1 as well. Param1 must therefore have survived the
    // save although none of its values has a language; otherwise ConstructedParam1 would stand at
    // 0.
    auto* constructed = dynamic_cast<InternationalizationEntry*>(
        reopened->Get(kSectionKindInternationalization)->GetEntry(1));
    ASSERT_NE(constructed, nullptr);
    // The source gives only the name, yet the entry has all its fields, 3 + 5 + 5 = 13, so code
    // that reaches for a member's slot finds one even if the file never mentioned it.
    EXPECT_EQ(constructed->m_Fields.size(), 13u);
}
