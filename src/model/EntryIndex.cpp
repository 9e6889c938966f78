#include "model/EntryIndex.h"

#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/KeywordNumber.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#ifdef TARNO_CHECK_ENTRY_INDEX
#include <cstdio>
#include <cstdlib>
#endif

namespace {

constexpr size_t kNowhere = static_cast<size_t>(-1);
// The most stems a plain list has: a stem is found by a walk of them.
constexpr size_t kPlainStems = 8;

// Stems are compared without regard to case; most keywords are asked for in the case of their
// stem, and stems of other lengths are told apart without a call.
inline bool SameStem(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (std::memcmp(a.data(), b.data(), a.size()) == 0 || EqualsNoCase(a, b));
}

inline bool HasStem(const Entry& entry, std::string_view stem, uint32_t n)
{
    return !entry.IsVendorSpecific() && entry.m_nNumber == n && SameStem(entry.m_strKeywordStem, stem);
}

// The answers of a walk of the list: what the index answers when a keyword's hash is shared,
// and what every answer must equal in a build that checks the index (the fuzz build).
int WalkPosition(const EntryIndex::List& list, const Entry* entry)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == entry)
            return static_cast<int>(i);
    return -1;
}

Entry* WalkFind(const EntryIndex::List& list, int kind, uint32_t n)
{
    for (const auto& entry : list)
        if (entry && entry->GetEntryKindValue() == kind && entry->m_nNumber == n)
            return entry.get();
    return nullptr;
}

Entry* WalkFindByKeyword(const EntryIndex::List& list, std::string_view keyword)
{
    std::string_view stem;
    uint32_t n = 0;
    bool numbered = SplitNumberedKeyword(keyword, stem, n);
    for (const auto& entry : list) {
        if (!entry)
            continue;
        if (EqualsNoCase(entry->GetKeyword(), keyword) || (numbered && HasStem(*entry, stem, n)))
            return entry.get();
    }
    return nullptr;
}

size_t WalkInsertPosition(const EntryIndex::List& list, const Entry* entry)
{
    uint64_t key = EntryIndex::OrderKey(*entry);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && EntryIndex::OrderKey(*list[i]) > key)
            return i;
    return list.size();
}

#ifdef TARNO_CHECK_ENTRY_INDEX
[[noreturn]] void IndexFault(const char* lookup)
{
    std::fprintf(stderr, "entry index: %s differs from a walk of the list\n", lookup);
    std::abort();
}
#endif

}  // namespace

uint64_t EntryIndex::OrderKey(const Entry& entry)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(entry.GetEntryKindValue())) << 32) | entry.m_nNumber;
}

// Numbered keywords of one stem get neighbouring keys (the stem's hash plus N), so that the
// entries of a section, looked up in order, are found in neighbouring buckets. The count of
// leading zeros keeps Param05 apart from Param5.
uint64_t EntryIndex::KeywordKey(std::string_view keyword)
{
    std::string_view stem;
    uint32_t n = 0;
    if (!SplitNumberedKeyword(keyword, stem, n))
        return HashNoCase(keyword);
    return NumberedKeywordKey(keyword, stem.size(), StemKey(stem, n));
}

uint64_t EntryIndex::NumberedKeywordKey(std::string_view keyword, size_t stemSize, uint64_t stemKey)
{
    size_t digits = keyword.size() - stemSize;
    size_t zeros = 0;
    while (zeros + 1 < digits && keyword[stemSize + zeros] == '0')
        ++zeros;
    return stemKey + (static_cast<uint64_t>(zeros) << 40);
}

uint64_t EntryIndex::KeywordKey(const Entry& entry)
{
    // The keyword of an entry that is not vendor-specific is its stem and N, which it splits
    // back into unless the stem ends in a digit: its key is then the key of its stem and N,
    // made without building the keyword.
    const std::string& stem = entry.m_strKeywordStem;
    if (!entry.IsVendorSpecific() && (stem.empty() || !IsDigit(stem.back())))
        return StemKey(entry);
    return KeywordKey(entry.GetKeyword());
}

uint64_t EntryIndex::StemKey(std::string_view stem, uint32_t n)
{
    return HashNoCase(stem) + n;
}

uint64_t EntryIndex::StemKey(const Entry& entry)
{
    return StemKey(entry.m_strKeywordStem, entry.m_nNumber);
}

// ---- The slot table ----

