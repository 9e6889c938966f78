/*
 * Keeps a section as a list of vendor-specific entries plus one pair of header comments. Parse
 * takes in the keywords and the comments around the header, and DumpEDS writes the header, the
 * entries and a closing line break. Validate checks the section's name and looks for repeated
 * keywords. The header comments are the one field added to Section, so Copy, SaveState and
 * RestoreState each have to carry them.
 */
#include "sections/vendor/VendSpecSection.h"

#include "model/CErrorLog.h"
#include "model/EDSDocument.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

#include <string>
#include <unordered_set>

VendSpecSection::VendSpecSection(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindVendorSpecific, document);
    m_strSectionKeyword = fmt::sprintf("%d_Vendor_Section", document.GetVendorID());
}

void VendSpecSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    Section::Copy(source, doc);
    // The base class does not know the header comments, so they are copied here; a source of
    // another class leaves them as they are.
    if (const auto* section = dynamic_cast<const VendSpecSection*>(source)) {
        m_headerComments.behind = section->m_headerComments.behind;
        m_headerComments.before = section->m_headerComments.before;
    }
}

void VendSpecSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    std::string message;
    int severity = CheckSectionKeyword(m_strSectionKeyword, &message);
    // A severity of -1 means that there is nothing to log about the name.
    if (severity != -1)
        log->AddMessage(severity, message, 0);

    // Every keyword here is vendor-specific; only its repetition is judged here.
    std::unordered_set<std::string> seen;
    std::string sectionName = "[" + m_strSectionKeyword + "]";
    int count = GetEntryListSize();
    for (int i = 0; i < count; ++i) {
        const auto* entry = dynamic_cast<const NewVendSpecEntry*>(GetEntry(i));
        if (!entry)
            continue;
        CErrorLog::ItemScope scope(log, *this, entry);
        std::string keyword = entry->GetKeyword();
        // The trimmed upper-case form serves the comparison only: "Abc " and "ABC" count as one
        // keyword, while the message shows the keyword as the entry gives it.
        std::string upper = ToUpper(Trim(keyword));
        if (!seen.insert(upper).second) {
            log->AddMessage(ES_Error, sectionName + " - " + keyword + " - Duplicate Entry.", 0);
            // A repeated entry gets the duplicate error alone. Three equal keywords give two such
            // errors and one call of ReportUnknownKeyword, for the first of them.
            continue;
        }
        entry->ReportUnknownKeyword(log, doc, sectionName);
    }
}

void VendSpecSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    WriteVendSpecEntries(file);
    file->Write("\n");
}

bool VendSpecSection::Parse(NewEDSParser* parser)
{
    KeepAllKeywordsFromParser(parser, &m_headerComments.before, &m_headerComments.behind);
    return true;
}

Entry* VendSpecSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    return AddVendSpecEntry(std::move(entry));
}

std::unique_ptr<ItemState> VendSpecSection::SaveState() const
{
    // RestoreState has to name the same members in its tuple; a member added to one belongs in the
    // other too, or undo would lose it.
    return SaveItemState(*this, std::tuple(&VendSpecSection::m_headerComments));
}

void VendSpecSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&VendSpecSection::m_headerComments));
}
