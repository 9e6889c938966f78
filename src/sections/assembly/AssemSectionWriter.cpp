// Writing [Assembly] in the normalised layout: the header and Revision, the object class
// keywords, then every entry in list order in the layout of its kind, with every comment in
// its place; vendor-specific keywords that begin with a digit last.

#include "sections/assembly/AssemSection.h"

#include "model/ComplexValues.h"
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

constexpr std::string_view kField = "                ";

// The keyword line of an entry: its comment above at 4, "        Keyword =", its comment behind.
void KeywordLine(TextWriter* file, const std::string& before, const std::string& keyword, const std::string& behind)
{
    KeywordLines::WriteLine(file, before, "        " + keyword + " =", behind);
}

// One field line: its comment above at 16, the text after 16 blanks, its comment behind.
void FieldLine(TextWriter* file, const std::string& before, const std::string& text, const std::string& behind)
{
    KeywordLines::WriteLine(file, before, std::string(kField) + text, behind, kFieldIndent);
}

// A field line with the comments of slot of the entry's field comments.
template <class TEntry>
void SlotLine(TextWriter* file, const TEntry& entry, int slot, const std::string& text)
{
    FieldLine(file, entry.m_fieldComments[static_cast<size_t>(slot)].before, text,
              entry.m_fieldComments[static_cast<size_t>(slot)].behind);
}

std::string Quoted(const std::string& text)
{
    return Section::QuotedForWrite(text, kFieldIndent);
}

