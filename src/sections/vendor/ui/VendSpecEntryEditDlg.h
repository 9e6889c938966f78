#pragma once
// "Edit Vendor Specific Entry": a vendor-specific entry of a selection block, edited on a
// copy. The caller fills the keyword and the field array and takes them back on OK.

#include "ui/TarnoDialog.h"

#include <string>
#include <vector>

class VendSpecFieldsWidget;

class VendSpecEntryEditDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "vendor-specific.md#vendor-specific-keywords-and-sections")
public:
    static constexpr int kKeywordId = 1506;
    static constexpr int kKeywordCommentId = 1508;
    static constexpr int kValueId = 1507;
    static constexpr int kAddId = 1509;
    static constexpr int kListId = 1010;
    static constexpr int kDeleteId = 1510;
    static constexpr int kInsertId = 1511;
    static constexpr int kFieldCommentId = 1512;
    static constexpr int kMoveUpId = 2418;
    static constexpr int kMoveDownId = 2419;

    explicit VendSpecEntryEditDlg(Host& host, QWidget* parent = nullptr);

    // In and out: the keyword and the field array in the layout of a vendor-specific entry.
    std::string m_strKeyword;
    std::vector<std::string> m_fields;

    VendSpecFieldsWidget* GetFieldsWidget() const { return m_pFields; }

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    VendSpecFieldsWidget* m_pFields = nullptr;
};
