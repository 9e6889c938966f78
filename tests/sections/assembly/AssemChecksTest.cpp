// The checks of [Assembly]: the Revision and the keywords of the section, the Assem entries
// with their members and the parameters these name, Variant, Array and BitStringVariant entries,
// texts that would not read back as written, and references into a [Params] kept whole.

#include "sections/assembly/AssemblyFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/VariantEntry.h"
#include "sections/placeholder/PlaceholderSection.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::string E = "Error:   [Assembly] - ";
const std::string W = "Warning: [Assembly] - ";
const std::string kUINT = "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF).";
const std::string kUDINT = "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF).";

// A [Params] of parameters the checks read: UINT Param5 (Data Size 2), STRING Param6 (Data Size
// 1, Max Value 10), Param7 without data type, STRINGN Param8 with a Module Data Size,
// SHORT_STRING Param9 with a Module Max Value, UDINT Param10 with an unreadable Data Size,
// ProxyParam2, and a vendor's Param20.
struct CheckDoc : AssemblyDoc {
    CheckDoc()
    {
        AddParam("Param", 5, "7", "2");
        AddParam("Param", 6, "16", "1", "10");
        AddParam("Param", 7, "0");
        AddParam("Param", 8, "25", "Module", "4", 1u << 5);
        AddParam("Param", 9, "26", "1", "Module", 1u << 10);
        AddParam("Param", 10, "8", "x");
        AddParam("ProxyParam", 2, "7", "2", "", 0, EntryKindValue(EK_Proxy));
        params->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("Param20"));
    }
};

struct Case {
    std::string body;
    Strings findings;
};

void ExpectFindings(const Case& c)
{
    CheckDoc d;
    ASSERT_TRUE(d.Read(c.body)) << c.body;
    EXPECT_EQ(d.Check(), c.findings) << c.body;
}

// The fields of an Assem entry up to its members: name, path, size and descriptor.
std::string Assem(const std::string& keyword, const std::string& path, const std::string& size,
                  const std::string& descriptor, const std::string& members)
{
    return keyword + " = \"In\", " + path + ", " + size + ", " + descriptor + ", , " +
           (members.empty() ? ";" : ", " + members + ";") + "\n";
}

}  // namespace

TEST(AssemChecksTest, AssemEntryFieldsAndDescriptor)
{
    const Case cases[] = {
        {Assem("Assem1", "\"20 04\"", "4", "0x0000", ""), {W + "Assem1 - Entry does not contain any members."}},
        {Assem("Assem1", "\"20 04 24\"", "4", "0x0000", "16, Param5"), {E + "Assem1 - Path: packed path. "}},
        {Assem("Assem1", "\"20 04 24 01\"", "x", "0x0000", "16, Param5"), {E + "Assem1 - Size: " + kUINT}},
        // Not Addressable with a path, even an empty one, or with a Module path; not when marked M.
        {Assem("Assem1", "\"\"", "4", "0x0010", "16, Param5"),
         {W + "Assem1 - Path: Null string or Path is entered, although the Not Addressable descriptor bit is set."}},
        {Assem("ProxyAssem1", "Module", "4", "0x0010", "16, Param5"),
         {W + "ProxyAssem1 - Path: Module is entered, although the Not Addressable descriptor bit is set."}},
        {Assem("ProxyAssem1", "\"\"", "4", "0b00000000000M0000", "16, Param5"), {}},
        // Reserved choices of the descriptor, unless module-defined.
        {Assem("Assem1", "", "4", "0x0468", "16, Param5"),
         {W + "Assem1 - Descriptor: Selected Assem Type is reserved.",
          W + "Assem1 - Descriptor: Selected NULL Indicator Parameter Handling is reserved.",
          W + "Assem1 - Descriptor: Write Allowed choice is reserved."}},
        {Assem("ProxyAssem1", "", "4", "0b0000010M01101000", "16, Param5"),
         {W + "ProxyAssem1 - Descriptor: Selected Assem Type is reserved.",
          W + "ProxyAssem1 - Descriptor: Selected NULL Indicator Parameter Handling is reserved."}},
        {Assem("Assem1", "", "4", "0x1000", "16, Param5"), {W + "Assem1 - Descriptor: Reserved bits are set."}},
        {Assem("ProxyAssem1", "", "4", "0bMMMM000000000000", "16, Param5"),
         {W + "ProxyAssem1 - Descriptor: Reserved bits might be set."}},
        {Assem("ProxyAssem1", "", "4", "0b1MMM000000000000", "16, Param5"),
         {W + "ProxyAssem1 - Descriptor: Reserved bits are set."}},
        // The data block size: a parameter only in an Exa entry, of type UINT or USINT.
        {Assem("Assem1", "", "Param5", "0", "16, Param5"), {E + "Assem1 - Size: " + kUINT}},
        {Assem("AssemExa1", "", "Param5", "0", "16, Param5"), {}},
        {Assem("AssemExa1", "", "Param6", "0", "16, Param5"),
         {E + "AssemExa1 - Size: Param6 has wrong data type (it shall be UINT or USINT)."}},
        {Assem("AssemExa1", "", "Param99", "0", "16, Param5"), {E + "AssemExa1 - Size: Param99 cannot be referenced."}},
        {Assem("AssemExa1", "", "Param20", "0", "16, Param5"), {E + "AssemExa1 - Size: Invalid reference."}},
        {Assem("ProxyAssem1", "", "Module", "0", "16, Param5"), {}},
    };
    for (const Case& c : cases)
        ExpectFindings(c);
}

