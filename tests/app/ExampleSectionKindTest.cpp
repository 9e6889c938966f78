// A section kind is one record in its family's folder: a kind of the test's own, registered
// beside the standard kinds, is served by the tree, the Add Section dialog, Entry Properties,
// Copy Item, the references list, the form lookup and the network type of a file being read, with nothing
// in the window or the document written for it.

#include "ui/FormClassTable.h"
#include "app/NewSectionRows.h"
#include "app/ShellFixtures.h"
#include "ui/TreeChildOrder.h"
#include "document/CopyBuffer.h"
#include "document/EntryPropRules.h"
#include "document/FileNetworkType.h"
#include "document/NewEDSParser.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The example family's record: an EtherNet/IP object class whose ProxyN entries come before
// its NormalN entries, and whose presence in a file tells EtherNet/IP.
constexpr int kExampleKind = 121;  // no family uses it
constexpr ItemKind kExampleWord = 0x01000000 | kExampleKind;

constexpr EntryFormRow kExampleEntryForms[] = {{EK_Proxy, "ExampleProxyForm"}, {kAnyEntryKind, "ExampleEntryForm"}};
constexpr int kExampleRanks[] = {EK_Proxy, EK_Normal};
constexpr EntryPropChoice kExampleProps[] = {{"Normal", EK_Normal}, {"Proxy", EK_Proxy}};

constexpr SectionKindInfo kExample = {
    .kind = kExampleKind,
    .name = "Example Class",
    .classCode = "0x3FF",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::EtherNetIPCommonClass,
    .sectionForm = "ExampleSecForm",
    .entryForms = kExampleEntryForms,
    .treeOrder = TreeOrder::RankThenNumber,
    .rankList = kExampleRanks,
    .entryProps = {.rows = kExampleProps, .select = EntryPropSelect::RowOfKind, .stemBehindPrefix = "Example"},
    .copy = {.entries = CopyRefusals::kEntriesNotCopied},
    .network = {.presence = NetworkType::EtherNetIP},
};

SectionKindRegistry KindsWithExample()
{
    SectionKindRegistry kinds = SectionKindRegistry::Standard();
    kinds.Register(kExample, [](EDSDocument& doc, int) {
        return std::make_unique<ShellSection>(doc, kExampleWord, "Example Class", "Example");
    });
    return kinds;
}

std::vector<std::string> Keywords(const std::vector<Entry*>& entries)
{
    std::vector<std::string> keywords;
    for (const Entry* entry : entries)
        keywords.push_back(entry->GetKeyword());
    return keywords;
}

}  // namespace

