#include "ui/forms/ValueList.h"

#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "model/Host.h"
#include "model/QuestionDefault.h"

#include <fmt/format.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A box of several lines keeps Enter for its line breaks.
bool TakesLines(const QObject* input)
{
    return qobject_cast<const QPlainTextEdit*>(input) || qobject_cast<const QTextEdit*>(input);
}

// Shows the whole text of a cut cell under the mouse.
class CutTextTips : public QObject {
public:
    explicit CutTextTips(QAbstractItemView* list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || watched != m_list->viewport())
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = m_list->indexAt(help->pos());
        // A cell with a tool tip of its own shows that one.
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;
        const QString tip = ValueList::CutTextTip(m_list, index);
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), tip, m_list->viewport(), m_list->visualRect(index));
        return true;
    }

private:
    QAbstractItemView* m_list;
};

}  // namespace

ValueList::ValueList(Host& host, QAbstractItemView* list, std::vector<QWidget*> inputs, const ValueListIds& ids,
                     ValueListHooks hooks)
    : QObject(list), m_host(host), m_list(list), m_hooks(std::move(hooks))
{
    MakeOneLineRows(list);
    if (m_hooks.input) {
        m_add = MakeButton("Add", ids.add);
        m_insert = MakeButton("Insert", ids.insert);
    }
    m_remove = m_hooks.remove ? MakeButton("Delete", ids.remove) : nullptr;
    if (m_hooks.move) {
        m_up = MakeButton("Move Up", ids.moveUp);
        m_down = MakeButton("Move Down", ids.moveDown);
    }
    for (QWidget* input : inputs) {
        m_inputs.emplace_back(input);
        if (TakesLines(input))
            continue;
        input->installEventFilter(this);
        // An editable list box types into its edit, which sees the key first.
        if (auto* box = qobject_cast<QComboBox*>(input); box && box->lineEdit())
            box->lineEdit()->installEventFilter(this);
    }
    list->installEventFilter(this);
    if (m_hooks.editCell) {
        list->setEditTriggers(QAbstractItemView::EditKeyPressed);
        // Only an edit of the user: the delegate commits what its editor holds (the view has
        // put it into the cell when this runs).
        connect(list->itemDelegate(), &QAbstractItemDelegate::commitData, this,
                [this] { OnCellEdited(m_list->currentIndex()); });
    }

    if (m_add)
        connect(m_add, &QPushButton::clicked, this, [this] { RunAct(m_add, "ValueList::OnAdd", [this] { AddTyped(false, true); }); });
    if (m_insert)
        connect(m_insert, &QPushButton::clicked, this,
                [this] { RunAct(m_insert, "ValueList::OnInsert", [this] { AddTyped(true, true); }); });
    if (m_remove)
        connect(m_remove, &QPushButton::clicked, this,
                [this] { RunAct(m_remove, "ValueList::OnDelete", [this] { DeleteSelected(); }); });
    if (m_up)
        connect(m_up, &QPushButton::clicked, this, [this] { RunAct(m_up, "ValueList::OnMoveUp", [this] { MoveSelected(-1); }); });
    if (m_down)
        connect(m_down, &QPushButton::clicked, this,
                [this] { RunAct(m_down, "ValueList::OnMoveDown", [this] { MoveSelected(1); }); });
    // The selection model answers also while the use fills the list with the list's signals held.
    // The list's model also signals while the list dies with its window, after the buttons and
    // the members the hooks reach are gone: so the buttons follow these signals from the event
    // loop, which forgets the call when this piece goes with its list.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtonsLater(); });
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateButtonsLater(); });
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { UpdateButtonsLater(); });
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtonsLater(); });
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { UpdateButtonsLater(); });

    SetTabOrder();
    UpdateButtons();
}

void ValueList::MakeOneLineRows(QAbstractItemView* list)
{
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTextElideMode(Qt::ElideRight);
    const int height = OneLineRowHeight(list);
    if (auto* table = qobject_cast<QTableView*>(list)) {
        table->setWordWrap(false);
        QHeaderView* rows = table->verticalHeader();
        rows->setMinimumSectionSize(height);
        rows->setDefaultSectionSize(height);
        rows->setSectionResizeMode(QHeaderView::Fixed);
    } else if (auto* view = qobject_cast<QListView*>(list)) {
        view->setWordWrap(false);
        view->setUniformItemSizes(true);
    }
    if (!list->property("cutTextTips").toBool()) {
        list->setProperty("cutTextTips", true);
        list->viewport()->installEventFilter(new CutTextTips(list));
    }
}

