/*
 * Turns the stored fields of a parameter entry into the text that is written for them. AppendField
 * sends a field either straight through as stored or to AppendOtherField, which settles the fixed
 * and module cases before it formats by field; the minimum, maximum and default go on to
 * AppendValueText, which formats by data type. Callers pass the data type code along so it need
 * not be read again for each field. Constructed entries have their own path through
 * ConstructedField and Member, and ReadsBackAsOneValue tests a text that has already been written.
 */
#include "sections/params/ParamWrittenTexts.h"

#include "model/ComplexValues.h"
#include "model/DateTimeValues.h"
#include "model/KeywordLines.h"
#include "model/LexicalField.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"

#include <fmt/format.h>

#include <cstdint>

namespace ParamWrittenTexts {

namespace {

constexpr const char* kModule = "Module";

bool IsModuleField(const ParamEntry& entry, int field)
{
    // Field numbers start at 1 and mask bits at 0: field 10 is tested with bit 9, mask 0x200. A
    // field of 0 would make the shift count negative.
    return ((entry.m_dwModuleFieldMask >> (field - 1)) & 1u) != 0;
}

// The stored text of field 1 to 24. Every field of every parameter is written: read in place,
// without a call per field.
std::string_view StoredField(const ParamEntry& entry, int field)
{
    // The view points into the entry, so it must not outlive the entry or a change to that field.
    return entry.m_fields[static_cast<size_t>(field)];
}

// A date or time value in the notation of its type when it reads as one, else as stored.
std::string DateTimeText(int code, std::string_view stored)
{
    bool ok = true;
    std::string message;
    switch (NotationOf(code)) {
    case TypeNotation::Date: {
        uint32_t day = DateTimeValues::CheckDate(stored, ok, message);
        // The formatter reports through the same flag as the check, so a day that reads but cannot
        // be formatted also falls back to the stored text.
        std::string text = ok ? DateTimeValues::FormatDate(day, ok) : std::string();
        return ok ? text : std::string(stored);
    }
    case TypeNotation::TimeOfDay: {
        uint32_t milliseconds = DateTimeValues::CheckTimeOfDay(stored, ok, message);
        std::string text = ok ? DateTimeValues::FormatTimeOfDay(milliseconds, ok) : std::string();
        return ok ? text : std::string(stored);
    }
    case TypeNotation::DateAndTime: {
        uint32_t day = 0;
        uint32_t milliseconds = 0;
        DateTimeValues::CheckDateAndTime(stored, ok, message, day, milliseconds);
        if (!ok)
            return std::string(stored);
        bool dateOk = true;
        bool timeOk = true;
        std::string date = DateTimeValues::FormatDate(day, dateOk);
        std::string time = DateTimeValues::FormatTimeOfDay(milliseconds, timeOk);
        // Both halves must format, or the whole stored text is kept; a half-converted value is
        // never written.
        return dateOk && timeOk ? date + "-" + time : std::string(stored);
    }
    case TypeNotation::FTime: {
        int32_t value = DateTimeValues::CheckFTIME(stored, ok, message);
        return ok ? DateTimeValues::FormatFTIME(value) : std::string(stored);
    }
    case TypeNotation::LTime: {
        int64_t value = DateTimeValues::CheckLTIME(stored, ok, message);
        return ok ? DateTimeValues::FormatLTIME(value) : std::string(stored);
    }
    case TypeNotation::ITime: {
        int32_t value = DateTimeValues::CheckITIME(stored, ok, message);
        return ok ? DateTimeValues::FormatITIME(value) : std::string(stored);
    }
    case TypeNotation::Time: {
        int32_t value = DateTimeValues::CheckTIME(stored, ok, message);
        return ok ? DateTimeValues::FormatTIME(value) : std::string(stored);
    }
    default:
        return std::string(stored);
    }
}

// Minimum, Maximum and Default by the data type, appended to out.
template <class Out>
void AppendValueText(Out& out, const ParamEntry& entry, int field, int code)
{
    const std::string_view stored = StoredField(entry, field);
    // This test comes before the date and number cases, so a bound it accepts skips all
    // conversion. The default is exempt and always goes on to the cases below.
    if (field != PF_DefaultValue && BoundWrittenAsStored(code)) {
        out += stored;
        return;
    }
    if (IsDateOrTimeType(code)) {
        out += DateTimeText(code, stored);
        return;
    }
    switch (NotationOf(code)) {
    case TypeNotation::Real: {
        bool ok = true;
        out += NumberParsing::FormatReal(ToUpper(stored), ok);
        return;
    }
    case TypeNotation::String:
    case TypeNotation::StringN:
        // The bounds of a string type are lengths, so they stay bare numbers; only the default is
        // text and needs quotes.
        if (field == PF_DefaultValue)
            AppendQuoted(out, stored);
        else
            out += stored;
        return;
    case TypeNotation::String2:
        if (field == PF_DefaultValue) {
            // The prefix goes outside the quotes: a stored ab is written as L"ab".
            out += 'L';
            AppendQuoted(out, stored);
        } else {
            out += stored;
        }
        return;
    default:
        out += field == PF_DefaultValue ? entry.IntegerDefaultValue(code) : stored;
        return;
    }
}

bool IsQuotedPiece(std::string_view line)
{
    // The L prefix is dropped only when something follows it, so L"ab" is judged as "ab", while a
    // lone L stays and fails the quote test. A blank line is not a piece either.
    std::string text = Trim(line);
    if (text.size() > 1 && text.front() == 'L')
        text.erase(0, 1);
    return !text.empty() && text.front() == '"' && IsOneLexicalField(text);
}

}  // namespace

std::string Quoted(std::string_view text, int indent)
{
    return Section::QuotedForWrite(text, indent);
}

void AppendQuoted(std::string& out, std::string_view text, int indent)
{
    ComplexValues::AppendQuotedForWrite(out, text, indent);
}

void AppendQuoted(TextBuffer& out, std::string_view text, int indent)
{
    ComplexValues::AppendQuotedForWrite(out, text, indent);
}

void AppendField(std::string& out, const ParamEntry& entry, int field, bool obsoleteCodes)
{
    // Reads the type code from the entry on every call. A caller that writes several fields of one
    // entry can read it once and use the overload that takes it.
    AppendField(out, entry, field, obsoleteCodes, ReadDataTypeCode(entry.GetField(PF_DataType)));
}

namespace {

// Declared ahead because both AppendField overloads call it before its definition. The reopened
// unnamed namespace is the same one within this source file, so the definition below matches.
template <class Out>
void AppendOtherField(Out& out, const ParamEntry& entry, int field, bool obsoleteCodes, int dataTypeCode);

}  // namespace

void AppendField(std::string& out, const ParamEntry& entry, int field, bool obsoleteCodes, int dataTypeCode)
{
    // A field accepted here never reaches AppendOtherField, so the special cases there hold only
    // for the remaining fields.
    if (WrittenAsStored(field))
        AppendStoredField(out, entry, field);
    else
        AppendOtherField(out, entry, field, obsoleteCodes, dataTypeCode);
}

void AppendField(TextBuffer& out, const ParamEntry& entry, int field, bool obsoleteCodes, int dataTypeCode)
{
    if (WrittenAsStored(field))
        AppendStoredField(out, entry, field);
    else
        AppendOtherField(out, entry, field, obsoleteCodes, dataTypeCode);
}

namespace {

// Kept out of line so that this large body is not copied into the AppendField overloads, which
// stay a short test and a call.
template <class Out>
[[gnu::noinline]] void AppendOtherField(Out& out, const ParamEntry& entry, int field, bool obsoleteCodes,
                                        int dataTypeCode)
{
    // The reserved field and the data type are settled before the module test, so a mask bit set
    // for either has no effect on what is written.
    if (field == PF_Reserved) {
        out += '0';
        return;
    }
    if (field == PF_DataType) {
        bool ok = true;
        uint32_t code = NumberParsing::ParseUDecimal(StoredField(entry, PF_DataType), ok);
        const DataTypeRow* row = ok ? FindDataType(static_cast<int>(code)) : nullptr;
        // An unreadable number and a code without a row end the same way, with the row of
        // DT_NotSpecified, so row is never null below.
        if (!row)
            row = &kDataTypes[DT_NotSpecified];
        out += obsoleteCodes ? row->obsoleteCode : row->newCode;
        return;
    }
    if (IsModuleField(entry, field)) {
        out += kModule;
        return;
    }
    const std::string_view stored = StoredField(entry, field);
    switch (field) {
    case PF_LinkPath: {
        if (stored.empty())
            return;
        // A path may be stored with or without its quotes. One existing pair is taken off first,
        // so that quoting does not add a second: "20 04" becomes 20 04 and is then quoted once.
        const std::string_view inner = KeywordLines::IsQuoted(stored) ? stored.substr(1, stored.size() - 2) : stored;
        ComplexValues::AppendQuotedForWrite(out, inner, kFieldColumn);
        return;
    }
    case PF_Descriptor: {
        // With no module bits the descriptor keeps its stored spelling. Otherwise it is rebuilt
        // from its numeric value before the mask is applied, and a text that does not read as a
        // number counts as 0.
        if (entry.m_dwDescriptorModuleMask == 0) {
            out += stored;
            return;
        }
        bool ok = true;
        uint32_t value = NumberParsing::ParseUInt32(stored, ok);
        out += Section::MaskBinary(Section::FormatBinary(ok ? value : 0, 16), entry.m_dwDescriptorModuleMask);
        return;
    }
    case PF_ParameterName:
    case PF_UnitsString:
    case PF_HelpString:
        ComplexValues::AppendQuotedForWrite(out, stored, kFieldColumn);
        return;
    case PF_MinimumValue:
    case PF_MaximumValue:
    case PF_DefaultValue:
        AppendValueText(out, entry, field, dataTypeCode);
        return;
    // Nothing is appended for the international fields here; InternationalLine builds their text.
    case PF_IntlParameterName:
    case PF_IntlEngineeringUnits:
    case PF_IntlHelpString:
        return;
    default:
        out += stored;
        return;
    }
}

}  // namespace

std::string Field(const ParamEntry& entry, int field, bool obsoleteCodes)
{
    std::string text;
    AppendField(text, entry, field, obsoleteCodes);
    return text;
}

std::string InternationalLine(const ParamEntry& entry, int field)
{
    const std::string indent(kFieldColumn, ' ');
    // The module test comes before the empty test, so a module field is written as such even when
    // nothing is stored. These two cases add the indent themselves, while WriteSTRINGIValue is
    // given the column.
    if (IsModuleField(entry, field))
        return indent + kModule;
    if (entry.GetField(field).empty())
        return indent;
    return ComplexValues::WriteSTRINGIValue(entry.IntlValue(field), kFieldColumn);
}

std::string SizeAdderValue(const ParamEntry& entry, int k)
{
    const std::string& stored = entry.SizeAdder()[static_cast<size_t>(k)];
    // Index 2 is the default, the only one of the size adder's values that can be text; the others
    // are bounds and are returned as stored. The index is not checked, so k must lie within the
    // array.
    if (k == 2 && IsQuotedDefaultType(ReadDataTypeCode(entry.GetField(PF_DataType))))
        return Quoted(stored, 32);
    return stored;
}

std::string ConstructedField(const ConstructedParamEntry& entry, int field)
{
    // This covers the field as a whole; a single member set by the module is handled in Member.
    if (entry.IsModule(field))
        return kModule;
    switch (field) {
    case CF_LinkPath:
        return Quoted(entry.m_strLinkPath);
    case CF_Descriptor:
        return entry.m_strDescriptor;
    case CF_DataType:
        return fmt::format("{}", entry.m_nDataType);
    case CF_DataSize:
        return entry.m_strDataSize;
    case CF_Name:
        return Quoted(entry.m_strName);
    case CF_UnitsString:
        return Quoted(entry.m_strUnits);
    case CF_HelpString:
        return Quoted(entry.m_strHelp);
    case CF_TypeSpecificFieldCount:
        return fmt::format("{}", entry.m_nTypeSpecificFieldCount);
    case CF_TypeSpecificField:
        return fmt::format("{}", entry.m_nTypeSpecificField);
    default: {
        // The member fields share this branch, and any field not named here or above is taken as
        // the member defaults.
        const MemberSet set = field == CF_MemberUnits  ? MS_Units
                              : field == CF_MemberHelp ? MS_Help
                              : field == CF_MemberMin  ? MS_Min
                              : field == CF_MemberMax  ? MS_Max
                                                       : MS_Default;
        // Members are joined by commas without spaces, for example {1,Module,3}; an entry without
        // members gives {}.
        std::string text = "{";
        for (int j = 0; j < entry.MemberCount(); ++j)
            text += (j == 0 ? "" : ",") + Member(entry, set, j);
        return text + "}";
    }
    }
}

std::string Member(const ConstructedParamEntry& entry, MemberSet set, int j)
{
    if (entry.IsMemberModule(set, j))
        return kModule;
    const std::string& stored = entry.Members(set)[static_cast<size_t>(j)];
    // Units and help are texts and get quotes; minimum, maximum and default members are written as
    // stored.
    return set == MS_Units || set == MS_Help ? Quoted(stored) : stored;
}

bool ReadsBackAsOneValue(std::string_view written)
{
    if (IsOneLexicalField(written))
        return true;
    // A string continued on the next lines: every line one quoted piece.
    if (written.find('\n') == std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes the end of the text, so a trailing line break leaves one last empty line,
    // which is no quoted piece and fails. "ab" and "cd" on two lines pass; "ab" followed by a line
    // with 5 does not.
    while (start <= written.size()) {
        size_t end = written.find('\n', start);
        std::string_view line = written.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!IsQuotedPiece(line))
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

}  // namespace ParamWrittenTexts
