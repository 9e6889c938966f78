#include "model/Section.h"

#include "model/DropPlace.h"
#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionState.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/VendorKeyword.h"

#include <fmt/printf.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

// Entries stand in order of kind value and, within one kind, of N; an entry goes before the
// first entry of a greater kind value, or of equal kind value and greater N.
template <typename List, typename Get>
size_t InsertPosition(const List& list, const Entry* entry, Get get)
{
    int kind = entry->GetEntryKindValue();
    for (size_t i = 0; i < list.size(); ++i) {
        const Entry* present = get(list[i]);
        if (!present)
            continue;
        int presentKind = present->GetEntryKindValue();
        if (presentKind > kind || (presentKind == kind && present->m_nNumber > entry->m_nNumber))
            return i;
    }
    return list.size();
}

// The counter that numbers entries of one kind, or null for kinds without one.
int* KindCounter(Section& section, int kind)
{
    switch (kind) {
    case EntryKindValue(EK_Normal):
        return &section.m_nNormalCount;
    case EntryKindValue(EK_Proxy):
        return &section.m_nProxyCount;
    case EntryKindValue(EK_Proxied):
        return &section.m_nProxiedCount;
    default:
        return nullptr;
    }
}

// The refusal of a number already used in this section. AssemN and AssemExaN (and their
// Proxy and Proxied forms) share one number space, as do Variant and VariantExa.
std::string DuplicateText(const Entry& entry, const EntryId& id)
{
    auto n = static_cast<unsigned>(id.m_nNumber);
    if (entry.m_strKeywordStem.find("Assem") != std::string::npos) {
        switch (id.m_nKind) {
        case EntryKindValue(EK_Normal):
            return fmt::sprintf("Assem(Exa)%u already exists. It can't be added.", n);
        case EntryKindValue(EK_Proxy):
            return fmt::sprintf("ProxyAssem(Exa)%u already exists. It can't be added.", n);
        case EntryKindValue(EK_Proxied):
            return fmt::sprintf("ProxiedAssem(Exa)%u already exists. It can't be added.", n);
        default:
            break;
        }
    }
    if (id.m_nKind == EntryKindValue(EK_Variant))
        return fmt::sprintf("Variant(Exa)%u already exists. It can't be added.", n);
    return fmt::sprintf("%s%u already exists. It can't be added.", entry.m_strKeywordStem, n);
}

// The request codes of the Exa variants number like the kinds they are stored as.
int StoredKind(int kind)
{
    switch (kind) {
    case EntryKindValue(EK_AssemExa):
        return EntryKindValue(EK_Normal);
    case EntryKindValue(EK_ProxyAssemExa):
        return EntryKindValue(EK_Proxy);
    case EntryKindValue(EK_ProxiedAssemExa):
        return EntryKindValue(EK_Proxied);
    case EntryKindValue(EK_VariantExa):
        return EntryKindValue(EK_Variant);
    default:
        return kind;
    }
}

// The sections whose list begins with their own keyword entry.
bool ListBeginsWithKeywordEntry(int sectionKind)
{
    switch (sectionKind) {
    case kSectionKindAssembly:
    case kSectionKindConnectionManager:
    case kSectionKindPort:
    case kSectionKindCapacity:
    case kSectionKindConnectionConfiguration:
    case kSectionKindEthernetLink:
        return true;
    default:
        return false;
    }
}

}  // namespace

Section::Section(EDSDocument& document) : m_pDocument(&document), m_entryIndex(m_entries, document)
{
}

Section::~Section()
{
    Section::DeleteAllEntries();
}

void Section::DropLinksAmongEntries(const std::vector<std::unique_ptr<Section>>& sections)
{
    size_t count = 0;
    for (const auto& section : sections)
        count += section ? section->m_entries.size() : 0;
    if (count == 0)
        return;
    std::vector<Entry*> entries;
    entries.reserve(count);
    for (const auto& section : sections)
        if (section)
            for (const auto& entry : section->m_entries)
                entries.push_back(entry.get());
    Entry::DropLinksAmong(entries);
}

Host& Section::GetHost() const
{
    return m_pDocument->GetHost();
}

