#pragma once
// Asks which PortN entry of [Port] a new [Connection ManagerN] section belongs to; the N of
// that entry becomes the section's number.

#include "ui/TarnoDialog.h"

#include <cstdint>

class QComboBox;
class Section;

class AuxAddConnManagerNDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "items.md#add-section")
public:
    static constexpr int kPortListId = 2118;

    explicit AuxAddConnManagerNDlg(QWidget* parent = nullptr);

    Section* m_pPortSection = nullptr;  // in: the [Port] section
    uint32_t m_nPortNumber = 0;         // out: the N of the chosen PortN entry

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    QComboBox* m_ports = nullptr;
};
