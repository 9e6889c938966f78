/*
 * Collects what one act changes and turns it into a single edit for the history. Items about to
 * change have their state kept in m_touched, with m_touchedIndex giving each one's slot, while
 * additions, removals and reorderings go as edits into m_edits in the order of the act. Commit
 * either hands these records to the outer step or saves the states a second time and pushes one
 * CompoundEdit; Cancel applies the same records backwards. The first state kept for an item wins,
 * so a touch has to come before the change it covers. An optional check compares the whole
 * document with a copy made at the start to find changes that no touch announced.
 */
#include "document/EditStep.h"

#include "document/CTARNODoc.h"
#include "document/CompoundEdit.h"
#include "document/DocumentHost.h"
#include "document/DocumentStateEdit.h"
#include "document/EditHistory.h"
#include "document/EntryEdits.h"
#include "document/EntryOrderEdit.h"
#include "document/ItemStateEdit.h"
#include "document/SectionEdits.h"
#include "model/Entry.h"
#include "model/EntryState.h"
#include "model/ItemState.h"
#include "model/Section.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace {

// One report serves the whole program, not one per document. The local static is built on the
// first call and handed out by reference, so SetUntouchedCheck assigns straight into it; an empty
// function means that no check is made.
EditStep::UntouchedReport& UntouchedCheck()
{
    static EditStep::UntouchedReport report;
    return report;
}

// The entries that one of two link lists holds and the other does not (as multisets, so that
// a link made twice counts twice).
std::vector<Entry*> DifferentLinks(std::vector<Entry*> a, std::vector<Entry*> b)
{
    // set_symmetric_difference needs both ranges sorted. The lists came by value, so the callers
    // keep their link order. With a = {A, A, B} and b = {A, C} one A pairs off and the result is
    // A, B, C.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<Entry*> differing;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(differing));
    return differing;
}

}  // namespace

void EditStep::SetUntouchedCheck(UntouchedReport report)
{
    UntouchedCheck() = std::move(report);
}

EditStep::EditStep(CTARNODoc& doc, std::string label) : m_doc(doc), m_label(std::move(label)), m_pOuter(nullptr)
{
    // A form edit still pending (a text typed but not yet finished) is the user's act before
    // this one: it becomes its own step first, so that this step's states start after it.
    if (!doc.OpenStep() && doc.History().HasPendingEdit())
        doc.GetDocumentHost().CommitForm(doc);
    // Open steps form a stack through m_pOuter: opened while A is open, B keeps A here and becomes
    // the open step itself, and Close puts A back. This is read only after the form's commit
    // above, so that the form's own step is not taken for the outer one.
    m_pOuter = doc.OpenStep();
    doc.SetOpenStep(this);
    // A nested step takes no copy: its records reach the outermost step through MergeInto, and
    // that step compares them all at once.
    if (!m_pOuter && UntouchedCheck())
        KeepStatesForCheck();
}

void EditStep::KeepStatesForCheck()
{
    // Having a value in m_checkDocument doubles as the sign that the copy was made; CheckUntouched
    // and BeginUntouchedCheck both test it.
    m_checkDocument = m_doc.SaveDocumentState();
    for (const auto& section : m_doc.m_sections) {
        if (!section)
            continue;
        m_checkStates.emplace(section.get(), section->SaveState());
        for (const auto& entry : section->m_entries)
            if (entry)
                m_checkStates.emplace(entry.get(), entry->SaveState());
    }
}

