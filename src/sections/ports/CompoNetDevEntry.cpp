/*
 * Holds the device category and checks it against the rest of the document. The values live in a
 * base struct of their own, so copying, saving and restoring each treat them as one block.
 * Validate looks beyond the entry: slaves need the [CompoNet_IO] section, and a repeater needs a
 * matching product type in [Device].
 */
#include "sections/ports/CompoNetDevEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/StateParts.h"
#include "sections/ports/DeviceProductType.h"
#include "sections/ports/KeywordEntryCopy.h"

namespace {

constexpr ItemKind kEntryWord = EntryWord(EK_KeywordEntry, kSectionKindCompoNetDevice);
// The message in Validate spells this number out, so the two must change together.
constexpr int32_t kRepeaterProductType = 38;

}  // namespace

CompoNetDevEntry::CompoNetDevEntry()
{
    m_dwKind = kEntryWord;
    m_strKeywordStem = KeywordName(CDK_DeviceCategory);
}

const char* CompoNetDevEntry::KeywordName(CompoNetDevKeyword /*keyword*/)
{
    return "Device_Category";
}

void CompoNetDevEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The values are assigned only when the helper returns an entry; the qualified operator=
    // touches the values alone.
    if (const auto* entry = CopyKeywordEntry(*this, source, doc))
        CompoNetDevValues::operator=(*entry);
}

void CompoNetDevEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    if (m_nDeviceCategory == CDC_NotSpecified)
        log->AddMessage(ES_Error, "[CompoNet_Device] - Device_Category - Not specified.", 0);
    // Categories 1 to 6 count as slaves; 0 (master) and 7 (repeater) do not.
    bool slave =
        CompoNetCategories::IsWordSlave(m_nDeviceCategory) || CompoNetCategories::IsBitSlave(m_nDeviceCategory);
    if (slave && doc && !doc->FindSection(kSectionKindCompoNetIO, 0))
        log->AddMessage(ES_Error, "[CompoNet_IO] - This conditional section is missing.", 0);
    if (m_nDeviceCategory == CDC_Repeater && DeviceProductType(doc) != kRepeaterProductType)
        log->AddMessage(ES_Error,
                        "[CompoNet_Device]: The Product Type in the [Device] section shall be 38 for a Repeater.", 0);
}

std::unique_ptr<ItemState> CompoNetDevEntry::SaveState() const
{
    return SaveItemState<CompoNetDevValues>(*this);
}

void CompoNetDevEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<CompoNetDevValues>(*this, state);
}
