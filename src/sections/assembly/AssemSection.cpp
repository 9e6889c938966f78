/*
 * Builds, copies and checks the device's assembly section, whose entries name parameters and one
 * another. Entries are made through one factory, which the reader and the Add Entry path share, so
 * both give an entry its class, stem and stored kind alike. Copying is followed by a second pass
 * that links members to entries copied later. A check lends its lookup tables to the entries
 * through raw pointers that are set just while the base class check runs. The parameter lookups
 * pass from the reading to the first check and from one check to the next, as long as they still
 * hold.
 */
#include "sections/assembly/AssemSection.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/AssemblyClassEntry.h"
#include "sections/assembly/AssemblyReferences.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/ParamPathIndex.h"
#include "sections/assembly/VariantEntry.h"

#include <algorithm>
#include <optional>

namespace {

constexpr ObjectClassRow kRow = {kSectionKindAssembly, "Assembly Object", "0x04",
                                 OCR_ObjectNameFromSection | OCR_DropEmptyCounts, ""};
// The largest Revision that passes without an error: 65535 is accepted, 65536 is reported. The
// reader stores the number at 32 bits, so a larger one reaches Validate instead of being cut.
constexpr uint32_t kMaxRevision = 65535;

// The entries Add Entry makes, by the kind asked for: class, stem and the kind stored (the Exa
// requests store the plain kind, so that both forms share one number space).
struct NumberedKind {
    int request;
    AssemblyEntryClass entryClass;
    const char* stem;
    int stored;
};

constexpr NumberedKind kNumberedKinds[] = {
    {EntryKindValue(EK_Normal), AssemblyEntryClass::Assem, "Assem", EntryKindValue(EK_Normal)},
    {EntryKindValue(EK_Proxy), AssemblyEntryClass::Assem, "ProxyAssem", EntryKindValue(EK_Proxy)},
    {EntryKindValue(EK_Proxied), AssemblyEntryClass::Assem, "ProxiedAssem", EntryKindValue(EK_Proxied)},
    {EntryKindValue(EK_AssemExa), AssemblyEntryClass::Assem, "AssemExa", EntryKindValue(EK_Normal)},
    {EntryKindValue(EK_ProxyAssemExa), AssemblyEntryClass::Assem, "ProxyAssemExa", EntryKindValue(EK_Proxy)},
    {EntryKindValue(EK_ProxiedAssemExa), AssemblyEntryClass::Assem, "ProxiedAssemExa", EntryKindValue(EK_Proxied)},
    {EntryKindValue(EK_Variant), AssemblyEntryClass::Variant, "Variant", EntryKindValue(EK_Variant)},
    {EntryKindValue(EK_VariantExa), AssemblyEntryClass::Variant, "VariantExa", EntryKindValue(EK_Variant)},
    {EntryKindValue(EK_Array), AssemblyEntryClass::Array, "Array", EntryKindValue(EK_Array)},
    {EntryKindValue(EK_BitStringVariant), AssemblyEntryClass::Bitstring, "BitStringVariant",
     EntryKindValue(EK_BitStringVariant)},
};

}  // namespace

const ObjectClassRow& AssemSection::ClassRow()
{
    return kRow;
}

AssemSection::AssemSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindAssembly, document);
    m_strKeywordStem = "Assem";
}

AssemSection::~AssemSection() = default;

std::unique_ptr<ObjectClassEntry> AssemSection::MakeEntry()
{
    return std::make_unique<AssemblyClassEntry>();
}

