#pragma once
// What the model knows of the document it works in: the section table, the network type and
// Safety flag, the vendor id for default names, the modified flag, the host, and what the
// sections of one document hand on to each other (the description, the [EnumPar] form, the
// connection keywords read, the lists of one verification). The document layer builds on it
// with loading, checking and saving, the host's dialogs and the file names.

#include "model/DocumentState.h"
#include "model/Host.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class EDSItem;
class Entry;
class Section;

class EDSDocument {
public:
    explicit EDSDocument(Host& host);
    virtual ~EDSDocument();
    EDSDocument(const EDSDocument&) = delete;
    EDSDocument& operator=(const EDSDocument&) = delete;

    Host& GetHost() const { return *m_pHost; }
    // Hands the document to another host: for a copy of the process that only writes the
    // document's text (its recovery copy) and must not reach the windows of the one it copies.
    void SetHost(Host& host) { m_pHost = &host; }

    // The first section of that kind and instance number, or null.
    Section* FindSection(int kind, int instance = 0) const;
    // Every section of that kind ([Connection Manager] and each [Connection ManagerN]), in
    // table order.
    std::span<const std::unique_ptr<Section>> SectionsOfKind(int kind) const;
    // A section of the table written under name (compared without regard to case) other than
    // except, or null. The end comment's name is never written, so it is never found.
    Section* FindSectionByName(std::string_view name, const Section* except = nullptr) const;
    // Puts a section into the table, sorted by section kind and then instance number; a
    // section of equal kind and instance goes after the ones present. Returns it.
    Section* InsertSection(std::unique_ptr<Section> section);
    // Removes and destroys a section of the table; false when it is not there.
    bool RemoveSection(Section* section);
    // Takes a section out of the table without destroying it or touching its entries' links:
    // the caller owns it. Its place in the table goes to position when given. Null when it is
    // not there.
    std::unique_ptr<Section> ReleaseSection(Section& section, size_t* position = nullptr);
    // Puts a section that ReleaseSection took back at position (clamped to the table's end),
    // as the table was when it was taken. Answers it.
    Section* RestoreSection(size_t position, std::unique_ptr<Section> section);
    // The place of section in the table, or -1.
    int IndexOfSection(const Section& section) const;
    // Creates a section of kind (its low byte counts) and puts it into the table, as Add Section
    // does: null when the kind is present already (n 0) or that [Connection ManagerN] exists,
    // null with *cancelled set when a dialog was cancelled or the request cannot be met.
    // askOptions lets a section ask for its options; n is the N of a [Connection ManagerN].
    // The model's own document makes none; the document layer's makes them through the section
    // kinds and asks through its host.
    virtual Section* CreateSection(int kind, bool askOptions = false, bool* cancelled = nullptr, int n = 0)
    {
        return nullptr;
    }
    // Gives a section a new name. Once a section is in the table its name changes only
    // through here, so that the lookup by name follows it.
    void RenameSection(Section& section, std::string name);

    // Sets the modified flag as load, save and new documents do; each call also counts as an
    // edit, after which the sections' entry lookups index their lists anew (an edit may have
    // renumbered entries). A document marked modified here stays so until it is marked
    // otherwise here (a save): what changed it is no step of its history.
    void SetModifiedFlag(bool modified = true)
    {
        m_bUnrecordedChange = modified;
        ++m_nUntoldChanges;
        ShowModified(modified);
    }
    // The history's view of the flag: modified unless its applied steps are those saved; a
    // change made outside the history keeps the mark anyway.
    void UpdateModifiedFlag(bool historyModified) { ShowModified(historyModified || m_bUnrecordedChange); }
    bool IsModified() const { return m_bModified; }
    // Whether a change outside the history marked the document modified since its load or save.
    bool HasUnrecordedChange() const { return m_bUnrecordedChange; }
    uint64_t GetEditCount() const { return m_nEditCount; }
    // Counts an edit without touching the modified flag: the sections' entry lookups index
    // their lists anew (items were put back as they were, their numbers and kinds too).
    void CountEdit() { ++m_nEditCount; }
    // Counts the changes that no DocumentChange describes: marks set here (a load, a save, a
    // change outside the history) and the history's changes without one (an edit a form holds
    // that is no step yet). Whatever follows the document's items from one described change to
    // the next looks at them all again when it moved.
    uint64_t GetUntoldChangeCount() const { return m_nUntoldChanges; }
    void CountUntoldChange() { ++m_nUntoldChanges; }
    // Counts the changes of items made outside the history (no step tells them): whatever
    // follows the items from the changes told looks at them all again when it moved, even where
    // a change told came after.
    uint64_t GetOutsideChangeCount() const { return m_nOutsideChanges; }
    void CountOutsideChange() { ++m_nOutsideChanges; }

