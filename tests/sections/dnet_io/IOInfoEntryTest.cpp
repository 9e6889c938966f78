// The Input/Output entry: its check (required and conditional fields by kind, the Size and
// Connection Path references into [Params] and [Assembly], the trims it leaves behind),
// values written without quotes that would not read back, and equality and copy.

#include "sections/dnet_io/DeviceNetIOFixtures.h"

#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

#include <gtest/gtest.h>

namespace {

// Size, Significant Bits, Name, Connection Path Size, Connection Path, Help String.
using Fields = std::array<std::string, 6>;

IOInfoEntry* AddEntry(IOInfoSection& section, int kind, const Fields& fields)
{
    EntryId id{1, EntryKindValue(kind)};
    auto* entry = dynamic_cast<IOInfoEntry*>(section.AddEntry(nullptr, &id));
    if (!entry)
        return nullptr;
    entry->m_strSize = fields[0];
    entry->m_strSignificantBits = fields[1];
    entry->m_strName = fields[2];
    entry->m_strConnPathSize = fields[3];
    entry->m_strConnPath = fields[4];
    entry->m_strHelpString = fields[5];
    return entry;
}

Strings CheckEntry(ReferenceDoc& d, int kind, const Fields& fields)
{
    IOInfoSection section(d.doc);
    IOInfoEntry* entry = AddEntry(section, kind, fields);
    CErrorLog log;
    if (entry)
        entry->ValidateIOEntry(&log, &d.doc, "[Variant_IO_Info] - Selection2");
    return Findings(log);
}

}  // namespace

TEST(IOInfoEntryTest, CheckJudgesFieldsByKindAndResolvesReferences)
{
    const std::string path = "20 04 24 01";
    const struct {
        int kind;
        Fields fields;
        Strings findings;
    } cases[] = {
        // Every required field of a standard entry; an empty Name or Help String is a string.
        {EK_Input,
         {"", "", "", "", "", ""},
         {"Error: [Variant_IO_Info] - Selection2 - Input1 - Size: This required field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - Input1 - Significant Bits: This required field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - Input1 - Connection Path Size: This required field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - Input1 - Connection Path: This required field is empty."}},
        {EK_OutputExa,
         {"", "", "", "", "", ""},
         {"Error: [Variant_IO_Info] - Selection2 - OutputExa1 - Size: This conditional field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - OutputExa1 - Significant Bits: This conditional field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - OutputExa1 - Connection Path Size: This conditional field is "
          "empty.",
          "Error: [Variant_IO_Info] - Selection2 - OutputExa1 - Connection Path: This required field is empty."}},
        // A Variant reference excuses every empty field; a missing target is the one finding.
        {EK_InputExa, {"", "", "", "", "Variant2", ""}, {}},
        {EK_InputExa,
         {"", "", "", "", "Variant1", ""},
         {"Error: [Variant_IO_Info] - Selection2 - InputExa1 - Connection Path: Variant1 cannot be referenced."}},
        {EK_InputExa,
         {"", "", "", "", "Assem7", ""},
         {"Error: [Variant_IO_Info] - Selection2 - InputExa1 - Significant Bits: This conditional field is empty.",
          "Error: [Variant_IO_Info] - Selection2 - InputExa1 - Connection Path: Assem7 cannot be referenced."}},
        // A parameter reference excuses Size and Connection Path Size, not Significant Bits.
        {EK_OutputExa,
         {"", "", "", "", "Param4", ""},
         {"Error: [Variant_IO_Info] - Selection2 - OutputExa1 - Significant Bits: This conditional field is "
          "empty."}},
        // The Size of an Exa entry may name a UINT parameter, judged in turn.
        {EK_InputExa, {"Param4", "8", "In", "4", path, ""}, {}},
        {EK_InputExa,
         {"Param3", "8", "In", "4", path, ""},
         {"Error: [Variant_IO_Info] - Selection2 - InputExa1 - Size: Param3 has wrong data type (it shall be "
          "UINT)."}},
        {EK_InputExa,
         {"param7", "8", "In", "4", path, ""},
         {"Error: [Variant_IO_Info] - Selection2 - InputExa1 - Size: param7 cannot be referenced."}},
        {EK_InputExa,
         {"Param9", "8", "In", "4", path, ""},
         {"Error: [Variant_IO_Info] - Selection2 - InputExa1 - Size: Invalid reference."}},
        // A standard entry's Size is a number; a reference path is no path for it.
        {EK_Input,
         {"Param3", "8", "In", "4", path, ""},
         {"Error: [Variant_IO_Info] - Selection2 - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."}},
        {EK_Output,
         {"1", "8", "Out", "4", "Assem5", ""},
         {"Error: [Variant_IO_Info] - Selection2 - Output1 - Connection Path: Field value has wrong data type "
          "(shall be packed EPATH)."}},
        // Numbers and strings through the value checker, with its severity.
        {EK_Input,
         {"65536", "x", "a\\q", "4", path, "\\"},
         {"Error: [Variant_IO_Info] - Selection2 - Input1 - Size: Field value is out of range (0-65535).",
          "Error: [Variant_IO_Info] - Selection2 - Input1 - Significant Bits: Field value has wrong data type "
          "(0 to 65535 or 0x0 to 0xFFFF).",
          "Warning: [Variant_IO_Info] - Selection2 - Input1 - Name: Do not use \\ as a simple character, but only "
          "in String Escape Sequences.",
          "Warning: [Variant_IO_Info] - Selection2 - Input1 - Help String: Do not use \\ as a simple character, "
          "but only in String Escape Sequences."}},
        // A literal path that reads like a keyword of [Params] or [Assembly] stays a path.
        {EK_Input,
         {"1", "8", "In", "4", "ProxyParam2", ""},
         {"Warning: [Variant_IO_Info] - Selection2 - Input1 - Connection Path: ProxyParam2 will be saved as EPATH "
          "(i.e. with enclosing double quotes)."}},
        {EK_Input, {"1", "8", "In", "4", "ProxyAssem2", ""}, {}},
    };
    for (const auto& c : cases) {
        ReferenceDoc d;
        d.AddParam(3, "8");
        d.AddParam(4, "7");
        d.params->Add(EntryKindValue(EK_Proxy), 2, "ProxyParam");
        d.params->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(std::string("Param9")));
        d.assembly->Add(EntryKindValue(EK_Variant), 2, "Variant");
        d.assembly->Add(EntryKindValue(EK_Normal), 5, "Assem");
        EXPECT_EQ(CheckEntry(d, c.kind, c.fields), c.findings) << c.fields[0] << " " << c.fields[4];
    }
}

