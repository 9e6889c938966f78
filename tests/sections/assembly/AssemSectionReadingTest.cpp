// Reading [Assembly]: every repair with its box, every refusal with its box and the loader's,
// the values each field reader keeps, and the members that name entries of [Params] and of
// [Assembly], those further down the file included.

#include "sections/assembly/AssemblyFixtures.h"

#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemblyClassEntry.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/VariantEntry.h"

#include <gtest/gtest.h>

namespace {

// A well-formed Assem entry body, to which the cases add members.
const std::string kAssem = "\"In\", \"20 04 24 64 30 03\", 4, 0x0000, , , ";

}  // namespace

// Runs a table of section bodies, each loaded as an EDS of its own, and compares both what the
// user is told and whether a document results. A repair puts up its box and the load goes on; a
// refusal leaves eds.doc null, and its list of boxes ends with kAssemblyLoadEnd, the box that
// follows the reader's own.
TEST(AssemSectionReadingTest, RepairsAndRefusalsInOrder)
{
    // The prefix is part of the expected text. The removed optional entries, the deleted size and
    // the quoted reference that is no EPATH carry it; the other repairs, such as a descriptor cut
    // to 16 bits, come without it.
    const std::string w = "WARNING: ";
    // One load: the lines below the [Assembly] header, the boxes in the order they appear, and
    // whether a document is left. An empty list of boxes means the load must be silent.
    struct Case {
        std::string body;
        Strings boxes;
        bool loads;
    };
    // Duplicates are judged by family and number, not by spelling: ProxyAssem01 reads as N = 1 and
    // clashes with ProxyAssem1, and Assem1 clashes with AssemExa1, yet Assem1 and ProxyAssem1
    // stand side by side. A mask digit M is refused in the descriptor of an Assem and accepted in
    // that of a ProxyAssem. The out-of-range descriptors pass 65535: 0x12345 keeps 0x2345, and the
    // binary one has 17 digits, so its top digit is dropped. Array99999999999 does not fit 32 bits
    // and is refused like a keyword without a number.
    const Case cases[] = {
        // The section's own keywords.
        {"Revision = 0x10, 4;\n", {"[Assembly] - Revision - Too many fields. They will be removed."}, true},
        {"REVISION = abc;\n", {"[Assembly] - REVISION - Field value has wrong data type.", kAssemblyLoadEnd}, false},
        {"object_name = \"x\", \"y\";\n", {"[Assembly] - object_name - Too many fields. They will be removed."}, true},
        {"MaxInst = ;\nNumber_Of_Static_Instances = ;\n",
         {w + "[Assembly] - MaxInst - This optional Entry (with its comments) has been removed from the EDS,\nas "
              "field value is empty.",
          w + "[Assembly] - Number_Of_Static_Instances - This optional Entry (with its comments) has been removed "
              "from the EDS, as field value is empty."},
         true},
        // Keywords met twice, and numbers read twice (A9: BitStringVariant too).
        {"Assem1 = " + kAssem + "8, 0;\nMaxInst = 1;\nASSEM1 = " + kAssem + "8, 0;\n",
         {"[Assembly] - ASSEM1 - Duplicate entry keyword.", kAssemblyLoadEnd}, false},
        {"Assem1 = " + kAssem + "8, 0;\nAssemExa1 = " + kAssem + "8, 0;\n",
         {"[Assembly] - Assem(Exa)1 - Duplicate entry keyword.", kAssemblyLoadEnd}, false},
        {"ProxyAssem1 = " + kAssem + "8, 0;\nProxyAssem01 = " + kAssem + "8, 0;\n",
         {"[Assembly] - ProxyAssem(Exa)1 - Duplicate entry keyword.", kAssemblyLoadEnd}, false},
        {"BitStringVariant1 = \"a\", \"\", , , , Param1;\nBitStringVariant01 = \"a\", \"\", , , , Param1;\n",
         {"[Assembly] - BitStringVariant1 - Duplicate entry keyword.", kAssemblyLoadEnd}, false},
        {"Array2 = \"a\", \"\", 0, \"\", , , , 8, Param1, 0;\nArray002 = \"a\", \"\", 0, \"\", , , , 8, Param1, 0;\n",
         {"[Assembly] - Array2 - Duplicate entry keyword.", kAssemblyLoadEnd}, false},
        {"Assem1 = " + kAssem + "8, 0;\nProxyAssem1 = " + kAssem + "8, 0;\n", {}, true},
        // Numbers that are missing, no decimal number or 0.
        {"Assem0 = " + kAssem + ";\n",
         {"[Assembly] - Assem0 - N of Assem(Exa)N is missing or has wrong Data Type.", kAssemblyLoadEnd}, false},
        {"Assem = 1;\n", {"[Assembly] - Assem - N of Assem(Exa)N is missing or has wrong Data Type.", kAssemblyLoadEnd},
         false},
        {"Assem1X = 1;\n",
         {"[Assembly] - Assem1X - N of Assem(Exa)N is missing or has wrong Data Type.", kAssemblyLoadEnd}, false},
        {"VariantExa = 1;\n",
         {"[Assembly] - VariantExa - N of Variant(Exa)N is missing or has wrong Data Type.", kAssemblyLoadEnd}, false},
        {"BitStringVariant0 = 1;\n",
         {"[Assembly] - BitStringVariant0 - N of BitStringVariantN is missing or has wrong Data Type.",
          kAssemblyLoadEnd},
         false},
        {"Array99999999999 = 1;\n",
         {"[Assembly] - Array99999999999 - N of ArrayN is missing or has wrong Data Type.", kAssemblyLoadEnd}, false},
        // Keywords of no family are kept without a word.
        {"AssemX1 = 1;\nAssemblyData = 2;\nService_Description = 3;\n", {}, true},
        // Assem fields.
        {"Assem1 = In, \"\", 4, 0, , , 8, 0;\n",
         {"[Assembly] - Assem1 - Name: Field value has wrong data type (enclosing double quotes are missing).",
          kAssemblyLoadEnd},
         false},
        {"Assem1 = Module, \"\", 4, 0, , , 8, 0;\n",
         {"[Assembly] - Assem1 - Name: Field value has wrong data type (enclosing double quotes are missing).",
          kAssemblyLoadEnd},
         false},
        {"Assem1 = \"In\", 20, 4, 0, , , 8, 0;\n",
         {"[Assembly] - Assem1 - Path: Field value has wrong data type (enclosing double quotes are missing).",
          kAssemblyLoadEnd},
         false},
        {"Assem1 = \"In\", \"\", Param5, 0, , , 8, 0;\n",
         {w + "[Assembly] - Assem1 - Size: Field value has been deleted, as Param5 cannot be referenced."}, true},
        {"Assem1 = \"In\", \"\", 4, 0x1x, , , 8, 0;\n",
         {"[Assembly] - Assem1 - Descriptor has wrong data type.", kAssemblyLoadEnd}, false},
        {"Assem1 = \"In\", \"\", 4, 0b000000000000M001, , , 8, 0;\n",
         {"[Assembly] - Assem1 - Descriptor has wrong data type.", kAssemblyLoadEnd}, false},
        {"ProxyAssem1 = \"In\", \"\", 4, 0b1000000000000M001, , , 8, 0;\n",
         {"[Assembly] - ProxyAssem1 - Descriptor: Field value is out of range (0-65535). Only its lowest 16 bits are "
          "kept."},
         true},
        {"Assem1 = \"In\", \"\", 4, 0x12345, a, b, 8, 0;\n",
         {"[Assembly] - Assem1 - Descriptor: Field value is out of range (0-65535). Only its lowest 16 bits are kept.",
          "[Assembly] - Assem1 - Reserved field value is deleted, as it shall be empty.",
          "[Assembly] - Assem1 - Reserved field value is deleted, as it shall be empty."},
         true},
        {"Assem1 = " + kAssem + "8, Param1, 16;\n",
         {"[Assembly] - Assem1 - 1 field (Member Reference) is missing.", kAssemblyLoadEnd}, false},
        {"ProxyAssem1 = " + kAssem + "8, ModuleMemberList;\n",
         {"[Assembly] - ProxyAssem1 - Member Size ('8') will be rejected as the associated Member Reference is "
          "'ModuleMemberList'."},
         true},
        {"Assem1 = " + kAssem + "8, \"Speed\", 8, \"SYMBOL_ANSI\", 16, \"20 04\";\n",
         {w + "[Assembly] - Assem1 - Member Reference \"Speed\" won't be interpreted as EPATH any longer,  as it "
              "does not consist of several items separated by spaces."},
         true},
        // Array fields.
        {"Array1 = a, \"\", 0, \"\";\n",
         {"[Assembly] - Array1 - Name: Field value has wrong data type (enclosing double quotes are missing).",
          kAssemblyLoadEnd},
         false},
        {"Array1 = \"a\", , 0, \"\";\n",
         {"[Assembly] - Array1 - Path: Field value has wrong data type (enclosing double quotes are missing).",
          kAssemblyLoadEnd},
         false},
        {"Array1 = \"a\", \"\", 0, h;\n",
         {"[Assembly] - Array1 - Help String: Field value has wrong data type (enclosing double quotes are "
          "missing).",
          kAssemblyLoadEnd},
         false},
        {"Array1 = \"a\", \"\", 0x10010, \"\", , x, , 8, Param1, 1, 4;\n",
         {"[Assembly] - Array1 - Descriptor: Field value is out of range (0-65535). Only its lowest 16 bits are kept.",
          "[Assembly] - Array1 - Array Element Size has wrong data type.", kAssemblyLoadEnd},
         false},
        {"Array1 = \"a\", \"\", 0, \"\", , , , 8, Param1, 1, four;\n",
         {"[Assembly] - Array1 - Number of Dimension Elements has wrong data type.", kAssemblyLoadEnd}, false},
        // Variant and BitStringVariant fields.
        {"Variant1 = \"v\", help, , , , Param1;\n",
         {"[Assembly] - Variant1 - Help String: Field value has wrong data type (enclosing double quotes are "
          "missing).",
          kAssemblyLoadEnd},
         false},
        {"Variant1 = \"v\", \"\", , x, , Param1, 1;\n",
         {"[Assembly] - Variant1 - Reserved field value is deleted, as it shall be empty.",
          "[Assembly] - Variant1 - At least 1 field is missing (the entry shall consist of pairs of Selection values "
          "and entries at the end).",
          kAssemblyLoadEnd},
         false},
        {"BitStringVariant1 = \"b\", \"\", , , , Param1, 0, Param2;\n", {kAssemblyLoadEnd}, false},
        // The end older files gave a BitStringVariant without selections (A2).
        {"BitStringVariant1 = \"b\", \"\", , , , Param1, , ;\n", {}, true},
    };
    // A fresh AssemblyEds for each case keeps boxes and entries of one body from reaching the
    // next, so cases can be added or moved freely.
    for (const Case& c : cases) {
        AssemblyEds eds("[Assembly]\n" + c.body);
        // The whole list is compared, so a box too many, a box missing or two boxes swapped all
        // fail. The body is printed to tell which case it was.
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.body;
        EXPECT_EQ(eds.doc != nullptr, c.loads) << c.body;
    }
}

