// [CompoNet_Device] and [CompoNet_IO]: the category and both infos read with their repairs (the
// length rules as one table), checked, written in the normalised layout and pasted whole.

#include "sections/ports/PortsFixtures.h"

#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/CompoNetIOSection.h"

#include <gtest/gtest.h>

namespace {

// Covers two sections that depend on each other: the category in [CompoNet_Device] decides which
// infos [CompoNet_IO] needs and which units and lengths they may have. Tables of short EDS texts
// run through NetEds, comparing the boxes raised while reading, the repaired values as written,
// and the findings of a later validation. Reading repairs most bad values at once, so validation
// mainly reports what is absent. The remaining tests paste into or create sections in a CTARNODoc,
// and ask LegalLengths directly for the lists behind the length repairs.
constexpr int kDevice = kSectionKindCompoNetDevice;
constexpr int kIO = kSectionKindCompoNetIO;

// In [CompoNet_IO] the entries stand in the reverse of the written order: 1_Zed before the infos,
// and output before input. Category 3 calls for both infos, so this text also validates without
// findings.
const std::string kSections = "$ dev\n"
                              "[CompoNet_Device] $ device\n"
                              "  $ cat\n"
                              "  Device_Category = $ kw\n"
                              "    0x3; $ field\n"
                              "  Foo = 1;\n"
                              "  1_Bar = 2;\n"
                              "[CompoNet_IO] $ io\n"
                              "  1_Zed = 1;\n"
                              "  CompoNet_Output_Info = $ out\n"
                              "     1, $ unit\n"
                              "     $ len before\n"
                              "     0x10; $ len\n"
                              "  CompoNet_Input_Info = 0, 256;\n"
                              "  Baz = 3;\n";

// The comment behind the keyword goes above the line; the header comment begins eight columns
// after the bracket, whatever the name's length.
const std::string kDeviceWritten = "$ dev\n"
                                   "[CompoNet_Device]        $ device\n"
                                   "    $ cat\n"
                                   "    $ kw\n"
                                   "        Device_Category = 3;            $ field\n"
                                   "        Foo = 1;\n"
                                   "        1_Bar = 2;\n"
                                   "\n";

// Input comes before output, then Baz, then 1_Zed, whatever the order in the file. The length
// keeps its spelling 0x10, whereas the category 0x3 is written as 3 in the device section.
const std::string kIOWritten = "[CompoNet_IO]        $ io\n"
                               "        CompoNet_Input_Info =\n"
                               "                0,\n"
                               "                256;\n"
                               "        CompoNet_Output_Info =          $ out\n"
                               "                1,                      $ unit\n"
                               "                $ len before\n"
                               "                0x10;                   $ len\n"
                               "        Baz = 3;\n"
                               "        1_Zed = 1;\n"
                               "\n";

}  // namespace

TEST(CompoNetSectionsTest, BothSectionsAreWrittenInTheNormalisedLayoutAndReadBackTheSame)
{
    NetEds eds(kSections);
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kDevice), Crlf(kDeviceWritten));
    EXPECT_EQ(eds.Write(kIO), Crlf(kIOWritten));
    // The expected texts are fed back with plain line feeds, while Write gives CRLF, so the result
    // must not depend on the line ends read.
    NetEds again(kDeviceWritten + kIOWritten);
    ASSERT_TRUE(again.doc);
    EXPECT_EQ(again.Write(kDevice), eds.Write(kDevice));
    EXPECT_EQ(again.Write(kIO), eds.Write(kIO));
    EXPECT_EQ(eds.Findings(kDevice), Strings{});
    EXPECT_EQ(eds.Findings(kIO), Strings{});
    // In a CompoNet document the same section has the kind word 0x010E0004, as the paste test
    // expects; the two differ only in 0x00080000.
    EXPECT_EQ(eds.Get(kDevice)->m_dwKind, 0x01060004u);
    // Entry 0 is the section's data entry, ahead of Foo and 1_Bar, and its kind word differs from
    // that of the I/O entry.
    EXPECT_EQ(eds.Get(kDevice)->GetEntry(0)->m_dwKind, 0x0104u);
    EXPECT_EQ(eds.Get(kIO)->GetEntry(0)->m_dwKind, 0x0105u);
}

