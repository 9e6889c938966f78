// The records of [Assembly]: the descriptor word, members and the links they make, nested
// member references, and copies that take an entry or the section whole (A8).

#include "sections/assembly/AssemblyFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/VariantEntry.h"

#include <gtest/gtest.h>

#include <functional>

TEST(AssemEntryTest, DescriptorWordsDecodeAndEncode)
{
    const struct {
        uint16_t word;
        int allowValueEdit, assemType, notAddressable, nullHandling, writeAllowed, indirect;
        uint16_t reserved;
    } cases[] = {
        {0xF123, 1, 1, 0, 1, 1, 0, 0xF000},
        {0x0000, 0, 0, 0, 0, 0, 0, 0},
        {0x0FFF, 1, 7, 1, 7, 7, 1, 0},
        {0x0310, 0, 0, 1, 0, 3, 0, 0},
    };
    for (const auto& c : cases) {
        AssemEntry entry;
        entry.m_wDescriptor = c.word;
        AssemSection::DecodeAssemDescriptor(entry);
        EXPECT_EQ(entry.m_bAllowValueEdit, c.allowValueEdit) << c.word;
        EXPECT_EQ(entry.m_nAssemType, c.assemType) << c.word;
        EXPECT_EQ(entry.m_bNotAddressable, c.notAddressable) << c.word;
        EXPECT_EQ(entry.m_nNullIndirectHandling, c.nullHandling) << c.word;
        EXPECT_EQ(entry.m_nWriteAllowed, c.writeAllowed) << c.word;
        EXPECT_EQ(entry.m_bIndirectParamHandling, c.indirect) << c.word;
        EXPECT_EQ(entry.m_wReservedBits, c.reserved) << c.word;
        EXPECT_EQ(entry.EncodeDescriptor(), c.word);
    }
}

TEST(AssemEntryTest, MembersLinkTheParametersTheyName)
{
    AssemblyDoc d;
    ParamEntry* param5 = d.AddParam("Param", 5, "7");
    ParamEntry* proxy2 = d.AddParam("ProxyParam", 2, "7", "2", "", 0, EntryKindValue(EK_Proxy));
    d.AddParam("ProxiedParam", 2, "7", "2", "", 0, EntryKindValue(EK_Proxied));
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", , 0, , , 8, 0;\n"));
    AssemEntry* entry = d.Assem("Assem1");
    const struct {
        std::string reference;
        Entry* linked;
    } cases[] = {
        {"Param5:3", param5}, {"param5", param5},       {"ProxyParam2", proxy2}, {"ProxiedParam2", nullptr},
        {"Assem3", nullptr},  {"Array1", nullptr},      {"", nullptr},
    };
    for (const auto& c : cases) {
        AssemMember* member = entry->AppendMember(c.reference, "8", nullptr, &d.doc);
        EXPECT_EQ(member->m_pEntry, c.linked) << c.reference;
        EXPECT_EQ(member->m_strReference, c.reference);
    }
    EXPECT_EQ(entry->m_nMemberBits, 8 * 8);
    // Two members name Param5: two links; one member removed takes one, and no bits.
    EXPECT_EQ(param5->m_links, (std::vector<Entry*>{entry, entry}));
    ASSERT_TRUE(entry->RemoveMember(&entry->m_members[1]));
    EXPECT_EQ(param5->m_links, (std::vector<Entry*>{entry}));
    EXPECT_EQ(entry->m_nMemberBits, 8 * 8);
    AssemMember stranger;
    EXPECT_FALSE(entry->RemoveMember(&stranger));

    // A parameter deleted leaves its members with their sizes and no reference.
    const size_t members = entry->m_members.size();
    d.params->RemoveEntry(param5);
    EXPECT_EQ(entry->m_members.size(), members);
    EXPECT_EQ(entry->m_members[1].m_strReference, "");
    EXPECT_EQ(entry->m_members[1].m_strSize, "8");
    EXPECT_EQ(entry->m_members[1].m_pEntry, nullptr);

    // Without [Params] every reference stays a literal.
    AssemblyDoc bare;
    ASSERT_TRUE(bare.Read("Assem1 = \"\", \"\", , 0, , , 8, Param5;\n"));
    EXPECT_EQ(bare.Assem("Assem1")->m_members[0].m_pEntry, nullptr);
}

