#pragma once
// The "Additional Entry" dialog of [Time Sync Class]: the AssociatedInterfaceObjects paths in a
// list of values (ui/forms/ValueList.h), a path typed (or built in the path editor) added, the
// selected one deleted or moved, and the keyword's comments. It edits the section in place:
// m_bChanged tells the caller that the document was changed, and the caller puts everything back
// on Cancel and Escape.

#include "ui/TarnoDialog.h"

#include <string>

class Host;
class QLineEdit;
class QTableWidget;
class TimeSyncClassSection;
class ValueList;

class AdditionalTimeSync : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "ethernetip.md#time-sync-class")
public:
    static constexpr int kPathId = 2298;
    static constexpr int kAddId = 2299;
    static constexpr int kPathEditId = 2300;
    static constexpr int kDeleteId = 2301;
    static constexpr int kCommentId = 2302;
    static constexpr int kListId = 2303;
    static constexpr int kMoveUpId = 2304;
    static constexpr int kMoveDownId = 2305;

    explicit AdditionalTimeSync(Host& host, QWidget* parent = nullptr);

    TimeSyncClassSection* m_pSection = nullptr;
    // The path in the edit.
    std::string m_strPath;
    bool m_bChanged = false;

protected:
    void OnInitDialog() override;

private:
    void FillList();
    void OnEditPath();
    void OnComment();

    Host& m_host;
    QLineEdit* m_path = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
};
