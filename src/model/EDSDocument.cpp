/*
 * Keeps the sections of a document in one vector sorted by kind and instance, with an index by
 * upper-cased name beside it. Lookups by kind halve the sorted vector, lookups by name go through
 * the index, so inserting, removing, releasing, restoring and renaming a section must keep both in
 * step. The vector owns the sections; the index holds plain pointers, which have to leave it
 * before their section does. The rest gathers the entries that refer to an entry and saves or
 * restores the document-wide values.
 */
#include "model/EDSDocument.h"

#include "model/Entry.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

// A place in the table's order: section kind, then instance number.
struct TableOrder {
    int kind;
    int instance;

    bool operator<(const TableOrder& other) const
    {
        return kind != other.kind ? kind < other.kind : instance < other.instance;
    }
};

// The three overloads let one comparison take a section, a place or a bare kind on either side, as
// std::equal_range passes the sought value both as left and as right operand.
TableOrder PlaceOf(const TableOrder& place)
{
    return place;
}

TableOrder PlaceOf(int kind)
{
    return {kind, 0};
}

TableOrder PlaceOf(const std::unique_ptr<Section>& section)
{
    return {section->GetSectionKind(), section->m_nInstance};
}

// The run of sections of the sorted table at one place, found by halving.
auto SectionsAt(const std::vector<std::unique_ptr<Section>>& table, TableOrder place)
{
    return std::equal_range(table.begin(), table.end(), place,
                            [](const auto& a, const auto& b) { return PlaceOf(a) < PlaceOf(b); });
}

}  // namespace

EDSDocument::EDSDocument(Host& host) : m_pHost(&host)
{
}

void EDSDocument::KeepText(std::shared_ptr<const void> text)
{
    // Shared pointers compare by address, so two equal texts held at different addresses are both
    // kept.
    if (text && std::find(m_keptTexts.begin(), m_keptTexts.end(), text) == m_keptTexts.end())
        m_keptTexts.push_back(std::move(text));
}

EDSDocument::~EDSDocument()
{
    // Sections go first, while the document they tell about their items is still whole.
    Section::DropLinksAmongEntries(m_sections);
    // Each section is announced while it is still alive, then destroyed by pop_back. The name
    // index is left alone, as nothing looks into it before it goes with the document.
    while (!m_sections.empty()) {
        OnItemDestroyed(m_sections.back().get());
        m_sections.pop_back();
    }
}

std::vector<const Entry*> EDSDocument::Referrers(const Entry& target) const
{
    std::vector<const Entry*> referrers;
    // Shared by both loops: an entry that links to target and also names it in a text appears
    // once, at its place among the links.
    std::unordered_set<const Entry*> listed;
    // A group names its members, they do not name it: they are no referrers of the group (its
    // translation, which names it, is).
    const bool group = SectionKindOf(target.m_dwKind) == kSectionKindGroups;
    for (const Entry* linked : target.m_links) {
        if (group && linked && SectionKindOf(linked->m_dwKind) != kSectionKindInternationalization)
            continue;
        if (linked && listed.insert(linked).second)
            referrers.push_back(linked);
    }
    std::vector<const Entry*> naming;
    for (const auto& section : m_sections)
        HooksOf(*section).addTextReferrers(*section, target, naming);
    for (const Entry* entry : naming)
        if (entry != &target && listed.insert(entry).second)
            referrers.push_back(entry);
    return referrers;
}

Section* EDSDocument::FindSection(int kind, int instance) const
{
    auto [first, last] = SectionsAt(m_sections, {kind, instance});
    return first == last ? nullptr : first->get();
}

int EDSDocument::GetVendorID() const
{
    const Section* device = FindSection(SectionKindRegistry::Standard().KindOf(SectionRole::DeviceDetails), 0);
    return device ? HooksOf(*device).vendorCode(*device) : 0;
}

std::span<const std::unique_ptr<Section>> EDSDocument::SectionsOfKind(int kind) const
{
    // Comparing the kind alone is valid because the table is sorted by kind first, which makes all
    // instances of a kind one run. The span points into m_sections, so inserting or removing a
    // section invalidates it.
    auto [first, last] = std::equal_range(m_sections.begin(), m_sections.end(), kind, [](const auto& a, const auto& b) {
        return PlaceOf(a).kind < PlaceOf(b).kind;
    });
    return {first, last};
}

Section* EDSDocument::FindSectionByName(std::string_view name, const Section* except) const
{
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    // The key must be folded just as AddToNameIndex folds it, or the lookup misses.
    auto [first, last] = m_sectionsByName.equal_range(ToUpper(name));
    for (auto it = first; it != last; ++it) {
        Section* section = it->second;
        // A kind read after the file's last section (the End Comment) is never a section of
        // the file: a section the file names so is vendor-specific.
        const SectionKindInfo* info = kinds.Find(section->GetSectionKind());
        if (section != except && !(info && info->load.time == LoadTime::AfterLastSection))
            return section;
    }
    return nullptr;
}

