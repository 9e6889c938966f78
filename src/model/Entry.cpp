#include "model/Entry.h"

#include "model/EntryState.h"
#include "model/ErrorLogMessage.h"
#include "model/Host.h"
#include "model/SectionKindHooks.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <unordered_set>

namespace {

// Removes at most count occurrences of item (all with -1), front to back; answers how many. One
// pass closes the gaps as it goes, so that a long list (a parameter that thousands of members
// name) is not moved once for every occurrence removed.
int RemoveOccurrences(LinkList& list, const Entry* item, int count)
{
    if (count == 0)
        return 0;
    int removed = 0;
    auto kept = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == item && (count < 0 || removed < count))
            ++removed;
        else
            *kept++ = *it;
    }
    list.erase(kept, list.end());
    return removed;
}

// Entry kinds whose entries carry no descriptive name: without one they show their keyword.
constexpr std::array kUnnamedKinds = {EK_Class,         EK_TSpec,   EK_Event,   EK_Symbolic,
                                      EK_InterfaceType, EK_ENetQCT, EK_ENetQCO, EK_VendorSpecific};


bool HasBlank(std::string_view text)
{
    return text.find(' ') != std::string_view::npos;
}

// Letters, digits and '_' only.
bool IsWordText(std::string_view text)
{
    std::string copy(text);
    std::replace_if(copy.begin(), copy.end(), IsDigit, '_');
    return ContainsOnly(1, copy, "_");
}