TEST(AssemChecksTest, MembersAndTheEntriesTheyName)
{
    const Case cases[] = {
        {Assem("Assem1", "", "4", "0", "x, Param5"), {E + "Assem1 - Member Size (x): " + kUINT}},
        // Every member's size is judged, however often it repeats.
        {Assem("Assem1", "", "4", "0", "8, Param5, 8, Param5, x, Param5, x, Param5, 8, Param5, x, Param5"),
         {E + "Assem1 - Member Size (x): " + kUINT, E + "Assem1 - Member Size (x): " + kUINT,
          E + "Assem1 - Member Size (x): " + kUINT}},
        {Assem("Assem1", "", "4", "0",
               "8, ConstructedParam1, 8, \"My Value\", 8, SYMBOL_ANSI, 8, ExternalID, 8, ExternalID5, 8, InputSlotMask1, "
               "8, Array1, 8, BitString1, 8, 0x12345678, 8, ProxyParam2"),
         {}},
        {Assem("Assem1", "", "4", "0", "8, \"a\\k c\", , , 8, <None>"),
         {W + "Assem1 - Member Reference (\"a\\k c\"): Do not use \\ as a simple character, but only in String "
              "Escape Sequences.",
          E + "Assem1 - A Member Reference and its corresponding Member Size shall not both be empty."}},
        {Assem("Assem1", "", "4", "0", "8, ExternalIDx, 8, ExternalID70000"),
         {E + "Assem1 - Member Reference (ExternalIDx) has wrong data type (ExternalIDN).",
          E + "Assem1 - Member Reference (ExternalID70000): N of ExternalIDN is out of range (0-65535)."}},
        {Assem("ProxyAssem1", "", "4", "0", "ModuleMemberList, 8, Param5, ModuleMemberList"),
         {E + "ProxyAssem1 - ModuleMemberList shall be the last Member Reference."}},
        // Written alone, the ModuleMemberList would lose its size.
        {Assem("Assem1", "", "4", "0", "8, ModuleMemberList, 8, ProxiedParam2"),
         {E + "Assem1 - Member Reference (ModuleMemberList): " + kUDINT,
          E + "Assem1 - Member Reference (ProxiedParam2): " + kUDINT,
          E + "Assem1 - Field 7: Invalid Field Value. It cannot be written as read."}},
        {Assem("Assem1", "", "4", "0", "8, Param99, 8, Param20, 8, Assem1"),
         {E + "Assem1 - Member Reference (Param99) cannot be referenced.",
          E + "Assem1 - Member Reference (Param20) is invalid.",
          E + "Assem1 - An assembly shall not reference itself in the Member Reference list."}},
        // Write Allowed 1 takes members of 0 or 1, Write Allowed 2 of 0 to 2.
        {Assem("Assem1", "", "4", "0x0100", "8, Assem2, 8, Assem3") + Assem("Assem2", "", "4", "0x0200", "8, Assem3") +
             Assem("Assem3", "", "4", "0x0300", "8, Param5"),
         {E + "Assem1 - Write Allowed value of member reference Assem2 must be set to 0 or 1.",
          E + "Assem1 - Write Allowed value of member reference Assem3 must be set to 0 or 1.",
          E + "Assem2 - Write Allowed value of member reference Assem3 must be set to 0,1 or 2."}},
        // A VariantN or an Exa entry is a member of an Exa entry only.
        {Assem("Assem1", "", "4", "0", "8, Variant1, 8, AssemExa2") + Assem("AssemExa2", "", "4", "0", "8, Variant1") +
             "Variant1 = \"v\", \"\", , , , Param5, 1, Param5, 2, Param5;\n",
         {E + "Assem1 - Member Reference (Variant1) is invalid.",
          E + "Assem1 - Member Reference (AssemExa2) is invalid."}},
        // A reference is judged trimmed, and kept so.
        {Assem("Assem1", "", "4", "0", "8, \" Param5 \""), {}},
    };
    for (const Case& c : cases)
        ExpectFindings(c);
}

