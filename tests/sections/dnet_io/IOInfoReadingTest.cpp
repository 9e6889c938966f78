// Reading an [IO_Info] body: the whole [IO_Info] section and the body of a SelectionN block of
// [Variant_IO_Info] follow the same rules with their own message prefix. Each case is read in
// both places; the boxes must come in the same order, and a fatal one ends the load.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"

#include <gtest/gtest.h>

namespace {

// All seven fields are filled and the line ends in a newline, so a case can put it before or after
// other lines. It gives PollInfo an Input 1 to refer to and gives INPUT1 a keyword to collide
// with, since keywords are compared without regard to case.
const std::string kInput1 = "        Input1 = 1, 8, 0x0001, \"In\", 4, \"20 04\", \"\";\n";
// Default is the one required entry: a body without it ends the load. Cases about anything else
// therefore include this line, so that the missing entry does not hide the box they are about.
const std::string kDefault = "        Default = 0x0001;\n";
// The tail of the box for an info line whose mask is 0; a case puts "WARNING: {P} - " and the
// line's keyword in front. The line break belongs to the box text and is compared too.
const std::string kRemoved =
    " - This conditional Entry (with its comments) has been removed from the EDS,\nas no bit in the Compatible I/O "
    "Type Mask is set.";
// Starts with the plural s because a case puts the kind in front: "InputN" gives "InputNs have
// been renumbered".
const std::string kRenumbered = "s have been renumbered as the N must start at one and increment by one.";

}  // namespace

