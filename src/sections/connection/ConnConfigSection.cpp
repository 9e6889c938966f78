/*
 * Supplies the section's object class row and entry types and writes its own keywords and targets.
 * The constructor gives the static row to the base class, MakeEntry creates the keyword entry, and
 * GetConnConfigEntry casts the base class's pointer back to that type. Absent values write no line
 * at all, so what the entry holds decides which keywords appear.
 */
#include "sections/connection/ConnConfigSection.h"

#include "model/ComplexValues.h"
#include "model/KeywordLines.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ConnTargetEntry.h"

#include <fmt/printf.h>

namespace {

constexpr ObjectClassRow kRow = {kSectionKindConnectionConfiguration, "Connection Configuration Object", "0xF3",
                                 OCR_ObjectNameFromSection | OCR_DropEmptyCounts,
                                 "MappingFormat O2TImages T2OImages RedundantOwnerConnections"};

}  // namespace

// The row has static storage, so the reference stays valid for the whole run.
const ObjectClassRow& ConnConfigSection::ClassRow()
{
    return kRow;
}

ConnConfigSection::ConnConfigSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindConnectionConfiguration, document);
}

std::unique_ptr<ObjectClassEntry> ConnConfigSection::MakeEntry()
{
    return std::make_unique<ConnConfigEntry>();
}

ConnConfigEntry* ConnConfigSection::GetConnConfigEntry() const
{
    // Null until the keyword entry exists, since a cast of a null pointer gives null; callers have
    // to test for it.
    return dynamic_cast<ConnConfigEntry*>(m_pClassEntry);
}

Entry* ConnConfigSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    // The callback ignores the kind because a ConnectionTargetN is all it makes.
    return AddKeywordOrNumberedEntry(std::move(entry), id, [this](int /*kind*/) -> std::unique_ptr<Entry> {
        auto target = std::make_unique<ConnTargetEntry>();
        target->m_pIntlName = ReadStringI(std::string(), std::string());
        return target;
    });
}

void ConnConfigSection::WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry)
{
    const auto* own = dynamic_cast<const ConnConfigEntry*>(&entry);
    if (!own)
        return;
    using KeywordLines::WriteLine;
    if (!own->m_strMappingFormat.empty())
        WriteLine(file, own->m_keywordComments[CCK_MappingFormat].before,
                  fmt::sprintf("        MappingFormat = %s;", own->m_strMappingFormat),
                  own->m_keywordComments[CCK_MappingFormat].behind);
    // A list without a complete image is skipped before its keyword line, so no "O2TImages =" is
    // left without a closing semicolon.
    for (int list : {CCK_O2TImages, CCK_T2OImages}) {
        const std::vector<std::string>& images = own->Images(list);
        if (images.size() < IE_Count)
            continue;
        const size_t k = static_cast<size_t>(list);
        WriteLine(
            file, own->m_keywordComments[k].before,
            list == CCK_O2TImages ? "        O2TImages =" : "        T2OImages =", own->m_keywordComments[k].behind);
        // Two commas stand for the two empty reserved fields. They have to be written, because the
        // reader takes images from field 3 on.
        WriteLine(file, own->m_reservedComments[k].before, "                ,,", own->m_reservedComments[k].behind,
                  KeywordLines::kFieldIndent);
        for (size_t i = 0; i + IE_Count <= images.size(); i += IE_Count) {
            // The semicolon goes behind the last complete image. With 8 strings, i = 0 gives 8 >
            // 8, false, so a comma; i = 4 gives 12 > 8, so the semicolon.
            const char* end = i + 2 * IE_Count > images.size() ? ";" : ",";
            const std::string path = Trim(images[i + IE_Path]);
            // An empty path is written without quotes: size 10 as the last image gives "10,;",
            // otherwise "10,,".
            const std::string line =
                path.empty() ? fmt::sprintf("                %s,%s", images[i + IE_Size], end)
                             : fmt::sprintf("                %s,\"%s\"%s", images[i + IE_Size],
                                            ComplexValues::EscapeForWrite(path, KeywordLines::kFieldIndent), end);
            WriteLine(file, images[i + IE_CommentBefore], line, images[i + IE_CommentBehind], KeywordLines::kFieldIndent);
        }
    }
    if (own->m_bRedundantOwnerConnections)
        WriteLine(file, own->m_keywordComments[CCK_RedundantOwnerConnections].before,
                  fmt::sprintf("        RedundantOwnerConnections = %s;", own->m_strRedundantOwnerConnections),
                  own->m_keywordComments[CCK_RedundantOwnerConnections].behind);
}

void ConnConfigSection::WriteOwnEntries(TextWriter* file)
{
    // Targets are written in the order of m_entries; entries of other types, the keyword entry
    // among them, are passed over.
    for (const auto& entry : m_entries)
        if (const auto* target = dynamic_cast<const ConnTargetEntry*>(entry.get()))
            target->Write(file);
}

std::unique_ptr<ItemState> ConnConfigSection::SaveState() const
{
    return SaveItemState(*this);
}

void ConnConfigSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