size_t Section::SortedInsertPosition(const std::vector<std::unique_ptr<Entry>>& list, const Entry* entry)
{
    return InsertPosition(list, entry, [](const std::unique_ptr<Entry>& e) { return e.get(); });
}

// ---- Entry list ----

Entry* Section::GetEntry(int index) const
{
    if (static_cast<size_t>(static_cast<unsigned>(index)) >= m_entries.size())
        return nullptr;
    return m_entries[static_cast<size_t>(index)].get();
}

Entry* Section::FindEntry(int kind, int n, int* index) const
{
    return m_entryIndex.Find(kind, static_cast<uint32_t>(n), index);
}

int Section::IndexOfEntry(const Entry* entry) const
{
    return m_entryIndex.PositionOf(entry);
}

Entry* Section::FindReferencedEntry(const std::string& keyword)
{
    Entry* entry = FindEntryByKeyword(keyword);
    if (!entry || (entry->IsVendorSpecific() && !StandsIn(entry)))
        return nullptr;
    return entry;
}

void Section::EntriesChanged()
{
    ++m_nListChanges;
    m_entryIndex.Invalidate();
}

void Section::ReserveEntries(size_t count)
{
    m_entries.reserve(count);
    m_entryIndex.Reserve(count);
}

void Section::SortEntries(const std::function<bool(const std::unique_ptr<Entry>&, const std::unique_ptr<Entry>&)>& less)
{
    GetDocument().NoteReordering(*this);
    std::stable_sort(m_entries.begin(), m_entries.end(), less);
    ++m_nListChanges;
    m_entryIndex.Invalidate();
}

bool Section::MoveEntry(int from, int to)
{
    if (from < 0 || to < 0 || from >= GetEntryListSize() || to >= GetEntryListSize())
        return false;
    GetDocument().NoteReordering(*this);
    if (!MoveElement(m_entries, from, to))
        return false;
    ++m_nListChanges;
    m_entryIndex.Invalidate();
    return true;
}

void Section::ArrangeEntries(const std::vector<Entry*>& order)
{
    if (order.empty())
        return;
    std::unordered_map<const Entry*, size_t> wanted;
    wanted.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        wanted.emplace(order[i], i);
    // The places of the entries named, and the entries taken from them by their rank in order.
    std::vector<size_t> places;
    std::vector<std::unique_ptr<Entry>> ranked(order.size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        auto found = wanted.find(m_entries[i].get());
        if (found == wanted.end() || ranked[found->second])
            continue;
        places.push_back(i);
        ranked[found->second] = std::move(m_entries[i]);
    }
    size_t next = 0;
    for (auto& entry : ranked)
        if (entry)
            m_entries[places[next++]] = std::move(entry);
    ++m_nListChanges;
    m_entryIndex.Invalidate();
}

Entry* Section::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    if (!entry)
        return nullptr;
    if (id) {
        std::string refusal;
        if (FindEntry(id->m_nKind, id->m_nNumber)) {
            refusal = DuplicateText(*entry, *id);
        } else {
            // Sections of one kind ([Connection Manager] and every [Connection ManagerN])
            // share one number space.
            ItemKind word = entry->m_dwKind | static_cast<ItemKind>(id->m_nKind);
            if (EntryKindValueOf(word) != 0) {
                for (const auto& section : GetDocument().SectionsOfKind(SectionKindOf(word))) {
                    if (section->FindEntry(id->m_nKind, id->m_nNumber)) {
                        refusal = fmt::sprintf("%s%u already exists in [%s]. It can't be added.",
                                               entry->m_strKeywordStem, static_cast<unsigned>(id->m_nNumber),
                                               section->m_strSectionKeyword);
                        break;
                    }
                }
            }
        }
        if (!refusal.empty()) {
            GetHost().ShowMessage(refusal, MB_OK);
            return nullptr;
        }
        entry->m_nNumber = static_cast<uint32_t>(id->m_nNumber);
        entry->m_dwKind |= static_cast<ItemKind>(id->m_nKind);
    }

    ++m_nEntryCount;
    ++m_nListChanges;
    Entry* raw = entry.get();
    if (raw->IsVendorSpecific()) {
        m_entries.push_back(std::move(entry));
        m_entryIndex.Inserted(m_entries.size() - 1);
        return raw;
    }
    if (int* counter = KindCounter(*this, raw->GetEntryKindValue()))
        ++*counter;
    size_t pos = m_entryIndex.InsertPosition(raw);
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(pos), std::move(entry));
    m_entryIndex.Inserted(pos);
    return raw;
}