TEST(AssemChecksTest, ACheckAfterTheReadingFindsTheParametersAsTheyAreThen)
{
    // The reading's lookups of parameters serve the check that follows it only while [Params]
    // is as they found it: a parameter added, removed or renamed since (with or without the
    // document counting an edit), and [Params] removed, are looked up anew. A member whose
    // parameter is removed goes with it.
    const std::string body = Assem("AssemExa1", "", "Param5", "0", "8, Param5, 8, Param99:1, 8, Param6");
    const std::string size5 = E + "AssemExa1 - Size: Param5 cannot be referenced.";
    const std::string member5 = E + "AssemExa1 - Member Reference (Param5) cannot be referenced.";
    const std::string member6 = E + "AssemExa1 - Member Reference (Param6) cannot be referenced.";
    const std::string member99 = E + "AssemExa1 - Member Reference (Param99) cannot be referenced.";
    const struct {
        const char* edit;
        std::function<void(CheckDoc&)> change;
        Strings findings;
    } cases[] = {
        {"none", [](CheckDoc&) {}, {member99}},
        {"Param99 added", [](CheckDoc& d) { d.AddParam("Param", 99, "7", "2"); }, {}},
        {"Param5 removed", [](CheckDoc& d) { d.params->RemoveEntry(d.params->FindEntryByKeyword("Param5")); },
         {size5, member99}},
        {"Param5 renumbered, the list told",
         [](CheckDoc& d) {
             d.params->FindEntryByKeyword("Param5")->m_nNumber = 50;
             d.params->EntriesChanged();
         },
         {size5, member5, member99}},
        {"Param6 renumbered to 99, an edit counted",
         [](CheckDoc& d) {
             d.params->FindEntryByKeyword("Param6")->m_nNumber = 99;
             d.doc.SetModifiedFlag();
         },
         {member6}},
        {"[Params] removed",
         [](CheckDoc& d) {
             d.doc.RemoveSection(d.params);
             d.params = nullptr;
         },
         {size5, member99}},
    };
    for (const auto& c : cases) {
        CheckDoc d;
        ASSERT_TRUE(d.Read(body));
        c.change(d);
        EXPECT_EQ(d.Check(), c.findings) << c.edit;
        // The next check looks up on its own and finds the same.
        EXPECT_EQ(d.Check(), c.findings) << c.edit << ", checked again";
    }
}

