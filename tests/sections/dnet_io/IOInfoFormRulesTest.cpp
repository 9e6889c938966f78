// What the DeviceNet I/O forms do to the model without a widget: the entries their boxes offer
// from real [Params] and [Assembly] sections, how a typed or chosen reference is stored, the
// rule for a line whose mask is 0, the connections chosen in a row, the move of a dropped entry,
// and the copies the Input/Output edit dialog works on.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoFormRules.h"

#include <gtest/gtest.h>

using namespace IOInfoFormRules;

namespace {

const std::string kReferences = "[Params]\n"
                                "        Param1 = 0,,,0x0000,0xC7,2,\"Size\",\"\",\"\",0,100,5;\n"
                                "        Param2 = 0,,,0x0000,0xC8,4,\"Wide\",\"\",\"\",0,100,5;\n"
                                "        Param10 = 0,,,0x0000,0xC7,2,\"Ten\",\"\",\"\",0,100,5;\n"
                                "        ProxyParam4 = 0,,,0x0000,0xC7,2,\"Proxy\",\"\",\"\",0,100,5;\n"
                                "        1_Note = 1;\n"
                                "[Assembly]\n"
                                "        Assem1 = \"In\",,2,0x0000,,;\n"
                                "        AssemExa2 = \"\", \"\", 2,,,, 16, 0;\n"
                                "        ProxyAssem5 = \"\", \"\", 2,,,, 16, 0;\n"
                                "        Variant3 = \"V\",,,;\n";

Strings KeywordsOf(const std::vector<Entry*>& entries)
{
    Strings keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry->GetKeyword());
    return keywords;
}

// A body of three Inputs, one Output, two InputExa and two OutputExa, named after their place.
struct Body {
    Body() : section(doc)
    {
        const std::pair<int, const char*> entries[] = {{EK_Input, "A"},    {EK_Input, "B"},     {EK_Input, "C"},
                                                       {EK_Output, "O"},   {EK_InputExa, "X"},  {EK_InputExa, "Y"},
                                                       {EK_OutputExa, "P"}, {EK_OutputExa, "Q"}};
        for (const auto& [kind, name] : entries) {
            EntryId id{section.CountOfKind(EntryKindValue(kind)) + 1, EntryKindValue(kind)};
            section.AddEntry(nullptr, &id)->m_strName = name;
        }
    }
    Entry* Named(const std::string& name) const
    {
        for (const auto& entry : section.m_entries)
            if (entry->m_strName == name)
                return entry.get();
        return nullptr;
    }
    // "Input1 A" ... in list order.
    Strings Labels() const
    {
        Strings labels;
        for (const auto& entry : section.m_entries)
            labels.push_back(entry->GetKeyword() + " " + entry->m_strName);
        return labels;
    }

    RecordingHost host;
    CTARNODoc doc{host};
    IOInfoSection section;
};

}  // namespace

TEST(IOInfoFormRulesTest, TheBoxesOfferTheirReferencesInSectionOrder)
{
    DnetEds eds(kReferences);
    ASSERT_NE(eds.Doc(), nullptr);
    Section* params = eds.Get(kSectionKindParams);
    Section* assembly = eds.Get(kSectionKindAssembly);
    ASSERT_NE(params, nullptr);
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});

    // Size: ParamN of data type UINT only; Connection Path: every ParamN, AssemN and VariantN.
    EXPECT_EQ(KeywordsOf(SizeChoices(params)), (Strings{"Param1", "Param10"}));
    EXPECT_EQ(KeywordsOf(PathChoices(params, assembly)),
              (Strings{"Param1", "Param2", "Param10", "Assem1", "AssemExa2", "Variant3"}));
    // Selector: every keyword holding Assem, then every keyword holding Param.
    EXPECT_EQ(KeywordsOf(SelectorChoices(assembly, params)),
              (Strings{"Assem1", "AssemExa2", "ProxyAssem5", "Param1", "Param2", "Param10", "ProxyParam4"}));
    // Without the sections the boxes offer nothing but "<None>".
    EXPECT_TRUE(SizeChoices(nullptr).empty());
    EXPECT_TRUE(PathChoices(nullptr, nullptr).empty());
    EXPECT_TRUE(SelectorChoices(nullptr, nullptr).empty());
}