Entry* Section::InsertEntryAt(size_t pos, std::unique_ptr<Entry> entry)
{
    if (!entry)
        return nullptr;
    pos = std::min(pos, m_entries.size());
    ++m_nEntryCount;
    ++m_nListChanges;
    Entry* raw = entry.get();
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(pos), std::move(entry));
    m_entryIndex.Inserted(pos);
    return raw;
}

std::string NewVendorKeyword(const Section& section)
{
    const std::string base = fmt::sprintf("%d_Vendor_Specific", section.GetDocument().GetVendorID());
    std::unordered_set<std::string> taken;
    for (int i = 0; const Entry* entry = section.GetEntry(i); ++i)
        taken.insert(ToUpper(entry->GetKeyword()));
    std::string keyword = base;
    for (int n = 2; taken.count(ToUpper(keyword)) != 0; ++n)
        keyword = base + std::to_string(n);
    return keyword;
}

Entry* Section::AddVendSpecEntry(std::unique_ptr<Entry> entry)
{
    if (!entry) {
        auto created = std::make_unique<NewVendSpecEntry>(NewVendorKeyword(*this));
        // No field yet: only the comments of the keyword line.
        created->m_fields.assign(2, std::string());
        entry = std::move(created);
    }
    entry->m_dwKind = EntryWordInSection(m_dwKind, entry->m_dwKind | EntryKindValue(EK_VendorSpecific));
    ++m_nEntryCount;
    ++m_nListChanges;
    Entry* raw = entry.get();
    m_entries.push_back(std::move(entry));
    m_entryIndex.Inserted(m_entries.size() - 1);
    return raw;
}

bool Section::RemoveEntry(Entry* entry)
{
    int index = IndexOfEntry(entry);
    if (index < 0 || !entry)
        return false;
    EntryLeaving(*entry);
    // Also the entries of a section inside an entry (a [Variant_IO_Info] block's body).
    GetDocument().NoteDestroying(*entry);
    UncountEntry(*entry);
    ++m_nListChanges;
    GetDocument().OnItemDestroyed(entry);
    bool indexCurrent = m_entryIndex.IsCurrent();
    m_entryIndex.Erasing(static_cast<size_t>(index));
    std::unique_ptr<Entry> owned = std::move(m_entries[static_cast<size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
    if (m_pClassEntry == entry)
        m_pClassEntry = nullptr;
    owned.reset();
    // The lookups of other sections index anew (the caller may renumber); the mark follows the
    // removal through NoteDestroying.
    GetDocument().CountEdit();
    // The index followed this removal itself.
    m_entryIndex.AcceptEdit(indexCurrent);
    return true;
}

void Section::UncountEntry(const Entry& entry)
{
    if (HasTrait(ST_PerKindNumbering))
        if (int* counter = KindCounter(*this, entry.GetEntryKindValue()))
            --*counter;
    --m_nEntryCount;
}

std::unique_ptr<Entry> Section::ReleaseEntry(Entry& entry)
{
    int index = IndexOfEntry(&entry);
    if (index < 0)
        return nullptr;
    ++m_nListChanges;
    m_entryIndex.Erasing(static_cast<size_t>(index));
    std::unique_ptr<Entry> owned = std::move(m_entries[static_cast<size_t>(index)]);
    m_entries.erase(m_entries.begin() + index);
    if (m_pClassEntry == &entry)
        m_pClassEntry = nullptr;
    return owned;
}

Entry* Section::RestoreEntry(size_t position, std::unique_ptr<Entry> entry)
{
    if (!entry)
        return nullptr;
    position = std::min(position, m_entries.size());
    ++m_nListChanges;
    Entry* raw = entry.get();
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position), std::move(entry));
    m_entryIndex.Inserted(position);
    return raw;
}