// Has to run while m_touched still holds its states, since Commit and Cancel move them out
// afterwards. It compares three things with the copy: the document-wide values, the entries kept
// with their links alone, and the untouched items still in the document.
void EditStep::CheckUntouched()
{
    const UntouchedReport& report = UntouchedCheck();
    if (!report || !m_checkDocument)
        return;
    if (!m_docBefore && m_doc.SaveDocumentState() != *m_checkDocument)
        report(*this, nullptr);
    // An entry's state keeps both sides of each of its links: a link made or dropped with an
    // entry the step touched comes back with that entry's state, and is no change of its own.
    // The places where others hold an entry are the others' lists, checked with them.
    auto sameApartFromLinks = [](ItemState& before, ItemState& now) {
        auto* beforeEntry = dynamic_cast<EntryState*>(&before);
        auto* nowEntry = dynamic_cast<EntryState*>(&now);
        if (!beforeEntry || !nowEntry || !beforeEntry->links || !nowEntry->links)
            return false;
        // The links are lifted out of both states so that Equals sees only the rest. Those of
        // before are put back afterwards because it is the kept copy; now is a temporary of the
        // caller and may stay without them.
        std::optional<EntryLinkState> links = std::move(beforeEntry->links);
        beforeEntry->links.reset();
        nowEntry->links.reset();
        const bool same = before.Equals(now);
        beforeEntry->links = std::move(links);
        return same;
    };
    auto sameApartFromTouchedLinks = [&](ItemState& before, ItemState& now) {
        auto* beforeEntry = dynamic_cast<EntryState*>(&before);
        auto* nowEntry = dynamic_cast<EntryState*>(&now);
        if (!beforeEntry || !nowEntry || !beforeEntry->links || !nowEntry->links)
            return false;
        // If the entry was linked with A and B and is now linked with A alone, the difference is
        // B. The change is accepted only when the step touched B, whose kept state brings the link
        // back.
        for (Entry* entry : DifferentLinks(beforeEntry->links->links, nowEntry->links->links))
            if (!m_touchedIndex.count(entry))
                return false;
        return sameApartFromLinks(before, now);
    };
    // An entry of which the step kept the links alone keeps its values, in the document or
    // taken out of it.
    for (const Touched& touched : m_touched) {
        if (!touched.linksAlone)
            continue;
        auto kept = m_checkStates.find(touched.item);
        if (kept == m_checkStates.end())
            continue;
        // The reference values that the lost links emptied come back with the links: the values
        // of now are compared with those put back.
        auto& entry = static_cast<Entry&>(*touched.item);
        const auto* links = static_cast<const EntryLinksState*>(touched.before.get());
        // Null when the links were kept without reference values; then nothing is swapped.
        // Otherwise the entry carries the old values just long enough for SaveState below and gets
        // its current ones back, so that the check leaves the entry as it found it.
        std::unique_ptr<ReferenceValues> current = links->values ? entry.SaveReferenceValues() : nullptr;
        if (current)
            entry.RestoreReferenceValues(*links->values);
        const std::unique_ptr<ItemState> now = entry.SaveState();
        if (current)
            entry.RestoreReferenceValues(*current);
        if (!sameApartFromLinks(*kept->second, *now))
            report(*this, touched.item);
    }
    // Only the items still in the document: one taken by the step is touched by it.
    for (const auto& section : m_doc.m_sections) {
        if (!section)
            continue;
        auto check = [&](const EDSItem& item) {
            if (m_touchedIndex.count(&item))
                return;
            auto kept = m_checkStates.find(&item);
            // No kept state means the item came into the document after the copy was made, so
            // there is nothing to compare it with.
            if (kept == m_checkStates.end())
                return;
            const std::unique_ptr<ItemState> now = item.SaveState();
            if (!kept->second->Equals(*now) && !sameApartFromTouchedLinks(*kept->second, *now))
                report(*this, &item);
        };
        check(*section);
        for (const auto& entry : section->m_entries)
            if (entry)
                check(*entry);
    }
    // The copy serves for one comparison. With m_checkDocument empty, a further call returns at
    // its start.
    m_checkStates.clear();
    m_checkDocument.reset();
}

// SetOpenStep is not called here, so Document's open step stays what it was and later steps cannot
// find this one to join it. m_pOuter stays null as well, which makes Commit push straight onto the
// history even while another step is open.
EditStep::EditStep(CTARNODoc& doc, std::string label, Aside)
    : m_doc(doc), m_label(std::move(label)), m_pOuter(nullptr), m_bAside(true)
{
}

