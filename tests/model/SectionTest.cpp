/*
 * Tests how a section keeps its entries: where a new entry lands, which numbers are refused or
 * proposed, and how entries are found, removed and copied. The sections report to a recording
 * document, whose lists show which entries were destroyed, and the recording host collects message
 * boxes, so a refusal is checked by its null result and by its text. Sections in one document can
 * affect each other, as the connection managers do by sharing numbers, so each test starts with a
 * fresh document.
 */
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextWriter.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

// An entry's m_dwKind joins these kinds with a low byte that depends on the section: kNormal
// becomes 0x020A in [Params] and 0x020C in [Assembly]. Entries are sorted by kind, so the size of
// these values decides the order in the section.
constexpr int kNormal = 0x200;
constexpr int kProxy = 0x300;
constexpr int kTest = 0x500;
constexpr int kArray = 0x1A00;

std::vector<std::string> Keywords(const Section& section)
{
    std::vector<std::string> keywords;
    for (int i = 0; section.GetEntry(i); ++i)
        keywords.push_back(section.GetEntry(i)->GetKeyword());
    return keywords;
}

class SectionTest : public ::testing::Test {
protected:
    // Puts a section into the document and answers it.
    TestSection& AddSection(ItemKind word, const std::string& keyword, const std::string& stem = {}, int instance = 0)
    {
        auto section = std::make_unique<TestSection>(doc, word, keyword, stem, instance);
        return *static_cast<TestSection*>(doc.InsertSection(std::move(section)));
    }

    // The host must stand before the document, which is built from it; members are built in the
    // order of declaration and destroyed in reverse.
    RecordingHost host;
    RecordingDocument doc{host};
};

}  // namespace

TEST_F(SectionTest, NumberedEntriesStandInOrderOfKindAndNumber)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    params.Add(kNormal, 1);
    params.Add(kNormal, 3);
    // Number 2 arrives after 3 and must still be placed between 1 and 3.
    params.Add(kNormal, 2);
    params.Add(kProxy, 1, "ProxyParam");
    EXPECT_EQ(Keywords(params), (std::vector<std::string>{"Param1", "Param2", "Param3", "ProxyParam1"}));
    EXPECT_EQ(params.m_nNormalCount, 3);
    EXPECT_EQ(params.m_nProxyCount, 1);
    EXPECT_EQ(params.m_nEntryCount, 4);
    EXPECT_EQ(params.GetEntry(0)->m_dwKind, 0x020Au);
}

TEST_F(SectionTest, VendorEntriesAreAppendedAndKindsAboveThemGoAfter)
{
    TestSection& assembly = AddSection(kAssemblyWord, "Assembly", "Assem");
    Entry* vendor = assembly.AddVendSpecEntry(nullptr);
    EXPECT_EQ(vendor->m_dwKind, 0x190Cu);
    // Kind 0x1A00 lies above the vendor kind 0x1900 and goes behind the vendor entry, while Assem1
    // with 0x200 goes before it although it is added last.
    assembly.Add(kArray, 1, "Array");
    assembly.Add(kNormal, 1);
    ASSERT_EQ(assembly.GetEntryListSize(), 3);
    EXPECT_EQ(assembly.GetEntry(0)->GetKeyword(), "Assem1");
    EXPECT_EQ(assembly.GetEntry(1), vendor);
    EXPECT_EQ(assembly.GetEntry(2)->GetKeyword(), "Array1");
    EXPECT_EQ(assembly.m_nEntryCount, 3);
    EXPECT_EQ(assembly.m_nNormalCount, 1);
}

TEST_F(SectionTest, NewVendorEntryCarriesTheDocumentsVendorId)
{
    // The vendor code of the [Device] section supplies the number in the keyword of a new vendor
    // entry in another section. The two empty fields of that entry are the comments before and
    // behind its keyword; it starts without any value.
    AddSection(0x010E0002, "Device").m_nVendorCode = 42;
    TestSection& port = AddSection(kPortWord, "Port", "Port");
    auto* entry = dynamic_cast<NewVendSpecEntry*>(port.AddVendSpecEntry(nullptr));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetKeyword(), "42_Vendor_Specific");
    EXPECT_EQ(entry->m_fields, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(entry->m_dwKind, 0x190Fu);
}

