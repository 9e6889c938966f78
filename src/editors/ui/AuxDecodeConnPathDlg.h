#pragma once
// "Select Application Paths": asks for the connection types and the data segment that a
// connection entry leaves open. IDOK when every open question is answered.

#include "ui/TarnoDialog.h"
#include "editors/ConnPathModel.h"

class QButtonGroup;

class AuxDecodeConnPathDlg : public TarnoDialog, public ConnPathSelection {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "connections.md#a-connection-entry")
public:
    static constexpr int kOTNullId = 1665;
    static constexpr int kOTNotNullId = 1660;
    static constexpr int kTONullId = 1661;
    static constexpr int kTONotNullId = 1662;
    static constexpr int kYesId = 1663;
    static constexpr int kNoId = 1664;

    explicit AuxDecodeConnPathDlg(Host& host, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QButtonGroup* m_dataSegment = nullptr;
};