TEST(AssemChecksTest, ReferencesTypedWithABitPart)
{
    // The form keeps a typed reference whole; the reader keeps a bit offset apart, so these
    // checks judge what was typed.
    const struct {
        std::string reference;
        std::string size;
        Strings findings;
    } cases[] = {
        {"Param5:3", "8", {}},
        {"Param5:3", "16", {E + "Assem1 - Member Size and Reference (16,Param5:3) 'overflow' the parameter."}},
        {"Param6:8", "80", {}},
        {"Param6:17", "80", {E + "Assem1 - Member Size and Reference (80,Param6:17) 'overflow' the parameter."}},
        {"Param7:1", "8",
         {W + "Assem1 - Member Size and Reference (8,Param7:1) cannot be checked because of the parameter's data "
              "type."}},
        {"Param8:1", "8",
         {W + "Assem1 - Member Size and Reference (8,Param8:1) cannot be checked as the parameter's Data Size is "
              "'Module'."}},
        {"Param9:1", "8",
         {W + "Assem1 - Member Size and Reference (8,Param9:1) cannot be checked as the parameter's Max Value is "
              "'Module'."}},
        {"Param10:1", "8", {W + "Assem1 - Member Size and Reference (8,Param10:1) could not be checked."}},
        // An empty or unreadable size counts 1.
        {"Param5:15", "", {}},
        {"Param5:16", "", {E + "Assem1 - Member Size and Reference (,Param5:16) 'overflow' the parameter."}},
        {"Param5:", "8", {E + "Assem1 - Member Reference (Param5:) has wrong data type (symbolic:b)."}},
        {"Param5:x", "8", {E + "Assem1 - Member Reference (Param5:x) has wrong data type (symbolic:b)."}},
        {"Param5:1:2", "8", {E + "Assem1 - Member Reference (Param5:1:2) has wrong data type ((Proxy)ParamN:b)."}},
        {"Assem2:1", "8", {E + "Assem1 - Member Reference (Assem2:1) has wrong data type ((Proxy)ParamN:b)."}},
        {"Param99:1", "8", {E + "Assem1 - Member Reference (Param99:1) cannot be referenced."}},
    };
    for (const auto& c : cases) {
        CheckDoc d;
        ASSERT_TRUE(d.Read(Assem("Assem1", "", "4", "0", "") + Assem("Assem2", "", "4", "0", "8, Param5")));
        AssemEntry* entry = d.Assem("Assem1");
        entry->AppendMember(c.reference, c.size, nullptr, &d.doc);
        CErrorLog log;
        entry->Validate(&log, &d.doc);
        EXPECT_EQ(LogFileTexts(log), c.findings) << c.reference << " " << c.size;
    }
}