// Each body is loaded twice, once in each place, against a single list of boxes, so a rule changed
// in only one of the readers fails here. References are matched by the number written in the file,
// before any renumbering: with Input2 and Input5, a PollInfo producing 5 finds its entry without a
// box, although the inputs end up as 1 and 2.
TEST(IOInfoReadingTest, BothReadersRepairAndStopAlike)
{
    // A fatal box stops the reading, so a case that does not load lists exactly one box, while
    // repairs can add up: two surplus fields give two boxes. Only the low 16 bits of a mask count,
    // so 0x10002 passes as 0x0002, whereas 0x0024 is refused for bit 5.
    const struct {
        std::string body;
        // In the order shown, with {P} where the place's prefix goes. The closing box of a failed
        // load is left out, as its text depends on the place.
        Strings boxes;
        // False when the load must end without a document.
        bool loads;
    } cases[] = {
        {kDefault, {}, true},
        {"        Default = ;\n", {}, true},
        // Structure.
        {kInput1 + "        PollInfo = 0x0001, 1, 0;\n", {"{P} - Default - This required entry is missing."}, false},
        {kInput1 + kDefault + "        INPUT1 = 1, 8;\n", {"{P} - INPUT1 - Duplicate entry keyword."}, false},
        {kDefault + "        Input = 1;\n", {"{P} - Input - N of InputN is missing or has wrong Data Type."}, false},
        {kDefault + "        Input0 = 1;\n", {"{P} - Input0 - N of InputN is missing or has wrong Data Type."}, false},
        {kDefault + "        outputexa = 1;\n",
         {"{P} - outputexa - N of OutputExaN is missing or has wrong Data Type."},
         false},
        {kDefault + "        Output5x = 1;\n",
         {"{P} - Output5x - N of OutputN is missing or has wrong Data Type."},
         false},
        // Entry fields.
        {kDefault + "        Input1 = 1, 8, 0x0001, \"In\", 4, \"20 04\", \"\", 9, \"x\";\n",
         {"{P} - Input1 - Too many fields. They will be removed.",
          "{P} - Input1 - Too many fields. They will be removed."},
         true},
        {kDefault + "        Input1 = 1, 8, 0x0020;\n",
         {"{P} - Input1 - Compatible I/O Type Mask: Only bits 0-4 can be handled by this version of TARNO."},
         false},
        {kDefault + "        Input1 = 1, 8, x1;\n", {"{P} - Input1 - Compatible I/O Type Mask has wrong data type."},
         false},
        {kDefault + "        Input1 = 1, 8, 1, In;\n",
         {"{P} - Input1 - Name String has wrong data type (enclosing double quotes are missing)."},
         false},
        {kDefault + "        Input1 = 1, 8, 1, \"In\", 4, 2004;\n",
         {"{P} - Input1 - Connection Path has wrong data type (enclosing double quotes are missing)."},
         false},
        {kDefault + "        Input1 = 1, 8, 1, \"In\", 4, Assem5, Help;\n",
         {"{P} - Input1 - Help String has wrong data type (enclosing double quotes are missing)."},
         false},
        // The Default line.
        {"        Default = 0x0001, 2;\n", {"{P} - Default - Too many fields. They will be removed."}, true},
        {"        Default = one;\n", {"{P} - Default - Field Value has wrong data type."}, false},
        {"        Default = 0x0021;\n",
         {"{P} - Default - Only bits 0-4 can be handled by this version of TARNO."},
         false},
        // Info lines, read in the order Poll, Strobe, COS, Cyclic, MulticastPoll, then Exa.
        {kDefault + "        PollInfoExa = 0, 1, 1;\n        MulticastPollInfo = 0;\n        COSInfo = 0;\n"
                    "        PollInfo = 0;\n",
         {"WARNING: {P} - PollInfo" + kRemoved, "WARNING: {P} - COSInfo" + kRemoved,
          "WARNING: {P} - MulticastPollInfo" + kRemoved, "WARNING: {P} - PollInfoExa" + kRemoved},
         true},
        // A line without a value has mask 0 and goes like any other such line.
        {kDefault + "        StrobeInfo = ;\n", {"WARNING: {P} - StrobeInfo" + kRemoved}, true},
        {kDefault + kInput1 + "        Input2 = 1, 8;\n        PollInfo = 0x0001, 2, 9;\n",
         {"{P} - PollInfo - Output9 cannot be referenced. This field value is set to zero."},
         true},
        {kDefault + "        PollInfo = 0x0001, 07, 0;\n        PollInfoExa = 0x0001, 3, 4, 5, 6;\n",
         {"{P} - PollInfo - Input07 cannot be referenced. This field value is set to zero.",
          "{P} - PollInfoExa - InputExa3 cannot be referenced. This field value is set to zero.",
          "{P} - PollInfoExa - OutputExa4 cannot be referenced. This field value is set to zero.",
          "{P} - PollInfoExa - Too many fields. They will be removed.",
          "{P} - PollInfoExa - Too many fields. They will be removed."},
         true},
        {kDefault + "        PollInfo = 0x0001, , 1;\n        StrobeInfo = 0x0002;\n",
         {"WARNING: {P} - PollInfo - Default Producing Connection: This required field is empty. It is set to zero.",
          "{P} - PollInfo - Output1 cannot be referenced. This field value is set to zero.",
          "WARNING: {P} - StrobeInfo - Default Producing Connection: This required field is empty. It is set to "
          "zero.",
          "WARNING: {P} - StrobeInfo - Default Consuming Connection: This required field is empty. It is set to "
          "zero."},
         true},
        {kDefault + "        CyclicInfoExa = on, 1, 1;\n",
         {"{P} - CyclicInfoExa - Compatible I/O Type Mask has wrong data type."},
         false},
        {kDefault + "        StrobeInfo = 0x10002, 0, 0;\n        COSInfo = 0x0024, 0, 0;\n",
         {"{P} - COSInfo - Compatible I/O Type Mask: Only bits 0-4 can be handled by this version of TARNO."},
         false},
        {kDefault + "        COSInfo = 0x0004, x, 0;\n", {"{P} - COSInfo - Producing Connection has wrong data type."},
         false},
        {kDefault + "        COSInfo = 0x0004, 0, -1;\n",
         {"{P} - COSInfo - Consuming Connection has wrong data type."},
         false},
        // Renumbering: one box per kind, in the order of the kinds; vendor keywords do not stop it.
        {kDefault + "        Input2 = 1;\n        MyKey = 1;\n        Input5 = 1;\n        PollInfo = 0x0001, 5, 0;\n",
         {"{P} - InputN" + kRenumbered},
         true},
        {kDefault + "        OutputExa2 = 1;\n        InputExa3 = 1;\n        Output4 = 1;\n        Input1 = 1;\n"
                    "        Input01 = 1;\n",
         {"{P} - InputN" + kRenumbered, "{P} - OutputN" + kRenumbered, "{P} - InputExaN" + kRenumbered,
          "{P} - OutputExaN" + kRenumbered},
         true},
    };
    for (const BodyPlace& place : kBodyPlaces) {
        for (const auto& c : cases) {
            // A new load for each pair, so no box or entry carries over from the case before.
            DnetEds eds(place.wrap(c.body));
            // "{P} - Default" becomes "[IO_Info] - Default" in one place and "[Variant_IO_Info] -
            // Selection1 - Default" in the other.
            Strings boxes = WithPrefix(c.boxes, place.prefix);
            if (!c.loads)
                boxes.push_back(place.loadEnd);
            // The whole list is compared, so an extra box or a changed order fails as well as a
            // wrong text.
            EXPECT_EQ(eds.Boxes(), boxes) << place.prefix << "\n" << c.body;
            EXPECT_EQ(eds.Doc() != nullptr, c.loads) << place.prefix << "\n" << c.body;
        }
    }
}