Section* EDSDocument::InsertSection(std::unique_ptr<Section> section)
{
    // The end of the run is the insertion point: with places (5,0), (5,0), (5,2), a new (5,0) goes
    // to index 2. The section must not be null, as its place is read here.
    auto [first, last] = SectionsAt(m_sections, PlaceOf(section));
    Section* raw = section.get();
    // Sections mostly come in the table's order: few or none of the others move.
    m_sections.insert(last, std::move(section));
    AddToNameIndex(*raw);
    return raw;
}

bool EDSDocument::RemoveSection(Section* section)
{
    if (!section)
        return false;
    // Many sections may share one place (every vendor-specific one does). Searched from the
    // back, emptying the table from its end takes one step per section.
    auto [first, last] = SectionsAt(m_sections, {section->GetSectionKind(), section->m_nInstance});
    auto pos = std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(first),
                            [&](const std::unique_ptr<Section>& s) { return s.get() == section; });
    // The base of a reverse iterator lies one past its element: a section found at index 3 has
    // base 4, hence the std::prev in the erase. A base equal to first means that nothing was
    // found.
    if (pos.base() == first)
        return false;
    // Both notices and the index removal come before the erase, which destroys the section they
    // are given.
    NoteDestroying(*section);
    OnItemDestroyed(section);
    RemoveFromNameIndex(*section);
    m_sections.erase(std::prev(pos.base()));
    return true;
}

std::unique_ptr<Section> EDSDocument::ReleaseSection(Section& section, size_t* position)
{
    int index = IndexOfSection(section);
    if (index < 0)
        return nullptr;
    if (position)
        *position = static_cast<size_t>(index);
    RemoveFromNameIndex(section);
    // The move leaves a null slot in the table until the erase on the next line; a search in
    // between would dereference it.
    std::unique_ptr<Section> owned = std::move(m_sections[static_cast<size_t>(index)]);
    m_sections.erase(m_sections.begin() + index);
    return owned;
}

Section* EDSDocument::RestoreSection(size_t position, std::unique_ptr<Section> section)
{
    if (!section)
        return nullptr;
    Section* raw = section.get();
    // The section goes in by position, not by its sort place, so the table stays sorted only if it
    // stands as it did at the release. Position 7 in a table of 4 becomes 4, the end.
    position = std::min(position, m_sections.size());
    m_sections.insert(m_sections.begin() + static_cast<std::ptrdiff_t>(position), std::move(section));
    AddToNameIndex(*raw);
    return raw;
}

int EDSDocument::IndexOfSection(const Section& section) const
{
    // Sections are filed in m_nameKeys when they enter the table and dropped when they leave it,
    // so one hash lookup answers for a section outside it without a search.
    if (!m_nameKeys.count(&section))
        return -1;
    auto [first, last] = SectionsAt(m_sections, {section.GetSectionKind(), section.m_nInstance});
    auto found = std::find_if(first, last, [&](const std::unique_ptr<Section>& s) { return s.get() == &section; });
    if (found == last) {
        // A section whose kind or instance changed since it was placed: looked for everywhere.
        found = std::find_if(m_sections.begin(), m_sections.end(),
                             [&](const std::unique_ptr<Section>& s) { return s.get() == &section; });
        if (found == m_sections.end())
            return -1;
    }
    return static_cast<int>(found - m_sections.begin());
}

DocumentState EDSDocument::SaveDocumentState() const
{
    // The values follow the order of DocumentState's fields. The last two are both strings, so
    // swapping them would still compile.
    return {m_strDescription, m_networkType, m_bSafety, m_bEnumPar, m_strEnumParCommentBehind, m_strEnumParCommentBefore};
}

void EDSDocument::RestoreDocumentState(const DocumentState& state)
{
    m_strDescription = state.description;
    m_networkType = state.networkType;
    m_bSafety = state.safety;
    m_bEnumPar = state.enumPar;
    m_strEnumParCommentBehind = state.enumParCommentBehind;
    m_strEnumParCommentBefore = state.enumParCommentBefore;
}

void EDSDocument::RenameSection(Section& section, std::string name)
{
    // A section outside the table just takes the name; InsertSection or RestoreSection files it
    // later. For one inside, the old key must go first, since AddToNameIndex overwrites the stored
    // key by which the old index row is found.
    bool inTable = m_nameKeys.count(&section) != 0;
    if (inTable)
        RemoveFromNameIndex(section);
    section.m_strSectionKeyword = std::move(name);
    if (inTable)
        AddToNameIndex(section);
}

void EDSDocument::AddToNameIndex(Section& section)
{
    std::string key = ToUpper(section.m_strSectionKeyword);
    // The key is copied here and moved only afterwards; the other way round, the section would be
    // filed under a moved-from string.
    m_sectionsByName.emplace(key, &section);
    m_nameKeys[&section] = std::move(key);
}

void EDSDocument::RemoveFromNameIndex(const Section& section)
{
    // Searches under the key stored at filing, not the section's present name, so the row is found
    // even if the keyword has changed since.
    auto key = m_nameKeys.find(&section);
    if (key == m_nameKeys.end())
        return;
    auto [first, last] = m_sectionsByName.equal_range(key->second);
    for (auto it = first; it != last; ++it) {
        // Sections may share a name, so the pointer picks the row. The loop must stop after the
        // erase, which invalidates the iterator.
        if (it->second == &section) {
            m_sectionsByName.erase(it);
            break;
        }
    }
    m_nameKeys.erase(key);
}
