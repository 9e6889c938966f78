/*
 * Undoes and redoes document-wide values by restoring a whole snapshot, the later one for Apply
 * and the earlier one for Revert.
 */
#include "document/DocumentStateEdit.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"

#include <utility>

DocumentStateEdit::DocumentStateEdit(DocumentState before, DocumentState after)
    : m_before(std::move(before)), m_after(std::move(after))
{
}

void DocumentStateEdit::Apply(CTARNODoc& doc)
{
    doc.RestoreDocumentState(m_after);
}

void DocumentStateEdit::Revert(CTARNODoc& doc)
{
    doc.RestoreDocumentState(m_before);
}

size_t DocumentStateEdit::Bytes() const
{
    // The states' fixed size is replaced by what their own Bytes report.
    return sizeof(*this) - 2 * sizeof(DocumentState) + m_before.Bytes() + m_after.Bytes();
}

void DocumentStateEdit::Collect(DocumentChange& change, bool /*reverting*/) const
{
    change.documentValues = true;
}
