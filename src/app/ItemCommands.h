#pragma once
// The item commands of a document window without its widgets: Add Section, Add Entry, Add
// Vendor Entry, Delete Item, Entry Properties and Paste Item, with every refusal and question
// they have, and the upkeep after items were added, renumbered or removed (closing numbers,
// the counts kept by [Params] and [Variant_IO_Info], [Internationalization]).
//
// One object serves one document window: it works on its document, talks to the user through
// the host (boxes, status text, titles, committing forms, view updates) and changes the tree,
// the form pane and opens dialogs through the window's ItemCommandUi. The selected tree item
// is passed to each command.

#include <string>

class CopyBuffer;
class CTARNODoc;
class DocumentHost;
class EDSItem;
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

    // The add-entry dialog for section, then its entries. Answers the last entry added, null
    // when the last addition was refused or the dialog was cancelled.
    Entry* AddEntries(Section& section, const std::string& keyword);
    // AddEntries on the section of that kind and instance; null without one.
    Entry* AddEntriesByRef(int sectionKind, const std::string& keyword, int instance);
    // Removes entry from section (null: the section of its kind and instance) and from the
    // tree. False when nothing was removed.
    bool RemoveItem(Section* section, Entry* entry);
    // Before a PortN is removed (Delete Item, and Delete in the [Port] form): asks whether the
    // [Connection ManagerN] of its N goes too and removes it with its tree node, or refuses
    // while it holds a default safety ConnectionN. False when the PortN must stay.
    bool RemovePortConnectionManager(const Entry& port);
    // Pastes item of source (copied there) into this document; selected is this window's
    // selected tree item. The checks between the documents are OnPasteItem's.
    void PasteItem(CTARNODoc& source, EDSItem& item, EDSItem* selected);

    // ---- Upkeep ----

    // Puts the entry list of item's section back into kind and number order, vendor-specific
    // entries last.
    void SortSectionEntries(const EDSItem& item);
    // Drops the [Internationalization] entries whose item is gone and gives the others the N
    // of their item again.
    void UpdateInternationalizationAfterDelete();
    // A Service_DescriptionN record of classEntry was added at index (added) or the one at index
    // deleted (a form of the object class sections calls this after every such edit): the
    // translation of a deleted record goes, those of the records behind it follow them.
    void UpdateInternationalizationAfterServiceDescriptions(Entry& classEntry, int index, bool added);
    // The end of every command: the form becomes the active view, the title is
    // "name - description" and the document is modified.
    void FinishCommand();

    // The section whose list holds entry, or null.
    static Section* FindOwningSection(const CTARNODoc& doc, const Entry& entry);

private:
    // The tree shows the entries just added to a new section, and its label counts them.
    void InsertEntryItems(Section& section);
    void DeleteSection(Section& section);
    void DeleteEntry(Entry& entry);
    bool ConfirmEntryDeletion(Entry& entry);
    void NoteEntryDeletion(Section& section, const Entry& entry);
    void CloseNumberGaps(Section& section);
    // The clash test of Entry Properties for the new kind and number; false ends the command.
    bool ResolveClashes(Entry& entry, int kind, uint32_t number, Section*& relabel);
    // The references list, then (unless cancelled) the box that refuses the change.
    void RefuseForReferences(const Entry& entry);
    bool ConfirmReferencedKeyword(const Entry& entry);
    void PasteSection(CTARNODoc& source, Section& section);
    void PasteEntry(CTARNODoc& source, Entry& entry, EDSItem* selected);
    Section* PasteTarget(const Entry& entry, EDSItem* selected);
    Section* SelectedSection(EDSItem* selected) const;

    CTARNODoc& m_doc;
    DocumentHost& m_host;
    ItemCommandUi& m_ui;
    CopyBuffer* m_pCopyBuffer;
};
