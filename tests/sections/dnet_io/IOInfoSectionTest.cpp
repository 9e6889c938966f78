// [IO_Info] and the body it shares with the selection blocks: the written layout, the mask and
// vendor keyword checks, the entry factory, removal and the renumbering and moving that the
// forms use, and paste into another document.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"

#include <gtest/gtest.h>

namespace {

// An [IO_Info] in the layout this program writes, with a comment at every place one can stand.
const std::string kNormalisedIOInfo =
    "$ before header\n"
    "[IO_Info]       $ behind header\n"
    "    $ before default\n"
    "        Default = 0x0005;       $ behind default\n"
    "    $ before poll\n"
    "        PollInfo =              $ behind poll\n"
    "                0x0001,         $ mask\n"
    "                1,              $ producing\n"
    "                $ before consuming\n"
    "                1;              $ consuming\n"
    "        COSInfoExa =\n"
    "                0x0004,\n"
    "                1,\n"
    "                0;\n"
    "        Input1 =                        $ behind input\n"
    "                $ size before\n"
    "                2,                      $ size\n"
    "                16,\n"
    "                0x0005,\n"
    "                \"Speed\",\n"
    "                6,\n"
    "                \"20 04 24 01 30 03\",\n"
    "                \"Help \\\"quoted\\\"\";\n"
    "        Output1 =\n"
    "                2,\n"
    "                ,\n"
    "                0x0000,\n"
    "                \"\",\n"
    "                ,\n"
    "                \"\",\n"
    "                \"\";\n"
    "        InputExa1 =\n"
    "                Param1,\n"
    "                ,\n"
    "                0x0004,\n"
    "                \"Exa\",\n"
    "                ,\n"
    "                param1,\n"
    "                \"\";\n"
    "    $ before vendor\n"
    "        VendorKey = 1;                  $ vendor\n"
    "        2Vendor =\n"
    "                1,\n"
    "                2;\n"
    "\n";

// The tail of an entry, from the equals sign to the semicolon. A test puts a keyword such as
// Input1 in front, so the same seven fields serve for any entry kind. The path stands in quotes,
// and the checks below report nothing on an Input1 made from it.
const std::string kInput = " = 1, 8, 0x0001, \"\", 4, \"20 04\", \"\";\n";

// Returns null when the section found is of another type as well as when there is none, so a
// caller asserts on the result before using it.
IOInfoSection* IOInfoOf(const DnetEds& eds)
{
    return dynamic_cast<IOInfoSection*>(eds.Get(kSectionKindIOInfo));
}

}  // namespace

// The text carries the awkward values on purpose: empty fields in Output1, escaped quotes in a
// help string, and Param1 and param1 as bare references in different case. Each has to survive
// reading and writing unchanged.
TEST(IOInfoSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    // The three expectations build on each other. A document means the text was accepted, no boxes
    // means that nothing was reported while reading, and only then does the comparison of the
    // bytes say something about the writer. Crlf gives the expected text the line ends that the
    // writer produces.
    DnetEds eds(kNormalisedIOInfo);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindIOInfo), Crlf(kNormalisedIOInfo));
}