size_t EntryIndex::Map::MostKeys(size_t capacity)
{
    return capacity / 4 * 3;
}

size_t EntryIndex::Map::CapacityFor(size_t count)
{
    return std::bit_ceil(std::max<size_t>(16, count + count / 3 + 1));
}

size_t EntryIndex::Map::Home(uint64_t key) const
{
    // The top bits of the key times the golden ratio: keys in a row (one stem, numbers in a
    // row) land far apart, so no long runs of taken cells build up.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
}

size_t EntryIndex::Map::CellOf(uint64_t key) const
{
    if (m_cells.empty())
        return kNowhere;
    const size_t mask = m_cells.size() - 1;
    for (size_t i = Home(key);; i = (i + 1) & mask) {
        if (!m_cells[i].Used())
            return kNowhere;
        if (m_cells[i].key == key)
            return i;
    }
}

EntryIndex::Slot* EntryIndex::Map::Find(uint64_t key)
{
    size_t cell = CellOf(key);
    return cell == kNowhere ? nullptr : &m_cells[cell].slot;
}

EntryIndex::Slot& EntryIndex::Map::Add(uint64_t key, Entry* entry, size_t pos, bool& added)
{
    if (m_used + 1 > MostKeys(m_cells.size()))
        Grow(std::max<size_t>(16, 2 * m_cells.size()));
    const size_t mask = m_cells.size() - 1;
    size_t i = Home(key);
    for (; m_cells[i].Used(); i = (i + 1) & mask) {
        if (m_cells[i].key == key) {
            ++m_cells[i].slot.count;
            added = false;
            return m_cells[i].slot;
        }
    }
    m_cells[i] = Cell{key, Slot{entry, static_cast<uint32_t>(pos), 1}};
    ++m_used;
    added = true;
    return m_cells[i].slot;
}

void EntryIndex::Map::Erase(uint64_t key)
{
    size_t hole = CellOf(key);
    if (hole == kNowhere)
        return;
    // The keys behind the hole that would no longer be found across it move into it.
    const size_t mask = m_cells.size() - 1;
    for (size_t i = (hole + 1) & mask; m_cells[i].Used(); i = (i + 1) & mask) {
        const size_t home = Home(m_cells[i].key);
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            m_cells[hole] = m_cells[i];
            hole = i;
        }
    }
    m_cells[hole].slot.first = nullptr;
    --m_used;
}

void EntryIndex::Map::Clear()
{
    m_cells = {};
    m_used = 0;
    m_shift = 64;
}

void EntryIndex::Map::Reset(size_t count)
{
    const size_t needed = CapacityFor(count);
    if (m_cells.size() < needed || m_cells.size() > 4 * needed) {
        Clear();
        Reserve(count);
        return;
    }
    // A cell is free while its slot has no first entry: a table without keys is empty as it is
    // (a table reserved ahead and indexed for the first time).
    if (m_used != 0)
        std::fill(m_cells.begin(), m_cells.end(), Cell{});
    m_used = 0;
}

void EntryIndex::Map::Reserve(size_t count)
{
    if (count == 0)
        return;
    const size_t capacity = CapacityFor(count);
    if (capacity > m_cells.size())
        Grow(capacity);
}

void EntryIndex::Map::Grow(size_t capacity)
{
    std::vector<Cell> old = std::exchange(m_cells, std::vector<Cell>(capacity));
    m_shift = 64 - std::countr_zero(capacity);
    const size_t mask = capacity - 1;
    for (const Cell& cell : old) {
        if (!cell.Used())
            continue;
        size_t i = Home(cell.key);
        while (m_cells[i].Used())
            i = (i + 1) & mask;
        m_cells[i] = cell;
    }
}

// ---- Keeping the index ----

void EntryIndex::Reserve(size_t count)
{
    m_reserved = std::max(m_reserved, count);
    m_numbers.Reserve(count);
    if (m_keywordsBuilt && !m_plain) {
        m_keywords.Reserve(count);
        m_stems.Reserve(count);
    }
}

bool EntryIndex::IsCurrent() const
{
    return m_current && m_size == m_list->size() && m_stamp == m_document->GetEditCount();
}

void EntryIndex::EnsureCurrent()
{
    if (!IsCurrent())
        Rebuild();
}

