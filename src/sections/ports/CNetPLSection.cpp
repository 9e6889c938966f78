/*
 * Loads, writes and completes a section whose content is one entry: a units parameter and two
 * delays. Parse turns the units text into a pointer to an entry of [Params], so that section must
 * already be in the document; WriteKeywords goes the other way and writes the keyword of that
 * entry. The delays stay text from reading to editing and become numbers only when written.
 * DumpEDS stands in front of WriteKeywords and holds the section back while the units pointer is
 * unset.
 */
#include "sections/ports/CNetPLSection.h"

#include "model/EDSDocument.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

namespace {

constexpr int kHeaderBehindColumn = 32;

}  // namespace

CNetPLSection::CNetPLSection(EDSDocument& document) : KeywordEntrySection(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindControlNetPhysicalLayer, document);
    m_strSectionKeyword = "ControlNet Physical Layer";
    m_nHeaderBehindColumn = kHeaderBehindColumn;
}

std::unique_ptr<CNetPLEntry> CNetPLSection::MakeKeywordEntry()
{
    return std::make_unique<CNetPLEntry>();
}

bool CNetPLSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    const std::string& sec = m_strSectionKeyword;
    // The units are kept as a pointer to a parameter entry, so without this section there is
    // nothing to link to and reading stops before an entry is made.
    Section* params = GetDocument().FindSection(kSectionKindParams, 0);
    if (!params) {
        GetHost().ShowMessage("[" + sec + "] - [Params] section is missing.");
        return false;
    }
    auto entry = MakeKeywordEntry();
    GetKeywordComments(parser, sec, &entry->m_headerComments.before, &entry->m_headerComments.behind);
    bool read = ReadKeywords(parser, CPK_Count, [&](const KeywordRow& row, CNetPLKeyword /*keyword*/) {
        const std::string prefix = "[" + sec + "] - " + row.keyword;
        const RowFields& f = row.fields;
        entry->m_keywordComments = row.comments;
        // Stem and number are fixed, whatever spelling the row has, and agree with the Delay1 that
        // WriteKeywords writes.
        entry->m_strKeywordStem = "Delay";
        entry->m_nNumber = 1;
        if (f.GetCount() > CPF_Count)
            GetHost().ShowMessage(prefix + " - Too many fields. They will be removed.");
        // Both limits are needed: surplus fields have no slot in m_fieldComments, and a short row
        // has fewer fields than slots. The slots count from 0, the fields of a row from 1.
        for (int k = 0; k < CPF_Count && k < f.GetCount(); ++k)
            entry->m_fieldComments[static_cast<size_t>(k)] = f.TakeComments(k + 1);
        const std::string units = f.TakeText(CPF_Units + 1);
        // Empty units leave the pointer unset without a box, an unknown name leaves it unset with
        // one. Either way the row counts as read and the delays are still taken.
        if (Entry* parameter = units.empty() ? nullptr : params->FindEntryByKeyword(units))
            entry->SetUnitsParam(parameter);
        else if (!units.empty())
            GetHost().ShowMessage(prefix + " - Units cannot be referenced. This field value has been deleted.");
        entry->m_strMinDelay = f.GetText(CPF_MinDelay + 1);
        entry->m_strMaxDelay = f.GetText(CPF_MaxDelay + 1);
        return true;
    });
    if (!read)
        return false;
    // The entry is handed over only after the keywords were read, so a failed read adds no
    // half-filled entry.
    AddEntry(std::move(entry), nullptr);
    return true;
}

void CNetPLSection::DumpEDS(TextWriter* file)
{
    const CNetPLEntry* entry = GetKeywordEntry();
    if (!entry || !entry->m_pUnitsParam)
        return;
    KeywordEntrySection::DumpEDS(file);
}

void CNetPLSection::WriteKeywords(TextWriter* file, const CNetPLEntry& entry)
{
    using KeywordLines::kCommentBehindColumn;
    using KeywordLines::kFieldIndent;
    auto field = [&](CNetPLField k, const std::string& line) {
        const CommentPair& comments = entry.m_fieldComments[static_cast<size_t>(k)];
        KeywordLines::WriteLine(file, comments.before, line, comments.behind, kFieldIndent, kCommentBehindColumn);
    };
    auto delay = [](const std::string& text) {
        bool ok = true;
        return NumberParsing::ParseUInt32(text, ok);
    };
    KeywordLines::WriteLine(file, entry.m_keywordComments.before, "        Delay1 =", entry.m_keywordComments.behind);
    // The three calls give the field order in the file; the last field ends the entry with a
    // semicolon, the others with a comma.
    field(CPF_Units, fmt::sprintf("                %s,", entry.m_pUnitsParam ? entry.m_pUnitsParam->GetKeyword() : ""));
    field(CPF_MinDelay, fmt::sprintf("                %u,", delay(entry.m_strMinDelay)));
    field(CPF_MaxDelay, fmt::sprintf("                %u;", delay(entry.m_strMaxDelay)));
}

std::unique_ptr<ItemState> CNetPLSection::SaveState() const
{
    return SaveItemState(*this);
}

void CNetPLSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}

void CNetPLSection::FillRequiredValues()
{
    CNetPLEntry* entry = GetKeywordEntry();
    if (!entry)
        return;
    // Only blank delays, spaces included, are replaced, so a text already entered stays.
    for (std::string* delay : {&entry->m_strMinDelay, &entry->m_strMaxDelay})
        if (Trim(*delay).empty())
            *delay = "0";
}
