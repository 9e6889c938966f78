#pragma once
// The list of the fields of one keyword as the object class forms and the attribute id dialog
// show it: a table of "Field No." and the field's value, one row per field in field order, and
// the buttons that act on the selected row (Delete, Insert and "Comment (00000)", whose caption
// names the selected field). Rows are chosen one at a time; nothing is edited in place. A list
// of values of the form kit (ui/forms/ValueList.h) over the table makes Delete itself: its
// use gives no Delete id here.

#include <QString>

#include <string>
#include <vector>

class QPushButton;
class QTableWidget;
class QWidget;

class FieldList {
public:
    struct Ids {
        int list;
        int remove;  // 0: no Delete button (a ValueList over the table makes it)
        int insert;
        int comment;  // 0: the list has no row comment button
    };

    // The table and its three buttons, made under parent; valueTitle heads the value column.
    FieldList(QWidget* parent, Ids ids, const QString& valueTitle, int valueWidth);

    // One row per text, numbered from firstNumber, in one batch; no row is selected after.
    void Fill(const std::vector<QString>& texts, int firstNumber = 1);
    void Clear();
    // The selected row, or -1.
    int SelectedRow() const;
    // The field number of row.
    int FieldNumber(int row) const { return row + m_firstNumber; }
    void SetRowText(int row, const QString& text);
    // No row selected, and the row buttons say so.
    void ClearSelection();
    // The row buttons follow the selection: enabled with a row (Delete and Insert only when
    // rowEdits), disabled without; the comment button names the selected field.
    void ShowSelection(bool rowEdits = true);
    // Every control of the list enabled or not (the row buttons only with a selected row).
    void SetEnabled(bool enabled);

    QTableWidget* list = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* insert = nullptr;
    QPushButton* comment = nullptr;

private:
    int m_firstNumber = 1;
};
