#include "sections/placeholder/PlaceholderSection.h"

#include "model/EDSDocument.h"
#include "document/NewEDSParser.h"
#include "document/SectionNameMap.h"
#include "model/NewVendSpecEntry.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>

namespace {

struct KindWord {
    int kind;
    ItemKind word;
};

// The kinds whose word is not that of an object class section (0x0106kkkk).
constexpr std::array<KindWord, 13> kKindWords = {{
    {6, 0x00000006},  {7, 0x01000007},  {8, 0x01000008},
    {10, 0x0101000A}, {11, 0x0100000B}, {12, 0x0105000C}, {13, 0x0105000D}, {15, 0x0104000F},
    {17, 0x01040011}, {21, 0x01000015}, {22, 0x01040016},
    {26, 0x0100001A}, {102, 0x01000066},
}};

ItemKind KindWordOf(const EDSDocument& doc, int kind)
{
    switch (kind) {
    case kSectionKindCompoNetDevice:
        return doc.m_networkType == NetworkType::CompoNet ? 0x010E0004 : 0x01060004;
    default:
        break;
    }
    for (const auto& row : kKindWords)
        if (row.kind == kind)
            return row.word;
    return 0x01060000 | static_cast<ItemKind>(kind);
}

}  // namespace

PlaceholderSection::PlaceholderSection(EDSDocument& document, int kind) : Section(document)
{
    m_dwKind = KindWordOf(document, kind);
    m_strSectionKeyword = std::string(SectionNameMap::NameOf(kind));
}

void PlaceholderSection::Copy(const EDSItem* source, EDSDocument* doc)
{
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
