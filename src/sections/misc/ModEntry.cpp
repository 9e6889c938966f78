/*
 * Holds the module or chassis entry: its link to the entry that gives the slot display rule, its
 * copying and saved state, and the checks of its values. Validate takes the chassis checks or
 * hands a module to CheckModule, which calls CheckRack for each rack record. Both put their values
 * through ValueCheck, which stops at the first finding for a value. The rule pointer lives outside
 * ModEntryValues, so copying and saving handle it separately.
 */
#include "sections/misc/ModEntry.h"

#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/FieldGlance.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/misc/EntryReference.h"
#include "sections/misc/FieldCheck.h"

#include "model/MessageHead.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace {

// Indexed by ModKeyword, so the names must stand in the order of that enum.
constexpr std::array<const char*, MK_Count> kKeywordNames = {
    "Width", "Query", "DefineSlotsInRack", "ExternalID", "ExternalIDExactMatch", "GenericID", "SlotDisplayRule",
};

constexpr CheckTypeCode kUSInt = CipType::kUSINT;
constexpr CheckTypeCode kUInt = CipType::kUINT;
constexpr CheckTypeCode kString = CipType::kSTRING;
// The type code used for GenericID, ExternalID and the Empty Slot ID.
constexpr CheckTypeCode kHexPairs = 0xF4;

// The checks of one value: empty, then its type, then its range. Each answers whether the
// value passed, so that the next one runs only then. The message prefix is joined only for a
// message: nearly every value passes.
class ValueCheck {
public:
    // Keeps a view of the value and a reference to the log, so both must outlive the check.
    ValueCheck(CErrorLog& log, const MessageHead& prefix, std::string_view value)
        : m_log(log), m_prefix(prefix), m_value(value)
    {
    }

    // White space alone counts as empty. After an earlier failure it answers false without a
    // second message.
    bool Required(const char* text = "This required field is empty.")
    {
        if (!m_bPassed || !TrimView(m_value).empty())
            return m_bPassed;
        return Fail(ES_Error, text);
    }

    bool Type(CheckTypeCode type)
    {
        if (!m_bPassed)
            return false;
        // The quick test comes first. Only a value it does not pass has its prefix joined and goes
        // to LogFieldCheck, whose answer then decides.
        m_bPassed = FieldGlance::Passes(m_value, type) || LogFieldCheck(m_log, m_prefix.Join(), m_value, type);
        return m_bPassed;
    }

    // The value read as a number, for the range rules after Type.
    uint32_t Number() const
    {
        // The outcome of the conversion is ignored, so the number means something only after Type
        // has passed for an integer type.
        bool ok = true;
        return EDSItem::ParseUInt32(m_value, ok);
    }

    bool Range(bool inRange, int severity, std::string_view text)
    {
        if (!m_bPassed || inRange)
            return m_bPassed;
        return Fail(severity, text);
    }

private:
    bool Fail(int severity, std::string_view text)
    {
        m_log.AddMessage(severity, m_prefix + text, 0);
        m_bPassed = false;
        return false;
    }

    CErrorLog& m_log;
    MessageHead m_prefix;
    std::string_view m_value;
    bool m_bPassed = true;
};