// The entries of list without the repeats that follow one another (a parameter that several
// members of one entry name holds that entry once for each of them, in a row): an entry told
// of the end lets go of every link at once, so telling it again only walks its lists again.
LinkList WithoutRepeats(LinkList list)
{
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// The entries of one set, told by address: a table of cells at most half full.
class EntrySet {
public:
    explicit EntrySet(const std::vector<Entry*>& entries)
    {
        const size_t size = std::bit_ceil(std::max<size_t>(16, 2 * entries.size()));
        m_cells.assign(size, nullptr);
        m_shift = 64 - std::countr_zero(size);
        for (Entry* entry : entries) {
            if (!entry)
                continue;
            size_t cell = Home(entry);
            while (m_cells[cell] && m_cells[cell] != entry)
                cell = (cell + 1) & (m_cells.size() - 1);
            m_cells[cell] = entry;
        }
    }
    bool Holds(const Entry* entry) const
    {
        for (size_t cell = Home(entry);; cell = (cell + 1) & (m_cells.size() - 1)) {
            if (m_cells[cell] == entry)
                return true;
            if (!m_cells[cell])
                return false;
        }
    }

private:
    size_t Home(const Entry* entry) const
    {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(entry) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    std::vector<const Entry*> m_cells;
    int m_shift = 64;
};

}  // namespace

void Entry::DropLinksAmong(const std::vector<Entry*>& entries)
{
    const EntrySet going(entries);
    auto keepOutside = [&going](LinkList& list) {
        // Most entries are linked to none or to few.
        if (list.empty())
            return;
        list.erase(std::remove_if(list.begin(), list.end(), [&going](const Entry* e) { return going.Holds(e); }),
                   list.end());
    };
    for (Entry* entry : entries) {
        if (!entry)
            continue;
        keepOutside(entry->m_links);
        keepOutside(entry->m_linkedFrom);
    }
}

Entry::~Entry()
{
    Unlink();
}

void Entry::Unlink()
{
    // Each side learns of the end of the link: referrers drop their references to this entry,
    // and the entries this one is linked to forget it. This entry's own lists go first and
    // whole, so that nothing is taken out of them one link at a time: the end of an entry
    // costs the length of the others' lists, not the square of its own. Most entries have
    // nothing to tell, and once their whole document goes only the links to entries outside it
    // are left (DropLinksAmong).
    if (m_links.empty() && m_linkedFrom.empty())
        return;
    const LinkList linked = WithoutRepeats(std::move(m_links));
    const LinkList linkedFrom = WithoutRepeats(std::move(m_linkedFrom));
    m_links.clear();
    m_linkedFrom.clear();
    for (Entry* other : linked) {
        if (other == this)
            continue;
        RemoveOccurrences(other->m_linkedFrom, this, -1);
        other->RemoveLink(this, -1);
    }
    for (Entry* other : linkedFrom)
        if (other != this)
            other->RemoveLink(this, -1);
}

void Entry::UnlinkFrom(Entry& other)
{
    if (&other == this)
        return;
    if (int removed = RemoveOccurrences(m_links, &other, -1))
        RemoveOccurrences(other.m_linkedFrom, this, removed);
    other.RemoveLink(this, -1);
}

std::vector<Entry*> Entry::LinkedEntries() const
{
    std::vector<Entry*> linked;
    linked.reserve(m_links.size() + m_linkedFrom.size());
    for (Entry* other : m_links)
        if (other != this)
            linked.push_back(other);
    for (Entry* other : m_linkedFrom)
        if (other != this)
            linked.push_back(other);
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    return linked;
}

// ---- State ----

std::unique_ptr<ItemState> Entry::SaveState() const
{
    return SaveItemState<>(*this);
}

void Entry::RestoreState(const ItemState& state)
{
    RestoreItemState<>(*this, state);
}

void Entry::SaveEntryPart(EntryState& state) const
{
    state.instance = m_nInstance;
    state.line = m_nLine;
    state.kind = m_dwKind;
    state.name = m_strName;
    state.number = m_nNumber;
    state.keywordStem = m_strKeywordStem;
    state.serviceDescriptions = m_serviceDescriptions;
    state.serviceDescriptionMark = m_nServiceDescriptionMark;
    state.serviceDescriptionIndex = m_nServiceDescriptionIndex;
    state.renumbered = m_bRenumbered;
    SaveLinks(state.links.emplace());
}

void Entry::RestoreEntryPart(const EntryState& state)
{
    m_nInstance = state.instance;
    // m_nLine stays: it is where the file last loaded or saved has the item, not a value of it.
    m_dwKind = state.kind;
    m_strName = state.name;
    m_nNumber = state.number;
    m_strKeywordStem = state.keywordStem;
    m_serviceDescriptions = state.serviceDescriptions;
    m_nServiceDescriptionMark = state.serviceDescriptionMark;
    m_nServiceDescriptionIndex = state.serviceDescriptionIndex;
    m_bRenumbered = state.renumbered;
    if (state.links)
        RestoreLinks(*state.links);
}

std::unique_ptr<ItemState> Entry::SaveLinksState() const
{
    auto state = std::make_unique<EntryLinksState>(typeid(*this));
    SaveLinks(state->links);
    if (KeepsReferenceValues())
        state->values = SaveReferenceValues();
    return state;
}

std::unique_ptr<ReferenceValues> Entry::SaveReferenceValues() const
{
    return nullptr;
}

void Entry::SaveLinks(EntryLinkState& state) const
{
    state.links.assign(m_links.begin(), m_links.end());
    state.heldBy.clear();
    std::vector<Entry*> holders(m_linkedFrom.begin(), m_linkedFrom.end());
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    for (Entry* holder : holders) {
        if (holder == this)
            continue;
        for (size_t i = 0; i < holder->m_links.size(); ++i)
            if (holder->m_links[i] == this)
                state.heldBy.emplace_back(holder, static_cast<uint32_t>(i));
    }
}

void Entry::DetachLinks()
{
    RestoreLinks(EntryLinkState());
}

void Entry::RestoreLinks(const EntryLinkState& state)
{
    // Every link of this entry goes on both sides, then the links of the state come back: the
    // entry's own list as it was, and this entry at its places in the lists of others (rising
    // places of one list, so that each lands where it stood).
    std::vector<Entry*> holders(m_linkedFrom.begin(), m_linkedFrom.end());
    std::sort(holders.begin(), holders.end());
    holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
    for (Entry* holder : holders)
        if (holder != this)
            RemoveOccurrences(holder->m_links, this, -1);
    for (Entry* held : m_links)
        if (held != this)
            RemoveOccurrences(held->m_linkedFrom, this, 1);
    m_links.clear();
    m_linkedFrom.clear();
    for (Entry* held : state.links) {
        m_links.push_back(held);
        held->m_linkedFrom.push_back(this);
    }
    for (const auto& [holder, position] : state.heldBy) {
        LinkList& list = holder->m_links;
        list.insert(list.begin() + std::min<size_t>(position, list.size()), this);
        m_linkedFrom.push_back(holder);
    }
}

void RestoreItemStates(std::span<const std::pair<EDSItem*, const ItemState*>> states)
{
    for (const auto& [item, state] : states) {
        if (!item || !state)
            continue;
        if (typeid(*state) == typeid(EntryLinksState)) {
            auto* entry = static_cast<Entry*>(item);
            const auto& links = static_cast<const EntryLinksState&>(*state);
            entry->RestoreLinks(links.links);
            if (links.values)
                entry->RestoreReferenceValues(*links.values);
            continue;
        }
        item->RestoreState(*state);
        if (const auto* entryState = dynamic_cast<const EntryState*>(state); entryState && entryState->referenceValues)
            static_cast<Entry*>(item)->RestoreReferenceValues(*entryState->referenceValues);
    }
    // Each entry came back at its places in the lists of others. Where two of them stand in the
    // list of an entry that did not come back itself, the one put back first may have taken its
    // place while the other was still missing: that list gets its order anew, every entry
    // coming back at its place in rising order.
    auto linksOf = [](const ItemState* state) { return state ? state->Links() : nullptr; };
    std::vector<Entry*> restored;
    for (const auto& [item, state] : states)
        if (linksOf(state))
            restored.push_back(static_cast<Entry*>(item));
    if (restored.size() < 2)
        return;
    std::sort(restored.begin(), restored.end());
    auto isRestored = [&restored](const Entry* entry) {
        return std::binary_search(restored.begin(), restored.end(), entry);
    };
    // (holder, place, entry) for the holders that did not come back.
    std::vector<std::tuple<Entry*, uint32_t, Entry*>> places;
    for (const auto& [item, state] : states) {
        const EntryLinkState* links = linksOf(state);
        if (!links)
            continue;
        for (const auto& [holder, position] : links->heldBy)
            if (!isRestored(holder))
                places.emplace_back(holder, position, static_cast<Entry*>(item));
    }
    // Mostly each of them is back at its place already: only the lists where one is not are
    // put in order.
    std::unordered_set<const Entry*> misplaced;
    for (const auto& [holder, position, entry] : places)
        if (position >= holder->m_links.size() || holder->m_links[position] != entry)
            misplaced.insert(holder);
    if (misplaced.empty())
        return;
    std::erase_if(places, [&misplaced](const auto& place) { return !misplaced.count(std::get<0>(place)); });
    std::sort(places.begin(), places.end());
    for (size_t first = 0; first < places.size();) {
        Entry* holder = std::get<0>(places[first]);
        size_t last = first;
        bool several = false;
        while (last < places.size() && std::get<0>(places[last]) == holder) {
            several = several || std::get<2>(places[last]) != std::get<2>(places[first]);
            ++last;
        }
        if (several) {
            std::vector<Entry*> moving;
            for (size_t i = first; i < last; ++i)
                moving.push_back(std::get<2>(places[i]));
            std::sort(moving.begin(), moving.end());
            LinkList& list = holder->m_links;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&moving](const Entry* e) {
                                          return std::binary_search(moving.begin(), moving.end(), e);
                                      }),
                       list.end());
            for (size_t i = first; i < last; ++i)
                list.insert(list.begin() + std::min<size_t>(std::get<1>(places[i]), list.size()),
                            std::get<2>(places[i]));
        }
        first = last;
    }
}

