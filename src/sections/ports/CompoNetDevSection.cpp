/*
 * Reads, writes and guards the section that holds one device category. Parse fills a fresh entry
 * and adds it at the end; a bad category is reported and dropped, but does not fail the load.
 * Other code depends on the result: the entry of [CompoNet_IO] looks this section up to decide
 * which infos it needs, which is why DeleteRefusal ties the two sections together.
 */
#include "sections/ports/CompoNetDevSection.h"

#include "model/EDSDocument.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"

#include <fmt/printf.h>

namespace {

// The category is parsed as an unsigned number, so this one upper limit is the whole range test.
constexpr uint32_t kLastCategory = CDC_Repeater;

}  // namespace

CompoNetDevSection::CompoNetDevSection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindCompoNetDevice, document);
    m_strSectionKeyword = "CompoNet_Device";
    // The comment behind the header starts 8 columns in, whatever the header's length.
    m_nHeaderStartColumn = 8;
}

std::unique_ptr<CompoNetDevEntry> CompoNetDevSection::MakeKeywordEntry()
{
    return std::make_unique<CompoNetDevEntry>();
}

void CompoNetDevSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The constructor made this word for the section's own document. It is put back after the base
    // copy, so that a source from another document cannot bring in its own.
    const ItemKind word = m_dwKind;
    KeywordEntrySection::Copy(source, doc);
    m_dwKind = word;
}

bool CompoNetDevSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    auto entry = MakeKeywordEntry();
    GetKeywordComments(parser, m_strSectionKeyword, &entry->m_headerComments.before, &entry->m_headerComments.behind);
    const std::string& sec = m_strSectionKeyword;
    bool read = ReadKeywords(parser, CDK_Count, [&](const KeywordRow& row, CompoNetDevKeyword /*keyword*/) {
        const std::string prefix = "[" + sec + "] - " + row.keyword;
        if (row.fields.GetCount() > 1)
            GetHost().ShowMessage(prefix + " - Too many fields. They will be removed.");
        // The comment behind the keyword goes above the line, with the one before it.
        entry->m_categoryComments = row.JoinedComments();
        // Set first, so that each way out below that finds no usable number leaves the category
        // unspecified.
        entry->m_nDeviceCategory = CDC_NotSpecified;
        const std::string text = row.fields.TakeText(1);
        if (text.empty())
            return true;
        bool ok = true;
        uint32_t category = NumberParsing::ParseUInt32(text, ok);
        // For example, 7 is kept as a repeater, while 8 gets the range box and the category stays
        // -1.
        if (!ok)
            GetHost().ShowMessage(prefix + " - Field value has wrong data type. It has been deleted.");
        else if (category > kLastCategory)
            GetHost().ShowMessage(prefix + " - Field value is out of range (0-7). It has been deleted.");
        else
            entry->m_nDeviceCategory = static_cast<int32_t>(category);
        // True also after a deleted value: the box has told the user, and reading goes on.
        return true;
    });
    if (!read)
        return false;
    AddEntry(std::move(entry), nullptr);
    return true;
}

void CompoNetDevSection::WriteKeywords(TextWriter* file, const CompoNetDevEntry& entry)
{
    KeywordLines::WriteLine(file, entry.m_categoryComments.before,
                            fmt::sprintf("        Device_Category = %i;", entry.m_nDeviceCategory),
                            entry.m_categoryComments.behind);
}

std::string CompoNetDevSection::DeleteRefusal() const
{
    // An empty text means the section may be deleted. The infos of [CompoNet_IO] are checked
    // against the category kept here, and Validate there reports an error when infos exist without
    // this section.
    return GetDocument().FindSection(kSectionKindCompoNetIO, 0) ? "Sorry, you must delete the [CompoNet_IO] section at first."
                                                                 : std::string();
}

std::unique_ptr<ItemState> CompoNetDevSection::SaveState() const
{
    return SaveItemState(*this);
}

void CompoNetDevSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}

void CompoNetDevSection::FillRequiredValues()
{
    // A category that was already set is left alone.
    if (CompoNetDevEntry* entry = GetKeywordEntry(); entry && entry->m_nDeviceCategory == CDC_NotSpecified)
        entry->m_nDeviceCategory = CDC_Master;
}
