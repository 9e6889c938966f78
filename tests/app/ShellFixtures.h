#pragma once
// A document with sections made by hand, a window that records what the item commands do to
// its tree and form and answers their dialogs from a script, and a host that passes the ends
// of items and documents on to the copy buffer, as the program's host does.

#include "document/CTARNODoc.h"
#include "document/CopyBuffer.h"
#include "document/ItemCommandUi.h"
#include "document/ItemCommands.h"
#include "document/NewEDSParser.h"
#include "model/NewVendSpecEntry.h"
#include "support/EdsFixtures.h"
#include "support/ModelFixtures.h"
#include "support/RecordingHost.h"

#include <memory>
#include <string>
#include <vector>

// A recording host that tells the copy buffer what is destroyed or leaves the document.
class BufferHost : public RecordingHost {
public:
    void OnItemDestroyed(CTARNODoc& doc, EDSItem* item) override
    {
        RecordingHost::OnItemDestroyed(doc, item);
        buffer.OnItemDestroyed(doc, item);
    }
    void OnDocumentChanged(CTARNODoc& doc, const DocumentChange& change) override
    {
        RecordingHost::OnDocumentChanged(doc, change);
        buffer.OnItemsRemoved(doc, change);
    }
    void OnDocumentDestroyed(CTARNODoc& doc) override
    {
        RecordingHost::OnDocumentDestroyed(doc);
        buffer.OnDocumentDestroyed(doc);
    }

    CopyBuffer buffer;
};

// An entry whose family values the item commands read can be set.
class ShellEntry : public TestEntry {
public:
    using TestEntry::TestEntry;
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kHooks = {
            .dataTypeText = [](const Entry& entry) { return Of(entry).m_strDataType; },
            .isDefaultSafetyConnection = [](const Entry& entry) { return Of(entry).m_bDefaultSafety; },
            .translatedKind = [](const Entry& entry) { return Of(entry).m_nTranslated; },
            .selectionNumber = [](const Entry& entry) { return Of(entry).m_nSelection; },
            .releaseIntlEntry = [](Entry& entry) { ++static_cast<ShellEntry&>(entry).m_nReleased; },
        };
        return kHooks;
    }
    void Copy(const EDSItem* source, EDSDocument* doc) override
    {
        TestEntry::Copy(source, doc);
        if (const auto* from = dynamic_cast<const ShellEntry*>(source))
            m_strDataType = from->m_strDataType;
    }

    bool m_bDefaultSafety = false;
    std::string m_strDataType;
    ItemKind m_nTranslated = 0;
    uint32_t m_nSelection = 0;
    int m_nReleased = 0;

private:
    static const ShellEntry& Of(const Entry& entry) { return static_cast<const ShellEntry&>(entry); }
};

// A section that makes ShellEntry objects and whose family values, and the answers of the hooks
// the commands ask, can be set: the shell's side of a hook is tested with it, and the answer
// of each kind in its family's tests.
class ShellSection : public TestSection {
public:
    using TestSection::TestSection;
    using TestSection::AddEntry;
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override
    {
        if (!entry) {
            std::string stem = m_strNextStem.empty() ? m_strKeywordStem : m_strNextStem;
            auto created = std::make_unique<ShellEntry>(stem, m_dwKind & kEntryWordMask);
            created->m_nInstance = m_nInstance;
            entry = std::move(created);
        }
        return TestSection::AddEntry(std::move(entry), id);
    }
    // The flags as they are set now, with the hook that reads the kind numbered without gaps.
    const SectionKindHooks& KindHooks() const override
    {
        m_hooks = TestSection::KindHooks();
        m_hooks.numbersWithoutGaps = [](const Section& section, int entryKind) {
            return entryKind == static_cast<const ShellSection&>(section).m_nWithoutGapsKind;
        };
        m_hooks.sharesEntryNumbers = m_bSharesNumbers;
        m_hooks.pastesIntoSelectedSection = m_bPastesIntoSelected;
        return m_hooks;
    }
    bool KeywordsNamedInTexts() const override { return m_bKeywordsNamedInTexts; }