void EntryIndex::Rebuild()
{
    const List& list = *m_list;
    m_numbers.Reset(std::max(list.size(), m_reserved));
    // The keyword tables are filled anew, in the room they have, on the next keyword lookup.
    m_keywordsBuilt = false;
    m_plain = false;
    m_positions.clear();
    m_sorted = true;
    uint64_t previous = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Entry* entry = list[i].get();
        if (!entry) {
            m_sorted = false;
            continue;
        }
        uint64_t key = OrderKey(*entry);
        if (key < previous)
            m_sorted = false;
        previous = key;
        bool added = false;
        m_numbers.Add(key, entry, i, added);
    }
    m_size = list.size();
    m_validUpTo = 0;
    m_stamp = m_document->GetEditCount();
    m_current = true;
}

void EntryIndex::BuildKeywords()
{
    const List& list = *m_list;
    m_keywordsBuilt = true;
    // Most lists are plain ([Params]): no tables are needed.
    m_plainStems.clear();
    m_plain = std::all_of(list.begin(), list.end(), [this](const auto& entry) { return entry && KeepsPlain(*entry); });
    if (m_plain)
        return;
    m_keywords.Reset(std::max(list.size(), m_reserved));
    m_stems.Reset(std::max(list.size(), m_reserved));
    for (size_t i = 0; i < list.size(); ++i) {
        Entry* entry = list[i].get();
        if (!entry)
            continue;
        bool added = false;
        m_keywords.Add(KeywordKey(*entry), entry, i, added);
        if (!entry->IsVendorSpecific())
            m_stems.Add(StemKey(*entry), entry, i, added);
    }
}

bool EntryIndex::KeepsPlain(const Entry& entry)
{
    if (entry.IsVendorSpecific())
        return false;
    const std::string& stem = entry.m_strKeywordStem;
    if (!stem.empty() && IsDigit(stem.back()))
        return false;
    // The stems known are apart, and so are their kinds: an entry keeps the list plain when the
    // stem of its kind is its stem, or when neither its kind nor its stem is known yet.
    const int kind = entry.GetEntryKindValue();
    for (const auto& [known, knownKind] : m_plainStems)
        if (knownKind == kind)
            return SameStem(known, stem);
    for (const auto& plain : m_plainStems)
        if (SameStem(plain.first, stem))
            return false;
    if (m_plainStems.size() == kPlainStems)
        return false;
    m_plainStems.emplace_back(stem, kind);
    return true;
}

bool EntryIndex::FindPlain(std::string_view stem, uint32_t n, Entry*& found)
{
    found = nullptr;
    const auto known = std::find_if(m_plainStems.begin(), m_plainStems.end(),
                                    [stem](const auto& plain) { return SameStem(plain.first, stem); });
    // No entry has that stem.
    if (known == m_plainStems.end())
        return true;
    Slot* slot = m_numbers.Find((static_cast<uint64_t>(static_cast<uint32_t>(known->second)) << 32) | n);
    if (!slot)
        return true;
    Entry* entry = Present(*slot);
    if (!entry || !HasStem(*entry, stem, n))
        return false;
    found = entry;
    return true;
}

void EntryIndex::AddAt(Map& map, uint64_t key, Entry* entry, size_t pos)
{
    bool added = false;
    Slot& slot = map.Add(key, entry, pos, added);
    if (added)
        return;
    // An entry added at the end never goes before the first of its key.
    if (pos + 1 == m_size)
        return;
    if (!Present(slot)) {
        m_current = false;
    } else if (pos < slot.pos) {
        slot.first = entry;
        slot.pos = static_cast<uint32_t>(pos);
    }
}

template <typename KeyOf>
void EntryIndex::RemoveAt(Map& map, uint64_t key, const Entry* entry, size_t pos, KeyOf keyOf)
{
    Slot* found = map.Find(key);
    if (!found || found->count == 0) {
        m_current = false;
        return;
    }
    Slot& slot = *found;
    if (--slot.count == 0) {
        if (slot.first != entry)
            m_current = false;
        map.Erase(key);
        return;
    }
    if (slot.first != entry)
        return;
    // The next entry of the key stands behind the one that goes, one place further forward
    // once it has gone.
    const List& list = *m_list;
    for (size_t i = pos + 1; i < list.size(); ++i) {
        if (list[i] && keyOf(*list[i]) == key) {
            slot.first = list[i].get();
            slot.pos = static_cast<uint32_t>(i - 1);
            return;
        }
    }
    m_current = false;
}