void Entry::Copy(const EDSItem* source, EDSDocument* /*doc*/)
{
    const auto* entry = dynamic_cast<const Entry*>(source);
    if (!entry)
        return;
    m_strName = entry->m_strName;
    m_dwKind = entry->m_dwKind;
    // A pasted item is copied whole: the service description records go along.
    m_serviceDescriptions = entry->m_serviceDescriptions;
}

bool Entry::IsEqual(const Entry* /*other*/) const
{
    return false;
}

std::string Entry::GetDisplayName() const
{
    if (const std::string_view name = GetName(); !name.empty())
        return fmt::sprintf("%s%u - %s", m_strKeywordStem, m_nNumber, name);
    int entryKind = GetEntryKindValue() >> 8;
    bool unnamedKind = std::find(kUnnamedKinds.begin(), kUnnamedKinds.end(), entryKind) != kUnnamedKinds.end();
    if (unnamedKind || (GetSectionKind() == kSectionKindVariantIOInfo && entryKind != 0))
        return m_nNumber != 0 ? GetKeyword() : m_strKeywordStem;
    return fmt::sprintf("%s%u - %s", m_strKeywordStem, m_nNumber, "<No Name>");
}

std::string Entry::GetKeyword() const
{
    // Asked for by every check and every line written: one string made at its size, no format
    // string to interpret.
    char digits[10];
    char* end = std::to_chars(std::begin(digits), std::end(digits), m_nNumber).ptr;
    std::string keyword;
    keyword.reserve(m_strKeywordStem.size() + static_cast<size_t>(end - digits));
    keyword.append(m_strKeywordStem).append(std::begin(digits), end);
    return keyword;
}

