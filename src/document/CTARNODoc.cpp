// The document's section table and factory, emptying, and the default sections of a new EDS.

#include "document/CTARNODoc.h"

#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/SectionNameMap.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"

#include <algorithm>
#include <filesystem>

namespace {

// The error_code overload does not throw: a current folder that cannot be read gives an empty
// string, and the constructor that delegates with it still makes a document.
std::string CurrentDirectory()
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

// Two kinds that exclude each other ([IO_Info] and [Variant_IO_Info]) share one presence.
int PartnerKind(int kind)
{
    // Answers 0 both for a kind the registry does not know and for one without a partner, so
    // callers test for 0 before they look a partner up.
    const SectionKindInfo* info = SectionKindRegistry::Standard().Find(kind);
    return info ? info->excludes : 0;
}

}  // namespace

CTARNODoc::CTARNODoc(DocumentHost& host) : CTARNODoc(host, CurrentDirectory()) {}

CTARNODoc::CTARNODoc(DocumentHost& host, std::string directory)
    : EDSDocument(host),
      m_strDirectory(std::move(directory)),
      m_pDocumentHost(&host),
      m_history(std::make_unique<EditHistory>(*this))
{
}

CTARNODoc::~CTARNODoc()
{
    // The sections go now, while OnItemDestroyed still reaches the host; the items the steps
    // own go first.
    DeleteContents();
    // Comes after the contents are gone, so the OnItemDestroyed calls for the sections reach the
    // host before this one.
    m_pDocumentHost->OnDocumentDestroyed(*this);
}

void CTARNODoc::OnItemDestroyed(EDSItem* item)
{
    // A touched item destroyed is no longer looked at: its findings only go.
    if (!m_touched.empty() && m_touched.erase(item) != 0)
        m_touchedGone.insert(item);
    // Steps nest: the walk starts at the innermost open step and follows Outer, so that an
    // enclosing step hears of the item too.
    for (EditStep* step = m_pOpenStep; step; step = step->Outer())
        step->ItemDestroyed(item);
    m_pDocumentHost->OnItemDestroyed(*this, item);
}

void CTARNODoc::NoteChanging(EDSItem& item)
{
    // The open step takes precedence over the typing step, so a change is recorded in one of them,
    // not both.
    if (m_pOpenStep)
        m_pOpenStep->Touch(item);
    else if (std::shared_ptr<EditStep> typing = m_history->TypingStep())
        typing->Touch(item);
    else
        m_history->NoteChangeOutsideSteps();
}

void CTARNODoc::NoteReordering(Section& section)
{
    if (m_pOpenStep)
        m_pOpenStep->TouchOrder(section);
    else if (std::shared_ptr<EditStep> typing = m_history->TypingStep())
        typing->TouchOrder(section);
    else
        m_history->NoteChangeOutsideSteps();
}

void CTARNODoc::NoteDocumentChanging()
{
    if (m_pOpenStep)
        m_pOpenStep->TouchDocument();
    else if (std::shared_ptr<EditStep> typing = m_history->TypingStep())
        typing->TouchDocument();
    else
        m_history->NoteChangeOutsideSteps();
}

void CTARNODoc::NoteDestroying(EDSItem& /*item*/)
{
    // Changed outside the history: no step may be undone past it, and the mark stays until a
    // save.
    m_history->Clear(false);
    m_history->NoteChangeOutsideSteps();
}

void CTARNODoc::OnModifiedChanged()
{
    m_pDocumentHost->OnModifiedChanged(*this);
}

bool CTARNODoc::HasSection(int kind) const
{
    // The kind is reduced to its section part first, so that an item kind carrying more bits finds
    // the same record and table entry.
    kind = SectionKindOf(static_cast<ItemKind>(kind));
    if (SectionKindRegistry::Standard().HooksOfKind(kind).namedByVendor)
        return false;
    if (FindSection(kind, 0))
        return true;
    int partner = PartnerKind(kind);
    // With [Variant_IO_Info] in the table, a question about [IO_Info] fails the direct lookup
    // above and is answered true here.
    return partner != 0 && FindSection(partner, 0);
}

Section* CTARNODoc::FindSectionOf(SectionRole role) const
{
    int kind = SectionKindRegistry::Standard().KindOf(role);
    return kind != 0 ? FindSection(kind, 0) : nullptr;
}

std::string CTARNODoc::AddSectionRefusal(int kind) const
{
    kind = SectionKindOf(static_cast<ItemKind>(kind));
    if (!HasSection(kind))
        return {};
    if (FindSection(kind, 0))
        return "The EDS has this section already.";
    // HasSection said yes and the kind itself was not found, so the partner is what stands in the
    // way.
    const Section* partner = FindSection(PartnerKind(kind), 0);
    return "This section cannot stand beside [" + (partner ? partner->m_strSectionKeyword : std::string()) +
           "], which the EDS has.";
}

