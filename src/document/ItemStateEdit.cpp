#include "document/ItemStateEdit.h"

#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "model/Entry.h"

#include <typeinfo>
#include <utility>

ItemStateEdit::ItemStateEdit(EDSItem& item, std::unique_ptr<ItemState> before, std::unique_ptr<ItemState> after)
{
    m_changes.push_back({&item, std::move(before), std::move(after)});
}

ItemStateEdit::ItemStateEdit(std::vector<ItemChange> changes) : m_changes(std::move(changes)) {}

bool ItemStateEdit::Prune()
{
    std::erase_if(m_changes, [](ItemChange& change) {
        if (!change.item || !change.after)
            return true;
        if (!change.before)
            return false;
        if (change.before->Equals(*change.after))
            return true;
        change.before->DropCommon(*change.after);
        return false;
    });
    return !m_changes.empty();
}

void ItemStateEdit::Restore(CTARNODoc& doc, bool before)
{
    std::vector<std::pair<EDSItem*, const ItemState*>> states;
    states.reserve(m_changes.size());
    for (const ItemChange& change : m_changes) {
        const ItemState* state = before ? change.before.get() : change.after.get();
        if (state) {
            states.emplace_back(change.item, state);
        } else if (auto* entry = dynamic_cast<Entry*>(change.item)) {
            // The entry was not in the document at that end of the change.
            entry->DetachLinks();
        }
    }
    RestoreItemStates(states);
    // Entries may have taken back other numbers and kinds: the lookups index their lists anew.
    doc.CountEdit();
}

void ItemStateEdit::Apply(CTARNODoc& doc)
{
    Restore(doc, false);
}

void ItemStateEdit::Revert(CTARNODoc& doc)
{
    Restore(doc, true);
}

size_t ItemStateEdit::Bytes() const
{
    size_t bytes = sizeof(*this) + m_changes.capacity() * sizeof(ItemChange);
    for (const ItemChange& change : m_changes)
        bytes += (change.before ? change.before->Bytes() : 0) + (change.after ? change.after->Bytes() : 0);
    return bytes;
}

void ItemStateEdit::Collect(DocumentChange& change, bool /*reverting*/) const
{
    for (const ItemChange& item : m_changes)
        change.Changed(item.item);
}

bool ItemStateEdit::MergeWith(DocumentEdit& next)
{
    auto* later = dynamic_cast<ItemStateEdit*>(&next);
    if (!later || m_changes.size() != 1 || later->m_changes.size() != 1)
        return false;
    ItemChange& mine = m_changes.front();
    ItemChange& theirs = later->m_changes.front();
    // A state that left its links out must end a change that left them out too, and one that
    // kept the links alone a change of the links alone.
    if (mine.item != theirs.item || !mine.before || !theirs.after || mine.before->Partial() != theirs.after->Partial())
        return false;
    if (const ItemState &first = *mine.before, &last = *theirs.after; typeid(first) != typeid(last))
        return false;
    mine.after = std::move(theirs.after);
    later->m_changes.clear();
    return true;
}
