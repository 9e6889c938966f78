/*
 * Builds the controls of a form's rows, moves values between them and an item, and sets which of
 * them are enabled and visible. Lay comes first: it takes the rows over, makes and connects their
 * widgets, and the other methods walk the rows it stored. An act of the user goes from a control's
 * signal through Connect to the form's handler, with the row as its argument. Store carries a
 * row's value from the control to the item, LoadRow the other way. ApplyRules reads switches,
 * marks and values from the widgets themselves, so it has to run after they are loaded.
 */
#include "ui/forms/FieldRowSet.h"

#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "ui/GuardedCall.h"
#include "ui/WholeItemsComboBox.h"
#include "ui/TarnoDialog.h"
#include "ui/WrapCheckBox.h"
#include "ui/WrapLabel.h"
#include "model/TextUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The kinds whose value is text in a line edit or a plain text edit. Custom is not among them,
// whatever widget it makes, so LoadRow, Store and SetText leave its content alone.
bool IsEdit(FieldKind kind)
{
    return kind == FieldKind::Text || kind == FieldKind::Number || kind == FieldKind::Lines ||
           kind == FieldKind::ReadOnly;
}

// Tells Lay whether a row needs the control column. A Check does get a control, but its box
// carries the caption itself and is laid across the row from column 0.
bool HasControl(FieldKind kind)
{
    return kind != FieldKind::Heading && kind != FieldKind::Check;
}

QString TextOf(const QWidget* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(control))
        return lines->toPlainText();
    // Any other widget, and null, reads as empty, which ApplyRules takes as an absent value when
    // the row is optional.
    return {};
}

void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
        lines->setPlainText(text);
}

}  // namespace

QString FieldRowSet::CommentCaption()
{
    return QStringLiteral("Comment");
}

QString FieldRowSet::CommentCaption(int field)
{
    return QStringLiteral("Comment\n(%1)").arg(field);
}