EditStep::~EditStep()
{
    // After Commit, Cancel or Drop the step is closed and nothing happens here. For a step on the
    // stack this means that leaving the act early, by a return or an exception, rolls its recorded
    // changes back, whereas a step kept aside leaves the typed values in the items.
    if (m_bOpen && m_bAside)
        Drop();
    else if (m_bOpen)
        Cancel();
}

void EditStep::BeginUntouchedCheck()
{
    // Further calls keep the first copy, because m_checkDocument is then set.
    if (m_bOpen && !m_pOuter && UntouchedCheck() && !m_checkDocument)
        KeepStatesForCheck();
}

void EditStep::Drop()
{
    if (!m_bOpen)
        return;
    Close();
    m_touched.clear();
    m_touchedIndex.clear();
    m_orders.clear();
    m_edits.clear();
    m_docBefore.reset();
    m_checkStates.clear();
    m_checkDocument.reset();
}

void EditStep::Close()
{
    // From here on the touching and recording methods return at once. m_pOuter keeps its value,
    // since Commit still needs it after closing. The open step is reset only if it is this one, so
    // closing out of turn does not disturb a step opened later.
    m_bOpen = false;
    if (!m_bAside && m_doc.OpenStep() == this)
        m_doc.SetOpenStep(m_pOuter);
}

void EditStep::Record(EDSItem& item, std::unique_ptr<ItemState> before, bool linksAlone)
{
    // The size before the push is the slot the item gets: with three items recorded, the fourth is
    // indexed as 3. Callers make sure that the item is not recorded yet; otherwise emplace would
    // keep the old slot while a second record was appended.
    m_touchedIndex.emplace(&item, m_touched.size());
    m_touched.push_back({&item, std::move(before), linksAlone});
}

void EditStep::KeepValuesToo(Touched& touched, std::unique_ptr<ItemState> full)
{
    // The cast holds only for a record made by SaveLinksState, so callers test linksAlone first.
    // Example: TouchLinks kept the links A and B, the link with B was cut, and now the whole state
    // is wanted. full knows A alone and gets the earlier A and B in its place.
    auto* links = static_cast<EntryLinksState*>(touched.before.get());
    if (auto* entryState = dynamic_cast<EntryState*>(full.get())) {
        entryState->links = std::move(links->links);
        // The reference values the lost links emptied since come back after the values of now.
        entryState->referenceValues = std::move(links->values);
    }
    touched.before = std::move(full);
    touched.linksAlone = false;
}

void EditStep::AddEdit(std::unique_ptr<DocumentEdit> edit)
{
    if (edit)
        m_edits.push_back(std::move(edit));
}

void EditStep::Touch(EDSItem& item)
{
    if (!m_bOpen)
        return;
    // A second touch changes nothing, unless the first kept the links alone. An item added in this
    // step is found here with a null state and keeps it, as it had no state before the step.
    auto found = m_touchedIndex.find(&item);
    if (found == m_touchedIndex.end())
        Record(item, item.SaveState());
    else if (Touched& touched = m_touched[found->second]; touched.linksAlone)
        KeepValuesToo(touched, item.SaveState());
}

void EditStep::TouchLinks(Entry& entry)
{
    // Any earlier record is enough: a whole state contains the links too, and an item added in
    // this step has no earlier links to keep.
    if (m_bOpen && !m_touchedIndex.count(&entry))
        Record(entry, entry.SaveLinksState(), true);
}

void EditStep::TouchLinked(Entry& entry)
{
    // The whole state is needed only if losing a link changes values that the links record would
    // not bring back.
    if (entry.RemoveLinkChangesValues() && !entry.KeepsReferenceValues())
        Touch(entry);
    else
        TouchLinks(entry);
}

void EditStep::TouchDocument()
{
    if (m_bOpen && !m_docBefore)
        m_docBefore = m_doc.SaveDocumentState();
}

