// Writing [Internationalization]: the translations in list order, one STRINGI value per field
// line, the translations of a [Variant_IO_Info] block between its SelectionN and EndSelectionN
// lines, a parameter's enumeration under its EnumN keyword, then the vendor-specific keywords.

#include "sections/intl/InternationalizationSection.h"

#include "model/EDSDocument.h"
#include "model/HeldBackVendorEntries.h"
#include "model/KeywordLines.h"
#include "model/NewVendSpecEntry.h"
#include "model/STRINGIValues.h"
#include "model/SectionKindHooks.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;

const std::string kFieldPrefix(static_cast<size_t>(kFieldIndent), ' ');

// The length of the last line of text.
int LastLineLength(const std::string& text)
{
    size_t lineFeed = text.rfind('\n');
    return static_cast<int>(lineFeed == std::string::npos ? text.size() : text.size() - lineFeed - 1);
}

class IntlWriter {
public:
    IntlWriter(const InternationalizationSection& section, TextWriter& file) : m_section(section), m_file(file) {}

    // The header, then each entry's joint and part, then the last joint and the tail.
    void Write()
    {
        Head();
        PartJoint joint;
        for (int i = 0; const Entry* entry = m_section.GetEntry(i); ++i) {
            Joint(joint, entry);
            Part(*entry);
        }
        Joint(joint, nullptr);
        Tail();
    }

    void Head() { m_section.WriteSectionHeader(&m_file, m_section.m_CommentBefore, m_section.m_CommentBehind, kFieldIndent, 22); }

    // Before next (null: the end): the block open closes unless next goes on in it, and next's
    // block opens. A translation without fields is not written and leaves the block open.
    void Joint(PartJoint& joint, const Entry* next)
    {
        const auto* translation = dynamic_cast<const InternationalizationEntry*>(next);
        if (next && !dynamic_cast<const NewVendSpecEntry*>(next) && (!translation || translation->m_Fields.empty()))
            return;
        if (translation && translation->m_nNumber != 0 && translation->m_nSelection != 0) {
            if (joint.block != translation->m_nSelection) {
                CloseBlock(joint);
                OpenBlock(joint, *translation);
            }
            return;
        }
        CloseBlock(joint);
    }

    // The entry's own lines; a vendor keyword that begins with a digit waits for the tail.
    void Part(const Entry& entry)
    {
        if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(&entry)) {
            if (!HeldBackVendorEntries::IsHeldBack(*vendor))
                Section::WriteEntry(&m_file, vendor);
            return;
        }
        const auto* translation = dynamic_cast<const InternationalizationEntry*>(&entry);
        if (!translation || translation->m_Fields.empty())
            return;
        if (translation->m_nNumber == 0) {
            WriteTranslation(translation->m_strKeywordStem, *translation);
        } else if (translation->m_nSelection != 0) {
            // The input's or output's own keyword, without "Selection2 - ".
            const std::string keyword = translation->GetKeyword();
            WriteTranslation(keyword.substr(keyword.rfind(' ') + 1), *translation);
        } else {
            WriteTranslation(translation->GetKeyword(), *translation);
        }
    }

    void Tail()
    {
        for (int i = 0; const Entry* entry = m_section.GetEntry(i); ++i)
            if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry);
                vendor && HeldBackVendorEntries::IsHeldBack(*vendor))
                Section::WriteEntry(&m_file, vendor);
        m_file.Write("\n");
    }