TEST_F(SectionTest, DuplicateNumbersAreRefusedWithAPlainBox)
{
    host.settings.expertMode = 1;  // the refusal is shown all the same
    TestSection& assembly = AddSection(kAssemblyWord, "Assembly", "Assem");
    // AssemExa and Assem share one range of numbers, so AssemExa5 blocks Assem5; the (Exa) in the
    // message stands for either name.
    assembly.Add(kNormal, 5, "AssemExa");
    EXPECT_EQ(assembly.Add(kNormal, 5, "Assem"), nullptr);
    assembly.Add(kProxy, 2, "ProxyAssem");
    EXPECT_EQ(assembly.Add(kProxy, 2, "ProxyAssem"), nullptr);
    assembly.Add(0xB00, 1, "Variant");
    EXPECT_EQ(assembly.Add(0xB00, 1, "VariantExa"), nullptr);
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    params.Add(kNormal, 5);
    EXPECT_EQ(params.Add(kNormal, 5), nullptr);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{
                                   "Assem(Exa)5 already exists. It can't be added.",
                                   "ProxyAssem(Exa)2 already exists. It can't be added.",
                                   "Variant(Exa)1 already exists. It can't be added.",
                                   "Param5 already exists. It can't be added.",
                               }));
    EXPECT_EQ(host.boxes[0].caption, "TARNO");
    EXPECT_EQ(assembly.GetEntryListSize(), 3);
    EXPECT_EQ(assembly.m_nNormalCount, 1);
    EXPECT_EQ(params.m_nEntryCount, 1);
}

TEST_F(SectionTest, ConnectionNumbersAreSharedAcrossConnectionManagers)
{
    TestSection& main = AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    TestSection& second = AddSection(kConnectionManagerWord, "Connection Manager1", "Connection", 1);
    main.Add(kNormal, 2);
    // The number is held by the other connection manager, and the message names the section that
    // has it.
    EXPECT_EQ(second.Add(kNormal, 2), nullptr);
    EXPECT_EQ(host.BoxTexts(),
              (std::vector<std::string>{"Connection2 already exists in [Connection Manager]. It can't be added."}));
    EXPECT_NE(second.Add(kNormal, 3), nullptr);
}

TEST_F(SectionTest, AddWithoutIdMakesNoDuplicateTest)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    params.Add(kNormal, 1);
    auto twin = std::make_unique<TestEntry>("Param", 0x020A);
    twin->m_nNumber = 1;
    // AddEntry takes a ready entry as it is, without the number test that Add makes, so a caller
    // who needs unique numbers has to check first.
    EXPECT_NE(params.AddEntry(std::move(twin), nullptr), nullptr);
    EXPECT_EQ(params.GetEntryListSize(), 2);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SectionTest, NextNumberOfKind)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    EXPECT_EQ(params.GetNextEntryNumberOfKind(kTest), 1);
    EXPECT_EQ(params.GetNextEntryNumberOfKind(kNormal), 1);
    params.Add(kNormal, 2);
    params.Add(kNormal, 3);
    EXPECT_EQ(params.GetNextEntryNumberOfKind(kNormal), 1);
    params.Add(kNormal, 1);
    params.Add(kNormal, 5);
    // The lowest free number is proposed, not the highest plus one: 1, 2, 3 and 5 are taken, which
    // gives 4.
    EXPECT_EQ(params.GetNextEntryNumberOfKind(kNormal), 4);

    // AssemExa numbers like Assem.
    TestSection& assembly = AddSection(kAssemblyWord, "Assembly", "Assem");
    assembly.Add(kNormal, 1);
    EXPECT_EQ(assembly.GetNextEntryNumberOfKind(0x1600), 2);
}

TEST_F(SectionTest, NextNumberOfKindCountsAllConnectionManagersExceptMainConnections)
{
    TestSection& main = AddSection(kConnectionManagerWord, "Connection Manager", "Connection");
    TestSection& second = AddSection(kConnectionManagerWord, "Connection Manager1", "Connection", 1);
    main.Add(kNormal, 1);
    second.Add(kNormal, 2);
    main.Add(kProxy, 1, "ProxyConnect");
    second.Add(kProxy, 2, "ProxyConnect");
    // Asked for main connections, the first manager counts its own entries only: it holds 1, so 2
    // is proposed although the second manager has a Connection2. The second manager counts both,
    // finds 1 and 2 taken and proposes 3. Proxy numbers are counted over both managers even when
    // the first one is asked.
    EXPECT_EQ(main.GetNextEntryNumberOfKind(kNormal), 2);
    EXPECT_EQ(second.GetNextEntryNumberOfKind(kNormal), 3);
    EXPECT_EQ(main.GetNextEntryNumberOfKind(kProxy), 3);
}