// Checks what the section holds when the file says nothing, then the notations Revision accepts.
// The entry for the section's own keywords exists in both situations, so code that walks the
// entries has to expect it.
TEST(AssemSectionReadingTest, SectionValuesAndTheKeywordEntry)
{
    AssemblyEds empty("[Assembly]\n");
    ASSERT_TRUE(empty.doc);
    AssemSection* section = empty.Assembly();
    // The default is 2, not 0, so the value alone does not show whether the file had a Revision;
    // m_bRevisionPresent does.
    EXPECT_EQ(section->m_nRevision, 2u);
    EXPECT_EQ(section->m_bRevisionPresent, 0);
    // The keyword entry counts as an entry: an [Assembly] without a single line still has a list
    // of size 1.
    ASSERT_EQ(section->GetEntryListSize(), 1);
    auto* classEntry = dynamic_cast<AssemblyClassEntry*>(section->GetClassEntry());
    ASSERT_NE(classEntry, nullptr);
    EXPECT_EQ(classEntry->m_dwKind, 0x010Cu);
    EXPECT_EQ(classEntry->m_strKeywordStem, "Assembly");
    // 0 as long as the file gives none of the section's keywords; the files below, which give
    // Revision and Object_Class_Code, turn it to 1.
    EXPECT_EQ(classEntry->m_bCheckObjectHeader, 0);

    // Decimal, hexadecimal and binary notation end up as plain numbers: 0x10 is 16 and 0b11 is 3.
    const struct {
        std::string revision;
        uint32_t value;
    } revisions[] = {{"3", 3}, {"0x10", 16}, {"0b11", 3}};
    for (const auto& r : revisions) {
        AssemblyEds eds("[Assembly]\nRevision = " + r.revision + ";\nObject_Class_Code = 0x99;\n");
        ASSERT_TRUE(eds.doc) << r.revision;
        EXPECT_EQ(eds.Assembly()->m_nRevision, r.value) << r.revision;
        EXPECT_EQ(eds.Assembly()->m_bRevisionPresent, 1);
        const auto* entry = dynamic_cast<const ObjectClassEntry*>(eds.Assembly()->GetClassEntry());
        EXPECT_EQ(entry->m_bCheckObjectHeader, 1);
        // The file says 0x99, and the entry still holds 0x04: the class code is not taken over
        // from the file.
        EXPECT_EQ(entry->m_strObjectClassCode, "0x04");
    }
}

