/*
 * Carries out the commands that add, delete, renumber and paste the sections and entries of one
 * document. A command settles its questions and refusals through the window and host interfaces,
 * then opens a named EditStep, changes the model through it, commits, and brings the tree and form
 * up to date. What differs between section kinds comes from the hooks of the section concerned, so
 * the commands themselves name hardly any kind. Deleting and renumbering also run a pass over the
 * whole document that removes entries left stale by the change. On removal, the tree node goes
 * before the step takes its item, because the window still needs the living item to find the node.
 */
#include "document/ItemCommands.h"
#include "model/QuestionDefault.h"
#include "model/VendorKeyword.h"

#include "document/CTARNODoc.h"
#include "document/CopyBuffer.h"
#include "document/EditStep.h"
#include "document/EntryPropRules.h"
#include "document/ItemCommandUi.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"

#include <fmt/printf.h>

#include <algorithm>
#include <memory>

namespace {

// Caption shared by the refusals and the questions of a deletion.
constexpr const char* kDeleteCaption = "Delete Item";
constexpr const char* kNoticeCaption = "Notice";
constexpr const char* kRemoveReferencesText = "The Entry Properties may not be changed. Remove the references first!";

// The order of a section's entry list: kind value, then N (both unsigned), vendor-specific
// entries last.
bool EntryListLess(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b)
{
    // Empty slots sort behind real entries, and two empty slots compare equal, which keeps this a
    // strict ordering that a sort can use.
    if (!a || !b)
        return a != nullptr && b == nullptr;
    // Two vendor-specific entries compare equal whatever their keywords or numbers are; only a
    // vendor-specific and a numbered entry are told apart here.
    if (a->IsVendorSpecific() || b->IsVendorSpecific())
        return !a->IsVendorSpecific() && b->IsVendorSpecific();
    // Compared as unsigned, so a kind value with its top bit set sorts behind the others instead
    // of in front of them.
    auto kindA = static_cast<unsigned>(a->GetEntryKindValue());
    auto kindB = static_cast<unsigned>(b->GetEntryKindValue());
    if (kindA != kindB)
        return kindA < kindB;
    // Within a kind the number is compared as a number, not as text: N = 9 comes before N = 10.
    return a->m_nNumber < b->m_nNumber;
}

// A step's name for what a command made: the command and the first item, and the last one
// when it made several ("Paste Param3 to Param5").
std::string LabelOf(const std::string& command, const std::vector<Entry*>& entries)
{
    // With nothing made there is no item to name, and front() of an empty list must not be called.
    if (entries.empty())
        return command;
    // Only the ends are named: entries 3, 4 and 5 give "3 to 5", and so do 3 and 5 when 4 could
    // not be made.
    std::string label = command + " " + ItemCommands::ItemName(*entries.front());
    if (entries.size() > 1)
        label += " to " + ItemCommands::ItemName(*entries.back());
    return label;
}

}  // namespace

// The document, host and window are held by reference and must outlive this object. The copy
// buffer may be null; pasting then finds nothing to paste.
ItemCommands::ItemCommands(CTARNODoc& doc, DocumentHost& host, ItemCommandUi& ui, CopyBuffer* copyBuffer)
    : m_doc(doc), m_host(host), m_ui(ui), m_pCopyBuffer(copyBuffer)
{
}

// Searches by membership, not by kind or instance, so it tells the right section even where
// several share a kind. Null for an entry that is in no section's list, such as a scratch entry.
Section* ItemCommands::FindOwningSection(const CTARNODoc& doc, const Entry& entry)
{
    for (const auto& section : doc.m_sections)
        if (section && section->IndexOfEntry(&entry) >= 0)
            return section.get();
    return nullptr;
}

// The name used in step labels and messages: a section's keyword in brackets, an entry's keyword
// without them.
std::string ItemCommands::ItemName(const EDSItem& item)
{
    if (const auto* section = dynamic_cast<const Section*>(&item))
        return "[" + section->m_strSectionKeyword + "]";
    const auto& entry = static_cast<const Entry&>(item);
    // Number 0 means the entry is not numbered, so its stem is the whole keyword.
    return entry.m_nNumber == 0 ? entry.m_strKeywordStem : entry.GetKeyword();
}

// Reports to the step those entries of an added section that link to others; entries without links
// are left out. Callers report the section itself first.
void ItemCommands::RecordLinkedEntries(EditStep& step, Section& section)
{
    for (const auto& entry : section.m_entries)
        if (entry && !entry->LinkedEntries().empty())
            step.EntryAdded(section, *entry);
}

// Maps a tree selection to the section a command works on: a section stands for itself, an entry
// for the section whose list holds it. Null when nothing is selected or the entry has no owner.
Section* ItemCommands::SelectedSection(EDSItem* selected) const
{
    if (!selected)
        return nullptr;
    if (selected->IsSection())
        return dynamic_cast<Section*>(selected);
    auto* entry = dynamic_cast<Entry*>(selected);
    return entry ? FindOwningSection(m_doc, *entry) : nullptr;
}

