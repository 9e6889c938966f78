#pragma once
// The connection path editor: the application paths of a connection entry's path, one row
// each (configuration, consuming I/O, producing I/O). The caller sets the path members, reads
// the path with ReadApplicationPaths, fills in the rows' open choices, runs the dialog and
// after "Encode" (IDOK) takes back m_strPath.

#include "ui/TarnoDialog.h"
#include "editors/ConnPathModel.h"
#include "editors/ui/EditorControls.h"

#include <array>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class AuxConnPathDlg : public TarnoDialog, public ConnPathModel {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "connections.md#a-connection-entry")
public:
    // The controls of each row, row 0 to 2.
    static constexpr std::array<int, kRows> kKindListIds = {1632, 1633, 1634};
    static constexpr std::array<int, kRows> kClassIds = {1642, 1643, 1644};
    static constexpr std::array<int, kRows> kInstanceKindIds = {1636, 1637, 1638};
    static constexpr std::array<int, kRows> kInstanceIds = {1639, 1640, 1641};
    static constexpr std::array<int, kRows> kAttributeIds = {1645, 1646, 1647};
    static constexpr int kHexId = 1630;
    static constexpr int kDecimalId = 1631;
    static constexpr int kCompressionId = 1354;
    static constexpr std::array<int, kRows> kPathCountIds = {1648, 1649, 1650};
    static constexpr int kNormalId = 1651;
    static constexpr int kReconfigurationId = 1652;
    static constexpr int kNoteId = 1635;

    explicit AuxConnPathDlg(Host& host, QWidget* parent = nullptr);

    // The dialog's title.
    std::string m_strCaption;

protected:
    void OnInitDialog() override;
    void accept() override;
    void reject() override;

private:
    struct RowControls {
        QComboBox* kind = nullptr;
        QLineEdit* classEdit = nullptr;
        QComboBox* instanceKind = nullptr;
        QComboBox* instance = nullptr;
        QLineEdit* attribute = nullptr;
    };

    void ReadControls();
    void ShowMembers();
    void UpdateControls();
    void OnPathEdit(int row);

    std::array<RowControls, kRows> m_rows;
    QButtonGroup* m_format = nullptr;
    QCheckBox* m_compression = nullptr;
    QButtonGroup* m_pathCount = nullptr;
    QButtonGroup* m_meaning = nullptr;
    QLabel* m_note = nullptr;
    std::vector<std::string> m_instanceItems;
    CallerMembers<ConnPathModel> m_callerMembers;
};