TEST(ExampleSectionKindTest, EveryPartOfTheWindowServesAKindOfItsOwn)
{
    ASSERT_EQ(SectionKindRegistry::Standard().Find(kExampleKind), nullptr);
    const SectionKindRegistry kinds = KindsWithExample();
    ShellWindow window;

    // Its name and its section.
    EXPECT_EQ(kinds.FindByName("EXAMPLE class"), kExampleKind);
    std::unique_ptr<Section> made = kinds.Create(kExampleKind, *window.doc, 0);
    ASSERT_NE(made, nullptr);
    auto* section = window.doc->InsertSection(std::move(made));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetSectionKind(), kExampleKind);
    auto* example = static_cast<ShellSection*>(section);

    // Add Section lists it for EtherNet/IP and Generic, and among the object classes only.
    auto listed = [&](int filter, NetworkType type) {
        auto rows = BuildNewSectionRows(filter, type, false, kinds);
        return std::any_of(rows.begin(), rows.end(), [](const NewSectionRow& row) {
            return row.text == "[Example Class] (0x3FF)" && row.sectionKind == kExampleKind;
        });
    };
    EXPECT_TRUE(listed(NSF_All, NetworkType::EtherNetIP));
    EXPECT_TRUE(listed(NSF_OnlyObjectClass, NetworkType::Generic));
    EXPECT_FALSE(listed(NSF_All, NetworkType::DeviceNet));
    EXPECT_FALSE(listed(NSF_WithoutCommonObjectClass, NetworkType::EtherNetIP));

    // The tree: Proxy before Normal, each by N, vendor-specific entries last.
    Entry* normal2 = example->Add(EntryKindValue(EK_Normal), 2, "Example");
    Entry* vendor = AddVendorEntry(*example, "1_Vendor_Specific");
    Entry* proxy5 = example->Add(EntryKindValue(EK_Proxy), 5, "ProxyExample");
    Entry* normal1 = example->Add(EntryKindValue(EK_Normal), 1, "Example");
    std::vector<Entry*> children = {normal2, vendor, proxy5, normal1};
    EXPECT_TRUE(TreeChildOrder(kExampleKind, kinds).Sorts());
    TreeChildOrder::Sort(*example, children, kinds);
    EXPECT_EQ(Keywords(children), (std::vector<std::string>{"ProxyExample5", "Example1", "Example2", "1_Vendor_Specific"}));

    // Entry Properties: its rows, the row of the entry's kind, and its stem behind the prefix.
    EntryPropLayout layout = BuildEntryPropLayout(*proxy5, kinds);
    ASSERT_EQ(layout.rows.size(), 2u);
    EXPECT_EQ(layout.rows[1].text, "Proxy");
    EXPECT_EQ(layout.selectedRow, 1);
    EXPECT_TRUE(layout.numberEnabled);
    EXPECT_EQ(EntryPropRefusal(*proxy5, kinds), "");
    EXPECT_TRUE(ApplyEntryProp(*normal1, 7, EntryKindValue(EK_Proxy), kinds));
    EXPECT_EQ(normal1->GetKeyword(), "ProxyExample7");

    // Copy Item: the section is copied, its entries are not.
    EXPECT_EQ(CopyBuffer::CopyRefusal(*example, example, kinds), "");
    EXPECT_EQ(CopyBuffer::CopyRefusal(*normal2, example, kinds), "ExampleN entries cannot be copied.");
    EXPECT_EQ(CopyBuffer::CopyRefusal(*vendor, example, kinds), "");

    // The references list names the section of a referring entry.
    EXPECT_EQ(kinds.ReferencesRow(*proxy5, *normal2).rfind("[Example Class] - Example2", 0), 0u)
        << kinds.ReferencesRow(*proxy5, *normal2);
    EXPECT_EQ(SectionKindRegistry::Standard().ReferencesRow(*proxy5, *normal2).rfind("Unknown Section - ", 0), 0u);

    // The forms of the section and of its entries.
    EXPECT_EQ(FormClassTable::FormFor(example->m_dwKind, 0, kinds), "ExampleSecForm");
    EXPECT_EQ(FormClassTable::FormFor(proxy5->m_dwKind, 0, kinds), "ExampleProxyForm");
    EXPECT_EQ(FormClassTable::FormFor(normal2->m_dwKind, 0, kinds), "ExampleEntryForm");
    EXPECT_EQ(FormClassTable::FormFor(vendor->m_dwKind, 0, kinds), "NewVendSpecEntryForm");
    // Without the record the kind is unknown to all of them.
    EXPECT_EQ(FormClassTable::FormFor(example->m_dwKind, 0), "CTARNOView");
    EXPECT_FALSE(TreeChildOrder(kExampleKind).Sorts());
}

TEST(ExampleSectionKindTest, AFileIsTypedByWhatTheRecordSaysItsSectionTells)
{
    RecordingHost host;
    NewEDSParser parser(host);
    ASSERT_TRUE(parser.ReadText("[File]\n[Device]\n[Device Classification]\n[example CLASS]\n"));
    EXPECT_EQ(DecideFileNetworkType(parser, KindsWithExample()).type, NetworkType::EtherNetIP);
    // Without the record the section tells nothing, and neither does the rest of the file.
    EXPECT_EQ(DecideFileNetworkType(parser, SectionKindRegistry::Standard()).type, NetworkType::Unknown);
}