// Appends to the rows of earlier calls, so one form can fill several grids, each with its own
// columns. The returned nextLine is where the caller can go on in the same grid.
FieldGrid FieldRowSet::Lay(QGridLayout* grid, QWidget* parent, std::vector<Row> rows, int line,
                           const GridOptions& options)
{
    // Only the columns some row uses: a grid of labels and Comment buttons alone has two.
    bool label = false, control = false, mark = false, extra = false, comment = false;
    for (const Row& row : rows) {
        // A Check counts here even without a caption, since its box starts in the label's place.
        label = label || row.label || row.switchId != 0 || row.kind == FieldKind::Check;
        control = control || HasControl(row.kind);
        mark = mark || row.mark.caption;
        extra = extra || row.button.caption;
        comment = comment || row.commentId != 0;
    }
    // Columns are numbered in the order they stand in, and an unused one takes no number. With
    // labels, controls, a button and comments but no mark: label 0, control 1, extra 2, comment 3,
    // mark -1, and columnCount 4.
    FieldGrid laid;
    laid.grid = grid;
    int column = 0;
    laid.labelColumn = label ? column++ : -1;
    laid.controlColumn = control ? column++ : -1;
    const bool buttonsFirst = options.controlsTakeButtonColumn;
    // The buttons have to come directly after the controls here, or a control could not spread
    // over both columns. With all five in use, extra is 2 and mark 3 instead of the other way
    // round.
    if (buttonsFirst)
        laid.extraColumn = extra ? column++ : -1;
    laid.markColumn = mark ? column++ : -1;
    if (!buttonsFirst)
        laid.extraColumn = extra ? column++ : -1;
    laid.commentColumn = comment ? column++ : -1;
    laid.columnCount = column;
    const int before = laid.SpanBeforeComments();

    for (Row& given : rows) {
        // Each row gets its own heap object, because Connect hands its address to the signal
        // handlers. Growing m_rows by a later Lay moves the pointers but not the rows.
        auto& row = *m_rows.emplace_back(std::make_unique<Row>(std::move(given)));
        const QString caption = row.label ? QString::fromLatin1(row.label) : QString();
        // A Heading or a Check takes the row up to its Comment button, or the whole row.
        const int span = row.commentId != 0 ? before : column;
        if (row.kind == FieldKind::Heading || row.kind == FieldKind::Check) {
            if (row.kind == FieldKind::Check)
                row.control = Named(new WrapCheckBox(caption, parent), row.id);
            else if (row.label)
                row.labelWidget = new WrapLabel(caption, parent);
            // A Heading without a label makes no widget, so nothing is placed for it, though it
            // still takes up its line and may have a Comment button.
            if (QWidget* widget = row.control ? row.control : row.labelWidget)
                grid->addWidget(widget, line, 0, 1, span);
        } else {
            if (row.switchId != 0)
                row.labelWidget = Named(new WrapCheckBox(caption, parent), row.switchId);
            else if (row.label)
                row.labelWidget = new WrapLabel(caption, parent);
            switch (row.kind) {
            case FieldKind::Lines:
                row.control = new QPlainTextEdit(parent);
                break;
            case FieldKind::Choice: {
                auto* list = new WholeItemsComboBox(parent);
                for (const char* item : row.items)
                    list->addItem(QString::fromLatin1(item));
                row.control = list;
                break;
            }
            case FieldKind::Custom:
                // Without a make function an empty widget stands in, since the layout below needs
                // a control for this row. A make function has to return a widget.
                row.control = row.make ? row.make(parent) : new QWidget(parent);
                break;
            default: {
                auto* edit = new QLineEdit(parent);
                edit->setReadOnly(row.kind == FieldKind::ReadOnly);
                if (row.kind == FieldKind::Number)
                    DigitsOnly(edit);
                else
                    OneLine(edit);
                row.control = edit;
                break;
            }
            }
            // An id of 0 means the row has none, so its control is left without a name from here.
            if (row.id != 0)
                Named(row.control, row.id);
            if (row.labelWidget)
                grid->addWidget(row.labelWidget, line, laid.labelColumn);
            // A control without a label of its own takes the label's place too; one below its
            // label takes the next line up to the Comment column.
            // Its Comment button stays on the label's line: the control below has the whole width.
            // A list there keeps the width of its items.
            if (row.controlBelow)
                grid->addWidget(row.control, line + 1, 0, 1, laid.columnCount,
                                qobject_cast<QComboBox*>(row.control) ? Qt::AlignLeft : Qt::Alignment());
            else if (!row.labelWidget && laid.labelColumn >= 0)
                grid->addWidget(row.control, line, laid.labelColumn, 1, laid.controlColumn - laid.labelColumn + 1);
            else if (buttonsFirst && !row.button.caption && laid.extraColumn == laid.controlColumn + 1)
                grid->addWidget(row.control, line, laid.controlColumn, 1, 2);
            else
                grid->addWidget(row.control, line, laid.controlColumn);
            // Made in the order they stand in, which Tab follows.
            const auto addMark = [&] {
                if (!row.mark.caption)
                    return;
                row.markBox = Named(new WrapCheckBox(QString::fromLatin1(row.mark.caption), parent), row.mark.id);
                grid->addWidget(row.markBox, line, laid.markColumn);
            };
            const auto addButton = [&] {
                if (!row.button.caption)
                    return;
                row.extra = Named(new QPushButton(QString::fromLatin1(row.button.caption), parent), row.button.id);
                grid->addWidget(row.extra, line, laid.extraColumn);
            };
            if (!buttonsFirst)
                addMark();
            addButton();
            if (buttonsFirst)
                addMark();
        }
        // Headings come through here too, so their text can have a name as well as the label of a
        // control.
        if (row.labelWidget && row.labelId != 0)
            Named(row.labelWidget, row.labelId);
        if (row.commentId != 0) {
            row.commentButton = Named(new QPushButton(CommentCaption(), parent), row.commentId);
            grid->addWidget(row.commentButton, line, laid.commentColumn);
        }
        // A control below its line follows the buttons of that line in the Tab order.
        if (row.controlBelow && row.control)
            if (QWidget* last = row.commentButton ? row.commentButton : row.extra ? row.extra : row.markBox)
                QWidget::setTabOrder(last, row.control);
        // Has to wait until all widgets of the row are made, because it connects those it finds
        // and skips those still null.
        Connect(row);
        line += row.controlBelow ? 2 : 1;
        if (row.note) {
            // Wrapped to the width the control and its buttons have: a note asks for no width of
            // its own, which the grid would take from the labels, wrapping them.
            auto* note = new QLabel(QString::fromLatin1(row.note), parent);
            note->setWordWrap(true);
            note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // The note starts under the control, or at the left edge when the control does or
            // there is no control column. With the control in column 1 and comments in column 3 it
            // spans 3 - 1 = 2 columns.
            const int from = row.controlBelow || laid.controlColumn < 0 ? 0 : laid.controlColumn;
            grid->addWidget(note, line++, from, 1, before - from);
        }
    }
    if (options.stretchControls && laid.controlColumn >= 0)
        grid->setColumnStretch(laid.controlColumn, 1);
    laid.nextLine = line;
    // The counts were taken over the rows as they were before this call, so they no longer hold.
    m_labelCounts.clear();
    return laid;
}

