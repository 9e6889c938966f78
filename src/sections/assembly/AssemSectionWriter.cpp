// Writing [Assembly] in the normalised layout: the header and Revision, the object class
// keywords, then every entry in list order in the layout of its kind, with every comment in
// its place; vendor-specific keywords that begin with a digit last.

#include "sections/assembly/AssemSection.h"

#include "model/ByteScan.h"
#include "model/ComplexValues.h"
#include "model/ComposedBlock.h"
#include "model/KeywordLines.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/AssemEntry.h"
#include "sections/assembly/BitstringEntry.h"
#include "sections/assembly/VariantEntry.h"
#include "model/HeldBackVendorEntries.h"

#include <fmt/compile.h>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::WriteFieldLine;

// A field line with the comments of slot of the entry's field comments.
template <class TEntry, class Compose>
void SlotLine(TextWriter* file, const TEntry& entry, int slot, Compose&& compose)
{
    const CommentPair& comments = entry.m_fieldComments[static_cast<size_t>(slot)];
    WriteFieldLine(file, comments.before, compose, comments.behind);
}

// What appends text in double quotes, escaped, and then end.
auto QuotedThen(const std::string& text, char end)
{
    return [&text, end](TextBuffer& line) {
        ComplexValues::AppendQuotedForWrite(line, text, kFieldIndent);
        line += end;
    };
}

// What appends text and then end.
auto TextThen(std::string_view text, char end)
{
    return [text, end](TextBuffer& line) {
        line += text;
        line += end;
    };
}


// 0x and the word in four upper-case hexadecimal digits.
void AppendHexWord(TextBuffer& line, uint16_t word)
{
    char* at = line.Extend(6);
    fmt::format_to(at, FMT_COMPILE("0x{:04X}"), word);
}

// The Path field of an Assem entry and its separator: stored with its enclosing quotes, written
// without them when empty, and nothing for an empty field.
void AppendPath(TextBuffer& line, const AssemEntry& e)
{
    if ((e.m_dwModuleFlags & AMF_Path) != 0) {
        line += "Module";
    } else if (!e.m_strPath.empty()) {
        const std::string_view path = e.m_strPath;
        ComplexValues::AppendQuotedForWrite(line, KeywordLines::IsQuoted(path) ? path.substr(1, path.size() - 2) : path,
                                            kFieldIndent);
    }
    line += ',';
}

// The Descriptor field of an Assem entry and its separator.
void AppendDescriptor(TextBuffer& line, const AssemEntry& e)
{
    if ((e.m_dwModuleFlags & AMF_Descriptor) != 0)
        line += "Module";
    else if (e.m_dwDescriptorMask != 0)
        line += Section::MaskBinary(Section::FormatBinary(e.EncodeDescriptor(), 16), e.m_dwDescriptorMask);
    else
        AppendHexWord(line, e.EncodeDescriptor());
    line += ',';
}

// A member as its line shows it, appended to line; end is ',' or, for the last field of the
// entry, ';'.
void AppendMemberText(TextBuffer& line, const AssemMember& member, char end)
{
    const std::string_view size = member.m_strSize;
    const std::string_view reference = member.m_strReference;
    // Most references are a keyword or a number, without white space, bit offset and quote: the
    // size and the reference as they stand, unless the reference is one of the three words
    // written otherwise.
    if (!ByteScan::HoldsAny<' ', '\t', '\n', '\v', '\f', '\r'>(reference) && member.BitOffset().empty() &&
        reference.size() != 16 && reference.size() != 11 && reference != "<None>") {
        char* at = line.Extend(size.size() + reference.size() + 2);
        TextBuffer::CopyBytes(at, size.data(), size.size());
        at += size.size();
        *at++ = ',';
        TextBuffer::CopyBytes(at, reference.data(), reference.size());
        at[reference.size()] = end;
        return;
    }
    const std::string_view trimmed = TrimView(reference);
    if (trimmed.find(' ') != std::string_view::npos) {
        line += size;
        line += ',';
        ComplexValues::AppendQuotedForWrite(line, reference, kFieldIndent);
    } else if (AssemEntry::WritesAlone(member)) {
        line += reference;
    } else if (!member.BitOffset().empty()) {
        // A bit offset follows its reference as it was read, SYMBOL_ANSI and <None> too: quoted
        // or left out, they would lose it.
        line += size;
        line += ',';
        line += reference;
        line += ':';
        line += member.BitOffset();
    } else if (EqualsNoCase(trimmed, "SYMBOL_ANSI")) {
        line += size;
        line += ",\"SYMBOL_ANSI\"";
    } else if (reference == "<None>") {
        line += size;
        line += ',';
    } else {
        line += size;
        line += ',';
        line += reference;
    }
    line += end;
}