int ValueList::OneLineRowHeight(const QAbstractItemView* list)
{
    // The line, the margins a cell draws its text within, and the grid line.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, list);
    return list->fontMetrics().height() + 2 * std::max(margin, 1) + 2;
}

QString ValueList::CutTextTip(const QAbstractItemView* list, const QModelIndex& index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return {};
    // A cell draws its text inside a margin on either side.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->visualRect(index).width() - 2 * margin;
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    return firstLine != text || list->fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

QPushButton* ValueList::MakeButton(const char* caption, int id)
{
    if (id == 0)
        return nullptr;
    return Named(new QPushButton(QString::fromLatin1(caption), m_list->parentWidget()), id);
}

void ValueList::SetEditButton(QPushButton* button)
{
    m_edit = button;
}

QBoxLayout* ValueList::RowButtons(const std::vector<QWidget*>& more)
{
    auto* column = new QVBoxLayout;
    for (QPushButton* button : {m_remove, m_up, m_down})
        if (button)
            column->addWidget(button);
    for (QWidget* widget : more) {
        column->addWidget(widget);
        m_more.emplace_back(widget);
    }
    column->addStretch();
    SetTabOrder();
    return column;
}

void ValueList::SetTabOrder(const std::vector<QWidget*>& inputRow)
{
    if (!inputRow.empty())
        m_inputRow.assign(inputRow.begin(), inputRow.end());
    std::vector<QWidget*> chain;
    for (const QPointer<QWidget>& input : m_inputRow.empty() ? m_inputs : m_inputRow)
        if (input)
            chain.push_back(input);
    const auto append = [&chain](QWidget* widget) {
        if (widget && std::find(chain.begin(), chain.end(), widget) == chain.end())
            chain.push_back(widget);
    };
    for (QWidget* widget : {static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_insert),
                            static_cast<QWidget*>(m_list), static_cast<QWidget*>(m_remove),
                            static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down)})
        append(widget);
    for (const QPointer<QWidget>& widget : m_more)
        append(widget);
    for (size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

int ValueList::SelectedRow() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ValueList::SelectRow(int row)
{
    QAbstractItemModel* model = m_list->model();
    if (row < 0 || row >= model->rowCount()) {
        m_list->clearSelection();
        UpdateButtons();
        return;
    }
    const QModelIndex index = model->index(row, std::max(0, m_list->currentIndex().column()));
    m_list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(index);
    UpdateButtons();
}

void ValueList::Refill(int select)
{
    if (m_hooks.refill) {
        m_bRefilling = true;
        m_hooks.refill();
        m_bRefilling = false;
    }
    if (select >= 0)
        SelectRow(select);
    UpdateButtons();
}

void ValueList::UpdateButtons()
{
    const int row = SelectedRow();
    const int count = m_list->model()->rowCount();
    const bool adds = m_list->isEnabled() && (!m_hooks.canAdd || m_hooks.canAdd());
    if (m_add)
        m_add->setEnabled(adds);
    if (m_insert)
        m_insert->setEnabled(adds);
    if (m_remove)
        m_remove->setEnabled(m_list->isEnabled() && row >= 0);
    if (m_up)
        m_up->setEnabled(m_list->isEnabled() && row > 0);
    if (m_down)
        m_down->setEnabled(m_list->isEnabled() && row >= 0 && row + 1 < count);
}

void ValueList::UpdateButtonsLater()
{
    if (m_bUpdatePending)
        return;
    m_bUpdatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bUpdatePending = false;
            UpdateButtons();
        },
        Qt::QueuedConnection);
}

void ValueList::RunAct(QWidget* control, const char* operation, const std::function<void()>& work)
{
    const CGenericForm::Act act(control, CGenericForm::Act::Kind::Click);
    GuardedCall(m_host, operation, work);
}

void ValueList::FocusInput(QWidget* input)
{
    if (!input)
        for (const QPointer<QWidget>& first : m_inputs)
            if (first && first->isEnabled() && first->isVisible()) {
                input = first;
                break;
            }
    if (input)
        input->setFocus(Qt::OtherFocusReason);
}