// text without the white space at its start.
std::string_view LeftTrimmed(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

void CheckRack(CErrorLog& log, const RackRecord& rack, size_t index)
{
    // "[Modular] - Rack12"
    char name[32] = "[Modular] - Rack";
    // The length is found by the zero behind the stem. The stem has 16 characters and the number
    // at most 10 digits, so 26 of the 32 are used at most. Racks count from 1 in messages: index 0
    // gives Rack1.
    const size_t stem = std::string_view(name).size();
    const std::string_view r(name, static_cast<size_t>(
                                       std::to_chars(name + stem, std::end(name), static_cast<unsigned>(index + 1)).ptr -
                                       name));
    constexpr std::string_view outOfRange = "Field value is out of range (1-65535).";
    {
        ValueCheck v(log, {r, " - Vendor ID: "}, rack.m_strVendorID);
        // The chain stops at the first failure, so each value gets one message at most from it.
        // The type admits 0, which is why 0 is refused separately; the product type below has no
        // such rule.
        v.Required() && v.Type(kUInt) && v.Range(v.Number() != 0, ES_Error, outOfRange);
    }
    {
        ValueCheck v(log, {r, " - Product Type: "}, rack.m_strProductType);
        v.Required() && v.Type(kUInt);
    }
    {
        ValueCheck v(log, {r, " - Product Code: "}, rack.m_strProductCode);
        v.Required() && v.Type(kUInt) && v.Range(v.Number() != 0, ES_Error, outOfRange);
    }
    {
        ValueCheck v(log, {r, " - Major Revision: "}, rack.m_strMajorRevision);
        v.Required() && v.Type(kUSInt) &&
            v.Range(v.Number() >= 1 && v.Number() <= 127, ES_Error, "Field value is out of range (1-127).");
    }
    {
        ValueCheck v(log, {r, " - Minor Revision: "}, rack.m_strMinorRevision);
        v.Required() && v.Type(kUSInt) && v.Range(v.Number() != 0, ES_Error, "Field value is out of range (1-255).");
    }
    const std::string_view slots = LeftTrimmed(rack.m_strLegalSlots);
    if (slots.empty()) {
        log.AddMessage(ES_Error, std::string(r) + " - No Legal Slot is specified.", 0);
        return;
    }
    const MessageHead head{r, " - Legal Slots: "};
    // "1,,3" gives the pieces 1, empty and 3, and the empty one is an error. A comma at the end
    // also leaves an empty last piece. A bad piece does not stop the loop, so each one is
    // reported.
    size_t start = 0;
    while (true) {
        size_t comma = slots.find(',', start);
        // Without a further comma the length is npos, which takes the rest of the text. After a
        // comma at the very end, start equals the size, which substr still accepts.
        const std::string_view piece =
            LeftTrimmed(slots.substr(start, comma == std::string_view::npos ? comma : comma - start));
        ValueCheck v(log, head, piece);
        v.Required("Required field is empty.") && v.Type(kUInt);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
}

void CheckModule(CErrorLog& log, const ModEntry& e)
{
    {
        ValueCheck v(log, "[Modular] - Width - Field 1: ", e.m_strSlotsConsumed);
        v.Required() && v.Type(kUInt) && v.Range(v.Number() != 0, ES_Warning, "Field value is 0.");
    }
    // Checked for its type only: there is no test for an empty value with a message of its own.
    if (e.m_bHasConnectingSlot) {
        ValueCheck v(log, "[Modular] - Width - Field 2: ", e.m_strConnectingSlot);
        v.Type(kUInt);
    }
    if (e.m_racks.empty())
        log.AddMessage(ES_Error, "[Modular] - A Rack entry is missing.", 0);
    for (size_t i = 0; i < e.m_racks.size(); ++i)
        CheckRack(log, e.m_racks[i], i);
    if (e.m_bHasGenericID) {
        ValueCheck v(log, "[Modular] - GenericID - ", e.m_strGenericID);
        v.Required() && v.Type(kHexPairs);
    }
    if (e.m_bHasQuery) {
        {
            ValueCheck v(log, "[Modular] - Query - Query Path: ", e.m_strQueryPath);
            v.Required() && v.Type(kString);
        }
        if (e.m_strQueryService.empty() || e.m_strQueryService == "<none>")
            log.AddMessage(ES_Error, "[Modular] - Query - Query Service: Any service must be selected.", 0);
        // Two checks look at this value because their wording differs: the empty and range
        // messages carry the field name in their own text, the type message in its prefix. A
        // failure in the second is unknown to the first, so lengthPassed carries it on to the
        // range check.
        ValueCheck length(log, "[Modular] - Query - ", e.m_strModuleIDLength);
        bool lengthPassed = length.Required("Module ID Length: This required field is empty.");
        if (lengthPassed) {
            ValueCheck type(log, "[Modular] - Query - Module ID Length: ", e.m_strModuleIDLength);
            lengthPassed = type.Type(kUSInt);
        }
        lengthPassed = lengthPassed && length.Range(length.Number() >= 1 && length.Number() <= 16, ES_Error,
                                                    "Module ID Length shall be in the range of 1 to 16.");
        ValueCheck v(log, "[Modular] - Query - Empty Slot ID: ", e.m_strEmptySlotID);
        // Pairs with one separator between them take 3n - 1 characters: "0A 1B 2C" has 8, and (8 +
        // 1) / 3 = 3. The comparison waits for a valid length, so that a wrong one is not reported
        // twice.
        if (v.Required() && v.Type(kHexPairs) && lengthPassed &&
            (e.m_strEmptySlotID.size() + 1) / 3 != length.Number())
            log.AddMessage(ES_Error, "[Modular] - Query - The length of the Empty Slot ID shall be the Module ID Length.",
                           0);
    }
    if (e.m_bHasExternalID) {
        ValueCheck v(log, "[Modular] - ExternalID - ", e.m_strExternalID);
        v.Required() && v.Type(kHexPairs);
    }
}

}  // namespace

ModEntry::ModEntry()
{
    m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindModular);
    m_strKeywordStem = "Modular";
}

