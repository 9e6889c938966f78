#pragma once
// Small stand-ins for the section and entry classes of the section families, with the kind
// words those families use, so that the base classes can be tested on their own.

#include "model/CErrorLog.h"
#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/TextWriter.h"
#include "support/RecordingHost.h"

#include <string>
#include <vector>

// A document that remembers which items it was told are destroyed, and which of them it was
// told first are destroyed outside the history (the document layer keeps the mark for those).
class RecordingDocument : public EDSDocument {
public:
    using EDSDocument::EDSDocument;
    void OnItemDestroyed(EDSItem* item) override { destroyed.push_back(item); }
    void NoteDestroying(EDSItem& item) override { destroying.push_back(&item); }
    std::vector<EDSItem*> destroyed;
    std::vector<EDSItem*> destroying;
};

// An entry with an optional field array in the layout of vendor-specific entries and a
// count of the checks it was asked for.
class TestEntry : public Entry {
public:
    TestEntry(const std::string& stem = {}, ItemKind word = 0)
    {
        m_strKeywordStem = stem;
        m_dwKind = word;
    }
    const std::vector<std::string>* FieldArray() const override { return m_bHasFields ? &m_fields : nullptr; }
    void Validate(CErrorLog* log, EDSDocument* doc) override { ++m_nValidated; }
    // A stand-in is none of its family's own entries: it answers as an entry of no family.
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kNone;
        return kNone;
    }
    // Sets the field array: the two keyword comments, then each value with empty comments.
    void SetFieldValues(const std::vector<std::string>& values)
    {
        m_bHasFields = true;
        m_fields.assign(2, std::string());
        for (const auto& value : values) {
            m_fields.push_back({});
            m_fields.push_back(value);
            m_fields.push_back({});
        }
    }

    std::vector<std::string> m_fields;
    bool m_bHasFields = false;
    int m_nValidated = 0;
};

// A section with a given word, keyword and stem whose factory makes TestEntry objects the
// way the concrete sections make theirs.
class TestSection : public Section {
public:
    TestSection(EDSDocument& document, ItemKind word, const std::string& keyword, const std::string& stem = {},
                int instance = 0)
        : Section(document)
    {
        m_dwKind = word;
        m_strSectionKeyword = keyword;
        m_strKeywordStem = stem;
        m_nInstance = instance;
    }

    using Section::AddEntry;
    // Given no entry, a new one with the section's stem (or the stem set for the next one)
    // and the section's word without traits and section flag.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override
    {
        if (!entry) {
            std::string stem = m_strNextStem.empty() ? m_strKeywordStem : m_strNextStem;
            entry = std::make_unique<TestEntry>(stem, m_dwKind & kEntryWordMask);
        }
        return Section::AddEntry(std::move(entry), id);
    }

    // Adds a numbered entry of the section's stem: kind is the shifted entry kind.
    Entry* Add(int kind, int n, const std::string& stem = {})
    {
        EntryId id{n, kind};
        m_strNextStem = stem;
        Entry* entry = AddEntry(nullptr, &id);
        m_strNextStem.clear();
        return entry;
    }

    // A stand-in is none of its family's own sections: it answers as a section of no family,
    // but a stand-in [Device] answers m_nVendorCode as its VendCode.
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kHooks = {.vendorCode = [](const Section& section) {
            auto* stand = dynamic_cast<const TestSection*>(&section);
            return stand ? stand->m_nVendorCode : 0;
        }};
        return kHooks;
    }

    std::string m_strNextStem;
    int m_nVendorCode = 0;
};

// Section words of the families used by the tests.
inline constexpr ItemKind kParamsWord = 0x0101000A;
inline constexpr ItemKind kAssemblyWord = 0x0105000C;
inline constexpr ItemKind kConnectionManagerWord = 0x0105000D;
inline constexpr ItemKind kPortWord = 0x0104000F;
inline constexpr ItemKind kGroupsWord = 0x0100000B;
inline constexpr ItemKind kCapacityWord = 0x01040011;
inline constexpr ItemKind kDevClassWord = 0x01080003;
inline constexpr ItemKind kIdentityClassWord = 0x0106001B;
inline constexpr ItemKind kQoSClassWord = 0x01060058;
inline constexpr ItemKind kPRPClassWord = 0x01060061;

// The texts of a log, in order.
inline std::vector<std::string> LogTexts(const CErrorLog& log)
{
    std::vector<std::string> texts;
    for (int i = 0; log.GetAt(i); ++i)
        texts.push_back(log.GetAt(i)->m_strText);
    return texts;
}

// The bytes of a written file whose lines are given with "\n".
inline std::string Crlf(const std::string& text)
{
    TextWriter writer;
    writer.Write(text);
    return writer.Data();
}