TEST(CompoNetSectionsTest, DeviceCategoryRepairsAndKeywordsWrittenTwice)
{
    const std::string p = "[CompoNet_Device] - Device_Category - ";
    struct Case {
        std::string value;
        Strings boxes;
        int category;
    };
    // -1 stands for a category that is not specified. A blank value gets there silently, while a
    // value that had to be deleted, such as 8 or abc, also raises a box. With surplus fields the
    // first one is kept, so "2, 3" gives 2.
    const Case cases[] = {
        {"7", {}, 7},
        {"", {}, -1},
        {"8", {p + "Field value is out of range (0-7). It has been deleted."}, -1},
        {"abc", {p + "Field value has wrong data type. It has been deleted."}, -1},
        {"2, 3", {p + "Too many fields. They will be removed."}, 2},
    };
    for (const Case& c : cases) {
        NetEds eds("[CompoNet_Device]\n Device_Category = " + c.value + ";\n");
        ASSERT_TRUE(eds.doc) << c.value;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.value;
        // The unspecified category is written out as -1; the line is not left out.
        EXPECT_EQ(eds.Write(kDevice), Crlf("[CompoNet_Device]\n        Device_Category = " + std::to_string(c.category) +
                                           ";\n\n"))
            << c.value;
    }
    // A repeated keyword cannot be repaired: the load ends with a null document. Case does not
    // matter in the comparison, and the box quotes the repeated spelling.
    NetEds twice("[CompoNet_Device]\n Device_Category = 1;\n Foo = 1;\n DEVICE_CATEGORY = 2;\n");
    EXPECT_FALSE(twice.doc);
    EXPECT_EQ(twice.Boxes(), (Strings{"[CompoNet_Device] - DEVICE_CATEGORY - Duplicate entry keyword.",
                                      LoadTerminated("CompoNet_Device")}));
    // The device section is complete here, so both boxes come from [CompoNet_IO].
    NetEds twiceIO("[CompoNet_Device]\n Device_Category = 1;\n"
                   "[CompoNet_IO]\n CompoNet_Input_Info = 0, 8;\n Foo = 1;\n COMPONET_INPUT_INFO = 0, 8;\n");
    EXPECT_FALSE(twiceIO.doc);
    EXPECT_EQ(twiceIO.Boxes(), (Strings{"[CompoNet_IO] - COMPONET_INPUT_INFO - Duplicate entry keyword.",
                                        LoadTerminated("CompoNet_IO")}));
}