// The switch has no default, so a new AssemblyEntryClass value needs a case here; without one
// there would be no entry to give the stem to.
std::unique_ptr<Entry> AssemSection::MakeNumberedEntry(AssemblyEntryClass entryClass, const std::string& stem,
                                                       int storedKind)
{
    std::unique_ptr<Entry> entry;
    switch (entryClass) {
    case AssemblyEntryClass::Assem:
        entry = std::make_unique<AssemEntry>();
        break;
    case AssemblyEntryClass::Variant:
        entry = std::make_unique<VariantEntry>();
        break;
    case AssemblyEntryClass::Array:
        entry = std::make_unique<ArrayEntry>();
        break;
    case AssemblyEntryClass::Bitstring:
        entry = std::make_unique<BitstringEntry>();
        break;
    }
    entry->m_strKeywordStem = stem;
    // The kind word joins the section's kind with the stored kind, so an AssemExa entry differs
    // from an Assem entry in its stem and not in this word.
    entry->m_dwKind = static_cast<ItemKind>(kSectionKindAssembly) | static_cast<ItemKind>(storedKind);
    return entry;
}

Entry* AssemSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    if (GetClassEntry() && !entry && id) {
        const NumberedKind* kind = nullptr;
        // The search runs on after a match, so the last matching row would win; a request should
        // stand in one row.
        for (const NumberedKind& row : kNumberedKinds)
            if (row.request == id->m_nKind)
                kind = &row;
        if (!kind)
            return nullptr;
        // The row belongs to a constant table, so the pointer captured here stays valid however
        // long the maker is kept. For EK_AssemExa it yields an AssemEntry with the stem AssemExa
        // and the kind EK_Normal.
        return AddKeywordOrNumberedEntry(nullptr, id, [kind](int) {
            return MakeNumberedEntry(kind->entryClass, kind->stem, kind->stored);
        });
    }
    return AddKeywordOrNumberedEntry(std::move(entry), id, {});
}

void AssemSection::DecodeAssemDescriptor(AssemEntry& entry)
{
    entry.DecodeDescriptor();
}

void AssemSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const AssemSection*>(source);
    // A null source or one of another class fails the cast and changes nothing; neither does
    // copying a section onto itself.
    if (!from || from == this)
        return;
    m_nRevision = from->m_nRevision;
    m_bRevisionPresent = from->m_bRevisionPresent;
    m_revisionComments = from->m_revisionComments;
    m_headerComments = from->m_headerComments;
    Section::Copy(source, doc);

    // A member naming an [Assembly] entry copied after its own entry finds it now.
    for (const auto& sourceEntry : from->m_entries) {
        const auto* original = dynamic_cast<const AssemEntry*>(sourceEntry.get());
        // Entries other than AssemEntry give null here and are skipped below.
        auto* copy = original ? dynamic_cast<AssemEntry*>(FindEntryByKeyword(original->GetKeyword())) : nullptr;
        // Members are paired by their place in the list, so lists of different length cannot be
        // matched.
        if (!copy || copy->m_members.size() != original->m_members.size())
            continue;
        for (size_t i = 0; i < copy->m_members.size(); ++i) {
            AssemMember& member = copy->m_members[i];
            const Entry* named = original->m_members[i].m_pEntry;
            // A member linked while its entry was copied keeps its link and gets no second one. A
            // reference unresolved in the source stays unresolved, and parameters are not looked
            // up here.
            if (member.m_pEntry || !named || named->GetSectionKind() != kSectionKindAssembly)
                continue;
            if (Entry* counterpart = AssemblyReferences::Counterpart(doc, named)) {
                member.m_pEntry = counterpart;
                counterpart->AddLink(copy);
            }
        }
    }
}

// Appends to referrers without clearing it. Assem entries are left out because their members hold
// pointers and links to what they name; these entries hold keywords as text.
void AssemSection::AddTextReferrers(const Entry& target, std::vector<const Entry*>& referrers) const
{
    const EDSDocument& doc = GetDocument();
    if (!doc.FindSection(target.GetSectionKind(), target.m_nInstance))
        return;
    auto names = [&](const std::string& keyword) { return AssemblyReferences::NamesEntry(doc, keyword, target); };
    for (const auto& entry : m_entries) {
        if (const auto* selector = dynamic_cast<const SelectorEntry*>(entry.get())) {
            // A selector that names the target in several selections is still added once.
            const std::vector<std::string> keywords = selector->NamedKeywords();
            if (std::any_of(keywords.begin(), keywords.end(), names))
                referrers.push_back(selector);
        } else if (const auto* array = dynamic_cast<const ArrayEntry*>(entry.get())) {
            if (names(Trim(array->m_strElementType)))
                referrers.push_back(array);
        }
    }
}

