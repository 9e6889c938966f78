#pragma once
// One applied change of a document that can be taken back and made again: the unit the
// history keeps (see EditHistory). An edit holds only what it changed; an edit that took an
// item out of the document owns it while it is out, and the item is destroyed only when the
// edit is.

#include <cstddef>

class CTARNODoc;
struct DocumentChange;

class DocumentEdit {
public:
    DocumentEdit() = default;
    virtual ~DocumentEdit() = default;
    DocumentEdit(const DocumentEdit&) = delete;
    DocumentEdit& operator=(const DocumentEdit&) = delete;

    // Makes the change again (redo): the document is as it was just before the change.
    virtual void Apply(CTARNODoc& doc) = 0;
    // Takes the change back (undo): the document is as it was just after the change.
    virtual void Revert(CTARNODoc& doc) = 0;
    // About how many bytes the edit holds, items it owns included.
    virtual size_t Bytes() const = 0;
    // Tells change what Apply (reverting false) or Revert (true) does to the items.
    virtual void Collect(DocumentChange& change, bool reverting) const = 0;
    // next, an edit applied just after this one, becomes part of this one when both change the
    // same thing in the same way (keystrokes into one field): true when it did, and next may be
    // left empty. False by default.
    virtual bool MergeWith(DocumentEdit& next) { return false; }
};
