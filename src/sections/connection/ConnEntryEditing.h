#pragma once
// The rules of the connection entry form that decide what a connection entry holds, apart
// from the widgets that show it: the words as text with their 'M' marks, the reference rule of
// the ten slots, what choosing a connection mode, Safety, a direction, allow Reconfiguration,
// a Module field or new marks sets, what storing an edit normalises (both words and
// DefaultSafetyConnections), and which application paths the connection path editor prepares.

#include <cstdint>
#include <string>

class ConnEntry;
class EDSDocument;
class Section;

namespace ConnEntryEditing {

// ---- Texts ----

// A word as the form shows it: "0b", the 16 high bits, a blank, the 16 low bits and a blank
// (36 characters), with 'M' at every marked bit; "Module" for a word written as Module.
std::string WordText(uint32_t word, uint32_t marks, bool module);

// ---- The reference slots ----

// Slot text and reference together: the slot holds text, and the entry it names is linked.
// text (trimmed, any case) names an entry of [Params] when it begins with PARAM, PROXYPARAM or
// CONSTRUCTEDPARAM, of [Assembly] when it begins with ASSEM, PROXYASSEM or ARRAY; otherwise it
// is a literal. A named entry that is found replaces the slot's former reference; a literal,
// or a name that is not found, undoes it - unless text holds the keyword of that reference and
// a blank (the display name "Param3 - Speed", typed over): then the reference stays and the
// slot holds its keyword. Nothing for a slot that is not one.
void SetSlotText(const EDSDocument& doc, ConnEntry& entry, int slot, const std::string& text);

// ---- Choices ----

// The connection mode of a ConnectionN, once the user agreed to lose field values. Ping a
// device and Configure only clear both words (connection types NULL alone) and the O->T and
// T->O slots (sizes "0", the others empty), and switch allow Reconfiguration off; Ping a device
// also empties the configuration slots and gives the path "20 01 24 01". Normal Connection
// clears the NULL types.
void ApplyConnectionMode(const EDSDocument& doc, ConnEntry& entry, int mode);

// Safety on: the words of a safety connection of the entry's direction (class 0 and the
// application trigger; Exclusive-Owner for a server, Input-Only for a client; fixed sizes of
// one byte; the Safety format both ways; HIGH priority, with SCHEDULED when either direction
// had HIGH and SCHEDULED; O->T POINT2POINT alone, T->O without NULL, and POINT2POINT alone for
// a server), Normal Connection without Reconfiguration. Off: no default safety, no ASYNC and
// no MaxConsumerNumber, with their comments.
void ApplySafety(ConnEntry& entry, bool safety);

// A new direction (0 client, 1 server). For a safety connection a server is Exclusive-Owner
// with T->O POINT2POINT alone of MULTICAST and POINT2POINT, a client Input-Only.
void ApplyDirection(ConnEntry& entry, int direction);

// allow Reconfiguration: on sets NULL in both directions. Off clears NULL where it is not the
// only type of a direction whose other direction has another type; else in both.
void ApplyReconfiguration(ConnEntry& entry, bool reconfiguration);

// A field (ConnEntryField: name, help, path, either word) written as Module, or not. A text
// field is emptied when it becomes Module; a word and its marks are cleared either way.
void SetModule(ConnEntry& entry, int field, bool module);

// The marks chosen in the "Set M" dialogs. A bit marked now that was not counts as set, a bit
// no longer marked as clear, one that stays marked as set; the values given fill their fields
// and the other sub-fields follow the bits. The connection types of ConnectionParameters are
// read from the bits, not taken from the dialog.
void ApplyTriggerAndTransportMarks(ConnEntry& entry, uint32_t marks, int applicationType, int direction);
void ApplyConnectionParametersMarks(ConnEntry& entry, uint32_t marks, int otBytesPerSlot, int toBytesPerSlot,
                                    int otRealTimeFormat, int toRealTimeFormat);

// ---- Storing an edit ----

// What storing an edit of the form normalises: both words as read become the words the
// sub-fields encode, so that the checks judge what the user set; then DefaultSafetyConnections
// is rebuilt. Returns the [Connection Manager] made for it (to be shown in the tree), or null.
Section* StoreEdit(EDSDocument& doc, ConnEntry& entry);

// DefaultSafetyConnections of a Safety EDS anew: the numbers of the default safety ConnectionN
// of [Connection Manager], then of each [Connection ManagerN] by N, in list order; its comments
// go with the last number. A ConnectionN made default safety in a Safety EDS without
// [Connection Manager] makes that section with its keyword entry; it is returned, else null.
Section* RebuildDefaultSafetyConnections(EDSDocument& doc, const ConnEntry& entry);

// ---- The connection path editor ----

// The application paths the connection path editor prepares for an entry: the role bits
// (0x100 configuration, 0x200 consuming O->T, 0x400 producing T->O) added to the options
// 0xC1, the number of paths, and the reconfiguration flag; or the message that refuses the
// path. For a ProxyConnectN or ProxiedConnectN what the entry leaves open (configuration data
// present, the connection types of a direction) is asked first.
struct PathPlan {
    // Shown in a plain box; the path is not edited then.
    std::string refusal;
    uint16_t options = 0xC1;
    int paths = 0;
    bool reconfiguration = false;
    // Whether the "Select Application Paths" dialog must be asked, and what it starts with:
    // configuration data 0 present, 1 absent, -1 open; each direction known or open, and its
    // connection types (ConnPathSelection::kNull, kNotNull).
    bool ask = false;
    int dataSegment = -1;
    bool otKnown = true;
    bool toKnown = true;
    int otTypes = 0;
    int toTypes = 0;
};

// The plan for entry (whose four configuration slot texts are trimmed). For a ProxyConnectN or
// ProxiedConnectN it holds what is known; CompleteProxyPlan ends it once the open parts are
// answered.
PathPlan PlanApplicationPaths(ConnEntry& entry);
void CompleteProxyPlan(PathPlan& plan);

}  // namespace ConnEntryEditing