// Runs after the step is committed, so that the form and the title show the finished state.
void ItemCommands::FinishCommand()
{
    m_ui.ActivateForm();
    m_host.SetTitle(m_doc, m_doc.TitleText());
}

// ---- Adding ----

Section* ItemCommands::OnAddSection()
{
    int kind = 0;
    if (!m_ui.AskNewSection(kind))
        return nullptr;
    // The form shown stores its edit first, as a step of its own: the new section may take
    // texts of the document.
    m_host.CommitForm(m_doc);
    // The step is opened before CreateSection, so creation already happens within it; the failure
    // path below has to cancel it.
    EditStep step(m_doc, "Add Section");
    bool cancelled = false;
    Section* section = m_doc.CreateSection(kind, true, &cancelled, 0);
    // Null means either that the user backed out or that creation failed. The flag separates the
    // two, so that a cancelled command ends without an error message.
    if (!section) {
        step.Cancel();
        if (!cancelled)
            m_host.ShowError("OnAddSection: Error or Existing section", 0);
        return nullptr;
    }
    step.SectionAdded(*section);
    m_ui.InsertSectionItem(*section);
    // Called with neither an entry nor an id: a section with this trait gets its one entry that
    // bears the section's own keyword.
    if (section->HasTrait(ST_OwnKeywordEntry))
        section->AddEntry(nullptr, nullptr);
    // A new section starts as a new document's does, and has at once what its first save would
    // add.
    if (HooksOf(*section).addDefaultEntries(*section))
        InsertEntryItems(*section);
    // The order matters: the default entries exist before required values are filled in, and the
    // values a save would add are taken after that. The public entries come last.
    section->FillRequiredValues();
    section->TakeValuesAddedOnSave();
    if (HooksOf(*section).addPublicEntries(*section, m_doc))
        InsertEntryItems(*section);
    // The translations of a new [Internationalization] are linked with their items.
    RecordLinkedEntries(step, *section);
    // The label is completed only now, because the section's name is not known until it has been
    // created.
    step.SetLabel("Add Section " + ItemName(*section));
    step.SetFocus(section);
    step.Commit();
    m_ui.ShowItemForm(section, true);
    FinishCommand();
    return section;
}

// Makes nodes for the whole entry list, then relabels the section and sorts its children.
void ItemCommands::InsertEntryItems(Section& section)
{
    // The walk ends at the first null that GetEntry answers, which is also how it learns the
    // length of the list.
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        m_ui.InsertEntryItem(*entry, section);
    m_ui.UpdateItemText(section, true);
}

// Tests for a section itself, because the notice is empty both for a section that refuses nothing
// and for a selection that is no section.
bool ItemCommands::AddEntryActsOn(const EDSItem* selected)
{
    return selected && selected->IsSection() && AddEntryNotice(selected).empty();
}

// The reason why the selected section takes no new entries, or an empty string. It shows nothing,
// so it can be asked without running the command.
std::string ItemCommands::AddEntryNotice(const EDSItem* selected)
{
    const auto* section = selected && selected->IsSection() ? dynamic_cast<const Section*>(selected) : nullptr;
    return section ? section->AddEntryRefusal() : std::string();
}

