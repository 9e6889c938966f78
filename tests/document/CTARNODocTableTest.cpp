// The document's section table and factory: presence, order, refusals, kind words.

#include "document/CTARNODoc.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Builds documents in memory, puts sections into them through the factory and reads the table
// back, with a recording host in place of the user interface. The host's preset answers decide how
// a prompt ends, and its lists keep the boxes shown and the items destroyed. A refused section
// comes back as a null pointer, so the tests look at the pointer first and then at the cancelled
// flag, the boxes or the presence of the kind. Whatever order sections are created in, the table
// sorts them by kind, and the tests rely on that when they index into it.
struct NewDoc {
    RecordingHost host;
    // Declared after the host because it holds on to it: members go in reverse order, and the
    // document still reports destroyed items to the host while it is being destroyed.
    CTARNODoc doc{host};
};

// Takes the names in table order and keeps repeats, so one comparison covers presence, order and
// number.
std::vector<std::string> Keywords(const CTARNODoc& doc)
{
    std::vector<std::string> keywords;
    for (const auto& section : doc.m_sections)
        keywords.push_back(section->m_strSectionKeyword);
    return keywords;
}

}  // namespace

TEST(CTARNODocTableTest, IOInfoAndVariantIOInfoShareOnePresence)
{
    NewDoc d;
    Section* variant = d.doc.CreateSection(kSectionKindVariantIOInfo);
    ASSERT_NE(variant, nullptr);
    // Only the variant was created, yet the plain kind counts as present too.
    EXPECT_TRUE(d.doc.HasSection(kSectionKindIOInfo));
    EXPECT_EQ(d.doc.CreateSection(kSectionKindIOInfo), nullptr);
    // Removal has to clear the shared presence for both kinds. The next two lines check this from
    // each side: one asks for the variant, the other creates the plain section.
    EXPECT_TRUE(d.doc.RemoveSection(variant));
    EXPECT_FALSE(d.doc.HasSection(kSectionKindVariantIOInfo));
    EXPECT_NE(d.doc.CreateSection(kSectionKindIOInfo), nullptr);
    // The refusal of the second section was silent; the null pointer is the only sign of it.
    EXPECT_TRUE(d.host.boxes.empty());
}

TEST(CTARNODocTableTest, SectionsStandInKindOrderVendorSectionsAtTheEnd)
{
    NewDoc d;
    // The creation order is deliberately wrong, with the end comment first and the file section
    // last, so the expected order can only come from sorting.
    d.doc.CreateSection(kSectionKindEndComment);
    Section* first = d.doc.CreateSection(kSectionKindVendorSpecific);
    Section* second = d.doc.CreateSection(kSectionKindVendorSpecific);
    // The last argument is the N of the name. This section is created before the plain [Connection
    // Manager] and must still stand behind it.
    d.doc.CreateSection(kSectionKindConnectionManager, false, nullptr, 2);
    d.doc.CreateSection(kSectionKindConnectionManager);
    d.doc.CreateSection(kSectionKindParams);
    d.doc.CreateSection(kSectionKindFile);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Vendor-specific sections may repeat, so their kind is never marked present, even with two in
    // the table.
    EXPECT_FALSE(d.doc.HasSection(kSectionKindVendorSpecific));
    EXPECT_EQ(Keywords(d.doc), (std::vector<std::string>{"File", "Params", "Connection Manager",
                                                         "Connection Manager2", "0_Vendor_Section",
                                                         "0_Vendor_Section", "End Comment"}));
    // Index 4 follows File, Params, Connection Manager and Connection Manager2. Both vendor
    // sections have the same name, so only the pointer shows that the earlier one stayed in front.
    EXPECT_EQ(d.doc.m_sections[4].get(), first);
    EXPECT_EQ(d.doc.FindSection(kSectionKindConnectionManager, 0)->m_strSectionKeyword, "Connection Manager");
    EXPECT_EQ(d.doc.FindSection(kSectionKindConnectionManager, 2)->m_nInstance, 2);
    // A [Connection ManagerN] neither makes [Connection Manager] present nor is refused by it.
    EXPECT_EQ(d.doc.CreateSection(kSectionKindConnectionManager, false, nullptr, 2), nullptr);
    // Only an equal N is refused: 2 is taken, 3 is still free.
    EXPECT_NE(d.doc.CreateSection(kSectionKindConnectionManager, false, nullptr, 3), nullptr);
}

