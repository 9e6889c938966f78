#pragma once
// "Edit Ranges": the ranges list (RangesN) of one parameter as (minimum, maximum) rows in the
// order of insertion. A pair that overlaps a row is refused with a box. The dialog works on its
// own rows and writes the list back only on OK.

#include "ui/TarnoDialog.h"
#include "sections/params/ParamPairList.h"
#include "sections/params/RangeRows.h"
#include "sections/params/ui/PairListTable.h"

#include <optional>
#include <string>

class QLineEdit;
class QTableWidget;

class RangesDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#enumerate-ranges-and-fixed-values")
public:
    static constexpr int kLabelId = 2335;
    static constexpr int kKeywordCommentId = 2340;
    static constexpr int kMinimumId = 2336;
    static constexpr int kMaximumId = 2337;
    static constexpr int kInsertId = 2338;
    static constexpr int kListId = 2342;
    static constexpr int kDeleteId = 2341;
    static constexpr int kPairCommentId = 2339;
    static constexpr int kClearAllId = 2343;

    explicit RangesDlg(Host& host, QWidget* parent = nullptr);

    // Set by the caller: "[Param] Entry - " and the list's keyword, the list (rewritten on OK)
    // and the parameter's Data Type field.
    std::string m_strLabel;
    ParamPairList* m_pRangesList = nullptr;
    std::string m_strDataType;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void ShowRows();
    int SelectedRow() const;
    void OnInsert();
    // Enter in an edit: the pair is inserted once both values are typed.
    void OnEnter();
    void OnDelete();
    void OnClearAll();
    void OnPairComment();
    void OnEntryComment();

    Host& m_host;
    std::optional<RangeRows> m_rows;
    PairDialogControls m_controls;
    QLineEdit* m_minimum = nullptr;
    QLineEdit* m_maximum = nullptr;
    QTableWidget* m_list = nullptr;
};
