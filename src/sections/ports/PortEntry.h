#pragma once
// One PortN of [Port]: a CIP port of the device with its type, name, Port Object path, port
// number, routing capabilities, associated communication objects and any vendor-specific
// information about it. N is also the N of the [Connection ManagerN] of that port.
//
// Name, Port Object and the associated paths are kept without their enclosing quotes; the
// writer quotes them again. Vendor-specific information is kept exactly as written.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TextWriter;

// The fields of a PortN in the order an EDS lists them; fields 7 and on are the vendor's.
enum PortEntryFields : int {
    PEF_PortType = 0,
    PEF_PortName = 1,
    PEF_PortObject = 2,
    PEF_PortNumber = 3,
    PEF_RoutingCapabilities = 4,
    PEF_AssociatedObjects = 5,
    PEF_Count = 6,
};

// The bits of Port Routing Capabilities (7 to 31 are reserved).
enum PortRoutingCapabilityBits : unsigned {
    PRC_IncomingUnconnected = 1u << 0,
    PRC_OutgoingUnconnected = 1u << 1,
    PRC_IncomingClass01 = 1u << 2,
    PRC_OutgoingClass01 = 1u << 3,
    PRC_IncomingClass23 = 1u << 4,
    PRC_OutgoingClass23 = 1u << 5,
    PRC_OutgoingDeviceNetSafety = 1u << 6,
};

// The public port types; every other type is a vendor's (VendorID_Name).
namespace PortTypeKeywords {
// Whether type, trimmed and in any case, is one public port type.
bool IsPublic(std::string_view type);
}  // namespace PortTypeKeywords

// The values of a PortN, copied whole by one assignment.
struct PortEntryValues {
    // The texts of fields 1 to 5.
    std::string m_strPortType;
    std::string m_strPortName;
    std::string m_strPortObject;
    std::string m_strPortNumber;
    std::string m_strRoutingCapabilities;
    // Field 6, per path: comment before, path text without quotes, comment behind.
    std::vector<std::string> m_associatedObjects;
    // Fields 7 and on, per field: comment before, text exactly as written, comment behind.
    std::vector<std::string> m_vendorInfo;
    // The comments of the keyword line and of fields 1 to 6 (those of field 6 belong to the
    // whole field).
    CommentPair m_keywordComments;
    std::array<CommentPair, PEF_Count> m_fieldComments;
    // Another PortN of the section has exactly the same Port Type text; set when the section
    // is read. It makes field 6 required.
    bool m_bSharedPortType = false;

    bool operator==(const PortEntryValues&) const = default;
};

class PortEntry : public Entry, public PortEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new port: ControlNet, "New Port", port number 0, everything else empty; kind word
    // 0x020F, stem "Port". The section gives it its N.
    PortEntry();

    // Copies every field, comment and list, and the shared-port-type flag.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The checks of a port, in the order of its fields; also what the writer could not write
    // back as it stands.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // Writes the port, one field per line, fields 1 to 6 always.
    void Write(TextWriter* file) const;
};
