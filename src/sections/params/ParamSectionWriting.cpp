// Writing [Params] in the normalised layout: each parameter as its keyword line and one line
// per field or group of fields (Link Path Size with Link Path; Minimum, Maximum and Default;
// the four scaling factors; the four scaling links), then its ProxyParamSizeAdderN, EnumN,
// RangesN and FixedN; the constructed parameters in their own layout; vendor keywords that
// begin with a digit last. While the document keeps its enumerations in [EnumPar], that
// section follows with the strings of every ParamN.
//
// A line carries the comment before its first field and the comment behind its last one, at
// column 40 (48 behind a ProxyParamSizeAdderN line).

#include "sections/params/ParamSection.h"

#include "model/ComplexValues.h"
#include "model/ComposedBlock.h"
#include "model/EDSDocument.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextWriter.h"
#include "model/HeldBackVendorEntries.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamKeywordForms.h"
#include "sections/params/ParamWrittenTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <typeinfo>
#include <string_view>

namespace {

using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;
using KeywordLines::WriteFieldLine;
using KeywordLines::WriteKeywordLine;
using KeywordLines::WriteLine;
namespace Written = ParamWrittenTexts;

constexpr int kSizeAdderCommentColumn = 48;
// In a block of lines: the end of a line and the indent of the field line after it.
constexpr std::string_view kNextLine = "\r\n                ";
// Behind an international line the comment is laid out as if the line ended here.
constexpr int kInternationalStartColumn = 18;

// Stored fields of a parameter (as AppendField writes them), each with a comma behind it, and
// then after: in one piece.
template <int... Fields>
[[gnu::always_inline]] inline void AppendStoredRun(TextBuffer& text, const ParamEntry& param, std::string_view after)
{
    constexpr uint32_t kBits = ((1u << (Fields - 1)) | ...);
    if ((param.m_dwModuleFieldMask & kBits) != 0) {
        ((Written::AppendStoredField(text, param, Fields), text += ','), ...);
        text += after;
        return;
    }
    const size_t size = (param.m_fields[Fields].size() + ...) + sizeof...(Fields) + after.size();
    char* at = text.Extend(size);
    auto copy = [&at](std::string_view value) {
        TextBuffer::CopyBytes(at, value.data(), value.size());
        at += value.size();
        *at++ = ',';
    };
    (copy(param.m_fields[Fields].View()), ...);
    TextBuffer::CopyBytes(at, after.data(), after.size());
}

// The first and second value of item k (from 1) of a list of at least k whole items (see
// ParamPairList.h), read in place.
std::string_view ItemFirst(const ParamPairList& list, int k)
{
    return list[4 * static_cast<size_t>(k) - 1];
}
std::string_view ItemSecond(const ParamPairList& list, int k)
{
    return list[4 * static_cast<size_t>(k)];
}

// What the field lines of one parameter are written with.
struct FieldLineInput {
    const ParamEntry& param;
    bool obsoleteCodes;
    int code;
    // Behind the last field: ';', or ',' when the international lines follow.
    char lastSeparator;
};

bool IsModule(const ParamEntry& param, int field)
{
    return ((param.m_dwModuleFieldMask >> (field - 1)) & 1u) != 0;
}

std::string_view StoredText(const ParamEntry& param, int field)
{
    return param.m_fields[static_cast<size_t>(field)].View();
}

// Field as AppendField writes it, and a comma.
void AppendOther(TextBuffer& text, const FieldLineInput& in, int field)
{
    Written::AppendField(text, in.param, field, in.obsoleteCodes, in.code);
    text += ',';
}

// A text field in double quotes, as AppendField writes it, and a comma.
void AppendQuotedText(TextBuffer& text, const FieldLineInput& in, int field)
{
    if (IsModule(in.param, field))
        text += "Module";
    else
        ComplexValues::AppendQuotedForWrite(text, StoredText(in.param, field), Written::kFieldColumn);
    text += ',';
}

// The fields of each line as AppendField writes them, each with its separator; the most common
// forms are told inline, every parameter passing through here.
void ComposeReserved(TextBuffer& text, const FieldLineInput&)
{
    text += "0,";
}

void ComposeLinkPath(TextBuffer& text, const FieldLineInput& in)
{
    AppendStoredRun<PF_LinkPathSize>(text, in.param, {});
    // The Link Path is stored with its quotes, and written without them when empty.
    const std::string_view path = StoredText(in.param, PF_LinkPath);
    if (IsModule(in.param, PF_LinkPath) || path.size() < 2 || path.front() != '"' || path.back() != '"') {
        AppendOther(text, in, PF_LinkPath);
    } else if (path.size() > 2) {
        ComplexValues::AppendQuotedForWrite(text, path.substr(1, path.size() - 2), Written::kFieldColumn);
        text += ',';
    } else {
        text += "\"\",";
    }
}

void ComposeDescriptor(TextBuffer& text, const FieldLineInput& in)
{
    if (IsModule(in.param, PF_Descriptor) || in.param.m_dwDescriptorModuleMask != 0)
        AppendOther(text, in, PF_Descriptor);
    else
        AppendStoredRun<PF_Descriptor>(text, in.param, {});
}

// The code of the chosen numbering for a data type stored as a number of up to three digits (as
// read); any other text as AppendField writes it.
void ComposeDataType(TextBuffer& text, const FieldLineInput& in)
{
    const std::string_view type = StoredText(in.param, PF_DataType);
    if (type.empty() || type.size() > 3 || !std::all_of(type.begin(), type.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) {
        AppendOther(text, in, PF_DataType);
        return;
    }
    int number = 0;
    for (const char c : type)
        number = 10 * number + (c - '0');
    const DataTypeRow* row = FindDataType(number);
    if (!row)
        row = &kDataTypes[DT_NotSpecified];
    text += in.obsoleteCodes ? row->obsoleteCode : row->newCode;
    text += ',';
}

void ComposeDataSize(TextBuffer& text, const FieldLineInput& in)
{
    AppendStoredRun<PF_DataSize>(text, in.param, {});
}

void ComposeParameterName(TextBuffer& text, const FieldLineInput& in)
{
    AppendQuotedText(text, in, PF_ParameterName);
}

void ComposeUnitsString(TextBuffer& text, const FieldLineInput& in)
{
    AppendQuotedText(text, in, PF_UnitsString);
}

void ComposeHelpString(TextBuffer& text, const FieldLineInput& in)
{
    AppendQuotedText(text, in, PF_HelpString);
}

void ComposeValues(TextBuffer& text, const FieldLineInput& in)
{
    if (Written::BoundWrittenAsStored(in.code)) {
        AppendStoredRun<PF_MinimumValue, PF_MaximumValue>(text, in.param, {});
    } else {
        AppendOther(text, in, PF_MinimumValue);
        AppendOther(text, in, PF_MaximumValue);
    }
    AppendOther(text, in, PF_DefaultValue);
}

void ComposeScaling(TextBuffer& text, const FieldLineInput& in)
{
    AppendStoredRun<PF_ScalingMultiplier, PF_ScalingDivisor, PF_ScalingBase, PF_ScalingOffset>(text, in.param, {});
}

void ComposeScalingLinks(TextBuffer& text, const FieldLineInput& in)
{
    AppendStoredRun<PF_MultiplierLink, PF_DivisorLink, PF_BaseLink, PF_OffsetLink>(text, in.param, {});
}

void ComposeDecimalPrecision(TextBuffer& text, const FieldLineInput& in)
{
    Written::AppendStoredField(text, in.param, PF_DecimalPrecision);
    text += in.lastSeparator;
}

// A field line of a parameter: its first and last field (the comment before the first and the
// one behind the last are the line's) and what writes its fields.
struct FieldLine {
    int first;
    int last;
    void (*compose)(TextBuffer& text, const FieldLineInput& in);
};

// The field lines of every parameter, in the order they are written.
constexpr FieldLine kFieldLines[] = {
    {PF_Reserved, PF_Reserved, ComposeReserved},
    {PF_LinkPathSize, PF_LinkPath, ComposeLinkPath},
    {PF_Descriptor, PF_Descriptor, ComposeDescriptor},
    {PF_DataType, PF_DataType, ComposeDataType},
    {PF_DataSize, PF_DataSize, ComposeDataSize},
    {PF_ParameterName, PF_ParameterName, ComposeParameterName},
    {PF_UnitsString, PF_UnitsString, ComposeUnitsString},
    {PF_HelpString, PF_HelpString, ComposeHelpString},
    {PF_MinimumValue, PF_DefaultValue, ComposeValues},
    {PF_ScalingMultiplier, PF_ScalingOffset, ComposeScaling},
    {PF_MultiplierLink, PF_OffsetLink, ComposeScalingLinks},
    {PF_DecimalPrecision, PF_DecimalPrecision, ComposeDecimalPrecision},
};

bool HasInternationalLines(const ParamEntry& param)
{
    for (int field = PF_IntlParameterName; field <= PF_IntlHelpString; ++field) {
        const auto slot = static_cast<size_t>(field - 1);
        if (((param.m_dwModuleFieldMask >> slot) & 1u) != 0 || !param.GetField(field).empty() ||
            !param.m_fieldComments[slot].before.empty() || !param.m_fieldComments[slot].behind.empty())
            return true;
    }
    return false;
}

// Writes the keywords of [Params] and [EnumPar]; every line is composed where it is written.
class ParamsWriter {
public:
    explicit ParamsWriter(TextWriter* file) : m_file(file) {}

    void Param(const ParamEntry& param, bool obsoleteCodes, bool enumPar)
    {
        const int code = ReadDataTypeCode(param.GetField(PF_DataType));
        const bool international = HasInternationalLines(param);
        if (international || !FieldsAtOnce(param, obsoleteCodes, code))
            FieldLines(param, obsoleteCodes, code, international);
        Lists(param, enumPar);
    }

    // The keyword line and the field lines of a parameter, one line at a time, each with its
    // comments.
    void FieldLines(const ParamEntry& param, bool obsoleteCodes, int code, bool international)
    {
        WriteKeywordLine(m_file, param.m_fieldComments[kParamKeywordSlot].before, param.m_strKeywordStem,
                         param.m_nNumber, param.m_fieldComments[kParamKeywordSlot].behind);
        const FieldLineInput in{param, obsoleteCodes, code, international ? ',' : ';'};
        for (const FieldLine& line : kFieldLines)
            WriteFieldLine(m_file, param.m_fieldComments[static_cast<size_t>(line.first - 1)].before,
                           [&](TextBuffer& text) { line.compose(text, in); },
                           param.m_fieldComments[static_cast<size_t>(line.last - 1)].behind);
        if (international) {
            for (int field = PF_IntlParameterName; field <= PF_IntlHelpString; ++field) {
                const auto slot = static_cast<size_t>(field - 1);
                Section::WriteComment(0, kFieldIndent, param.m_fieldComments[slot].before, m_file);
                std::string text = Written::InternationalLine(param, field) + (field == PF_IntlHelpString ? ";" : ",");
                text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
                m_file->Write(text);
                Section::WriteComment(kInternationalStartColumn, kCommentBehindColumn,
                                      param.m_fieldComments[slot].behind, m_file);
            }
        }
    }

    // The keyword line and the field lines of a parameter without international lines,
    // composed as one block and written at once, as FieldLines writes them; false, with
    // nothing written, when a comment stands on one of the lines or a stored text holds a
    // line break.
    bool FieldsAtOnce(const ParamEntry& param, bool obsoleteCodes, int code)
    {
        const ParamFieldComments& comments = param.m_fieldComments;
        const ParamFieldComments::Views keyword = comments[kParamKeywordSlot];
        if (!keyword.behind.empty())
            return false;
        for (const FieldLine& line : kFieldLines) {
            const ParamFieldComments::Views firstSlot = comments[static_cast<size_t>(line.first - 1)];
            if (!firstSlot.before.empty())
                return false;
            if (!(line.first == line.last ? firstSlot : comments[static_cast<size_t>(line.last - 1)]).behind.empty())
                return false;
        }

        TextBuffer& text = m_block;
        text.clear();
        // Empty lines before the keyword (most parameters have one) go into the block as the
        // line ends they are; a comment with text is written before it.
        const size_t emptyLines = ComposedBlock::EmptyLines(keyword.before);
        for (size_t line = 0; line < emptyLines; ++line)
            text += "\r\n";
        text.append(KeywordLines::kKeywordIndent, ' ');
        text += param.m_strKeywordStem;
        text.AppendNumber(param.m_nNumber);
        text += " =";
        const FieldLineInput in{param, obsoleteCodes, code, ';'};
        for (const FieldLine& line : kFieldLines) {
            text += kNextLine;
            line.compose(text, in);
        }
        // The keyword line and eleven field lines end inside the block, the last one behind it.
        if (!ComposedBlock::HoldsOnlyItsLineEnds(text.View(), emptyLines + std::size(kFieldLines)))
            return false;
        if (emptyLines == 0 && !keyword.before.empty())
            KeywordLines::WriteCommentBefore(m_file, keyword.before, kKeywordCommentIndent);
        m_file->WriteUnbroken(text.View());
        m_file->EndLine();
        return true;
    }

    // The ProxyParamSizeAdderN line and the EnumN, RangesN and FixedN lists of a parameter.
    void Lists(const ParamEntry& param, bool enumPar)
    {
        const int kind = param.GetEntryKindValue();
        const uint32_t number = param.m_nNumber;
        const SizeAdderValues& adder = param.SizeAdder();
        if (kind == EntryKindValue(EK_Proxy) &&
            std::any_of(adder.begin(), adder.end(), [](const auto& v) { return !v.empty(); })) {
            WriteLine(m_file, param.m_fieldComments[kSizeAdderKeywordSlot].before,
                      "        ProxyParamSizeAdder" + std::to_string(number) + " = " + Written::SizeAdderValue(param, 0) + "," +
                          Written::SizeAdderValue(param, 1) + "," + Written::SizeAdderValue(param, 2) + ";",
                      param.m_fieldComments[kSizeAdderFirstSlot + 2].behind, kKeywordCommentIndent,
                      kSizeAdderCommentColumn);
        }
        const std::string_view prefix = ListStemOfKind(kind);
        // While the document keeps [EnumPar], the strings of a ParamN stand there; those of the
        // other kinds stay here, where they keep their own keyword.
        if (!enumPar || kind != EntryKindValue(EK_Normal))
            List(param.m_enumList, prefix, "Enum", number, [&](TextBuffer& line, int k) {
                line += ItemFirst(param.m_enumList, k);
                line += ',';
                ComplexValues::AppendQuotedForWrite(line, ItemSecond(param.m_enumList, k), Written::kFieldColumn);
            });
        auto pair = [](const ParamPairList& list) {
            return [&list](TextBuffer& line, int k) {
                line += ItemFirst(list, k);
                line += ',';
                line += ItemSecond(list, k);
            };
        };
        List(param.RangesList(), prefix, "Ranges", number, pair(param.RangesList()));
        List(param.FixedList(), prefix, "Fixed", number, pair(param.FixedList()));
    }

    void ConstructedParam(const ConstructedParamEntry& entry)
    {
        WriteKeywordLine(m_file, entry.m_keywordComments.before, entry.GetKeyword(), entry.m_keywordComments.behind);
        auto before = [&](int field) { return entry.m_fieldComments[static_cast<size_t>(field)].before; };
        auto behind = [&](int field) { return entry.m_fieldComments[static_cast<size_t>(field)].behind; };
        for (int field = CF_LinkPath; field <= CF_TypeSpecificField; ++field) {
            if (field == CF_DataSize)
                continue;
            std::string text = Written::ConstructedField(entry, field);
            std::string commentBefore = before(field);
            std::string commentBehind = behind(field);
            // Data Type Code and Data Size share a line, and its comments, in field order.
            if (field == CF_DataType) {
                text += "," + Written::ConstructedField(entry, CF_DataSize);
                commentBefore = KeywordLines::JoinComments(commentBefore, before(CF_DataSize));
                commentBehind = KeywordLines::JoinComments(commentBehind, behind(CF_DataSize));
            }
            WriteFieldLine(
                m_file, commentBefore,
                [&](TextBuffer& line) {
                    line += text;
                    line += field == CF_TypeSpecificField ? ';' : ',';
                },
                commentBehind);
        }
    }

    // The items of an EnumN, RangesN or FixedN list, one per line; item(line, k) appends the
    // text of item k to its line.
    template <typename Item>
    void ListItems(const ParamPairList& list, Item item)
    {
        const int count = PairCount(list);
        for (int k = 1; k <= count; ++k) {
            const size_t at = 4 * static_cast<size_t>(k) - 2;
            WriteFieldLine(
                m_file, list[at],
                [&](TextBuffer& line) {
                    item(line, k);
                    line += k < count ? ',' : ';';
                },
                list[at + 3]);
        }
    }

private:
    // A list under its keyword (stem, name and number, e.g. ProxyEnum12); nothing for a list
    // without items.
    template <typename Item>
    void List(const ParamPairList& list, std::string_view stem, std::string_view name, uint32_t number, Item item)
    {
        const int count = PairCount(list);
        if (count == 0 || ListAtOnce(list, count, stem, name, number, item))
            return;
        KeywordLines::WriteComposedLine(
            m_file, list[0],
            [&](TextBuffer& line) {
                line += stem;
                line += name;
                line.AppendNumber(number);
                line += " =";
            },
            list[1], kKeywordCommentIndent, kCommentBehindColumn, KeywordLines::kKeywordIndent);
        ListItems(list, item);
    }

    // A list without comments as List writes it, composed as one block and written at once;
    // false, with nothing written, when it has a comment or a text of it a line break.
    template <typename Item>
    bool ListAtOnce(const ParamPairList& list, int count, std::string_view stem, std::string_view name,
                    uint32_t number, Item& item)
    {
        if (!list[0].empty() || !list[1].empty())
            return false;
        for (size_t at = 2; at + 4 <= 4 * static_cast<size_t>(count) + 2; at += 4) {
            if (!list[at].empty() || !list[at + 3].empty())
                return false;
        }
        TextBuffer& text = m_block;
        text.clear();
        text.append(KeywordLines::kKeywordIndent, ' ');
        text += stem;
        text += name;
        text.AppendNumber(number);
        text += " =";
        for (int k = 1; k <= count; ++k) {
            text += kNextLine;
            item(text, k);
            text += k < count ? ',' : ';';
        }
        if (!ComposedBlock::HoldsOnlyItsLineEnds(text.View(), static_cast<size_t>(count)))
            return false;
        m_file->WriteUnbroken(text.View());
        m_file->EndLine();
        return true;
    }

    TextWriter* m_file;
    // Where a block of lines is composed before it is written.
    TextBuffer m_block;
};

}  // namespace

namespace {

// One entry of [Params] in its place: vendor keywords that begin with a digit wait for the
// tail.
void WriteParamsEntry(ParamsWriter& writer, TextWriter* file, const Entry& entry, bool obsoleteCodes, bool enumPar)
{
    // Nearly every entry is a parameter: known by its type alone, without a search of the
    // class tree.
    if (typeid(entry) == typeid(ParamEntry)) {
        writer.Param(static_cast<const ParamEntry&>(entry), obsoleteCodes, enumPar);
    } else if (const auto* param = dynamic_cast<const ParamEntry*>(&entry)) {
        writer.Param(*param, obsoleteCodes, enumPar);
    } else if (const auto* constructed = dynamic_cast<const ConstructedParamEntry*>(&entry)) {
        writer.ConstructedParam(*constructed);
    } else if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(&entry)) {
        if (!HeldBackVendorEntries::IsHeldBack(*vendor))
            Section::WriteEntry(file, vendor);
    }
}

}  // namespace

void ParamSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    const bool enumPar = AccessEnumParFlag(&GetDocument(), false, false);
    WriteHeadPart(file);
    ParamsWriter writer(file);
    for (int i = 0; Entry* entry = GetEntry(i); ++i)
        WriteParamsEntry(writer, file, *entry, m_bSaveWithObsoleteCodes, enumPar);
    WriteTailPart(file);
}

void ParamSection::WriteHeadPart(TextWriter* file)
{
    if (file)
        WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
}

void ParamSection::WriteEntryPart(TextWriter* file, const Entry& entry)
{
    if (!file)
        return;
    ParamsWriter writer(file);
    WriteParamsEntry(writer, file, entry, m_bSaveWithObsoleteCodes, AccessEnumParFlag(&GetDocument(), false, false));
}

void ParamSection::WriteTailPart(TextWriter* file)
{
    if (!file)
        return;
    EDSDocument* doc = &GetDocument();
    const bool enumPar = AccessEnumParFlag(doc, false, false);
    for (int i = 0; Entry* entry = GetEntry(i); ++i) {
        if (typeid(*entry) == typeid(ParamEntry))
            continue;
        const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry);
        if (vendor && HeldBackVendorEntries::IsHeldBack(*vendor))
            Section::WriteEntry(file, vendor);
    }
    file->Write("\n");

    if (!enumPar)
        return;
    ParamsWriter writer(file);
    // The header only when a keyword follows: an empty [EnumPar] would not read back.
    bool header = false;
    for (int i = 0; Entry* entry = GetEntry(i); ++i) {
        const auto* param = dynamic_cast<const ParamEntry*>(entry);
        if (!param || param->GetEntryKindValue() != EntryKindValue(EK_Normal) || PairCount(param->m_enumList) == 0)
            continue;
        if (!header) {
            header = true;
            WriteComment(0, 0, AccessEnumParCommentBefore(doc, {}, false), file);
            file->Write("[EnumPar]");
            WriteComment(9, 16, AccessEnumParCommentBehind(doc, {}, false), file);
        }
        const ParamPairList& list = param->m_enumList;
        WriteKeywordLine(file, list[0], "Param", param->m_nNumber, list[1]);
        writer.ListItems(list, [&](TextBuffer& line, int k) {
            Written::AppendQuoted(line, PairSecond(list, k));
        });
    }
    if (header)
        file->Write("\n");
}