void EditStep::TouchOrder(Section& section)
{
    if (!m_bOpen || m_orders.count(&section))
        return;
    // The edit is made before the reordering and completed by Finish in Commit. m_orders holds a
    // plain pointer to it, which stays valid when the owning unique_ptr moves to an outer step,
    // but must be dropped together with m_edits.
    auto edit = std::make_unique<EntryOrderEdit>(section);
    m_orders.emplace(&section, edit.get());
    AddEdit(std::move(edit));
}

Entry* EditStep::AddEntry(Section& section, std::unique_ptr<Entry> entry, const EntryId* id)
{
    // Touched before the insertion, so that the kept state is that of the section without the
    // entry. If the section refuses the entry, this touch remains, and Commit leaves the section
    // out when its state is the same.
    Touch(section);
    Entry* added = section.AddEntry(std::move(entry), id);
    if (added)
        EntryAdded(section, *added);
    return added;
}

void EditStep::EntryAdded(Section& section, Entry& entry)
{
    if (!m_bOpen)
        return;
    // A null state marks an item that did not exist before the step. An entry touched earlier, for
    // instance one taken out and now put in again, keeps its first state.
    if (!m_touchedIndex.count(&entry))
        Record(entry, nullptr);
    AddEdit(std::make_unique<AddEntryEdit>(section, entry));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &entry;
}

void EditStep::TakeEntry(Section& section, Entry& entry)
{
    if (!m_bOpen)
        return;
    // Read while the entry is still in the list; once it is released its place could no longer be
    // found. An entry of another section gives a negative position and nothing is done.
    const int position = section.IndexOfEntry(&entry);
    if (position < 0)
        return;
    Touch(section);
    // The entry leaves as it is; its links go.
    TouchLinks(entry);
    // The linked entries have to be listed and kept before Unlink, which removes the links on both
    // sides.
    for (Entry* linked : entry.LinkedEntries())
        TouchLinked(*linked);
    // What the section (or another item, through NoteChanging) keeps of the entry follows.
    section.EntryLeaving(entry);
    entry.Unlink();
    section.UncountEntry(entry);
    std::unique_ptr<Entry> owned = section.ReleaseEntry(entry);
    AddEdit(std::make_unique<TakeEntryEdit>(section, std::move(owned), static_cast<size_t>(position),
                                            m_doc.GetLineNoteCount()));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &entry;
}

void EditStep::TakeEntries(Section& section, const std::vector<Entry*>& entries)
{
    if (!m_bOpen)
        return;
    std::vector<Entry*> leaving;
    leaving.reserve(entries.size());
    for (Entry* entry : entries)
        if (entry && section.IndexOfEntry(entry) >= 0)
            leaving.push_back(entry);
    if (leaving.empty())
        return;
    Touch(section);
    // Every state is kept before the first link goes: the places where others hold the entries
    // are then those of one moment, and come back together.
    for (Entry* entry : leaving) {
        TouchLinks(*entry);
        for (Entry* linked : entry->LinkedEntries())
            TouchLinked(*linked);
    }
    // With A and B both leaving and linked with each other, unlinking A already takes the link
    // from B before B's turn comes. The loop above has kept both states by then, so the link is
    // not lost to the undo.
    for (Entry* entry : leaving) {
        section.EntryLeaving(*entry);
        entry->Unlink();
        section.UncountEntry(*entry);
    }
    AddEdit(std::make_unique<TakeEntriesEdit>(section, TakeEntriesEdit::Release(section, leaving),
                                              m_doc.GetLineNoteCount()));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = leaving.front();
}

Section* EditStep::AddSection(std::unique_ptr<Section> section)
{
    if (!section)
        return nullptr;
    Section* added = m_doc.InsertSection(std::move(section));
    // Only the section is recorded. The entries it brings along get no records of their own, as
    // they come and go with it.
    SectionAdded(*added);
    return added;
}