TEST(CompoNetSectionsTest, UnitsAndLengthsAreRepairedByTheCategory)
{
    const std::string in = "[CompoNet_IO] - CompoNet_Input_Info - ";
    const std::string out = "[CompoNet_IO] - CompoNet_Output_Info - ";
    struct Case {
        std::string category;  // the Device_Category line; empty for no [CompoNet_Device]
        std::string info;      // CompoNet_Input_Info or CompoNet_Output_Info and its fields
        Strings boxes;         // of [CompoNet_IO]
        std::string unit;      // as written
        std::string length;
    };
    // An illegal length falls back to the smallest legal one: 24 bits is not in 8, 16, 32 and so
    // on, so it becomes 8. The unit is settled first and the length judged by the new unit: for
    // category 4, "1, 1" turns into bits, and 1 bit is then raised to 2. Category 8 is itself
    // deleted, yet its section exists, so the unit 0 stays and only the length is cleared; without
    // any [CompoNet_Device] the unit is deleted too.
    const Case cases[] = {
        // Word slaves: bits 8 and 16 to 256 by 16, bytes 1 and 2 to 32 by 2, words 1 to 16.
        {"1", "CompoNet_Input_Info = 0, 8", {}, "0", "8"},
        {"1", "CompoNet_Input_Info = 0, 256", {}, "0", "256"},
        {"1", "CompoNet_Input_Info = 0, 24", {in + "Length: Invalid field value (24 bits). It is set to 8."}, "0", "8"},
        {"3", "CompoNet_Input_Info = 0, 0", {in + "Length: Invalid field value (0 bits). It is set to 8."}, "0", "8"},
        {"1", "CompoNet_Input_Info = 1, 32", {}, "1", "32"},
        {"1", "CompoNet_Input_Info = 1, 33", {in + "Length: Invalid field value (33 bytes). It is set to 1."}, "1", "1"},
        {"1", "CompoNet_Input_Info = 2, 0x10", {}, "2", "0x10"},
        {"2", "CompoNet_Output_Info = 2, 17", {out + "Length: Invalid field value (17 words). It is set to 1."}, "2", "1"},
        // Bit slaves: bits 2 or 4; any other unit becomes bits.
        {"6", "CompoNet_Output_Info = 0, 4", {}, "0", "4"},
        {"6", "CompoNet_Output_Info = 0, 3", {out + "Length: Invalid field value (3 bits). It is set to 2."}, "0", "2"},
        {"4", "CompoNet_Input_Info = 1, 1",
         {in + "Length Unit: It has been set to 'bits', as only 'bits' is allowed for bit slaves.",
          in + "Length: Invalid field value (1 bits). It is set to 2."},
         "0", "2"},
        // An info the category does not have gets length 0.
        {"5", "CompoNet_Input_Info = 0, 2", {in + "Length: Invalid field value. It is set to 0."}, "0", "0"},
        {"0", "CompoNet_Input_Info = 2, 1", {in + "Length: Invalid field value. It is set to 0."}, "2", "0"},
        {"8", "CompoNet_Output_Info = 0, 16", {out + "Length: Invalid field value. It is set to 0."}, "0", "0"},
        {"5", "CompoNet_Input_Info = 0, 0", {}, "0", "0"},
        // Units.
        {"1", "CompoNet_Input_Info = , 16", {in + "Length: It is set to 0, as the Length Unit is not specified."}, "-1",
         "0"},
        {"1", "CompoNet_Input_Info = 3, 16",
         {in + "Length Unit: Field value is out of range (0-2). It has been deleted.",
          in + "Length: It is set to 0, as the Length Unit is not specified."},
         "-1", "0"},
        {"1", "CompoNet_Input_Info = x, 16",
         {in + "Length Unit: Field value has wrong data type. It has been deleted.",
          in + "Length: It is set to 0, as the Length Unit is not specified."},
         "-1", "0"},
        {"", "CompoNet_Input_Info = 0, 16",
         {in + "Length Unit: It has been deleted, as the Device_Category is not specified in [CompoNet_Device].",
          in + "Length: It is set to 0, as the Device_Category is not specified in [CompoNet_Device]."},
         "-1", "0"},
        // Lengths that are no number.
        {"1", "CompoNet_Input_Info = 0", {in + "Length: Field value is empty. It will be set to the minimum allowed value."},
         "0", "8"},
        {"1", "CompoNet_Input_Info = 1, many",
         {in + "Length: Field value has wrong data type. It will be set to the minimum allowed value."}, "1", "1"},
        {"1", "CompoNet_Input_Info = 0, 16, 1",
         {"[CompoNet_IO] - CompoNet_Input_Info - Too many fields. They will be removed."}, "0", "16"},
        // The keyword as the file spells it in the boxes of the unit; the length names it as written here.
        {"4", "COMPONET_INPUT_INFO = 2, 2",
         {"[CompoNet_IO] - COMPONET_INPUT_INFO - Length Unit: It has been set to 'bits', as only 'bits' is allowed for "
          "bit slaves."},
         "0", "2"},
    };
    for (const Case& c : cases) {
        // An empty category leaves the whole device section out, which is a different case from a
        // section with a blank category.
        const std::string device = c.category.empty() ? "" : "[CompoNet_Device]\n Device_Category = " + c.category + ";\n";
        NetEds eds(device + "[CompoNet_IO]\n " + c.info + ";\n");
        ASSERT_TRUE(eds.doc) << c.info;
        Strings boxes = eds.Boxes();
        // Category 8 is out of range, and its box comes first because [CompoNet_Device] stands
        // first in the text. The table lists the boxes of [CompoNet_IO] only, so it is taken off
        // before comparing.
        if (c.category == "8")
            boxes.erase(boxes.begin());  // the category box
        EXPECT_EQ(boxes, c.boxes) << c.category << ": " << c.info;
        // The search minds case. COMPONET_INPUT_INFO falls through to Input, which is right, but a
        // row for the output info has to contain "Output" in just this spelling.
        const std::string keyword = c.info.find("Output") != std::string::npos ? "Output" : "Input";
        // Unit and length are compared as written text, so 0x10 has to come back as 0x10, and the
        // keyword in its normal spelling even where the row has capitals.
        EXPECT_EQ(eds.Write(kIO), Crlf("[CompoNet_IO]\n        CompoNet_" + keyword + "_Info =\n                " + c.unit +
                                       ",\n                " + c.length + ";\n\n"))
            << c.category << ": " << c.info;
    }
}

