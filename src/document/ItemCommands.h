#pragma once
// The item commands of a document window without its widgets: Add Section, Add Entry, Add
// Vendor Entry, Delete Item, Entry Properties and Paste Item, with every refusal and question
// they have, and the upkeep after items were added, renumbered or removed (closing numbers,
// the counts kept by [Params] and [Variant_IO_Info], [Internationalization]).
//
// Each command asks its questions first and then makes its change as one step of the
// document's history (EditStep), named by the command and its item ("Delete Param3", "Add
// Section [Capacity]"): whatever follows from the act (references dropped, entries renumbered,
// translations following) is part of the same step, and a question answered No makes none.
// Nothing is destroyed: a removed item is taken out of the document and owned by its step until
// the history drops the step. The operations the forms ask for join the step a form has open,
// or make one of their own.
//
// One object serves one document window: it works on its document, talks to the user through
// the host (boxes, status text, titles, committing forms, view updates) and changes the tree,
// the form pane and opens dialogs through the window's ItemCommandUi. The selected tree item
// is passed to each command.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CopyBuffer;
class CTARNODoc;
class DocumentHost;
class EDSItem;
class EditStep;
class Entry;
class ItemCommandUi;
class Section;

class ItemCommands {
public:
    // copyBuffer is the program's clipboard (may be null), from which Paste Item takes its
    // item. It learns of deleted items from the document's host, as everything else does.
    ItemCommands(CTARNODoc& doc, DocumentHost& host, ItemCommandUi& ui, CopyBuffer* copyBuffer = nullptr);

    // ---- Commands of the EDS menu and the tree's context menus ----

    // Add Section: the new-section dialog, then the section with its own keyword entry.
    // Answers the section added, or null.
    Section* OnAddSection();
    // Add Entry on a selected section (nothing for an entry or no selection). A section kept
    // whole until its family has classes of its own says that it cannot take numbered entries.
    void OnAddEntry(EDSItem* selected);
    // Whether Add Entry acts on selected at all (it is shown disabled where it would not).
    static bool AddEntryActsOn(const EDSItem* selected);
    // Why Add Entry cannot act on the selected section (it is then disabled, with this as its
    // tool tip): empty when it can.
    static std::string AddEntryNotice(const EDSItem* selected);
    // Add Vendor Entry to the selected section or the section of the selected entry.
    void OnAddVendorEntry(EDSItem* selected);
    // Delete Item of the selected section or entry.
    void OnDeleteItem(EDSItem* selected);
    // Entry Properties of the selected entry: its number.
    void OnEntryProperties(EDSItem* selected);
    // Paste Item: the item of copyBuffer into this document, after the checks between the two
    // documents. "There isn't anything to paste." when the buffer is empty, once.
    void OnPasteItem(EDSItem* selected);

    // ---- Operations used by the forms ----
    //
    // Each is one step of its own ("Add Entry Param4", "Delete Param3"), or part of the step
    // open on the document when there is one (a form's own step).

    // The add-entry dialog for section, then its entries. Answers the last entry added, null
    // when the last addition was refused or the dialog was cancelled.
    Entry* AddEntries(Section& section, const std::string& keyword);
    // AddEntries on the section of that kind and instance; null without one.
    Entry* AddEntriesByRef(int sectionKind, const std::string& keyword, int instance);
    // Takes entry out of section (null: the section that holds it) and its node out of the
    // tree. False when nothing was removed.
    bool RemoveItem(Section* section, Entry* entry);
    // Before entry is removed (Delete Item, and Delete in a section form): its section asks what
    // else goes with it (a PortN its [Connection ManagerN]), and what goes is taken out with its
    // tree node. False when the entry must stay.
    bool RemoveWithEntry(const Entry& entry);
    // Pastes item of source (copied there) into this document; selected is this window's
    // selected tree item. The checks between the documents are OnPasteItem's.
    void PasteItem(CTARNODoc& source, EDSItem& item, EDSItem* selected);
    // A form put entry into section itself: the step records it as added (the form touches the
    // section before, so that its counters come back too), and the tree shows it.
    void EntryAdded(Section& section, Entry& entry);
    // A form made section and put it into the document (with its entries): the step records it
    // as added, and the tree shows it.
    void SectionInserted(Section& section);

    // ---- Upkeep ----

    // Puts the entry list of item's section back into kind and number order, vendor-specific
    // entries last.
    void SortSectionEntries(const EDSItem& item);
    // After a removal: every section whose entries follow others (the translations of
    // [Internationalization]) drops those whose item is gone, from the tree too, and gives the
    // others the N of their item again (Section::FollowRemovals).
    void FollowRemovals();
    // A Service_DescriptionN record of classEntry was added at index (added) or the one at index
    // deleted (a form of the object class sections calls this after every such edit): the
    // sections that follow them are told (the translation of a deleted record goes, those of the
    // records behind it follow them), then FollowRemovals.
    void FollowServiceDescriptions(Entry& classEntry, int index, bool added);
    // The end of every command: the form becomes the active view and the title is
    // "name - description". The history has set the mark.
    void FinishCommand();

    // The section whose list holds entry, or null.
    static Section* FindOwningSection(const CTARNODoc& doc, const Entry& entry);
    // How a step names an item: a section in brackets ("[Params]"), an entry by its keyword
    // ("Param3"), an entry without number by its stem.
    static std::string ItemName(const EDSItem& item);

private:
    // The tree shows the entries just added to a new section, and its label counts them.
    void InsertEntryItems(Section& section);
    void DeleteSection(Section& section);
    void DeleteEntry(Entry& entry);
    bool ConfirmEntryDeletion(Entry& entry);
    // The clash test of Entry Properties for the new kind and number, with its questions: the
    // entries to remove for the change go to clashes (with their sections); false ends the
    // command with nothing changed.
    bool FindClashes(Entry& entry, int kind, uint32_t number, std::vector<std::pair<Section*, Entry*>>& clashes);
    // The references list, then (unless cancelled) the box that refuses the change.
    void RefuseForReferences(const Entry& entry);
    bool ConfirmReferencedKeyword(const Entry& entry);
    // Entry Properties gives entry the keyword of changed: the entries that follow it (every
    // entry that names it) are named in one question, whose default keeps everything. Whether
    // to go on.
    bool ConfirmFollowing(const Entry& entry, const Entry& changed, const std::vector<const Entry*>& following);
    void PasteSection(CTARNODoc& source, Section& section, EDSItem* selected);
    void PasteEntry(CTARNODoc& source, Entry& entry, EDSItem* selected);
    Section* PasteTarget(const Entry& entry, EDSItem* selected);
    Section* SelectedSection(EDSItem* selected) const;
    // The sections go with their tree nodes, as a step named label (or part of the open one).
    void TakeSections(const std::vector<Section*>& sections, const std::string& label);
    // section was added in step by code that filled it too: its entries linked with entries
    // elsewhere are recorded as added, so that an undo takes their links along.
    static void RecordLinkedEntries(EditStep& step, Section& section);

    CTARNODoc& m_doc;
    DocumentHost& m_host;
    ItemCommandUi& m_ui;
    CopyBuffer* m_pCopyBuffer;
};