void AssemSection::KeepReadParamTargets(std::unique_ptr<AssemblyReferences::Lookups> targets)
{
    // Sealed before it is stored, so KeptParamTargets hands out sealed lookups. A null argument
    // drops those kept before.
    if (targets)
        targets->Seal();
    m_readParamTargets = std::move(targets);
}

// The section keeps ownership: the pointer is good until the next Validate or
// KeepReadParamTargets. During a check this gives null, as Validate has moved the lookups out.
AssemblyReferences::Lookups* AssemSection::KeptParamTargets(const Section* params) const
{
    return m_readParamTargets && m_readParamTargets->StillHold(params) ? m_readParamTargets.get() : nullptr;
}

void AssemSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    // The lookups of the reading, or of the check before, serve this check while [Params] is as
    // they found it.
    std::unique_ptr<AssemblyReferences::Lookups> paramTargets = std::move(m_readParamTargets);
    // The kept lookups were taken over above, so a call without a log lets them go.
    if (!log)
        return;
    // The Revision is judged whether it is written or not.
    if (m_nRevision > kMaxRevision)
        log->AddMessage(ES_Error, "[Assembly] - Revision - Field value is out of range (0-65535).", 0);
    else if (m_nRevision == 0)
        log->AddMessage(ES_Warning, "[Assembly] - Revision - This field value is 0.", 0);

    // These live in the function's scope because the entries reach them through raw pointers
    // during the base class check.
    std::optional<ParamPathIndex> paths;
    std::optional<AssemblyReferences::Lookups> assemblyTargets;
    if (doc) {
        paths.emplace(*doc);
        Section* params = doc->FindSection(kSectionKindParams, 0);
        if (!paramTargets || !paramTargets->StillHold(params))
            paramTargets = std::make_unique<AssemblyReferences::Lookups>(params);
        // Members name the entries of the document's [Assembly]: this one, as a rule.
        if (doc->FindSection(kSectionKindAssembly, 0) == this)
            assemblyTargets.emplace(this);
    } else {
        // Without a document there is no [Params] to compare with, so nothing is kept for the next
        // check.
        paramTargets.reset();
    }
    // Declared after the tables, so it is destroyed before them: the section's pointers are
    // cleared first, also when the check throws.
    struct Reset {
        AssemSection& section;
        ~Reset()
        {
            section.m_pVerifiedParamPaths = nullptr;
            section.m_pVerifiedParamTargets = nullptr;
            section.m_pVerifiedAssemblyTargets = nullptr;
        }
    } reset{*this};
    // Must be set before the base class check, in which entries may ask for them; each is null
    // when its table was not made.
    m_pVerifiedParamPaths = paths ? &*paths : nullptr;
    m_pVerifiedParamTargets = paramTargets.get();
    m_pVerifiedAssemblyTargets = assemblyTargets ? &*assemblyTargets : nullptr;
    Section::Validate(log, doc);
    // A check changes no keyword: what it looked up serves the next check, which asks again
    // whether it still holds.
    KeepReadParamTargets(std::move(paramTargets));
}

// The lookups and the pointers of a running check are not part of the state. A field added to this
// list belongs in RestoreState too, at the same place.
std::unique_ptr<ItemState> AssemSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&AssemSection::m_revisionComments, &AssemSection::m_headerComments, &AssemSection::m_bRevisionPresent, &AssemSection::m_nRevision));
}

void AssemSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&AssemSection::m_revisionComments, &AssemSection::m_headerComments, &AssemSection::m_bRevisionPresent, &AssemSection::m_nRevision));
}
