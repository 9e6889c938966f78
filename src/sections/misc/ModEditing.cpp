/*
 * Resets values of a ModEntry in place so that it keeps only what its mode and the slot-0 rule
 * allow. The Clear functions each reset one keyword or field, and SetMode and Normalise combine
 * them for a whole mode. For a module, Normalise ends with ApplySlotZeroRule, while SetMode leaves
 * that rule to the caller. Notices are made before the clearing, which erases the flags they
 * depend on.
 */
#include "sections/misc/ModEditing.h"

#include "sections/misc/ModEntry.h"

#include <algorithm>
#include <iterator>

namespace ModEditing {

// False for a module without rack records, which may then keep its ExternalID but not its Query.
bool MayGoIntoSlotZero(const ModEntry& entry)
{
    return std::any_of(entry.m_racks.begin(), entry.m_racks.end(),
                       [](const RackRecord& rack) { return rack.AllowsSlotZero(); });
}

void ClearSlotDisplayRule(ModEntry& entry)
{
    entry.m_bHasSlotDisplayRule = false;
    // Goes through the setter and not the field, so that the entry referred to loses its link
    // back.
    entry.SetSlotDisplayRule(nullptr);
    entry.m_keywordComments[MK_SlotDisplayRule] = CommentPair();
}

void ClearConnectingSlot(ModEntry& entry)
{
    entry.m_bHasConnectingSlot = false;
    // The reset value is the text 0, not an empty one.
    entry.m_strConnectingSlot = "0";
    entry.m_fieldComments[MF_ConnectingSlot] = CommentPair();
}

void ClearExternalID(ModEntry& entry)
{
    entry.m_bHasExternalID = false;
    entry.m_strExternalID.clear();
    entry.m_keywordComments[MK_ExternalID] = CommentPair();
}

void ClearGenericID(ModEntry& entry)
{
    entry.m_bHasGenericID = false;
    entry.m_strGenericID.clear();
    entry.m_keywordComments[MK_GenericID] = CommentPair();
}

void ClearExactMatch(ModEntry& entry)
{
    // -1 stands for an absent keyword; only 1 and 2 count as present.
    entry.m_nExactMatch = -1;
    entry.m_keywordComments[MK_ExternalIDExactMatch] = CommentPair();
}

void ClearQuery(ModEntry& entry)
{
    entry.m_bHasQuery = false;
    entry.m_strQueryPath.clear();
    // ModEntry::Validate treats this text like an empty one: no service is selected.
    entry.m_strQueryService = "<none>";
    entry.m_strModuleIDLength.clear();
    entry.m_strEmptySlotID.clear();
    entry.m_keywordComments[MK_Query] = CommentPair();
    for (ModField field : {MF_QueryPath, MF_QueryService, MF_ModuleIDLength, MF_EmptySlotID})
        entry.m_fieldComments[field] = CommentPair();
}

namespace {

void ClearChassisValues(ModEntry& entry)
{
    entry.m_nSlotsInRack = 0;
    entry.m_keywordComments[MK_DefineSlotsInRack] = CommentPair();
    ClearSlotDisplayRule(entry);
}

void ClearModuleValues(ModEntry& entry)
{
    entry.m_strSlotsConsumed.clear();
    entry.m_keywordComments[MK_Width] = CommentPair();
    entry.m_fieldComments[MF_SlotsConsumed] = CommentPair();
    ClearConnectingSlot(entry);
    // With the rack records gone, MayGoIntoSlotZero answers false from here on.
    entry.m_racks.clear();
    ClearExternalID(entry);
    ClearGenericID(entry);
    ClearExactMatch(entry);
    ClearQuery(entry);
}

bool HasExactMatch(const ModEntry& entry)
{
    return entry.m_nExactMatch == 1 || entry.m_nExactMatch == 2;
}

}  // namespace

void SetMode(ModEntry& entry, bool chassis)
{
    entry.m_nChassis = chassis ? 1 : 0;
    if (chassis)
        ClearModuleValues(entry);
    else
        ClearChassisValues(entry);
}

std::vector<std::string> ApplySlotZeroRule(ModEntry& entry)
{
    std::vector<std::string> notices;
    if (entry.m_nChassis == 1)
        return notices;
    if (MayGoIntoSlotZero(entry)) {
        if (entry.m_bHasExternalID)
            notices.emplace_back("ExternalID will be removed from the EDS, as the Module may be placed into slot 0.");
        // Runs for an absent keyword too, to remove leftover text and comments; only the notice
        // depends on the flag.
        ClearExternalID(entry);
        return notices;
    }
    if (entry.m_bHasQuery)
        notices.emplace_back("The Query entry will be removed from the EDS, as the Module may not be placed into slot 0.");
    ClearQuery(entry);
    if (entry.m_bHasGenericID)
        notices.emplace_back("GenericID will be removed from the EDS, as the Module may not be placed into slot 0.");
    ClearGenericID(entry);
    if (HasExactMatch(entry))
        notices.emplace_back(
            "ExternalIDExactMatch will be removed from the EDS, as the Module may not be placed into slot 0.");
    ClearExactMatch(entry);
    return notices;
}

std::vector<std::string> Normalise(ModEntry& entry)
{
    // Only 1 means chassis; any other value is made 0 below and treated as a module.
    if (entry.m_nChassis == 1) {
        ClearModuleValues(entry);
        if (!entry.m_bHasSlotDisplayRule)
            ClearSlotDisplayRule(entry);
        return {};
    }
    entry.m_nChassis = 0;
    ClearChassisValues(entry);
    if (!entry.m_bHasConnectingSlot)
        ClearConnectingSlot(entry);
    if (!entry.m_bHasExternalID)
        ClearExternalID(entry);
    if (!entry.m_bHasGenericID)
        ClearGenericID(entry);
    if (!HasExactMatch(entry))
        ClearExactMatch(entry);
    if (!entry.m_bHasQuery)
        ClearQuery(entry);
    // Comes last, so that keywords cleared above as absent raise no notice.
    return ApplySlotZeroRule(entry);
}

std::string WithoutBlanks(const std::string& slots)
{
    std::string result;
    result.reserve(slots.size());
    // Drops the blank character only; tabs stay. "1, 2, 5" becomes "1,2,5".
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(result), [](char c) { return c != ' '; });
    return result;
}

}  // namespace ModEditing