TEST(AssemChecksTest, VariantEntries)
{
    const std::string v = "Variant1 = \"V\", \"\", , , , ";
    const std::string x = "VariantExa1 = \"V\", \"\", , , , ";
    const std::string pairs = ", 1, Param5, 2, Param6;\n";
    const std::string also = Assem("Assem1", "", "4", "0", "8, Param5") + Assem("AssemExa2", "", "4", "0", "8, Param5");
    const std::string pre = E + "Variant1 - Switch Selector: ";
    const std::string wrongType = "Field value has wrong data type (symbolic or symbolic:N1:N2).";
    const Case cases[] = {
        {v + "Param5" + pairs, {}},
        {v + "Param99" + pairs, {pre + "Param99 cannot be referenced."}},
        {v + "Param20" + pairs, {pre + "Param20 is an invalid reference."}},
        {v + pairs, {pre + "This required field is empty."}},
        {v + "\"Param 5\"" + pairs, {pre + wrongType}},
        {v + "Array1" + pairs, {pre + "Field value has wrong data type (symbolic or symbolic:N1:N2 (without Exa))."}},
        {also + v + "AssemExa2" + pairs,
         {pre + "Field value has wrong data type (symbolic or symbolic:N1:N2 (without Exa))."}},
        {also + x + "AssemExa2" + pairs, {}},
        {x + "Array1" + pairs, {E + "VariantExa1 - Switch Selector: " + wrongType}},
        // The pairs: two required, each value a UINT, each entry found where its prefix says.
        {v + "Param5, 5, Param5;\n",
         {E + "Variant1 - The first two \"Selection Value\" / \"Selection Entry\" pairs are required."}},
        {v + "Param5, , , 70000, ConstructedParam2, -1, Group1;\n",
         {E + "Variant1 - Selection Value: This required field (7) is empty.",
          E + "Variant1 - Selection Entry: This required field (8) is empty.",
          E + "Variant1 = ... 70000, ConstructedParam2 ...; : Field value is out of range (0-65535).",
          E + "Variant1 = ... 70000, ConstructedParam2 ...; : Selection Entry cannot be referenced",
          E + "Variant1 = ... -1, Group1 ...; : " + kUINT,
          E + "Variant1 = ... -1, Group1 ...; : Selection Entry cannot be referenced"}},
        {also + v + "Param5, 1, Assem1, 2, Param20, 3, Assem9;\n",
         {E + "Variant1 = ... 1, Assem1 ...; : Selection Entry is an invalid reference",
          E + "Variant1 = ... 2, Param20 ...; : Selection Entry is an invalid reference",
          E + "Variant1 = ... 3, Assem9 ...; : Selection Entry cannot be referenced"}},
        {also + x + "Param5, 1, Assem1, 2, ProxyParam2, 3, Assem9;\n",
         {E + "VariantExa1 = ... 3, Assem9 ...; : Selection Entry cannot be referenced"}},
    };
    for (const Case& c : cases)
        ExpectFindings(c);

    // A selector with colons is a nested reference when read; typed in the form it is judged,
    // and kept trimmed.
    const struct {
        std::string selector;
        Strings findings;
    } typed[] = {
        {" Param5 ", {}},
        {"Param5:0:8", {}},
        {"Param5:0:", {pre + "Field value has wrong data type (symbolic:N1:N2)."}},
        {"Param5:8", {pre + "Field value has wrong data type (symbolic:N1:N2)."}},
        {"Param99:0:8", {pre + "Param99:0:8 cannot be referenced."}},
    };
    for (const auto& t : typed) {
        CheckDoc d;
        ASSERT_TRUE(d.Read(v + "Param5" + pairs));
        auto* variant = dynamic_cast<VariantEntry*>(d.Assembly()->FindEntryByKeyword("Variant1"));
        ASSERT_NE(variant, nullptr);
        variant->m_strSwitchSelector = t.selector;
        EXPECT_EQ(d.Check(), t.findings) << t.selector;
        EXPECT_EQ(variant->m_strSwitchSelector, Trim(t.selector));
    }
}

TEST(AssemChecksTest, ArrayAndBitStringVariantEntries)
{
    const std::string a = "Array1 = ";
    const std::string rest = ", \"\", , , , 8, Param5, 1, 4;\n";
    const Case cases[] = {
        {a + "\"A\", \"\", 0x0310" + rest, {}},
        {a + "\"\", \"\", 0x0000" + rest, {E + "Array1 - Name: This required is empty."}},
        {a + "\"A\", \"a\\k\", 0x0400" + rest,
         {W + "Array1 - Path: Do not use \\ as a simple character, but only in String Escape Sequences.",
          E + "Array1 - Descriptor: Invalid Bit Value."}},
        {a + "\"A\", \"\", 0x0001" + rest, {E + "Array1 - Descriptor: Invalid Bit Value."}},
        // Not Addressable with a path (A7); without one it matches.
        {a + "\"A\", \"\", 0x0010" + rest, {}},
        {a + "\"A\", \"20 04\", 0x0010" + rest, {E + "Array1 - Descriptor/Path: Not match."}},
        {"BitStringVariant1 = \"\", \"h\\k\", , , , ;\n",
         {W + "BitStringVariant1 - Help String: Do not use \\ as a simple character, but only in String Escape "
              "Sequences."}},
        {"BitStringVariant1 = \"B\", \"\", , , , Param5, 0, Param5, Param6;\n", {}},
    };
    for (const Case& c : cases)
        ExpectFindings(c);
}

