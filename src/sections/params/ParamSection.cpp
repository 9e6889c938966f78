#include "sections/params/ParamSection.h"

#include "model/EDSDocument.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamKeywordForms.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace {

// Where an entry stands among the others of its section: by kind value, then by N.
using ListKey = std::pair<int, uint32_t>;

ListKey KeyOf(const Entry& entry)
{
    return {entry.GetEntryKindValue(), entry.m_nNumber};
}

bool IsPlainParameter(int kind)
{
    return kind == EntryKindValue(EK_Normal) || kind == EntryKindValue(EK_Proxy) || kind == EntryKindValue(EK_Proxied);
}

}  // namespace

ParamSection::ParamSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindParams, document);
    m_strSectionKeyword = "Params";
    m_strKeywordStem = "Param";
}

// ---- Entries ----

Entry* ParamSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    if (entry)
        return Section::AddEntry(std::move(entry), nullptr);
    if (!id)
        return nullptr;
    const int kind = id->m_nKind;
    std::string_view stem = ParamStemOfKind(kind);
    if (stem.empty())
        return nullptr;
    std::unique_ptr<Entry> created;
    if (IsPlainParameter(kind)) {
        // Its three international values exist from construction on, empty.
        created = std::make_unique<ParamEntry>();
    } else {
        // The Descriptor a new entry is written with from the start, in the form its form keeps
        // it in, so that showing the form changes nothing.
        auto constructed = std::make_unique<ConstructedParamEntry>();
        constructed->m_strDescriptor =
            kind == EntryKindValue(EK_ProxyConstructedParam) ? "0b0000000000000000" : "0x0000";
        created = std::move(constructed);
    }
    created->m_strKeywordStem = stem;
    return Section::AddEntry(std::move(created), id);
}

void ParamSection::AdoptReadEntries(std::vector<std::unique_ptr<Entry>> entries)
{
    // AddEntry puts an entry before the first one of a greater kind value, or of its kind
    // and a greater N, and AddVendSpecEntry appends. So the parameters (kinds 2 to 4) always
    // form the sorted front of the list; behind them vendor-specific entries (kind 0x19) stand
    // in their order, and a constructed parameter (0x1D to 0x1F) goes before the first
    // constructed one of a greater kind or N, else last. The same here in one step: the
    // parameters by one stable sort, the constructed parameters found by a map instead of a
    // scan.
    std::vector<std::unique_ptr<Entry>> front;
    std::list<std::unique_ptr<Entry>> back;
    std::map<ListKey, std::list<std::unique_ptr<Entry>>::iterator> backIndex;
    front.reserve(m_entries.size() + entries.size());
    for (auto& entry : m_entries) {
        if (IsPlainParameter(entry->GetEntryKindValue()))
            front.push_back(std::move(entry));
        else
            back.push_back(std::move(entry));
    }
    m_entries.clear();
    for (auto it = back.begin(); it != back.end(); ++it)
        if (!(*it)->IsVendorSpecific())
            backIndex.emplace(KeyOf(**it), it);

    for (auto& entry : entries) {
        if (!entry)
            continue;
        ++m_nEntryCount;
        if (entry->IsVendorSpecific()) {
            entry->m_dwKind = EntryWordInSection(m_dwKind, entry->m_dwKind);
            back.push_back(std::move(entry));
            continue;
        }
        const ListKey key = KeyOf(*entry);
        if (key.first == EntryKindValue(EK_Normal))
            ++m_nNormalCount;
        else if (key.first == EntryKindValue(EK_Proxy))
            ++m_nProxyCount;
        else if (key.first == EntryKindValue(EK_Proxied))
            ++m_nProxiedCount;
        if (IsPlainParameter(key.first)) {
            front.push_back(std::move(entry));
            continue;
        }
        // Equal keys keep their order: the new one goes behind them.
        auto greater = backIndex.upper_bound(key);
        auto at = greater == backIndex.end() ? back.end() : greater->second;
        backIndex.emplace_hint(greater, key, back.insert(at, std::move(entry)));
    }
    // Equal keys keep their order here too: the parameters there before, then the read ones.
    // Files mostly list their parameters in order already.
    auto byKey = [](const auto& a, const auto& b) { return KeyOf(*a) < KeyOf(*b); };
    if (!std::is_sorted(front.begin(), front.end(), byKey))
        std::stable_sort(front.begin(), front.end(), byKey);
    m_entries = std::move(front);
    m_entries.reserve(m_entries.size() + back.size());
    for (auto& entry : back)
        m_entries.push_back(std::move(entry));
    EntriesChanged();
}

void ParamSection::LowerNewCodeOnlyParamCount()
{
    if (m_nNewCodeOnlyParams <= 0)
        return;
    GetDocument().NoteChanging(*this);
    --m_nNewCodeOnlyParams;
}

void ParamSection::EntryRemoving(const Entry& entry)
{
    if (entry.IsVendorSpecific())
        return;
    int entryKind = entry.GetEntryKindValue() >> 8;
    if (entryKind == EK_Fixed || entryKind == EK_ConstructedParam || entryKind == EK_ProxyConstructedParam ||
        entryKind == EK_ProxiedConstructedParam)
        return;
    const auto* param = dynamic_cast<const ParamEntry*>(&entry);
    if (!param)
        return;
    // The data types that only the new type codes express: STIME, EPATH, ENGUNIT, STRINGI.
    std::string text = Trim(param->GetDataTypeText());
    unsigned code = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (ec == std::errc() && ptr != text.data() && (code == 12 || code == 28 || code == 29 || code == 30))
        LowerNewCodeOnlyParamCount();
}

std::string ParamSection::PasteRefusal(const EDSDocument& source, const EDSDocument& target) const
{
    if (source.m_bEnumPar == target.m_bEnumPar)
        return {};
    return "Cannot paste items between two [Params] sections, if they use different types of enumeration.";
}

bool ParamSection::RaiseNewCodeOnlyParamCount()
{
    GetDocument().NoteChanging(*this);
    ++m_nNewCodeOnlyParams;
    bool wasObsolete = m_bSaveWithObsoleteCodes;
    m_bSaveWithObsoleteCodes = false;
    return wasObsolete;
}

// ---- Paste ----

void ParamSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* section = dynamic_cast<const ParamSection*>(source);
    if (!section)
        return;
    Section::Copy(source, doc);
    m_headerComments = section->m_headerComments;
    m_bSaveWithObsoleteCodes = section->m_bSaveWithObsoleteCodes;
    // The paste is refused between documents of different [EnumPar] states; when both keep
    // that form, the comments of its header go along with the enumerations.
    EDSDocument* from = &section->GetDocument();
    if (doc && from && from != doc && AccessEnumParFlag(from, false, false) && AccessEnumParFlag(doc, false, false)) {
        AccessEnumParCommentBefore(doc, AccessEnumParCommentBefore(from, {}, false), true);
        AccessEnumParCommentBehind(doc, AccessEnumParCommentBehind(from, {}, false), true);
    }
}

std::unique_ptr<ItemState> ParamSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&ParamSection::m_nNewCodeOnlyParams, &ParamSection::m_bSaveWithObsoleteCodes, &ParamSection::m_headerComments));
}

void ParamSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&ParamSection::m_nNewCodeOnlyParams, &ParamSection::m_bSaveWithObsoleteCodes, &ParamSection::m_headerComments));
}