std::string ValueList::RowName(int row) const
{
    const QAbstractItemModel* model = m_list->model();
    std::string name = m_hooks.noun + " ";
    if (row < 0 || row >= model->rowCount())
        return name + std::to_string(row + 1);
    // The first column the user sees.
    int column = 0;
    if (const auto* table = qobject_cast<const QTableView*>(m_list))
        while (column + 1 < model->columnCount() && table->isColumnHidden(column))
            ++column;
    const auto textOf = [model, column](int at) {
        return model->index(at, column).data(Qt::DisplayRole).toString().section(QLatin1Char('\n'), 0, 0).trimmed();
    };
    QString text = textOf(row);
    bool alone = !text.isEmpty();
    for (int other = 0; alone && other < model->rowCount(); ++other)
        alone = other == row || textOf(other) != text;
    if (!alone)
        return name + std::to_string(row + 1);
    constexpr int kLongest = 40;
    if (text.size() > kLongest)
        text = text.left(kLongest - 3) + QStringLiteral("...");
    return name + (text.contains(QLatin1Char(' ')) ? "\"" + FromUi(text) + "\"" : FromUi(text));
}

bool ValueList::HasRowButton(const QWidget* button) const
{
    return button && std::any_of(m_more.begin(), m_more.end(),
                                 [button](const QPointer<QWidget>& more) { return more == button; });
}

void ValueList::NameStep(const std::string& label) const
{
    // The form the list is a part of: a dialog's list is no part of the form that opened the
    // dialog, whose step is named by the button that did.
    for (QWidget* holder = m_list->parentWidget(); holder; holder = holder->parentWidget())
        if (auto* form = qobject_cast<CGenericForm*>(holder)) {
            if (form->window() == m_list->window())
                form->CurrentAct().NameIfUnnamed(label);
            return;
        }
}

bool ValueList::AddTyped(bool insert, bool clicked)
{
    if (!m_hooks.input || !m_hooks.add || (m_hooks.canAdd && !m_hooks.canAdd()))
        return false;
    const ValueInput typed = m_hooks.input();
    const bool empty = typed.state == ValueInput::State::Empty;
    if (typed.state != ValueInput::State::Complete && !(empty && clicked && m_hooks.emptyAdds)) {
        if (clicked && m_hooks.notAdded)
            m_hooks.notAdded(typed);
        FocusInput(typed.focus);
        return false;
    }
    const int rowsBefore = m_list->model()->rowCount();
    const int shown = m_hooks.add(insert ? SelectedRow() : -1);
    if (shown < 0) {
        FocusInput(typed.focus);
        return false;
    }
    if (m_hooks.clearInput)
        m_hooks.clearInput();
    // The next value is typed into an empty row; the one added is in sight.
    Refill();
    if (shown < m_list->model()->rowCount()) {
        // Several values chosen at once are named by the one in sight.
        const int more = m_list->model()->rowCount() - rowsBefore - 1;
        // A list that has Insert alone inserts with Enter too.
        NameStep((insert || !m_add ? "Insert " : "Add ") + RowName(shown) +
                 (more > 0 ? " and " + std::to_string(more) + " more" : std::string()));
    }
    // The last row is reached through scrollToBottom, which lays out the rows just filled first.
    if (shown == m_list->model()->rowCount() - 1)
        m_list->scrollToBottom();
    else if (shown < m_list->model()->rowCount())
        m_list->scrollTo(m_list->model()->index(shown, 0));
    FocusInput(nullptr);
    return true;
}

void ValueList::DeleteSelected()
{
    const int row = SelectedRow();
    if (!m_hooks.remove || row < 0)
        return;
    // A list that takes several rows at once loses all those selected.
    const auto more = std::max<qsizetype>(m_list->selectionModel()->selectedRows().size() - 1, 0);
    const std::string label =
        "Delete " + RowName(row) + (more > 0 ? " and " + std::to_string(more) + " more" : std::string());
    m_hooks.remove(row);
    NameStep(label);
    Refill(-1);
    // No row is selected (a selected row may stand in the input row); the arrow keys go on
    // from the row that took its place.
    m_list->clearSelection();
    const int count = m_list->model()->rowCount();
    if (count > 0)
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(std::min(row, count - 1), 0),
                                                  QItemSelectionModel::NoUpdate);
    UpdateButtons();
}