Section* CTARNODoc::CreateSection(int kind, bool askOptions, bool* cancelled, int n)
{
    // Marks the request as cancelled for callers that passed a flag, and gives the null to return.
    // The plain null returns below leave the flag as it was.
    auto cancel = [&] {
        if (cancelled)
            *cancelled = true;
        return nullptr;
    };
    kind = SectionKindOf(static_cast<ItemKind>(kind));
    // Only for n 0: a numbered section may stand beside others of its kind, and its branch below
    // looks for that very number instead.
    if (n == 0 && HasSection(kind))
        return nullptr;
    if (kind < 1 || kind > SectionKindRegistry::kMaxKind) {
        GetHost().ShowError("Unrecognized Section", 0);
        return nullptr;
    }

    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    const SectionKindInfo* info = kinds.Find(kind);
    std::unique_ptr<Section> section;
    // Here the caller knows the number, as when a section is copied. With n 3 the call is refused
    // only if instance 3 exists.
    if (info && info->load.numbered) {
        if (n != 0 && FindSection(kind, n))
            return nullptr;
        section = kinds.Create(kind, *this, n);
    } else if (info && info->add.numberedKind != 0) {
        // This kind only stands for a request: the number comes from the user, who chooses it with
        // the ports at hand, so a [Port] section with at least one port entry must exist first.
        const Section* port = FindSectionOf(SectionRole::Ports);
        if (!port || !FirstPortEntry(*port)) {
            GetHost().ShowError(std::string(info->add.withoutPorts), 0);
            return cancel();
        }
        int chosen = 0;
        if (m_pDocumentHost->AskConnectionManagerN(*port, chosen) != IDOK)
            return cancel();
        if (FindSection(info->add.numberedKind, chosen))
            return nullptr;
        // Made with the numbered kind of the record, not the kind asked for, so the section
        // returned can differ in kind from the argument.
        section = kinds.Create(info->add.numberedKind, *this, chosen);
    } else if (info && info->add.asksLanguageSettings && askOptions) {
        std::vector<std::string> settings;
        if (m_pDocumentHost->AskInternationalization(*this, settings) != IDOK)
            return cancel();
        section = kinds.Create(kind, *this, 0);
        if (section)
            HooksOf(*section).setLanguageSettings(*section, settings);
    } else {
        section = kinds.Create(kind, *this, 0);
    }
    if (!section) {
        GetHost().ShowError("Unrecognized Section", 0);
        return nullptr;
    }
    // The table takes ownership; the pointer returned is only a view, valid until the section is
    // removed.
    return InsertSection(std::move(section));
}

Section* CTARNODoc::CreateSectionCopy(const Section& source)
{
    // The source's instance goes along, so a numbered section keeps its number and is refused
    // where that number is taken. Options are not asked for, since Copy brings the contents.
    Section* section = CreateSection(static_cast<int>(source.m_dwKind), false, nullptr, source.m_nInstance);
    if (!section)
        return nullptr;
    section->Copy(&source, this);
    // The copy took the source's name; the lookup by name learns it.
    RenameSection(*section, section->m_strSectionKeyword);
    return section;
}

bool CTARNODoc::RemoveSection(EDSItem* item)
{
    if (!item || !item->IsSection())
        return false;
    auto* section = dynamic_cast<Section*>(item);
    // The base version is named in full because this class's overload for EDSItem hides it; an
    // unqualified call would come back here.
    return section && EDSDocument::RemoveSection(section);
}

const Entry* CTARNODoc::FirstPortEntry(const Section& port)
{
    // GetEntry ends the loop by answering null past the last entry. A list of a keyword entry, a
    // vendor-specific entry and Port1 gives Port1.
    for (int i = 0; const Entry* entry = port.GetEntry(i); ++i)
        if (!entry->IsKeywordEntry() && !entry->IsVendorSpecific())
            return entry;
    return nullptr;
}

const std::vector<std::unique_ptr<Entry>>* CTARNODoc::GetSectionEntryList(int kind, int instance) const
{
    const Section* section = FindSection(kind, instance);
    // Points at the section's own list, not a copy: it follows later changes and must not be used
    // once the section is gone.
    return section ? &section->m_entries : nullptr;
}

bool CTARNODoc::IsSectionNameTaken(std::string_view name, const Section* except) const
{
    return FindSectionByName(name, except) != nullptr;
}

void CTARNODoc::DeleteContents()
{
    // The history goes before the sections, because its steps own items and may name others. The
    // modified state is read here, before the removals below can change it.
    m_history->Clear(!IsModified());
    // Takes the whole table at once, so it has to run before the first section is destroyed.
    Section::DropLinksAmongEntries(m_sections);
    // Each removal shortens the table, so the loop takes the last section anew each time and keeps
    // no iterator across a removal.
    while (!m_sections.empty())
        EDSDocument::RemoveSection(m_sections.back().get());
    m_strDescription.clear();
    m_strEDSName.clear();
    m_strEDSPath.clear();
}

bool CTARNODoc::OnNewDocument()
{
    DeleteContents();
    // DeleteContents leaves the network type alone, so it is reset here.
    m_networkType = NetworkType::Unknown;
    // A new document is no saved one: it stays modified until it is saved.
    m_history->Clear(false);
    SetModifiedFlag(true);
    m_nAssemValueBase = 1;
    m_bDispDescNames = GetHost().Settings().optionDispDescNames != 0;
    return true;
}

void CTARNODoc::OnCloseDocument()
{
    m_pDocumentHost->SetEDSTypeIndicator(NetworkType::Unknown, false);
    DeleteContents();
}

Section* CTARNODoc::SetEDSType(NetworkType type)
{
    // Set before any section is made, so that hooks asking the document for its type get the new
    // one. The Safety flag is read below as well, so SetSafety must be called earlier.
    m_networkType = type;
    Section* last = nullptr;
    // The registry's order is the order of creation. A record without madeFor applies to every
    // type.
    for (const SectionKindInfo* info : SectionKindRegistry::Standard().NewDocumentKinds()) {
        if (info->newDocument.madeFor && !info->newDocument.madeFor(type, m_bSafety))
            continue;
        // Each starts with its own keyword entry, or with the entries that the network type
        // and the Safety flag give it ([Device Classification]'s ClassN).
        last = CreateSection(info->kind);
        if (!last)
            continue;
        // The keyword entry is added before the default entries, so it stands ahead of them in the
        // section.
        if (last->HasTrait(ST_OwnKeywordEntry))
            last->AddEntry(nullptr, nullptr);
        HooksOf(*last).addDefaultEntries(*last);
    }
    return last;
}