// Goes from free layout to normalised layout and then once more, to show that writing is stable
// after the first pass.
TEST(IOInfoSectionTest, WhatItWritesReadsBackToTheSameBytes)
{
    // A file in another layout, with entries out of order, a vendor keyword among them and
    // numbers to renumber.
    DnetEds eds("[IO_Info] $ head\n"
                "  2Vendor = 1, 2; VendorKey = 3;\n"
                "  Output1 = 1,8,0x10003,\"\",4,\"20 04\",\"\"; Input5 = 1,8,1,\"Five\",4,\"20 04\",\"\";\n"
                "  Input2 = 1,8,1,\"Two\",4,\"20 04\",\"\";\n"
                "  Default = 1; $ default\n"
                "  StrobeInfo = 2, 5, 1; PollInfo = 1, 0, 0;\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // Only the Inputs are reported. They carry the numbers 5 and 2, while the single Output
    // already has number 1.
    EXPECT_EQ(eds.Boxes(),
              Strings{"[IO_Info] - InputNs have been renumbered as the N must start at one and increment by one."});
    const std::string written = eds.Write(kSectionKindIOInfo);
    // The Inputs are sorted by their old numbers before they get new ones, so Two (Input2) becomes
    // Input1 and Five (Input5) becomes Input2, although Five came first in the text. A mask is
    // written as four hex digits of its low 16 bits, which turns 0x10003 into 0x0003. VendorKey
    // goes before 2Vendor because keywords that begin with a digit are written last, and a keyword
    // with a single field stays on one line.
    EXPECT_EQ(written, Crlf("[IO_Info]       $ head\n"
                            "        Default = 0x0001;       $ default\n"
                            "        PollInfo =\n"
                            "                0x0001,\n"
                            "                0,\n"
                            "                0;\n"
                            "        StrobeInfo =\n"
                            "                0x0002,\n"
                            "                2,\n"
                            "                1;\n"
                            "        Input1 =\n"
                            "                1,\n"
                            "                8,\n"
                            "                0x0001,\n"
                            "                \"Two\",\n"
                            "                4,\n"
                            "                \"20 04\",\n"
                            "                \"\";\n"
                            "        Input2 =\n"
                            "                1,\n"
                            "                8,\n"
                            "                0x0001,\n"
                            "                \"Five\",\n"
                            "                4,\n"
                            "                \"20 04\",\n"
                            "                \"\";\n"
                            "        Output1 =\n"
                            "                1,\n"
                            "                8,\n"
                            "                0x0003,\n"
                            "                \"\",\n"
                            "                4,\n"
                            "                \"20 04\",\n"
                            "                \"\";\n"
                            "        VendorKey = 3;\n"
                            "        2Vendor =\n"
                            "                1,\n"
                            "                2;\n"
                            "\n"));

    // The renumbered section reads back without a box and writes the same bytes again.
    DnetEds again(written);
    ASSERT_NE(again.Doc(), nullptr);
    EXPECT_EQ(again.Boxes(), Strings{});
    EXPECT_EQ(again.Write(kSectionKindIOInfo), written);
}

// A connection is held as a pointer to an entry and becomes a number only when it is written. The
// test builds a section by hand, changes the numbering and then looks at what the writer makes of
// the pointers.
TEST(IOInfoSectionTest, WritesOnlyLinesWithAMaskAndConnectionsByTheirCurrentNumber)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    doc.SetEDSType(NetworkType::DeviceNet);
    auto* section = dynamic_cast<IOInfoSection*>(doc.CreateSection(kSectionKindIOInfo));
    ASSERT_NE(section, nullptr);
    // Even a section that nobody has filled writes its Default line, with a mask of 0x0000, and
    // the blank line that closes a section.
    TextWriter empty;
    section->DumpEDS(&empty);
    EXPECT_EQ(empty.Data(), Crlf("[IO_Info]\n        Default = 0x0000;\n\n"));

    // An id is a number with a kind. Input1 is made only to be removed later, so that the second
    // entry has to move from number 2 to number 1.
    EntryId first{1, EntryKindValue(EK_Input)};
    EntryId second{2, EntryKindValue(EK_Input)};
    section->AddEntry(nullptr, &first);
    Entry* input2 = section->AddEntry(nullptr, &second);
    ASSERT_NE(input2, nullptr);
    // A line without a mask is not written, whatever else it holds.
    section->m_lines[0] = {0, input2, input2, {"kw", "kw"}, {}};
    // In m_lines, index 0 is PollInfo, 3 is COSInfo and 4 is CyclicInfo. The first two members
    // after the mask are the producing and the consuming entry, and a null there is written as 0.
    section->m_lines[3] = {IOTypeBits::kChangeOfState, input2, nullptr, {}, {}};
    section->m_lines[4] = {IOTypeBits::kCyclic, nullptr, nullptr, {}, {}};
    // Texts are written quoted and escaped, a reference bare.
    auto* entry = dynamic_cast<IOInfoEntry*>(input2);
    ASSERT_NE(entry, nullptr);
    entry->m_strName = "Say \"hi\"";
    entry->m_strConnPath = "20 04";
    entry->m_strHelpString = "C:\\";
    // Removing alone leaves the remaining entry as Input2. The call to RenumberIOEntries closes
    // the gap, so the two must come in this order before the section is written.
    ASSERT_TRUE(section->RemoveEntry(section->GetEntry(0)));
    section->RenumberIOEntries(false);
    // WriteBody leaves out the header and the closing blank line that DumpEDS adds, so the text
    // starts with Default and ends with the last entry. A block of the other section needs just
    // this part.
    TextWriter lines;
    section->WriteBody(&lines, 32);
    // The text is cut in two here. What precedes the first entry is compared further down, after
    // the entry itself has been looked at.
    const size_t entryStart = lines.Data().find("        Input1 =");
    EXPECT_EQ(lines.Data().substr(entryStart), Crlf("        Input1 =\n"
                                                    "                ,\n"
                                                    "                ,\n"
                                                    "                0x0000,\n"
                                                    "                \"Say \\\"hi\\\"\",\n"
                                                    "                ,\n"
                                                    "                \"20 04\",\n"
                                                    "                \"C:\\\\\";\n"));
    // The same field now holds a reference instead of path bytes. It is recognised in spite of its
    // lower case and the blanks around it, and those blanks are written too, which is why the
    // expected line has one space more than the usual indent.
    entry->m_strConnPath = " assem2 ";
    TextWriter reference;
    entry->WriteEDS(&reference);
    EXPECT_NE(reference.Data().find("\r\n                 assem2 ,\r\n"), std::string::npos) << reference.Data();
    // PollInfo is absent because its mask is 0, even though it has both connections. COSInfo names
    // its producing entry as 1, the number that entry has after the renumbering and not the 2 it
    // was created with. CyclicInfo has a mask and no connections, so it is written with two zeros.
    EXPECT_EQ(lines.Data().substr(0, entryStart), Crlf("        Default = 0x0000;\n"
                                                       "        COSInfo =\n"
                                                       "                0x0004,\n"
                                                       "                1,\n"
                                                       "                0;\n"
                                                       "        CyclicInfo =\n"
                                                       "                0x0008,\n"
                                                       "                0,\n"
                                                       "                0;\n"));

    // Removing the entry a line names leaves no connection behind.
    ASSERT_TRUE(section->RemoveEntry(input2));
    // The PollInfo line is cleared although its mask is 0 and it would not be written. Lines
    // without a mask keep their pointers, so removal has to go through them as well or one would
    // be left pointing at an entry that is no longer in the section.
    EXPECT_EQ(section->m_lines[0].m_pProducing, nullptr);
    EXPECT_EQ(section->m_lines[3].m_pProducing, nullptr);
    EXPECT_TRUE(doc.IsModified());
}