void EntryIndex::Inserted(size_t pos)
{
    const List& list = *m_list;
    bool followed = m_current && m_stamp == m_document->GetEditCount() && m_size + 1 == list.size();
    Entry* entry = pos < list.size() ? list[pos].get() : nullptr;
    if (!followed || !entry) {
        m_current = false;
        return;
    }
    ++m_size;
    uint64_t key = OrderKey(*entry);
    if (m_sorted) {
        bool afterPrevious = pos == 0 || OrderKey(*list[pos - 1]) <= key;
        bool beforeNext = pos + 1 == m_size || key <= OrderKey(*list[pos + 1]);
        m_sorted = afterPrevious && beforeNext;
    }
    m_validUpTo = std::min(m_validUpTo, pos);
    AddAt(m_numbers, key, entry, pos);
    if (m_keywordsBuilt && m_plain) {
        // An entry that does not keep the list plain has the tables built on the next lookup.
        if (!KeepsPlain(*entry))
            m_keywordsBuilt = false;
    } else if (m_keywordsBuilt) {
        AddAt(m_keywords, KeywordKey(*entry), entry, pos);
        if (!entry->IsVendorSpecific())
            AddAt(m_stems, StemKey(*entry), entry, pos);
    }
}

void EntryIndex::Erasing(size_t pos)
{
    const List& list = *m_list;
    Entry* entry = pos < list.size() ? list[pos].get() : nullptr;
    if (!IsCurrent() || !entry) {
        m_current = false;
        return;
    }
    RemoveAt(m_numbers, OrderKey(*entry), entry, pos, [](const Entry& e) { return OrderKey(e); });
    if (m_keywordsBuilt && !m_plain) {
        RemoveAt(m_keywords, KeywordKey(*entry), entry, pos, [](const Entry& e) { return KeywordKey(e); });
        if (!entry->IsVendorSpecific())
            RemoveAt(m_stems, StemKey(*entry), entry, pos, [](const Entry& e) {
                return e.IsVendorSpecific() ? 0 : StemKey(e);
            });
    }
    m_positions.erase(entry);
    m_validUpTo = std::min(m_validUpTo, pos);
    --m_size;
}

void EntryIndex::Cleared()
{
    m_numbers.Clear();
    m_keywords.Clear();
    m_stems.Clear();
    m_positions.clear();
    m_keywordsBuilt = false;
    m_plain = false;
    m_sorted = true;
    m_size = 0;
    m_reserved = 0;
    m_validUpTo = 0;
    m_stamp = m_document->GetEditCount();
    m_current = m_list->empty();
}

void EntryIndex::AcceptEdit(bool wasCurrent)
{
    if (wasCurrent && m_current && m_size == m_list->size())
        m_stamp = m_document->GetEditCount();
}

// ---- Lookups ----

size_t EntryIndex::Position(const Entry* entry)
{
    const List& list = *m_list;
    auto known = [&]() {
        auto it = m_positions.find(entry);
        if (it == m_positions.end() || it->second >= m_validUpTo)
            return kNowhere;
        return list[it->second].get() == entry ? it->second : kNowhere;
    };
    size_t pos = known();
    if (pos != kNowhere)
        return pos;
    // The positions are completed only as far as the entry asked for: entries taken out one
    // after another (a section's stale translations) each cost the walk to the next one, not a
    // walk of the rest of the list.
    while (m_validUpTo < list.size()) {
        const size_t i = m_validUpTo++;
        if (!list[i])
            continue;
        m_positions[list[i].get()] = i;
        if (list[i].get() == entry)
            return i;
    }
    // A position that does not hold: the list was changed behind the index's back.
    if (m_positions.count(entry) != 0)
        m_current = false;
    return kNowhere;
}

Entry* EntryIndex::Present(Slot& slot)
{
    // Pointers are compared before the entry is looked at: an entry destroyed behind the
    // index's back is never touched.
    const List& list = *m_list;
    if (slot.pos < list.size() && list[slot.pos].get() == slot.first)
        return slot.first;
    size_t pos = Position(slot.first);
    if (pos == kNowhere)
        return nullptr;
    slot.pos = static_cast<uint32_t>(pos);
    return slot.first;
}

int EntryIndex::PositionOf(const Entry* entry)
{
    EnsureCurrent();
    size_t pos = Position(entry);
    if (pos == kNowhere && !m_current) {
        Rebuild();
        pos = Position(entry);
    }
    int answer = pos == kNowhere ? -1 : static_cast<int>(pos);
#ifdef TARNO_CHECK_ENTRY_INDEX
    if (answer != WalkPosition(*m_list, entry))
        IndexFault("IndexOfEntry");
#endif
    return answer;
}