void EditStep::SectionAdded(Section& section)
{
    if (!m_bOpen)
        return;
    if (!m_touchedIndex.count(&section))
        Record(section, nullptr);
    AddEdit(std::make_unique<AddSectionEdit>(section));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &section;
}

void EditStep::TakeSection(Section& section)
{
    if (!m_bOpen || m_doc.IndexOfSection(section) < 0)
        return;
    Touch(section);
    // Most sections have no entry linked with another: the entries are looked at once, and the
    // set of the section's entries is made only when one of them is linked.
    std::vector<Entry*> linked;
    for (const auto& entry : section.m_entries)
        if (entry && (!entry->m_links.empty() || !entry->LinkedFrom().empty()))
            linked.push_back(entry.get());
    if (!linked.empty()) {
        // Tells the links that cross the section's border from those within it. With A and B
        // inside, X outside, and the links A-B and A-X, only A-X is cut.
        std::unordered_set<const Entry*> inside;
        inside.reserve(section.m_entries.size());
        for (const auto& entry : section.m_entries)
            inside.insert(entry.get());
        // The pairs are collected first and cut afterwards: UnlinkFrom changes the link lists, and
        // the states of the outside entries must all be kept before the first cut. The inside
        // entry is not touched, because the state of the outside one holds both ends of the link.
        std::vector<std::pair<Entry*, Entry*>> cuts;
        for (Entry* entry : linked)
            for (Entry* other : entry->LinkedEntries())
                if (!inside.count(other)) {
                    TouchLinked(*other);
                    cuts.emplace_back(entry, other);
                }
        for (auto [entry, other] : cuts)
            entry->UnlinkFrom(*other);
    }
    size_t position = 0;
    std::unique_ptr<Section> owned = m_doc.ReleaseSection(section, &position);
    AddEdit(std::make_unique<TakeSectionEdit>(std::move(owned), position, m_doc.GetLineNoteCount()));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &section;
}

void EditStep::Add(std::unique_ptr<DocumentEdit> edit)
{
    if (m_bOpen)
        AddEdit(std::move(edit));
}

// The outer step's records are older, so they win over those of this step. The label, the merge
// key and the whole-document mark are not passed on: the outer step's own apply.
void EditStep::MergeInto(EditStep& outer)
{
    for (Touched& touched : m_touched) {
        auto found = outer.m_touchedIndex.find(touched.item);
        // If the outer step kept only the links and this one the whole state, the two are joined:
        // links from the outer record, values from this one. A null state, of an item added here,
        // is not used for that.
        if (found == outer.m_touchedIndex.end())
            outer.Record(*touched.item, std::move(touched.before), touched.linksAlone);
        else if (Touched& kept = outer.m_touched[found->second]; kept.linksAlone && touched.before && !touched.linksAlone)
            KeepValuesToo(kept, std::move(touched.before));
    }
    if (m_docBefore && !outer.m_docBefore)
        outer.m_docBefore = std::move(m_docBefore);
    for (auto& [section, order] : m_orders)
        outer.m_orders.emplace(section, order);
    for (auto& edit : m_edits)
        outer.m_edits.push_back(std::move(edit));
    if (!outer.m_pFocus)
        outer.m_pFocus = m_pFocus;
    if (!outer.m_pFirstPlaced)
        outer.m_pFirstPlaced = m_pFirstPlaced;
    m_touched.clear();
    m_touchedIndex.clear();
    m_orders.clear();
    m_edits.clear();
}