// One table of bodies serves for the section itself and for a selection block. A case has the body
// text and the findings in their expected order, with {P} standing for the place in which the body
// is found.
TEST(IOInfoSectionTest, ChecksMasksAndEntriesInBothPlaces)
{
    // Both fragments are whole lines, so the cases can put them together with others. The Exa one
    // leaves its first and fifth fields empty and uses Param1 as a bare path reference, which the
    // check accepts there.
    const std::string input1 = "        Input1" + kInput;
    const std::string inputExa = "        InputExa1 = , 8, 0x0001, \"\", , Param1, \"\";\n";
    // Two rules apply to the mask of a connection line. Its own bit should be set, otherwise there
    // is a warning, and Change of State (0x0004) and Cyclic (0x0008) exclude each other, otherwise
    // there is an error. COSInfo = 0x0008 breaks both and gets two findings. CyclicInfo = 0x000C
    // has its own bit and gets only the error. In Default the two bits together are an error,
    // while 0x0004 alone is fine.
    const struct {
        std::string body;
        Strings findings;
    } cases[] = {
        {"        Default = 0x0004;\n", {}},
        {"        Default = 0x000C;\n",
         {"Error: {P} - Default - Default I/O Type Mask: The Cyclic Bit and the Change of State bit shall not be set "
          "in parallel."}},
        {"        Default = 0;\n        COSInfo = 0x0008, 0, 0;\n        CyclicInfo = 0x000C, 0, 0;\n",
         {"Warning: {P} - COSInfo - Compatible I/O Type Mask: The Change of State bit should be set.",
          "Error: {P} - COSInfo - Compatible I/O Type Mask: Cyclic is not compatible with Change of State.",
          "Error: {P} - CyclicInfo - Compatible I/O Type Mask: Change of State is not compatible with Cyclic."}},
        // In the order of reading: Poll, Strobe, COS, Cyclic, MulticastPoll, then Exa.
        {"        Default = 0;\n        MulticastPollInfo = 1, 0, 0;\n        CyclicInfo = 1, 0, 0;\n"
         "        StrobeInfo = 1, 0, 0;\n        PollInfo = 2, 0, 0;\n        CyclicInfoExa = 0x0004, 0, 0;\n"
         "        PollInfoExa = 2, 0, 0;\n        MulticastPollInfoExa = 0x0010, 0, 0;\n",
         {"Warning: {P} - PollInfo - Compatible I/O Type Mask: The Poll bit should be set.",
          "Warning: {P} - StrobeInfo - Compatible I/O Type Mask: The Strobe bit should be set.",
          "Warning: {P} - CyclicInfo - Compatible I/O Type Mask: The Cyclic bit should be set.",
          "Warning: {P} - MulticastPollInfo - Compatible I/O Type Mask: The Multicast Poll bit should be set.",
          "Warning: {P} - PollInfoExa - Compatible I/O Type Mask: The Poll bit should be set.",
          "Warning: {P} - CyclicInfoExa - Compatible I/O Type Mask: The Cyclic bit should be set.",
          "Error: {P} - CyclicInfoExa - Compatible I/O Type Mask: Change of State is not compatible with Cyclic."}},
        {"        Default = 0;\n        StrobeInfoExa = 0x0002, 0, 0;\n        COSInfoExa = 0x0008, 0, 0;\n",
         {"Error: {P} - StrobeInfoExa - Corresponding StrobeInfo entry is missing.",
          "Warning: {P} - COSInfoExa - Compatible I/O Type Mask: The Change of State bit should be set.",
          "Error: {P} - COSInfoExa - Compatible I/O Type Mask: Cyclic is not compatible with Change of State.",
          "Error: {P} - COSInfoExa - Corresponding COSInfo entry is missing."}},
        // An Exa entry numbered 1 needs its standard entry in the same body; others need none.
        {"        Default = 0;\n" + inputExa + "        InputExa2 = , 8, 0x0001, \"\", , Param1, \"\";\n",
         {"Error: {P} - InputExa1 - Corresponding Input1 entry is missing."}},
        {"        Default = 0;\n" + input1 + inputExa, {}},
        {"        Default = 0;\n        Input1 = 1, 8, 0x0001, \"\", 4, Assem5, \"\";\n",
         {"Error: {P} - Input1 - Connection Path: Field value has wrong data type (shall be packed EPATH)."}},
    };
    // Each case is loaded afresh for each place, so no finding or repair can carry over from one
    // case to the next.
    for (const BodyPlace& place : kBodyPlaces) {
        for (const auto& c : cases) {
            DnetEds eds(place.wrap(c.body));
            ASSERT_NE(eds.Doc(), nullptr) << c.body;
            // The check is run on the section that holds the body. For a block that is the
            // surrounding section, whose findings put the name of the block into the prefix.
            EXPECT_EQ(eds.Check(place.kind), WithPrefix(c.findings, place.prefix)) << place.prefix << "\n" << c.body;
        }
    }
}

