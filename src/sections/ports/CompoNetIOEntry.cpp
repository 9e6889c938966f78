/*
 * Holds the input and output infos of a CompoNet slave and checks them against the device
 * category. The two infos lie in separate members; InfoOf gathers those of one keyword into a set
 * of references, so that reading, writing and checking can run the same code for both. Validate
 * fetches the category from [CompoNet_Device] in the document each time, so no copy of it can go
 * stale here.
 */
#include "sections/ports/CompoNetIOEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/StateParts.h"
#include "sections/ports/CompoNetDevEntry.h"
#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/KeywordEntryCopy.h"

namespace {

constexpr ItemKind kEntryWord = EntryWord(EK_KeywordEntry, kSectionKindCompoNetIO);

}  // namespace

CompoNetIOEntry::CompoNetIOEntry()
{
    m_dwKind = kEntryWord;
    m_strKeywordStem = "CompNet_IO";
}

const char* CompoNetIOEntry::KeywordName(CompoNetIOKeyword keyword)
{
    return keyword == CIK_OutputInfo ? "CompoNet_Output_Info" : "CompoNet_Input_Info";
}

// Writing through the result changes this entry, so the result must not outlive it. Field comments
// lie in pairs of unit and length: input uses slots 0 and 1, output (k = 1) slots 2 and 3.
CompoNetIOEntry::Info CompoNetIOEntry::InfoOf(CompoNetIOKeyword keyword)
{
    const bool output = keyword == CIK_OutputInfo;
    const size_t k = output ? 1 : 0;
    return {output ? m_bOutputInfo : m_bInputInfo,
            output ? m_nOutputUnit : m_nInputUnit,
            output ? m_strOutputLength : m_strInputLength,
            m_keywordComments[k],
            m_fieldComments[2 * k],
            m_fieldComments[2 * k + 1]};
}

void CompoNetIOEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    if (const auto* entry = CopyKeywordEntry(*this, source, doc))
        CompoNetIOValues::operator=(*entry);
}

void CompoNetIOEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    // Null without a document, without the section, or when the section found is of another type;
    // the category then counts as not specified.
    const auto* device =
        doc ? dynamic_cast<const CompoNetDevSection*>(doc->FindSection(kSectionKindCompoNetDevice, 0)) : nullptr;
    const CompoNetDevEntry* deviceEntry = device ? device->GetKeywordEntry() : nullptr;
    const int category = deviceEntry ? deviceEntry->m_nDeviceCategory : CDC_NotSpecified;
    auto prefix = [](CompoNetIOKeyword keyword) { return std::string("[CompoNet_IO] - ") + KeywordName(keyword); };

    // Category 3 asks for both infos, 5 for the output only. With the section there but its
    // category unspecified, neither is asked for.
    if (device) {
        if (CompoNetCategories::NeedsInput(category) && !m_bInputInfo)
            log->AddMessage(ES_Error, prefix(CIK_InputInfo) + " - This conditional entry is missing.", 0);
        if (CompoNetCategories::NeedsOutput(category) && !m_bOutputInfo)
            log->AddMessage(ES_Error, prefix(CIK_OutputInfo) + " - This conditional entry is missing.", 0);
    } else if (m_bInputInfo || m_bOutputInfo) {
        // Asked for only when an info is present; an entry without infos needs no category.
        log->AddMessage(ES_Error, "[CompoNet_Device] - This section is missing.", 0);
    }
    for (CompoNetIOKeyword keyword : {CIK_InputInfo, CIK_OutputInfo}) {
        Info info = InfoOf(keyword);
        if (!info.present)
            continue;
        // A missing unit is an error, but a unit other than bits for a bit slave only a warning,
        // although ReadUnit changes such a unit to bits when a file is read.
        if (info.unit == CLU_NotSpecified)
            log->AddMessage(ES_Error, prefix(keyword) + " - Length Unit: Not Specified.", 0);
        else if (device && CompoNetCategories::IsBitSlave(category) && info.unit != CLU_Bits)
            log->AddMessage(ES_Warning, prefix(keyword) + " - Length Unit: 'bits' is recommended for Bit slaves.", 0);
    }
}

std::unique_ptr<ItemState> CompoNetIOEntry::SaveState() const
{
    return SaveItemState<CompoNetIOValues>(*this);
}

void CompoNetIOEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<CompoNetIOValues>(*this, state);
}