TEST(AssemChecksTest, ReferenceTextsThatNameNoEntry)
{
    // The element type, the bit switch selector and the selection entries are kept as text: a
    // text that names no entry of [Params] or [Assembly] (one deleted meanwhile) is an error
    // naming the entry and the text. Param05 names Param5; an empty text names nothing.
    const std::string none = " cannot be referenced.";
    const Case cases[] = {
        {"Array1 = \"A\", \"\", 0, \"\", , , , 8, Param99, 1, 4;\n",
         {E + "Array1 - Array Element Type: Param99" + none}},
        {"Array1 = \"A\", \"\", 0, \"\", , , , 8, Param05, 1, 4;\n"
         "Array2 = \"B\", \"\", 0, \"\", , , , 8, Array1, 1, 4;\n"
         "Array3 = \"C\", \"\", 0, \"\", , , , 8, , 1, 4;\n",
         {}},
        {"BitStringVariant1 = \"B\", \"\", , , , Param1, 0, Param5, Assem9, 1, ProxyParam2, ;\n",
         {E + "BitStringVariant1 - Bit Switch Selector: Param1" + none,
          E + "BitStringVariant1 - Bit Reset Selection Entry: Assem9" + none}},
        {Assem("Assem1", "", "4", "0", "8, Param5:3") +
             "BitStringVariant2 = \"B\", \"\", , , , Assem1, 0, Param60, Assem1;\n"
             "BitStringVariant3 = \"B\", \"\", , , , Param5:0:3, 0, Assem1, ;\n",
         {E + "BitStringVariant2 - Bit Set Selection Entry: Param60" + none}},
    };
    for (const Case& c : cases)
        ExpectFindings(c);
}

TEST(AssemChecksTest, TextsWrittenAsTheyStandMustReadBackAsOneField)
{
    // Typed in a form: a comma, a blank or a semicolon would split the field (A14). Files that
    // load never hold such a text.
    CheckDoc d;
    ASSERT_TRUE(d.Read(Assem("Assem1", "", "4", "0", "8, Param5:3") +
                       "Array1 = \"A\", \"\", 0, \"\", , , , 8, Param5, 1, 4;\n"
                       "Variant1 = \"V\", \"\", , , , Param5:0:8, 1, Param5, 2, Param6;\n"
                       "BitStringVariant1 = \"B\", \"\", , , , Param5, 0, Param5, Param6, 1, Param5, Param6;\n"));
    ASSERT_EQ(d.Check(), Strings{});
    auto entry = [&](const std::string& keyword) { return d.Assembly()->FindEntryByKeyword(keyword); };
    d.Assem("Assem1")->m_members[0].SetBitOffset("3,4");
    // A member reference is written as it stands unless it holds a blank (then it is quoted).
    d.Assem("Assem1")->AppendMember("ARRAY1;2", "8", nullptr, &d.doc);
    d.Assem("Assem1")->AppendMember("Array 1;2", "8", nullptr, &d.doc);
    d.Assem("Assem1")->AddNestedMemberReference("Ref;A");
    dynamic_cast<ArrayEntry*>(entry("Array1"))->m_strElementType = "Param 5";
    dynamic_cast<SelectorEntry*>(entry("Variant1"))->m_strNestedReference = "Param5,0";
    auto* bits = dynamic_cast<SelectorEntry*>(entry("BitStringVariant1"));
    bits->m_strSwitchSelector = "a b";
    bits->m_selections[8] = "Param$6";
    const std::string text = ": Invalid Field Value. It cannot be written as read.";
    // The texts name no entry either.
    const std::string none = " cannot be referenced.";
    EXPECT_EQ(d.Check(), (Strings{E + "Assem1 - Field 8" + text, E + "Assem1 - Field 10" + text,
                                  E + "Assem1 - Field 14" + text, E + "Variant1 - Field 6" + text,
                                  E + "Array1 - Array Element Type: Param 5" + none, E + "Array1 - Field 9" + text,
                                  E + "BitStringVariant1 - Bit Switch Selector: a b" + none,
                                  E + "BitStringVariant1 - Bit Reset Selection Entry: Param$6" + none,
                                  E + "BitStringVariant1 - Field 6" + text, E + "BitStringVariant1 - Field 12" + text}));
}