// An Assem entry without comments as WriteAssem writes it, composed in text as one block and
// written at once; false, with nothing written, when a comment stands on one of its lines or a
// text of it holds a line break.
bool AssemAtOnce(TextWriter* file, const AssemEntry& e, TextBuffer& text)
{
    if (!e.m_keywordComments.behind.empty())
        return false;
    for (const CommentPair& comments : e.m_fieldComments) {
        if (!comments.before.empty() || !comments.behind.empty())
            return false;
    }
    for (const AssemMember& member : e.m_members) {
        const AssemMember::CommentViews comments = member.Comments();
        if (!comments.before.empty() || !comments.behind.empty())
            return false;
    }
    for (size_t i = 0; i < e.m_nestedRefs.size(); ++i) {
        const CommentPair& comments = e.m_nestedRefs[i]->m_comments;
        if (!comments.before.empty() || !comments.behind.empty())
            return false;
    }
    constexpr std::string_view kNextLine = "\r\n                ";
    text.clear();
    // Empty lines before the keyword go into the block as the line ends they are; a comment
    // with text is written before it.
    const size_t emptyLines = ComposedBlock::EmptyLines(e.m_keywordComments.before);
    for (size_t line = 0; line < emptyLines; ++line)
        text += "\r\n";
    text.append(KeywordLines::kKeywordIndent, ' ');
    text += e.m_strKeywordStem;
    text.AppendNumber(e.m_nNumber);
    text += " =";
    text += kNextLine;
    if ((e.m_dwModuleFlags & AMF_Name) != 0)
        text += "Module";
    else
        ComplexValues::AppendQuotedForWrite(text, e.m_strName, kFieldIndent);
    text += ',';
    text += kNextLine;
    AppendPath(text, e);
    text += kNextLine;
    text += e.m_strSize;
    text += ',';
    text += kNextLine;
    AppendDescriptor(text, e);
    text += kNextLine;
    const bool empty = e.m_members.empty() && e.m_nestedRefs.empty();
    text += empty ? ",;" : ",,";
    for (size_t i = 0; i < e.m_members.size(); ++i) {
        text += kNextLine;
        AppendMemberText(text, e.m_members[i], i + 1 == e.m_members.size() && e.m_nestedRefs.empty() ? ';' : ',');
    }
    for (size_t i = 0; i < e.m_nestedRefs.size(); ++i) {
        text += kNextLine;
        text += ',';
        text += e.m_nestedRefs[i]->m_strReference;
        text += i + 1 == e.m_nestedRefs.size() ? ';' : ',';
    }
    // The keyword line, the five field lines and every member's line but the last end in it.
    if (!ComposedBlock::HoldsOnlyItsLineEnds(text.View(),
                                             emptyLines + 5 + e.m_members.size() + e.m_nestedRefs.size()))
        return false;
    if (emptyLines == 0 && !e.m_keywordComments.before.empty())
        KeywordLines::WriteCommentBefore(file, e.m_keywordComments.before, KeywordLines::kKeywordCommentIndent);
    file->WriteUnbroken(text.View());
    file->EndLine();
    return true;
}

