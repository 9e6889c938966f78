#pragma once
// What one change of a document did to its items, as the window needs it to follow: the items
// whose values changed, the items added and removed (an entry with its section), the sections
// whose entries took another order, whether the document-wide values changed, and the item the
// window selects afterwards. A step, its undo and its redo each tell one (see
// DocumentHost::OnDocumentChanged).

#include <vector>

class EDSItem;
class Section;

struct DocumentChange {
    // Why the items changed.
    enum class Cause {
        Step,    // a step was recorded: the change the user made
        Undo,    // the history went back
        Redo,    // the history went forward
        Cancel,  // a step was cancelled: what it had changed went back
    };

    // An item added or removed: a section (section null) or an entry of section.
    struct Place {
        EDSItem* item = nullptr;
        Section* section = nullptr;

        bool operator==(const Place&) const = default;
    };

    Cause cause = Cause::Step;
    // Items still in the document whose own values changed (each once). An item added or removed
    // is not listed here.
    std::vector<EDSItem*> changed;
    // In the order of the change. An item both added and removed by one change is in neither.
    std::vector<Place> added;
    std::vector<Place> removed;
    // Sections whose entry list took another order (entries moved, sorted, renumbered).
    std::vector<Section*> reordered;
    // The description, network type, Safety flag or [EnumPar] flag changed.
    bool documentValues = false;
    // The item the window shows afterwards: the item the change was about, or where it stood
    // when it is gone (the section of a removed entry); null when there is none.
    EDSItem* focus = nullptr;

    bool Empty() const
    {
        return changed.empty() && added.empty() && removed.empty() && reordered.empty() && !documentValues;
    }
    void Changed(EDSItem* item);
    void Added(EDSItem* item, Section* section);
    void Removed(EDSItem* item, Section* section);
    void Reordered(Section* section);
    // After the edits told their parts: an item added and removed again (or the reverse) leaves
    // both lists, a changed item that was added or removed leaves changed, and the focus moves to
    // the section of a focused entry that is gone (or to nothing for a section).
    void Finish();

private:
    // Added and removed as told, in order, until Finish sorts them out.
    struct Event {
        Place place;
        bool added;
    };
    std::vector<Event> m_events;
};