// An entry that goes lets go of every entry its members name, once each however many members
// name it, and the entries naming it lose their references; the rest stays linked.
TEST(AssemEntryTest, AnEntryThatGoesLeavesNoLinkToItBehind)
{
    AssemblyDoc d;
    ParamEntry* param5 = d.AddParam("Param", 5, "7");
    ParamEntry* param6 = d.AddParam("Param", 6, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", , 0, , , 8, Param5, 8, Param5, 8, Param6, 8, Assem2, 8, Assem1;\n"
                       "Assem2 = \"\", \"\", , 0, , , 8, Assem1, 8, Param6;\n"));
    AssemEntry* assem1 = d.Assem("Assem1");
    AssemEntry* assem2 = d.Assem("Assem2");
    ASSERT_EQ(param5->m_links, (std::vector<Entry*>{assem1, assem1}));
    ASSERT_EQ(assem2->m_members[0].m_pEntry, assem1);

    ASSERT_TRUE(d.Assembly()->RemoveEntry(assem1));
    EXPECT_TRUE(param5->m_links.empty());
    EXPECT_EQ(param6->m_links, (std::vector<Entry*>{assem2}));
    EXPECT_EQ(assem2->m_members[0].m_pEntry, nullptr);
    EXPECT_EQ(assem2->m_members[0].m_strReference, "");
    EXPECT_EQ(assem2->m_members[1].m_pEntry, param6);

    // The section going before the parameters leaves them without links.
    d.doc.RemoveSection(d.Assembly());
    EXPECT_TRUE(param6->m_links.empty());
}

// A whole document that goes drops the links among its entries at once; an entry outside it
// that names its entries (a copy a form holds) still learns of their end and keeps no pointer
// to them.
TEST(AssemEntryTest, ADocumentThatGoesLeavesTheEntriesOutsideItNoLink)
{
    AssemblyDoc d;
    ParamEntry* param5 = d.AddParam("Param", 5, "7");
    ASSERT_TRUE(d.Read("Assem1 = \"\", \"\", , 0, , , 8, Param5, 8, Assem2, 8, Param5;\n"
                       "Assem2 = \"\", \"\", , 0, , , 8, Assem1, 8, Param5;\n"));
    AssemEntry outside;
    outside.Copy(d.Assem("Assem1"), &d.doc);
    ASSERT_EQ(outside.m_members[0].m_pEntry, param5);
    ASSERT_EQ(outside.m_members[1].m_pEntry, d.Assem("Assem2"));
    EXPECT_EQ(param5->m_links, (std::vector<Entry*>{d.Assem("Assem1"), d.Assem("Assem1"), d.Assem("Assem2"),
                                                    &outside, &outside}));

    d.doc.DeleteContents();
    for (const AssemMember& member : outside.m_members) {
        EXPECT_EQ(member.m_pEntry, nullptr);
        EXPECT_EQ(member.m_strReference, "");
        EXPECT_EQ(member.m_strSize, "8");
    }
}

// The lookups a reading or a check keeps answer as their section does, for every text: in any
// case, with leading zeros, missing, empty, for more texts than their first table holds and
// asked again; without a section nothing is present.
TEST(AssemEntryTest, ReferenceLookupsAnswerAsTheirSection)
{
    AssemblyDoc d;
    for (uint32_t n = 1; n <= 150; ++n)
        d.AddParam("Param", n, "7");
    ParamEntry* proxy2 = d.AddParam("ProxyParam", 2, "7", "2", "", 0, EntryKindValue(EK_Proxy));
    Strings keywords = {"param7", "Param007", "Param151", "ProxyParam2", "PROXYPARAM02", "", "Param", "Param5:3"};
    for (uint32_t n = 150; n >= 1; --n)
        keywords.push_back("Param" + std::to_string(n));

    AssemblyReferences::Lookups lookups(d.params);
    for (int round = 0; round < 2; ++round) {
        for (const std::string& keyword : keywords) {
            const AssemblyReferences::Target target = lookups.Find(keyword);
            EXPECT_TRUE(target.sectionPresent) << keyword;
            EXPECT_EQ(target.entry, d.params->FindEntryByKeyword(keyword)) << keyword;
        }
    }
    EXPECT_EQ(lookups.Find("PROXYPARAM02").entry, proxy2);
    EXPECT_EQ(lookups.Find("Param007").entry, d.params->FindEntry(EntryKindValue(EK_Normal), 7));
    EXPECT_EQ(lookups.Find("Param151").entry, nullptr);

    AssemblyReferences::Lookups none(nullptr);
    EXPECT_FALSE(none.Find("Param5").sectionPresent);
    EXPECT_EQ(none.Find("Param5").entry, nullptr);
}

