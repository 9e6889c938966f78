#pragma once
// One act of the user being recorded as one step of the document's history. Open it before
// anything changes, name on it what is about to change, let the act do its work, and commit:
//
//   EditStep step(doc, "Delete Param3");
//   step.Touch(*param);              // its values are about to change
//   step.TakeEntry(section, *param); // it leaves the document, owned by the step
//   step.Commit();
//
// Touch keeps an item's state once, before it changes; Commit keeps it again after the act and
// pushes one step with every item whose state changed, the entries and sections added and taken
// in order, the list orders and the document-wide values that changed. A step that changed
// nothing is not pushed (no step, no mark). Cancel, or the end of a step neither committed nor
// cancelled, puts back everything recorded and pushes nothing.
//
// Steps nest: a step opened while another is open on the same document joins it. Its Commit
// hands what it recorded to the outer step; its Cancel puts back only what it recorded itself.
// Model code that changes a further item as a consequence tells the open step through
// EDSDocument::NoteChanging: the setters of model/ItemChanges.h and the sections' own
// mutators do, so that the act need not touch that item itself.
//
// An item changed and never touched would keep its change through the step's undo. The tests
// set a check (SetUntouchedCheck) that catches every such act, not only those the undo walk
// reaches: an outermost step then keeps the state of every item of the document when it opens
// and compares them when it ends.

#include "document/DocumentChange.h"
#include "model/DocumentState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CTARNODoc;
class DocumentEdit;
class EDSItem;
class Entry;
class EntryOrderEdit;
class ItemState;
class Section;
struct EntryId;

class EditStep {
public:
    // An outermost step first asks the document's host to commit a pending form edit
    // (DocumentHost::CommitForm), which becomes a step of its own before this one.
    EditStep(CTARNODoc& doc, std::string label);
    // A step kept aside from the open steps: no other step joins it or waits for it, and it
    // keeps the states of the items it touches from when they are touched until it is committed
    // or dropped, however long that is (the text a form's user is typing). Commit pushes it as
    // any step; the end of one neither committed nor dropped drops it.
    struct Aside {};
    EditStep(CTARNODoc& doc, std::string label, Aside);
    // Cancels a step that was neither committed nor cancelled (drops one kept aside).
    ~EditStep();
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    CTARNODoc& Document() const { return m_doc; }
    const std::string& Label() const { return m_label; }
    // The name the step takes in the history, when it is known only once the act is done.
    void SetLabel(std::string label) { m_label = std::move(label); }
    // The item the window shows after an undo or redo of the step; by default the first item
    // added or taken, else the first item touched.
    void SetFocus(EDSItem* item) { m_pFocus = item; }
    // A step over the whole document (the recovered changes) is of no one item: the history
    // names none (the window still shows the item of SetFocus after its undo or redo).
    void SetWholeDocument() { m_bWholeDocument = true; }
    // Steps of the same key other than 0 that follow each other merge into one where they can
    // (see EditHistory::Push).
    void SetMergeKey(uint64_t key) { m_nMergeKey = key; }
    bool IsOpen() const { return m_bOpen; }
    // The step this one joins, or null.
    EditStep* Outer() const { return m_pOuter; }

    // item is about to change: its state now is kept (once per step).
    void Touch(EDSItem& item);
    // The links of entry are about to change, and nothing else of it but the reference values
    // that losing a link empties (Entry::KeepsReferenceValues): only those are kept (an entry
    // linked with one that leaves the document). A later Touch of it keeps its values too, with
    // the links and reference values kept first.
    void TouchLinks(Entry& entry);
    // The document-wide values are about to change (see DocumentState).
    void TouchDocument();
    // The order of section's entry list is about to change (moves, sorts, renumbering that
    // reorders).
    void TouchOrder(Section& section);