bool EditStep::Commit()
{
    if (!m_bOpen)
        return false;
    Close();
    CheckUntouched();
    if (m_pOuter) {
        // Worked out before MergeInto empties the lists. A nested step answers whether it recorded
        // anything, so an item touched but left unchanged counts here; the outermost step compares
        // the states instead.
        const bool recorded = !m_touched.empty() || m_docBefore || !m_edits.empty();
        MergeInto(*m_pOuter);
        return recorded;
    }
    auto compound = std::make_unique<CompoundEdit>();
    for (auto& edit : m_edits) {
        // An order edit whose Finish answers false is left out of the step and destroyed when
        // m_edits is cleared.
        if (auto* order = dynamic_cast<EntryOrderEdit*>(edit.get()); order && !order->Finish())
            continue;
        compound->Add(std::move(edit));
    }
    m_edits.clear();
    m_orders.clear();
    // The second state is saved in the same form as the first, links with links and whole with
    // whole, so that the two can be compared. Items taken out in this step are still alive here,
    // owned by the edits now in compound.
    std::vector<ItemStateEdit::ItemChange> changes;
    changes.reserve(m_touched.size());
    for (Touched& touched : m_touched)
        changes.push_back({touched.item, std::move(touched.before),
                           touched.linksAlone ? static_cast<Entry*>(touched.item)->SaveLinksState()
                                              : touched.item->SaveState()});
    auto states = std::make_unique<ItemStateEdit>(std::move(changes));
    EDSItem* firstChanged = nullptr;
    if (states->Prune()) {
        // Read before states is moved into compound. The states go in after the additions and
        // removals, and the document-wide values last, so that going backwards meets them in the
        // order Cancel uses.
        firstChanged = states->Changes().front().item;
        compound->Add(std::move(states));
    }
    if (m_docBefore) {
        DocumentState after = m_doc.SaveDocumentState();
        if (after != *m_docBefore)
            compound->Add(std::make_unique<DocumentStateEdit>(std::move(*m_docBefore), std::move(after)));
    }
    m_touched.clear();
    m_touchedIndex.clear();
    if (compound->Empty())
        return false;
    compound->SetFocus(m_pFocus ? m_pFocus : m_pFirstPlaced ? m_pFirstPlaced : firstChanged);
    if (m_bWholeDocument)
        compound->SetWholeDocument();
    return m_doc.History().Push(m_label, std::move(compound), m_nMergeKey);
}

void EditStep::Cancel()
{
    if (!m_bOpen)
        return;
    Close();
    CheckUntouched();
    DocumentChange change;
    change.cause = DocumentChange::Cause::Cancel;
    std::vector<ItemStateEdit::ItemChange> changes;
    changes.reserve(m_touched.size());
    for (Touched& touched : m_touched)
        changes.push_back({touched.item, std::move(touched.before), nullptr});
    // The second states are null because these changes are only reverted, not made again.
    ItemStateEdit states(std::move(changes));
    // As a step is undone: the states first, then what was added and taken, back to front.
    if (m_docBefore)
        m_doc.RestoreDocumentState(*m_docBefore);
    states.Revert(m_doc);
    states.Collect(change, true);
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it) {
        (*it)->Revert(m_doc);
        (*it)->Collect(change, true);
    }
    change.documentValues = m_docBefore.has_value();
    change.Finish();
    // The plain pointers to items and order edits go first, since clearing m_edits destroys the
    // objects that some of them point to.
    m_touched.clear();
    m_touchedIndex.clear();
    m_orders.clear();
    // What was added in this step goes with the edits that own it now.
    m_edits.clear();
    m_doc.CountEdit();
    if (!change.Empty())
        m_doc.GetDocumentHost().OnDocumentChanged(m_doc, change);
}

void EditStep::ItemDestroyed(const EDSItem* item)
{
    // Done for untouched items too: a new item created at the same address would otherwise be
    // compared with the state of the destroyed one.
    m_checkStates.erase(item);
    auto found = m_touchedIndex.find(item);
    if (found == m_touchedIndex.end())
        return;
    const size_t index = found->second;
    // Erasing shifts the later records down, so their slots are numbered anew. With A, B, C, D
    // recorded, destroying B moves C from 2 to 1 and D from 3 to 2.
    m_touched.erase(m_touched.begin() + static_cast<std::ptrdiff_t>(index));
    m_touchedIndex.clear();
    for (size_t i = 0; i < m_touched.size(); ++i)
        m_touchedIndex.emplace(m_touched[i].item, i);
}
