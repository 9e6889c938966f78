/*
 * Keeps a section without interpreting it. Parse stores every keyword through the base class,
 * DumpEDS writes the header and then the entries in their stored order, and the only value of its
 * own is the pair of header comments. Copy, SaveState and RestoreState each carry that pair, so a
 * new member must be added to all three.
 */
#include "sections/placeholder/PlaceholderSection.h"

#include "model/EDSDocument.h"
#include "document/NewEDSParser.h"
#include "document/SectionNameMap.h"
#include "model/NewVendSpecEntry.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>

PlaceholderSection::PlaceholderSection(EDSDocument& document, int kind) : Section(document)
{
    // The word is asked for with the document, because for some kinds it depends on the document
    // and not on the kind alone.
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kind, document);
    m_strSectionKeyword = std::string(SectionNameMap::NameOf(kind));
}

void PlaceholderSection::Copy(const EDSItem* source, EDSDocument* doc)
{
    // The base part is copied whatever the source is; only another PlaceholderSection has header
    // comments to give.
    Section::Copy(source, doc);
    const auto* section = dynamic_cast<const PlaceholderSection*>(source);
    if (!section)
        return;
    m_headerComments = section->m_headerComments;
}

void PlaceholderSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    // The loop ends at the first null entry, so the indexes must run without gaps.
    for (int i = 0; Entry* entry = GetEntry(i); ++i)
        WriteEntry(file, dynamic_cast<const NewVendSpecEntry*>(entry));
    file->Write("\n");
}

bool PlaceholderSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    KeepAllKeywordsFromParser(parser, &m_headerComments.before, &m_headerComments.behind);
    return true;
}

Entry* PlaceholderSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/)
{
    if (!entry)
        return nullptr;
    // Ownership passes to the section, and the caller gets back a plain pointer.
    return AddVendSpecEntry(std::move(entry));
}

std::unique_ptr<ItemState> PlaceholderSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&PlaceholderSection::m_headerComments));
}

void PlaceholderSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&PlaceholderSection::m_headerComments));
}