// Hooks up the widgets Lay made for row. The handlers keep row's address, so it has to be the
// stored row and not a copy. The form is the context object of each connection, which ends with
// it.
void FieldRowSet::Connect(const Row& row)
{
    // A local copy of the pointer, as the handlers run long after this call has returned and
    // cannot refer to its locals.
    CGenericForm* form = &m_form;
    // Each signal runs its handler as one act of the user on the control (see CGenericForm::Act):
    // typing waits for the text to be finished, anything else is a step at once.
    using Kind = CGenericForm::Act::Kind;
    auto guarded = [form](const char* what, QWidget* source, Kind kind, auto work) {
        return [form, what, source, kind, work] {
            // The act is opened before the guarded call and closed after it, so the handler runs
            // wholly inside it.
            CGenericForm::Act act(*form, source, kind);
            // Names the handler for the guard: a form with the object name "Params" gives
            // "Params::OnChange".
            const std::string operation = form->objectName().toStdString() + "::" + what;
            GuardedCall(form->GetHost(), operation.c_str(), work);
        };
    };
    const Row* at = &row;
    auto edited = [&](Kind kind) { return guarded("OnChange", row.control, kind, [form, at] { form->RowEdited(*at); }); };
    // Custom is excluded even if it made a line edit: its edits do not reach RowEdited from here.
    // The signal textEdited comes from the user's typing and not from setText.
    if (auto* edit = qobject_cast<QLineEdit*>(row.control); edit && row.kind != FieldKind::Custom)
        QObject::connect(edit, &QLineEdit::textEdited, form, edited(Kind::Typing));
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(row.control); lines && row.kind == FieldKind::Lines)
        QObject::connect(lines, &QPlainTextEdit::textChanged, form, edited(Kind::Typing));
    else if (auto* list = qobject_cast<QComboBox*>(row.control); list && row.kind == FieldKind::Choice)
        QObject::connect(list, &QComboBox::activated, form, edited(Kind::Click));
    else if (auto* box = qobject_cast<QCheckBox*>(row.control); box && row.kind == FieldKind::Check)
        QObject::connect(box, &QCheckBox::clicked, form, edited(Kind::Click));
    // A label is a check box only in a row with a switch; a plain label fails the cast and gets no
    // connection.
    if (auto* toggle = qobject_cast<QCheckBox*>(row.labelWidget); toggle && row.switchId != 0)
        QObject::connect(toggle, &QCheckBox::clicked, form,
                         guarded("OnSwitch", toggle, Kind::Click, [form, at] { form->RowSwitched(*at); }));
    if (auto* mark = qobject_cast<QCheckBox*>(row.markBox))
        QObject::connect(mark, &QCheckBox::clicked, form,
                         guarded("OnMark", mark, Kind::Click, [form, at] { form->RowMarked(*at); }));
    if (row.commentButton)
        QObject::connect(row.commentButton, &QPushButton::clicked, form,
                         guarded("OnComment", row.commentButton, Kind::Click, [form, at] { form->EditRowComments(*at); }));
}

void FieldRowSet::Load(const EDSItem* item)
{
    for (const auto& row : m_rows)
        LoadRow(*row, item);
}

// Sets the row's mark, switch and value from item. With item null, boxes are unticked, texts
// emptied and a list goes to its first item. A part whose getter is missing keeps what it shows,
// except the switch, which is unticked.
void FieldRowSet::LoadRow(const Row& row, const EDSItem* item) const
{
    // The form holds the signals of its controls while it loads; a row loaded on its own
    // (after a switch) holds its own.
    const QSignalBlocker holdControl(row.control);
    // A blocker on null does nothing, so rows without a switch or mark need no test here.
    const QSignalBlocker holdSwitch(row.switchId != 0 ? row.labelWidget : nullptr);
    const QSignalBlocker holdMark(row.markBox);
    if (auto* mark = qobject_cast<QCheckBox*>(row.markBox); mark && row.getMarked)
        mark->setChecked(item && row.getMarked(*item));
    if (auto* toggle = qobject_cast<QCheckBox*>(row.labelWidget); toggle && row.switchId != 0)
        toggle->setChecked(item && row.getFlag && row.getFlag(*item));
    if (IsEdit(row.kind) && row.getText)
        SetTextOf(row.control, item ? (row.kind == FieldKind::Lines ? LinesToUi(row.getText(*item))
                                                                    : ToUi(row.getText(*item)))
                                    : QString());
    else if (auto* box = qobject_cast<QCheckBox*>(row.control); box && row.kind == FieldKind::Check && row.getFlag)
        box->setChecked(item && row.getFlag(*item));
    else if (auto* list = qobject_cast<QComboBox*>(row.control); list && row.kind == FieldKind::Choice && row.getChoice)
        list->setCurrentIndex(item ? row.getChoice(*item) : (list->count() > 0 ? 0 : -1));
}