TEST(CompoNetSectionsTest, Checks)
{
    const std::string dev = "[CompoNet_Device]\n Device_Category = ";
    struct Case {
        std::string sections;
        Strings device;
        Strings io;
    };
    // A missing section is reported by the other one: category 2 without [CompoNet_IO] is a
    // finding of the device section, and a missing [CompoNet_Device] one of the I/O section.
    // Categories 0 and 7 need no I/O section. In the last row the unit 0 was already deleted while
    // reading, for want of a category, so it is also found to be unspecified.
    const Case cases[] = {
        {dev + ";\n", {"Error: [CompoNet_Device] - Device_Category - Not specified."}, {}},
        {dev + "0;\n", {}, {}},
        {dev + "2;\n", {"Error: [CompoNet_IO] - This conditional section is missing."}, {}},
        {dev + "7;\n",
         {"Error: [CompoNet_Device]: The Product Type in the [Device] section shall be 38 for a Repeater."}, {}},
        {dev + "3;\n[CompoNet_IO]\n Foo = 1;\n",
         {},
         {"Error: [CompoNet_IO] - CompoNet_Input_Info - This conditional entry is missing.",
          "Error: [CompoNet_IO] - CompoNet_Output_Info - This conditional entry is missing."}},
        {dev + "5;\n[CompoNet_IO]\n CompoNet_Input_Info = 0, 2;\n",
         {},
         {"Error: [CompoNet_IO] - CompoNet_Output_Info - This conditional entry is missing."}},
        {dev + "1;\n[CompoNet_IO]\n CompoNet_Input_Info = , 16;\n CompoNet_Output_Info = 1;\n",
         {},
         {"Error: [CompoNet_IO] - CompoNet_Input_Info - Length Unit: Not Specified."}},
        {"[CompoNet_IO]\n CompoNet_Output_Info = 0, 16;\n",
         {},
         {"Error: [CompoNet_Device] - This section is missing.",
          "Error: [CompoNet_IO] - CompoNet_Output_Info - Length Unit: Not Specified."}},
    };
    for (const Case& c : cases) {
        NetEds eds(c.sections);
        ASSERT_TRUE(eds.doc) << c.sections;
        // Asking for the findings of a section that the text does not contain gives an empty list,
        // which the rows with a single section rely on.
        EXPECT_EQ(eds.Findings(kDevice), c.device) << c.sections;
        EXPECT_EQ(eds.Findings(kIO), c.io) << c.sections;
    }

    // A repeater needs the repeater's Product Type.
    NetEds repeater(dev + "7;\n");
    // 38 is the value named in the finding for category 7 above; with it set, that finding goes
    // away.
    repeater.SetProductType(38);
    EXPECT_EQ(repeater.Findings(kDevice), Strings{});

    // Only the form can give a bit slave a unit other than bits.
    NetEds bits(dev + "6;\n[CompoNet_IO]\n CompoNet_Input_Info = 0, 2;\n CompoNet_Output_Info = 0, 4;\n");
    ASSERT_TRUE(bits.doc);
    auto* io = dynamic_cast<CompoNetIOSection*>(bits.Get(kIO));
    // The unit is set on the entry after loading, because reading would have turned bytes into
    // bits. Validation leaves the value alone and gives a warning, not an error.
    io->GetKeywordEntry()->m_nOutputUnit = CLU_Bytes;
    EXPECT_EQ(bits.Findings(kIO),
              Strings{"Warning: [CompoNet_IO] - CompoNet_Output_Info - Length Unit: 'bits' is recommended for Bit slaves."});
}

