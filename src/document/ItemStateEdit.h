#pragma once
// The values of items changed in place: for each item its state before and after the change
// (see ItemState). Undo puts every before back at once, redo every after, so that the links
// among the items come back in their order. A field committed in a form is one of these with
// one item.

#include "document/DocumentEdit.h"
#include "model/ItemState.h"

#include <memory>
#include <vector>

class EDSItem;

class ItemStateEdit : public DocumentEdit {
public:
    struct ItemChange {
        EDSItem* item = nullptr;
        // Null for an item that was not in the document before the change (an entry added): its
        // links go when the change is taken back.
        std::unique_ptr<ItemState> before;
        std::unique_ptr<ItemState> after;
    };

    ItemStateEdit() = default;
    ItemStateEdit(EDSItem& item, std::unique_ptr<ItemState> before, std::unique_ptr<ItemState> after);
    explicit ItemStateEdit(std::vector<ItemChange> changes);

    // Drops the items whose two states hold the same values, and from the others what their two
    // states hold alike (ItemState::DropCommon). Answers whether any item is left.
    bool Prune();
    bool Empty() const { return m_changes.empty(); }
    const std::vector<ItemChange>& Changes() const { return m_changes; }

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;
    // The same single item again: the later after replaces this one's.
    bool MergeWith(DocumentEdit& next) override;

private:
    void Restore(CTARNODoc& doc, bool before);

    std::vector<ItemChange> m_changes;
};