// The entries are added straight to the loaded body, without passing the reader, so that the check
// alone has to judge their keywords.
TEST(IOInfoSectionTest, VendorKeywordsMayRepeatNoKeywordOfTheBody)
{
    for (const BodyPlace& place : kBodyPlaces) {
        // MyKey is read from the text and is the entry that MYKEY will clash with, as keywords are
        // compared without regard to case.
        DnetEds eds(place.wrap("        Default = 0;\n        MyKey = 1;\n"));
        IOInfoSection* body = BodyOf(eds, place);
        ASSERT_NE(body, nullptr);
        // InputX and Selector get no finding in either place: InputX has no number where the N
        // belongs, and Selector is not a keyword of a body. Input7 is refused although the body
        // has no Input7, because any numbered Input is a public keyword.
        for (const char* keyword : {"MYKEY", "Input7", "CyclicInfo", "InputX", "Selection3", "Selector", "NoField"}) {
            auto entry = std::make_unique<NewVendSpecEntry>(std::string(keyword));
            // The first two strings belong to the keyword itself, and each field then adds three:
            // the comment before it, its value and the comment behind it. With only the first two,
            // NoField is an entry without a field.
            entry->m_fields = {"", ""};
            if (std::string(keyword) != "NoField")
                entry->m_fields.insert(entry->m_fields.end(), {"", "1", ""});
            body->AddVendSpecEntry(std::move(entry));
        }
        // The findings come in the order in which the entries were added, so the one for
        // Selection3 must be inserted before the one for NoField.
        Strings findings = {"Error: {P} - MYKEY - Duplicate Entry or Public Entry.", "Error: {P} - Input7 - Public Entry.",
                            "Error: {P} - CyclicInfo - Duplicate Entry or Public Entry."};
        // Only a block counts SELECTION keywords as its own.
        if (place.kind == kSectionKindVariantIOInfo)
            findings.push_back("Error: {P} - Selection3 - Public Entry.");
        findings.push_back("Error: {P} - NoField - Does not contain any field.");
        EXPECT_EQ(eds.Check(place.kind), WithPrefix(findings, place.prefix)) << place.prefix;
    }
}

