/*
 * Keeps one record per section kind in an array indexed by kind number, with side tables that lead
 * from a name, a role or an entry kind back into it. Register fills all of these together, and the
 * lookups read them without changing anything. Names, stems and hooks are held as views and
 * pointers, so what they refer to must outlive the registry. Standard builds the shared instance
 * once, after which its callers get const access.
 */
#include "model/SectionKinds.h"

#include "model/EDSDocument.h"
#include "model/Entry.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/TextUtil.h"

#include <algorithm>

bool SectionKindRegistry::LessNoCase::operator()(std::string_view a, std::string_view b) const
{
    // Names differing just in ASCII case are equivalent keys, so "params" finds "Params".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(ToLowerAscii(x)) < static_cast<unsigned char>(ToLowerAscii(y));
    });
}

void SectionKindRegistry::Register(const SectionKindInfo& info, Creator creator)
{
    // Kind 0 marks an empty slot and cannot be registered; a number out of range is ignored
    // silently.
    if (info.kind < 1 || info.kind > kMaxKind)
        return;
    Record& record = m_records[static_cast<size_t>(info.kind)];
    // The old name and role must go before the record is overwritten, since afterwards nothing
    // tells which entries led here.
    if (record.info.kind != 0 && !record.info.name.empty())
        m_kindsByName.erase(record.info.name);
    // The role is cleared only while this kind still holds it; a kind registered later may have
    // taken it over.
    if (record.info.kind != 0 && m_roleKinds[static_cast<size_t>(record.info.role)] == info.kind)
        m_roleKinds[static_cast<size_t>(record.info.role)] = 0;
    record.info = info;
    if (info.role != SectionRole::None)
        m_roleKinds[static_cast<size_t>(info.role)] = info.kind;
    record.creator = std::move(creator);
    if (!info.name.empty())
        m_kindsByName[info.name] = info.kind;
    // Stems are shared by all sections: when two records give one for the same entry kind, the
    // later registration wins.
    for (const EntryKindStem& row : info.entryProps.kindStems)
        if (row.entryKind >= 0 && row.entryKind < static_cast<int>(m_entryStems.size()))
            m_entryStems[static_cast<size_t>(row.entryKind)] = row.stem;
}

const SectionKindInfo* SectionKindRegistry::Find(int kind) const
{
    if (kind < 1 || kind > kMaxKind)
        return nullptr;
    const Record& record = m_records[static_cast<size_t>(kind)];
    return record.info.kind != 0 ? &record.info : nullptr;
}

int SectionKindRegistry::FindByName(std::string_view name) const
{
    auto found = m_kindsByName.find(name);
    return found != m_kindsByName.end() ? found->second : -1;
}

std::string_view SectionKindRegistry::NameOf(int kind) const
{
    const SectionKindInfo* info = Find(kind);
    return info ? info->name : std::string_view();
}

// Packs the kind into the low byte and the traits from bit 16 up: traits 0x02 and kind 0x10 give
// 0x20010, plus the section flag unless the rule drops it.
ItemKind SectionWordOf(const SectionKindInfo& info, NetworkType type, bool safety)
{
    const SectionWordRule& rule = info.word;
    uint32_t traits = rule.traits;
    if ((info.requiredFor && info.requiredFor(type, safety)) || (rule.keptFor && rule.keptFor(type, safety)))
        traits |= ST_RequiredSection;
    return (rule.unflagged ? 0 : kSectionFlag) | (traits << 16) | static_cast<ItemKind>(info.kind);
}

ItemKind SectionKindRegistry::SectionWord(int kind, const EDSDocument& doc) const
{
    if (const SectionKindInfo* info = Find(kind))
        return SectionWordOf(*info, doc.m_networkType, doc.m_bSafety);
    return kSectionFlag | (static_cast<ItemKind>(kind) & kSectionKindMask);
}

bool SectionKindRegistry::Creates(int kind) const
{
    // Find comes first because it checks the range before the array is indexed.
    return Find(kind) && m_records[static_cast<size_t>(kind)].creator;
}

std::unique_ptr<Section> SectionKindRegistry::Create(int kind, EDSDocument& doc, int n) const
{
    if (!Creates(kind))
        return nullptr;
    return m_records[static_cast<size_t>(kind)].creator(doc, n);
}

std::string_view SectionKindRegistry::StemOfEntryKind(int entryKind) const
{
    if (entryKind < 0 || entryKind >= static_cast<int>(m_entryStems.size()))
        return {};
    return m_entryStems[static_cast<size_t>(entryKind)];
}

std::vector<const SectionKindInfo*> SectionKindRegistry::Records() const
{
    std::vector<const SectionKindInfo*> records;
    for (const Record& record : m_records)
        if (record.info.kind != 0)
            records.push_back(&record.info);
    return records;
}

const SectionKindHooks& SectionKindRegistry::HooksOfKind(int kind) const
{
    // Static, because callers receive a reference to it.
    static constexpr SectionKindHooks kNone;
    const SectionKindInfo* info = Find(kind);
    return info && info->hooks ? *info->hooks : kNone;
}

int SectionKindRegistry::KindOf(SectionRole role) const
{
    return role == SectionRole::None ? 0 : m_roleKinds[static_cast<size_t>(role)];
}

// Kinds sharing a place stay in kind order: kinds 3, 5 and 9 with places 2, 1 and 2 come out as 5,
// 3, 9. The madeFor condition is not tested here.
std::vector<const SectionKindInfo*> SectionKindRegistry::NewDocumentKinds() const
{
    std::vector<const SectionKindInfo*> kinds;
    for (const Record& record : m_records)
        if (record.info.kind != 0 && record.info.newDocument.place != 0)
            kinds.push_back(&record.info);
    std::stable_sort(kinds.begin(), kinds.end(), [](const SectionKindInfo* a, const SectionKindInfo* b) {
        return a->newDocument.place < b->newDocument.place;
    });
    return kinds;
}

std::string SectionKindRegistry::ReferencesRow(const Entry& target, const Entry& referrer) const
{
    const SectionKindInfo* info = Find(referrer.GetSectionKind());
    std::string row;
    if (info && info->references.prefix)
        row = info->references.prefix(target, referrer);
    // An unregistered kind also ends up as "Unknown Section - ".
    if (row.empty())
        row = info && info->namedInVendorMessages && !info->references.unnamed ? "[" + std::string(info->name) + "] - "
                                                                                  : "Unknown Section - ";
    if (referrer.m_nNumber != 0)
        return row + referrer.GetDisplayName();
    if (info && !info->references.unnumbered.empty())
        return row + std::string(info->references.unnumbered);
    return row + "...";
}

const SectionKindRegistry& SectionKindRegistry::Standard()
{
    // RegisterSectionFamilies must use the registry passed to it: calling Standard from there
    // would re-enter this initialization, which is undefined behaviour.
    static const SectionKindRegistry registry = [] {
        SectionKindRegistry built;
        RegisterSectionFamilies(built);
        return built;
    }();
    return registry;
}
