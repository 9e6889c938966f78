#pragma once
// The steps of one document, undone and redone in order: every change the user makes is one
// step (an applied DocumentEdit with its label, see EditStep). Index() steps are applied; the
// steps after them can be redone until a new step drops them. The history is not limited by a
// count of steps but by their memory: at most kMaxBytes, the oldest steps going first (the
// newest always stays).
//
// It keeps the document's modified flag: a document is modified unless its applied steps are
// those of its last save (the clean index) and no form edit is pending and nothing changed
// outside the history (EDSDocument::SetModifiedFlag). After every change of its index it tells
// the document's host what changed (DocumentHost::OnDocumentChanged) and that the history did
// (OnHistoryChanged).

#include "document/DocumentChange.h"
#include "document/DocumentEdit.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CTARNODoc;
class EditStep;

class EditHistory {
public:
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    explicit EditHistory(CTARNODoc& doc);
    // Steps go from the oldest on.
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // A new step: edit is applied already. The steps that could have been redone go. With a
    // mergeKey other than 0 that equals the last step's, and nothing undone or saved since that
    // step, edit merges into it when it can (keystrokes into one field make one step). Answers
    // whether a step was pushed or merged (an empty edit is neither).
    bool Push(std::string label, std::unique_ptr<DocumentEdit> edit, uint64_t mergeKey = 0);
    // Takes back the last applied step / makes the next one again; false when there is none.
    bool Undo();
    bool Redo();
    // Undoes or redoes as many steps as it takes for index applied steps (the history view's
    // click), then tells the host once.
    void SetIndex(size_t index);
    // Takes the document to the state of index applied steps, lets look read it there and brings
    // it back, telling no one: the window, its forms and every follower see the document as it
    // was throughout, and its modified flag stays. look may only read the document. False when
    // the history cannot (no such state, or a walk under way).
    bool LookAt(size_t index, const std::function<void()>& look);

    size_t Count() const { return m_steps.size(); }
    size_t Index() const { return m_index; }
    const std::string& Label(size_t i) const;
    // The item step i was made on, as the history view names it: the keyword of an entry
    // ("Param4") or a section's name in brackets ("[File]"); empty when it names none.
    const std::string& Subject(size_t i) const;
    // How many steps were applied when the document was last saved (or opened), while the
    // history still holds that state.
    std::optional<size_t> CleanIndex() const { return m_clean; }
    // The label of the step Undo would take back / Redo would make; empty when none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_steps.size(); }
    // About how many bytes the steps hold.
    size_t Bytes() const { return m_bytes; }
    // Names the state the applied steps give: the same number when an undo or a redo comes
    // back to a state the history had before, another one for every other state (a new step,
    // keystrokes merged into the last one, a history cleared), never one of another history.
    // What the document holds beyond the steps has counts of its own
    // (EDSDocument::GetUntoldChangeCount, HasPendingEdit).
    uint64_t StateId() const { return m_index > 0 ? m_steps[m_index - 1].state : m_baseState; }

    // The document was saved: the applied steps are the saved ones. The steps stay.
    void SetClean();
    // The file on disk holds none of the states of the history (a save that failed after the old
    // file was gone): the document stays modified until it is saved.
    void ForgetClean();
    bool IsClean() const { return m_clean && *m_clean == m_index; }
    // No step at all: a file was opened (clean: its steps are those of the file) or a new
    // document made (not clean). Steps made while reading are none.
    void Clear(bool clean);

    // A form holds an edit that is in the item already but is no step yet (the mark shows at
    // once); it becomes one when the form commits it (Push), or is dropped (ClearPendingEdit).
    void NotePendingEdit();
    void ClearPendingEdit();
    bool HasPendingEdit() const { return m_bPending; }
    // The step a form keeps aside for its typing (EditStep::Aside), while it keeps it: what
    // model code tells of a change while no step is open goes into it (CTARNODoc::NoteChanging),
    // so that the typing's step gives that change back too. The form that shows or types last
    // sets it; none while no form keeps one (loading, a tool).
    void SetTypingStep(std::weak_ptr<EditStep> step) { m_typingStep = std::move(step); }
    std::shared_ptr<EditStep> TypingStep() const { return m_typingStep.lock(); }

    // The document changed without a step (model code told of a change while no step was open):
    // the mark shows and stays until a save.
    void NoteChangeOutsideSteps();

    // The limit of the memory of the steps (kMaxBytes); a test makes it small.
    void SetMaxBytes(size_t bytes);

private:
    struct Step {
        std::string label;
        std::string subject;
        std::unique_ptr<DocumentEdit> edit;
        size_t bytes = 0;
        uint64_t mergeKey = 0;
        // The state the step gives (StateId).
        uint64_t state = 0;
    };
    static uint64_t NewStateId();

    // Drops the steps from index on (newest first).
    void DropFrom(size_t index);
    // Drops the oldest steps while the steps hold more than the limit, keeping the newest.
    void Trim();
    // Undoes or redoes steps until index are applied; with change, collects what they touch.
    void Walk(size_t index, DocumentChange* change);
    // Sets the modified flag from the index and tells the host.
    void Changed(const DocumentChange* change);

    CTARNODoc& m_doc;
    // Oldest first; the oldest go from the front when the steps hold too much.
    std::deque<Step> m_steps;
    size_t m_index = 0;
    // The index of the last save; none when no state of the history is saved.
    std::optional<size_t> m_clean = 0;
    size_t m_bytes = 0;
    size_t m_maxBytes = kMaxBytes;
    bool m_bPending = false;
    // The state before the oldest step kept.
    uint64_t m_baseState = NewStateId();
    std::weak_ptr<EditStep> m_typingStep;
    // While steps are undone or redone: no step may be pushed meanwhile.
    bool m_bBusy = false;
};