// The same for a [Params] of any form: one stem per kind is looked up through the numbers of
// the section, any other form through its keywords, and both answer as the section does.
TEST(AssemEntryTest, ReferenceLookupsAnswerAsTheirSectionWhateverItHolds)
{
    const int proxy = EntryKindValue(EK_Proxy);
    const struct {
        const char* name;
        // Added behind Param1 to Param20 and ProxyParam2.
        std::function<void(AssemblyDoc&)> add;
    } cases[] = {
        {"nothing", [](AssemblyDoc&) {}},
        {"a vendor-specific Param21",
         [](AssemblyDoc& d) { d.params->AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("Param21")); }},
        {"a ProxyParam of the kind of Param", [](AssemblyDoc& d) { d.AddParam("ProxyParam", 30, "7"); }},
        {"a Param of the proxy kind", [&](AssemblyDoc& d) { d.AddParam("Param", 40, "7", "2", "", 0, proxy); }},
        {"a stem in capitals", [](AssemblyDoc& d) { d.AddParam("PARAM", 50, "7"); }},
        {"a stem ending in a digit", [](AssemblyDoc& d) { d.AddParam("Param1", 25, "7"); }},
        {"nine stems",
         [](AssemblyDoc& d) {
             for (int k = 0; k < 7; ++k)
                 d.AddParam("Stem" + std::string(1, static_cast<char>('A' + k)), 1, "7", "2", "", 0, (0x30 + k) << 8);
         }},
        {"numbers far beyond the others",
         [&](AssemblyDoc& d) {
             d.AddParam("Param", 70000, "7");
             d.AddParam("ProxyParam", 4000000000u, "7", "2", "", 0, proxy);
         }},
        {"a second Param7 behind the first",
         [](AssemblyDoc& d) {
             d.AddParam("Param", 21, "7")->m_nNumber = 7;
             d.params->EntriesChanged();
         }},
        {"a second Param7 before the first",
         [](AssemblyDoc& d) {
             d.params->FindEntry(EntryKindValue(EK_Normal), 3)->m_nNumber = 7;
             d.params->EntriesChanged();
         }},
    };
    for (const auto& c : cases) {
        AssemblyDoc d;
        for (uint32_t n = 1; n <= 20; ++n)
            d.AddParam("Param", n, "7");
        d.AddParam("ProxyParam", 2, "7", "2", "", 0, proxy);
        c.add(d);
        Strings keywords = {"",         "Param",    "7",        "Param99",    "PROXYPARAM02", "param021",
                            "Param0",   "Param107", "Param108", "Param109",   "ProxyParam108", "Param70000",
                            "Param4294967297",      "ProxyParam4000000000",   "StemA01",      "1_A"};
        for (int i = 0; Entry* entry = d.params->GetEntry(i); ++i) {
            keywords.push_back(entry->GetKeyword());
            keywords.push_back(ToUpper(entry->m_strKeywordStem) + "0" + std::to_string(entry->m_nNumber));
        }
        AssemblyReferences::Lookups lookups(d.params);
        for (int round = 0; round < 2; ++round) {
            for (const std::string& keyword : keywords) {
                const AssemblyReferences::Target target = lookups.Find(keyword);
                Entry* expected = d.params->FindEntryByKeyword(keyword);
                EXPECT_EQ(target.entry, expected) << c.name << ": " << keyword;
                EXPECT_EQ(target.standIn, d.params->StandsIn(expected)) << c.name << ": " << keyword;
            }
        }
    }
}

TEST(AssemEntryTest, EntriesThatGoLetGoOnBothSides)
{
    // Assem1 names itself and Assem2, Assem2 names Assem1, [Device] names Assem1 (A15).
    AssemblyEds eds("[Assembly]\n"
                    "Assem1 = \"\", \"\", , 0, , , 8, Assem1, 8, Assem2;\n"
                    "Assem2 = \"\", \"\", , 0, , , 8, Assem1, 8, Assem1;\n");
    ASSERT_TRUE(eds.doc);
    AssemEntry* assem1 = eds.Assem("Assem1");
    AssemEntry* assem2 = eds.Assem("Assem2");
    Entry device;
    assem1->AddLink(&device);
    EXPECT_EQ(assem1->m_links, (std::vector<Entry*>{assem2, assem2, assem1, &device}));

    // A link removed once by a foreign entry leaves the members alone.
    assem1->RemoveLink(&device, 1);
    EXPECT_EQ(assem2->m_members[0].m_pEntry, assem1);

    ASSERT_TRUE(eds.Assembly()->RemoveEntry(assem1));
    EXPECT_TRUE(assem2->m_links.empty());
    for (const auto& member : assem2->m_members) {
        EXPECT_EQ(member.m_pEntry, nullptr);
        EXPECT_EQ(member.m_strReference, "");
        EXPECT_EQ(member.m_strSize, "8");
    }
}

TEST(AssemEntryTest, NestedMemberReferencesAreTextsOnly)
{
    AssemEntry entry;
    entry.AddNestedMemberReference("Param1");
    entry.AddNestedMemberReference("Param1");
    entry.AddNestedMemberReference("PARAM1");
    entry.AddNestedMemberReference("Param2");
    ASSERT_EQ(entry.m_nestedRefs.size(), 3u);
    EXPECT_TRUE(entry.HasNestedMemberReference("PARAM1"));
    EXPECT_EQ(entry.FindNestedMemberReference("Param2"), entry.m_nestedRefs[2].get());
    entry.RemoveNestedMemberReference("Param1");
    EXPECT_FALSE(entry.HasNestedMemberReference("Param1"));
    EXPECT_EQ(entry.FindNestedMemberReference("Param1"), nullptr);
    EXPECT_EQ(entry.m_nestedRefs.front()->m_strReference, "PARAM1");
}

