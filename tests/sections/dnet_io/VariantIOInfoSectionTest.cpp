// [Variant_IO_Info]: the Selector, the SelectionN blocks and what stands outside them, read,
// checked, written and pasted whole.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A [Variant_IO_Info] in the layout this program writes.
const std::string kNormalisedVariant =
    "$ before header\n"
    "[Variant_IO_Info]       $ behind header\n"
    "    $ before selector\n"
    "        Selector = Param1:1:2;          $ behind selector\n"
    "    $ before block\n"
    "        Selection1 = 1;                 $ behind block\n"
    "    $ before default\n"
    "        Default = 0x0001;               $ behind default\n"
    "        PollInfo =                      $ behind poll\n"
    "                0x0001,                 $ mask\n"
    "                1,\n"
    "                0;\n"
    "        Input1 =                        $ behind input\n"
    "                2,\n"
    "                16,\n"
    "                0x0001,\n"
    "                \"Speed\",\n"
    "                6,\n"
    "                \"20 04 24 01 30 03\",\n"
    "                \"\";\n"
    "        BlockKey = 1;\n"
    "        7Vendor = 7;\n"
    "    $ before end\n"
    "        EndSelection1 = 1;              $ behind end\n"
    "        Selection2 = 2;\n"
    "        Default = 0x0000;\n"
    "        EndSelection2 = 2;\n"
    "        MyKey = 1;\n"
    "        9Key = 9;\n"
    "\n";

// The parameters that a Selector can name in these tests. There are only the numbers 1 and 3, so a
// reference to Param7 finds nothing.
const std::string kParams = "[Params]\n        Param1 = 0;\n        Param3 = 0;\n";
// The box that ends a failed load. It comes after the one that names the actual mistake.
const std::string kLoadEnd = "The [Variant_IO_Info] section returned with a parse error.\n\nLoad terminated.";

// Gives null when the document has no such section or did not load one, so each test asserts on it
// first.
VariantIOInfoSection* VariantOf(const DnetEds& eds)
{
    return dynamic_cast<VariantIOInfoSection*>(eds.Get(kSectionKindVariantIOInfo));
}

// Null stands for three cases: no section, no entry at that index, or an entry that is not a
// block. The section also lists the vendor keywords outside the blocks, so an index alone does not
// promise a block.
VariantIOInfoEntry* BlockAt(const Section* section, int index)
{
    return section ? dynamic_cast<VariantIOInfoEntry*>(section->GetEntry(index)) : nullptr;
}

}  // namespace

// Covers both ends: a section with every part in it and one with nothing in it.
TEST(VariantIOInfoSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    // The parameters are put in front because the Selector refers to Param1. Without them the text
    // could still be read, but the check below would report the reference.
    DnetEds eds(kParams + kNormalisedVariant);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The check runs before the writing, so the comparison of the bytes also shows that the check
    // changed nothing in this text.
    EXPECT_EQ(eds.Check(kSectionKindVariantIOInfo), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindVariantIOInfo), Crlf(kNormalisedVariant));

    RecordingHost host;
    CTARNODoc doc(host);
    Section* empty = doc.CreateSection(kSectionKindVariantIOInfo);
    ASSERT_NE(empty, nullptr);
    TextWriter written;
    empty->DumpEDS(&written);
    // The Selector line is written even when it has no value, as the section cannot do without it.
    EXPECT_EQ(written.Data(), Crlf("[Variant_IO_Info]\n        Selector = ;\n\n"));
}

