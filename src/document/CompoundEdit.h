#pragma once
// Several edits as one: applied in their order, reverted back to front. A step of the history
// is one of these (see EditStep), with the item the step was about.

#include "document/DocumentEdit.h"

#include <memory>
#include <vector>

class EDSItem;

class CompoundEdit : public DocumentEdit {
public:
    CompoundEdit() = default;
    // The edits that own items go from the first to the last, as they were made.
    ~CompoundEdit() override;

    // edit was applied after the edits held.
    void Add(std::unique_ptr<DocumentEdit> edit);
    bool Empty() const { return m_edits.empty(); }
    const std::vector<std::unique_ptr<DocumentEdit>>& Edits() const { return m_edits; }
    // The item the window shows after an undo or redo (see DocumentChange::focus).
    void SetFocus(EDSItem* item) { m_pFocus = item; }
    EDSItem* Focus() const { return m_pFocus; }
    // An edit of the whole document (the recovered changes) is of no one item, whatever it shows.
    void SetWholeDocument() { m_bWholeDocument = true; }
    bool WholeDocument() const { return m_bWholeDocument; }

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;
    // A compound of one edit merges as that edit does.
    bool MergeWith(DocumentEdit& next) override;

private:
    std::vector<std::unique_ptr<DocumentEdit>> m_edits;
    EDSItem* m_pFocus = nullptr;
    bool m_bWholeDocument = false;
};