TEST(AssemEntryTest, CopiesTakeEverythingAndFindTheirReferencesWhereTheyGo)
{
    const std::string source = "[Params]\n"
                               "        Param5 = 0,,,0x0000,0xC7,2,\"a\",\"\",\"\",0,0,0,,,,,,,,,;\n"
                               "        Param6 = 0,,,0x0000,0xC7,2,\"b\",\"\",\"\",0,0,0,,,,,,,,,;\n"
                               "[Assembly]   $ h\n"
                               "        Revision = 3;   $ r\n"
                               "        MaxInst = 2;\n"
                               "    $ a\n"
                               "        AssemExa1 = \"In\", \"20 04\", 4, 0x0021, , ,   $ r\n"
                               "                8, Assem3, 16, Param5:3, 8, Param6, 8, Param1[2];  $ m\n"
                               "        ProxyAssem2 = Module, Module, 2, 0b000000000000M001, , , ModuleMemberList;\n"
                               "        Assem3 = \"Out\", \"\", 4, 0, , , 8, AssemExa1;\n"
                               "        VariantExa1 = \"V\", \"h\", , , , Param5, 1, Param5, 2, Param6;  $ v\n"
                               "        Array1 = \"A\", \"20 04\", 0x0010, \"H\", , , , 8, Param5, 2, 3;\n"
                               "        BitStringVariant1 = \"B\", \"\", , , , Param5:0:1, 0, Param5, Param6;\n"
                               "        MyKey = 1;\n";
    AssemblyEds from(source);
    ASSERT_TRUE(from.doc);
    from.Assem("AssemExa1")->AddNestedMemberReference("RefA");
    // The document the copy goes to has Param5, not Param6.
    AssemblyEds to("[Params]\n        Param5 = 0,,,0x0000,0xC7,2,\"a\",\"\",\"\",0,0,0,,,,,,,,,;\n");
    ASSERT_TRUE(to.doc);

    Section* copy = to.doc->CreateSectionCopy(*from.Assembly());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(WrittenSection(copy), from.Write());
    auto* exa = dynamic_cast<AssemEntry*>(copy->FindEntryByKeyword("AssemExa1"));
    ASSERT_NE(exa, nullptr);
    Section* params = to.doc->FindSection(kSectionKindParams, 0);
    // A member naming an entry copied after it, one naming a parameter there, one naming none.
    EXPECT_EQ(exa->m_members[0].m_pEntry, copy->FindEntryByKeyword("Assem3"));
    EXPECT_EQ(exa->m_members[1].m_pEntry, params->FindEntryByKeyword("Param5"));
    EXPECT_EQ(exa->m_members[2].m_pEntry, nullptr);
    EXPECT_EQ(exa->m_members[2].m_strReference, "Param6");
    EXPECT_EQ(copy->FindEntryByKeyword("Assem3")->m_links, (std::vector<Entry*>{exa}));
    EXPECT_EQ(to.Boxes(), Strings{});

    // One entry pasted under another number keeps its form and every field.
    for (const char* keyword : {"AssemExa1", "VariantExa1", "Array1", "BitStringVariant1", "ProxyAssem2"}) {
        const Entry* original = from.Find(keyword);
        const EntryId id{9, original->GetEntryKindValue()};
        Entry* pasted = copy->AddEntry(nullptr, &id);
        ASSERT_NE(pasted, nullptr) << keyword;
        pasted->Copy(original, to.doc.get());
        std::string stem = original->m_strKeywordStem;
        EXPECT_EQ(pasted->GetKeyword(), stem + "9");
        const std::string written = WrittenSection(copy);
        const std::string text = WrittenSection(from.Assembly());
        // The lines of an entry after its keyword: the rest of the keyword line and its field lines.
        auto block = [](const std::string& all, const std::string& keyword) {
            const std::string head = "        " + keyword + " =";
            size_t start = all.find(head);
            if (start == std::string::npos)
                return std::string();
            size_t end = all.find("\r\n", start) + 2;
            while (all.compare(end, 16, std::string(16, ' ')) == 0)
                end = all.find("\r\n", end) + 2;
            return all.substr(start + head.size(), end - start - head.size());
        };
        ASSERT_NE(block(text, keyword).find(';'), std::string::npos) << keyword;
        EXPECT_EQ(block(written, stem + "9"), block(text, keyword)) << keyword;
    }
}