// The input has its blocks in the wrong order, an end value that differs from the start value, and
// a last block without an end.
TEST(VariantIOInfoSectionTest, BlocksAreWrittenInNumberOrderWithTheirSelectionValueTwice)
{
    DnetEds eds(kParams + "[Variant_IO_Info]\n"
                          "        Selection2 = 5;\n"
                          "        Default = 0;\n"
                          "        EndSelection2 = 7;\n"
                          "        Selector = Param1;\n"
                          "        Selection1 = 3;\n"
                          "        Default = 2;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // None of this is worth a box. The reader takes the value of a block from SelectionN, does not
    // compare the value of EndSelectionN with it, and lets the end of the section close a block.
    EXPECT_EQ(eds.Boxes(), Strings{});
    // Selection2 was read with 5 at its start and 7 at its end. The 5 is written in both lines and
    // the 7 is gone. Selection1 gets the EndSelection1 line that it lacked, with its own value 3,
    // and moves to the front by its number.
    EXPECT_EQ(eds.Write(kSectionKindVariantIOInfo), Crlf("[Variant_IO_Info]\n"
                                                         "        Selector = Param1;\n"
                                                         "        Selection1 = 3;\n"
                                                         "        Default = 0x0002;\n"
                                                         "        EndSelection1 = 3;\n"
                                                         "        Selection2 = 5;\n"
                                                         "        Default = 0x0000;\n"
                                                         "        EndSelection2 = 5;\n"
                                                         "\n"));
}

// Each case has the text below the header, the boxes it brings up and whether a document comes out
// of it. Mistakes in the frame of the blocks stop the load, while surplus fields, gaps in the
// numbers and empty masks are repaired with a message.
TEST(VariantIOInfoSectionTest, ReadsBlocksAndWhatStandsOutsideThem)
{
    // A complete and correct block, put before other lines so that the duplicate cases have
    // something to clash with.
    const std::string block1 = "        Selection1 = 1;\n        Default = 0;\n        EndSelection1 = 1;\n";
    // The number of a SelectionN is compared as a number, so Selection01 repeats Selection1, and
    // it must be at least 1. The end of a block is compared by its spelling apart from case:
    // endselection2 closes Selection2, but EndSelection02 does not and is an error.
    const struct {
        std::string text;
        Strings boxes;
        bool loads;
    } cases[] = {
        {"", {}, true},
        {block1 + "        selection1 = 1;\n", {"[Variant_IO_Info] - selection1 - Duplicate entry keyword."}, false},
        // One block written twice whatever the spelling of its number.
        {block1 + "        Selection01 = 1;\n", {"[Variant_IO_Info] - Selection01 - Duplicate entry keyword."}, false},
        {"        SELECTIONX = 1;\n",
         {"[Variant_IO_Info] - SELECTIONX - N of SelectionN is missing or has wrong Data Type.\n\n\t\t\t\t\tOR\n\n"
          "SELECTIONX consists of Selection<Anything Non-Numeric>N and so cannot be handled by this version of "
          "TARNO."},
         false},
        {"        Selection0 = 1;\n",
         {"[Variant_IO_Info] - Selection0 - N of SelectionN is missing or has wrong Data Type.\n\n\t\t\t\t\tOR\n\n"
          "Selection0 consists of Selection<Anything Non-Numeric>N and so cannot be handled by this version of "
          "TARNO."},
         false},
        {"        Selection2 = 1;\n        Default = 0;\n        EndSelection3 = 1;\n",
         {"[Variant_IO_Info] - EndSelection3 - N of EndSelectionN does not match N of preceeding SelectionN "
          "(Selection2)."},
         false},
        {"        Selection2 = 1;\n        Default = 0;\n        EndSelection02 = 1;\n",
         {"[Variant_IO_Info] - EndSelection02 - N of EndSelectionN does not match N of preceeding SelectionN "
          "(Selection2)."},
         false},
        {"        Selection2 = 1;\n        Default = 0;\n        EndSelection = 1;\n",
         {"[Variant_IO_Info] - EndSelection - N of EndSelectionN is missing."},
         false},
        {"        Selection2 = 1;\n        Default = 0;\n        endselection2 = 1;\n", {}, true},
        // A SelectionN inside a block stays there; its keyword and number are taken.
        {"        Selection1 = 1;\n        Input1 = 1;\n        Selection2 = 2;\n        Default = 0;\n"
         "        EndSelection1 = 1;\n        Selection2 = 2;\n",
         {"[Variant_IO_Info] - Selection2 - Duplicate entry keyword."},
         false},
        {block1 + "        Selection2 = 1;\n        Default = 0;\n        Selection01 = 1;\n",
         {"[Variant_IO_Info] - Selection2 - Selection01 - Duplicate entry keyword."},
         false},
        {"        Selection1 = 1;\n        Default = 0;\n        selection1 = 2;\n",
         {"[Variant_IO_Info] - Selection1 - selection1 - Duplicate entry keyword."},
         false},
        // Repairs, with the block named as written or by its number.
        {"        Selector = Param1, 2;\n        Selection1 = 1, 2;\n        Default = 0;\n"
         "        EndSelection1 = 1, 2;\n",
         {"[Variant_IO_Info] - Selector - Too many fields. They will be removed.",
          "[Variant_IO_Info] - Selection1 - Too many fields. They will be removed.",
          "[Variant_IO_Info] - EndSelection1 - Too many fields. They will be removed."},
         true},
        {"        SELECTION01 = 1;\n        Default = 0;\n        Input2 = 1;\n        PollInfo = 0;\n"
         "        ENDSELECTION01 = 1;\n",
         {"WARNING: [Variant_IO_Info] - SELECTION01 - PollInfo - This conditional Entry (with its comments) has been "
          "removed from the EDS,\nas no bit in the Compatible I/O Type Mask is set.",
          "[Variant_IO_Info] - Selection1 - InputNs have been renumbered as the N must start at one and increment by "
          "one."},
         true},
    };
    for (const auto& c : cases) {
        DnetEds eds("[Variant_IO_Info]\n" + c.text);
        Strings boxes = c.boxes;
        // A failed load always shows this box last, so it is added here and the cases list only
        // the box that tells them apart.
        if (!c.loads)
            boxes.push_back(kLoadEnd);
        EXPECT_EQ(eds.Boxes(), boxes) << c.text;
        // Stopping means that there is no document at all, not one that is read in part.
        EXPECT_EQ(eds.Doc() != nullptr, c.loads) << c.text;
    }
}

// Lines of a body are read outside a block and lines of the section are read inside one. Neither
// is dropped: they become vendor entries of the place where they stand.
TEST(VariantIOInfoSectionTest, KeepsWhatItDoesNotKnowWhereItStands)
{
    // The first four lines come before any block. Selection2 then opens one that is never closed,
    // so the Selector behind it belongs to the block and not to the section.
    DnetEds eds("[Variant_IO_Info]\n"
                "        Default = 1;\n"
                "        PollInfo = 1, 0, 0;\n"
                "        3Key = 1, 2; $ three\n"
                "        EndSelection4 = 4;\n"
                "        Selection2 = 5;\n"
                "        Selector = Param1;\n"
                "        7Key = 7;\n"
                "        Default = 0;\n"
                "        Input1 = 1, 8, 0x0001, \"\", 4, \"20 04\", \"\";\n");
    VariantIOInfoSection* section = VariantOf(eds);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    // The block ran to the end of the section.
    EXPECT_EQ(Keywords(section), (Strings{"Selection2", "Default", "PollInfo", "3Key", "EndSelection4"}));
    // The only Selector line was taken by the block, so the section has none.
    EXPECT_EQ(section->m_strSelector, "");
    VariantIOInfoEntry* block = BlockAt(section, 0);
    ASSERT_NE(block, nullptr);
    // The low byte of a kind is the section and the next one the sort of entry. 0x0207 is a block
    // of this section, 0x1907 a vendor entry of it, and 0x1906 a vendor entry in a body, which
    // counts as [IO_Info] even inside a block.
    EXPECT_EQ(block->m_dwKind, 0x0207u);
    EXPECT_EQ(block->GetDisplayName(), "Selection2");
    EXPECT_EQ(section->GetEntry(3)->m_dwKind, 0x1907u);
    // The body does not count Selector among its keywords, so it is kept there as a vendor entry
    // next to 7Key.
    EXPECT_EQ(Keywords(&block->GetBody()), (Strings{"Input1", "Selector", "7Key"}));
    EXPECT_EQ(block->GetBody().GetEntry(1)->m_dwKind, 0x1906u);
    const auto* three = dynamic_cast<const NewVendSpecEntry*>(section->GetEntry(3));
    ASSERT_NE(three, nullptr);
    // Two strings for the keyword and three for each field make eight here. The comment behind the
    // line goes to the last field, as the string that follows the value 2.
    EXPECT_EQ(three->m_fields, (Strings{"", "", "", "1", "", "", "2", "three"}));
    // Default is written in two ways. In the block it is a mask and becomes 0x0000, outside it is
    // a vendor field and stays the plain 1 that was read. The blocks come before the loose
    // keywords, and 3Key moves behind EndSelection4 because it begins with a digit.
    EXPECT_EQ(eds.Write(kSectionKindVariantIOInfo), Crlf("[Variant_IO_Info]\n"
                                                         "        Selector = ;\n"
                                                         "        Selection2 = 5;\n"
                                                         "        Default = 0x0000;\n"
                                                         "        Input1 =\n"
                                                         "                1,\n"
                                                         "                8,\n"
                                                         "                0x0001,\n"
                                                         "                \"\",\n"
                                                         "                4,\n"
                                                         "                \"20 04\",\n"
                                                         "                \"\";\n"
                                                         "        Selector = Param1;\n"
                                                         "        7Key = 7;\n"
                                                         "        EndSelection2 = 5;\n"
                                                         "        Default = 1;\n"
                                                         "        PollInfo =\n"
                                                         "                1,\n"
                                                         "                0,\n"
                                                         "                0;\n"
                                                         "        EndSelection4 = 4;\n"
                                                         "        3Key =\n"
                                                         "                1,\n"
                                                         "                2;                      $ three\n"
                                                         "\n"));
    // Default and PollInfo are free as keywords outside a block and get no finding. EndSelection4
    // does, since the section claims that form for itself, even though the reader let it pass.
    EXPECT_EQ(eds.Check(kSectionKindVariantIOInfo),
              (Strings{"Error: [Variant_IO_Info] - Selector - This required field is empty.",
                       "Error: [Variant_IO_Info] - EndSelection4 - Public Entry or it consists of "
                       "(End)Selection<Anything Non-Numeric>N, that cannot be handled by this version of TARNO."}));
}

// The document has two parameters, a plain assembly and a proxied one. The test then tries
// selectors on it one after the other without loading again.
TEST(VariantIOInfoSectionTest, TheSelectorNamesAParameterOrAnAssembly)
{
    DnetEds eds(kParams +
                "[Assembly]\n        Assem2 = \"A\";\n        ProxiedAssem4 = \"B\";\n"
                "[Variant_IO_Info]\n        Selector = Param1;\n");
    VariantIOInfoSection* section = VariantOf(eds);
    ASSERT_NE(section, nullptr);
    // There are two wordings for a wrong form. A text without a colon gets the one that names both
    // forms, and a text with a colon gets the one for symbolic:N1:N2 only.
    const std::string prefix = "Error: [Variant_IO_Info] - Selector - ";
    const std::string symbolic = prefix + "Field value has wrong data type (symbolic or symbolic:N1:N2).";
    const std::string numbered = prefix + "Field value has wrong data type (symbolic:N1:N2).";
    // After a colon exactly two numbers are expected, so Param3:1, Param3::2 and Param3:1:2:3 all
    // fail. A well-formed name must also exist in the document: Param3 does, ProxyParam5 does not.
    // Param7:1:x gets only the finding about the missing reference, although x is not a number.
    // Case and outer blanks do not matter.
    const struct {
        std::string selector;
        Strings findings;
    } cases[] = {
        {"", {prefix + "This required field is empty."}},
        {"   ", {prefix + "This required field is empty."}},
        {"Param 3", {symbolic}},
        {"Variant1", {symbolic}},
        {"Param3:1", {numbered}},
        {"Param3:1:2:3", {numbered}},
        {"Param3::2", {numbered}},
        {"Assem2:a:1", {numbered}},
        {"Param3:1:2", {}},
        {" param3 ", {}},
        {"ProxiedAssem4", {}},
        {"ProxyParam5", {prefix + "ProxyParam5 cannot be referenced."}},
        {"Param7:1:x", {prefix + "Param7:1:x cannot be referenced."}},
        {"ProxiedAssem4:1:2", {}},
    };
    for (const auto& c : cases) {
        // The value is set directly in the section, so it reaches the check without any change the
        // reader might make.
        section->m_strSelector = c.selector;
        EXPECT_EQ(eds.Check(kSectionKindVariantIOInfo), c.findings) << c.selector;
        // The check accepts blanks around the name but must leave the field as it is. The
        // selection value of a block is treated differently and is trimmed.
        EXPECT_EQ(section->m_strSelector, c.selector);
    }
}

// The second block has a value above 65535 and an Exa entry without its standard entry, and the
// third has no value. All of that can be loaded and is found only by the check.
TEST(VariantIOInfoSectionTest, ChecksEachBlockUnderItsOwnLabel)
{
    DnetEds eds(kParams + "[Variant_IO_Info]\n"
                          "        Selector = Param1;\n"
                          "        Selection1 = 5;\n"
                          "        Default = 0;\n"
                          "        Input1 = 1, 8, 0x0001, \"\", 4, \"20 04\", \"\";\n"
                          "        EndSelection1 = 5;\n"
                          "        Selection2 = 70000;\n"
                          "        Default = 0;\n"
                          "        InputExa1 = 1, 8, 0x0001, \"\", 4, \"20 04\", \"\";\n"
                          "        EndSelection2 = 5;\n"
                          "        Selection3 = ;\n"
                          "        Default = 0;\n"
                          "        EndSelection3 = 5;\n");
    VariantIOInfoSection* section = VariantOf(eds);
    ASSERT_NE(section, nullptr);
    // The check trims the selection value in place.
    BlockAt(section, 0)->m_strSelectionValue = " 5 ";
    // The blocks are checked in the order of their numbers, and in each the selection value comes
    // before the body. Selection2 therefore reports 70000 first and the missing Input1 second.
    // Selection1 has nothing to report, as the blanks around its 5 do not count.
    EXPECT_EQ(eds.Check(kSectionKindVariantIOInfo),
              (Strings{"Error: [Variant_IO_Info] - Selection2 - Field value is out of range (0-65535).",
                       "Error: [Variant_IO_Info] - Selection2 - InputExa1 - Corresponding Input1 entry is missing.",
                       "Error: [Variant_IO_Info] - Selection3 - Selection Value: This required field is empty."}));
    // This is a lasting change made by the check, so code that runs after it sees the value
    // without blanks.
    EXPECT_EQ(BlockAt(section, 0)->m_strSelectionValue, "5");
}

// The loose keywords are added behind the reader's back, because it would take a Selector or a
// SelectionX for its own and never make such entries from them.
TEST(VariantIOInfoSectionTest, KeywordsOutsideTheBlocksAreJudgedAgainstTheSelector)
{
    DnetEds eds(kParams + "[Variant_IO_Info]\n        Selector = Param1;\n        MyKey = 1;\n");
    VariantIOInfoSection* section = VariantOf(eds);
    ASSERT_NE(section, nullptr);
    // SelectionX is refused here even though it has no number, whereas a body lets the similar
    // InputX pass. Selector counts as a repetition of the section's own field.
    for (const char* keyword : {"MYKEY", "Selector", "SelectionX", "NoField"}) {
        auto entry = std::make_unique<NewVendSpecEntry>(std::string(keyword));
        // As in a body, two strings belong to the keyword and three to each field, so NoField is
        // left with no field.
        entry->m_fields = {"", ""};
        if (std::string(keyword) != "NoField")
            entry->m_fields.insert(entry->m_fields.end(), {"", "1", ""});
        section->AddVendSpecEntry(std::move(entry));
    }
    EXPECT_EQ(eds.Check(kSectionKindVariantIOInfo),
              (Strings{"Error: [Variant_IO_Info] - MYKEY - Duplicate Entry or Public Entry.",
                       "Error: [Variant_IO_Info] - Selector - Duplicate Entry or Public Entry.",
                       "Error: [Variant_IO_Info] - SelectionX - Public Entry or it consists of "
                       "(End)Selection<Anything Non-Numeric>N, that cannot be handled by this version of TARNO.",
                       "Error: [Variant_IO_Info] - NoField - Does not contain any field."}));
}

// Looks at how the factory picks the number and the kind of a new block, with and without an id.
TEST(VariantIOInfoSectionTest, BlocksAreKnownByTheirNumber)
{
    RecordingHost host;
    CTARNODoc doc(host);
    VariantIOInfoSection section(doc);
    // The kind in the id is not the one for selections, and the factory makes a block from it all
    // the same.
    EntryId third{3, EntryKindValue(EK_Normal)};
    auto* block = dynamic_cast<VariantIOInfoEntry*>(section.AddEntry(nullptr, &third));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->m_dwKind, 0x0207u);
    EXPECT_EQ(block->GetBody().GetEntryListSize(), 0);
    // The number is the same and the kind is another, and the call still fails. A block is looked
    // up by its number alone, so there can be only one Selection3.
    EntryId sameNumber{3, EntryKindValue(EK_Selection)};
    EXPECT_EQ(section.AddEntry(nullptr, &sameNumber), nullptr);
    // Without an id the factory makes a block with number 1 and with another kind than the block
    // above, 0x0D07 instead of 0x0207.
    Entry* first = section.AddEntry(nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetKeyword(), "Selection1");
    EXPECT_EQ(first->m_dwKind, 0x0D07u);
    // The number without an id is fixed at 1 and is not the next free one. A second call therefore
    // clashes with the first, and a caller who wants more blocks has to pass ids.
    EXPECT_EQ(section.AddEntry(nullptr, nullptr), nullptr);
    EXPECT_EQ(host.BoxTexts(), (Strings{"Selection3 already exists. It can't be added.",
                                        "Selection1 already exists. It can't be added."}));
}

