#include "sections/params/ui/PairListTable.h"

#include "ui/Cp1252Text.h"
#include "ui/ListButtonKeys.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/ValueList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

QTableWidget* MakePairList(QWidget* parent, int id, const QStringList& headings)
{
    auto* list = Named(new QTableWidget(0, 2, parent), id);
    list->setHorizontalHeaderLabels(headings);
    list->verticalHeader()->hide();
    // Whole rows of one line, a cut text whole in its tool tip; Tab leaves the list for the
    // next control, the arrow keys move between its rows.
    ValueList::MakeOneLineRows(list);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setColumnWidth(0, 70);
    list->setColumnWidth(1, 200);
    list->horizontalHeader()->setStretchLastSection(true);
    return list;
}

void FillPairList(QTableWidget* list, const std::vector<std::pair<std::string, std::string>>& rows, int select)
{
    const QSignalBlocker blocker(list);
    // No current row either: a list of one selection keeps a row selected when its current row
    // is removed, and the row buttons would act on a row the user did not choose.
    list->clearSelection();
    list->setCurrentItem(nullptr);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& [first, second] = rows[static_cast<size_t>(row)];
        list->setItem(row, 0, new QTableWidgetItem(ToUi(first)));
        list->setItem(row, 1, new QTableWidgetItem(ToUi(second)));
    }
    if (select >= 0 && select < list->rowCount()) {
        list->selectRow(select);
        list->setCurrentCell(select, 0);
    }
}

int SelectedPairRow(const QTableWidget* list)
{
    const QList<QTableWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

std::string KeywordCommentLabel(const std::string& caption, size_t skip)
{
    return (caption.size() > skip ? caption.substr(skip) : std::string()) + " =";
}

PairDialogControls LayPairDialog(TarnoDialog& dialog, const PairDialogIds& ids)
{
    PairDialogControls made;
    made.caption = Named(new QLabel(&dialog), ids.caption);
    made.keywordComment = dialog.MakeButton(QStringLiteral("Comment"), ids.keywordComment);
    made.first = Named(new QLineEdit(&dialog), ids.first);
    made.second = Named(new QLineEdit(&dialog), ids.second);
    made.insert = dialog.MakeButton(QStringLiteral("Insert"), ids.insert, true);
    const QString firstTitle = QString::fromLatin1(ids.firstTitle);
    const QString secondTitle = QString::fromLatin1(ids.secondTitle);
    made.list = MakePairList(&dialog, ids.list, {firstTitle, secondTitle});
    made.remove = dialog.MakeButton(QStringLiteral("Delete"), ids.remove);
    made.pairComment = dialog.MakeButton(QStringLiteral("Comment"), ids.pairComment);
    made.clearAll = dialog.MakeButton(QStringLiteral("Clear all"), ids.clearAll);

    auto* header = new QHBoxLayout;
    header->addWidget(made.caption, 1);
    header->addWidget(made.keywordComment);
    auto* edits = new QGridLayout;
    auto* firstLabel = new QLabel(firstTitle, &dialog);
    auto* secondLabel = new QLabel(secondTitle, &dialog);
    if (ids.firstLabel)
        Named(firstLabel, ids.firstLabel);
    if (ids.secondLabel)
        Named(secondLabel, ids.secondLabel);
    edits->addWidget(firstLabel, 0, 0);
    edits->addWidget(made.first, 1, 0);
    edits->addWidget(secondLabel, 0, 1);
    edits->addWidget(made.second, 1, 1);
    edits->addWidget(made.insert, 1, 2);
    auto* rowButtons = new QVBoxLayout;
    rowButtons->addWidget(made.remove);
    rowButtons->addWidget(made.pairComment);
    rowButtons->addWidget(made.clearAll);
    rowButtons->addStretch();
    auto* rows = new QHBoxLayout;
    rows->addWidget(made.list, 1);
    rows->addLayout(rowButtons);
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addLayout(edits);
    left->addLayout(rows, 1);
    auto* layout = new QHBoxLayout(&dialog);
    layout->addLayout(left, 1);
    layout->addLayout(dialog.MakeOkCancelColumn());
    // Insert, not OK, is the dialog's default button: it comes back as the default whenever the
    // focus leaves another button.
    made.insert->setDefault(true);
    GiveListButtonKeys(made.list, {.remove = made.remove, .add = made.insert});
    QObject::connect(made.list, &QTableWidget::itemSelectionChanged, made.list, [made] { EnablePairButtons(made); });
    EnablePairButtons(made);
    return made;
}

namespace {

// Takes Enter from the two edits, and from OK while a pair is pending.
class PairEnterFilter : public QObject {
public:
    PairEnterFilter(QObject* parent, QObject* ok, std::function<bool()> pending, std::function<void()> store)
        : QObject(parent), m_ok(ok), m_pending(std::move(pending)), m_store(std::move(store))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (watched == m_ok && !m_pending())
            return false;
        m_store();
        return true;
    }

private:
    QObject* m_ok;
    std::function<bool()> m_pending;
    std::function<void()> m_store;
};

}  // namespace

void StorePairOnEnter(const PairDialogControls& made, std::function<bool()> pending, std::function<void()> store,
                      Host* host)
{
    QWidget* dialog = made.list->window();
    QObject* ok = dialog->findChild<QPushButton*>(QString::number(IDOK));
    if (host) {
        // The list of values that asks on OK; its Enter stays with the filter below, which also
        // takes Enter on OK, and its buttons are the dialog's own.
        ValueListHooks hooks;
        hooks.input = [pending] { return pending() ? ValueInput::Complete() : ValueInput{}; };
        hooks.add = [pending, store](int) {
            store();
            return pending() ? -1 : 0;
        };
        hooks.clearInput = [first = made.first, second = made.second] {
            first->clear();
            second->clear();
        };
        new ValueList(*host, made.list, {}, {}, std::move(hooks));
    }
    auto* filter = new PairEnterFilter(dialog, ok, std::move(pending), std::move(store));
    made.first->installEventFilter(filter);
    made.second->installEventFilter(filter);
    if (ok)
        ok->installEventFilter(filter);
}

void EnablePairButtons(const PairDialogControls& made)
{
    const bool selected = SelectedPairRow(made.list) >= 0;
    made.remove->setEnabled(selected);
    made.pairComment->setEnabled(selected);
}