bool Section::DeleteAllEntries()
{
    // Entries of the document going by other means than its history.
    if (!m_entries.empty() && GetDocument().IndexOfSection(*this) >= 0)
        GetDocument().NoteDestroying(*this);
    // Whoever remembers an entry learns of its end first; the list is emptied so that no
    // pointer to a destroyed entry stays behind.
    for (auto& entry : m_entries) {
        if (!entry)
            continue;
        GetDocument().OnItemDestroyed(entry.get());
        entry.reset();
    }
    m_entries.clear();
    ++m_nListChanges;
    m_entryIndex.Cleared();
    m_pClassEntry = nullptr;
    m_nEntryCount = 0;
    m_nNormalCount = 0;
    m_nProxyCount = 0;
    m_nProxiedCount = 0;
    return true;
}

void Section::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* section = dynamic_cast<const Section*>(source);
    if (!section)
        return;
    EDSItem::Copy(source, doc);
    m_strSectionKeyword = section->m_strSectionKeyword;
    m_strKeywordStem = section->m_strKeywordStem;
    // The factory of this section makes each entry of the right class; the entry copies the
    // rest itself.
    size_t count = section->m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry* from = section->m_entries[i].get();
        if (!from)
            continue;
        Entry* copy = nullptr;
        if (from->IsVendorSpecific()) {
            copy = AddVendSpecEntry(nullptr);
        } else {
            EntryId id{static_cast<int>(from->m_nNumber), from->GetEntryKindValue()};
            copy = AddEntry(nullptr, &id);
        }
        if (copy)
            copy->Copy(from, doc);
    }
    // The copies took their keywords after they were added.
    EntriesChanged();
}

void Section::DumpEDS(TextWriter* /*file*/)
{
    GetHost().ShowError("Section::DumpEDS", 0);
}

bool Section::Parse(NewEDSParser* /*parser*/)
{
    return false;
}

// ---- Numbering and lookup ----

int Section::GetNextEntryNumber()
{
    bool keywordEntryFirst = ListBeginsWithKeywordEntry(GetSectionKind());
    // Whether the run is counted behind a leading keyword entry (N 0), so that the list
    // position is one ahead of the numbers.
    bool shifted = false;
    size_t i = 0;
    for (; i < m_entries.size(); ++i) {
        const Entry* entry = m_entries[i].get();
        if (!entry || entry->IsVendorSpecific())
            break;
        if (entry->m_nNumber == i + 1)
            continue;
        if (keywordEntryFirst && entry->GetEntryKindValue() != 0 && entry->m_nNumber == i) {
            if (i == 0)
                shifted = true;
            continue;
        }
        break;
    }
    int next = static_cast<int>(i);
    int proposed = keywordEntryFirst && shifted ? next : next + 1;

    // Behind a keyword entry the run accepts N == i and N == i + 1 alike, so with a gap it can
    // end on a number an entry holds (Port1, Port3 gives 3); a taken number would be written
    // twice, so the lowest free one is proposed then.
    std::vector<bool> taken(m_entries.size() + 2, false);
    for (const auto& entry : m_entries)
        if (entry && !entry->IsVendorSpecific() && entry->GetEntryKindValue() != 0 && entry->m_nNumber < taken.size())
            taken[entry->m_nNumber] = true;
    if (proposed <= 0 || static_cast<size_t>(proposed) >= taken.size() || !taken[static_cast<size_t>(proposed)])
        return proposed;
    size_t free = 1;
    while (taken[free])
        ++free;
    return static_cast<int>(free);
}