TEST(IOInfoEntryTest, CheckTrimsWhatItJudgesAndNothingElse)
{
    ReferenceDoc d;
    d.AddParam(2, "7");
    IOInfoSection section(d.doc);
    IOInfoEntry* exa = AddEntry(section, EK_InputExa, {" 2 ", " 8 ", " In ", " 4 ", " param2 ", " Help "});
    IOInfoEntry* literal = AddEntry(section, EK_Output, {"1", "8", "", "4", " 20 04 ", ""});
    ASSERT_TRUE(exa && literal);
    CErrorLog log;
    exa->ValidateIOEntry(&log, &d.doc, "[IO_Info]");
    literal->ValidateIOEntry(&log, &d.doc, "[IO_Info]");
    EXPECT_EQ(Findings(log), Strings{});
    EXPECT_EQ((Fields{exa->m_strSize, exa->m_strSignificantBits, exa->m_strName, exa->m_strConnPathSize,
                      exa->m_strConnPath, exa->m_strHelpString}),
              (Fields{"2", "8", " In ", "4", "param2", " Help "}));
    EXPECT_EQ(literal->m_strConnPath, "20 04");
}

TEST(IOInfoEntryTest, ReferencesIntoSectionsKeptWholeCountAsPresent)
{
    // A keyword kept whole is there and is not judged (Param3 is a STRING, no UINT); a keyword
    // the section does not hold is still missing.
    const std::string params = "        Param3 = 0,,,0x0000,0xD0,1,\"\",\"\",\"\",,4,\"\";\n";
    const std::string assembly = "        Assem5 = \"A\",,,,,;\n";
    const std::string entries = "[IO_Info]\n"
                                "        Default = 0x0001;\n"
                                "        InputExa1 = Param3, 8, 0x0001, \"In\", , Assem5, \"\";\n"
                                "        InputExa2 = Param4, 8, 0x0001, \"In\", , Assem6, \"\";\n"
                                "        Input1 = 1, 8, 0x0001, \"In\", 4, \"Param3\", \"\";\n";
    Strings findings = {
        "Error: [IO_Info] - Input1 - Connection Path: Field value has wrong data type (shall be packed EPATH).",
        "Error: [IO_Info] - InputExa2 - Size: Param4 cannot be referenced.",
        "Error: [IO_Info] - InputExa2 - Connection Path: Assem6 cannot be referenced."};
    KeptWholeDoc kept(params, assembly);
    Section* section = kept.Read(kSectionKindIOInfo, entries);
    ASSERT_NE(section, nullptr);
    CErrorLog log;
    section->Validate(&log, &kept.doc);
    EXPECT_EQ(Findings(log), findings);

    // Read by their own sections, the same entries are found, and Param3 is judged.
    DnetEds eds("[Params]\n" + params + "[Assembly]\n" + assembly + entries);
    ASSERT_NE(eds.Doc(), nullptr);
    findings.insert(findings.begin() + 1, "Error: [IO_Info] - InputExa1 - Size: Param3 has wrong data type (it shall be UINT).");
    EXPECT_EQ(eds.Check(kSectionKindIOInfo), findings);
}