// Reads one entry of each kind in a single text and checks field by field what is kept. The texts
// mix upper and lower case, bit offsets, quoted references and Module keywords, since these decide
// which spelling is stored and which members become links.
TEST(AssemSectionReadingTest, FieldsOfEachEntryKind)
{
    // The parameters must exist before Read, as members are tied to them while the section is
    // read. GetEntry below takes a position, not N: 0 is Param1, 1 is Param2 and 2 is Param5.
    AssemblyDoc d;
    d.AddParam("Param", 1, "7");
    d.AddParam("Param", 2, "7");
    d.AddParam("Param", 5, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"In\", \"20 04\", param5, 0xF123, , , 8, Param1, 16, param2:3, ModuleMemberList, "
                       "16, Param2:1:2, 8, \"My Value\", 8, Param1[2], 8, \"Motor:Speed\";\n"
                       "ProxyAssem2 = Module, Module, module, Module, , , ModuleMemberList;\n"
                       "Array3 = \"A\", \"20 04\", 0x0310, \"H\", 1, 2, 3, 32, Param1, 9, 4, 5;\n"
                       "Variant4 = \"V\", \"\", , , , Param1:0:8, 1, Param1, 2, Param2;\n"
                       "BitStringVariant5 = \"B\", \"\", , , , Param1, 0, Param2, Param5;\n"));
    // "My Value" brings no box, as a space parts it into two items; "Motor:Speed" has none and
    // does.
    EXPECT_EQ(d.host.BoxTexts(), (Strings{"WARNING: [Assembly] - Assem1 - Member Reference \"Motor:Speed\" won't be "
                                          "interpreted as EPATH any longer,  as it does not consist of several items "
                                          "separated by spaces."}));

    AssemEntry* assem = d.Assem("Assem1");
    ASSERT_NE(assem, nullptr);
    EXPECT_EQ(assem->m_strName, "In");
    // An Assem keeps the double quotes of its path but not those of its name. An ArrayEntry stores
    // its path without them, see Array3 below, so the two can't be compared as they stand.
    EXPECT_EQ(assem->m_strPath, "\"20 04\"");
    // The file has param5: the size takes on the keyword's own spelling. A member reference keeps
    // the spelling of the file, as param2 below shows.
    EXPECT_EQ(assem->m_strSize, "Param5");
    EXPECT_EQ(assem->m_wDescriptor, 0xF123);
    // What the members of Assem1 must hold, in file order. ModuleMemberList stands alone in the
    // text, without a size before it, and the pairs of size and reference go on behind it. A null
    // entry means the text is kept but tied to nothing.
    const struct {
        std::string reference;
        std::string size;
        std::string bitOffset;
        Entry* entry;
    } members[] = {
        {"Param1", "8", "", d.params->GetEntry(0)},
        {"param2", "16", "3", d.params->GetEntry(1)},
        {"ModuleMemberList", "", "", nullptr},
        // The bit offset is what follows the first colon.
        {"Param2", "16", "1:2", d.params->GetEntry(1)},
        {"My Value", "8", "", nullptr},
        // A nested member reference is a member with its text (A5).
        {"Param1[2]", "8", "", nullptr},
        // A quoted reference is one text, colon and all.
        {"Motor:Speed", "8", "", nullptr},
    };
    // Has to stop the test on a mismatch, as the loop below indexes m_members by the length of the
    // expected table.
    ASSERT_EQ(assem->m_members.size(), std::size(members));
    for (size_t i = 0; i < std::size(members); ++i) {
        const AssemMember& member = assem->m_members[i];
        // The reference is stored without its bit offset: param2:3 becomes "param2" and "3".
        EXPECT_EQ(member.m_strReference, members[i].reference) << i;
        EXPECT_EQ(member.m_strSize, members[i].size) << i;
        EXPECT_EQ(member.BitOffset(), members[i].bitOffset) << i;
        EXPECT_EQ(member.m_pEntry, members[i].entry) << i;
    }
    // 64 bits in all. Members tied to no entry count with their sizes too, while ModuleMemberList,
    // having no size, adds nothing.
    EXPECT_EQ(assem->m_nMemberBits, 8 + 16 + 16 + 8 + 8 + 8);
    // The size is no link; each member that names a parameter is one.
    EXPECT_EQ(d.params->GetEntry(0)->m_links.size(), 1u);
    // param2:3 and Param2:1:2 both name Param2, so two members of the same assembly give two
    // links. Variant4 and BitStringVariant5 name it as well and add none.
    EXPECT_EQ(d.params->GetEntry(1)->m_links.size(), 2u);
    EXPECT_TRUE(d.params->GetEntry(2)->m_links.empty());

    AssemEntry* proxy = d.Assem("ProxyAssem2");
    // Module without quotes is accepted here for a ProxyAssem, where an Assem is refused. Name,
    // path and descriptor record it as flags; the size has no flag set and holds the word itself,
    // with a capital letter although the file has "module".
    EXPECT_EQ(proxy->m_dwModuleFlags, AMF_Name | AMF_Path | AMF_Descriptor);
    EXPECT_EQ(proxy->m_strSize, "Module");
    AssemblyDoc masked;
    ASSERT_TRUE(masked.Read("ProxyAssem1 = \"\", \"\", , 0b000000000000M001, , , ModuleMemberList;\n"));
    // M marks bit 3 and counts as a set bit in the value: 8 for the M plus 1 for the last digit
    // gives 9. The mask holds the marked bit alone, which is 8.
    EXPECT_EQ(masked.Assem("ProxyAssem1")->m_wDescriptor, 9);
    EXPECT_EQ(masked.Assem("ProxyAssem1")->m_dwDescriptorMask, 8u);

    auto* array = dynamic_cast<ArrayEntry*>(d.Assembly()->FindEntryByKeyword("Array3"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->m_strPath, "20 04");
    EXPECT_EQ(array->m_nDescriptor, 0x0310u);
    EXPECT_EQ(array->m_bNotAddressable, 1);
    // The reserved fields are read as the element size; the last one counts.
    EXPECT_EQ(array->m_nElementSize, 32u);
    // The type is kept as text here; no pointer to Param1 is checked for it, and an array adds no
    // link to the parameter.
    EXPECT_EQ(array->m_strElementType, "Param1");
    // Two dimensions follow, whatever the count says.
    ASSERT_EQ(array->m_dimensions.size(), 2u);
    // Array3 gives 9 as its count, then 4 and 5; the dimensions keep the order of the file.
    EXPECT_EQ(array->m_dimensions[1]->m_nElements, 5u);

    auto* variant = dynamic_cast<VariantEntry*>(d.Assembly()->FindEntryByKeyword("Variant4"));
    ASSERT_NE(variant, nullptr);
    // A selector with offsets, Param1:0:8, goes whole into m_strNestedReference, and the selector
    // becomes the word "Nested". A plain one, such as that of BitStringVariant5 below, stays in
    // m_strSwitchSelector itself.
    EXPECT_EQ(variant->m_strSwitchSelector, "Nested");
    EXPECT_EQ(variant->m_strNestedReference, "Param1:0:8");
    // A flat list with four strings to a selection: value and entry are the second and third, and
    // the last takes the comments behind them. Code that walks it must step by four.
    EXPECT_EQ(variant->m_selections, (Strings{"", "1", "Param1", "", "", "2", "Param2", ""}));
    auto* bits = dynamic_cast<BitstringEntry*>(d.Assembly()->FindEntryByKeyword("BitStringVariant5"));
    ASSERT_NE(bits, nullptr);
    EXPECT_EQ(bits->m_strSwitchSelector, "Param1");
    // Here one selection takes five strings, as a value is followed by two entries. The step of
    // four used for a VariantEntry would run out of line.
    EXPECT_EQ(bits->m_selections, (Strings{"", "0", "Param2", "Param5", ""}));
    // Nothing of these is a link.
    EXPECT_TRUE(d.params->GetEntry(2)->m_links.empty());
}

