// The [Params] section object: its entry factory, its paste, the count of parameters whose
// type only the new codes express, and the placement of the entries a reading made.

#include "ParamSectionFixtures.h"

#include "model/NewVendSpecEntry.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

// Adds number 3 in each of the six kinds, then checks the defaults a new entry gets, the refusals
// and the counters. One number may be used once per kind, so all six entries stand side by side.
TEST(ParamSectionModelTest, AddEntryMakesEveryKindOfParameter)
{
    ParamsDoc d;
    auto* params = dynamic_cast<ParamSection*>(d.doc.CreateSection(kSectionKindParams));
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->m_dwKind, 0x0101000Au);
    EXPECT_EQ(params->m_strSectionKeyword, "Params");

    const struct {
        int kind;
        const char* keyword;
    } kinds[] = {{0x200, "Param3"},
                 {0x300, "ProxyParam3"},
                 {0x400, "ProxiedParam3"},
                 {0x1D00, "ConstructedParam3"},
                 {0x1E00, "ProxyConstructedParam3"},
                 {0x1F00, "ProxiedConstructedParam3"}};
    for (const auto& k : kinds) {
        EntryId id{3, k.kind};
        Entry* entry = params->AddEntry(nullptr, &id);
        ASSERT_NE(entry, nullptr) << k.keyword;
        EXPECT_EQ(entry->GetKeyword(), k.keyword);
        // The low byte of an entry's kind is 0x0A, with the kind value above it: 0x200 gives 0x20A
        // for a ParamN.
        EXPECT_EQ(entry->m_dwKind, static_cast<ItemKind>(k.kind | 0x0A));
    }
    EXPECT_EQ(dynamic_cast<ParamEntry*>(params->FindEntry(0x200, 3))->GetName(), "New Parameter");
    EXPECT_EQ(d.Constructed(0x1E00, 3)->m_strDescriptor, "0b0000000000000000");
    // The others get the Descriptor their form keeps, so that the first edit in the form changes
    // no other line of the file.
    EXPECT_EQ(d.Constructed(0x1D00, 3)->m_strDescriptor, "0x0000");
    EXPECT_EQ(d.Constructed(0x1F00, 3)->m_strDescriptor, "0x0000");
    EXPECT_EQ(d.Constructed(0x1D00, 3)->m_strName, "New Contructed Parameter");

    // A number in use for the kind is refused; other kinds and other numbers are not.
    EntryId used{3, 0x300};
    // The refusal gives null and one box that names the keyword, so a caller has to test the
    // pointer before it uses the entry.
    EXPECT_EQ(params->AddEntry(nullptr, &used), nullptr);
    EXPECT_EQ(d.Boxes(), Strings{"ProxyParam3 already exists. It can't be added."});
    EntryId fixed{4, 0x1C00};
    EXPECT_EQ(params->AddEntry(nullptr, &fixed), nullptr);
    EXPECT_EQ(params->AddEntry(nullptr, nullptr), nullptr);
    // Only the ParamN raises the normal count; the proxy and proxied kinds do not. The three
    // refused calls leave the total at the six entries added first.
    EXPECT_EQ(params->m_nNormalCount, 1);
    EXPECT_EQ(params->m_nEntryCount, 6);
}

