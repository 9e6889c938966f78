#pragma once
// Base of every form shown in the right pane of a document window. A form shows one item of
// its document (the hint item) and edits one (the item, usually the same; a section whose
// values live in its own keyword entry edits that entry). Forms are built on the form kit
// (ui/forms/): TypedForm names the classes and kinds of the items a form shows, its rows come
// from a table, and the form asks its window for anything through FormServices.
//
// The contract of a form:
// - The window alone decides which item a form shows: ShowItem hands it the item selected in
//   the tree, every time, whether the form was just made or shows another item of its class.
//   A form that cannot show that item shows none. The document's view updates (OnUpdate) only
//   make it show its own item again after that item changed.
// - Loading fills the rows and the form's own controls from the item with the signals of the
//   form and of its controls held, so showing an item never changes the document.
// - An edit of the user goes through NoteEdit. A row is written into the item at once; what
//   the form keeps in controls of its own it stores at once or in StoreControls.
// - Every edit becomes one step of the document's history (see Act). The form keeps the state
//   its item had when it was shown or last committed (the baseline). A click, a choice or a
//   check is one act: its step is pushed when its handler returns, with everything the handler
//   changed. Typing is kept pending (the document is marked modified at once) until the text
//   is committed: the edit loses the focus or takes Enter, or the window calls CommitForm
//   (before another item is shown, a save, an undo, and before any other step is begun). The
//   step is labelled with the control's label as the form shows it ("Default Value").
//   Further items that the model changes tell the document themselves (model/ItemChanges.h);
//   what more a handler changes it tells through CurrentAct(), whose act alone opens steps.
// - The window tells the form when an item is destroyed; when it is the form's item the form
//   drops it, shows nothing of it and never reads or writes it again.
// Controls carry their control id as objectName; forms are built from layouts.

#include "ui/FieldPlace.h"
#include "ui/FormFactory.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/FieldRowSet.h"
#include "ui/forms/FormServices.h"

#include "model/DocumentState.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CTARNODoc;
class EDSItem;
class EDSSTRINGIData;
class EditStep;
class Entry;
struct FormUndo;
class Host;
class ItemState;
class QAbstractButton;
class QGridLayout;
class QPushButton;
class Section;
struct DocumentChange;

class CGenericForm : public QWidget {
    Q_OBJECT
public:
    // The tool tip of every control while the ToolTips setting is on.
    static constexpr const char* kNoHelpText = "No help for this item";

