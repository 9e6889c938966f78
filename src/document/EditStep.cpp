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
#include "model/ItemState.h"
#include "model/Section.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

EditStep::EditStep(CTARNODoc& doc, std::string label) : m_doc(doc), m_label(std::move(label)), m_pOuter(nullptr)
{
    // A form edit still pending (a text typed but not yet finished) is the user's act before
    // this one: it becomes its own step first, so that this step's states start after it.
    if (!doc.OpenStep() && doc.History().HasPendingEdit())
        doc.GetDocumentHost().CommitForm(doc);
    m_pOuter = doc.OpenStep();
    doc.SetOpenStep(this);
}

EditStep::~EditStep()
{
    if (m_bOpen)
        Cancel();
}

void EditStep::Close()
{
    m_bOpen = false;
    if (m_doc.OpenStep() == this)
        m_doc.SetOpenStep(m_pOuter);
}

void EditStep::Record(EDSItem& item, std::unique_ptr<ItemState> before)
{
    m_touchedIndex.emplace(&item, m_touched.size());
    m_touched.push_back({&item, std::move(before)});
}

void EditStep::AddEdit(std::unique_ptr<DocumentEdit> edit)
{
    if (edit)
        m_edits.push_back(std::move(edit));
}

void EditStep::Touch(EDSItem& item)
{
    if (!m_bOpen || m_touchedIndex.count(&item))
        return;
    Record(item, item.SaveState());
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
    auto edit = std::make_unique<EntryOrderEdit>(section);
    m_orders.emplace(&section, edit.get());
    AddEdit(std::move(edit));
}

Entry* EditStep::AddEntry(Section& section, std::unique_ptr<Entry> entry, const EntryId* id)
{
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
    const int position = section.IndexOfEntry(&entry);
    if (position < 0)
        return;
    Touch(section);
    Touch(entry);
    for (Entry* linked : entry.LinkedEntries())
        Touch(*linked);
    // What the section (or another item, through NoteChanging) keeps of the entry follows.
    section.EntryLeaving(entry);
    entry.Unlink();
    section.UncountEntry(entry);
    std::unique_ptr<Entry> owned = section.ReleaseEntry(entry);
    AddEdit(std::make_unique<TakeEntryEdit>(section, std::move(owned), static_cast<size_t>(position)));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &entry;
}

Section* EditStep::AddSection(std::unique_ptr<Section> section)
{
    if (!section)
        return nullptr;
    Section* added = m_doc.InsertSection(std::move(section));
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
        if (entry && !entry->LinkedEntries().empty())
            linked.push_back(entry.get());
    if (!linked.empty()) {
        std::unordered_set<const Entry*> inside;
        inside.reserve(section.m_entries.size());
        for (const auto& entry : section.m_entries)
            inside.insert(entry.get());
        std::vector<std::pair<Entry*, Entry*>> cuts;
        for (Entry* entry : linked)
            for (Entry* other : entry->LinkedEntries())
                if (!inside.count(other)) {
                    Touch(*other);
                    cuts.emplace_back(entry, other);
                }
        for (auto [entry, other] : cuts)
            entry->UnlinkFrom(*other);
    }
    size_t position = 0;
    std::unique_ptr<Section> owned = m_doc.ReleaseSection(section, &position);
    AddEdit(std::make_unique<TakeSectionEdit>(std::move(owned), position));
    if (!m_pFirstPlaced)
        m_pFirstPlaced = &section;
}

void EditStep::Add(std::unique_ptr<DocumentEdit> edit)
{
    if (m_bOpen)
        AddEdit(std::move(edit));
}

void EditStep::MergeInto(EditStep& outer)
{
    for (Touched& touched : m_touched)
        if (!outer.m_touchedIndex.count(touched.item))
            outer.Record(*touched.item, std::move(touched.before));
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
    if (m_pOuter) {
        const bool recorded = !m_touched.empty() || m_docBefore || !m_edits.empty();
        MergeInto(*m_pOuter);
        return recorded;
    }
    auto compound = std::make_unique<CompoundEdit>();
    for (auto& edit : m_edits) {
        if (auto* order = dynamic_cast<EntryOrderEdit*>(edit.get()); order && !order->Finish())
            continue;
        compound->Add(std::move(edit));
    }
    m_edits.clear();
    m_orders.clear();
    std::vector<ItemStateEdit::ItemChange> changes;
    changes.reserve(m_touched.size());
    for (Touched& touched : m_touched)
        changes.push_back({touched.item, std::move(touched.before), touched.item->SaveState()});
    auto states = std::make_unique<ItemStateEdit>(std::move(changes));
    EDSItem* firstChanged = nullptr;
    if (states->Prune()) {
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
    return m_doc.History().Push(m_label, std::move(compound), m_nMergeKey);
}

void EditStep::Cancel()
{
    if (!m_bOpen)
        return;
    Close();
    DocumentChange change;
    change.cause = DocumentChange::Cause::Cancel;
    std::vector<ItemStateEdit::ItemChange> changes;
    changes.reserve(m_touched.size());
    for (Touched& touched : m_touched)
        changes.push_back({touched.item, std::move(touched.before), nullptr});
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
    auto found = m_touchedIndex.find(item);
    if (found == m_touchedIndex.end())
        return;
    const size_t index = found->second;
    m_touched.erase(m_touched.begin() + static_cast<std::ptrdiff_t>(index));
    m_touchedIndex.clear();
    for (size_t i = 0; i < m_touched.size(); ++i)
        m_touchedIndex.emplace(m_touched[i].item, i);
}