TEST(IOInfoReadingTest, WhatTheReadersKeep)
{
    for (const BodyPlace& place : kBodyPlaces) {
        // Keywords the body does not know, entries in kind order, masks and connections.
        DnetEds eds(place.wrap("        7Inputs = 1;\n"
                               "        Output2 = 1, 8, 0x10001, \"\", 4, param4, \"Help\";\n"
                               "        InputX = 2;\n" +
                               kDefault + kInput1 +
                               "        Input02 = 2, 8, 0x0002, \"Second\";\n"
                               "        PollInfo = 0x0001, 2, 2;\n"
                               "        COSInfoExa = 0x0004, 0, 0;\n"));
        // Everything below reads from the document, so the test stops here if the load failed.
        ASSERT_NE(eds.Doc(), nullptr) << place.prefix;
        // Only the outputs need new numbers: Input1 and Input02 already count as 1 and 2, while
        // Output2 stands alone and becomes Output1.
        EXPECT_EQ(eds.Boxes(), WithPrefix({"{P} - OutputN" + kRenumbered}, place.prefix));
        IOInfoSection* body = BodyOf(eds, place);
        ASSERT_NE(body, nullptr);
        // Input02 is listed as Input2 although no box announced it: the keyword is rebuilt from
        // the number. The two unknown keywords come last, in file order.
        EXPECT_EQ(Keywords(body), (Strings{"Input1", "Input2", "Output1", "7Inputs", "InputX"}));
        auto* output = dynamic_cast<IOInfoEntry*>(body->GetEntry(2));
        ASSERT_NE(output, nullptr);
        // Read from 0x10001, of which the low 16 bits remain.
        EXPECT_EQ(output->m_wMask, 0x0001);
        // The reference keeps its letter case, and reading does not look it up: [Params] holds
        // only Param1, yet no box appears. Missing targets are found by the check.
        EXPECT_EQ(output->m_strConnPath, "param4");
        EXPECT_EQ(output->m_strHelpString, "Help");
        // The flag marks only entries whose number changed: Output2 did, Input1 did not.
        EXPECT_TRUE(output->m_bRenumbered);
        EXPECT_FALSE(body->GetEntry(0)->m_bRenumbered);
        EXPECT_EQ(body->GetEntry(1)->GetDisplayName(), "Input2 - Second");
        // An Input and a keyword the body does not know share one list and are told apart by this
        // kind word.
        EXPECT_EQ(body->GetEntry(1)->m_dwKind, 0x0706u);
        EXPECT_EQ(body->GetEntry(3)->m_dwKind, 0x1906u);
        // The connections name the entries themselves and follow them through the renumbering.
        const IOInfoLine& poll = body->m_lines[0];
        // PollInfo was written with 2 and 2. The first is Input02, the second is the entry now
        // called Output1.
        EXPECT_EQ(poll.m_pProducing, body->GetEntry(1));
        EXPECT_EQ(poll.m_pConsuming, output);
        // The lines are not stored in the order they are read. COSInfo is read third, but
        // COSInfoExa stands at index 8, not at 5 + 2 = 7, which belongs to MulticastPollInfoExa.
        EXPECT_EQ(body->m_lines[8].m_wMask, 0x0004);
        // A connection written as 0 means none: it leaves a null pointer and shows no box.
        EXPECT_EQ(body->m_lines[8].m_pProducing, nullptr);
    }
}

TEST(IOInfoReadingTest, ARemovedLineTakesItsCommentsAlong)
{
    for (const BodyPlace& place : kBodyPlaces) {
        // Each line has one comment above it and one behind it, so the test shows that both go
        // with PollInfo and that the comment above StrobeInfo is not taken for part of the removed
        // line.
        DnetEds eds(place.wrap(kDefault +
                               "        $ gone\n"
                               "        PollInfo = 0; $ gone too\n"
                               "        $ stays\n"
                               "        StrobeInfo = 0x0002, 0, 0; $ stays too\n"));
        ASSERT_NE(eds.Doc(), nullptr);
        IOInfoSection* body = BodyOf(eds, place);
        ASSERT_NE(body, nullptr);
        // A removed line keeps its slot in m_lines; mask 0 is what marks it as absent.
        EXPECT_EQ(body->m_lines[0].m_wMask, 0);
        EXPECT_EQ(body->m_lines[0].m_keywordComments, CommentPair());
        EXPECT_EQ(body->m_lines[1].m_keywordComments.before, "stays");
        std::string written = eds.Write(place.kind);
        // One search covers both comments of the removed line, as "gone too" contains "gone".
        EXPECT_EQ(written.find("gone"), std::string::npos) << written;
        // Searching for "stays too" rather than "stays" proves that the comment behind the line
        // was written, not just the one above it.
        EXPECT_NE(written.find("stays too"), std::string::npos) << written;
    }
}