    // services: the window's; null for a form shown alone, which then records what it asks.
    CGenericForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);
    ~CGenericForm() override;

    // The item shown and the item edited; null while the form shows none.
    EDSItem* GetHintItem() const { return m_pHintItem; }
    EDSItem* GetItem() const { return m_pItem; }

    CTARNODoc* GetDocument() const { return m_pDocument; }
    // What the form may ask of its window.
    FormServices& Services() const { return *m_pServices; }
    Host& GetHost() const;
    // The window title of the document again: its name, " - " and its description.
    void UpdateDocumentTitle();

    // Once, after the form was made: its own set-up, then the tool tips when they are on.
    virtual void OnInitialUpdate();
    // item becomes the item shown (and the edited one follows from it) and the controls show
    // it. Null, or an item the form does not show, leaves the form without item and its
    // controls empty. False when the form shows no item.
    bool ShowItem(EDSItem* item);
    // The view update: hint changed. When it is the item shown the controls show it again;
    // every other hint leaves the form as it is.
    void OnUpdate(EDSItem* hint);
    // Stores what the user edited into the item and makes it one step of the history.
    void CommitForm();
    // An item of the document is about to be destroyed: the form forgets what it keeps of it,
    // and when it is the item shown or edited the form is left without item.
    void OnItemDestroyed(EDSItem* item);
    // The form is going away (its window put another form in its place, or the document
    // closes): it lets go of its item without touching its controls.
    void ReleaseItem();

    // ---- Steps of the history ----

    // One act of the user on the form, the one way a handler's edit reaches the history: the
    // handler of a control's signal runs inside it (AsAct, ActOnClick, the rows), and reaches it
    // through CurrentAct() for what more it changes. An act of a control that takes text (a key
    // typed) keeps the edit pending until the text is committed. Any other act is one step: a
    // pending edit is committed first, then everything the handler changes is recorded (the
    // edited item, the items it touches, the entries the window adds or removes for it) and
    // pushed as one step when the act ends, labelled as the control (or by SetLabel). Acts
    // nest: an inner act joins the outer one.
    class Act {
    public:
        // What the signal that runs the handler does: a click, a choice, a check (or a call
        // without a signal); a key typed; the end of the typing (focus out, Enter).
        enum class Kind { Click, Typing, Finishing };
        // source: the control whose signal runs the handler (null: the form itself).
        Act(CGenericForm& form, const QObject* source, Kind kind, std::string label = {});
        // The kind of the signal of source that runs the current handler.
        Act(CGenericForm& form, const QObject* source, int signalIndex);
        // An act on control, of the form control is a part of; a widget used outside any form
        // (a dialog's) acts on no history and this does nothing.
        Act(QWidget* control, Kind kind);
        ~Act();
        Act(const Act&) = delete;
        Act& operator=(const Act&) = delete;
        // The name of the step, when the handler knows a better one ("Delete Param3").
        void SetLabel(std::string label);
        // The name of the step unless the handler (or the act's maker) gave one: a piece of
        // the kit that knows what was done ("Delete member Param5").
        void NameIfUnnamed(std::string label);

        // item (another than the edited one) is about to change with the act: the step keeps
        // its state first.
        void Touch(EDSItem& item);
        // The document-wide values (description, [EnumPar] flag) are about to change.
        void TouchDocument();
        // The entries of section are about to be moved, renumbered or counted anew: the step
        // keeps the section, the order of its list and every entry of it.
        void TouchSection(Section& section);
        // Runs work, which adds or takes items, inside the act's step; while a key typed is
        // handled, inside a step of its own labelled as the typing, after the edit typed so far
        // became one. The edited item is touched first.
        void InStep(const std::function<void(EditStep&)>& work);
        // Runs dialog, which edits the document while it is open: with OK what it changed is
        // part of the act's step; with Cancel (or Escape) everything it changed goes back: the
        // values, the comments and the mark. The dialog edits the form's items, and edited when
        // given.
        int RunDialog(TarnoDialog& dialog, EDSItem* edited = nullptr);

    private:
        friend class CGenericForm;
        // The act of a form that no signal runs now: what a handler called directly changes
        // goes where the form's pending edit goes.
        explicit Act(CGenericForm& form);
        void Begin(CGenericForm& form, const QObject* source, Kind kind, std::string label);

        QPointer<CGenericForm> m_form;
        std::unique_ptr<EditStep> m_step;
        bool m_bOuter = false;
        bool m_bFinishing = false;
        bool m_bIdle = false;
        bool m_bNamed = false;
    };
    // The kind of act that the signal of signalIndex of source runs.
    static Act::Kind ActKindOf(const QObject* source, int signalIndex);
    // The act going on (the outermost one), through which a handler tells the history what more
    // it changes.
    Act& CurrentAct();

    // Whether the form holds an edit that is in its item but is no step yet.
    bool HasPendingEdit() const;
    // The items of the document changed (a step, its undo or redo, a cancelled step): a form
    // whose items changed shows them as they are now; a form whose item left the document
    // shows none. The form's own steps change nothing on screen.
    void FollowChange(const DocumentChange& change);
    // The label of the step that an edit of control makes: the label of its row as the form
    // shows it, the caption of a button or check box, the label beside it or the title of its
    // group; a control may name it in its property "stepLabel".
    std::string StepLabelOf(const QObject* control) const;
    // What the comments of a Comment button are of, as its step names them: the field of its
    // row, the row selected in its list ("member Param5"), the fields its caption names, the
    // label of its line or group, or the item of the heading it stands beside ("Param4").
    std::string CommentsOf(const QAbstractButton& button, const FieldRowSet::Row* row) const;

    // ---- Services of the forms ----

    // The edited entry's name changed: its tree label, and the name of the
    // [Internationalization] entry that translates it.
    void UpdateItemInTree();
    // The name of entry to the [Internationalization] entry that translates it, inside the step
    // open on the document (no label follows): that entry, or null where none translates it.
    Entry* NameToTranslation(Entry& entry);
    // After entries were removed or renumbered: [Internationalization] drops what it
    // translated of the removed ones and follows the new numbers. selection is the
    // SelectionN block of [Variant_IO_Info] that lost entries, or null.
    void SyncInternationalizationSection(Entry* selection);
    // Edits a copy of value with editor (the one the families registered), captioned
    // "Edit " + fieldName; OK copies it back and marks the document modified. False when nothing
    // changed.
    bool EditSTRINGI(const FormFactory::STRINGIEditor& editor, EDSSTRINGIData* value, const std::string& fieldName, const std::string& corresponding,
                     int showCorresponding);

    // Where the form shows the field named name (as compare/EntryFields.h names the fields of
    // the form's items: the labels of its rows): its control, and what brings the field into
    // view there (a row of a list selected); no place when the form has none. A form whose
    // controls of its own show fields may answer for them. Asking changes nothing on screen:
    // the place's Show does.
    virtual FieldPlace PlaceOfField(std::string_view name) const;
    // The same for a field of the entry with keyword, where the form shows several entries that
    // name their fields alike (the RackN rows of [Modular], the Service_DescriptionN rows of an
    // object class, the two LPackets/NUT lists of [Capacity]): the form answers for the entry's
    // row. occurrence tells which of the entries the section writes with keyword it is (from 0),
    // where keywords repeat (the lines of each selection block of [Variant_IO_Info]). Any other
    // form answers PlaceOfField(name).
    virtual FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const;
    // The control of PlaceOfField(name), or null; the form is left as it stands.
    QWidget* FieldControl(std::string_view name) const { return PlaceOfField(name).control; }
    // The Comment button of the row that control is a part of, or null.
    QPushButton* RowCommentButton(const QWidget* control) const;
    // The Comment button of the form's first heading row (the comments of its section or
    // entry line), or null.
    QPushButton* HeadingCommentButton() const;

    // ---- A text typed into an item the form does not show ----
    // An edit of many items at once (Replace All) types a text into the fields of items of the
    // form's class without showing each one, where the form says that typing into the row
    // changes nothing but the item (RowEditableOnItem): the row's control checks the text as
    // it would check it typed, its binding writes it, and the form's consequences follow on
    // the item alone (ItemAfterRowEdit).

    // A field of an item that takes a typed text without being shown: its row, the item the row
    // edits and the text its control would show for it.
    struct FieldOnItem {
        const FieldRowSet::Row* row = nullptr;
        EDSItem* item = nullptr;
        std::string shown;
        explicit operator bool() const { return row != nullptr; }
    };
    // The field named name of hint (an item the form shows, not the one it shows now): none
    // where only the form showing hint can tell what typing into it does (a control of the
    // form's own, a row the form keeps for itself, a row of two of that label).
    FieldOnItem FieldOf(EDSItem& hint, std::string_view name);
    // Types typed into field as a paste into its control would, inside the step open on the
    // document: false, with nothing written, where the control would not take typed whole as it
    // stands (the form shown tells then what it does with it).
    bool TypeInto(const FieldOnItem& field, const std::string& typed);
    // The text field's control would show for its item now.
    std::string ShownText(const FieldOnItem& field) const;

    // While one lives, the comment editor is not shown: answer gets the pair of comments the
    // editor would show and says whether it changed them (true is OK, false is Cancel). A
    // command that edits comments as the user would (Replace) sets one around its click.
    class CommentAnswer {
    public:
        using Answer = std::function<bool(std::string& before, std::string& behind)>;
        explicit CommentAnswer(Answer answer);
        ~CommentAnswer();
        CommentAnswer(const CommentAnswer&) = delete;
        CommentAnswer& operator=(const CommentAnswer&) = delete;

    private:
        friend class CGenericForm;
        Answer m_answer;
        CommentAnswer* m_previous;
    };

