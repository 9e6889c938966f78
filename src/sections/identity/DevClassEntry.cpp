/*
 * Holds the fields of a ClassN as one flat list of strings, and checks them against the known
 * classifications and the ports of the document. The field methods turn a field number into an
 * index of that list, and Validate reads the values through them. Port instances lie in a second
 * list of threes, and each one must name an entry of the port section. Copy and the state methods
 * move the values as one struct.
 */
#include "sections/identity/DevClassEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <string_view>

namespace {

// The public classifications, upper case, each between blanks. The UDP-only class is listed
// in both spellings the program offers for it.
constexpr std::string_view kPublicClassifications =
    " COMPONET CONTROLNET DEVICENET ETHERNETIP MODBUSTCP MODBUSSL ETHERNETIP_IN_CABINET ETHERNET_UDP_ONLY HART IOLINK"
    " ETHERNETIP_UDP_ONLY ";


}  // namespace

DevClassEntry::DevClassEntry()
{
    m_dwKind = EntryWord(EK_None, kSectionKindDeviceClassification);
    m_strKeywordStem = "Class";
    // The two strings are the comments of the keyword line. They are there even without a field,
    // because the fields are counted from index 2.
    m_fields.assign(2, std::string());
}

int DevClassEntry::GetFieldCount() const
{
    // Sizes 2, 5 and 8 give 0, 1 and 2 fields. The size is unsigned, so a list shorter than two is
    // caught before the subtraction could wrap.
    return m_fields.size() < 2 ? 0 : static_cast<int>((m_fields.size() - 2) / 3);
}

std::string DevClassEntry::GetFieldValue(int k) const
{
    if (k < 0 || k >= GetFieldCount())
        return {};
    // The text is the middle string of its three: field 0 is at index 3, field 1 at 6.
    return m_fields[3 + 3 * static_cast<size_t>(k)];
}

void DevClassEntry::SetSingleField(const std::string& value)
{
    m_fields.assign(2, std::string());
    m_fields.insert(m_fields.end(), {std::string(), value, std::string()});
}

void DevClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const DevClassEntry*>(source);
    // A source of another type leaves this entry as it is, its base part included.
    if (!entry)
        return;
    Entry::Copy(source, doc);
    DevClassEntryValues::operator=(*entry);
}

void DevClassEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string prefix = "[Device Classification] - " + GetKeyword();
    auto error = [&](const char* text) { log->AddMessage(ES_Error, prefix + text, 0); };

    int count = GetFieldCount();
    if (count == 0) {
        error(" - Does not contain any field.");
        return;
    }
    bool safetyEds = doc && doc->m_bSafety;
    for (int k = 0; k < count; ++k) {
        const std::string value = GetFieldValue(k);
        // The blanks around the word make the search match whole names: " HART " is found, " HAR "
        // is not.
        const std::string test = " " + ToUpper(Trim(value)) + " ";
        if (kPublicClassifications.find(test) != std::string_view::npos) {
            // Reported once, at the first field. A public name in a later field passes without a
            // message here.
            if (k == 0 && count > 1)
                error(" - Sub-classification of the public classifications is not allowed.");
            continue;
        }
        if (test == " SAFETY ") {
            // One message per field, the first that fits: outside a Safety EDS the position is not
            // looked at.
            if (!safetyEds)
                error(" - Safety is only allowed in a Safety EDS.");
            else if (k > 0)
                error(" - Safety shall not be used for sub-classification.");
            else if (count > 1)
                error(" - Sub-classification of Safety is not allowed.");
            continue;
        }
        // An empty value leaves just the two blanks. Only field 1 is required; an empty later
        // field goes on to CheckFieldKeyword.
        if (test == "  " && k == 0) {
            error(" - Required field keyword in field 1 is missing.");
            continue;
        }
        std::string message;
        int severity = CheckFieldKeyword(value, message);
        // A negative severity means there is nothing to log.
        if (severity >= 0)
            log->AddMessage(severity, prefix + message, 0);
    }

    Section* port = doc ? doc->FindSection(kSectionKindPort, 0) : nullptr;
    // The instance number is the middle string of each three, so the indexes are 1, 4, 7.
    for (size_t i = 1; i < m_portInstances.size(); i += 3) {
        const std::string& instance = m_portInstances[i];
        if (instance.empty()) {
            log->AddMessage(ES_Warning, prefix + " - Port Instance is empty.", 0);
            continue;
        }
        // Only a PortN names a port: the [Port] keyword entry reads "Port0" but is none. A PortN
        // kept whole by a section whose own class does not exist yet counts as there.
        const Entry* target = port ? port->FindReferencedEntry("Port" + instance) : nullptr;
        // Without a port section target is null and the error is logged; port is used only behind
        // a target that was found.
        if (!target || (!port->StandsIn(target) && target->GetEntryKindValue() != EntryKindValue(EK_Normal)))
            log->AddMessage(ES_Error, prefix + " - Port" + instance + " cannot be referenced.", 0);
    }
}

std::unique_ptr<ItemState> DevClassEntry::SaveState() const
{
    return SaveItemState<DevClassEntryValues>(*this);
}

void DevClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<DevClassEntryValues>(*this, state);
}