TEST_F(SectionTest, NextEntryNumber)
{
    TestSection& groups = AddSection(kGroupsWord, "Groups", "Group");
    groups.Add(kNormal, 1);
    groups.Add(kNormal, 2);
    EXPECT_EQ(groups.GetNextEntryNumber(), 3);

    TestSection& port = AddSection(kPortWord, "Port", "Port");
    auto keywordEntry = std::make_unique<TestEntry>("Port", 0x010F);
    port.AddEntry(std::move(keywordEntry), nullptr);
    port.Add(kNormal, 1);
    port.Add(kNormal, 2);
    EXPECT_EQ(port.GetNextEntryNumber(), 3);

    // Without its keyword entry the run is counted from the first position.
    TestSection& capacity = AddSection(kCapacityWord, "Capacity", "TSpec");
    capacity.Add(0xC00, 1);
    capacity.Add(0xC00, 3);
    // 1 and 3 are taken, so the run breaks after 1 and the gap at 2 is proposed.
    EXPECT_EQ(capacity.GetNextEntryNumber(), 2);
}

TEST_F(SectionTest, NextEntryNumberBehindAKeywordEntryIsNeverTaken)
{
    // Numbers held by the PortN after the keyword entry, and the number proposed.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{1, 2}, 3}, {{1, 3}, 2}, {{2, 3}, 1}, {{1, 2, 4}, 3}, {{}, 1},
    };
    for (const auto& [numbers, proposed] : cases) {
        RecordingHost host;
        RecordingDocument doc{host};
        auto* port = static_cast<TestSection*>(
            doc.InsertSection(std::make_unique<TestSection>(doc, kPortWord, "Port", "Port", 0)));
        // The keyword entry takes position 0, so PortN stands at position N only as long as no
        // number is missing. With 2 and 3 held, Port2 stands at position 1 and the answer must
        // still be 1.
        port->AddEntry(std::make_unique<TestEntry>("Port", 0x010F), nullptr);
        for (int n : numbers)
            port->Add(kNormal, n);
        EXPECT_EQ(port->GetNextEntryNumber(), proposed) << ::testing::PrintToString(numbers);
    }
}

TEST_F(SectionTest, Lookup)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    Entry* param12 = params.Add(kNormal, 12);
    Entry* vendor = params.AddVendSpecEntry(std::make_unique<NewVendSpecEntry>("1_MyKey"));
    EXPECT_EQ(params.FindEntryByKeyword("param12"), param12);
    // An entry is found by its number, however the number is written.
    EXPECT_EQ(params.FindEntryByKeyword("PARAM012"), param12);
    EXPECT_EQ(params.FindEntryByKeyword("1_mykey"), vendor);
    EXPECT_EQ(params.FindEntryByKeyword("Param1"), nullptr);
    EXPECT_EQ(params.FindEntryByKeyword("ProxyParam12"), nullptr);

    int index = -7;
    EXPECT_EQ(params.FindEntry(kNormal, 12, &index), param12);
    EXPECT_EQ(index, 0);
    // After a miss the index reads 0 just as after the hit on the first entry, so the returned
    // pointer alone tells whether something was found.
    EXPECT_EQ(params.FindEntry(kProxy, 12, &index), nullptr);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(params.GetEntry(-1), nullptr);
    EXPECT_EQ(params.GetEntry(2), nullptr);
}

TEST_F(SectionTest, RemoveEntry)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    TestSection& groups = AddSection(kGroupsWord, "Groups", "Group");
    Entry* param1 = params.Add(kNormal, 1);
    params.Add(kNormal, 2);
    Entry* group1 = groups.Add(kNormal, 1);

    EXPECT_FALSE(params.RemoveEntry(group1));
    EXPECT_TRUE(doc.destroying.empty());
    EXPECT_EQ(params.m_nEntryCount, 2);

    EXPECT_TRUE(params.RemoveEntry(param1));
    // The entry is gone by now; the pointer serves only to compare addresses and must not be
    // dereferenced.
    EXPECT_EQ(doc.destroyed, (std::vector<EDSItem*>{param1}));
    // A removal outside the history: the document layer drops its steps and keeps the mark.
    EXPECT_EQ(doc.destroying, (std::vector<EDSItem*>{param1}));
    EXPECT_EQ(Keywords(params), (std::vector<std::string>{"Param2"}));
    EXPECT_EQ(params.m_nNormalCount, 1);
    EXPECT_EQ(params.m_nEntryCount, 1);

    // Without per-kind numbering the counter stays as it was.
    EXPECT_TRUE(groups.RemoveEntry(group1));
    EXPECT_EQ(groups.m_nNormalCount, 1);
    EXPECT_EQ(groups.m_nEntryCount, 0);
}

