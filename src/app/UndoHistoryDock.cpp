#include "app/UndoHistoryDock.h"

#include "app/CommandIds.h"
#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "document/EditHistory.h"
#include "ui/PaneFocus.h"

#include <QApplication>
#include <QFont>
#include <QListView>
#include <QPalette>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// A step's row: the item it was made on and its name ("Param4: Default Value"), or its name
// alone when that names the item already ("Delete Param3").
std::string RowText(const std::string& subject, const std::string& label)
{
    if (subject.empty() || label == subject)
        return label;
    const size_t at = label.find(subject);
    const bool named = at != std::string::npos && (at == 0 || label[at - 1] == ' ') &&
                       (at + subject.size() == label.size() || label[at + subject.size()] == ' ');
    return named ? label : subject + ": " + label;
}

// The list of steps opens narrow: about thirty characters, and no more than a fifth of the
// window's width, so that the tree and the form keep their room; the user makes it wider, and
// the window keeps the width given.
class StepList : public QListView {
public:
    using QListView::QListView;

    QSize sizeHint() const override
    {
        constexpr int kChars = 30;
        constexpr int kLeastChars = 14;
        const int chars = fontMetrics().averageCharWidth();
        int width = kChars * chars + 2 * frameWidth();
        if (const QWidget* main = window(); main != this)
            width = std::min(width, std::max(main->width() / 5, kLeastChars * chars));
        return {width, QListView::sizeHint().height()};
    }
};

}  // namespace

std::vector<QString> EditHistoryModel::Labels() const
{
    std::vector<QString> labels;
    if (!m_pDocument)
        return labels;
    const EditHistory& history = m_pDocument->History();
    labels.reserve(history.Count());
    for (size_t i = 0; i < history.Count(); ++i)
        labels.push_back(ToUi(RowText(history.Subject(i), history.Label(i))));
    return labels;
}

void EditHistoryModel::SetDocument(CTARNODoc* doc)
{
    beginResetModel();
    m_pDocument = doc;
    m_labels = Labels();
    endResetModel();
}

void EditHistoryModel::Refresh()
{
    std::vector<QString> labels = Labels();
    if (labels == m_labels) {
        if (!m_labels.empty())
            emit dataChanged(index(0), index(static_cast<int>(m_labels.size())),
                             {Qt::ForegroundRole, Qt::FontRole, Qt::ToolTipRole});
        return;
    }
    beginResetModel();
    m_labels = std::move(labels);
    endResetModel();
}

int EditHistoryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_pDocument)
        return 0;
    return static_cast<int>(m_labels.size()) + 1;
}

QVariant EditHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!m_pDocument || !index.isValid() || index.row() >= rowCount())
        return {};
    const EditHistory& history = m_pDocument->History();
    const auto row = static_cast<size_t>(index.row());
    const bool saved = history.CleanIndex() == row;
    switch (role) {
    case Qt::DisplayRole:
        return row == 0 ? QString::fromLatin1(kEmptyLabel) : m_labels[row - 1];
    case Qt::ToolTipRole: {
        const QString text = row == 0 ? QString::fromLatin1(kEmptyLabel) : m_labels[row - 1];
        return saved ? text + QStringLiteral(" (saved)") : text;
    }
    case Qt::FontRole:
        // The point the file on disk holds.
        if (saved) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        // The steps that could be redone: undone, not gone.
        if (row > history.Index())
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return {};
    }
}

UndoHistoryDock::UndoHistoryDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Undo History"), parent), m_model(new EditHistoryModel(this)), m_list(new StepList(this))
{
    setObjectName(QString::number(kUndoHistoryId));
    m_list->setObjectName(QStringLiteral("undoHistoryList"));
    MarkPane(m_list);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWidget(m_list);
    // A click on the row already current goes nowhere; a row chosen with the keys or the mouse
    // is the point to go to.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_bSelecting && current.isValid())
                    OnRowChosen(current.row());
            });
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            OnRowChosen(index.row());
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_bStale)
            Refresh();
    });
}

void UndoHistoryDock::SetDocument(CTARNODoc* doc)
{
    if (doc == m_model->GetDocument() && !m_bStale)
        return;
    QScopedValueRollback selecting(m_bSelecting, true);
    m_model->SetDocument(doc);
    m_bStale = false;
    SelectCurrent();
}

void UndoHistoryDock::Refresh()
{
    if (isHidden()) {
        m_bStale = true;
        return;
    }
    m_bStale = false;
    QScopedValueRollback selecting(m_bSelecting, true);
    m_model->Refresh();
    SelectCurrent();
}

void UndoHistoryDock::OnDocumentDestroyed(CTARNODoc& doc)
{
    if (m_model->GetDocument() == &doc)
        SetDocument(nullptr);
}

void UndoHistoryDock::SelectCurrent()
{
    CTARNODoc* doc = m_model->GetDocument();
    if (!doc)
        return;
    const QModelIndex current = m_model->index(static_cast<int>(doc->History().Index()), 0);
    m_list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(current);
}

void UndoHistoryDock::OnRowChosen(int row)
{
    CTARNODoc* doc = m_model->GetDocument();
    if (!doc || row < 0)
        return;
    if (static_cast<size_t>(row) != doc->History().Index() && m_goTo)
        m_goTo(static_cast<size_t>(row));
    // The list shows where the history stands, whether the step was made or not.
    if (!m_bStale) {
        QScopedValueRollback selecting(m_bSelecting, true);
        SelectCurrent();
    }
}