TEST(CTARNODocTableTest, RefusalsAndTheirMessages)
{
    NewDoc d;
    bool cancelled = false;
    // Without a [Port] section there is no N to choose from. The caller sees this as a
    // cancellation, besides the box.
    EXPECT_EQ(d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled), nullptr);
    EXPECT_TRUE(cancelled);
    Section* port = d.doc.CreateSection(kSectionKindPort);
    // A vendor-specific entry is not a PortN, so a [Port] holding nothing else is refused in the
    // same way.
    port->AddVendSpecEntry(nullptr);
    // Reset so that the second refusal has to set the flag itself.
    cancelled = false;
    EXPECT_EQ(d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled), nullptr);
    EXPECT_TRUE(cancelled);
    // Kinds run from 1 to 120; 0 and 121 are the nearest values outside.
    EXPECT_EQ(d.doc.CreateSection(0), nullptr);
    EXPECT_EQ(d.doc.CreateSection(121), nullptr);
    EXPECT_EQ(d.host.BoxTexts(), (std::vector<std::string>{"[Connection ManagerN] cannot be added without a PortN in [Port]",
                                                           "[Connection ManagerN] cannot be added without a PortN in [Port]",
                                                           "Unrecognized Section", "Unrecognized Section"}));
    // The check for a PortN comes before the prompt, so the host was not asked in either case.
    EXPECT_EQ(d.host.connectionManagerRequests, 0);
}

TEST(CTARNODocTableTest, InternationalizationAsksOnlyWhenAskedTo)
{
    NewDoc d;
    d.host.internationalizationAnswer = IDCANCEL;
    bool cancelled = false;
    EXPECT_EQ(d.doc.CreateSection(kSectionKindInternationalization, true, &cancelled), nullptr);
    EXPECT_TRUE(cancelled);
    // The host would still answer cancel, so a section here proves that it was not asked. It also
    // shows that the cancelled attempt did not leave the kind marked as present.
    EXPECT_NE(d.doc.CreateSection(kSectionKindInternationalization, false, &cancelled), nullptr);
}

TEST(CTARNODocTableTest, KindWordsFollowTheDocumentType)
{
    // The low half of the word is the kind number, here 3 and 4, while the high half depends on
    // the document. DeviceNet without safety gives 0x01000003, and the safety flag alone turns it
    // into 0x01080003. The CompoNet device word differs only for CompoNet itself.
    const struct {
        NetworkType type;
        bool safety;
        ItemKind devClass;
        ItemKind compoNetDevice;
    } cases[] = {
        {NetworkType::CompoNet, false, 0x01080003, 0x010E0004}, {NetworkType::ControlNet, false, 0x01080003, 0x01060004}, {NetworkType::DeviceNet, false, 0x01000003, 0x01060004},
        {NetworkType::DeviceNet, true, 0x01080003, 0x01060004},  {NetworkType::EtherNetIP, false, 0x01080003, 0x01060004}, {NetworkType::Generic, false, 0x01000003, 0x01060004},
    };
    for (const auto& c : cases) {
        NewDoc d;
        // Type and flag are set before the sections are created, as the factory picks the word
        // from them.
        d.doc.m_networkType = c.type;
        d.doc.m_bSafety = c.safety;
        EXPECT_EQ(d.doc.CreateSection(kSectionKindDeviceClassification)->m_dwKind, c.devClass) << c.type;
        EXPECT_EQ(d.doc.CreateSection(kSectionKindCompoNetDevice)->m_dwKind, c.compoNetDevice) << c.type;
    }
    NewDoc d;
    // The low half again equals the kind: 102 is 0x66, hence 0x01000066. No type is set on this
    // document, so these words are those of a default one.
    const struct {
        int kind;
        ItemKind word;
        const char* keyword;
    } words[] = {
        {1, 0x010E0001, "File"},
        {6, 0x00000006, "IO_Info"},
        {10, 0x0101000A, "Params"},
        {24, 0x01040018, "TCP/IP Interface Class"},
        {84, 0x01060054, "Time Sync Class"},
        {102, 0x01000066, "Modbus Mapper"},
        {112, 0x01060070, "Process Measurement Value Object"},
        {119, 0x01000077, "0_Vendor_Section"},
        {120, 0x010E0078, "End Comment"},
    };
    for (const auto& w : words) {
        Section* section = d.doc.CreateSection(w.kind);
        ASSERT_NE(section, nullptr) << w.kind;
        EXPECT_EQ(section->m_dwKind, w.word) << w.kind;
        EXPECT_EQ(section->m_strSectionKeyword, w.keyword) << w.kind;
    }
}

