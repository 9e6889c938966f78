#pragma once
// Asks for the network type and the Safety flag of an EDS: when a new EDS is created
// ("Create New EDS"), and when the type found in a loaded file is confirmed ("Select EDS file
// format", no Cancel, Safety shown but fixed, only the found type and Generic selectable).

#include "ui/TarnoDialog.h"
#include "model/NetworkType.h"

class QButtonGroup;
class QCheckBox;

class EDSTypeDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "new-file.md#a-new-eds")
public:
    // The radio of each type, in the order of NetworkTypes::kAll; a radio's index in the
    // dialog's group is the type's stored number.
    static constexpr int kTypeRadioIds[5] = {1792, 1001, 1002, 1366, 1367};
    static constexpr int kSafetyId = 1354;
    // The guide's topic of the select-format mode (the class names that of a new EDS).
    static constexpr const char* kSelectFormatHelpTopic = "opening.md#what-happens-while-a-file-is-read";

    explicit EDSTypeDlg(QWidget* parent = nullptr);

    NetworkType m_initialType = NetworkType::Unknown;  // in: the type selected when the dialog opens
    int m_bSelectFormat = 0;     // in: nonzero for the select-format mode
    int m_bAllTypesEnabled = 0;  // in: in that mode, leave every type selectable
    int m_bSafety = 0;           // in and out
    NetworkType m_type = NetworkType::Unknown;  // in: the type found in the file; out: the chosen type

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void ShowMembers();

    QButtonGroup* m_types = nullptr;
    QCheckBox* m_safety = nullptr;
    class QPushButton* m_cancel = nullptr;
};