TEST(CompoNetSectionsTest, PasteCopiesBothSectionsWhole)
{
    NetEds source(kSections);
    ASSERT_TRUE(source.doc);
    // A CompoNet document: there [CompoNet_Device] is required.
    RecordingHost host;
    // The host is declared before the document that is built on it, so it is destroyed after it.
    CTARNODoc target(host);
    target.OnNewDocument();
    target.SetEDSType(NetworkType::CompoNet);
    ASSERT_NE(target.FindSection(kDevice, 0), nullptr);
    EXPECT_EQ(target.FindSection(kDevice, 0)->m_dwKind, 0x010E0004u);
    // Setting the type has already created a [CompoNet_Device]; it is removed so that the section
    // found afterwards is the pasted one.
    target.RemoveSection(target.FindSection(kDevice, 0));
    for (int kind : {kDevice, kIO}) {
        Section* copy = target.CreateSectionCopy(*source.Get(kind));
        ASSERT_NE(copy, nullptr) << kind;
        TextWriter was;
        TextWriter is;
        // Both sections are dumped with fresh writers and compared as text, so comments, the order
        // of entries and the foreign entries Foo, 1_Bar, Baz and 1_Zed must all survive the paste.
        source.Get(kind)->DumpEDS(&was);
        copy->DumpEDS(&is);
        EXPECT_EQ(is.Data(), was.Data()) << kind;
    }
    // The kind word follows the document the section is made for.
    EXPECT_EQ(target.FindSection(kDevice, 0)->m_dwKind, 0x010E0004u);
    EXPECT_EQ(host.BoxTexts(), Strings{});
}

TEST(CompoNetSectionsTest, NewSectionsHaveTheirEntries)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    // Choosing the CompoNet type is what puts the device section in place; no CreateSection call
    // is needed for it, unlike for [CompoNet_IO] below.
    doc.SetEDSType(NetworkType::CompoNet);
    Section* device = doc.FindSection(kDevice, 0);
    ASSERT_NE(device, nullptr);
    TextWriter written;
    device->DumpEDS(&written);
    // The new section already holds its entry, with the category unspecified. That is why the
    // AddEntry call that follows is refused with null.
    EXPECT_EQ(written.Data(), Crlf("[CompoNet_Device]\n        Device_Category = -1;\n\n"));
    // One entry only.
    EXPECT_EQ(device->AddEntry(nullptr, nullptr), nullptr);

    Section* io = doc.CreateSection(kIO);
    ASSERT_NE(io, nullptr);
    // Here AddEntry returns an entry although it was given none. It has no info to write yet, so
    // the dump is just the header and a blank line.
    EXPECT_NE(io->AddEntry(nullptr, nullptr), nullptr);
    TextWriter ioWritten;
    io->DumpEDS(&ioWritten);
    EXPECT_EQ(ioWritten.Data(), Crlf("[CompoNet_IO]\n\n"));
}

TEST(CompoNetSectionsTest, TheLegalLengthsOfAnInfoSmallestFirst)
{
    using Lengths = std::vector<uint32_t>;
    // The first length is passed separately because it does not fit the step: range(8, 16, 256,
    // 16) gives 8, 16, 32 and so on up to 256, and range(1, 2, 32, 2) gives 1, 2, 4 up to 32. The
    // upper bound is included.
    auto range = [](uint32_t first, uint32_t from, uint32_t to, uint32_t step) {
        Lengths lengths = {first};
        for (uint32_t n = from; n <= to; n += step)
            lengths.push_back(n);
        return lengths;
    };
    struct Case {
        CompoNetIOKeyword keyword;
        int category;
        int unit;
        Lengths lengths;
    };
    // Order counts, as vectors compare element by element and a repair uses the smallest length.
    // The list is never empty: where no length applies it is 0 alone, which matches the lengths
    // set to 0 while reading. Bit slaves also have a list for bytes, although reading turns their
    // unit into bits.
    const Case cases[] = {
        {CIK_InputInfo, CDC_WordIn, CLU_Bits, range(8, 16, 256, 16)},
        {CIK_InputInfo, CDC_WordMix, CLU_Bytes, range(1, 2, 32, 2)},
        {CIK_OutputInfo, CDC_WordOut, CLU_Words, range(1, 2, 16, 1)},
        {CIK_InputInfo, CDC_BitIn, CLU_Bits, {2, 4}},
        {CIK_OutputInfo, CDC_BitMix, CLU_Bytes, {1}},
        // Without unit, and for an info the category does not have: 0 alone.
        {CIK_InputInfo, CDC_WordIn, CLU_NotSpecified, {0}},
        {CIK_OutputInfo, CDC_WordIn, CLU_Bits, {0}},
        {CIK_InputInfo, CDC_Master, CLU_Bits, {0}},
        {CIK_InputInfo, CDC_NotSpecified, CLU_Bytes, {0}},
        {CIK_OutputInfo, CDC_Repeater, CLU_Words, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompoNetIOSection::LegalLengths(c.keyword, c.category, c.unit), c.lengths)
            << c.keyword << " " << c.category << " " << c.unit;
}