TEST(AssemChecksTest, BitOffsetsAndSizesTheLayoutCannotHoldAreReported)
{
    // From a file, SYMBOL_ANSI and <None> keep their bit offsets; from a form, a quoted
    // reference (one with a blank) cannot take one, and a ModuleMemberList, written alone,
    // keeps neither a size nor a bit offset.
    CheckDoc d;
    ASSERT_TRUE(d.Read(Assem("Assem1", "", "4", "0", "8, SYMBOL_ANSI:3, 8, <None>:5")));
    ASSERT_EQ(d.Check(), Strings{});
    AssemEntry* assem = d.Assem("Assem1");
    assem->AddMember("My Value", "8", "2", nullptr, "", "", &d.doc);
    assem->AddMember("ModuleMemberList", "8", "", nullptr, "", "", &d.doc);
    assem->AddMember("ModuleMemberList", "", "1", nullptr, "", "", &d.doc);
    assem->AddMember("ModuleMemberList", "", "", nullptr, "", "", &d.doc);
    // (Outside a ProxyAssemN a ModuleMemberList is a literal, which the member check judges.)
    const std::string literal = E + "Assem1 - Member Reference (ModuleMemberList): " + kUDINT;
    const std::string text = ": Invalid Field Value. It cannot be written as read.";
    EXPECT_EQ(d.Check(), (Strings{literal, literal, literal, E + "Assem1 - Field 12" + text,
                                  E + "Assem1 - Field 13" + text, E + "Assem1 - Field 14" + text}));
}

TEST(AssemChecksTest, SectionRevisionAndVendorKeywords)
{
    CheckDoc d;
    // A13: keywords the reader takes as its own are no vendor keywords.
    ASSERT_TRUE(d.Read("Revision = 0;\nAssemX = 1;\nMyKey = 1;\n"));
    AssemSection* section = d.Assembly();
    for (const char* keyword : {"Assem", "Assem7", "ProxyAssemExa2", "BitStringVariant", "Array2", "Revision",
                                "instance_services", "Object_Name", "OBJECT_CLASS_CODE", "Service_Description1",
                                "MyKey"})
        section->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>(keyword));
    const std::string unknown = " - Unknown Field Keyword.";
    const Strings findings = d.Check();
    ASSERT_GE(findings.size(), 1u);
    EXPECT_EQ(findings.front(), W + "Revision - This field value is 0.");
    auto count = [&](const std::string& text) { return std::count(findings.begin(), findings.end(), text); };
    for (const char* keyword : {"Assem", "Assem7", "ProxyAssemExa2", "BitStringVariant", "Array2", "Service_Description1"})
        EXPECT_EQ(count(E + keyword + " - Public Entry."), 1) << keyword;
    for (const char* keyword : {"Revision", "instance_services", "Object_Name", "OBJECT_CLASS_CODE", "MyKey"})
        EXPECT_EQ(count(E + keyword + " - Duplicate Entry or Public Entry."), 1) << keyword;
    EXPECT_EQ(count(E + "AssemX - Public Entry."), 0);

    section->m_nRevision = 65536;
    EXPECT_EQ(d.Check().front(), E + "Revision - Field value is out of range (0-65535).");
    // A new section's Revision 2 is not written and passes.
    section->m_nRevision = 2;
    section->m_bRevisionPresent = 0;
    EXPECT_EQ(d.Check().front(), E + "Assem - Public Entry.");
}

TEST(AssemChecksTest, PathsOfParametersAreNoAssemblyPaths)
{
    CheckDoc d;
    ASSERT_TRUE(d.Read(Assem("Assem5", "\"20 04 24 01\"", "4", "0", "8, Param5") +
                       Assem("Assem6", "\"20 04 24 02\"", "4", "0", "8, Param5")));
    d.doc.m_paramPaths = {"\"20 04 24 01\"", "\"20 04 24 03\"", "\"20 04 24 01\""};
    d.doc.m_paramPathOwners = {"[Params] - Param3", "[Params] - Param4", "[Params] - Param7"};
    EXPECT_EQ(d.Check(), (Strings{W + "Assem5/[Params] - Param3 - Duplicate Path.",
                                  W + "Assem5/[Params] - Param7 - Duplicate Path."}));
    // Checked on its own, as when the user leaves the entry, it finds the same.
    CErrorLog log;
    d.Assem("Assem5")->Validate(&log, &d.doc);
    EXPECT_EQ(LogFileTexts(log).size(), 2u);
}