// A member as its line shows it, appended to line; end is ',' or, for the last field of the
// entry, ';'.
void AppendMemberText(std::string& line, const AssemMember& member, char end)
{
    const std::string& size = member.m_strSize;
    const std::string& reference = member.m_strReference;
    const std::string_view trimmed = TrimView(reference);
    if (trimmed.find(' ') != std::string_view::npos) {
        line += size;
        line += ',';
        ComplexValues::AppendQuotedForWrite(line, reference, kFieldIndent);
    } else if (AssemEntry::WritesAlone(member)) {
        line += reference;
    } else if (!member.m_strBitOffset.empty()) {
        // A bit offset follows its reference as it was read, SYMBOL_ANSI and <None> too: quoted
        // or left out, they would lose it.
        line += size;
        line += ',';
        line += reference;
        line += ':';
        line += member.m_strBitOffset;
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

void WriteAssem(TextWriter* file, const AssemEntry& e)
{
    auto field = [&](int slot, const std::string& text) { SlotLine(file, e, slot, text); };
    KeywordLine(file, e.m_keywordComments.before, e.GetKeyword(), e.m_keywordComments.behind);
    field(AFS_Name, (e.m_dwModuleFlags & AMF_Name) != 0 ? "Module," : Quoted(e.m_strName) + ",");
    std::string path = ",";
    if ((e.m_dwModuleFlags & AMF_Path) != 0)
        path = "Module,";
    else if (!e.m_strPath.empty())
        path = Quoted(KeywordLines::StripEnclosingQuotes(e.m_strPath)) + ",";
    field(AFS_Path, path);
    field(AFS_Size, e.m_strSize + ",");
    std::string descriptor = fmt::format(FMT_COMPILE("0x{:04X},"), e.EncodeDescriptor());
    if ((e.m_dwModuleFlags & AMF_Descriptor) != 0)
        descriptor = "Module,";
    else if (e.m_dwDescriptorMask != 0)
        descriptor = Section::MaskBinary(Section::FormatBinary(e.EncodeDescriptor(), 16), e.m_dwDescriptorMask) + ",";
    field(AFS_Descriptor, descriptor);
    // An entry without members and nested references ends with its reserved fields.
    const bool empty = e.m_members.empty() && e.m_nestedRefs.empty();
    field(AFS_Reserved, empty ? ",;" : ",,");

    // Every member line is put together in one buffer.
    std::string line;
    for (size_t i = 0; i < e.m_members.size(); ++i) {
        const AssemMember& member = *e.m_members[i];
        const bool last = i + 1 == e.m_members.size() && e.m_nestedRefs.empty();
        line.assign(kField);
        AppendMemberText(line, member, last ? ';' : ',');
        KeywordLines::WriteLine(file, member.m_comments.before, line, member.m_comments.behind, kFieldIndent);
    }
    // Each nested reference as a member with an empty size.
    for (size_t i = 0; i < e.m_nestedRefs.size(); ++i) {
        const NestedMemberReference& nested = *e.m_nestedRefs[i];
        const char* end = i + 1 == e.m_nestedRefs.size() ? ";" : ",";
        FieldLine(file, nested.m_comments.before, "," + nested.m_strReference + end, nested.m_comments.behind);
    }
}

// VariantN, VariantExaN and BitStringVariantN.
void WriteSelector(TextWriter* file, const SelectorEntry& e)
{
    auto field = [&](int slot, const std::string& text) { SlotLine(file, e, slot, text); };
    KeywordLine(file, e.m_keywordComments.before, e.GetKeyword(), e.m_keywordComments.behind);
    field(SFS_Name, Quoted(e.m_strName) + ",");
    field(SFS_Help, Quoted(e.m_strHelp) + ",");
    field(SFS_Reserved, ",,,");
    const size_t count = e.SelectionCount();
    const size_t width = e.SelectionWidth();
    // A BitStringVariant without selections ends at its selector; a Variant gets one empty pair.
    const bool variant = dynamic_cast<const VariantEntry*>(&e) != nullptr;
    const bool selectorLast = count == 0 && !variant;
    field(SFS_Selector, e.WrittenSelector() + (selectorLast ? ";" : ","));
    if (count == 0 && variant)
        FieldLine(file, std::string(), ",;", std::string());
    for (size_t k = 0; k < count; ++k) {
        std::string text;
        for (size_t j = 1; j + 1 < width; ++j)
            text += (j > 1 ? "," : "") + e.m_selections[k * width + j];
        text += k + 1 == count ? ";" : ",";
        FieldLine(file, e.m_selections[k * width], text, e.m_selections[k * width + width - 1]);
    }
}

void WriteArray(TextWriter* file, const ArrayEntry& e)
{
    auto field = [&](int slot, const std::string& text) { SlotLine(file, e, slot, text); };
    KeywordLine(file, e.m_keywordComments.before, e.GetKeyword(), e.m_keywordComments.behind);
    field(ARS_Name, Quoted(e.m_strName) + ",");
    field(ARS_Path, Quoted(e.m_strPath) + ",");
    field(ARS_Descriptor, fmt::format(FMT_COMPILE("0x{:04x},"), e.m_nDescriptor));
    field(ARS_Help, Quoted(e.m_strHelp) + ",");
    FieldLine(file, std::string(), ",,,", "reserved");
    field(ARS_ElementSize, fmt::format(FMT_COMPILE("{},"), e.m_nElementSize));
    // Written as it stands: the check makes sure it reads back as one field.
    field(ARS_ElementType, e.m_strElementType + ",");
    // An array without dimensions ends with their number, 0.
    const size_t dimensions = e.m_dimensions.size();
    field(ARS_DimensionCount, fmt::format(FMT_COMPILE("{}{}"), dimensions, dimensions == 0 ? ";" : ","));
    for (size_t i = 0; i < dimensions; ++i) {
        const ArrayDimension& dimension = *e.m_dimensions[i];
        FieldLine(file, dimension.m_comments.before,
                  fmt::format(FMT_COMPILE("{}{}"), dimension.m_nElements, i + 1 == dimensions ? ";" : ","),
                  dimension.m_comments.behind);
    }
}

}  // namespace

void AssemSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    if (m_bRevisionPresent)
        KeywordLines::WriteLine(file, m_revisionComments.before, fmt::format(FMT_COMPILE("        Revision = {};"), m_nRevision),
                                m_revisionComments.behind);
    HeldBackVendorEntries vendors(file);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry* entry = m_entries[i].get();
        if (!entry)
            continue;
        if (entry->GetEntryKindValue() == EntryKindValue(EK_KeywordEntry)) {
            // The keyword entry stands first; anywhere else it is not written.
            const auto* classEntry = dynamic_cast<const ObjectClassEntry*>(entry);
            if (i != 0 || !classEntry)
                continue;
            ObjectClassLayout layout;
            layout.objectHeaderWritten = classEntry->m_bCheckObjectHeader != 0;
            layout.revisionWritten = false;
            ObjectClassWriter::WriteValues(file, *this, *classEntry, layout);
            ObjectClassWriter::WriteListsAndServices(file, *classEntry);
        } else if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry)) {
            vendors.Write(vendor);
        } else if (const auto* assem = dynamic_cast<const AssemEntry*>(entry)) {
            WriteAssem(file, *assem);
        } else if (const auto* selector = dynamic_cast<const SelectorEntry*>(entry)) {
            WriteSelector(file, *selector);
        } else if (const auto* array = dynamic_cast<const ArrayEntry*>(entry)) {
            WriteArray(file, *array);
        }
    }
    vendors.WriteHeldBack();
    file->Write("\n");
}
