#pragma once
// Which items a form shows, told by their kind words as the window picks forms: the sections of
// some section kinds, the entries of one section kind (of some entry kinds, or of every kind but
// the section's own keyword entry and vendor-specific entries), or the vendor-specific entries
// of every section. A form that is handed an item of another kind ignores it, so that no item
// is ever taken for an object of another class.

#include "model/ItemKind.h"

#include <array>
#include <cstddef>
#include <initializer_list>

class EDSItem;

class FormKinds {
public:
    static constexpr int kMaxKinds = 8;

    // The sections of these section kinds.
    static constexpr FormKinds Sections(std::initializer_list<int> sectionKinds)
    {
        FormKinds kinds(What::Sections);
        for (int kind : sectionKinds)
            kinds.AddSectionKind(kind);
        return kinds;
    }
    // The entries of a section kind whose entry kind (EK_...) is one of entryKinds; with no
    // entry kind given, every entry of the section but its own keyword entry and its
    // vendor-specific entries.
    static constexpr FormKinds Entries(int sectionKind, std::initializer_list<int> entryKinds = {})
    {
        FormKinds kinds(What::Entries);
        kinds.AddSectionKind(sectionKind);
        for (int kind : entryKinds)
            kinds.AddEntryKind(kind);
        return kinds;
    }
    // The sections of the kinds from first to last, but those of except (the kinds that have a
    // form of their own).
    static constexpr FormKinds SectionRange(int first, int last, std::initializer_list<int> except)
    {
        FormKinds kinds(What::SectionRange);
        kinds.m_first = first;
        kinds.m_last = last;
        for (int kind : except)
            kinds.AddSectionKind(kind);
        return kinds;
    }
    // The vendor-specific entries of every section.
    static constexpr FormKinds VendorEntries() { return FormKinds(What::VendorEntries); }
    // Every item (the empty form, which only names what it shows).
    static constexpr FormKinds Any() { return FormKinds(What::Any); }

    bool Matches(ItemKind kind) const;
    bool Matches(const EDSItem& item) const;

private:
    enum class What { Sections, SectionRange, Entries, VendorEntries, Any };

    explicit constexpr FormKinds(What what) : m_what(what) {}
    constexpr void AddSectionKind(int kind)
    {
        if (m_sectionCount < kMaxKinds)
            m_sectionKinds[static_cast<std::size_t>(m_sectionCount++)] = kind;
    }
    constexpr void AddEntryKind(int kind)
    {
        if (m_entryCount < kMaxKinds)
            m_entryKinds[static_cast<std::size_t>(m_entryCount++)] = kind;
    }

    What m_what;
    std::array<int, kMaxKinds> m_sectionKinds{};
    std::array<int, kMaxKinds> m_entryKinds{};
    int m_sectionCount = 0;
    int m_entryCount = 0;
    int m_first = 0;
    int m_last = 0;
};