// Copies a section that holds lists, a size-mixed set of types, a constructed parameter and a
// vendor keyword into another document, and compares the parts and then the written text. The
// second half pastes a single parameter into a section of the obsolete codes.
TEST(ParamSectionModelTest, APastedSectionKeepsEverythingOfEveryEntry)
{
    ParamsDoc source;
    ASSERT_TRUE(source.Read("[Params] $ header\n"
                            "        Param1 = 0,,,0x0000,0xC7,2,\"N\",\"\",\"\",0,1,0;\n"
                            "        Enum1 = 0,\"Off\",1,\"On\";\n"
                            "        Ranges1 = 0,1;\n"
                            "        Param2 = 0,,,0x0000,0xCC,8,\"Time\",\"\",\"\",0,1,0;\n"
                            "        ProxyParam3 = 0,,,0x0000,0xD2,2,\"Bits\",\"\",\"\",0,0xFF,0;\n"
                            "        ProxyFixed3 = 1,1;\n"
                            "        ConstructedParam1 = \"20 04\",0x0010,3,6,\"MAC\",\"u\",{\"a\"},\"h\";\n"
                            "        1_Vendor = 1;\n"));
    // Param2 is the one counted: its type 0xCC has a new code only. This is the value the copy has
    // to reach by itself further down.
    ASSERT_EQ(source.Params()->m_nNewCodeOnlyParams, 1);

    RecordingHost host;
    CTARNODoc target(host);
    auto* copy = dynamic_cast<ParamSection*>(target.CreateSectionCopy(*source.Params()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_headerComments.behind, "header");
    // The pasted parameters count themselves.
    EXPECT_EQ(copy->m_nNewCodeOnlyParams, 1);
    EXPECT_EQ(EntryKeywords(copy), EntryKeywords(source.Params()));
    auto* param = dynamic_cast<ParamEntry*>(copy->FindEntry(kParamN, 1));
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(PairTexts(param->m_enumList), (Strings{"0|Off", "1|On"}));
    EXPECT_EQ(PairTexts(param->RangesList()), (Strings{"0|1"}));
    auto* constructed = dynamic_cast<ConstructedParamEntry*>(copy->FindEntry(EntryKindValue(EK_ConstructedParam), 1));
    ASSERT_NE(constructed, nullptr);
    EXPECT_EQ(constructed->m_strLinkPath, "20 04");
    EXPECT_EQ(constructed->m_nDataType, CDT_EthMacAddr);
    EXPECT_EQ(constructed->Members(MS_Units)[0], "a");
    // Written alike, but for the header of the file.
    TextWriter written;
    copy->DumpEDS(&written);
    // Comparing the whole text also covers what is not looked at one by one above, such as the
    // fixed bits of ProxyParam3 and the vendor keyword.
    EXPECT_EQ(written.Data(), source.Write());

    // Pasting a parameter of such a type into a section saved with the obsolete codes makes it
    // use the new ones, and says so once.
    ParamsDoc obsolete;
    // The type code 2 is an obsolete one, and no parameter here needs a new code, so the section
    // is set to be saved with obsolete codes.
    ASSERT_TRUE(obsolete.Read("[Params]\n        Param1 = 0,,,0x0000,2,2,\"N\",\"\",\"\",0,1,0;\n"));
    ASSERT_TRUE(obsolete.Params()->m_bSaveWithObsoleteCodes);
    EntryId id{9, kParamN};
    Entry* pasted = obsolete.Params()->AddEntry(nullptr, &id);
    ASSERT_NE(pasted, nullptr);
    // The entry made by AddEntry does not count yet. Copy brings in the type 0xCC, and with it the
    // count goes from 0 to 1, the obsolete codes are given up and the box appears.
    pasted->Copy(source.Param(kParamN, 2), &obsolete.doc);
    EXPECT_FALSE(obsolete.Params()->m_bSaveWithObsoleteCodes);
    EXPECT_EQ(obsolete.Params()->m_nNewCodeOnlyParams, 1);
    EXPECT_EQ(obsolete.Boxes().size(), 1u);
    // The count goes from 1 to 0 and the second call leaves it there. It must not pass below zero.
    obsolete.Params()->LowerNewCodeOnlyParamCount();
    obsolete.Params()->LowerNewCodeOnlyParamCount();
    EXPECT_EQ(obsolete.Params()->m_nNewCodeOnlyParams, 0);
}

TEST(ParamSectionModelTest, ReadEntriesStandWhereAddingThemOneByOneWouldPutThem)
{
    // Parameters of the three kinds, constructed parameters and vendor keywords in a random
    // order: the one-step placement of the reader and AddEntry one by one agree.
    std::mt19937 random(20261008);
    for (int round = 0; round < 20; ++round) {
        ParamsDoc one;
        ParamsDoc step;
        auto* byOne = dynamic_cast<ParamSection*>(one.doc.CreateSection(kSectionKindParams));
        auto* inStep = dynamic_cast<ParamSection*>(step.doc.CreateSection(kSectionKindParams));
        std::vector<std::unique_ptr<Entry>> read;
        std::set<std::pair<int, int>> used;
        for (int i = 0; i < 40; ++i) {
            // 0 to 2 pick the three kinds of ParamEntry, 3 to 5 the three constructed kinds, and 6
            // a vendor keyword.
            const int pick = static_cast<int>(random() % 7);
            // Makes an entry for the current pick. Each call for a parameter draws a new number
            // from the generator, so two calls do not give equal entries; the second one is made
            // equal by hand below.
            auto make = [&]() -> std::unique_ptr<Entry> {
                if (pick == 6)
                    return std::make_unique<NewVendSpecEntry>("Vendor" + std::to_string(i));
                const int kind = pick < 3 ? EntryKindValue(EK_Normal + pick)
                                          : EntryKindValue(EK_ConstructedParam + pick - 3);
                auto entry = pick < 3 ? std::unique_ptr<Entry>(std::make_unique<ParamEntry>(kind, 0))
                                      : std::unique_ptr<Entry>(std::make_unique<ConstructedParamEntry>());
                entry->m_dwKind = static_cast<ItemKind>(kind) | 0x0A;
                entry->m_nNumber = static_cast<uint32_t>(random() % 50);
                return entry;
            };
            auto a = make();
            // insert tells whether the pair of kind and number is new. A repeat is left out of
            // both sections, because AddEntry refuses a number already in use for its kind. Vendor
            // keywords need no such test, as each carries its own loop index.
            if (!a->IsVendorSpecific() && !used.insert({a->GetEntryKindValue(), static_cast<int>(a->m_nNumber)}).second)
                continue;
            auto b = make();
            // Without these assignments b would keep the number of its own draw, and the two
            // sections would hold different entries.
            b->m_dwKind = a->m_dwKind;
            b->m_nNumber = a->m_nNumber;
            b->m_strKeywordStem = a->m_strKeywordStem;
            if (a->IsVendorSpecific())
                byOne->AddVendSpecEntry(std::move(a));
            else
                byOne->AddEntry(std::move(a), nullptr);
            read.push_back(std::move(b));
        }
        // The entries are handed over at once, in the order they were made, as a reader would
        // deliver them. Ownership of all of them passes to the section.
        inStep->AdoptReadEntries(std::move(read));
        ASSERT_EQ(EntryKeywords(inStep), EntryKeywords(byOne)) << round;
        for (int i = 0; inStep->GetEntry(i); ++i)
            EXPECT_EQ(inStep->GetEntry(i)->m_dwKind, byOne->GetEntry(i)->m_dwKind);
        // The counters are compared too, since the one-step placement has to set them without
        // passing through AddEntry for each entry.
        EXPECT_EQ(inStep->m_nEntryCount, byOne->m_nEntryCount);
        EXPECT_EQ(inStep->m_nNormalCount, byOne->m_nNormalCount);
        EXPECT_EQ(inStep->m_nProxyCount, byOne->m_nProxyCount);
        EXPECT_EQ(inStep->m_nProxiedCount, byOne->m_nProxiedCount);
    }
}