TEST(IOInfoEntryTest, ValuesWrittenWithoutQuotesMustReadBackAsThemselves)
{
    // Size, Significant Bits, Connection Path Size, a reference path and the Selector are
    // written bare; a value that the reader would split, cut or refuse cannot be saved. Only a
    // section kept whole can hold such keywords.
    KeptWholeDoc d("        Param1 = 0;\n", "        Assem1,2 = 1;\n        Assem1;2 = 1;\n        Assem{1} = 1;\n");
    auto* variant = dynamic_cast<VariantIOInfoSection*>(
        d.Read(kSectionKindVariantIOInfo, "[Variant_IO_Info]\n        Selector = Param1;\n"));
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(d.host.BoxTexts(), Strings{});
    const std::string bad = "Invalid Field Value. It cannot be written as read.";
    const struct {
        std::string value;
        Strings numberFindings;  // as Size of an Input
        Strings referenceFindings;  // as the path of an InputExa
    } cases[] = {
        {"1 2",
         {"Error: [IO_Info] - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
         {"Error: [IO_Info] - InputExa1 - Connection Path: Assem1 2 cannot be referenced."}},
        {"1,2",
         {"Error: [IO_Info] - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
         {"Error: [IO_Info] - InputExa1 - Connection Path: " + bad}},
        {"1;2",
         {"Error: [IO_Info] - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
         {"Error: [IO_Info] - InputExa1 - Connection Path: " + bad}},
        {"1$2",
         {"Error: [IO_Info] - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
         {"Error: [IO_Info] - InputExa1 - Connection Path: Assem1$2 cannot be referenced."}},
        {"{1}",
         {"Error: [IO_Info] - Input1 - Size: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
         {"Error: [IO_Info] - InputExa1 - Connection Path: " + bad}},
    };
    for (const auto& c : cases) {
        const std::string reference = "Assem" + c.value;
        IOInfoSection section(d.doc);
        IOInfoEntry* input = AddEntry(section, EK_Input, {c.value, "8", "", "4", "20 04", ""});
        IOInfoEntry* exa = AddEntry(section, EK_InputExa, {"1", "8", "", "4", reference, ""});
        ASSERT_TRUE(input && exa);
        CErrorLog numbers;
        input->ValidateIOEntry(&numbers, &d.doc, "[IO_Info]");
        EXPECT_EQ(Findings(numbers), c.numberFindings) << c.value;
        // Significant Bits and Connection Path Size are numbers as well.
        input->m_strSize = "1";
        input->m_strSignificantBits = c.value;
        input->m_strConnPathSize = c.value;
        CErrorLog others;
        input->ValidateIOEntry(&others, &d.doc, "[IO_Info]");
        EXPECT_EQ(others.GetCount(ES_Error), 2) << c.value;

        CErrorLog references;
        exa->ValidateIOEntry(&references, &d.doc, "[IO_Info]");
        EXPECT_EQ(Findings(references), c.referenceFindings) << c.value;

        variant->m_strSelector = reference;
        CErrorLog selector;
        variant->Validate(&selector, &d.doc);
        ASSERT_FALSE(Findings(selector).empty()) << reference;
        EXPECT_EQ(selector.GetCount(ES_Error), 1) << reference;
        EXPECT_TRUE(StartsWith(selector.GetAt(0)->m_strText, "[Variant_IO_Info] - Selector - ")) << reference;
    }
}

TEST(IOInfoEntryTest, EqualityComparesFieldTextsAndMaskAndCopyTakesEverything)
{
    RecordingHost host;
    CTARNODoc doc(host);
    IOInfoSection section(doc);
    IOInfoEntry* a = AddEntry(section, EK_Input, {"0x10", "8", "In", "4", "20 04", "Help"});
    EntryId second{2, EntryKindValue(EK_Input)};
    auto* b = dynamic_cast<IOInfoEntry*>(section.AddEntry(nullptr, &second));
    ASSERT_TRUE(a && b);
    a->m_wMask = 0x0003;
    a->m_keywordComments = {"before", "behind"};
    for (size_t k = 0; k < a->m_fieldComments.size(); ++k)
        a->m_fieldComments[k] = {"b" + std::to_string(k), "a" + std::to_string(k)};

    b->Copy(a, &doc);
    EXPECT_EQ(b->GetKeyword(), "Input2");
    EXPECT_EQ(b->GetDisplayName(), "Input2 - In");
    EXPECT_EQ(b->m_keywordComments, a->m_keywordComments);
    EXPECT_EQ(b->m_fieldComments, a->m_fieldComments);
    EXPECT_TRUE(b->IsEqual(a));
    b->m_keywordComments = {};
    EXPECT_TRUE(b->IsEqual(a));
    b->m_strSize = "16";
    EXPECT_FALSE(b->IsEqual(a));
    b->m_strSize = "0x10";
    b->m_wMask = 0x0001;
    EXPECT_FALSE(b->IsEqual(a));
}