// The section stands alone here and is not created through the document, which is enough for the
// entry factory and its message boxes.
TEST(IOInfoSectionTest, AddsEntriesOfItsFourKindsOnly)
{
    RecordingHost host;
    CTARNODoc doc(host);
    IOInfoSection section(doc);
    // The kinds are added in a mixed order on purpose. The list read back below is sorted by
    // group, not by the order of adding.
    for (int kind : {EK_OutputExa, EK_Input, EK_InputExa, EK_Output}) {
        EntryId id{1, EntryKindValue(kind)};
        Entry* entry = section.AddEntry(nullptr, &id);
        ASSERT_NE(entry, nullptr);
        // The kind of an entry combines the entry kind with the kind of its section, so entries of
        // the same sort in two sections can be told apart.
        EXPECT_EQ(entry->m_dwKind, static_cast<ItemKind>(EntryKindValue(kind) | kSectionKindIOInfo));
        EXPECT_EQ(entry->GetDisplayName(), entry->GetKeyword() + " - <No Name>");
    }
    EXPECT_EQ(Keywords(&section), (Strings{"Input1", "Output1", "InputExa1", "OutputExa1"}));
    EntryId used{1, EntryKindValue(EK_InputExa)};
    EntryId normal{2, EntryKindValue(EK_Normal)};
    // All three calls return null, but for different reasons: the number is taken, the kind is not
    // one of the four, and there is no id at all. Only the taken number is worth a message box, as
    // the list of boxes shows.
    EXPECT_EQ(section.AddEntry(nullptr, &used), nullptr);
    EXPECT_EQ(section.AddEntry(nullptr, &normal), nullptr);
    EXPECT_EQ(section.AddEntry(nullptr, nullptr), nullptr);
    EXPECT_EQ(host.BoxTexts(), Strings{"InputExa1 already exists. It can't be added."});
    EXPECT_EQ(section.GetEntryListSize(), 4);
}

