#pragma once
// The dialog of one port of an IANA_Port_AdminN: Port Name, Port Number, Port Protocol, the
// factory default Admin State and Admin Capability. It edits the set it is given, or adds a new
// one to the entry, only on OK, and only when all five are there after trimming.

#include "ui/TarnoDialog.h"

#include <array>

class Host;
class IANAPORTADMIN;
struct IANAPortAdminSet;
class QLineEdit;

class IANAAddOneField : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "ethernetip.md#tcpip-interface-class")
public:
    static constexpr int kPortNameId = 2380;
    static constexpr int kAdminStateId = 2382;
    static constexpr int kPortNumberId = 2384;
    static constexpr int kPortProtocolId = 2386;
    static constexpr int kAdminCapabilityId = 2388;

    explicit IANAAddOneField(Host& host, QWidget* parent = nullptr);

    // The entry whose sets the dialog adds to.
    IANAPORTADMIN* m_pEntry = nullptr;
    // The set edited; null for a new one, which OK adds to the entry.
    IANAPortAdminSet* m_pSet = nullptr;

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    Host& m_host;
    // The edits in the order of the set's fields.
    std::array<QLineEdit*, 5> m_edits{};
};
