#pragma once
// View > Undo History: a dockable list of the steps of the document in front, "<empty>" first
// (nothing done), then one row per step by the item it was made on and its name ("Param4:
// Default Value"), the current point selected, the steps that could be redone greyed and the
// saved point in bold. Choosing a row (a click, or the arrow keys) takes the document
// back or forward to that point at once, as many steps as it takes.

#include <QAbstractListModel>
#include <QDockWidget>

#include <functional>
#include <vector>

class CTARNODoc;
class QListView;

// The rows of the list: "<empty>", then the labels of the steps of one document's history.
class EditHistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr const char* kEmptyLabel = "<empty>";

    using QAbstractListModel::QAbstractListModel;

    // doc may be null: no rows.
    void SetDocument(CTARNODoc* doc);
    CTARNODoc* GetDocument() const { return m_pDocument; }
    // The history changed: the rows are those of its steps again. When only the point moved
    // (an undo or redo) the rows stay and only their look changes.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The labels of the steps as the rows show them.
    std::vector<QString> Labels() const;

    CTARNODoc* m_pDocument = nullptr;
    std::vector<QString> m_labels;
};

class UndoHistoryDock : public QDockWidget {
    Q_OBJECT
public:
    explicit UndoHistoryDock(QWidget* parent = nullptr);

    // The document whose steps are listed (the one in front), or null.
    void SetDocument(CTARNODoc* doc);
    CTARNODoc* GetDocument() const { return m_model->GetDocument(); }
    // The history of the document listed changed. A hidden list waits until it is shown.
    void Refresh();
    // The document is going: the list lets go of it.
    void OnDocumentDestroyed(CTARNODoc& doc);
    // What a chosen row does: goTo(n), n the steps to be applied (the row).
    void SetGoTo(std::function<void(size_t)> goTo) { m_goTo = std::move(goTo); }

    QListView* GetList() const { return m_list; }
    EditHistoryModel* GetModel() const { return m_model; }

private:
    void SelectCurrent();
    void OnRowChosen(int row);

    EditHistoryModel* m_model;
    QListView* m_list;
    std::function<void(size_t)> m_goTo;
    bool m_bStale = false;
    // While the list selects the current point itself: no row is chosen.
    bool m_bSelecting = false;
};