void ItemCommands::OnAddEntry(EDSItem* selected)
{
    // Not AddEntryActsOn: a refused section still says why when the command comes anyway.
    if (!selected || !selected->IsSection())
        return;
    auto* section = dynamic_cast<Section*>(selected);
    if (!section)
        return;
    // The refusals run from the most specific to the most general, and the first that applies ends
    // the command before the form is stored or a dialog opens.
    if (section->IsClosedSection()) {
        m_host.ShowMessage("You may only add vendor specific entries to this section.", MB_OK);
        return;
    }
    std::string refusal = section->AddEntryRefusal();
    if (!refusal.empty()) {
        m_host.ShowMessage(refusal, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (section->KeepsEntriesWhole()) {
        // Its family cannot make the numbered entries yet; a keyword of the vendor's it keeps.
        m_host.ShowMessage("Cannot add entries to [" + section->m_strSectionKeyword +
                               "]. It can't be handled by this version of TARNO.\n\nAdd Vendor Entry adds a keyword "
                               "that is kept as it is typed.",
                           MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The shown form's edit is stored before the dialog and the new step, so it does not become
    // part of "Add Entry".
    m_host.CommitForm(m_doc);
    Entry* entry = AddEntries(*section, std::string());
    if (!entry)
        return;
    m_ui.ShowItemForm(entry, true);
    FinishCommand();
}

// Asks for kind, count and first number, then makes the entries in one step. Null when the dialog
// is cancelled; nothing has changed then.
Entry* ItemCommands::AddEntries(Section& section, const std::string& keyword)
{
    AddEntriesRequest request;
    request.section = &section;
    request.sectionKind = section.m_dwKind;
    request.keyword = keyword;
    if (!m_ui.AskAddEntries(request))
        return nullptr;

    EditStep step(m_doc, "Add Entry");
    std::vector<Entry*> added;
    Entry* last = nullptr;
    uint32_t n = request.start;
    // Start 5 with count 3 tries 5, 6 and 7. Testing n for 0 does two jobs: a start of 0 makes
    // nothing, and a run that passes 4294967295 wraps to 0 and stops there.
    for (int i = 0; i < request.count && n != 0; ++i, ++n) {
        EntryId id{static_cast<int>(n), request.entryKind};
        last = step.AddEntry(section, nullptr, &id);
        if (last) {
            added.push_back(last);
            m_ui.InsertEntryItem(*last, section);
            continue;
        }
        // A number that could not be made is normally skipped: with 3, 4, 5 asked and 4 refused, 3
        // and 5 are made. Where the numbers must have no gaps the run stops at 4, leaving only 3.
        if (HooksOf(section).numbersWithoutGaps(section, request.entryKind))
            break;
    }
    step.SetLabel(LabelOf("Add Entry", added));
    // The window shows the last entry made.
    if (!added.empty())
        step.SetFocus(added.back());
    step.Commit();
    m_ui.UpdateItemText(section, true);
    m_host.UpdateAllViews(m_doc, &section);
    return last;
}

// Adds entries to a section named by kind and instance instead of by the selection. Null stands
// both for a section that does not exist and for a dialog that was cancelled, so a caller cannot
// tell them apart.
Entry* ItemCommands::AddEntriesByRef(int sectionKind, const std::string& keyword, int instance)
{
    Section* section = m_doc.FindSection(sectionKind, instance);
    return section ? AddEntries(*section, keyword) : nullptr;
}

void ItemCommands::OnAddVendorEntry(EDSItem* selected)
{
    if (!selected) {
        m_host.ShowMessage("Couldn't add an entry, as no section or entry is selected.", MB_OK);
        return;
    }
    // With an entry selected, the new one goes into the section that holds it.
    Section* target = SelectedSection(selected);
    if (!target)
        return;
    if (HooksOf(*target).holdsNoEntries) {
        m_host.ShowMessage("Couldn't add any entry to the End Comment.", MB_OK);
        return;
    }
    // The keyword is made for the target section, so the target has to be settled first.
    auto created = std::make_unique<NewVendSpecEntry>(NewVendorKeyword(*target));
    // No field yet: only the comments of the keyword line.
    created->m_fields.emplace_back();
    created->m_fields.emplace_back();
    EditStep step(m_doc, "Add Vendor Entry");
    // The section is touched before its list changes; the entry is reported afterwards, once it
    // exists.
    step.Touch(*target);
    Entry* entry = target->AddVendSpecEntry(std::move(created));
    if (entry) {
        step.EntryAdded(*target, *entry);
        step.SetLabel("Add Vendor Entry " + ItemName(*entry));
    }
    step.Commit();
    // The step is committed whether or not an entry was made, but the tree and form hear only of
    // one that exists.
    if (entry) {
        m_ui.InsertEntryItem(*entry, *target);
        m_ui.UpdateItemText(*target, true);
        m_ui.ShowItemForm(entry, true);
    }
    FinishCommand();
}

// ---- Deleting ----

void ItemCommands::OnDeleteItem(EDSItem* selected)
{
    if (!selected)
        return;
    // The item is brought to the front before any question, so the user sees what is about to go
    // and the form's edits are dealt with first.
    m_ui.FrontItemForm(selected);
    if (selected->IsSection()) {
        if (auto* section = dynamic_cast<Section*>(selected))
            DeleteSection(*section);
        return;
    }
    if (auto* entry = dynamic_cast<Entry*>(selected))
        DeleteEntry(*entry);
}

// A required section is refused first, then one that gives its own reason, and only then is the
// user asked. The step is opened after all of this, so a refusal or a No leaves none behind.
void ItemCommands::DeleteSection(Section& section)
{
    auto refuse = [&](const std::string& text) { m_host.MessageBox(text, kDeleteCaption, MB_OK, IDOK); };
    if (section.HasTrait(ST_RequiredSection))
        return refuse("Sorry, this section is required.");
    if (std::string refusal = section.DeleteRefusal(); !refusal.empty())
        return refuse(refusal);
    if (m_host.MessageBox("Are you sure you want to delete this section?\n" + section.m_strSectionKeyword,
                          kDeleteCaption, MB_YESNO | MB_DEFBUTTON2, IDYES) != IDYES)
        return;

    // The label is built while the section is still in the document.
    EditStep step(m_doc, "Delete " + ItemName(section));
    m_ui.DeleteItem(section);
    step.TakeSection(section);
    // Entries elsewhere may have depended on the section. They are cleared before the commit,
    // while this step is still open.
    FollowRemovals();
    step.Commit();
    FinishCommand();
}

// Asks exactly one question: if other entries refer to this one, the list of them takes the place
// of the plain yes or no.
bool ItemCommands::ConfirmEntryDeletion(Entry& entry)
{
    // Continue in the list counts as consent to delete the entry although it is still referred to.
    if (!m_doc.Referrers(entry).empty())
        return m_ui.ShowLinkList(entry) == IDOK;
    std::string name = entry.m_nNumber == 0 ? entry.m_strKeywordStem : entry.GetKeyword();
    return m_host.MessageBox("Are you sure you want to delete this entry?\n" + name, kDeleteCaption, MB_YESNO | MB_DEFBUTTON2,
                             IDYES) == IDYES;
}

// Removes whole sections that go along with something else, without asking. An empty list opens no
// step, so callers need not check for one.
void ItemCommands::TakeSections(const std::vector<Section*>& sections, const std::string& label)
{
    if (sections.empty())
        return;
    EditStep step(m_doc, label);
    for (Section* section : sections) {
        m_ui.DeleteItem(*section);
        step.TakeSection(*section);
    }
    step.Commit();
}

// Handles what must go with an entry, not the entry itself: removing that stays with the caller.
// False means the section's hook refused and nothing was changed; an entry that no section holds
// has nothing to ask about and gives true.
bool ItemCommands::RemoveWithEntry(const Entry& entry)
{
    Section* section = FindOwningSection(m_doc, entry);
    if (!section)
        return true;
    std::vector<Section*> alsoRemoved;
    if (!HooksOf(*section).confirmEntryRemoval(*section, entry, m_host, alsoRemoved))
        return false;
    // front() is reached only when there is a section to name; for an empty list the label goes
    // unused.
    TakeSections(alsoRemoved, alsoRemoved.empty() ? std::string() : "Delete " + ItemName(*alsoRemoved.front()));
    return true;
}

void ItemCommands::DeleteEntry(Entry& entry)
{
    if (!ConfirmEntryDeletion(entry))
        return;
    Section* section = FindOwningSection(m_doc, entry);
    if (!section) {
        m_host.ShowError("RemoveItem:: Couldn't find proper section", 0);
        return;
    }
    // Every question is asked before anything changes: a No leaves no step.
    std::vector<Section*> alsoRemoved;
    if (!HooksOf(*section).confirmEntryRemoval(*section, entry, m_host, alsoRemoved))
        return;

    EditStep step(m_doc, "Delete " + ItemName(entry));
    // The sections that go along carry the label of the entry's own deletion, so both show the
    // same name.
    TakeSections(alsoRemoved, step.Label());
    step.Touch(*section);
    // The section is told while the entry is still in its list and can be looked up there.
    section->EntryRemoving(entry);
    m_ui.DeleteItem(entry);
    // From here on the step has the entry. Nothing below reads it again, and the label that names
    // it was built earlier.
    step.TakeEntry(*section, entry);
    // Gaps can be closed only once the entry has left the list. This may renumber the remaining
    // entries, which is why the section's nodes are relabelled below.
    section->CloseNumberGaps();
    section->EntriesChanged();
    m_ui.UpdateItemText(*section, true);
    FollowRemovals();
    step.Commit();
    FinishCommand();
}

// The bare removal, for callers that have settled the matter already: it asks nothing, runs no
// section hook and closes no gaps. Without a section it looks up the owner; false means there was
// no entry or it was not in that section.
bool ItemCommands::RemoveItem(Section* section, Entry* entry)
{
    if (!entry)
        return false;
    if (!section)
        section = FindOwningSection(m_doc, *entry);
    if (!section || section->IndexOfEntry(entry) < 0)
        return false;
    EditStep step(m_doc, "Delete " + ItemName(*entry));
    m_ui.DeleteItem(*entry);
    step.TakeEntry(*section, *entry);
    step.Commit();
    return true;
}

// Records an entry that some other code has already put into the section's list, and gives it a
// node. An entry that is not in the list is ignored.
void ItemCommands::EntryAdded(Section& section, Entry& entry)
{
    if (section.IndexOfEntry(&entry) < 0)
        return;
    EditStep step(m_doc, "Add Entry " + ItemName(entry));
    step.Touch(section);
    step.EntryAdded(section, entry);
    step.Commit();
    m_ui.InsertEntryItem(entry, section);
    m_ui.UpdateItemText(section, true);
}

// The counterpart for a whole section already inserted into the document: it records the section
// and its linked entries, then adds the nodes. A section the document does not hold is ignored.
void ItemCommands::SectionInserted(Section& section)
{
    if (m_doc.IndexOfSection(section) < 0)
        return;
    EditStep step(m_doc, "Add Section " + ItemName(section));
    step.SectionAdded(section);
    RecordLinkedEntries(step, section);
    step.Commit();
    m_ui.InsertSectionItem(section);
}

// ---- Upkeep ----

void ItemCommands::SortSectionEntries(const EDSItem& item)
{
    // A section is looked up by its kind and instance, an entry's section by membership. An item
    // that leads to no section leaves everything as it is.
    Section* section = nullptr;
    if (item.IsSection())
        section = m_doc.FindSection(item.GetSectionKind(), item.m_nInstance);
    else if (const auto* entry = dynamic_cast<const Entry*>(&item))
        section = FindOwningSection(m_doc, *entry);
    if (!section)
        return;
    section->SortEntries(EntryListLess);
}

namespace {

// RemoveItem of each of entries of section, at once: the many translations that go with their
// items leave the list in one walk. False when nothing was removed.
bool RemoveStale(CTARNODoc& doc, ItemCommandUi& ui, Section& section, const std::vector<Entry*>& entries)
{
    // Empty pointers and entries no longer in this section are dropped first, so a stale list that
    // is partly out of date does no harm.
    std::vector<Entry*> leaving;
    for (Entry* entry : entries)
        if (entry && section.IndexOfEntry(entry) >= 0)
            leaving.push_back(entry);
    // Checked before the step is opened, because the label needs a first entry to name.
    if (leaving.empty())
        return false;
    EditStep step(doc, "Delete " + ItemCommands::ItemName(*leaving.front()));
    ui.DeleteEntries(leaving);
    step.TakeEntries(section, leaving);
    step.Commit();
    return true;
}

}  // namespace

// Lets each section give up entries that have lost what they belonged to. It is called after
// removals and renumbering, while the caller's step is still open.
void ItemCommands::FollowRemovals()
{
    EditStep step(m_doc, "Update [Internationalization]");
    // Removing entries may change the list of sections: walk a copy of it.
    std::vector<Section*> sections;
    for (const auto& section : m_doc.m_sections)
        if (section)
            sections.push_back(section.get());
    for (Section* section : sections) {
        std::vector<Entry*> stale;
        // The hook reports in two ways: stale lists entries to be removed here, and the result
        // says that it changed something itself. Either is reason enough to relabel the section.
        bool changed = HooksOf(*section).followRemovals(*section, stale);
        bool removed = RemoveStale(m_doc, m_ui, *section, stale);
        if (removed || changed)
            m_ui.UpdateItemText(*section, true);
    }
    step.Commit();
}

// Tells every section that a service description of classEntry was added or removed at index.
// Sections that answer true have changed to follow it.
void ItemCommands::FollowServiceDescriptions(Entry& classEntry, int index, bool added)
{
    EditStep step(m_doc, "Update [Internationalization]");
    std::vector<Section*> following;
    for (const auto& section : m_doc.m_sections)
        if (section && HooksOf(*section).serviceDescriptionsChanged(*section, classEntry, index, added))
            following.push_back(section.get());
    // Stale entries are looked for only after every section has answered, so the pass sees the new
    // state of all of them.
    if (!following.empty()) {
        FollowRemovals();
        for (Section* section : following)
            m_ui.UpdateItemText(*section, true);
    }
    step.Commit();
}

// ---- Entry Properties ----

void ItemCommands::RefuseForReferences(const Entry& entry)
{
    // Continue brings up the advice to remove the references; Cancel closes the matter silently.
    // Neither changes anything, and the caller gives up the command in both cases.
    if (m_ui.ShowLinkList(entry) != IDCANCEL)
        m_host.ShowMessage(kRemoveReferencesText, MB_OK);
}

// For sections whose keywords may occur in free text, where the user has to judge whether a
// reference exists. The preset button is No.
bool ItemCommands::ConfirmReferencedKeyword(const Entry& entry)
{
    return m_host.ShowMessage("WARNING: " + entry.GetKeyword() +
                                  " might be referenced.\n\nDo you really want to continue?",
                              MB_YESNO | MB_DEFBUTTON2) != IDNO;
}

// Lists every entry that will be rewritten, with the old and the new keyword, before the change is
// made. The changed entry is only a scratch copy at this point.
bool ItemCommands::ConfirmFollowing(const Entry& entry, const Entry& changed,
                                    const std::vector<const Entry*>& following)
{
    std::string named;
    for (const Entry* linked : following) {
        const Section* section = FindOwningSection(m_doc, *linked);
        // One line for each entry, such as "[Params] - Param3"; an entry without an owning section
        // is listed by its name alone.
        named += (section ? "[" + section->m_strSectionKeyword + "] - " : std::string()) + ItemName(*linked) + "\n";
    }
    return m_host.ShowMessage(fmt::sprintf("These entries name %s and will follow it as %s:\n%s\nDo you want to "
                                           "continue?",
                                           entry.GetKeyword(), changed.GetKeyword(), named),
                              MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) == IDYES;
}

// Finds the entries that already hold the wanted kind and number and asks whether each may go. It
// only collects them in clashes; the caller removes them later, so a No at the second clash leaves
// the first untouched. False ends the whole command.
bool ItemCommands::FindClashes(Entry& entry, int kind, uint32_t number,
                               std::vector<std::pair<Section*, Entry*>>& clashes)
{
    // Finding the entry itself is no clash: it may already answer to the wanted kind and number.
    auto clashIn = [&](Section& section) -> Entry* {
        Entry* clash = section.FindEntry(kind, static_cast<int>(number));
        return clash == &entry ? nullptr : clash;
    };

    Section* owner = FindOwningSection(m_doc, entry);
    // Where sections of one kind share their numbers, a number must be unique across all of them,
    // so each section of that kind is searched.
    if (owner && HooksOf(*owner).sharesEntryNumbers) {
        // Every section of the kind: a clash is named with its section.
        for (size_t i = 0; i < m_doc.m_sections.size(); ++i) {
            Section* section = m_doc.m_sections[i].get();
            if (!section || section->GetSectionKind() != owner->GetSectionKind())
                continue;
            Entry* clash = clashIn(*section);
            if (!clash)
                continue;
            std::string keyword = clash->GetKeyword();
            // Deleting the clash would tear a gap into numbers that must run on, so the change is
            // refused without offering the deletion.
            if (HooksOf(*section).numbersWithoutGaps(*section, kind)) {
                m_host.ShowMessage(fmt::sprintf("Entry %s already exists in [%s]. \r\n The Entry Properties cannot be "
                                                "changed.",
                                                keyword, section->m_strSectionKeyword),
                                   MB_OK);
                return false;
            }
            if (m_host.MessageBox(fmt::sprintf("Entry %s already exists in [%s]. \r\n Would you like to delete it?",
                                               keyword, section->m_strSectionKeyword),
                                  kNoticeCaption, MB_YESNO | MB_DEFBUTTON2, IDNO) != IDYES)
                return false;
            // Consent alone is not enough: a clash that links to others or is referred to by
            // others has to be freed by the user first.
            if (!clash->m_links.empty() || !m_doc.Referrers(*clash).empty()) {
                RefuseForReferences(*clash);
                return false;
            }
            clashes.emplace_back(section, clash);
        }
        return true;
    }

    // Numbers not shared between sections: a single section is searched, and at most one clash can
    // come of it.
    Section* section = m_doc.FindSection(entry.GetSectionKind(), 0);
    Entry* clash = section ? clashIn(*section) : nullptr;
    if (!clash)
        return true;
    if (m_host.MessageBox(fmt::sprintf("Entry %s already exists. \r\n Would you like to delete it?", clash->GetKeyword()),
                          kNoticeCaption, MB_YESNO | MB_DEFBUTTON2, IDNO) != IDYES)
        return false;
    if (!clash->m_links.empty() || !m_doc.Referrers(*clash).empty()) {
        RefuseForReferences(*clash);
        return false;
    }
    // Texts may name the clash without any recorded link, so this further warning is needed even
    // though the check above found none.
    if (section->KeywordsNamedInTexts() && !ConfirmReferencedKeyword(*clash))
        return false;
    clashes.emplace_back(section, clash);
    return true;
}

// Gives an entry another number or kind. It works in two halves: up to the opening of the step
// everything is only asked and tried on a scratch entry, so each return there leaves the entry's
// identity unchanged; after it the change is carried through without further questions.
void ItemCommands::OnEntryProperties(EDSItem* selected)
{
    if (!selected)
        return;
    if (selected->IsSection()) {
        m_host.ShowMessage("Entry Properties are not available for Sections or Vendor Specific Entries.", MB_OK);
        return;
    }
    auto* entry = dynamic_cast<Entry*>(selected);
    if (!entry)
        return;
    m_ui.ShowItemForm(entry, true);

    std::string refusal = EntryPropRefusal(*entry);
    if (!refusal.empty()) {
        m_host.ShowMessage(refusal, MB_OK);
        return;
    }
    EntryPropLayout layout = BuildEntryPropLayout(*entry);
    // A number of 0 would stand for an entry without a number, so it is treated like Cancel.
    if (!m_ui.AskEntryProperties(layout) || layout.number == 0)
        return;
    // The answer goes into a scratch entry first: the entry changes only when nothing refuses.
    Entry scratch;
    // Only what identifies the entry is copied, its kind, number, stem and instance, which is
    // enough to form the new keyword and compare it. Its values stay out.
    scratch.m_dwKind = entry->m_dwKind;
    scratch.m_nNumber = entry->m_nNumber;
    scratch.m_strKeywordStem = entry->m_strKeywordStem;
    scratch.m_nInstance = entry->m_nInstance;
    if (!ApplyEntryProp(scratch, layout.number, layout.kind))
        return;
    // OK without a real change ends here, before any warning is shown or a step is made.
    if (scratch.m_nNumber == entry->m_nNumber && scratch.m_strKeywordStem == entry->m_strKeywordStem &&
        scratch.m_dwKind == entry->m_dwKind)
        return;

    // Every entry that names this one follows it: a translation takes its number, and the
    // others name it anew in their own values (Entry::FollowRename).
    const std::vector<const Entry*> following = m_doc.Referrers(*entry);
    if (!following.empty() && !ConfirmFollowing(*entry, scratch, following))
        return;
    if (Section* owner = FindOwningSection(m_doc, *entry)) {
        if (owner->KeywordsNamedInTexts() && !ConfirmReferencedKeyword(*entry))
            return;
        // The section has the last word on the rename and sees both the old and the new identity.
        if (!owner->ConfirmEntryRename(*entry, scratch, m_host))
            return;
    }
    std::vector<std::pair<Section*, Entry*>> clashes;
    if (!FindClashes(*entry, scratch.GetEntryKindValue(), scratch.m_nNumber, clashes))
        return;

    EditStep step(m_doc, "Entry Properties " + ItemName(*entry));
    step.SetFocus(entry);
    // The clashes leave before the entry takes their number, so two entries never hold the same
    // kind and number at once.
    for (auto [section, clash] : clashes)
        RemoveItem(section, clash);
    // The referring values are rewritten while the entry still has its old keyword, by which
    // the texts that name it are found.
    for (const Entry* referrer : following) {
        // Referrers answers the entries of this document, which the command changes.
        auto& named = const_cast<Entry&>(*referrer);
        step.Touch(named);
        named.FollowRename(*entry, scratch, m_doc);
    }
    // Kept because the section's hook runs after the entry has changed and could not learn the old
    // identity from it.
    const int oldKind = entry->GetEntryKindValue();
    const uint32_t oldNumber = entry->m_nNumber;
    step.Touch(*entry);
    entry->m_strKeywordStem = scratch.m_strKeywordStem;
    entry->m_nNumber = scratch.m_nNumber;
    entry->m_dwKind = scratch.m_dwKind;
    if (Section* owner = FindOwningSection(m_doc, *entry))
        HooksOf(*owner).entryRenamed(*owner, *entry, oldKind, oldNumber);
    if (!clashes.empty())
        m_ui.UpdateItemText(*clashes.back().first, true);
    // A removed clash may have had a translation; the entry's own take its number.
    if (!clashes.empty() || !following.empty())
        FollowRemovals();
    // The new number may belong elsewhere in the list: with 2, 5 and 7 present, changing 2 to 6
    // moves the entry between 5 and 7.
    SortSectionEntries(*entry);
    step.Commit();
    m_host.UpdateAllViews(m_doc, entry);
    m_ui.UpdateEntryText(*entry);
    // The tree sorts its nodes after the entry's label has been renewed, to match the list sorted
    // above.
    if (Section* section = FindOwningSection(m_doc, *entry))
        m_ui.SortChildren(*section);
}

// ---- Pasting ----

void ItemCommands::OnPasteItem(EDSItem* selected)
{
    // Without a copy buffer both stay null, and the command goes straight to the message at the
    // end.
    CTARNODoc* source = m_pCopyBuffer ? m_pCopyBuffer->GetDocument() : nullptr;
    EDSItem* item = m_pCopyBuffer ? m_pCopyBuffer->GetItem() : nullptr;
    if (source && item) {
        // Network type and Safety flag must both match, so even two files for the same network are
        // kept apart when just one of them is a Safety file.
        if (m_doc.m_networkType != source->m_networkType || m_doc.m_bSafety != source->m_bSafety) {
            m_host.ShowError("Cannot paste items between two different EDS types", 0);
            return;
        }
        // An entry's section is looked up in the source document, since that is where the copied
        // entry lives. The section's hook then compares source and target and may refuse.
        if (Section* from = item->IsSection() ? dynamic_cast<Section*>(item)
                                              : FindOwningSection(*source, static_cast<Entry&>(*item))) {
            if (std::string refusal = HooksOf(*from).pasteRefusal(*from, *source, m_doc); !refusal.empty()) {
                m_host.ShowError(refusal, 0);
                return;
            }
        }
        PasteItem(*source, *item, selected);
    }
    if (!m_pCopyBuffer || m_pCopyBuffer->IsEmpty())
        m_host.ShowError("There isn't anything to paste.", 0);
}

void ItemCommands::PasteItem(CTARNODoc& source, EDSItem& item, EDSItem* selected)
{
    if (item.IsSection()) {
        if (auto* section = dynamic_cast<Section*>(&item))
            PasteSection(source, *section, selected);
        return;
    }
    if (auto* entry = dynamic_cast<Entry*>(&item))
        PasteEntry(source, *entry, selected);
}

void ItemCommands::PasteSection(CTARNODoc& source, Section& section, EDSItem* selected)
{
    // A vendor-specific section may be pasted anywhere, its own file included: the copy keeps
    // its name, which the check reports as taken until the user renames one of the two (a save
    // is refused meanwhile, so no file is written that could not be read back).
    if (!HooksOf(section).namedByVendor) {
        // A public section may occur once only, so its own document is ruled out at once and
        // another document only if it lacks that kind.
        if (&source == &m_doc) {
            m_host.ShowError("Cannot copy/paste public sections within the same document", 0);
            return;
        }
        if (m_doc.HasSection(section.GetSectionKind())) {
            m_host.ShowError("Coundn't paste [" + section.m_strSectionKeyword + "] section, as it already exists.", 0);
            return;
        }
    }
    EditStep step(m_doc, "Paste " + ItemName(section));
    Section* copy = m_doc.CreateSectionCopy(section);
    if (!copy)
        return;
    step.SectionAdded(*copy);
    RecordLinkedEntries(step, *copy);
    // The item shown stays shown: a section pasted goes to its place in the tree, and the form
    // may list its entries.
    if (selected)
        step.SetFocus(selected);
    step.Commit();
    m_ui.InsertSectionItem(*copy);
    // The form shown may list entries of the section pasted ([ControlNet Physical Layer] lists
    // the parameters of [Params]).
    m_ui.RefreshForm();
}

// Chooses the section that receives a pasted entry. A vendor-specific one goes where the user
// points. Any other goes to the section matching its own kind and instance, unless that kind lets
// the selection decide. Null means the paste is off.
Section* ItemCommands::PasteTarget(const Entry& entry, EDSItem* selected)
{
    if (entry.IsVendorSpecific()) {
        if (!selected) {
            m_host.ShowError("Select a Section to paste the Vendor Specific Entry into it.", 0);
            return nullptr;
        }
        Section* chosen = SelectedSection(selected);
        if (chosen && HooksOf(*chosen).holdsNoEntries) {
            m_host.ShowError("Couldn't paste into End Comments.", 0);
            return nullptr;
        }
        return chosen;
    }
    // Looked up in this document, not in the one the entry was copied from.
    Section* associated = m_doc.FindSection(entry.GetSectionKind(), entry.m_nInstance);
    if (!associated) {
        m_host.ShowError("Could not find the associated section.", 0);
        return nullptr;
    }
    if (!HooksOf(*associated).pastesIntoSelectedSection)
        return associated;

    const std::string& stem = entry.m_strKeywordStem;
    if (!selected) {
        m_host.ShowError("Select a Section to paste the " + stem + "N entry into it.", 0);
        return nullptr;
    }
    Section* chosen = SelectedSection(selected);
    if (!chosen) {
        m_host.ShowError("Error while pasting an entry.", 0);
        return nullptr;
    }
    // The selection may choose only among sections of the entry's own kind.
    if (chosen->GetSectionKind() != associated->GetSectionKind()) {
        m_host.ShowError("Cannot paste " + stem + "N entries into [" + chosen->m_strSectionKeyword + "].", 0);
        return nullptr;
    }
    // Of those, only the section with instance 0 takes pasted entries.
    if (chosen->m_nInstance != 0) {
        m_host.ShowError("Cannot paste " + stem + "N entries into [" + chosen->m_strSectionKeyword +
                             "]. It can't be handled by this version of TARNO.",
                         0);
        return nullptr;
    }
    return chosen;
}

void ItemCommands::PasteEntry(CTARNODoc& source, Entry& entry, EDSItem* selected)
{
    // Both forms store their edits first: the source's so that the copy includes what was just
    // typed, this document's so that those edits stay out of the paste step.
    m_host.CommitForm(source);
    m_host.CommitForm(m_doc);
    Section* target = PasteTarget(entry, selected);
    if (!target)
        return;
    AddEntriesRequest request;
    request.section = target;
    // The entry's own kind word is used, not the target's, so that the dialog offers what fits the
    // copied entry. A pasteKind other than 0 tells it that this is a paste.
    request.sectionKind = entry.m_dwKind;
    request.pasteKind = entry.m_dwKind;
    if (!m_ui.AskAddEntries(request))
        return;

    EditStep step(m_doc, "Paste");
    std::vector<Entry*> pasted;
    if (entry.IsVendorSpecific()) {
        step.Touch(*target);
        // Only the count matters here; the start number from the dialog is not used for
        // vendor-specific entries.
        for (int i = 0; i < request.count; ++i) {
            Entry* copy = target->AddVendSpecEntry(nullptr);
            if (!copy)
                break;
            step.EntryAdded(*target, *copy);
            // The copy belongs to the section it is pasted into, whatever section it came from.
            ItemKind word = copy->m_dwKind;
            // The word is saved before Copy and put back after it, since otherwise the entry could
            // carry the kind of the section it was copied from.
            copy->Copy(&entry, &m_doc);
            copy->m_dwKind = word;
            pasted.push_back(copy);
            m_ui.InsertEntryItem(*copy, *target);
        }
    } else {
        int kind = EntryKindValueOf(entry.m_dwKind);
        for (int i = 0; i < request.count; ++i) {
            // Start 4 with count 3 gives 4, 5 and 6. The sum is unsigned, so past 4294967295 it
            // wraps to 0, which ends the paste as a start of 0 does.
            uint32_t n = request.start + static_cast<uint32_t>(i);
            if (n == 0)
                break;
            EntryId id{static_cast<int>(n), kind};
            Entry* copy = step.AddEntry(*target, nullptr, &id);
            // A number that cannot be made is skipped, not replaced by a later one: if 5 fails, 4
            // and 6 are pasted.
            if (!copy)
                continue;
            // Tied to the first number, so the user sees the note at most once, however many
            // copies are made.
            if (i == 0)
                Entry::NotePasteSafety(&entry, m_host);
            // The new number is set before Copy runs, so that Copy already finds the entry under
            // it.
            copy->m_nNumber = n;
            copy->Copy(&entry, &m_doc);
            pasted.push_back(copy);
            m_ui.InsertEntryItem(*copy, *target);
        }
    }
    // Named only now, because the label depends on which copies were really made.
    step.SetLabel(LabelOf("Paste", pasted));
    step.Commit();
    m_ui.UpdateItemText(*target, true);
    m_ui.RefreshForm();
}
