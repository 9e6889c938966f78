/*
 * Keeps a document's undo steps in one list and moves the document along it. Steps below m_index
 * are applied and those from it on can be redone, so Push, which records an edit without applying
 * it, first drops the redoable ones. Undo, Redo and SetIndex walk the list and then tell the
 * document and its host, while LookAt walks there and back without telling them. During a walk
 * m_bBusy refuses further moves and pushes. m_clean marks the index at which the document counts
 * as unmodified, unless an edit is pending.
 */
#include "document/EditHistory.h"

#include "document/CTARNODoc.h"
#include "document/CompoundEdit.h"
#include "document/DocumentHost.h"
#include "model/Entry.h"
#include "model/Section.h"

#include <algorithm>
#include <utility>

EditHistory::EditHistory(CTARNODoc& doc) : m_doc(doc) {}

uint64_t EditHistory::NewStateId()
{
    // Shared by every history, on the window's thread.
    static uint64_t last = 0;
    return ++last;
}

EditHistory::~EditHistory()
{
    // Destroys the steps from the newest back; the vector's own destructor would leave the order
    // open.
    DropFrom(0);
}

void EditHistory::DropFrom(size_t index)
{
    while (m_steps.size() > index) {
        m_bytes -= m_steps.back().bytes;
        m_steps.pop_back();
    }
    if (m_index > index)
        m_index = index;
    // A mark equal to index survives, because that state needs only the steps kept. A mark beyond
    // it can no longer be reached.
    if (m_clean && *m_clean > index)
        m_clean.reset();
}

void EditHistory::Trim()
{
    // The oldest applied steps go first, then the steps that could be redone from the newest on;
    // the last step applied stays however much it holds.
    size_t drop = 0;
    size_t bytes = m_bytes;
    // With four steps of 40 bytes, m_index 3 and a limit of 100, the total falls from 160 to 120
    // to 80, so two steps go and m_index becomes 1. A clean mark at 2 then moves to 0, and one at
    // 1 is forgotten.
    while (bytes > m_maxBytes && drop + 1 < m_index) {
        bytes -= m_steps[drop].bytes;
        ++drop;
    }
    if (drop > 0) {
        // Each step destroys what it owns, the oldest first.
        for (size_t i = 0; i < drop; ++i)
            m_steps[i].edit.reset();
        // Index 0 now stands for the state after the last dropped step, so it takes over that
        // step's id.
        m_baseState = m_steps[drop - 1].state;
        m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(drop));
        m_bytes = bytes;
        m_index -= drop;
        if (m_clean) {
            if (*m_clean < drop)
                m_clean.reset();
            else
                *m_clean -= drop;
        }
    }
    size_t keep = m_steps.size();
    // When nothing is applied, the first redoable step still stays, even if it alone exceeds the
    // limit.
    while (m_bytes > m_maxBytes && keep > std::max<size_t>(m_index, 1)) {
        --keep;
        m_bytes -= m_steps[keep].bytes;
        m_steps.pop_back();
    }
    if (m_clean && *m_clean > m_steps.size())
        m_clean.reset();
}

namespace {

// How the history view names the item a step was made on.
std::string SubjectOf(const DocumentEdit& edit)
{
    const auto* compound = dynamic_cast<const CompoundEdit*>(&edit);
    // An edit of another kind, one on the whole document or one without a focus gets an empty
    // subject.
    const EDSItem* item = compound && !compound->WholeDocument() ? compound->Focus() : nullptr;
    if (!item)
        return {};
    if (item->IsSection()) {
        const auto& section = static_cast<const Section&>(*item);
        return section.m_strSectionKeyword.empty() ? std::string() : "[" + section.m_strSectionKeyword + "]";
    }
    return static_cast<const Entry&>(*item).GetKeyword();
}

}  // namespace

bool EditHistory::Push(std::string label, std::unique_ptr<DocumentEdit> edit, uint64_t mergeKey)
{
    if (!edit || m_bBusy)
        return false;
    DocumentChange change;
    change.cause = DocumentChange::Cause::Step;
    // Collected before any merge, so the host hears of this edit alone and not of the whole merged
    // step.
    edit->Collect(change, false);
    change.Finish();
    m_bPending = false;
    DropFrom(m_index);
    bool merged = false;
    // Key 0 stands for no merging. At the clean mark a new step is needed: a merge leaves m_index
    // where it is, so the changed document would still count as clean.
    if (mergeKey != 0 && m_index > 0 && m_index == m_steps.size() && !IsClean()) {
        Step& last = m_steps.back();
        if (last.mergeKey == mergeKey && last.edit->MergeWith(*edit)) {
            m_bytes -= last.bytes;
            last.bytes = last.edit->Bytes();
            last.state = NewStateId();
            m_bytes += last.bytes;
            merged = true;
        }
    }
    if (!merged) {
        // Must be read before edit is moved into the step.
        std::string subject = SubjectOf(*edit);
        Step step{std::move(label), std::move(subject), std::move(edit), 0, mergeKey, NewStateId()};
        step.bytes = step.edit->Bytes() + sizeof(Step) + step.label.capacity() + step.subject.capacity();
        m_bytes += step.bytes;
        m_steps.push_back(std::move(step));
        m_index = m_steps.size();
    }
    Trim();
    Changed(&change);
    return true;
}

