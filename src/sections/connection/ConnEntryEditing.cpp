/*
 * Applies the edits of a connection form to a ConnEntry and keeps the values that depend on each
 * other in step. The edit functions work mainly on the decoded sub-fields; StoreEdit comes last,
 * encodes them into the two stored words and renews the list of default safety connections. Slot
 * texts are changed through SetSlotText, which keeps a slot's pointer and the link list of the
 * named entry in agreement. Separately, PlanApplicationPaths derives from types and configuration
 * data which paths an encoded path needs, or why it is refused. A proxy plan with open questions
 * is finished by CompleteProxyPlan once they are answered.
 */
#include "sections/connection/ConnEntryEditing.h"

#include "model/EDSDocument.h"
#include "model/ItemChanges.h"
#include "editors/ConnPathModel.h"
#include "editors/EPathValues.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnReferences.h"
#include "sections/connection/ConnSection.h"

#include <fmt/format.h>

#include <bit>

namespace {

// Connection types of a direction.
constexpr int kNull = 0x1;
constexpr int kMulticast = 0x2;
constexpr int kPointToPoint = 0x4;
constexpr int kReservedType = 0x8;
// The reserved type counts as a real type, so a direction that has only this bit is not taken for
// NULL.
constexpr int kNotNull = kMulticast | kPointToPoint | kReservedType;
// Priorities of a direction.
constexpr int kLow = 0x1;
constexpr int kHigh = 0x2;
constexpr int kScheduled = 0x4;
constexpr int kUrgent = 0x8;

constexpr uint32_t kClass0 = 1u << 0;
constexpr uint32_t kApplicationTrigger = 1u << 18;
constexpr uint32_t kApplicationTypeBits = 0x0F000000u;
// One less than the lowest type bit, because types count from 1: type 1 gives bit 24 and type 4
// bit 27.
constexpr uint32_t kApplicationTypeShift = 23;
// The same value that the entry check reports as 'Safety' when a connection without safety uses
// it.
constexpr int kSafetyFormat = 5;
// Fills the lowest digit of the word, the final 5 of 0x22445505, which the check demands of safety
// connections.
constexpr int kFixedSizes = 0x5;
constexpr int kExclusiveOwner = 3;
constexpr int kInputOnly = 2;
constexpr int kServer = 1;

using EPathOptions::kConfigurationPath;
using EPathOptions::kConsumingPath;
using EPathOptions::kProducingPath;
// Masks the options down to the three roles before they are counted, so that other option bits do
// not add to the number of paths.
constexpr uint16_t kRolePaths = kConfigurationPath | kConsumingPath | kProducingPath;

constexpr int kConfigSlots[] = {CRS_ProxyConfigSize, CRS_TargetConfigSize, CRS_ProxyConfigFormat,
                                CRS_TargetConfigFormat};

// The bits of a word after marks changed from before to marks: a newly marked bit counts as
// set, a bit no longer marked as clear, a bit that stays marked as set.
uint32_t Remarked(uint32_t word, uint32_t before, uint32_t marks)
{
    // Example: word 1110, before 0011, marks 0101. Bits 1 and 2 changed; bit 1 lost its mark and
    // is cleared, bit 2 gained one and is set. Bit 0 stays marked and is set, and bit 3 was never
    // marked and keeps its value: 1101.
    const uint32_t changed = before ^ marks;
    return (word & ~changed) | (changed & marks) | (before & marks);
}

// Both words cleared, as a connection that only pings a device or configures it has them.
void ClearWords(ConnEntry& entry)
{
    entry.m_dwClassesAndTriggers = 0;
    entry.m_dwTriggerAndTransportReserved = 0;
    entry.m_dwConnectionParametersReserved = 0;
    entry.m_nSizeSupport = 0;
    entry.m_nOTPriorities = 0;
    entry.m_nTOPriorities = 0;
    entry.m_nApplicationType = 0;
    entry.m_nDirection = 0;
    entry.m_nOTBytesPerSlot = 0;
    entry.m_nTOBytesPerSlot = 0;
    entry.m_nOTRealTimeFormat = 0;
    entry.m_nTORealTimeFormat = 0;
    // NULL and not 0: a direction with no type at all is reported by the check as a missing
    // selection.
    entry.m_nOTConnectionTypes = kNull;
    entry.m_nTOConnectionTypes = kNull;
}

// Reduces the four type bits to two facts. NULL with multicast (3) gives both flags, multicast
// with point-to-point (6) only kNotNull, and 0 gives neither.
int Summary(int types)
{
    return ((types & kNull) != 0 ? ConnPathSelection::kNull : 0) |
           ((types & kNotNull) != 0 ? ConnPathSelection::kNotNull : 0);
}

// What the four configuration slots hold, once trimmed in the entry: any text, and any text
// that is not the keyword Module.
struct ConfigTexts {
    // The difference between the two flags is the keyword: a slot holding just Module sets anyText
    // but not anyValue, which tells a proxy plan that the data is still open.
    bool anyText = false;
    bool anyValue = false;
};

ConfigTexts TrimConfigTexts(ConnEntry& entry)
{
    ConfigTexts found;
    for (int slot : kConfigSlots) {
        std::string& text = entry.m_strSlotTexts[static_cast<size_t>(slot)];
        // Written back to the entry, so planning a path changes the stored texts when they have
        // outer blanks.
        text = Trim(text);
        if (text.empty())
            continue;
        found.anyText = true;
        if (!EqualsNoCase(text, "Module"))
            found.anyValue = true;
    }
    return found;
}

void PlanConnection(ConnEntry& entry, ConnEntryEditing::PathPlan& plan)
{
    // Any text counts as configuration data here, the keyword Module included.
    const bool config = TrimConfigTexts(entry).anyText;
    const bool reconfiguration = entry.m_bAllowReconfiguration != 0;
    if (config)
        plan.options |= kConfigurationPath;
    // Leaves before the type bits are read, so a refused plan has no role paths in it.
    if (!config && reconfiguration) {
        plan.refusal = "Re-Configuration needs a Data Segment. Specify Configuration Data before you may create a Path.";
        return;
    }
    const int ot = entry.m_nOTConnectionTypes;
    const int to = entry.m_nTOConnectionTypes;
    // A direction gets its path when it has a real type and no NULL beside it, unless
    // reconfiguration is on, where NULL is expected. Types 3 (NULL and multicast) therefore give a
    // path only with reconfiguration.
    if ((ot & kNotNull) != 0 && ((ot & kNull) == 0 || reconfiguration))
        plan.options |= kConsumingPath;
    if ((to & kNotNull) != 0 && ((to & kNull) == 0 || reconfiguration))
        plan.options |= kProducingPath;
    // A first count, such as 2 for configuration plus consuming. The cases below may replace it
    // with 3.
    plan.paths = std::popcount(static_cast<unsigned>(plan.options & kRolePaths));
    // This mode has only NULL types, so neither direction adds a path; the configuration data is
    // all it carries and must be present.
    if (entry.m_nConnectionMode == CM_ConfigureOnly) {
        if (!config) {
            plan.refusal = "Configuration needs a Data Segment. Specify Configuration Data before you may create a Path.";
            return;
        }
        plan.paths = 3;
    }
    const bool consuming = (plan.options & kConsumingPath) != 0;
    const bool producing = (plan.options & kProducingPath) != 0;
    if (reconfiguration) {
        if (!consuming && !producing)
            plan.refusal = "Only Connection Type NULL is selected for both directions. Select another Connection Type or "
                           "choose 'Configure only' instead. ";
    } else if (consuming && producing) {
        // Data in both directions takes three paths even without configuration data, where the
        // count above gives 2.
        plan.paths = 3;
    } else if ((ot & kNotNull) != 0 && (to & kNotNull) != 0 && (consuming || producing)) {
        // Reached when both directions have a real type but only one got a path, because the other
        // also allows NULL: O->T 2 with T->O 3, for example. If both allow NULL, neither has a
        // path and this refusal is not given.
        plan.refusal = "This connection entry specifies a uni- or bidirectional connection.\n\nPath encoding is not "
                       "supported for this case by this version of TARNO.";
    }
}

void PlanProxy(ConnEntry& entry, ConnEntryEditing::PathPlan& plan)
{
    const ConfigTexts config = TrimConfigTexts(entry);
    // 0 means data is present, 1 that there is none, -1 that it is unknown. "Param1" in a slot
    // gives 0, four empty slots give 1, and Module as the only text gives -1.
    plan.dataSegment = config.anyValue ? 0 : !config.anyText ? 1 : -1;
    const uint32_t typeMarks = entry.m_dwConnectionParametersMarks;
    auto direction = [&](int types, int shift, bool& known, int& summary) {
        // Picks the four marks of one direction, bits 16 to 19 for O->T and 20 to 23 for T->O.
        const int marked = static_cast<int>(typeMarks >> shift & 0xF);
        // If the marks cover exactly the types that are set, no type is certain and the direction
        // is unknown: types 6 with marks 6. With marks 2 one type is still firm, so the direction
        // counts as known. A parameters field that is Module is unknown in any case.
        known = (entry.m_dwModuleFields & (1u << CEF_ConnectionParameters)) == 0 && (marked == 0 || marked != types);
        summary = known ? Summary(types) : 0;
    };
    direction(entry.m_nOTConnectionTypes, 16, plan.otKnown, plan.otTypes);
    direction(entry.m_nTOConnectionTypes, 20, plan.toKnown, plan.toTypes);
}

void PlanProxied(ConnEntry& entry, ConnEntryEditing::PathPlan& plan)
{
    // Unlike for a proxy, Module counts as data here, and missing text means unknown instead of
    // "none", since a proxied entry may leave its fields out.
    plan.dataSegment = TrimConfigTexts(entry).anyText ? 0 : -1;
    plan.otTypes = Summary(entry.m_nOTConnectionTypes);
    plan.toTypes = Summary(entry.m_nTOConnectionTypes);
    // No type bit at all means that the entry left the types open, so the user has to be asked.
    plan.otKnown = entry.m_nOTConnectionTypes != 0;
    plan.toKnown = entry.m_nTOConnectionTypes != 0;
}

}  // namespace