int Section::GetNextEntryNumberOfKind(int kind)
{
    kind = StoredKind(kind);
    if (kind == EntryKindValue(EK_Test))
        return 1;

    // Connection entries other than ConnectionN of the main [Connection Manager] are numbered
    // across all connection manager sections.
    std::vector<const Entry*> list;
    bool acrossSections = GetSectionKind() == kSectionKindConnectionManager && IsSection() &&
                          !(kind == EntryKindValue(EK_Normal) && m_nInstance == 0);
    if (acrossSections) {
        for (const auto& section : GetDocument().m_sections) {
            if (!section)
                continue;
            if (section->GetSectionKind() > kSectionKindConnectionManager)
                break;
            if (section->GetSectionKind() != kSectionKindConnectionManager || !section->IsSection())
                continue;
            for (const auto& entry : section->m_entries) {
                if (!entry)
                    continue;
                if (entry->IsVendorSpecific()) {
                    list.push_back(entry.get());
                    continue;
                }
                size_t pos = InsertPosition(list, entry.get(), [](const Entry* e) { return e; });
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(pos), entry.get());
            }
        }
    } else {
        for (const auto& entry : m_entries)
            list.push_back(entry.get());
    }

    auto first = std::find_if(list.begin(), list.end(),
                              [&](const Entry* e) { return e && e->GetEntryKindValue() == kind; });
    int count = 0;
    for (auto it = first; it != list.end(); ++it) {
        const Entry* entry = *it;
        if (!entry || entry->GetEntryKindValue() != kind || entry->m_nNumber != static_cast<uint32_t>(count + 1))
            break;
        ++count;
    }
    return count + 1;
}

Entry* Section::FindEntryByKeyword(const std::string& keyword)
{
    // An entry is the same whatever its number looks like: Param05 finds Param5.
    return m_entryIndex.FindByKeyword(keyword);
}

void Section::NumberEntriesInListOrder(std::string_view stem)
{
    uint32_t n = 0;
    for (const auto& entry : m_entries) {
        if (entry->IsVendorSpecific() || (!stem.empty() && entry->m_strKeywordStem != stem))
            continue;
        SetEntryNumber(GetDocument(), *entry, ++n);
    }
}

bool Section::RenumberEntries()
{
    // The base keeps the numbers its entries were given; [IO_Info] renumbers its own.
    return true;
}

// ---- State ----

std::unique_ptr<ItemState> Section::SaveState() const
{
    return SaveItemState<>(*this);
}

void Section::RestoreState(const ItemState& state)
{
    RestoreItemState<>(*this, state);
}

void Section::SaveSectionPart(SectionState& state) const
{
    state.instance = m_nInstance;
    state.line = m_nLine;
    state.kind = m_dwKind;
    state.classEntry = m_pClassEntry;
    state.entryCount = m_nEntryCount;
    state.proxiedCount = m_nProxiedCount;
    state.proxyCount = m_nProxyCount;
    state.normalCount = m_nNormalCount;
    state.keywordStem = m_strKeywordStem;
    state.sectionKeyword = m_strSectionKeyword;
    state.objectName = m_strObjectName;
    state.objectClassCode = m_strObjectClassCode;
}

void Section::RestoreSectionPart(const SectionState& state)
{
    m_nInstance = state.instance;
    // m_nLine stays: it is where the file last loaded or saved has the item, not a value of it.
    m_dwKind = state.kind;
    m_pClassEntry = state.classEntry;
    m_nEntryCount = state.entryCount;
    m_nProxiedCount = state.proxiedCount;
    m_nProxyCount = state.proxyCount;
    m_nNormalCount = state.normalCount;
    m_strKeywordStem = state.keywordStem;
    // The document's lookup by name follows the name.
    if (m_strSectionKeyword != state.sectionKeyword)
        GetDocument().RenameSection(*this, state.sectionKeyword);
    m_strObjectName = state.objectName;
    m_strObjectClassCode = state.objectClassCode;
}

size_t SectionState::Bytes() const
{
    return sizeof(SectionState) + HeapBytesOf::Of(keywordStem) + HeapBytesOf::Of(sectionKeyword) +
           HeapBytesOf::Of(objectName) + HeapBytesOf::Of(objectClassCode);
}

bool SectionState::Equals(const ItemState& other) const
{
    if (other.SavedFor() != SavedFor())
        return false;
    const auto* same = dynamic_cast<const SectionState*>(&other);
    return same && instance == same->instance && line == same->line && kind == same->kind &&
           classEntry == same->classEntry && entryCount == same->entryCount && proxiedCount == same->proxiedCount &&
           proxyCount == same->proxyCount && normalCount == same->normalCount && keywordStem == same->keywordStem &&
           sectionKeyword == same->sectionKeyword && objectName == same->objectName &&
           objectClassCode == same->objectClassCode;
}
