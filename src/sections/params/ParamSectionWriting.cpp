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
// Behind an international line the comment is laid out as if the line ended here.
constexpr int kInternationalStartColumn = 18;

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
        WriteKeywordLine(m_file, param.m_fieldComments[kParamKeywordSlot].before, param.m_strKeywordStem,
                         param.m_nNumber, param.m_fieldComments[kParamKeywordSlot].behind);
        const bool international = HasInternationalLines(param);
        // The line of fields first to last, with the comment before the first and the one behind
        // the last; compose appends the fields, each with the separator after it.
        auto line = [&](int first, int last, auto&& compose) {
            WriteFieldLine(m_file, param.m_fieldComments[static_cast<size_t>(first - 1)].before, compose,
                           param.m_fieldComments[static_cast<size_t>(last - 1)].behind);
        };
        auto stored = [&param](TextBuffer& text, int field, char separator) {
            Written::AppendStoredField(text, param, field);
            text += separator;
        };
        auto other = [&](TextBuffer& text, int field, char separator) {
            Written::AppendField(text, param, field, obsoleteCodes, code);
            text += separator;
        };
        // The field layout, every line written out: each field's kind is known where it is
        // written.
        line(PF_Reserved, PF_Reserved, [&](TextBuffer& text) { other(text, PF_Reserved, ','); });
        line(PF_LinkPathSize, PF_LinkPath, [&](TextBuffer& text) {
            stored(text, PF_LinkPathSize, ',');
            other(text, PF_LinkPath, ',');
        });
        for (const int field : {PF_Descriptor, PF_DataType}) {
            line(field, field, [&](TextBuffer& text) { other(text, field, ','); });
        }
        line(PF_DataSize, PF_DataSize, [&](TextBuffer& text) { stored(text, PF_DataSize, ','); });
        for (const int field : {PF_ParameterName, PF_UnitsString, PF_HelpString}) {
            line(field, field, [&](TextBuffer& text) { other(text, field, ','); });
        }
        line(PF_MinimumValue, PF_DefaultValue, [&](TextBuffer& text) {
            other(text, PF_MinimumValue, ',');
            other(text, PF_MaximumValue, ',');
            other(text, PF_DefaultValue, ',');
        });
        line(PF_ScalingMultiplier, PF_ScalingOffset, [&](TextBuffer& text) {
            stored(text, PF_ScalingMultiplier, ',');
            stored(text, PF_ScalingDivisor, ',');
            stored(text, PF_ScalingBase, ',');
            stored(text, PF_ScalingOffset, ',');
        });
        line(PF_MultiplierLink, PF_OffsetLink, [&](TextBuffer& text) {
            stored(text, PF_MultiplierLink, ',');
            stored(text, PF_DivisorLink, ',');
            stored(text, PF_BaseLink, ',');
            stored(text, PF_OffsetLink, ',');
        });
        line(PF_DecimalPrecision, PF_DecimalPrecision,
             [&](TextBuffer& text) { stored(text, PF_DecimalPrecision, international ? ',' : ';'); });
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
                line += PairFirst(param.m_enumList, k);
                line += ',';
                Written::AppendQuoted(line, PairSecond(param.m_enumList, k));
            });
        auto pair = [](const ParamPairList& list) {
            return [&list](TextBuffer& line, int k) {
                line += PairFirst(list, k);
                line += ',';
                line += PairSecond(list, k);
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
        if (PairCount(list) == 0)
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

    TextWriter* m_file;
};

}  // namespace

void ParamSection::DumpEDS(TextWriter* file)
{
    if (!file)
        return;
    EDSDocument* doc = &GetDocument();
    const bool enumPar = AccessEnumParFlag(doc, false, false);
    WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind);
    ParamsWriter writer(file);
    HeldBackVendorEntries vendors(file);
    for (int i = 0; Entry* entry = GetEntry(i); ++i) {
        // Nearly every entry is a parameter: known by its type alone, without a search of the
        // class tree.
        if (typeid(*entry) == typeid(ParamEntry)) {
            writer.Param(static_cast<const ParamEntry&>(*entry), m_bSaveWithObsoleteCodes, enumPar);
        } else if (const auto* param = dynamic_cast<const ParamEntry*>(entry)) {
            writer.Param(*param, m_bSaveWithObsoleteCodes, enumPar);
        } else if (const auto* constructed = dynamic_cast<const ConstructedParamEntry*>(entry)) {
            writer.ConstructedParam(*constructed);
        } else if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry)) {
            vendors.Write(vendor);
        }
    }
    vendors.WriteHeldBack();
    file->Write("\n");

    if (!enumPar)
        return;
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