    // Adds entry to section through Section::AddEntry (the section is touched first); the entry
    // added, or null when the section refused it (nothing is recorded).
    Entry* AddEntry(Section& section, std::unique_ptr<Entry> entry, const EntryId* id);
    // entry was put into section's list by other code (a section's own factory): recorded as
    // added. Touch the section before that code runs.
    void EntryAdded(Section& section, Entry& entry);
    // Takes entry out of section as Delete does: the section and every entry linked with it
    // either way are touched, what the section keeps of it follows (Section::EntryLeaving), the
    // links go on both sides (the others drop their references, as when it is destroyed), the
    // section counts it off and releases it. The step owns it.
    void TakeEntry(Section& section, Entry& entry);
    // TakeEntry of each of entries (of section, in list order) with one walk of the list for
    // them all.
    void TakeEntries(Section& section, const std::vector<Entry*>& entries);
    // Puts section into the document's table (EDSDocument::InsertSection); answers it.
    Section* AddSection(std::unique_ptr<Section> section);
    // section was put into the table by other code (CTARNODoc::CreateSection): recorded as
    // added.
    void SectionAdded(Section& section);
    // Takes section out of the table with its entries: every entry elsewhere linked with one of
    // them is touched and the links between them go on both sides; the links among its own
    // entries stay. The step owns the section.
    void TakeSection(Section& section);
    // edit, already applied, becomes part of the step after what was recorded so far.
    void Add(std::unique_ptr<DocumentEdit> edit);

    // Ends the step: pushes it on the history (an outer step takes it instead). Answers whether
    // anything changed.
    bool Commit();
    // Puts back everything the step recorded and pushes nothing.
    void Cancel();
    // Forgets everything the step recorded, puts nothing back and pushes nothing: a step kept
    // aside whose items are shown anew.
    void Drop();
    // A step kept aside whose act begins after it was made: the check of the tests (see
    // SetUntouchedCheck) takes its states now, once.
    void BeginUntouchedCheck();
    // Whether the step touched item; how many items it touched (those added too); whether it
    // keeps the document-wide values.
    bool Touches(const EDSItem& item) const { return m_touchedIndex.count(&item) != 0; }
    size_t TouchedCount() const { return m_touched.size(); }
    bool TouchesDocument() const { return m_docBefore.has_value(); }

    // Called by the document when an item is destroyed outside the history while the step is
    // open: the step forgets it.
    void ItemDestroyed(const EDSItem* item);

    // The check of the tests: while one is set, every outermost step keeps the state of every
    // item of the document (and the document-wide values) when it opens, and when it is
    // committed or cancelled calls report for each one that changed without being touched (its
    // undo, or the cancel, would leave the change); null for the document-wide values. The
    // program sets none: the check costs a copy of the document a step. Null ends it.
    using UntouchedReport = std::function<void(const EditStep& step, const EDSItem* item)>;
    static void SetUntouchedCheck(UntouchedReport report);

private:
    struct Touched {
        EDSItem* item = nullptr;
        // Null for an item added in this step.
        std::unique_ptr<ItemState> before;
        // before holds the entry's links alone (TouchLinks).
        bool linksAlone = false;
    };

    void Record(EDSItem& item, std::unique_ptr<ItemState> before, bool linksAlone = false);
    // entry, linked with one that loses its links: its links alone where that leaves its values
    // as they are (see Entry::RemoveLinkChangesValues) or changes only the reference values its
    // class keeps with them, else its whole state.
    void TouchLinked(Entry& entry);
    // touched, kept with its links alone, keeps its values too: full, a state of its item saved
    // since, takes the links of the earlier one.
    static void KeepValuesToo(Touched& touched, std::unique_ptr<ItemState> full);
    void AddEdit(std::unique_ptr<DocumentEdit> edit);
    // Leaves the document's open steps.
    void Close();
    // Hands everything recorded to the outer step.
    void MergeInto(EditStep& outer);
    // The check of SetUntouchedCheck: the states when the step opens, and their comparison.
    void KeepStatesForCheck();
    void CheckUntouched();

    CTARNODoc& m_doc;
    std::string m_label;
    EditStep* m_pOuter;
    std::vector<Touched> m_touched;
    std::unordered_map<const EDSItem*, size_t> m_touchedIndex;
    std::optional<DocumentState> m_docBefore;
    // The entries and sections added and taken, the list orders and the edits given, in the
    // order of the act.
    std::vector<std::unique_ptr<DocumentEdit>> m_edits;
    std::unordered_map<const Section*, EntryOrderEdit*> m_orders;
    EDSItem* m_pFocus = nullptr;
    bool m_bWholeDocument = false;
    // The first item added or taken.
    EDSItem* m_pFirstPlaced = nullptr;
    uint64_t m_nMergeKey = 0;
    bool m_bOpen = true;
    bool m_bAside = false;
    // Every item's state when the step opened, while the check is on.
    std::unordered_map<const EDSItem*, std::unique_ptr<ItemState>> m_checkStates;
    std::optional<DocumentState> m_checkDocument;
};