// Members may name assemblies and variants that come later in the file, so they can't be settled
// for good as their own entry is read. Assem1 names one entry that does not exist, two that follow
// or precede it, one with the wrong keyword and one of a kind that is no target.
TEST(AssemSectionReadingTest, MembersFindAssembliesFurtherDown)
{
    // Assem9 names nothing; it does not keep Assem2, after it, from being found (A6). The
    // entries stand by kind and N, the keyword entry first.
    AssemblyEds eds("[Assembly]\n"
                    "Variant3 = \"v\", \"\", , , , Param1, 1, Param1, 2, Param1;\n"
                    "Assem1 = " + kAssem + "8, Assem9, 8, Assem2, 8, Variant3, 8, AssemExa2, 8, Array1;\n"
                    "Array1 = \"a\", \"\", 0, \"\", , , , 8, Param1, 0;\n"
                    "AssemExa4 = " + kAssem + "8, Assem1;\n"
                    "Assem2 = " + kAssem + "8, Assem2;\n");
    ASSERT_TRUE(eds.doc);
    // A member whose name finds nothing is no error: Assem9 and AssemExa2 load without a box.
    EXPECT_EQ(eds.Boxes(), Strings{});
    AssemEntry* assem1 = eds.Assem("Assem1");
    AssemEntry* assem2 = eds.Assem("Assem2");
    ASSERT_TRUE(assem1 && assem2);
    std::vector<Entry*> targets;
    for (const auto& member : assem1->m_members)
        targets.push_back(member.m_pEntry);
    // AssemExa2 stays null although Assem2 exists: the two would clash as duplicates, yet one does
    // not stand for the other in a reference. Array1 exists too, but a member is not tied to an
    // array.
    EXPECT_EQ(targets, (std::vector<Entry*>{nullptr, assem2, eds.Find("Variant3"), nullptr, nullptr}));
    // m_links runs backwards: it lists the entries that name this one, not those it names.
    EXPECT_EQ(eds.Find("Variant3")->m_links, (std::vector<Entry*>{assem1}));
    EXPECT_EQ(assem1->m_links, (std::vector<Entry*>{eds.Find("AssemExa4")}));
    // An entry naming itself (A15).
    EXPECT_EQ(assem2->m_links, (std::vector<Entry*>{assem1, assem2}));

    Strings order;
    // GetEntry gives null past the last entry, which ends the loop.
    for (int i = 0; const Entry* entry = eds.Assembly()->GetEntry(i); ++i)
        order.push_back(entry->GetKeyword());
    // The file order was Variant3, Assem1, Array1, AssemExa4, Assem2. Assem and AssemExa are
    // sorted as one kind, so AssemExa4 follows Assem2 by its number.
    EXPECT_EQ(order, (Strings{"Assembly0", "Assem1", "Assem2", "AssemExa4", "Variant3", "Array1"}));

    // The delete of Assem2 empties the members that named it; their sizes stay.
    ASSERT_TRUE(eds.Assembly()->RemoveEntry(assem2));
    // The member itself stays in the list, so the positions of the members after it don't shift.
    // The pointer assem2 is not used again once its entry is removed.
    EXPECT_EQ(assem1->m_members[1].m_strReference, "");
    EXPECT_EQ(assem1->m_members[1].m_strSize, "8");
    // The emptied reference is written as an empty field behind its size, which keeps the pairs in
    // step. Assem9, never found, is written back as it was read.
    EXPECT_NE(eds.Write().find("                8,Assem9,\r\n                8,,\r\n"), std::string::npos);
    EXPECT_TRUE(eds.doc->IsModified());
}

