#pragma once
// Lets the user reorder the rows of a table by dragging one onto another: a drop calls the
// form's function with the row dragged and the row dropped on (-1 below the last row), which
// moves what the rows stand for and fills the table again. The table itself never moves a row.

#include <QObject>

#include <functional>
#include <string>

class CGenericForm;
class QTableWidget;

class RowDrop : public QObject {
public:
    // Drags in list go to drop, run guarded under operation (as "Form::OnDrop").
    RowDrop(CGenericForm& form, QTableWidget* list, std::string operation, std::function<void(int from, int to)> drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CGenericForm& m_form;
    QTableWidget* m_list;
    std::string m_operation;
    std::function<void(int, int)> m_drop;
};
