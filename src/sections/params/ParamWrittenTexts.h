#pragma once
// The texts that the [Params] writer puts into the file for each field, list item and member,
// before the separators and comments of their lines. The writer builds its lines from them,
// and the section check asks of the same texts whether the reader will read each back as the
// one value it stands for, so that the two cannot drift apart.

#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"

#include <string>
#include <string_view>

class TextBuffer;

namespace ParamWrittenTexts {

inline constexpr int kFieldColumn = 16;

// A text in double quotes, its quotes and line breaks escaped; a "\n" sequence goes on in a new
// quoted piece on the next line at indent.
std::string Quoted(std::string_view text, int indent = kFieldColumn);
// The same appended to out.
void AppendQuoted(std::string& out, std::string_view text, int indent = kFieldColumn);
void AppendQuoted(TextBuffer& out, std::string_view text, int indent = kFieldColumn);

// Field 1 to 24 of a parameter: the keyword Module for a field given so, the Link Path quoted
// (nothing when empty), the Descriptor with its M bits, the Data Type as the code of the chosen
// numbering, the texts quoted, REAL and LREAL values upper-cased in their normal notation, date
// and time values in their notation, string defaults quoted. The international fields are
// written on lines of their own: empty here (see InternationalLine).
std::string Field(const ParamEntry& entry, int field, bool obsoleteCodes);
// The same appended to out.
void AppendField(std::string& out, const ParamEntry& entry, int field, bool obsoleteCodes);
// The same for a writer that has read the entry's data type code (ReadDataTypeCode) once for
// all its fields.
void AppendField(std::string& out, const ParamEntry& entry, int field, bool obsoleteCodes, int dataTypeCode);
void AppendField(TextBuffer& out, const ParamEntry& entry, int field, bool obsoleteCodes, int dataTypeCode);
// Whether AppendField writes field as stored (or as the keyword Module when the field is given
// so): the sizes, the scaling and the precision.
constexpr bool WrittenAsStored(int field)
{
    return field == PF_LinkPathSize || field == PF_DataSize ||
           (field >= PF_ScalingMultiplier && field <= PF_DecimalPrecision);
}
// AppendField of such a field, inline for the writer of every parameter.
template <class Out>
inline void AppendStoredField(Out& out, const ParamEntry& entry, int field)
{
    if (((entry.m_dwModuleFieldMask >> (field - 1)) & 1u) != 0)
        out += "Module";
    else
        out += entry.m_fields[static_cast<size_t>(field)].View();
}
// Whether the Minimum and Maximum of a parameter of the data type code are written as stored
// (when not the keyword Module): all but the REAL, date and time values, which are written in
// the notation of their type.
constexpr bool BoundWrittenAsStored(int code)
{
    return !IsRealType(code) && !IsDateOrTimeType(code);
}
// One of the three international lines, indented by 16 and without its separator.
std::string InternationalLine(const ParamEntry& entry, int field);
// Value k (0 to 2) of a ProxyParamSizeAdderN; its default quoted for the string types.
std::string SizeAdderValue(const ParamEntry& entry, int k);

// Field 1 to 14 of a constructed parameter (one member set as a brace group); the keyword
// Module where a ProxyConstructedParamN gives it so.
std::string ConstructedField(const ConstructedParamEntry& entry, int field);
// Member j (from 0) of a member set.
std::string Member(const ConstructedParamEntry& entry, MemberSet set, int j);

// Whether a text written in place of one value reads back as that one value: one field, or
// quoted pieces on consecutive lines, which the reader joins.
bool ReadsBackAsOneValue(std::string_view written);

}  // namespace ParamWrittenTexts