TEST_F(SectionTest, DestroyedSectionTellsTheDocumentOfEveryEntry)
{
    auto section = std::make_unique<TestSection>(doc, kParamsWord, "Params", "Param");
    Entry* a = section->Add(kNormal, 1);
    Entry* b = section->AddVendSpecEntry(nullptr);
    // The section was not inserted into the document, so this destroys it here and its entries
    // with it, reported in list order.
    section.reset();
    EXPECT_EQ(doc.destroyed, (std::vector<EDSItem*>{a, b}));
}

TEST_F(SectionTest, CopyRecreatesEveryEntry)
{
    TestSection& source = AddSection(kAssemblyWord, "Assembly", "Assem");
    source.m_nInstance = 0;
    // A tree item that is not null, so that the null in the copy proves it isn't carried over.
    source.m_hTreeItem = &source;
    Entry* assem = source.Add(kNormal, 3);
    assem->m_strName = "Inputs";
    auto vendor = std::make_unique<NewVendSpecEntry>("1_Key");
    vendor->m_fields = {"before", "behind", "", "7", ""};
    source.AddVendSpecEntry(std::move(vendor));
    source.Add(kArray, 1, "Array");

    RecordingDocument other(host);
    TestSection copy(other, 0, "", "");
    // A lookup that misses before the copy: the same keyword must be found afterwards, so the miss
    // may not stick.
    EXPECT_EQ(copy.FindEntryByKeyword("1_Key"), nullptr);
    copy.Copy(&source, nullptr);
    EXPECT_EQ(copy.m_dwKind, kAssemblyWord);
    EXPECT_EQ(copy.m_strSectionKeyword, "Assembly");
    EXPECT_EQ(copy.m_strKeywordStem, "Assem");
    EXPECT_EQ(copy.m_hTreeItem, nullptr);
    ASSERT_EQ(copy.GetEntryListSize(), 3);
    EXPECT_EQ(copy.GetEntry(0)->GetDisplayName(), "Assem3 - Inputs");
    EXPECT_EQ(copy.GetEntry(0)->m_dwKind, 0x020Cu);
    auto* copiedVendor = dynamic_cast<NewVendSpecEntry*>(copy.GetEntry(1));
    ASSERT_NE(copiedVendor, nullptr);
    EXPECT_EQ(copiedVendor->GetKeyword(), "1_Key");
    EXPECT_EQ(copiedVendor->m_fields, (std::vector<std::string>{"before", "behind", "", "7", ""}));
    EXPECT_EQ(copiedVendor->m_dwKind, 0x190Cu);
    // The copies are found by the keywords they took.
    EXPECT_EQ(copy.FindEntryByKeyword("1_key"), copiedVendor);
    EXPECT_EQ(copy.GetEntry(2)->GetEntryKindValue(), kArray);
    EXPECT_EQ(copy.GetEntry(2)->m_nNumber, 1u);
}

TEST_F(SectionTest, BaseOperations)
{
    TestSection& params = AddSection(kParamsWord, "Params", "Param");
    TextWriter out;
    // The qualified name calls the base version past any override; it writes nothing and reports
    // itself in a box.
    params.Section::DumpEDS(&out);
    EXPECT_EQ(out.Data(), "");
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{"Section::DumpEDS"}));
    EXPECT_FALSE(params.Section::Parse(nullptr));

    params.Add(kNormal, 1);
    // This pointer refers into the section's own list, so DeleteAllEntries has to clear it or it
    // would dangle.
    params.m_pClassEntry = params.GetEntry(0);
    EXPECT_TRUE(params.DeleteAllEntries());
    EXPECT_EQ(params.GetEntryListSize(), 0);
    EXPECT_EQ(params.m_pClassEntry, nullptr);
}
