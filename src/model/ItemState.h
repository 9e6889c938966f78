#pragma once
// What an item holds of its own at one moment, kept so that the item can be put back as it was:
// the history keeps one before and one after every change of an item (see EDSItem::SaveState).
// A state is opaque to everyone but the item's class; the history only asks how much memory it
// holds and whether two states of one item are the same.
//
// An entry's state holds its values and its links to other entries (the entries it holds and
// the places where others hold it), so that putting it back relinks both sides. A section's
// state holds its own values without its entry list: adding, removing and reordering entries
// are changes of their own.

#include <cstddef>
#include <span>
#include <typeinfo>
#include <utility>

class EDSItem;
struct EntryLinkState;

class ItemState {
public:
    explicit ItemState(const std::type_info& savedFor) : m_savedFor(&savedFor) {}
    virtual ~ItemState() = default;
    ItemState(const ItemState&) = delete;
    ItemState& operator=(const ItemState&) = delete;

    // About how many bytes the state holds, for the history's limit on its memory.
    virtual size_t Bytes() const = 0;
    // Whether other, a state of the same item, holds the same values.
    virtual bool Equals(const ItemState& other) const = 0;
    // after is a later state of the same item, kept with this one as the two ends of one
    // change: what both hold alike and putting back need not touch (an entry's links that the
    // change left as they were) is dropped from both, so that the change keeps only what it
    // changed. Nothing for a state without such parts.
    virtual void DropCommon(ItemState& after) {}
    // Whether DropCommon dropped a part: putting the state back then leaves that part as it is.
    virtual bool Partial() const { return false; }
    // The links an entry's state puts back (see EntryLinkState); null where it puts back none.
    virtual const EntryLinkState* Links() const { return nullptr; }

    // The class whose SaveState made this state: a class that does not save its own state
    // answers that of the class it derives from, which a test of every class catches.
    const std::type_info& SavedFor() const { return *m_savedFor; }

private:
    const std::type_info* m_savedFor;
};

// Puts back the states of several items at once (each state one of its item's own): the values
// of each, and the links among them and to others in the order they had, whatever the order of
// the list. Putting back the items one by one would give each link list the right members but
// could give two of them that another entry holds the wrong order.
void RestoreItemStates(std::span<const std::pair<EDSItem*, const ItemState*>> states);