protected:
    // Whether the form shows item (the kind words it was made for). Every item by default.
    virtual bool ShowsItem(const EDSItem& item) const { return true; }
    // The item the form edits when it shows item.
    virtual EDSItem* EditedItemOf(EDSItem& item) { return &item; }
    // Item to the form's own controls (the rows are filled before); runs with the signals of
    // every control blocked.
    virtual void LoadControls() {}
    // The form's own controls to item (only called with an item). Rows are written when edited.
    virtual void StoreControls() {}
    // The user edited the row of control id (or switched the row of switch id, or marked the
    // row of mark id); the row is written into the item already, the document is marked
    // modified after this returns.
    virtual void OnRowEdited(int id) {}
    // Whether typing into the row of control id of item changes nothing but item and what
    // ItemAfterRowEdit carries the edit to (the form's controls showing another item meanwhile):
    // then FieldOf offers it. None by default.
    virtual bool RowEditableOnItem(const EDSItem& item, int id) const { return false; }
    // What the form does to item after its row of control id took a typed text, beyond the
    // row's binding, for a row RowEditableOnItem offers; OnRowEdited does the same.
    virtual void ItemAfterRowEdit(EDSItem& item, int id) {}
    // The form forgets what it keeps of a destroyed item beyond the two pointers.
    virtual void ForgetItem(EDSItem* item) {}
    // An edit of a control: remembered for the step; typing marks the document modified at once.
    void NoteEdit();
    // Fills the controls again from the item, signals held.
    void ReloadControls();
    // Writes every row into the item as the controls show it: for a form whose every edit stores
    // the whole form (its normalisations), in StoreControls.
    void StoreAllRows();
    // Enables and shows the rows by their rules again, after the form changed the item itself.
    void ApplyRowRules();
    // Puts text into the edit of row id and writes it into the item as if the user typed it.
    void EditRowText(int id, const std::string& text);
    // A tall form: a scroll area fills the form, and the page answered, which it scrolls, takes
    // the form's layout and controls.
    QWidget* MakeScrollPage();
    // The rows of the form (TypedForm::AddRows lays them out).
    FieldRowSet& Rows() { return *m_rows; }
    // Whether widget is one of the form's controls: it is named after its control id.
    static bool IsControl(const QObject& widget);
    // A form that shows no item disables every control (hasItem false); once it shows one again
    // (hasItem true) the controls disabled so are enabled again before the form's rules run, so
    // that a control no rule reaches does not stay disabled, and one disabled for good stays so.
    void EnableControlsForItem(bool hasItem);
    // The tool tip of a control that a rule disables for a reason the user cannot see: the
    // reason, whatever the ToolTips setting; null gives the control its usual tool tip back.
    void SetToolTipReason(QWidget* control, const char* reason);
    // The slot of a control: runs work as one act of the control that sent the signal (see
    // Act), through GuardedCall, so that nothing it throws reaches the event loop. Args are the
    // signal's arguments that work takes (none by default).
    template <class... Args, class Work>
    auto AsAct(const char* operation, Work work)
    {
        return [this, host = &GetHost(), operation, work = std::move(work)](Args... args) {
            Act act(*this, sender(), senderSignalIndex());
            GuardedCall(*host, operation, [&] { work(args...); });
        };
    }
    // A Module mark ("insert Module") of the edited item is set (on) or cleared by change, which
    // makes the item follow (setting it empties the field). Clearing a mark the form saw set puts
    // back what setting it took: the item as it was before the mark, when nothing else changed
    // since, else the field's text (through getText and setText, when the field has a text).
    void ChangeModuleMark(int markId, bool on, const std::function<void()>& change,
                          const std::function<std::string()>& getText = {},
                          const std::function<void(const std::string&)>& setText = {});
    // Edits one pair of comments of the edited item in the comment editor, whose label names
    // the item. On OK the controls are stored first, then the comments are taken back and the
    // edit is noted. False on Cancel, or when the item went away meanwhile.
    bool EditComments(std::string& before, std::string& behind, const std::string& label);

