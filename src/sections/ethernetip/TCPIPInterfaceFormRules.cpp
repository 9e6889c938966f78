/*
 * Gives the form its decisions as plain functions without any state of their own. The revision
 * number decides whether numbered entries may stay, and IsListed decides which entries that
 * concerns, so the list shown and the entries removed follow one rule.
 */
#include "sections/ethernetip/TCPIPInterfaceFormRules.h"

#include "model/ItemKind.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/ethernetip/ENetQCOEntry.h"
#include "sections/ethernetip/ENetQCTEntry.h"

namespace TCPIPInterfaceFormRules {

uint32_t RevisionNumber(std::string_view revision)
{
    bool ok = true;
    uint32_t number = NumberParsing::ParseUInt32(revision, ok);
    return ok ? number : 0;
}

bool AllowsNumberedEntries(uint32_t revision)
{
    return revision > 1;
}

bool IsListed(const Entry& entry)
{
    return !entry.IsVendorSpecific() && entry.GetEntryKindValue() != EntryKindValue(EK_KeywordEntry);
}

std::vector<Entry*> EntriesRemovedByRevision(const Section& section, uint32_t revision)
{
    std::vector<Entry*> removed;
    if (AllowsNumberedEntries(revision))
        return removed;
    // GetEntry ends the loop by returning null. The pointers collected still belong to the
    // section; nothing is removed here.
    for (int i = 0; Entry* entry = section.GetEntry(i); ++i)
        if (IsListed(*entry))
            removed.push_back(entry);
    return removed;
}

std::array<std::string, 4> RowTexts(const Entry& entry)
{
    std::array<std::string, 4> row{entry.GetKeyword(), {}, {}, {}};
    if (const auto* target = dynamic_cast<const ENetQCTEntry*>(&entry)) {
        row[1] = target->m_strReadyTime;
        row[2] = target->m_strCipTime;
    } else if (const auto* originator = dynamic_cast<const ENetQCOEntry*>(&entry)) {
        row[3] = originator->m_strOriginationTime;
    }
    return row;
}

std::string PortFieldsRefusal(std::array<std::string, IANAPortAdminSet::kFields>& texts)
{
    bool missing = false;
    // The loop does not stop at the first empty text, so all texts come back trimmed even when the
    // result is a refusal.
    for (std::string& text : texts) {
        text = Trim(text);
        missing = missing || text.empty();
    }
    return missing ? kPortFieldsRequired : std::string();
}

}  // namespace TCPIPInterfaceFormRules
