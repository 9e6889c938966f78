#pragma once
// The editor of the translated enumeration of a parameter: pairs of a value and its STRINGI in
// a list sorted by value, the values offered from the parameter's own enumeration, each string
// edited in the STRINGI editor beside the parameter's string of that value. The translation
// changes only on OK, which rebuilds its enumeration from the list. The pairs are a list of
// values of the form kit (ui/forms/ValueList.h): Enter in the value inserts the pair, and a pair
// typed and not inserted is asked about on OK.

#include "ui/TarnoDialog.h"
#include "sections/params/ParamPairList.h"

#include <string>

class EDSSTRINGIData;
class Host;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class ValueList;
struct IntlEnumeration;

class IntEnumDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "internationalization.md#internationalization")
public:
    static constexpr int kListId = 1067;
    static constexpr int kInsertId = 1068;
    static constexpr int kDeleteId = 1069;
    static constexpr int kStringId = 1070;
    static constexpr int kValueId = 1071;
    static constexpr int kClearAllId = 1072;
    static constexpr int kLabelId = 1120;
    static constexpr int kKeywordCommentId = 1121;
    static constexpr int kPairCommentId = 1122;
    static constexpr int kEditId = 1956;

    // The list's columns: the two comments of a pair (not shown), its value and its string.
    enum Column { kCommentBefore, kCommentBehind, kValueColumn, kStringColumn };

    explicit IntEnumDlg(Host& host, QWidget* parent = nullptr);

    // Set by the opener: the label, the enumeration edited, and the translated parameter's Data
    // Type field and own enumeration.
    std::string m_strLabel;
    IntlEnumeration* m_pEnumeration = nullptr;
    std::string m_strDataType;
    const ParamPairList* m_pParamEnumeration = nullptr;

    // The buttons and the list, as the user works them.
    void OnClearAll();
    void OnEdit();
    void OnSelectionChanged();

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void AppendRow(const std::string& before, const std::string& behind, const std::string& value,
                   const std::string& string);
    void SortList();
    int SelectedRow() const;
    std::string Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    void ClearInputs();
    // The pair the inputs hold, inserted (or the string of its value replaced): its row.
    int InsertPair();
    void DeletePair(int row);
    void NoRowMode();
    void OnValueEdited();
    void EditKeywordComments();
    void EditPairComments();

    Host& m_host;
    QLabel* m_label = nullptr;
    QComboBox* m_value = nullptr;
    QPlainTextEdit* m_string = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_keywordComment = nullptr;
    QPushButton* m_pairComment = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    std::string m_strKeywordCommentBefore;
    std::string m_strKeywordCommentBehind;
    // The row whose value and string the inputs show; -1 while they prepare a new pair.
    int m_nEditRow = -1;
};