// Each case starts from the same eight entries and makes one move. The keywords end up the same
// every time, so the order is followed by the names.
TEST(IOInfoSectionTest, MovesAnEntryWithinItsGroupAndRenumbers)
{
    // Input1..3 = A, B, C; Output1..2 = O, P; InputExa1..2 = X, Y; OutputExa1 = Z.
    const struct {
        // Both rows count from 0 within the set that exa selects. A drop row of -1 means no row
        // and leads to the end of the group. Dropping on a row of the same group puts the entry in
        // that row: A (0) dropped on C (2) gives B, A, C, and C dropped on A gives C, A, B.
        int drag;
        int drop;
        bool exa;
        Strings labels;
    } cases[] = {
        // Onto a row beyond its group: the end of its group.
        {0, 3, false, {"B", "C", "A", "O", "P", "X", "Y", "Z"}},
        {0, 4, false, {"B", "C", "A", "O", "P", "X", "Y", "Z"}},
        {0, 2, false, {"B", "A", "C", "O", "P", "X", "Y", "Z"}},
        {2, 0, false, {"C", "A", "B", "O", "P", "X", "Y", "Z"}},
        {1, -1, false, {"A", "C", "B", "O", "P", "X", "Y", "Z"}},
        // An Output dropped on an Input row goes to the start of the Outputs.
        {4, 1, false, {"A", "B", "C", "P", "O", "X", "Y", "Z"}},
        {3, -1, false, {"A", "B", "C", "P", "O", "X", "Y", "Z"}},
        {3, 3, false, {"A", "B", "C", "O", "P", "X", "Y", "Z"}},
        // The Exa set counts its rows from the first InputExa.
        {0, 2, true, {"A", "B", "C", "O", "P", "Y", "X", "Z"}},
        {2, 0, true, {"A", "B", "C", "O", "P", "X", "Y", "Z"}},
        {2, -1, true, {"A", "B", "C", "O", "P", "X", "Y", "Z"}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CTARNODoc doc(host);
        IOInfoSection section(doc);
        // The entries are listed in the order of their groups, so the index in this array is also
        // the row before the move. With exa set, row 0 is X, at index 5 of the whole list.
        const std::pair<int, const char*> entries[] = {{EK_Input, "A"},  {EK_Input, "B"},    {EK_Input, "C"},
                                                       {EK_Output, "O"}, {EK_Output, "P"},   {EK_InputExa, "X"},
                                                       {EK_InputExa, "Y"}, {EK_OutputExa, "Z"}};
        std::vector<Entry*> made;
        for (const auto& [kind, name] : entries) {
            // The next number of a kind is its count plus one, which holds as long as the kind has
            // no gaps. The second Input gets 2 this way.
            EntryId id{section.CountOfKind(EntryKindValue(kind)) + 1, EntryKindValue(kind)};
            made.push_back(section.AddEntry(nullptr, &id));
            made.back()->m_strName = name;
        }
        // A connection to A is set before the move, to see that it still leads to A afterwards,
        // whichever number A has by then.
        section.m_lines[0].m_pProducing = made[0];
        ASSERT_TRUE(section.MoveEntry(c.drag, c.drop, c.exa));
        Strings names;
        // GetEntry returns null behind the last entry, and that ends the loop.
        for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
            names.push_back(entry->m_strName);
        EXPECT_EQ(names, c.labels) << c.drag << " " << c.drop << " " << c.exa;
        // The entries keep their place in memory and take the numbers of their new places.
        EXPECT_EQ(section.m_lines[0].m_pProducing, made[0]);
        EXPECT_EQ(Keywords(&section),
                  (Strings{"Input1", "Input2", "Input3", "Output1", "Output2", "InputExa1", "InputExa2", "OutputExa1"}));
    }
    // With no entries there is no row to drag, so the move is refused and not carried out on
    // nothing.
    RecordingHost host;
    CTARNODoc doc(host);
    IOInfoSection empty(doc);
    EXPECT_FALSE(empty.MoveEntry(0, -1, false));
}

// Two entries of different kinds are taken out and the rest is numbered again, each kind on its
// own.
TEST(IOInfoSectionTest, RenumberingClosesGapsPerKind)
{
    DnetEds eds("[IO_Info]\n        Default = 1;\n        Input1" + kInput + "        Input2" + kInput +
                "        Input3" + kInput + "        Output1" + kInput + "        Output2" + kInput);
    IOInfoSection* section = IOInfoOf(eds);
    ASSERT_NE(section, nullptr);
    // The pointer is kept to tell later that Input3 itself became Input2, and not a new entry with
    // the same content.
    Entry* input3 = section->GetEntry(2);
    section->RemoveEntry(section->GetEntry(1));
    // The first removal shifts the list, so index 2 is now Output1 and no longer Input3. What
    // remains is Input1, Input3 and Output2.
    section->RemoveEntry(section->GetEntry(2));
    // The result has one flag per kind. The Inputs and the Outputs each had a gap and report a
    // change, while the two Exa kinds are empty and report none.
    EXPECT_EQ(section->RenumberIOEntries(false), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(Keywords(section), (Strings{"Input1", "Input2", "Output1"}));
    EXPECT_EQ(section->GetEntry(1), input3);
    // With false as the argument the entry gets its new number without being marked as renumbered.
    EXPECT_FALSE(input3->m_bRenumbered);
}

// The section can be loaded with these mistakes, since reading does not run the check. They only
// count when the document is saved.
TEST(IOInfoSectionTest, AnErrorOfTheCheckRefusesTheSave)
{
    DnetEds eds("[IO_Info]\n"
                "        Default = 0x0001;\n"
                "        COSInfo = 0x0008, 0, 0;\n"
                "        Input1 = 1, 8, 0x0001, \"\", 4, Assem5, \"\";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The file is saved onto its own path, so its bytes are taken first to compare with at the
    // end.
    const std::string before = ReadBytes(eds.eds.path);
    EXPECT_FALSE(eds.Doc()->SaveEDS(eds.eds.path));
    // Only the last box is compared, so boxes shown earlier do not matter.
    EXPECT_EQ(eds.Boxes().back(), "This file contains errors that must be fixed before saving.");
    // The box does not say what is wrong. The findings go to the log, where the word Error is
    // padded to the width of Warning so that the texts line up.
    const std::string log = ReadBytes(eds.eds.dir / "test.log");
    for (const char* line :
         {"Warning: [IO_Info] - COSInfo - Compatible I/O Type Mask: The Change of State bit should be set.\r\n",
          "Error:   [IO_Info] - COSInfo - Compatible I/O Type Mask: Cyclic is not compatible with Change of State.\r\n",
          "Error:   [IO_Info] - Input1 - Connection Path: Field value has wrong data type (shall be packed EPATH).\r\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << log;
    // A refused save must leave the old file as it was, which means the check has to come before
    // any writing to it.
    EXPECT_EQ(ReadBytes(eds.eds.path), before);
}

// Copying the connections as plain pointers would leave the copy tied to entries of another
// document. The test looks at the written bytes first and then at the pointers themselves, because
// equal bytes alone would not show the difference.
TEST(IOInfoSectionTest, PasteCopiesTheWholeSectionWithItsOwnConnections)
{
    DnetEds source(kNormalisedIOInfo);
    IOInfoSection* from = IOInfoOf(source);
    ASSERT_NE(from, nullptr);

    // The target is a document of its own with the network type set, so nothing it writes can come
    // from the source.
    RecordingHost host;
    CTARNODoc target(host);
    target.OnNewDocument();
    target.SetEDSType(NetworkType::DeviceNet);
    auto* copy = dynamic_cast<IOInfoSection*>(target.CreateSectionCopy(*from));
    ASSERT_NE(copy, nullptr);
    TextWriter written;
    copy->DumpEDS(&written);
    EXPECT_EQ(written.Data(), Crlf(kNormalisedIOInfo));
    // The connections name the copy's entries, found in the copy itself.
    EXPECT_EQ(copy->m_lines[0].m_pProducing, copy->FindEntryByKeyword("Input1"));
    EXPECT_EQ(copy->m_lines[0].m_pConsuming, copy->FindEntryByKeyword("Output1"));
    // Index 8 is COSInfoExa. Its producing number is 1 like that of PollInfo, but in an Exa line
    // the number counts the InputExa entries, so it leads to InputExa1 and not to Input1.
    EXPECT_EQ(copy->m_lines[8].m_pProducing, copy->FindEntryByKeyword("InputExa1"));
    // Both sections have an Input1, and the two must be different objects.
    EXPECT_NE(copy->m_lines[0].m_pProducing, from->m_lines[0].m_pProducing);
    // A second paste is refused: the document holds the section now.
    EXPECT_EQ(target.CreateSectionCopy(*from), nullptr);
}
