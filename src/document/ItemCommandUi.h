#pragma once
// What the item commands need of the document window they run in: its navigation tree, its
// form pane and the dialogs they open. The window implements it; every operation has a
// default (nothing happens, a dialog is cancelled), so a test implements only what it watches.

#include "document/EntryPropRules.h"
#include "model/Entry.h"
#include "model/Host.h"
#include "model/ItemKind.h"

#include <cstdint>
#include <string>
#include <vector>

class EDSItem;
class Section;

// The inputs and the answer of the Add Entry dialog.
struct AddEntriesRequest {
    // In: the receiving section; the kind word whose section kind selects the types (the
    // copied entry's word when pasting); the [IO_Info] qualifier ("Standard", "Exa" or empty);
    // the copied entry's kind word when pasting, else 0.
    Section* section = nullptr;
    ItemKind sectionKind = 0;
    std::string keyword;
    ItemKind pasteKind = 0;
    // Out, after OK: the chosen entry kind (shifted left by 8), how many, the first N.
    int entryKind = 0;
    int count = 0;
    uint32_t start = 0;
};

class ItemCommandUi {
public:
    virtual ~ItemCommandUi() = default;

    // ---- The tree ----

    // A node for a new section, with nodes for the entries it shows.
    virtual void InsertSectionItem(Section& section) {}
    // A node for entry under section's node (none for an entry the tree does not show).
    virtual void InsertEntryItem(Entry& entry, Section& section) {}
    // item is about to leave the document (a step takes it): its node goes (a section's with
    // its children), and the form lets go of it.
    virtual void DeleteItem(EDSItem& item) {}
    // DeleteItem of each of entries (of one section), at once: many of them leave the tree in
    // one batch.
    virtual void DeleteEntries(const std::vector<Entry*>& entries)
    {
        for (Entry* entry : entries)
            DeleteItem(*entry);
    }
    // Relabels section's node and, withEntries, its entry nodes; then sorts its children.
    virtual void UpdateItemText(Section& section, bool withEntries) {}
    virtual void UpdateEntryText(Entry& entry) {}
    virtual void SortChildren(Section& section) {}

    // ---- The form pane ----

    // Selects item in the tree and shows its form; false when leaving the current form was
    // refused.
    virtual bool ShowItemForm(EDSItem* item, bool validateLeaving) { return true; }
    // ShowItemForm(item, true) before a command that is about to take item away: a form that
    // shows item already is stored and checked as when it is left, and is not shown anew.
    virtual bool FrontItemForm(EDSItem* item) { return ShowItemForm(item, true); }
    // The end of a command: a form whose item the command destroyed shows the tree's
    // selection, and the current form becomes the window's active view.
    virtual void ActivateForm() {}
    // The form shows its item again (after a paste changed the document).
    virtual void RefreshForm() {}

    // ---- Dialogs ----

    // Add Section: true with the chosen section kind.
    virtual bool AskNewSection(int& sectionKind) { return false; }
    // Add Entry (and the count and first number of a paste): true for OK.
    virtual bool AskAddEntries(AddEntriesRequest& request) { return false; }
    // The list of the entries that refer to item: IDOK (Continue) or IDCANCEL.
    virtual int ShowLinkList(const Entry& item) { return IDCANCEL; }
    // Entry Properties: true for OK, with the number (and kind) confirmed in layout.
    virtual bool AskEntryProperties(EntryPropLayout& layout) { return false; }
};