// Assem1 breaks off at its third member, a 16 without a reference, after its first two members
// named Param1 and Assem2. Both links have to be taken back, or they would lead to an entry that
// was given up.
TEST(AssemSectionReadingTest, AnEntryGivenUpLeavesWhatItLinked)
{
    // The member read before the missing reference had linked Param1 (A15).
    AssemblyDoc d;
    ParamEntry* param1 = d.AddParam("Param", 1, "7");
    EXPECT_FALSE(d.Read("Assem2 = " + kAssem + "8, Param1;\nAssem1 = " + kAssem + "8, Param1, 8, Assem2, 16;\n"));
    // Read, called straight on the fixture's document, reports the reader's box alone; the closing
    // box of a whole load is absent.
    EXPECT_EQ(d.host.BoxTexts(), (Strings{"[Assembly] - Assem1 - 1 field (Member Reference) is missing."}));
    // Assem2 was complete before the failure, so it stays in the section and its link to Param1
    // with it.
    ASSERT_EQ(param1->m_links.size(), 1u);
    EXPECT_EQ(param1->m_links.front(), d.Assem("Assem2"));
    EXPECT_TRUE(d.Assem("Assem2")->m_links.empty());
}

// Follows the comments of a member from the text into its CommentPair, then checks who owns the
// characters: members just read may point into the text, copies may not.
TEST(AssemSectionReadingTest, MembersKeepTheCommentsOfBothFields)
{
    AssemblyDoc d;
    d.AddParam("Param", 1, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"In\", \"\", 16, 0x0000, , ,\n"
                       "$ size\n"
                       "8,        $ behind size\n"
                       "Param1,   $ behind reference\n"
                       "8,\n"
                       "$ reference\n"
                       "param1,\n"
                       "ModuleMemberList, $ alone\n"
                       "8, Param1;\n"
                       "Variant2 = \"V\", \"\", , , , Param1,\n"
                       "1,  $ value\n"
                       "Param1; $ entry\n"));
    AssemEntry* assem = d.Assem("Assem1");
    ASSERT_NE(assem, nullptr);
    ASSERT_EQ(assem->m_members.size(), 4u);
    // A member is two fields with one pair of comments. What stands behind the size and behind the
    // reference is joined by a line break; a comment ahead of the reference counts as one before
    // the member, as "reference" shows.
    const CommentPair comments[] = {
        {"size", "behind size\r\nbehind reference"},
        {"reference", ""},
        {"", "alone"},
        {"", ""},
    };
    for (size_t i = 0; i < std::size(comments); ++i)
        EXPECT_EQ(assem->m_members[i].Comments(), comments[i]) << i;
    // One parameter named in three ways is linked by each member that names it.
    for (size_t i : {0, 1, 3})
        EXPECT_EQ(assem->m_members[i].m_pEntry, d.params->GetEntry(0)) << i;
    // Three, from the members of Assem1; Variant2 names Param1 as selector and as selected entry
    // without adding to it.
    EXPECT_EQ(d.params->GetEntry(0)->m_links.size(), 3u);

    auto* variant = dynamic_cast<VariantEntry*>(d.Assembly()->FindEntryByKeyword("Variant2"));
    ASSERT_NE(variant, nullptr);
    // The comments behind the value and behind the entry are joined into the fourth string of the
    // selection, in the same manner as for a member.
    EXPECT_EQ(variant->m_selections, (Strings{"", "1", "Param1", "value\r\nentry"}));

    // A comment of one field behind it, a size and a reference stay where the text read has
    // them; every text of a copy is one of its own, which outlives the text read.
    const std::string_view read = d.parser->GetTextRead();
    // Compares addresses, not characters: true if the text lies wholly inside the text read. An
    // empty text is turned away first, as its address would prove nothing.
    auto inRead = [read](std::string_view text) {
        return !text.empty() && text.data() >= read.data() && text.data() + text.size() <= read.data() + read.size();
    };
    EXPECT_TRUE(inRead(assem->m_members[2].Comments().behind));
    EXPECT_TRUE(inRead(assem->m_members[2].m_strReference));
    EXPECT_TRUE(inRead(assem->m_members[3].m_strSize));
    // Copied while the text read still exists; the checks after the parser is gone rest on this.
    const AssemMember copy(assem->m_members[2]);
    EXPECT_FALSE(inRead(copy.Comments().behind));
    EXPECT_FALSE(inRead(copy.m_strReference));
    // Changes the comment of the copy, whose other texts must come through untouched.
    AssemMember edited(assem->m_members[1]);
    edited.EditComments().behind = "edited";
    const AssemMember sized(assem->m_members[3]);
    EXPECT_FALSE(inRead(sized.m_strSize));
    // From here on the text read and the entries are gone, so read, inRead, assem and variant must
    // not be used. What is checked below are the three copies.
    d.parser.reset();
    d.doc.DeleteContents();
    EXPECT_EQ(copy.Comments(), (CommentPair{"", "alone"}));
    EXPECT_EQ(copy.m_strReference, "ModuleMemberList");
    // Only the comment behind was replaced; the one before it still comes from the member copied.
    EXPECT_EQ(edited.Comments(), (CommentPair{"reference", "edited"}));
    EXPECT_EQ(edited.m_strReference, "param1");
    EXPECT_EQ(sized.m_strSize, "8");
}