void WriteAssem(TextWriter* file, const AssemEntry& e, TextBuffer& block)
{
    if (AssemAtOnce(file, e, block))
        return;
    KeywordLines::WriteKeywordLine(file, e.m_keywordComments.before, e.m_strKeywordStem, e.m_nNumber,
                                   e.m_keywordComments.behind);
    if ((e.m_dwModuleFlags & AMF_Name) != 0)
        SlotLine(file, e, AFS_Name, TextThen("Module", ','));
    else
        SlotLine(file, e, AFS_Name, QuotedThen(e.m_strName, ','));
    SlotLine(file, e, AFS_Path, [&e](TextBuffer& line) { AppendPath(line, e); });
    SlotLine(file, e, AFS_Size, TextThen(e.m_strSize, ','));
    SlotLine(file, e, AFS_Descriptor, [&e](TextBuffer& line) { AppendDescriptor(line, e); });
    // An entry without members and nested references ends with its reserved fields.
    const bool empty = e.m_members.empty() && e.m_nestedRefs.empty();
    SlotLine(file, e, AFS_Reserved, [empty](TextBuffer& line) { line += empty ? ",;" : ",,"; });

    for (size_t i = 0; i < e.m_members.size(); ++i) {
        const AssemMember& member = e.m_members[i];
        const bool last = i + 1 == e.m_members.size() && e.m_nestedRefs.empty();
        WriteFieldLine(
            file, member.Comments().before,
            [&member, last](TextBuffer& line) { AppendMemberText(line, member, last ? ';' : ','); },
            member.Comments().behind);
    }
    // Each nested reference as a member with an empty size.
    for (size_t i = 0; i < e.m_nestedRefs.size(); ++i) {
        const NestedMemberReference& nested = *e.m_nestedRefs[i];
        const bool last = i + 1 == e.m_nestedRefs.size();
        WriteFieldLine(
            file, nested.m_comments.before,
            [&nested, last](TextBuffer& line) {
                line += ',';
                line += nested.m_strReference;
                line += last ? ';' : ',';
            },
            nested.m_comments.behind);
    }
}

// VariantN, VariantExaN and BitStringVariantN.
void WriteSelector(TextWriter* file, const SelectorEntry& e)
{
    KeywordLines::WriteKeywordLine(file, e.m_keywordComments.before, e.m_strKeywordStem, e.m_nNumber,
                                   e.m_keywordComments.behind);
    SlotLine(file, e, SFS_Name, QuotedThen(e.m_strName, ','));
    SlotLine(file, e, SFS_Help, QuotedThen(e.m_strHelp, ','));
    SlotLine(file, e, SFS_Reserved, [](TextBuffer& line) { line += ",,,"; });
    const size_t count = e.SelectionCount();
    const size_t width = e.SelectionWidth();
    // A BitStringVariant without selections ends at its selector; a Variant gets one empty pair.
    const bool variant = dynamic_cast<const VariantEntry*>(&e) != nullptr;
    const bool selectorLast = count == 0 && !variant;
    SlotLine(file, e, SFS_Selector, TextThen(e.WrittenSelector(), selectorLast ? ';' : ','));
    if (count == 0 && variant)
        WriteFieldLine(file, {}, [](TextBuffer& line) { line += ",;"; }, {});
    for (size_t k = 0; k < count; ++k) {
        const std::string* selection = &e.m_selections[k * width];
        WriteFieldLine(
            file, selection[0],
            [&](TextBuffer& line) {
                for (size_t j = 1; j + 1 < width; ++j) {
                    if (j > 1)
                        line += ',';
                    line += selection[j];
                }
                line += k + 1 == count ? ';' : ',';
            },
            selection[width - 1]);
    }
}

