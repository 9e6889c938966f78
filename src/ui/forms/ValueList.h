#pragma once
// A list of values inside one item (the paths of a keyword, the languages of a STRINGI value,
// the codes of an EventN): an input row the user types a new value into, with Add and/or
// Insert; the list, one text line per row; Delete, and Move Up / Move Down where the order is
// the user's to set. The piece carries what every such list does alike:
// - Enter in the input row adds the value (it never presses a dialog's OK);
// - on the list, Insert adds the typed value (or takes the focus to the input row), Delete
//   deletes the selected row, F2 edits an editable cell (or clicks the list's edit button, for
//   a row edited in a dialog of its own), Alt+Up and Alt+Down move the row;
// - the buttons follow the selection and its place; a cell whose text is cut shows the whole
//   text as its tool tip; the rows are as high as one line of the list's font;
// - OK of its dialog, or leaving its form for another item, with a value typed and not added
//   asks "Add the value you typed?" first;
// - the Tab order follows the reading order: the input row, its buttons, the list, its buttons.
// The use keeps the item: through the hooks it reads its input row, changes the item (through
// the form's edit path, NoteEdit, so that each Add, Delete or Move is one step) and fills the
// list. Inside a form each action of the piece runs as one act of the user on the form, and its
// step says what was done to which row ("Add member Param5", "Move Up member 2") unless a
// hook named it.
// The piece lives as long as its list, which outlives the members of the form or dialog that
// hold it; the list's model still signals while it empties. The buttons follow the list's own
// signals from the event loop, so a list that dies with its window calls no hook and touches no
// button: a holder needs no destructor of its own for the piece.

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Host;
class QAbstractItemView;
class QBoxLayout;
class QEvent;
class QModelIndex;
class QPushButton;
class QString;
class QWidget;

// What the input row holds.
struct ValueInput {
    enum class State { Empty, Incomplete, Complete };
    State state = State::Empty;
    // What an incomplete row lacks, as the row's label names it ("Associated String").
    std::string missing;
    // The input to complete (or to type into); null: the first input of the row.
    QWidget* focus = nullptr;

    static ValueInput Complete()
    {
        ValueInput input;
        input.state = State::Complete;
        return input;
    }
    static ValueInput Incomplete(std::string missing, QWidget* focus)
    {
        ValueInput input;
        input.state = State::Incomplete;
        input.missing = std::move(missing);
        input.focus = focus;
        return input;
    }
};

// The control ids of the buttons the piece makes; 0 leaves a button out.
struct ValueListIds {
    int add = 0;
    int insert = 0;
    int remove = 0;
    int moveUp = 0;
    int moveDown = 0;
};

struct ValueListHooks {
    // What the input row holds; none: the list has no input row.
    std::function<ValueInput()> input;
    // Puts the value of a complete input row into the item before row at (-1: where the item
    // puts a new value). Answers the row the value is shown in after the list is filled again,
    // or -1 when the item refused it (the hook told the user why).
    std::function<int(int at)> add;
    // What a click of Add or Insert does with an input row empty or incomplete (a message);
    // none: nothing but the focus, which goes to what is missing. Enter does nothing more.
    std::function<void(const ValueInput& typed)> notAdded;
    // A click of Add or Insert with nothing typed adds an empty value (a row the user then
    // fills in place).
    bool emptyAdds = false;
    // The input row is a choice among values that exist (a list to pick from): nothing is
    // typed, so leaving with a choice made asks nothing.
    bool chosenInput = false;
    // Empties the input row (after an Add, or when the user drops what was typed).
    std::function<void()> clearInput;
    // Takes the value of row out of the item.
    std::function<void(int row)> remove;
    // Moves the value of row from to row to (a neighbour) in the item.
    std::function<void(int from, int to)> move;
    // Fills the list from the item again; none: the other hooks keep the list themselves.
    std::function<void()> refill;
    // The text of a cell the user edited in place (F2) goes into the item; none: no cell is
    // edited in place.
    std::function<void(int row, int column, const std::string& text)> editCell;
    // Whether Add and Insert take a value now (a list whose inputs edit the selected row in
    // place takes none while a row is selected); none: always, with an input row.
    std::function<bool()> canAdd;
    // What one row is, as the name of a step calls it ("Delete member Param5").
    std::string noun = "value";
};