TEST(CTARNODocTableTest, DestroyedItemsAreToldToTheHostAlsoWhenTheDocumentGoes)
{
    // Outlives the inner block, so it can still be read after the document has gone.
    RecordingHost host;
    // Both pointers dangle once the block ends. They serve only as addresses to compare and must
    // not be dereferenced.
    EDSItem* section = nullptr;
    EDSItem* entry = nullptr;
    {
        CTARNODoc doc(host);
        Section* params = doc.CreateSection(kSectionKindParams);
        section = params;
        entry = params->AddVendSpecEntry(nullptr);
    }
    // Nothing was removed by hand; the destruction of the document reports both, the section
    // before its entry.
    EXPECT_EQ(host.destroyedItems, (std::vector<EDSItem*>{section, entry}));
}

TEST(CTARNODocTableTest, DeleteContentsEmptiesNames)
{
    NewDoc d;
    d.doc.CreateSection(kSectionKindFile);
    d.doc.m_strDescription = "x";
    EXPECT_EQ(d.doc.m_strEDSName, "<No Name>");
    d.doc.DeleteContents();
    EXPECT_TRUE(d.doc.m_sections.empty());
    // The name becomes empty and does not return to the "<No Name>" a new document starts with.
    EXPECT_EQ(d.doc.m_strEDSName, "");
    EXPECT_EQ(d.doc.m_strDescription, "");
    EXPECT_FALSE(d.doc.HasSection(kSectionKindFile));
}

TEST(CTARNODocTableTest, CopyOfAVendorSectionKeepsEveryEntry)
{
    NewDoc source;
    Section* from = source.doc.CreateSection(kSectionKindVendorSpecific);
    // Set directly, without RenameSection; the copy must take this name and not the factory's
    // default.
    from->m_strSectionKeyword = "Class1_Vendor1";
    auto* entry = static_cast<NewVendSpecEntry*>(from->AddVendSpecEntry(nullptr));
    entry->m_strKeywordStem = "Key";
    // Empty fields in the middle and at the end are the ones a copy could easily drop; all five
    // must arrive.
    entry->m_fields = {"before", "", "", "1", ""};
    NewDoc target;
    Section* copy = target.doc.CreateSectionCopy(*from);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strSectionKeyword, "Class1_Vendor1");
    ASSERT_EQ(copy->GetEntryListSize(), 1);
    EXPECT_EQ(static_cast<NewVendSpecEntry*>(copy->GetEntry(0))->m_fields, entry->m_fields);
}

TEST(CTARNODocTableTest, AdditionalConnectionManagerTakesTheNOfAPortN)
{
    NewDoc d;
    // Built by hand because the test needs ports with chosen numbers, 3 and 5.
    auto port = std::make_unique<TestSection>(d.doc, kPortWord, "Port", "Port");
    // Stands first in the list, so the N cannot be taken from an entry's position.
    port->AddVendSpecEntry(nullptr);
    port->Add(EntryKindValue(EK_Normal), 3);
    port->Add(EntryKindValue(EK_Normal), 5);
    // The document owns the section from here on; port is null afterwards.
    d.doc.InsertSection(std::move(port));

    bool cancelled = false;
    Section* first = d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_strSectionKeyword, "Connection Manager3");
    EXPECT_EQ(first->m_nInstance, 3);
    // The one chosen exists already: nothing, and not cancelled.
    EXPECT_EQ(d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled), nullptr);
    EXPECT_FALSE(cancelled);
    d.host.connectionManagerN = 5;
    EXPECT_EQ(d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled)->m_nInstance, 5);
    d.host.connectionManagerAnswer = IDCANCEL;
    EXPECT_EQ(d.doc.CreateSection(kSectionKindAdditionalConnectionManager, false, &cancelled), nullptr);
    EXPECT_TRUE(cancelled);
    // Four calls, four requests: the N that already existed was also asked for first and turned
    // down only after the answer.
    EXPECT_EQ(d.host.connectionManagerRequests, 4);
    EXPECT_TRUE(d.host.boxes.empty());
    EXPECT_FALSE(d.doc.HasSection(kSectionKindConnectionManager));
}