// Writes the row's value and nothing else: the state of a switch or a mark is not stored here. A
// row without the setter for its kind leaves item unchanged.
void FieldRowSet::Store(const Row& row, EDSItem& item) const
{
    if (IsEdit(row.kind) && row.setText) {
        const QString shown = TextOf(row.control);
        const std::string text = row.kind == FieldKind::Lines ? LinesFromUi(shown) : FromUi(shown);
        row.setText(item, text);
        // Tests the converted text, the same that was just written, so the comments go exactly
        // when an empty value was stored.
        if (row.optional && text.empty())
            DropComments(row, item);
    } else if (auto* box = qobject_cast<QCheckBox*>(row.control); box && row.kind == FieldKind::Check && row.setFlag) {
        row.setFlag(item, box->isChecked());
        if (row.optional && !box->isChecked())
            DropComments(row, item);
    } else if (auto* list = qobject_cast<QComboBox*>(row.control); list && row.kind == FieldKind::Choice && row.setChoice) {
        row.setChoice(item, list->currentIndex());
        // In an optional list the first item stands for an absent value, and -1, no selection,
        // counts the same. ApplyRules draws the line at the same place.
        if (row.optional && list->currentIndex() <= 0)
            DropComments(row, item);
    }
}

void FieldRowSet::DropComments(const Row& row, EDSItem& item)
{
    if (!row.comments)
        return;
    // Refers to the comment lists in item itself, so clearing them changes the item. Both pointers
    // are followed, so a comments function has to give both.
    const CommentRef comments = row.comments(item);
    comments.before->clear();
    comments.behind->clear();
}

void FieldRowSet::StoreAll(EDSItem& item) const
{
    for (const auto& row : m_rows)
        Store(*row, item);
}

// A row without a rule passes it; a row with one fails it when there is no item. Switch, mark and
// value are read from the widgets, so the result follows what is on screen even before it is
// stored.
void FieldRowSet::ApplyRules(const EDSItem* item, const CTARNODoc& doc) const
{
    for (const auto& owned : m_rows) {
        const Row& row = *owned;
        const bool enabled = !row.enabled || (item && row.enabled(*item, doc));
        const bool shown = !row.shown || (item && row.shown(*item, doc));
        const auto* toggle = row.switchId != 0 ? qobject_cast<const QCheckBox*>(row.labelWidget) : nullptr;
        // A switched row is on when its rule allows it and its switch is ticked. With the rule
        // met, the switch ticked and the mark ticked, the switch and the mark stay enabled while
        // the control is off.
        const bool on = enabled && (!toggle || toggle->isChecked());
        const auto* mark = qobject_cast<const QCheckBox*>(row.markBox);
        const bool marked = mark && mark->isChecked();
        const auto* box = row.kind == FieldKind::Check ? qobject_cast<const QCheckBox*>(row.control) : nullptr;
        const auto* list = row.kind == FieldKind::Choice ? qobject_cast<const QComboBox*>(row.control) : nullptr;
        // Whether the keyword is there to carry a comment: a row that is not optional has it in
        // any case, others when ticked, past the first item, or not empty.
        const bool present = !row.optional || (box    ? box->isChecked()
                                               : list ? list->currentIndex() > 0
                                                      : !TextOf(row.control).isEmpty());
        for (QWidget* widget : {row.labelWidget, row.control, row.markBox, static_cast<QWidget*>(row.extra),
                                static_cast<QWidget*>(row.commentButton)}) {
            if (!widget)
                continue;
            // Rows without a rule are not touched, so visibility set elsewhere stays as it is.
            if (row.shown)
                widget->setVisible(shown);
            // Follows the rule alone and not the switch. The label may be the switch, and
            // disabling it when unticked would leave no way to tick it again.
            if (widget == row.labelWidget)
                widget->setEnabled(enabled);
            else if (widget == row.commentButton)
                widget->setEnabled(on && present);
            else if (widget == row.markBox)
                widget->setEnabled(on);
            else if (widget == row.extra && row.buttonEnabled)
                widget->setEnabled(on && !marked && item && row.buttonEnabled(*item, doc));
            else if (row.enabled || toggle || mark)
                widget->setEnabled(on && !marked);
        }
        // Comes after the loop, which has set the mark by the row's own rule: the mark needs both
        // rules to hold.
        if (row.markBox && row.markShown)
            row.markBox->setVisible(shown && item && row.markShown(*item, doc));
    }
}