class ValueList : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kAddQuestion = "Add the value you typed?";

    // list: the use's list (a table or a list widget), already in its form or dialog; inputs:
    // the controls of the input row, in reading order, which take Enter. The buttons are made
    // beside list (under its parent) for the ids given; the use lays them out (RowButtons).
    ValueList(Host& host, QAbstractItemView* list, std::vector<QWidget*> inputs, const ValueListIds& ids,
              ValueListHooks hooks);

    // Rows of one text line, whole rows chosen one at a time, no word wrap, and the whole
    // text of a cut cell as its tool tip: for any list of the program.
    static void MakeOneLineRows(QAbstractItemView* list);
    // The height of a row of one text line in list's font.
    static int OneLineRowHeight(const QAbstractItemView* list);
    // The text a cell shows in full when it is cut, or an empty text when it fits.
    static QString CutTextTip(const QAbstractItemView* list, const QModelIndex& index);

    QAbstractItemView* List() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* InsertButton() const { return m_insert; }
    QPushButton* DeleteButton() const { return m_remove; }
    QPushButton* MoveUpButton() const { return m_up; }
    QPushButton* MoveDownButton() const { return m_down; }
    // The use's button that edits the selected row (an "Edit" that opens its value's editor):
    // F2 on a selected row clicks it while it is enabled.
    void SetEditButton(QPushButton* button);

    // The column of buttons beside the list: Delete, Move Up, Move Down, then more (the row's
    // Comment, Clear all), then the space that is left. The further buttons follow in the Tab
    // order.
    QBoxLayout* RowButtons(const std::vector<QWidget*>& more = {});
    // The Tab order: inputRow (the input row's controls in reading order, with its own
    // buttons, and Add or Insert where they stand in it; none: the inputs), then Add and
    // Insert, the list, its buttons. The order is kept for later calls of RowButtons.
    void SetTabOrder(const std::vector<QWidget*>& inputRow = {});

    // The selected row, or -1.
    int SelectedRow() const;
    // Row as the name of a step calls it: the noun and the text of the row's first column
    // ("member Param5"), or its number where that text is empty or not the row's alone
    // ("member 2").
    std::string RowName(int row) const;
    // Whether button is one of the further buttons of the rows (RowButtons), which act on the
    // selected row.
    bool HasRowButton(const QWidget* button) const;
    // Selects row (none for -1) with the usual selection signals, and shows it.
    void SelectRow(int row);
    // Fills the list again (the refill hook) and selects select.
    void Refill(int select = -1);
    // Enables the buttons by the selection, its place and the canAdd hook. The list's signals
    // (a click, rows the use puts in) bring them up to date from the event loop; a use that
    // changes what canAdd answers calls this.
    void UpdateButtons();

    // The actions, as the buttons and keys run them. AddTyped answers whether a value was added;
    // clicked: Add or Insert was clicked (not Enter).
    bool AddTyped(bool insert, bool clicked = false);
    void DeleteSelected();
    void MoveSelected(int by);

    // Before the user leaves the list's dialog (OK) or form: a value typed and not added is
    // asked about. True when the user may go on (nothing typed, added, or dropped); false for
    // Cancel, or when the value could not be added: the focus is then in the input row.
    bool ResolveTyped();
    // The same for every list of values under window: OK of a dialog (TarnoDialog's OK
    // buttons) and the window leaving a form ask it. False at the first list that stays.
    static bool ResolveAllTyped(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* MakeButton(const char* caption, int id);
    // Runs work as one act of the user on control (inside a form), guarded.
    void RunAct(QWidget* control, const char* operation, const std::function<void()>& work);
    void FocusInput(QWidget* input);
    void UpdateButtonsLater();
    void OnCellEdited(const QModelIndex& index);
    // Names the step of the act going on in the list's form, unless its handler named it.
    void NameStep(const std::string& label) const;

    Host& m_host;
    QAbstractItemView* m_list;
    std::vector<QPointer<QWidget>> m_inputs;
    ValueListHooks m_hooks;
    QPushButton* m_add = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPointer<QPushButton> m_edit;
    std::vector<QPointer<QWidget>> m_more;
    std::vector<QPointer<QWidget>> m_inputRow;
    bool m_bRefilling = false;
    bool m_bUpdatePending = false;
};