TEST(AssemChecksTest, ParametersKeptWholeCountAsPresent)
{
    // In a [Params] that keeps its keywords whole (a family without classes of its own), a
    // reference to a parameter it keeps links to the kept entry and is not judged by what the
    // parameter holds (here a STRING named as a size and overflowed); a missing one still is.
    AssemblyDoc d;
    NewEDSParser parser(d.host);
    ASSERT_TRUE(parser.ReadText("[Params]\n        Param1 = 0,,,0,16,2,\"a\",\"\",\"\",0,0,0,,,,,,,,,;\n"));
    Section* params = d.doc.InsertSection(std::make_unique<PlaceholderSection>(d.doc, kSectionKindParams));
    ASSERT_TRUE(params->Parse(&parser));
    ASSERT_TRUE(params->KeepsEntriesWhole());
    ASSERT_TRUE(d.Read(Assem("AssemExa1", "", "Param1", "0", "8, Param1, 8, Param9") +
                       "Variant1 = \"V\", \"\", , , , Param1, 1, Param1, 2, Param9;\n"
                       "VariantExa2 = \"V\", \"\", , , , Param9, 1, Param1, 2, Param1;\n"));
    EXPECT_EQ(d.host.BoxTexts(), Strings{});
    Entry* kept = params->FindEntryByKeyword("Param1");
    ASSERT_NE(kept, nullptr);
    AssemEntry* assem = d.Assem("AssemExa1");
    EXPECT_EQ(assem->m_members[0].m_pEntry, kept);
    EXPECT_EQ(kept->m_links, (std::vector<Entry*>{assem}));
    assem->AppendMember("Param1:15", "16", nullptr, &d.doc);
    EXPECT_EQ(d.Check(), (Strings{E + "AssemExa1 - Member Reference (Param9) cannot be referenced.",
                                  E + "Variant1 = ... 2, Param9 ...; : Selection Entry cannot be referenced",
                                  E + "VariantExa2 - Switch Selector: Param9 cannot be referenced."}));
}

TEST(AssemChecksTest, ParametersReadByTheirSectionAreLinkedAndJudged)
{
    // [Params] read from the file: UINT Param1, STRING Param2 of at most 4 characters. A size
    // must be UINT or USINT, and a typed bit part is held to what the parameter can carry.
    AssemblyEds eds("[Params]\n"
                    "        Param1 = 0,,,0x0000,0xC7,2,\"One\",\"\",\"\",0,100,5;\n"
                    "        Param2 = 0,,,0x0000,0xD0,1,\"Two\",\"\",\"\",0,4,\"\";\n"
                    "[Assembly]\n" +
                    Assem("AssemExa1", "", "Param1", "0", "16, Param1, 48, Param2") +
                    Assem("AssemExa2", "", "Param2", "0", "16, Param1"));
    ASSERT_TRUE(eds.doc);
    EXPECT_EQ(eds.Boxes(), Strings{});
    Section* params = eds.doc->FindSection(kSectionKindParams, 0);
    AssemEntry* exa1 = eds.Assem("AssemExa1");
    ASSERT_NE(exa1, nullptr);
    EXPECT_EQ(exa1->m_members[1].m_pEntry, params->FindEntryByKeyword("Param2"));
    EXPECT_EQ(eds.Check(), (Strings{E + "AssemExa2 - Size: Param2 has wrong data type (it shall be UINT or USINT)."}));
    for (const auto& [size, reference] : {std::pair{"8", "Param1:8"}, {"8", "Param1:9"}, {"48", "Param2:0"},
                                          {"48", "Param2:1"}})
        exa1->AppendMember(reference, size, nullptr, eds.doc.get());
    EXPECT_EQ(eds.Check(), (Strings{E + "AssemExa1 - Member Size and Reference (8,Param1:9) 'overflow' the parameter.",
                                    E + "AssemExa1 - Member Size and Reference (48,Param2:1) 'overflow' the parameter.",
                                    E + "AssemExa2 - Size: Param2 has wrong data type (it shall be UINT or USINT)."}));
}
