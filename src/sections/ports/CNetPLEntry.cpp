/*
 * Holds the Delay1 entry: two delays as text and a link to the parameter that gives their units.
 * SetUnitsParam and RemoveLink keep that link consistent on both sides, and Copy finds the
 * matching parameter again in the target document. Validate checks the product type, the units
 * parameter and the delays, and reports to the log without stopping at the first error.
 */
#include "sections/ports/CNetPLEntry.h"

#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/objectclass/ValueCheck.h"
#include "sections/ports/DeviceProductType.h"
#include "sections/ports/KeywordEntryCopy.h"

namespace {

constexpr ItemKind kEntryWord = EntryWord(EK_KeywordEntry, kSectionKindControlNetPhysicalLayer);
constexpr int32_t kPhysicalLayerProductType = 50;

}  // namespace

CNetPLEntry::CNetPLEntry()
{
    m_dwKind = kEntryWord;
    m_strKeywordStem = "ControlNet Physical Layer";
}

const char* CNetPLEntry::KeywordName(CNetPLKeyword /*keyword*/)
{
    return "Delay1";
}

// The entry kind is tested first, so the data type is asked only of a ParamN.
bool CNetPLEntry::FitsUnits(const Entry& parameter)
{
    if (parameter.GetEntryKindValue() != EntryKindValue(EK_Normal))
        return false;
    const std::string type = HooksOf(parameter).dataTypeText(parameter);
    return IsStoredDataType(type, DT_SINT) || IsStoredDataType(type, DT_USINT);
}

// Whatever is not SINT is called USINT, so the answer means something only for a parameter that
// FitsUnits accepts.
const char* CNetPLEntry::UnitsTypeName(const Entry& parameter)
{
    return IsStoredDataType(HooksOf(parameter).dataTypeText(parameter), DT_SINT) ? "SINT" : "USINT";
}

void CNetPLEntry::SetUnitsParam(Entry* parameter)
{
    // The old link is undone before the new pointer is set. RemoveLink clears m_pUnitsParam when
    // it matches, so with the opposite order, setting the same parameter again would lose the
    // reference.
    if (Entry* old = m_pUnitsParam) {
        old->RemoveLink(this, 1);
        RemoveLink(old, 1);
    }
    m_pUnitsParam = parameter;
    if (!parameter)
        return;
    parameter->AddLink(this);
    AddLink(parameter);
}

// One removed link clears the reference whatever the count. An entry other than the units
// parameter goes straight to the base class.
void CNetPLEntry::RemoveLink(Entry* entry, int count)
{
    if (entry && entry == m_pUnitsParam)
        m_pUnitsParam = nullptr;
    Entry::RemoveLink(entry, count);
}

void CNetPLEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = CopyKeywordEntry(*this, source, doc);
    if (!entry)
        return;
    CNetPLValues::operator=(*entry);
    // The units parameter is the one of the same keyword in the document copied into.
    Entry* parameter = nullptr;
    // If the source uses Param7, the Param7 of doc is taken, never the source's own object, which
    // belongs to another document's links. Without a document, a [Params] section or that keyword,
    // the copy has no units.
    if (entry->m_pUnitsParam && doc)
        if (Section* params = doc->FindSection(kSectionKindParams, 0))
            parameter = params->FindEntryByKeyword(entry->m_pUnitsParam->GetKeyword());
    SetUnitsParam(parameter);
}

void CNetPLEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string p = "[ControlNet Physical Layer] - Delay1 - ";
    if (DeviceProductType(doc) != kPhysicalLayerProductType)
        log->AddMessage(ES_Error, "[ControlNet Physical Layer]: The Product Type in the [Device] section shall be 50.",
                        0);

    // A [Params] that keeps its keywords whole until it has a class of its own cannot tell a
    // parameter's kind and data type: the parameter counts as fitting.
    const Section* params = doc ? doc->FindSection(kSectionKindParams, 0) : nullptr;
    if (!m_pUnitsParam) {
        log->AddMessage(ES_Error, p + "Units: This required field is empty.", 0);
    } else if (!params || !params->KeepsEntriesWhole()) {
        // FitsUnits would refuse a wrong entry kind too; testing it here first gives the more
        // exact message.
        if (m_pUnitsParam->GetEntryKindValue() != EntryKindValue(EK_Normal))
            log->AddMessage(ES_Error, p + "Units: Only ParamN entries shall be referenced.", 0);
        else if (!FitsUnits(*m_pUnitsParam))
            log->AddMessage(ES_Error, p + "Units: This shall be an 8-bit parameter.", 0);
    }

    // Trims the stored text itself, so validating can change the entry's delays.
    auto delay = [&](std::string& text, const char* name) {
        text = Trim(text);
        const std::string prefix = p + name + ": ";
        if (text.empty())
            log->AddMessage(ES_Error, prefix + "This required field is empty.", 0);
        return LogValueCheck(log, prefix, text, kCheckUDINT);
    };
    // Both delays are checked before they are compared, so each gets its own messages even if the
    // other is wrong.
    const bool minValid = delay(m_strMinDelay, "Min Delay Per Unit");
    const bool maxValid = delay(m_strMaxDelay, "Max Delay Per Unit");
    bool ok = true;
    // Compared as numbers and only when both are valid, which is why ok is not looked at. A
    // minimum of 20 with a maximum of 10 is reported; 10 and 10 passes.
    if (minValid && maxValid &&
        NumberParsing::ParseUInt32(m_strMinDelay, ok) > NumberParsing::ParseUInt32(m_strMaxDelay, ok))
        log->AddMessage(ES_Error, p + "Delay range is reversed. Min Delay > Max Delay.", 0);
}

std::unique_ptr<ItemState> CNetPLEntry::SaveState() const
{
    // The units pointer is not part of CNetPLValues, so it is named apart, and RestoreState must
    // name the same members.
    return SaveItemState<CNetPLValues>(*this, std::tuple(&CNetPLEntry::m_pUnitsParam));
}

void CNetPLEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<CNetPLValues>(*this, state, std::tuple(&CNetPLEntry::m_pUnitsParam));
}