// The count says how many translations still use the four comments, so the comments have to stay
// until the last one lets go.
TEST(VariantIOInfoSectionTest, ABlockLetsGoOfItsTranslationsOneByOne)
{
    RecordingHost host;
    CTARNODoc doc(host);
    VariantIOInfoEntry block(doc);
    block.m_nIntlEntryCount = 2;
    block.m_intlLineComments = {"a", "b", "c", "d"};
    // One of two is released, so the count drops to 1 and all the texts are kept.
    block.ReleaseIntlEntry();
    EXPECT_EQ(block.m_nIntlEntryCount, 1);
    EXPECT_EQ(block.m_intlLineComments[3], "d");
    block.ReleaseIntlEntry();
    // This call comes when the count is already 0. It must not take the count below zero, as the
    // next line checks.
    block.ReleaseIntlEntry();
    EXPECT_EQ(block.m_nIntlEntryCount, 0);
    EXPECT_EQ(block.m_intlLineComments, (std::array<std::string, 4>{}));
}

// A block contains a whole body with connections of its own, so the paste has to go one level
// deeper than for [IO_Info].
TEST(VariantIOInfoSectionTest, PasteCopiesEveryBlockWhole)
{
    DnetEds source(kParams + kNormalisedVariant);
    VariantIOInfoSection* from = VariantOf(source);
    ASSERT_NE(from, nullptr);
    // Gives the source block translations that the copy must not take over. They do not show in
    // the written text, so they are checked separately at the end.
    BlockAt(from, 0)->m_nIntlEntryCount = 1;
    BlockAt(from, 0)->m_intlLineComments = {"a", "b", "c", "d"};

    RecordingHost host;
    CTARNODoc target(host);
    target.OnNewDocument();
    target.SetEDSType(NetworkType::DeviceNet);
    auto* copy = dynamic_cast<VariantIOInfoSection*>(target.CreateSectionCopy(*from));
    ASSERT_NE(copy, nullptr);
    TextWriter written;
    copy->DumpEDS(&written);
    EXPECT_EQ(written.Data(), Crlf(kNormalisedVariant));

    VariantIOInfoEntry* block = BlockAt(copy, 0);
    ASSERT_NE(block, nullptr);
    IOInfoSection& body = block->GetBody();
    // PollInfo in the block names Input1 by its number. In the copy the pointer must lead to the
    // entry in the body of the copied block.
    EXPECT_EQ(body.m_lines[0].m_pProducing, body.FindEntryByKeyword("Input1"));
    // The comparison above would also hold if both sides were null, so this line makes sure that
    // there is a connection at all.
    EXPECT_NE(body.m_lines[0].m_pProducing, nullptr);
    EXPECT_NE(body.m_lines[0].m_pProducing, BlockAt(from, 0)->GetBody().m_lines[0].m_pProducing);
    // The translations belong to the source document.
    EXPECT_EQ(block->m_nIntlEntryCount, 0);
    EXPECT_EQ(block->m_intlLineComments, (std::array<std::string, 4>{}));
    EXPECT_EQ(host.BoxTexts(), Strings{});
}

// Others may hold pointers to entries inside a block. They have to hear about each of them, not
// just about the block that takes them along.
TEST(VariantIOInfoSectionTest, RemovingABlockTellsOfEveryEntryInIt)
{
    DnetEds eds(kParams + kNormalisedVariant);
    VariantIOInfoSection* section = VariantOf(eds);
    ASSERT_NE(section, nullptr);
    VariantIOInfoEntry* block = BlockAt(section, 0);
    ASSERT_NE(block, nullptr);
    // The address is taken while the entry still exists. After the removal both pointers serve
    // only for comparison and must not be followed.
    Entry* input = block->GetBody().GetEntry(0);
    ASSERT_TRUE(section->RemoveEntry(block));
    // The host of the test records the items it is told about, so the removal can be followed
    // without any window.
    const auto& destroyed = eds.eds.host.destroyedItems;
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), input), destroyed.end());
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), block), destroyed.end());
}