public:
    // The child control of that id, or null.
    template <class T>
    T* Control(int id) const
    {
        // A form asks for its controls by id many times for each item it shows: a search through
        // every child each time made showing a form of a hundred controls slow. The control
        // found is remembered, for the type asked for, while it lives and keeps its id.
        if (T* known = static_cast<T*>(KnownControl(id, &T::staticMetaObject)))
            return known;
        T* found = findChild<T*>(QString::number(id));
        if (found)
            m_knownControls[{id, &T::staticMetaObject}] = found;
        return found;
    }

private:
    // The control of that type remembered for id (null when none, or it went or took another
    // id).
    QObject* KnownControl(int id, const QMetaObject* type) const;

    friend class FieldRowSet;
    void RowEdited(const FieldRowSet::Row& row);
    void RowSwitched(const FieldRowSet::Row& row);
    void RowMarked(const FieldRowSet::Row& row);
    // The end of every edit of a row: the form's consequences, the modified mark, the rules.
    void AfterRowEdit(int id);
    void EditRowComments(const FieldRowSet::Row& row);
    // Makes the pending edit one step of the history; false when there was none.
    bool CommitPending();
    // The state of the edited item now is the baseline of the next edit; nothing is pending.
    void ResetBaseline();
    // The pending edit of control (a key typed in it) is committed when the control loses the
    // focus or its text is finished.
    void WatchPendingSource(const QObject* control);
    void OnFocusChanged(QWidget* old, QWidget* now);
    // Whether item is one the form shows: its shown or edited item, or an entry of the
    // section it shows.
    bool ShowsChangeOf(const EDSItem* item, const EDSItem* section) const;
    // A step of the form about to begin, and pushed: the rows chosen on either side of it, so
    // that its undo and redo show the lists as they were.
    void NoteStepBegins();
    void NoteStepPushed();
    // Follows the lists' rows as they settle outside an act (see FormUndo::chosenBefore).
    void WatchChosenRows();
    void NoteRowsSettled();

    CTARNODoc* m_pDocument;
    // The services a form made without a window records its requests in.
    std::unique_ptr<FormServices> m_pOwnServices;
    FormServices* m_pServices;
    std::unique_ptr<FieldRowSet> m_rows;
    EDSItem* m_pHintItem = nullptr;  // the item shown
    EDSItem* m_pItem = nullptr;      // the item edited; never owned
    // Everything the form keeps to make the user's acts steps of the history (ui/FormUndo.h).
    std::unique_ptr<FormUndo> m_undo;
    // The controls disabled while the form shows no item.
    std::vector<QPointer<QWidget>> m_disabledWithoutItem;
    mutable std::map<std::pair<int, const QMetaObject*>, QPointer<QObject>> m_knownControls;
};

// The sort of list rows by their 1-based row number kept as item data: -1, 0 or 1.
int CompareListItemData(int a, int b);