ModEntry::~ModEntry() = default;

const char* ModEntry::KeywordName(ModKeyword keyword)
{
    return keyword >= 0 && keyword < MK_Count ? kKeywordNames[static_cast<size_t>(keyword)] : "";
}

void ModEntry::SetSlotDisplayRule(Entry* target)
{
    // Setting the same target again must not unlink it and link it anew.
    if (target == m_pSlotDisplayRule)
        return;
    Entry* old = m_pSlotDisplayRule;
    // Stored before the old target is unlinked: should that call come back to RemoveLink here, it
    // no longer matches the pointer and leaves the new target alone.
    m_pSlotDisplayRule = target;
    if (old)
        old->RemoveLink(this, 1);
    if (target)
        target->AddLink(this);
}

void ModEntry::RemoveLink(Entry* entry, int count)
{
    // Only the pointer goes; the flag that the keyword is present stays, and Validate then warns
    // that the rule is not referenced.
    if (entry && entry == m_pSlotDisplayRule)
        m_pSlotDisplayRule = nullptr;
    Entry::RemoveLink(entry, count);
}

void ModEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const ModEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    ModEntryValues::operator=(*entry);
    const Entry* rule = entry->GetSlotDisplayRule();
    // The rule must point into doc and not into the source's document, so its counterpart is
    // sought there. The setter also releases the rule this entry had before.
    SetSlotDisplayRule(rule ? EntryReference::Counterpart(doc, *rule) : nullptr);
}

void ModEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    // Applies to chassis and module alike, and is skipped without a document.
    if (doc && doc->m_networkType == NetworkType::DeviceNet && !doc->FindSection(kSectionKindDeviceClassification, 0))
        log->AddMessage(ES_Error, "[Device Classification] - This conditional section is missing.", 0);
    // Any value but 1 is checked as a module, just as ModEditing::Normalise reads it.
    if (m_nChassis != 1) {
        CheckModule(*log, *this);
        return;
    }
    // Too large is an error, 0 only a warning.
    if (m_nSlotsInRack > 65535)
        log->AddMessage(ES_Error, "[Modular] - DefineSlotsInRack - Field value is out of range (0-65535).", 0);
    if (m_nSlotsInRack == 0)
        log->AddMessage(ES_Warning, "[Modular] - DefineSlotsInRack - Field value is 0.", 0);
    if (m_bHasSlotDisplayRule && !m_pSlotDisplayRule)
        log->AddMessage(ES_Warning, "[Modular] - SlotDisplayRule - Is not referenced.", 0);
}

std::unique_ptr<ItemState> ModEntry::SaveState() const
{
    // The pointer is named separately because ModEntryValues does not contain it; RestoreState
    // must name the same member.
    return SaveItemState<ModEntryValues>(*this, std::tuple(&ModEntry::m_pSlotDisplayRule));
}

void ModEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ModEntryValues>(*this, state, std::tuple(&ModEntry::m_pSlotDisplayRule));
}
