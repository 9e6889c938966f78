#pragma once
// "Notice - Current References": the entries that refer to an item, shown before the item is
// deleted or renumbered. Continue (IDOK) goes on, Cancel (IDCANCEL) stops.

#include "ui/TarnoDialog.h"

class EDSDocument;
class Entry;
class QLabel;
class QTreeWidget;

class CLinkListDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#delete-item")
public:
    static constexpr int kListId = 1358;
    static constexpr int kKeywordId = 1376;

    explicit CLinkListDlg(QWidget* parent = nullptr);

    // In: the item whose referrers are listed; without one the list and keyword stay empty.
    const Entry* m_pItem = nullptr;
    // In: the document of the item; with it the entries that name the item in a text field
    // are listed too.
    const EDSDocument* m_pDocument = nullptr;

protected:
    void OnInitDialog() override;

private:
    QTreeWidget* m_listEntries = nullptr;
    QLabel* m_keyword = nullptr;
};
