#pragma once
// The editor of one vendor-specific entry's keyword and field array, shared by the entry's
// form (which edits the entry in place) and the edit dialog of a selection block (which edits
// a copy): the keyword, its comment, the list of fields, the value of the selected field and its
// comment. It edits the array it is given and says so; what an edit means for a document is its
// owner's business.
//
// The fields are a list of values of the form kit: the value box types a new field (Enter or
// Add) or edits the selected one in place; Insert puts an empty field before the selected one;
// Move Up and Move Down set the order the fields are written in.

#include <QWidget>

#include <string>
#include <vector>

class Host;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ValueList;

class VendSpecFieldsWidget : public QWidget {
    Q_OBJECT
public:
    // The control ids of one layout.
    struct ControlIds {
        int keyword;
        int keywordComment;
        int value;
        int add;
        int list;
        int remove;
        int insert;
        int fieldComment;
        int moveUp;
        int moveDown;
    };
    VendSpecFieldsWidget(Host& host, const ControlIds& ids, QWidget* parent = nullptr);

    // Shows keyword and fields (the layout of a vendor-specific entry), which the widget then
    // edits until the next Load or Detach. Loading changes nothing and sends no signal.
    void Load(const std::string& keyword, std::vector<std::string>* fields);
    void Detach() { m_pFields = nullptr; }
    std::string GetKeyword() const;
    // The selected field (from 0), or -1.
    int SelectedField() const;

signals:
    // The keyword text was typed.
    void keywordEdited();
    // The field array changed (a value, a comment, a field added, inserted or removed).
    void fieldsEdited();

private:
    void FillList();
    void ShowNoSelection();
    void OnSelectionChanged();
    void EmitKeywordEdited() { emit keywordEdited(); }
    void OnValueChanged();
    void OnInsertField();
    // The hooks of the list of values.
    int AddTypedField();
    void DeleteField(int k);
    void MoveField(int from, int to);
    void OnKeywordComment();
    void OnFieldComment();
    int FieldCount() const;
    // The array for an edit, holding at least the two comments of the keyword line.
    std::vector<std::string>& EditedFields();

    std::vector<std::string>* m_pFields = nullptr;
    QLineEdit* m_keyword = nullptr;
    QLineEdit* m_value = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_fieldComment = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    bool m_bFieldSelected = false;
};