namespace ConnEntryEditing {

std::string WordText(uint32_t word, uint32_t marks, bool module)
{
    if (module)
        return "Module";
    const std::string bits = Section::MaskBinary(Section::FormatBinary(word, 32), marks);
    // Skips the two-character prefix of the formatted text and splits the 32 digits into the high
    // and the low half, each followed by a blank.
    return "0b" + bits.substr(2, 16) + " " + bits.substr(18, 16) + " ";
}

// Stores the text and then brings the link into line with it. A text that names an existing entry
// is linked to it; any other text is a literal and drops the old link, unless it is the display
// name of the entry already linked.
void SetSlotText(const EDSDocument& doc, ConnEntry& entry, int slot, const std::string& text)
{
    if (slot < 0 || slot >= CRS_Count)
        return;
    const auto k = static_cast<size_t>(slot);
    entry.m_strSlotTexts[k] = text;
    Entry* const old = entry.m_pReferences[k];
    auto unlink = [&] {
        if (!old)
            return;
        // The slot is emptied before the old entry is told, so the entry no longer points at it
        // when RemoveLink runs.
        entry.m_pReferences[k] = nullptr;
        old->RemoveLink(&entry, 1);
    };
    const std::string upper = ToUpper(Trim(text));
    // Kind 0 means that the text does not look like a reference. A reference into a section the
    // document does not have is treated the same way and stays as text without a link.
    const int kind = ConnReferences::TargetSectionKind(upper);
    if (kind == 0 || !doc.FindSection(kind, 0))
        return unlink();
    if (Entry* found = ConnReferences::Find(doc, kind, upper)) {
        // Retyping the same keyword must not touch the link, or the target's link list would get a
        // second note for one slot.
        if (found == old)
            return;
        // Must come before the new pointer is stored, because unlink sets this same slot to null.
        unlink();
        entry.m_pReferences[k] = found;
        found->AddLink(&entry);
        return;
    }
    if (!old)
        return;
    // The display name of the reference, typed over: it still names the reference.
    if (upper.find(ToUpper(old->GetKeyword()) + " ") != std::string::npos) {
        // The blank after the keyword in the test keeps Param1 apart from Param12: "Param12 Speed"
        // does not contain "PARAM1 ". A match such as "Param1 Speed" is cut back to the bare
        // keyword, and the link stays.
        entry.m_strSlotTexts[k] = old->GetKeyword();
        return;
    }
    unlink();
}

void ApplyConnectionMode(const EDSDocument& doc, ConnEntry& entry, int mode)
{
    entry.m_nConnectionMode = mode;
    if (mode == CM_Normal) {
        // Coming from ping or configure-only, where NULL was the sole type, both directions are
        // left with no type, and the check asks for a selection.
        entry.m_nOTConnectionTypes &= ~kNull;
        entry.m_nTOConnectionTypes &= ~kNull;
        return;
    }
    ClearWords(entry);
    const std::pair<int, const char*> directions[] = {
        {CRS_OTRpi, ""}, {CRS_OTSize, "0"}, {CRS_OTFormat, ""}, {CRS_TORpi, ""}, {CRS_TOSize, "0"}, {CRS_TOFormat, ""},
    };
    // Goes through SetSlotText and not straight to the texts, so that parameters and assemblies
    // named by these slots lose their links too. The sizes become "0", the other fields empty.
    for (const auto& [slot, text] : directions)
        SetSlotText(doc, entry, slot, text);
    // Only a ping gives up its configuration slots and has its path replaced. Configure-only keeps
    // both, as its plan is refused without configuration data.
    if (mode == CM_PingDevice) {
        for (int slot : {CRS_ProxyConfigSize, CRS_ProxyConfigFormat, CRS_TargetConfigSize, CRS_TargetConfigFormat})
            SetSlotText(doc, entry, slot, "");
        entry.m_strPath = "20 01 24 01";
    }
    entry.m_bAllowReconfiguration = 0;
}

void ApplySafety(ConnEntry& entry, bool safety)
{
    entry.m_bSafety = safety ? 1 : 0;
    if (!safety) {
        entry.m_bDefaultSafety = 0;
        entry.m_strAsync.clear();
        entry.m_strMaxConsumerNumber.clear();
        // Asked first because the comment slots exist only once a line has had a comment; there is
        // nothing to empty before that.
        if (entry.m_lineComments.IsMade())
            for (int group : {CCG_Async, CCG_MaxConsumerNumber})
                entry.m_lineComments[static_cast<size_t>(group)] = {};
        return;
    }
    entry.m_nConnectionMode = CM_Normal;
    entry.m_bAllowReconfiguration = 0;
    entry.m_dwClassesAndTriggers = kClass0 | kApplicationTrigger;
    // Depends on the direction, so that has to be set before safety is switched on. A later change
    // of direction goes through ApplyDirection, which sets the type again.
    entry.m_nApplicationType = entry.m_nDirection == kServer ? kExclusiveOwner : kInputOnly;
    entry.m_dwTriggerAndTransportReserved = 0;
    entry.m_nSizeSupport = kFixedSizes;
    entry.m_nOTBytesPerSlot = 0;
    entry.m_nTOBytesPerSlot = 0;
    entry.m_nOTRealTimeFormat = kSafetyFormat;
    entry.m_nTORealTimeFormat = kSafetyFormat;
    entry.m_dwConnectionParametersReserved = 0;
    int& ot = entry.m_nOTPriorities;
    int& to = entry.m_nTOPriorities;
    // Low and Urgent do not occur in the permitted safety words, whose priority digits are 2 or 6.
    ot &= ~(kLow | kUrgent);
    to &= ~(kLow | kUrgent);
    constexpr int kHighScheduled = kHigh | kScheduled;
    // Both directions must end up equal, and High with Scheduled in either one wins. From 6 and 2
    // the first test makes both 6; from 2 and 6 the second does; from 4 and 1 both fall back to
    // High (2).
    if ((ot & kHighScheduled) == kHighScheduled)
        ot = to = kHighScheduled;
    else
        ot = kHigh;
    if ((to & kHighScheduled) == kHighScheduled)
        ot = to = kHighScheduled;
    else
        to = kHigh;
    entry.m_nOTConnectionTypes = kPointToPoint;
    // An input connection keeps its choice of multicast and point-to-point, so 7 becomes 6. For a
    // server the next step leaves point-to-point alone, the only T->O type its words allow.
    entry.m_nTOConnectionTypes &= ~(kNull | kReservedType);
    if (entry.m_nDirection == kServer)
        entry.m_nTOConnectionTypes = (entry.m_nTOConnectionTypes & ~kMulticast) | kPointToPoint;
}

void ApplyDirection(ConnEntry& entry, int direction)
{
    entry.m_nDirection = direction;
    // Without safety the direction stands alone; application type and connection types remain the
    // user's choice.
    if (!entry.m_bSafety)
        return;
    if (direction == kServer) {
        entry.m_nApplicationType = kExclusiveOwner;
        entry.m_nTOConnectionTypes = (entry.m_nTOConnectionTypes & ~kMulticast) | kPointToPoint;
    } else {
        // The T->O types stay as they are: the point-to-point set for a server is permitted for an
        // input connection too.
        entry.m_nApplicationType = kInputOnly;
    }
}

void ApplyReconfiguration(ConnEntry& entry, bool reconfiguration)
{
    entry.m_bAllowReconfiguration = reconfiguration ? 1 : 0;
    int& ot = entry.m_nOTConnectionTypes;
    int& to = entry.m_nTOConnectionTypes;
    if (reconfiguration) {
        // Reconfiguration needs NULL beside the real types, so it is added to both directions and
        // their other types stay.
        ot |= kNull;
        to |= kNull;
    } else if (ot == kNull && (to & ~kNull) != 0) {
        // Here O->T has nothing but NULL while T->O has a real type, so NULL stays on the unused
        // side: types 1 and 3 become 1 and 2, a one-way connection. The next branch does the same
        // the other way round.
        to &= ~kNull;
    } else if (to == kNull && (ot & ~kNull) != 0) {
        ot &= ~kNull;
    } else {
        // Either both directions have real types, as 3 and 3 which become 2 and 2, or both have
        // NULL alone and end with no type.
        ot &= ~kNull;
        to &= ~kNull;
    }
}

void SetModule(ConnEntry& entry, int field, bool module)
{
    // Also keeps the shift below within the width of the mask.
    if (field < 0 || field > CEF_MaxConsumerNumber)
        return;
    const uint32_t bit = 1u << field;
    entry.m_dwModuleFields = module ? entry.m_dwModuleFields | bit : entry.m_dwModuleFields & ~bit;
    switch (field) {
    case CEF_Name:
        // The text goes when Module is switched on; switching it off leaves the field empty for
        // new input.
        if (module)
            entry.m_strName.clear();
        break;
    case CEF_Help:
        if (module)
            entry.m_strHelp.clear();
        break;
    case CEF_Path:
        if (module)
            entry.m_strPath.clear();
        break;
    case CEF_TriggerAndTransport:
        // Both words are reset whichever way the switch goes, marks included, so that no value
        // from before shows up again. The reference slots, in contrast, change nothing but their
        // bit.
        entry.m_dwTriggerAndTransportMarks = 0;
        entry.m_dwClassesAndTriggers = 0;
        entry.m_dwTriggerAndTransportReserved = 0;
        entry.m_nApplicationType = 0;
        entry.m_nDirection = 0;
        break;
    case CEF_ConnectionParameters:
        entry.m_dwConnectionParametersMarks = 0;
        entry.m_dwConnectionParameters = 0;
        // Decoding the word just set to 0 resets its sub-fields without naming each one here.
        entry.DecodeConnectionParameters();
        break;
    default:
        break;
    }
}

void ApplyTriggerAndTransportMarks(ConnEntry& entry, uint32_t marks, int applicationType, int direction)
{
    // Needs the old marks to see which ones changed, so it has to run before the new marks are
    // stored.
    uint32_t word = Remarked(entry.EncodeTriggerAndTransport(), entry.m_dwTriggerAndTransportMarks, marks);
    word &= ~kApplicationTypeBits;
    if (applicationType >= 1 && applicationType <= 4)
        word |= 1u << (kApplicationTypeShift + static_cast<uint32_t>(applicationType));
    entry.m_dwTriggerAndTransportMarks = marks;
    entry.m_nApplicationType = applicationType;
    entry.m_nDirection = direction;
    // Splits the word into the parts the entry keeps: bits 0 to 23, and the reserved bits 28 to
    // 30. Application type and direction are held in fields of their own, set above.
    entry.m_dwClassesAndTriggers = word & 0x00FFFFFFu;
    entry.m_dwTriggerAndTransportReserved = word & 0x70000000u;
}

void ApplyConnectionParametersMarks(ConnEntry& entry, uint32_t marks, int otBytesPerSlot, int toBytesPerSlot,
                                    int otRealTimeFormat, int toRealTimeFormat)
{
    uint32_t word = Remarked(entry.EncodeConnectionParameters(), entry.m_dwConnectionParametersMarks, marks);
    // These fields are numbers of two or three bits, which marks cannot set bit by bit, so they
    // are cleared and filled from the arguments. An O->T format of 5 becomes 0x500.
    word &= ~(0x3u << 4 | 0x3u << 6 | 0x7u << 8 | 0x7u << 12);
    word |= (static_cast<uint32_t>(otBytesPerSlot) & 0x3) << 4 | (static_cast<uint32_t>(toBytesPerSlot) & 0x3) << 6 |
            (static_cast<uint32_t>(otRealTimeFormat) & 0x7) << 8 | (static_cast<uint32_t>(toRealTimeFormat) & 0x7) << 12;
    entry.m_dwConnectionParametersMarks = marks;
    entry.m_dwConnectionParameters = word;
    // Reads the stored word, so it must follow the assignment above.
    entry.DecodeConnectionParameters();
}

Section* StoreEdit(EDSDocument& doc, ConnEntry& entry)
{
    // The words come first, so that the entry is complete before the section list is rebuilt. The
    // result is the section that had to be made, or null.
    entry.m_dwTriggerAndTransport = entry.EncodeTriggerAndTransport();
    entry.m_dwConnectionParameters = entry.EncodeConnectionParameters();
    return RebuildDefaultSafetyConnections(doc, entry);
}

Section* RebuildDefaultSafetyConnections(EDSDocument& doc, const ConnEntry& entry)
{
    auto* main = dynamic_cast<ConnSection*>(doc.FindSection(kSectionKindConnectionManager, 0));
    Section* made = nullptr;
    if (!main) {
        // A missing main section is made only when this entry needs it: a normal default safety
        // connection in a safety document. Any other edit leaves the document without one.
        if (entry.GetEntryKindValue() != EntryKindValue(EK_Normal) || !doc.m_bSafety || !entry.m_bDefaultSafety)
            return nullptr;
        made = doc.CreateSection(kSectionKindConnectionManager);
        main = dynamic_cast<ConnSection*>(made);
        if (!main)
            return made;
        main->AddEntry(nullptr, nullptr);
    }
    // Outside a safety document the list stays as it is and is not emptied.
    if (!doc.m_bSafety)
        return made;
    std::string list;
    // Collects from the numbered sections too, although the list is kept in the main section
    // alone. Default safety connections 1 and 3 give "1,3".
    for (const auto& section : doc.SectionsOfKind(kSectionKindConnectionManager)) {
        for (const auto& item : section->m_entries) {
            const auto* connection = dynamic_cast<const ConnEntry*>(item.get());
            if (connection && connection->GetEntryKindValue() == EntryKindValue(EK_Normal) && connection->m_bDefaultSafety)
                list += fmt::format("{}{}", list.empty() ? "" : ",", connection->m_nNumber);
        }
    }
    auto rebuild = [&](ConnSection& changed) {
        changed.m_strDefaultSafetyConnections = list;
        // With no number left, the comment of the list would belong to nothing and is dropped with
        // it.
        if (list.empty())
            changed.m_safetyComments[SK_DefaultSafetyConnections] = {};
    };
    // A section made here is new to the step that adds it: it has no state before to keep.
    if (made)
        rebuild(*main);
    else
        ChangeItem(doc, *main, rebuild);
    return made;
}

// Sorts by entry kind. Kinds other than normal, proxy and proxied get a plan with nothing but the
// reconfiguration flag filled in. The entry is not const because the configuration texts are
// trimmed on the way.
PathPlan PlanApplicationPaths(ConnEntry& entry)
{
    PathPlan plan;
    plan.reconfiguration = entry.m_bAllowReconfiguration != 0;
    const int kind = entry.GetEntryKindValue();
    if (kind == EntryKindValue(EK_Normal) && entry.m_bSafety) {
        // Safety connections have a fixed set of options and three paths, so neither their types
        // nor their configuration texts are consulted.
        plan.options = 0x7C1;
        plan.paths = 3;
    } else if (kind == EntryKindValue(EK_Normal)) {
        PlanConnection(entry, plan);
    } else if (kind == EntryKindValue(EK_Proxy) || kind == EntryKindValue(EK_Proxied)) {
        if (kind == EntryKindValue(EK_Proxy))
            PlanProxy(entry, plan);
        else
            PlanProxied(entry, plan);
        // One unknown answer is enough to stop: the plan goes back with ask set, and
        // CompleteProxyPlan must wait until data segment and both type summaries are filled in.
        plan.ask = plan.dataSegment < 0 || !plan.otKnown || !plan.toKnown;
        if (!plan.ask)
            CompleteProxyPlan(plan);
    }
    return plan;
}

// Works from the plan alone and never looks at the entry, so it serves known values and answers
// given later alike. A refusal may leave options and paths partly filled.
void CompleteProxyPlan(PathPlan& plan)
{
    using Selection = ConnPathSelection;
    const int o = plan.otTypes;
    const int t = plan.toTypes;
    plan.options = 0xC1;
    if (plan.dataSegment == 0)
        plan.options |= kConfigurationPath;
    if ((o & Selection::kNotNull) != 0)
        plan.options |= kConsumingPath;
    if ((t & Selection::kNotNull) != 0)
        plan.options |= kProducingPath;
    plan.paths = std::popcount(static_cast<unsigned>(plan.options & kRolePaths));
    const bool config = (plan.options & kConfigurationPath) != 0;
    const bool bothNullAlone = o == Selection::kNull && t == Selection::kNull;
    // NULL alone both ways means that the connection only configures, so data is required and
    // three paths are planned although just one role is set.
    if (bothNullAlone) {
        if (!config) {
            plan.refusal = "Configuration needs a Data Segment. Specify Configuration Data before you may create a Path.";
            return;
        }
        plan.paths = 3;
    }
    // Both directions have a real type but only one of them also allows NULL, so it stays open
    // whether data flows one way or both. Summaries of kNotNull against both flags end here.
    if (o != Selection::kNull && (o & Selection::kNotNull) != 0 && (t & Selection::kNotNull) != 0 &&
        ((o & Selection::kNull) != 0) != ((t & Selection::kNull) != 0)) {
        plan.refusal = "Your selection specifies a uni- or bidirectional connection.\n\nPath encoding is not supported "
                       "for this case by this version of TARNO.";
        return;
    }
    // Without configuration data the count is 2, yet a connection with data both ways takes three
    // paths. With data the count is 3 already.
    if (o == Selection::kNotNull && t == Selection::kNotNull && !config)
        plan.paths = 3;
    if ((o & Selection::kNull) != 0 && (t & Selection::kNull) != 0) {
        if (!config) {
            plan.refusal = "Reconfiguration needs a Data Segment. Specify Configuration Data before you may create a Path.";
            return;
        }
        // Configure-only also has NULL in both directions and gets this far, so it has to be kept
        // from being marked as a reconfiguration.
        if (!bothNullAlone)
            plan.reconfiguration = true;
    }
}

}  // namespace ConnEntryEditing
