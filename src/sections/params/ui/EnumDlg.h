#pragma once
// "Edit Enumeration": the EnumN list of one parameter as (value, string) rows sorted by value
// in the parameter's data type. With no row selected the dialog inserts the pair of its two
// edits; with a row selected the edits change that row at every keystroke. In the [EnumPar]
// form the values are the parameter's consecutive numbers, which the dialog assigns itself.
// The list is written back only on OK.

#include "ui/TarnoDialog.h"
#include "sections/params/EnumParNumbering.h"
#include "sections/params/EnumRows.h"
#include "sections/params/ParamPairList.h"

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class EnumDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#enumerate-ranges-and-fixed-values")
public:
    static constexpr int kCaptionId = 1120;
    static constexpr int kKeywordCommentId = 1121;
    static constexpr int kValueId = 1071;
    static constexpr int kStringId = 1070;
    static constexpr int kInsertId = 1068;
    static constexpr int kListId = 1067;
    static constexpr int kDeleteId = 1069;
    static constexpr int kPairCommentId = 1122;
    static constexpr int kClearAllId = 1072;

    // host: the boxes of its window (the question about a pair typed and not inserted when OK
    // is clicked); none asks nothing.
    explicit EnumDlg(QWidget* parent = nullptr, Host* host = nullptr);

    // Set by the caller: the list (rewritten on OK), the parameter's Data Type field and the
    // caption; in the [EnumPar] form the numbering of the values.
    ParamPairList* m_pEnumList = nullptr;
    std::string m_strDataType = "0";
    std::string m_strCaption;
    bool m_bEnumPar = false;
    EnumParNumbering m_numbering;

    // -1 while inserting; else the row the edits change.
    int SelectedRow() const { return m_nSelected; }

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    // The rows into the list, with row (or none) selected, signals held.
    void ShowRows(int select = -1);
    // Insert mode, or edit mode for row.
    void EnterMode(int row);
    // The focus goes to the edit where a new pair starts.
    void FocusPairEdit();
    void OnSelectionChanged();
    void OnInsert();
    // Enter in an edit: a new pair is inserted once both texts are typed; a row edited is left.
    void OnEnter();
    void OnDelete();
    void OnClearAll();
    void OnChangeValue();
    void OnChangeString();
    void OnEntryComment();
    void OnPairComment();

    std::optional<EnumRows> m_rows;
    int m_nSelected = -1;
    QLabel* m_caption = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_string = nullptr;
    QTableWidget* m_list = nullptr;
};