private:
    // A line with the comment before it (its lines indented by indent) and the one behind it.
    void Line(const std::string& before, int indent, const std::string& line, const std::string& behind)
    {
        Section::WriteComment(0, indent, before, &m_file);
        m_file.WriteWithoutCarriageReturns(line);
        Section::WriteComment(LastLineLength(line), kCommentBehindColumn, behind, &m_file);
    }

    // The four comments of a block's lines: those its SelectionN entry of [Variant_IO_Info]
    // keeps, else the copies the translation took at the last check.
    static std::array<std::string, 4> BlockComments(const InternationalizationSection& section,
                                                    const InternationalizationEntry& entry)
    {
        if (Section* variants = section.GetDocument().FindSection(kSectionKindVariantIOInfo))
            if (const auto* block = dynamic_cast<const VariantIOInfoEntry*>(
                    variants->FindEntryByKeyword(fmt::sprintf("Selection%u", entry.m_nSelection))))
                return block->m_intlLineComments;
        const CommentPair& selection = entry.m_SelectionComments[0];
        const CommentPair& end = entry.m_SelectionComments[1];
        return {selection.before, selection.behind, end.before, end.behind};
    }

    void OpenBlock(PartJoint& joint, const InternationalizationEntry& entry)
    {
        std::array<std::string, 4> comments = BlockComments(m_section, entry);
        Line(comments[0], kKeywordCommentIndent, fmt::sprintf("        Selection%u = ;", entry.m_nSelection), comments[1]);
        joint.block = entry.m_nSelection;
        joint.opener = &entry;
    }

    void CloseBlock(PartJoint& joint)
    {
        if (joint.block == 0)
            return;
        std::array<std::string, 4> comments = {};
        if (const auto* opener = dynamic_cast<const InternationalizationEntry*>(joint.opener))
            comments = BlockComments(m_section, *opener);
        Line(comments[2], kKeywordCommentIndent, fmt::sprintf("        EndSelection%u = ;", static_cast<uint32_t>(joint.block)),
             comments[3]);
        joint.block = 0;
        joint.opener = nullptr;
    }

    // The line that opens a keyword, composed in a text kept for every keyword.
    const std::string& KeywordLine(std::string_view keyword)
    {
        m_keywordLine.assign("        ");
        m_keywordLine += keyword;
        m_keywordLine += " =";
        return m_keywordLine;
    }

    // One field value with its comments, followed by separator.
    void Field(const InternationalizationEntry& entry, int field, const char* separator)
    {
        const auto slot = static_cast<size_t>(field - 1);
        const EDSSTRINGIData* value = entry.Field(field);
        const EDSSTRINGIData empty;
        m_fieldLines.clear();
        AppendSTRINGIValue(m_fieldLines, value ? *value : empty);
        m_fieldLines += separator;
        Line(entry.m_FieldCommentsBefore[slot], kFieldIndent, m_fieldLines, entry.m_FieldCommentsBehind[slot]);
    }

    void WriteTranslation(const std::string& keyword, const InternationalizationEntry& entry)
    {
        const bool enumerationOnly = keyword.find("Param") != std::string::npos && entry.HasNoStrings();
        if (!enumerationOnly) {
            const CommentPair& comments = entry.m_KeywordComments[0];
            Line(comments.before, kKeywordCommentIndent, KeywordLine(keyword), comments.behind);
            if (entry.TranslatesConstructedParam())
                WriteConstructedFields(entry);
            else
                for (int i = 1; i <= static_cast<int>(entry.m_Fields.size()); ++i)
                    Field(entry, i, i == static_cast<int>(entry.m_Fields.size()) ? ";" : ",");
        }
        if (!entry.m_Enumeration.Empty())
            WriteEnumeration(ReplaceAll(keyword, "Param", "Enum"), entry.m_Enumeration);
    }

    // Name, units string, the member unit strings as a group, help string, the member help
    // strings as a group: the order of the ConstructedParamN keyword.
    void WriteConstructedFields(const InternationalizationEntry& entry)
    {
        Field(entry, 1, ",");
        Field(entry, 2, ",");
        MemberGroup(entry, 0, 4, ",");
        Field(entry, 3, ",");
        MemberGroup(entry, 1, 9, ";");
    }

    void MemberGroup(const InternationalizationEntry& entry, int group, int first, const char* separator)
    {
        const CommentPair& comments = entry.m_MemberGroupComments[static_cast<size_t>(group)];
        Section::WriteComment(0, kFieldIndent, comments.before, &m_file);
        m_file.Write(kFieldPrefix + "{\n");
        for (int field = first; field < first + 5; ++field)
            Field(entry, field, field < first + 4 ? "," : "");
        Line({}, kFieldIndent, kFieldPrefix + "}" + separator, comments.behind);
    }

    void WriteEnumeration(const std::string& keyword, const IntlEnumeration& enumeration)
    {
        Line(enumeration.KeywordComments().before, kKeywordCommentIndent, KeywordLine(keyword),
             enumeration.KeywordComments().behind);
        const size_t count = enumeration.m_pairs.size();
        for (size_t k = 0; k < count; ++k) {
            const IntlEnumPair& pair = enumeration.m_pairs[k];
            std::string line = kFieldPrefix + pair.m_strValue + ",";
            // The value's STRINGI begins on the value's line and lines up behind it.
            line += TrimLeft(ComplexValues::WriteSTRINGIValue(*pair.m_pString, static_cast<int>(line.size())));
            line += k + 1 < count ? "," : ";";
            Line(pair.m_strCommentBefore, kFieldIndent, line, pair.m_strCommentBehind);
        }
    }

    const InternationalizationSection& m_section;
    TextWriter& m_file;
    std::string m_keywordLine;
    std::string m_fieldLines;  // a field's value, composed anew for every field
};

}  // namespace

void InternationalizationSection::DumpEDS(TextWriter* file)
{
    if (file)
        IntlWriter(*this, *file).Write();
}

void InternationalizationSection::WriteHeadPart(TextWriter* file)
{
    if (file)
        IntlWriter(*this, *file).Head();
}

void InternationalizationSection::WriteEntryPart(TextWriter* file, const Entry& entry)
{
    if (file)
        IntlWriter(*this, *file).Part(entry);
}

void InternationalizationSection::WriteJoint(TextWriter& file, PartJoint& joint, const Entry* next) const
{
    IntlWriter(*this, file).Joint(joint, next);
}

void InternationalizationSection::WriteTailPart(TextWriter* file)
{
    if (file)
        IntlWriter(*this, *file).Tail();
}