bool EditHistory::Undo()
{
    if (!CanUndo() || m_bBusy)
        return false;
    SetIndex(m_index - 1);
    return true;
}

bool EditHistory::Redo()
{
    if (!CanRedo() || m_bBusy)
        return false;
    SetIndex(m_index + 1);
    return true;
}

void EditHistory::SetIndex(size_t index)
{
    if (index > m_steps.size() || index == m_index || m_bBusy)
        return;
    DocumentChange change;
    change.cause = index < m_index ? DocumentChange::Cause::Undo : DocumentChange::Cause::Redo;
    m_bBusy = true;
    Walk(index, &change);
    // Released before Changed, so that the host may move through the history from its callbacks.
    m_bBusy = false;
    change.Finish();
    Changed(&change);
}

bool EditHistory::LookAt(size_t index, const std::function<void()>& look)
{
    if (index > m_steps.size() || m_bBusy)
        return false;
    // Back to where it was whatever look does.
    struct Back {
        EditHistory& history;
        size_t index;
        ~Back()
        {
            history.Walk(index, nullptr);
            history.m_bBusy = false;
        }
    };
    m_bBusy = true;
    // Built before the walk, so it holds the index to return to; its destructor also runs when
    // look throws.
    Back back{*this, m_index};
    Walk(index, nullptr);
    look();
    return true;
}

void EditHistory::Walk(size_t index, DocumentChange* change)
{
    while (m_index > index) {
        // Step i leads from index i to i + 1: going from 3 to 1 reverts steps 2 and 1, and going
        // back applies 1 and then 2.
        Step& step = m_steps[--m_index];
        step.edit->Revert(m_doc);
        if (change) {
            // The window shows the item of the last step undone or redone.
            change->focus = nullptr;
            step.edit->Collect(*change, true);
        }
    }
    while (m_index < index) {
        Step& step = m_steps[m_index++];
        step.edit->Apply(m_doc);
        if (change) {
            change->focus = nullptr;
            step.edit->Collect(*change, false);
        }
    }
}

const std::string& EditHistory::Label(size_t i) const
{
    // Gives an index out of range something lasting to refer to, as the result is a reference.
    static const std::string kNone;
    return i < m_steps.size() ? m_steps[i].label : kNone;
}

const std::string& EditHistory::Subject(size_t i) const
{
    static const std::string kNone;
    return i < m_steps.size() ? m_steps[i].subject : kNone;
}

std::string EditHistory::UndoLabel() const
{
    return CanUndo() ? m_steps[m_index - 1].label : std::string();
}

std::string EditHistory::RedoLabel() const
{
    return CanRedo() ? m_steps[m_index].label : std::string();
}

void EditHistory::SetClean()
{
    m_clean = m_index;
    m_bPending = false;
    Changed(nullptr);
}

void EditHistory::ForgetClean()
{
    m_clean.reset();
    Changed(nullptr);
}

void EditHistory::Clear(bool clean)
{
    // Worked out first, since the lines below overwrite everything it compares.
    const bool changes = !m_steps.empty() || IsClean() != clean || m_bPending;
    DropFrom(0);
    m_index = 0;
    m_bytes = 0;
    m_baseState = NewStateId();
    m_clean = clean ? std::optional<size_t>(0) : std::nullopt;
    m_bPending = false;
    if (changes)
        Changed(nullptr);
}

void EditHistory::NotePendingEdit()
{
    // A repeated call is dropped only while the document still shows as modified; otherwise the
    // flag is set again.
    if (m_bPending && m_doc.IsModified())
        return;
    m_bPending = true;
    Changed(nullptr);
}

void EditHistory::ClearPendingEdit()
{
    if (!m_bPending)
        return;
    m_bPending = false;
    Changed(nullptr);
}

void EditHistory::NoteChangeOutsideSteps()
{
    m_doc.CountOutsideChange();
    m_doc.SetModifiedFlag(true);
}

void EditHistory::SetMaxBytes(size_t bytes)
{
    m_maxBytes = bytes;
    Trim();
}

void EditHistory::Changed(const DocumentChange* change)
{
    if (!change)
        m_doc.CountUntoldChange();
    // Brought up to date before the host is called, so its handlers see the current flag. They
    // hear of the contents first, if any changed, and then of the history.
    m_doc.UpdateModifiedFlag(!IsClean() || m_bPending);
    DocumentHost& host = m_doc.GetDocumentHost();
    if (change && !change->Empty())
        host.OnDocumentChanged(m_doc, *change);
    host.OnHistoryChanged(m_doc);
}
