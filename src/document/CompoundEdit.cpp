/*
 * Passes each operation on to the held edits; undoing walks them backwards so that each edit meets
 * the document state it left.
 */
#include "document/CompoundEdit.h"

#include "document/DocumentChange.h"

#include <utility>

CompoundEdit::~CompoundEdit()
{
    // A vector's own destruction order is unspecified, so this loop fixes it.
    for (auto& edit : m_edits)
        edit.reset();
}

void CompoundEdit::Add(std::unique_ptr<DocumentEdit> edit)
{
    // Dropping null here lets the other methods dereference without a check.
    if (edit)
        m_edits.push_back(std::move(edit));
}

void CompoundEdit::Apply(CTARNODoc& doc)
{
    for (auto& edit : m_edits)
        edit->Apply(doc);
}

void CompoundEdit::Revert(CTARNODoc& doc)
{
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
        (*it)->Revert(doc);
}

size_t CompoundEdit::Bytes() const
{
    size_t bytes = sizeof(*this) + m_edits.capacity() * sizeof(m_edits[0]);
    for (const auto& edit : m_edits)
        bytes += edit->Bytes();
    return bytes;
}

void CompoundEdit::Collect(DocumentChange& change, bool reverting) const
{
    if (reverting) {
        for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
            (*it)->Collect(change, true);
    } else {
        for (const auto& edit : m_edits)
            edit->Collect(change, false);
    }
    // A focus already in change wins over this one.
    if (!change.focus)
        change.focus = m_pFocus;
}

bool CompoundEdit::MergeWith(DocumentEdit& next)
{
    auto* later = dynamic_cast<CompoundEdit*>(&next);
    // A compound next is unwrapped only when it holds exactly one edit; with none or two, nextEdit
    // is null and merging is refused.
    DocumentEdit* nextEdit = later ? (later->m_edits.size() == 1 ? later->m_edits.front().get() : nullptr) : &next;
    if (m_edits.size() != 1 || !nextEdit)
        return false;
    return m_edits.front()->MergeWith(*nextEdit);
}