    // Adds an entry and answers it as a ShellEntry.
    ShellEntry* AddShell(int kind, int n, const std::string& stem = {})
    {
        return static_cast<ShellEntry*>(Add(kind, n, stem));
    }

    // The entry kind numbered without gaps (shifted), -1 for none.
    int m_nWithoutGapsKind = -1;
    bool m_bSharesNumbers = false;
    bool m_bPastesIntoSelected = false;
    bool m_bKeywordsNamedInTexts = false;

private:
    mutable SectionKindHooks m_hooks;
};

// The window: every tree and form call as a line, dialogs answered from the members.
class RecordingUi : public ItemCommandUi {
public:
    void InsertSectionItem(Section& section) override { calls.push_back("insert " + section.m_strSectionKeyword); }
    void InsertEntryItem(Entry& entry, Section& section) override { calls.push_back("insert " + entry.GetKeyword()); }
    void DeleteItem(EDSItem& item) override { calls.push_back("delete " + Name(item)); }
    void UpdateItemText(Section& section, bool withEntries) override
    {
        calls.push_back(std::string(withEntries ? "update+ " : "update ") + section.m_strSectionKeyword);
    }
    void UpdateEntryText(Entry& entry) override { calls.push_back("text " + entry.GetKeyword()); }
    void SortChildren(Section& section) override { calls.push_back("sort " + section.m_strSectionKeyword); }
    bool ShowItemForm(EDSItem* item, bool validateLeaving) override
    {
        calls.push_back("show " + (item ? Name(*item) : std::string("-")));
        return true;
    }
    void ActivateForm() override { calls.push_back("activate"); }
    void RefreshForm() override { calls.push_back("refresh"); }

    bool AskNewSection(int& sectionKind) override
    {
        sectionKind = newSectionKind;
        return newSectionKind != 0;
    }
    bool AskAddEntries(AddEntriesRequest& request) override
    {
        addRequests.push_back(request);
        if (!addOk)
            return false;
        request.entryKind = addKind;
        request.count = addCount;
        request.start = addStart;
        return true;
    }
    int ShowLinkList(const Entry& item) override
    {
        calls.push_back("links " + item.GetKeyword());
        return linkListAnswer;
    }
    bool AskEntryProperties(EntryPropLayout& layout) override
    {
        propLayouts.push_back(layout);
        if (!propOk)
            return false;
        layout.number = propNumber;
        if (propKind != 0)
            layout.kind = propKind;
        return true;
    }

    static std::string Name(const EDSItem& item)
    {
        if (const auto* section = dynamic_cast<const Section*>(&item))
            return section->m_strSectionKeyword;
        return static_cast<const Entry&>(item).GetKeyword();
    }

    std::vector<std::string> calls;
    int newSectionKind = 0;
    std::vector<AddEntriesRequest> addRequests;
    bool addOk = true;
    int addKind = EntryKindValue(EK_Normal);
    int addCount = 1;
    uint32_t addStart = 1;
    int linkListAnswer = IDOK;
    std::vector<EntryPropLayout> propLayouts;
    bool propOk = true;
    uint32_t propNumber = 1;
    // The kind chosen in the dialog (shifted); 0 keeps the entry's own.
    int propKind = 0;
};

// One document window: its document, host, window and commands, with the program's clipboard
// in the host (shared when a second window is made with the first one's host).
struct ShellWindow {
    explicit ShellWindow(BufferHost* sharedHost = nullptr)
        : host(sharedHost ? sharedHost : &ownHost),
          doc(std::make_unique<CTARNODoc>(*host)),
          commands(*doc, *host, ui, &host->buffer)
    {
        doc->m_networkType = NetworkType::DeviceNet;
        doc->m_strEDSName = "test.eds";
        doc->m_strDescription = "Test";
    }