Entry* EntryIndex::Find(int kind, uint32_t n, int* index)
{
    uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(kind)) << 32) | n;
    Entry* found = nullptr;
    size_t pos = kNowhere;
    for (int attempt = 0;; ++attempt) {
        EnsureCurrent();
        Slot* slot = m_numbers.Find(key);
        if (!slot)
            break;
        Entry* entry = Present(*slot);
        if (entry && entry->GetEntryKindValue() == kind && entry->m_nNumber == n) {
            found = entry;
            pos = slot->pos;
            break;
        }
        if (attempt == 1) {
            found = WalkFind(*m_list, kind, n);
            pos = static_cast<size_t>(WalkPosition(*m_list, found));
            break;
        }
        // The entry took another number, or went, behind the index's back.
        Rebuild();
    }
#ifdef TARNO_CHECK_ENTRY_INDEX
    if (found != WalkFind(*m_list, kind, n))
        IndexFault("FindEntry");
#endif
    if (index && found)
        *index = static_cast<int>(pos);
    return found;
}

Entry* EntryIndex::FindByKeyword(std::string_view keyword)
{
    std::string_view stem;
    uint32_t n = 0;
    const bool numbered = SplitNumberedKeyword(keyword, stem, n);
    // The keys are made when the tables are asked.
    bool keysMade = false;
    uint64_t stemKey = 0;
    uint64_t keywordKey = 0;

    Entry* found = nullptr;
    for (int attempt = 0;; ++attempt) {
        EnsureCurrent();
        if (!m_keywordsBuilt)
            BuildKeywords();
        if (m_plain) {
            // Every keyword of the list ends in its N: one that does not is no entry's.
            if (!numbered)
                break;
            if (FindPlain(stem, n, found))
                break;
            if (attempt == 1) {
                found = WalkFindByKeyword(*m_list, keyword);
                break;
            }
            Rebuild();
            continue;
        }
        if (!keysMade) {
            stemKey = numbered ? StemKey(stem, n) : 0;
            keywordKey = numbered ? NumberedKeywordKey(keyword, stem.size(), stemKey) : KeywordKey(keyword);
            keysMade = true;
        }
        Slot* byKeyword = m_keywords.Find(keywordKey);
        Slot* byStem = numbered ? m_stems.Find(stemKey) : nullptr;
        Entry* keywordEntry = byKeyword ? Present(*byKeyword) : nullptr;
        Entry* stemEntry = byStem ? Present(*byStem) : nullptr;
        bool stemHolds = !byStem || (stemEntry && HasStem(*stemEntry, stem, n));
        // The entry under both keys needs no second look: its stem and N match.
        bool keywordHolds = !byKeyword || (keywordEntry && ((keywordEntry == stemEntry && stemHolds) ||
                                                            EqualsNoCase(keywordEntry->GetKeyword(), keyword)));
        if (keywordHolds && stemHolds) {
            found = keywordEntry ? keywordEntry : stemEntry;
            if (keywordEntry && stemEntry && byStem->pos < byKeyword->pos)
                found = stemEntry;
            break;
        }
        if (attempt == 1) {
            found = WalkFindByKeyword(*m_list, keyword);
            break;
        }
        // An entry took another keyword, or went, behind the index's back; or two keywords
        // share a hash, which the walk above settles.
        Rebuild();
    }
#ifdef TARNO_CHECK_ENTRY_INDEX
    if (found != WalkFindByKeyword(*m_list, keyword))
        IndexFault("FindEntryByKeyword");
#endif
    return found;
}

size_t EntryIndex::InsertPosition(const Entry* entry)
{
    EnsureCurrent();
    const List& list = *m_list;
    size_t pos = list.size();
    if (m_sorted) {
        uint64_t key = OrderKey(*entry);
        auto after = std::upper_bound(list.begin(), list.end(), key, [](uint64_t k, const std::unique_ptr<Entry>& e) {
            return k < OrderKey(*e);
        });
        pos = static_cast<size_t>(after - list.begin());
    } else {
        pos = WalkInsertPosition(list, entry);
    }
#ifdef TARNO_CHECK_ENTRY_INDEX
    if (pos != WalkInsertPosition(list, entry))
        IndexFault("the place of a new entry");
#endif
    return pos;
}