void WriteArray(TextWriter* file, const ArrayEntry& e)
{
    // A number and then end.
    auto number = [](auto value, char end) {
        return [value, end](std::string& line) { fmt::format_to(std::back_inserter(line), FMT_COMPILE("{}{}"), value, end); };
    };
    KeywordLines::WriteKeywordLine(file, e.m_keywordComments.before, e.m_strKeywordStem, e.m_nNumber,
                                   e.m_keywordComments.behind);
    SlotLine(file, e, ARS_Name, QuotedThen(e.m_strName, ','));
    SlotLine(file, e, ARS_Path, QuotedThen(e.m_strPath, ','));
    SlotLine(file, e, ARS_Descriptor, [&e](std::string& line) {
        fmt::format_to(std::back_inserter(line), FMT_COMPILE("0x{:04x},"), e.m_nDescriptor);
    });
    SlotLine(file, e, ARS_Help, QuotedThen(e.m_strHelp, ','));
    WriteFieldLine(file, {}, [](TextBuffer& line) { line += ",,,"; }, "reserved");
    SlotLine(file, e, ARS_ElementSize, number(e.m_nElementSize, ','));
    // Written as it stands: the check makes sure it reads back as one field.
    SlotLine(file, e, ARS_ElementType, TextThen(e.m_strElementType, ','));
    // An array without dimensions ends with their number, 0.
    const size_t dimensions = e.m_dimensions.size();
    SlotLine(file, e, ARS_DimensionCount, number(dimensions, dimensions == 0 ? ';' : ','));
    for (size_t i = 0; i < dimensions; ++i) {
        const ArrayDimension& dimension = *e.m_dimensions[i];
        WriteFieldLine(file, dimension.m_comments.before, number(dimension.m_nElements, i + 1 == dimensions ? ';' : ','),
                  dimension.m_comments.behind);
    }
}

}  // namespace

namespace {

// The keyword entry stands first; anywhere else it is not written.
const ObjectClassEntry* FirstKeywordEntry(const std::vector<std::unique_ptr<Entry>>& entries)
{
    if (entries.empty() || !entries[0] || entries[0]->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry))
        return nullptr;
    return dynamic_cast<const ObjectClassEntry*>(entries[0].get());
}

void WriteEntryWith(TextWriter* file, const Entry& entry, TextBuffer& block)
{
    // The keyword entry is the head's; vendor keywords that begin with a digit are the tail's.
    if (entry.GetEntryKindValue() == EntryKindValue(EK_KeywordEntry))
        return;
    if (const auto* assem = dynamic_cast<const AssemEntry*>(&entry)) {
        // Most entries are assemblies: asked first.
        WriteAssem(file, *assem, block);
    } else if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(&entry)) {
        if (!HeldBackVendorEntries::IsHeldBack(*vendor))
            Section::WriteEntry(file, vendor);
    } else if (const auto* selector = dynamic_cast<const SelectorEntry*>(&entry)) {
        WriteSelector(file, *selector);
    } else if (const auto* array = dynamic_cast<const ArrayEntry*>(&entry)) {
        WriteArray(file, *array);
    }
}

}  // namespace

void AssemSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteHeadPart(file);
    // Where an entry's lines are composed before they are written.
    TextBuffer block;
    for (const auto& entry : m_entries)
        if (entry)
            WriteEntryWith(file, *entry, block);
    WriteTailPart(file);
}

void AssemSection::WriteHeadPart(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    if (m_bRevisionPresent)
        KeywordLines::WriteLine(file, m_revisionComments.before, fmt::format(FMT_COMPILE("        Revision = {};"), m_nRevision),
                                m_revisionComments.behind);
    if (const ObjectClassEntry* classEntry = FirstKeywordEntry(m_entries)) {
        ObjectClassLayout layout;
        layout.objectHeaderWritten = classEntry->m_bCheckObjectHeader != 0;
        layout.revisionWritten = false;
        ObjectClassWriter::WriteValues(file, *this, *classEntry, layout);
        ObjectClassWriter::WriteListsAndServices(file, *classEntry);
    }
}

void AssemSection::WriteEntryPart(TextWriter* file, const Entry& entry)
{
    TextBuffer block;
    if (file)
        WriteEntryWith(file, entry, block);
}

void AssemSection::WriteTailPart(TextWriter* file)
{
    if (!file)
        return;
    for (const auto& entry : m_entries)
        if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry.get());
            vendor && HeldBackVendorEntries::IsHeldBack(*vendor))
            WriteEntry(file, vendor);
    file->Write("\n");
}
