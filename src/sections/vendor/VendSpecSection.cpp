#include "sections/vendor/VendSpecSection.h"

#include "model/CErrorLog.h"
#include "model/EDSDocument.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

namespace {

constexpr ItemKind kVendSpecSectionWord = 0x01000077;
constexpr int kHeaderCommentColumn = 16;

}  // namespace

VendSpecSection::VendSpecSection(EDSDocument& document) : Section(document)
{
    m_dwKind = kVendSpecSectionWord;
    m_strSectionKeyword = fmt::sprintf("%d_Vendor_Section", document.m_nVendorID);
}

void VendSpecSection::Copy(const EDSItem* source, CTARNODoc* doc)
{
    Section::Copy(source, doc);
    if (const auto* section = dynamic_cast<const VendSpecSection*>(source)) {
        m_strCommentBehind = section->m_strCommentBehind;
        m_strCommentBefore = section->m_strCommentBefore;
    }
}

void VendSpecSection::Validate(CErrorLog* log, CTARNODoc* doc)
{
    if (!log)
        return;
    std::string message;
    int severity = CheckSectionKeyword(m_strSectionKeyword, &message);
    if (severity != -1)
        log->AddMessage(severity, message, 0);

    // Every keyword here is vendor-specific; only its repetition is judged here.
    std::string seen = " ";
    std::string sectionName = "[" + m_strSectionKeyword + "]";
    int count = GetEntryListSize();
    for (int i = 0; i < count; ++i) {
        const auto* entry = dynamic_cast<const NewVendSpecEntry*>(GetEntry(i));
        if (!entry)
            continue;
        std::string keyword = entry->GetKeyword();
        std::string upper = ToUpper(Trim(keyword));
        if (seen.find(" " + upper + " ") != std::string::npos) {
            log->AddMessage(ES_Error, sectionName + " - " + keyword + " - Duplicate Entry.", 0);
            continue;
        }
        seen += upper + " ";
        entry->ReportUnknownKeyword(log, doc, sectionName);
    }
}

void VendSpecSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteComment(0, 0, m_strCommentBefore, file);
    std::string header = fmt::sprintf("[%s]", m_strSectionKeyword);
    file->Write(header);
    WriteComment(static_cast<int>(header.size()), kHeaderCommentColumn, m_strCommentBehind, file);
    WriteVendSpecEntries(file);
    file->Write("\n");
}

bool VendSpecSection::Parse(NewEDSParser* parser, CTARNODoc* /*doc*/)
{
    KeepAllKeywordsFromParser(parser, &m_strCommentBefore, &m_strCommentBehind);
    return true;
}

Entry* VendSpecSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    return AddVendSpecEntry(std::move(entry));
}