void ValueList::MoveSelected(int by)
{
    const int row = SelectedRow();
    const int to = row + by;
    if (!m_hooks.move || row < 0 || to < 0 || to >= m_list->model()->rowCount())
        return;
    const std::string label = (by < 0 ? "Move Up " : "Move Down ") + RowName(row);
    m_hooks.move(row, to);
    NameStep(label);
    Refill(to);
}

bool ValueList::ResolveAllTyped(QWidget& window)
{
    // In the order the lists were made: the reading order of the window, as a rule.
    for (ValueList* list : window.findChildren<ValueList*>())
        if (!list->ResolveTyped())
            return false;
    return true;
}

bool ValueList::ResolveTyped()
{
    if (!m_hooks.input || m_hooks.chosenInput)
        return true;
    const ValueInput typed = m_hooks.input();
    bool goOn = true;
    QWidget* control = m_add ? m_add : m_insert ? m_insert : static_cast<QWidget*>(m_list);
    GuardedCall(m_host, "ValueList::ResolveTyped", [&] {
        switch (typed.state) {
        case ValueInput::State::Empty:
            return;
        case ValueInput::State::Incomplete:
            // Yes drops what was typed; No (the default) goes back to it.
            if (m_host.ShowMessage(fmt::format("The value you typed has no {} and cannot be added.\nDrop it?",
                                               typed.missing),
                                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
                if (m_hooks.clearInput)
                    m_hooks.clearInput();
                return;
            }
            goOn = false;
            FocusInput(typed.focus);
            return;
        case ValueInput::State::Complete:
            break;
        }
        // Yes (the default) keeps what the user typed.
        switch (m_host.ShowMessage(kAddQuestion, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            RunAct(control, "ValueList::OnAdd", [&] { goOn = AddTyped(false); });
            return;
        case IDNO:
            if (m_hooks.clearInput)
                m_hooks.clearInput();
            return;
        default:
            goOn = false;
            FocusInput(typed.focus);
            return;
        }
    });
    return goOn;
}

void ValueList::OnCellEdited(const QModelIndex& index)
{
    if (m_bRefilling || !index.isValid())
        return;
    const std::string text = FromUi(index.data(Qt::DisplayRole).toString());
    const int row = index.row();
    const int column = index.column();
    RunAct(m_list, "ValueList::OnEditCell", [&] { m_hooks.editCell(row, column, text); });
}

bool ValueList::eventFilter(QObject* watched, QEvent* event)
{
    // The list on or off with its panel (a list switched by a check box): the buttons follow.
    if (watched == m_list && event->type() == QEvent::EnabledChange)
        UpdateButtonsLater();
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched != m_list) {
        // The input row: Enter adds, and never reaches the dialog's default button.
        if (!IsEnter(*key) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        QPushButton* button = m_add ? m_add : m_insert;
        RunAct(button, "ValueList::OnAdd", [this] { AddTyped(false); });
        return true;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        if (!m_hooks.move)
            return false;
        const bool up = key->key() == Qt::Key_Up;
        RunAct(up ? m_up : m_down, up ? "ValueList::OnMoveUp" : "ValueList::OnMoveDown",
               [&] { MoveSelected(up ? -1 : 1); });
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Delete && m_remove) {
        // The selection itself, not the button: the button follows it from the event loop.
        if (m_list->isEnabled() && SelectedRow() >= 0)
            RunAct(m_remove, "ValueList::OnDelete", [this] { DeleteSelected(); });
        return true;
    }
    if (key->key() == Qt::Key_F2 && m_edit) {
        // The row's editor, as its button opens it; the cell itself is not edited in place.
        if (m_list->isEnabled() && SelectedRow() >= 0 && m_edit->isEnabled())
            m_edit->click();
        return true;
    }
    if (key->key() == Qt::Key_Insert && m_hooks.input) {
        const ValueInput typed = m_hooks.input();
        if (typed.state == ValueInput::State::Complete && (!m_hooks.canAdd || m_hooks.canAdd())) {
            QPushButton* button = m_insert ? m_insert : m_add;
            RunAct(button, "ValueList::OnInsert", [this] { AddTyped(m_insert != nullptr); });
            return true;
        }
        // A new value is typed in the input row: no row is in it.
        m_list->clearSelection();
        FocusInput(typed.focus);
        return true;
    }
    return false;
}
