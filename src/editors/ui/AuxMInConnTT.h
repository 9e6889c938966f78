#pragma once
// "Set M" for the Trigger and Transport word of a connection: M check boxes for the transport
// classes, trigger modes and reserved bits, the direction box (bit 31), and a "0"/"1"/"M"
// choice per application type bit (24 to 27), of which at most one shows "1". The caller
// sets and takes back m_nMask, m_nAppType and m_nDirection.

#include "editors/ui/SetMDialog.h"

#include <array>

class AuxMInConnTT : public SetMDialog {
    Q_OBJECT
public:
    static constexpr int kDirectionId = 1726;
    // The application type choices of bits 24, 25, 26 and 27.
    static constexpr std::array<int, 4> kAppTypeIds = {1721, 1720, 1718, 1717};

    explicit AuxMInConnTT(QWidget* parent = nullptr);

    int m_nAppType = 0;    // 0 none, 1 to 4 the bit 24 to 27 that is 1
    int m_nDirection = 0;  // 0 or 1

protected:
    void OnInitRules() override;

private:
    void ApplyAppTypeRule();
    std::array<QComboBox*, 4> m_appType{};
};