void Entry::AddLink(Entry* entry)
{
    if (!entry)
        return;
    m_links.push_back(entry);
    entry->m_linkedFrom.push_back(this);
}

void Entry::RemoveLink(Entry* entry, int count)
{
    int removed = RemoveOccurrences(m_links, entry, count);
    if (entry && entry != this)
        RemoveOccurrences(entry->m_linkedFrom, this, removed);
}

int Entry::CheckEntryKeyword(const std::string& keyword, std::string& message, bool allowLeadingDigit)
{
    message.clear();
    std::string trimmed = Trim(keyword);
    bool valid = !trimmed.empty() && !HasBlank(trimmed) && IsWordText(trimmed) &&
                 (allowLeadingDigit || !IsDigit(trimmed.front()));
    if (valid)
        return -1;
    message = " - " + keyword + " - Invalid Entry Keyword.";
    return ES_Error;
}

int Entry::CheckFieldKeyword(const std::string& keyword, std::string& message)
{
    message.clear();
    auto report = [&](const char* text, int severity) {
        message = " - " + keyword + text;
        return severity;
    };
    std::string trimmed = Trim(keyword);
    if (trimmed.empty())
        return report(" - No Field Keyword.", ES_Warning);
    if (HasBlank(trimmed) || !IsWordText(trimmed))
        return report(" - Invalid Field Keyword.", ES_Error);
    // Vendor-specific field keywords are VendorID_Name; anything else is neither public nor
    // vendor-specific.
    if (!IsDigit(trimmed.front()))
        return report(" - Unknown Field Keyword.", ES_Warning);
    if (trimmed.front() == '0')
        return report(" - Invalid Vendor Specific Field Keyword.It shall not contain leading zeroes.", ES_Error);
    size_t underscore = trimmed.find('_');
    if (underscore == std::string::npos || underscore + 1 == trimmed.size())
        return report(" - Invalid Vendor Specific Field Keyword.", ES_Error);
    bool ok = true;
    uint32_t vendorId = ParseUInt32(std::string_view(trimmed).substr(0, underscore), ok);
    if (!ok)
        return report(" - Invalid Vendor Specific Field Keyword.", ES_Error);
    if (vendorId < 1 || vendorId > 65535)
        return report(" - Invalid Vendor Specific Field Keyword. VendorID is out of range (1-65535).", ES_Error);
    return -1;
}

void Entry::NotePasteSafety(const Entry* entry, Host& host)
{
    if (!entry || entry->GetSectionKind() != kSectionKindConnectionManager)
        return;
    if (entry->GetEntryKindValue() != EntryKindValue(EK_Normal) || !HooksOf(*entry).isDefaultSafetyConnection(*entry))
        return;
    host.ShowMessage("NOTE: The connection is not pasted as default safety connection.", MB_OK);
}

namespace {

bool SameReferenceValues(const ReferenceValues* a, const ReferenceValues* b)
{
    return a && b ? a->Equals(*b) : a == b;
}

}  // namespace

size_t EntryState::Bytes() const
{
    return sizeof(EntryState) + HeapBytesOf::Of(name) + HeapBytesOf::Of(keywordStem) +
           HeapBytesOf::Of(serviceDescriptions) + (links ? links->Bytes() : 0) +
           (referenceValues ? referenceValues->Bytes() : 0);
}

bool EntryState::Equals(const ItemState& other) const
{
    if (other.SavedFor() != SavedFor())
        return false;
    const auto* same = dynamic_cast<const EntryState*>(&other);
    return same && instance == same->instance && line == same->line && kind == same->kind && name == same->name &&
           number == same->number && keywordStem == same->keywordStem &&
           serviceDescriptions == same->serviceDescriptions &&
           serviceDescriptionMark == same->serviceDescriptionMark &&
           serviceDescriptionIndex == same->serviceDescriptionIndex && renumbered == same->renumbered &&
           links == same->links && SameReferenceValues(referenceValues.get(), same->referenceValues.get());
}

bool EntryLinksState::Equals(const ItemState& other) const
{
    const auto* same = dynamic_cast<const EntryLinksState*>(&other);
    return same && other.SavedFor() == SavedFor() && links == same->links &&
           SameReferenceValues(values.get(), same->values.get());
}

void EntryState::DropCommon(ItemState& after)
{
    auto* later = dynamic_cast<EntryState*>(&after);
    if (later && links && later->links && *links == *later->links) {
        links.reset();
        later->links.reset();
    }
}