// The lookup by name follows the table: a section is found under its name, in any case, from
// its insertion on, under its new name after a rename, and no more once it is gone. The end
// comment, whose name is never written, and the section excepted are never found. Sections of
// one kind and instance are found in the order they came.
TEST(CTARNODocTableTest, SectionsAreFoundByTheirNameAsItChanges)
{
    NewDoc d;
    Section* first = d.doc.CreateSection(kSectionKindVendorSpecific);
    d.doc.RenameSection(*first, "MyData");
    Section* second = d.doc.CreateSection(kSectionKindVendorSpecific);
    // Renaming does not refuse a name that differs from another only in case, so two sections now
    // share one name for the lookup.
    d.doc.RenameSection(*second, "mydata");
    d.doc.CreateSection(kSectionKindEndComment);
    Section* file = d.doc.CreateSection(kSectionKindFile);

    EXPECT_EQ(d.doc.FindSectionByName("file"), file);
    // Leaving out the first section makes the search go on to the second.
    EXPECT_EQ(d.doc.FindSectionByName("MYDATA", first), second);
    EXPECT_EQ(d.doc.FindSectionByName("End Comment"), nullptr);
    // Both vendor sections have instance 0, so the one created earlier is found.
    EXPECT_EQ(d.doc.FindSection(kSectionKindVendorSpecific, 0), first);

    d.doc.RenameSection(*second, "Other");
    EXPECT_EQ(d.doc.FindSectionByName("mYdAtA"), first);
    EXPECT_FALSE(d.doc.IsSectionNameTaken("MyData", first));
    EXPECT_EQ(d.doc.FindSectionByName("OTHER"), second);

    EXPECT_TRUE(d.doc.RemoveSection(first));
    EXPECT_FALSE(d.doc.IsSectionNameTaken("MyData"));
    EXPECT_EQ(d.doc.FindSection(kSectionKindVendorSpecific, 0), second);

    // A copy is found under the name it took.
    NewDoc target;
    Section* copy = target.doc.CreateSectionCopy(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.doc.FindSectionByName("other"), copy);
    // Copying left the source as it was: the first vendor section is gone and the end comment
    // still stands last.
    EXPECT_EQ(Keywords(d.doc), (std::vector<std::string>{"File", "Other", "End Comment"}));
}

TEST(CTARNODocTableTest, ANewDocumentStartsWithTheSectionsOfItsType)
{
    // Each section with the keywords of the entries it starts with.
    const std::string file = "[File] File0 [Device] Device0 ";
    const std::string end = "[End Comment]";
    // Safety adds Class2 where the type already requires a classification. DeviceNet and Generic
    // have none without safety; with it DeviceNet gets Class1 and Class2, Generic only Class1.
    const struct {
        NetworkType type;
        bool safety;
        std::string sections;
    } cases[] = {
        {NetworkType::CompoNet, false,
         file + "[Device Classification] Class1 [CompoNet_Device] Device_Category0 " + end},
        {NetworkType::CompoNet, true,
         file + "[Device Classification] Class1 Class2 [CompoNet_Device] Device_Category0 " + end},
        {NetworkType::ControlNet, false, file + "[Device Classification] Class1 " + end},
        {NetworkType::ControlNet, true, file + "[Device Classification] Class1 Class2 " + end},
        {NetworkType::DeviceNet, false, file + end},
        {NetworkType::DeviceNet, true, file + "[Device Classification] Class1 Class2 " + end},
        {NetworkType::EtherNetIP, false, file + "[Device Classification] Class1 " + end},
        {NetworkType::EtherNetIP, true, file + "[Device Classification] Class1 Class2 " + end},
        {NetworkType::Generic, false, file + end},
        {NetworkType::Generic, true, file + "[Device Classification] Class1 " + end},
    };
    for (const auto& c : cases) {
        NewDoc d;
        d.doc.OnNewDocument();
        // Set before the type, so that the flag is already known when the type is applied.
        d.doc.SetSafety(c.safety);
        d.doc.SetEDSType(c.type);
        std::string sections;
        for (const auto& section : d.doc.m_sections) {
            sections += (sections.empty() ? "[" : " [") + section->m_strSectionKeyword + "]";
            // GetEntry returns null past the last entry, which ends the loop.
            for (int i = 0; const Entry* entry = section->GetEntry(i); ++i)
                sections += " " + entry->GetKeyword();
        }
        EXPECT_EQ(sections, c.sections) << NetworkTypes::ToNumber(c.type) << " safety " << c.safety;
        EXPECT_TRUE(d.host.boxes.empty());
    }
}