    ShellSection* AddSection(ItemKind word, const std::string& keyword, const std::string& stem = {},
                             int instance = 0)
    {
        auto section = std::make_unique<ShellSection>(*doc, word, keyword, stem, instance);
        return static_cast<ShellSection*>(doc->InsertSection(std::move(section)));
    }

    BufferHost ownHost;
    BufferHost* host;
    std::unique_ptr<CTARNODoc> doc;
    RecordingUi ui;
    ItemCommands commands;
};

// A window whose document is read from [File], [Device] and the sections given, so that its
// sections are the program's own; the boxes of the load are forgotten.
struct FileWindow : ShellWindow {
    explicit FileWindow(const std::string& sections, BufferHost* sharedHost = nullptr) : ShellWindow(sharedHost)
    {
        host->logDirectory = dir.Path().string();
        NewEDSParser parser(*host);
        loaded = parser.ReadText(std::string(kMinimalEds) + sections) && doc->LoadFromParser(&parser, dir / "test.eds");
        // A load that failed keeps its boxes, to tell why.
        if (loaded) {
            host->boxes.clear();
            host->statusTexts.clear();
        }
    }

    // The section of that kind and instance.
    Section* Find(int kind, int instance = 0) const { return doc->FindSection(kind, instance); }
    // The entry of that keyword in the section of that kind and instance.
    Entry* FindEntry(int kind, const std::string& keyword, int instance = 0) const
    {
        Section* section = Find(kind, instance);
        return section ? section->FindEntryByKeyword(keyword) : nullptr;
    }

    TempDir dir;
    bool loaded = false;
};

// Section words used by the shell tests beyond those of the model fixtures.
inline constexpr ItemKind kFileWord = 0x010E0001;
inline constexpr ItemKind kDeviceWord = 0x010E0002;
inline constexpr ItemKind kIOInfoWord = 0x00000006;
inline constexpr ItemKind kVariantIOInfoWord = 0x01000007;
inline constexpr ItemKind kCompoNetDeviceWord = 0x01060004;
inline constexpr ItemKind kCompoNetIOWord = 0x01060005;
inline constexpr ItemKind kTCPIPWord = 0x01040018;
inline constexpr ItemKind kEthernetLinkWord = 0x01040019;
inline constexpr ItemKind kIntlWord = 0x0100001A;
inline constexpr ItemKind kModularWord = 0x01060010;
inline constexpr ItemKind kVendorSectionWord = 0x01000077;
inline constexpr ItemKind kEndCommentWord = 0x010E0078;

inline constexpr int kNormal = EntryKindValue(EK_Normal);
inline constexpr int kProxy = EntryKindValue(EK_Proxy);
inline constexpr int kProxied = EntryKindValue(EK_Proxied);
inline constexpr int kVendor = EntryKindValue(EK_VendorSpecific);

// The keywords of a section's entries in list order, with their numbers.
inline std::vector<std::string> Keywords(const Section& section)
{
    std::vector<std::string> keywords;
    for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
        keywords.push_back(entry->GetKeyword());
    return keywords;
}

// A free-standing entry of a section of that word: kind is the shifted entry kind.
inline std::unique_ptr<TestEntry> MakeEntry(ItemKind sectionWord, int kind, uint32_t n, const std::string& stem,
                                            int instance = 0)
{
    auto entry = std::make_unique<TestEntry>(stem, (sectionWord & kEntryWordMask) | static_cast<ItemKind>(kind));
    entry->m_nNumber = n;
    entry->m_nInstance = instance;
    return entry;
}

// A vendor-specific entry appended to section.
inline Entry* AddVendorEntry(Section& section, const std::string& keyword)
{
    auto entry = std::make_unique<NewVendSpecEntry>(keyword);
    entry->m_fields.assign(2, std::string());
    return section.AddVendSpecEntry(std::move(entry));
}