// An id of 0 finds nothing, because 0 marks a row that has no such id. Otherwise the first row
// that matches wins.
const FieldRowSet::Row* FieldRowSet::Find(int id) const
{
    for (const auto& row : m_rows)
        if (id != 0 && (row->id == id || row->switchId == id || row->mark.id == id))
            return row.get();
    return nullptr;
}

const FieldRowSet::Row* FieldRowSet::RowOf(const QWidget* widget) const
{
    for (const auto& row : m_rows)
        if (widget && (widget == row->control || widget == row->labelWidget || widget == row->markBox ||
                       widget == row->extra || widget == row->commentButton ||
                       (row->control && row->control->isAncestorOf(widget))))
            return row.get();
    return nullptr;
}

QPushButton* FieldRowSet::FirstHeadingCommentButton() const
{
    for (const auto& row : m_rows)
        if (row->kind == FieldKind::Heading && row->commentButton)
            return row->commentButton;
    return nullptr;
}

namespace {

// A label as the rows are looked up by: without the mnemonic's '&' and a trailing colon.
std::string PlainLabel(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != '&')
            out += c;
    // The '&' is gone by now, so "&Data Type: " becomes "Data Type".
    while (!out.empty() && (out.back() == ':' || out.back() == ' '))
        out.pop_back();
    return out;
}

// Whether a and b are the same label as PlainLabel gives them, case aside, without a copy of
// either (a walk over many items asks it for each).
bool SameLabel(std::string_view a, std::string_view b)
{
    auto trimmed = [](std::string_view text) {
        // A trailing '&' is cut as well, since it could hide a colon or a space before it.
        while (!text.empty() && (text.back() == ':' || text.back() == ' ' || text.back() == '&'))
            text.remove_suffix(1);
        return text;
    };
    a = trimmed(a);
    b = trimmed(b);
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && a[i] == '&')
            ++i;
        while (j < b.size() && b[j] == '&')
            ++j;
        // Tested after the '&' are skipped, so both have to end together. "&Type:" and "type"
        // match, while "Size" and "Sizes" do not, as the second still has a letter left.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (ToUpperAscii(a[i]) != ToUpperAscii(b[j]))
            return false;
        ++i;
        ++j;
    }
}

}  // namespace

size_t FieldRowSet::CountOfLabel(std::string_view label) const
{
    // The key is the label as given, so "Type:" and "type" get an entry each, with the same count.
    if (auto known = m_labelCounts.find(std::string(label)); known != m_labelCounts.end())
        return known->second;
    size_t count = 0;
    for (const auto& row : m_rows)
        if (row->label && row->control && SameLabel(row->label, label))
            ++count;
    m_labelCounts.emplace(label, count);
    return count;
}

QWidget* FieldRowSet::ControlOfLabel(std::string_view label) const
{
    const auto plain = PlainLabel;
    const std::string wanted = plain(label);
    // A label of nothing but '&', colons and spaces names no field.
    if (wanted.empty())
        return nullptr;
    // Two rows of a label (the values of a type and of its size adder) are told apart by which
    // one the item's rules offer.
    QWidget* first = nullptr;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = *m_rows[i];
        if (!row.label || !EqualsNoCase(plain(row.label), wanted))
            continue;
        QWidget* control = row.control;
        // A heading names the rows under it ("Routing Capabilities:" over its bits): its
        // field's control is the first of them.
        if (!control && row.kind == FieldKind::Heading && i + 1 < m_rows.size())
            control = m_rows[i + 1]->control;
        if (!control)
            continue;
        // Asks isHidden rather than isVisible, so that a control counts as shown even while the
        // form around it is not yet on screen.
        if (control->isEnabled() && !control->isHidden())
            return control;
        if (!first)
            first = control;
    }
    // No match is both enabled and shown, so the first one stands in; null when no row matched.
    return first;
}

bool FieldRowSet::SetText(int id, const QString& text)
{
    const Row* row = Find(id);
    // Find also matches switch and mark ids, so such an id leads to the edit of its row.
    if (!row || !IsEdit(row->kind))
        return false;
    // Keeps the change from running the form's OnChange handler; the text goes into the control
    // and not into an item.
    const QSignalBlocker hold(row->control);
    SetTextOf(row->control, text);
    return true;
}