    // item is about to change as a consequence of the change under way (a section's counters
    // follow an entry, a reference follows a renamed entry): the document layer records its
    // state in the step being recorded, so that an undo puts it back too. Nothing without one.
    virtual void NoteChanging(EDSItem& item) {}
    // The same for the order of section's entry list, about to change.
    virtual void NoteReordering(Section& section) {}
    // The same for the document-wide values (the description, the [EnumPar] flag and comments).
    virtual void NoteDocumentChanging() {}
    // item, a section of the table or an entry of one, is about to be destroyed by a removal
    // outside the history (RemoveSection, Section::RemoveEntry, DeleteAllEntries): the document
    // layer drops the steps that might name it (an undo cannot bring it back) and marks the
    // document modified. Nothing here.
    virtual void NoteDestroying(EDSItem& item) {}

    // The document-wide values: what the document holds beside its sections.
    DocumentState SaveDocumentState() const;
    void RestoreDocumentState(const DocumentState& state);

    // The entries that refer to target: those of its link list in their order, each once, then
    // those that name it by keyword in a field kept as text. Deleting target leaves them
    // pointing at nothing, so the user sees them first.
    std::vector<const Entry*> Referrers(const Entry& target) const;

    // Called just before a section or entry of this document is destroyed, so that whatever
    // remembers it (a form, the copy buffer, a list row) can drop it.
    virtual void OnItemDestroyed(EDSItem* item) {}
    // Called when the modified flag changes, so that the window can show it.
    virtual void OnModifiedChanged() {}

    // Keeps a text that a reader read into the items of this document (their fields are places
    // in it, see FieldString) for as long as the document lives; a text kept already is kept
    // once. Null keeps nothing.
    void KeepText(std::shared_ptr<const void> text);

    // Sorted by section kind, then instance number.
    std::vector<std::unique_ptr<Section>> m_sections;
    NetworkType m_networkType = NetworkType::Unknown;
    bool m_bSafety = false;

    // The vendor id of default keywords and section names: the VendCode of [Device] as it is
    // now, 0 without one.
    int GetVendorID() const;

    // ---- What the sections of the document hand on to each other ----

    // The [File] DescText, shown in the window title.
    std::string m_strDescription;
    // The obsolete [EnumPar] section of a loaded file, with its header comments (the [Params]
    // family reads and sets them through EnumParAccess).
    bool m_bEnumPar = false;
    std::string m_strEnumParCommentBehind;
    std::string m_strEnumParCommentBefore;
    // The connection keywords read so far from the connection manager sections, each as its
    // upper-cased stem, a blank and its N ("CONNECTION 1"): Connection1 and Connection01 are one.
    std::unordered_set<std::string> m_strConnectionKeywords;
    // Filled by each verification, emptied when it begins: the Link Path of each parameter
    // (upper case) and "[section] - keyword" of its parameter at the same index, for the
    // assembly checks; the names of connections collected by the connection checks.
    std::vector<std::string> m_paramPaths;
    std::vector<std::string> m_paramPathOwners;
    std::unordered_set<std::string> m_connectionNames;

private:
    void ShowModified(bool modified)
    {
        ++m_nEditCount;
        if (m_bModified == modified)
            return;
        m_bModified = modified;
        OnModifiedChanged();
    }
    void AddToNameIndex(Section& section);
    void RemoveFromNameIndex(const Section& section);

    Host* m_pHost;
    bool m_bModified = false;
    bool m_bUnrecordedChange = false;
    // Every section of the table under its name in upper case, and the key each is filed
    // under (its name when it was filed).
    std::unordered_multimap<std::string, Section*> m_sectionsByName;
    std::unordered_map<const Section*, std::string> m_nameKeys;
    uint64_t m_nEditCount = 0;
    uint64_t m_nUntoldChanges = 0;
    uint64_t m_nOutsideChanges = 0;
    std::vector<std::shared_ptr<const void>> m_keptTexts;
};