TEST(IOInfoFormRulesTest, AReferenceIsStoredAsTheKeywordOfTheEntryItNames)
{
    DnetEds eds(kReferences);
    ASSERT_NE(eds.Doc(), nullptr);
    const std::vector<Entry*> offered = SelectorChoices(eds.Get(kSectionKindAssembly), eds.Get(kSectionKindParams));
    const struct {
        const char* shown;
        const char* atBlank;
        const char* atDash;
    } cases[] = {
        {"<None>", "", ""},
        {"   ", "", ""},
        {" param1  extra", "Param1", "param1  extra"},
        {"Param1 - Size", "Param1", "Param1"},
        {"PARAM10", "Param10", "Param10"},
        {"Param1:2:3", "Param1:2:3", "Param1:2:3"},
        {"Assem5 x", "Assem5", "Assem5 x"},
        {"16 bytes", "16", "16 bytes"},
        {" 20 04 24 05 ", "20", "20 04 24 05"},
        {"assemexa2 - ", "AssemExa2", "AssemExa2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredAtBlank(c.shown, offered), c.atBlank) << c.shown;
        EXPECT_EQ(StoredAtDash(c.shown, offered), c.atDash) << c.shown;
    }
    // Nothing offered: the text as cut.
    EXPECT_EQ(StoredAtBlank("param1", {}), "param1");
    EXPECT_EQ(ShownReference(""), "<None>");
    EXPECT_EQ(ShownReference("Param1"), "Param1");
}

TEST(IOInfoFormRulesTest, RowsEditTheLinesOfTheirSet)
{
    Body body;
    EXPECT_EQ(LineKeyword(0, false), "PollInfo");
    EXPECT_EQ(LineKeyword(2, true), "COSInfoExa");
    EXPECT_EQ(LineKeyword(4, false), "MulticastPollInfo");
    EXPECT_EQ(&LineOf(body.section, 4, true), &body.section.m_lines[7]);
    EXPECT_EQ(WithBit(0x0001, 3, true), 0x0009);
    EXPECT_EQ(WithBit(0x0009, 0, false), 0x0008);

    // A row connects entries of its set and direction; "<None>" and a keyword of another set
    // connect nothing.
    SetConnection(body.section, 0, false, true, "Input2");
    SetConnection(body.section, 0, false, false, "Output1");
    EXPECT_EQ(body.section.m_lines[0].m_pProducing, body.Named("B"));
    EXPECT_EQ(body.section.m_lines[0].m_pConsuming, body.Named("O"));
    SetConnection(body.section, 0, true, true, "Input1");
    EXPECT_EQ(body.section.m_lines[5].m_pProducing, nullptr);
    SetConnection(body.section, 0, false, true, "<None>");
    EXPECT_EQ(body.section.m_lines[0].m_pProducing, nullptr);

    // The lines of one set whose mask is 0 lose connections and comments; a line with a mask
    // and the other set keep theirs.
    IOInfoLine& poll = body.section.m_lines[0];
    IOInfoLine& strobe = body.section.m_lines[1];
    IOInfoLine& strobeExa = body.section.m_lines[6];
    poll.m_wMask = 0x0001;
    poll.m_keywordComments.before = "kept";
    strobe.m_pConsuming = body.Named("O");
    strobe.m_keywordComments = {"a", "b"};
    strobe.m_fieldComments[2].behind = "c";
    strobeExa.m_keywordComments.before = "exa";
    EXPECT_TRUE(ClearAbsentLines(body.section, false));
    EXPECT_EQ(strobe.m_pConsuming, nullptr);
    EXPECT_EQ(strobe.m_keywordComments, CommentPair{});
    EXPECT_EQ(strobe.m_fieldComments[2], CommentPair{});
    EXPECT_EQ(poll.m_keywordComments.before, "kept");
    EXPECT_EQ(poll.m_pConsuming, body.Named("O"));
    EXPECT_EQ(strobeExa.m_keywordComments.before, "exa");
    EXPECT_FALSE(ClearAbsentLines(body.section, false));
}

TEST(IOInfoFormRulesTest, ADroppedEntryMovesWithinItsGroupAndAllKindsAreRenumbered)
{
    const struct {
        const char* dragged;
        const char* target;  // null: below the last row
        bool exa;
        Strings labels;
    } cases[] = {
        {"A", "O", false,
         {"Input1 B", "Input2 C", "Input3 A", "Output1 O", "InputExa1 X", "InputExa2 Y", "OutputExa1 P",
          "OutputExa2 Q"}},
        {"C", "A", false,
         {"Input1 C", "Input2 A", "Input3 B", "Output1 O", "InputExa1 X", "InputExa2 Y", "OutputExa1 P",
          "OutputExa2 Q"}},
        {"P", nullptr, true,
         {"Input1 A", "Input2 B", "Input3 C", "Output1 O", "InputExa1 X", "InputExa2 Y", "OutputExa1 Q",
          "OutputExa2 P"}},
        {"X", "Q", true,
         {"Input1 A", "Input2 B", "Input3 C", "Output1 O", "InputExa1 Y", "InputExa2 X", "OutputExa1 P",
          "OutputExa2 Q"}},
    };
    for (const auto& c : cases) {
        Body body;
        Entry* dragged = body.Named(c.dragged);
        body.section.m_lines[0].m_pProducing = dragged;
        ASSERT_TRUE(DropEntry(body.section, *dragged, c.target ? body.Named(c.target) : nullptr, c.exa));
        EXPECT_EQ(body.Labels(), c.labels) << c.dragged;
        // The entry itself moved: the connection follows it.
        EXPECT_EQ(body.section.m_lines[0].m_pProducing, dragged);
    }
    // An entry of the other set is no row of this one.
    Body body;
    EXPECT_FALSE(DropEntry(body.section, *body.Named("A"), nullptr, true));
}

TEST(IOInfoFormRulesTest, TheEditDialogWorksOnCopiesAndCutsWithoutLookingUp)
{
    IOInfoEntry entry;
    entry.m_strSize = "8";
    entry.m_fieldComments[IOInfoEntry::kSize] = {"size", ""};
    IOEntryCopy copy = CopyOf(entry);
    EXPECT_EQ(copy.size, "8");
    EXPECT_EQ(copy.path, "<None>");
    EXPECT_EQ(copy.fieldComments[IOInfoEntry::kSize].before, "size");

    Entry translation;
    translation.m_dwKind = static_cast<ItemKind>(kSectionKindInternationalization) | EntryKindValue(EK_Normal);
    Entry later;
    later.m_dwKind = translation.m_dwKind;
    entry.AddLink(&translation);
    entry.AddLink(&later);

    copy.name = "Renamed";
    copy.size = " 16 bytes";
    copy.path = "param3 - Speed";
    copy.help = " help ";
    copy.mask = 0x0011;
    copy.keywordComments.behind = "line";
    RecordingHost host;
    CTARNODoc doc{host};
    EXPECT_EQ(WriteBack(doc, copy, entry), &translation);
    EXPECT_EQ(entry.m_strName, "Renamed");
    EXPECT_EQ(entry.m_strSize, "16");
    // Not looked up: a typed reference keeps its letter case.
    EXPECT_EQ(entry.m_strConnPath, "param3");
    EXPECT_EQ(entry.m_strHelpString, " help ");
    EXPECT_EQ(entry.m_wMask, 0x0011);
    EXPECT_EQ(entry.m_keywordComments.behind, "line");
    EXPECT_EQ(translation.m_strName, "Renamed");
    EXPECT_EQ(later.m_strName, "");

    copy.size = "<None>";
    copy.path = " <None> ";
    WriteBack(doc, copy, entry);
    EXPECT_EQ(entry.m_strSize, "");
    EXPECT_EQ(entry.m_strConnPath, "");
}
