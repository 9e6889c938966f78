// Reading the 24 fields of one ParamN, ProxyParamN or ProxiedParamN keyword. Each field is
// kept as the place of its text in the text read (which the document keeps), or brought into
// the form the parameter stores it in;
// some are repaired with a box (a few boxes offer to stay silent for the rest of the file,
// which the section remembers), and a field that cannot be stored ends the load.
//
// In a ProxyParamN the keyword Module may stand in most fields: the field is then stored
// empty and its bit is set in the mask of Module fields.

#include "sections/params/ParamSection.h"

#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/TextUtil.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamFieldRows.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kAgain = "\n\nDisplay message for such parameters again?";

// The Descriptor of a parameter that gives none.
constexpr std::string_view kNoDescriptor = "0x0000";

// Descriptor bits that announce scaling factors and links.
constexpr uint32_t kScalingBit = 0x0004;
constexpr uint32_t kScalingLinksBit = 0x0008;
constexpr uint32_t kExtendedScalingBit = 0x0040;

struct IntlFieldRow {
    int field;
    const char* prefix;    // behind which the STRINGI reading tells its repairs
    const char* deletion;  // the start of the text of the box that empties the field
};

constexpr IntlFieldRow kIntlFieldRows[] = {
    {PF_IntlParameterName, " - International Parameter Name: ", " - International Parameter Name ("},
    {PF_IntlEngineeringUnits, " - International Engineering Units: ", " - International Engineering Units ("},
    {PF_IntlHelpString, " - International Help String: ", " - International Help String ("},
};

// A group of scaling fields that a Descriptor bit announces.
struct ScalingGroup {
    int first;
    int last;
    uint32_t announcingBits;  // the group needs one of these
    uint32_t bit;             // the bit the repair sets
    const char* what;         // "Although Scaling Factors exist, an associated Descriptor Bit is not set."
    const char* labels[4];
    const char* deleteCaption;
};

constexpr ScalingGroup kFactors = {PF_ScalingMultiplier,
                                   PF_ScalingOffset,
                                   kScalingBit | kExtendedScalingBit,
                                   kScalingBit,
                                   " - Although Scaling Factors exist, an associated Descriptor Bit is not set.",
                                   {"(Scaling Multiplier = ", " Scaling Divider = ", " Scaling Base = ",
                                    " Scaling Offset = "},
                                   "Delete Scaling Factors!"};
constexpr ScalingGroup kLinks = {PF_MultiplierLink,
                                 PF_OffsetLink,
                                 kScalingLinksBit,
                                 kScalingLinksBit,
                                 " - Although Scaling Links exist, the associated Descriptor Bit is not set.",
                                 {"(Multiplier Link = ", " Divisor Link = ", " Base Link = ", " Offset Link = "},
                                 "Delete Scaling Links!"};

// How a field is read, by field number.
enum class FieldRole : uint8_t {
    Reserved,
    Kept,  // kept where it stands, or the keyword Module
    LinkPath,
    Descriptor,
    DataType,
    DataSize,
    Quoted,  // Parameter Name, Units String, Help String
    Bound,
    Default,
    Scaling,  // kept where it stands, or Module; the last of its group looks at the Descriptor
    Intl,
};

constexpr FieldRole kFieldRoles[kParamFieldCount + 1] = {
    FieldRole::Reserved,  // no field 0
    FieldRole::Reserved,   FieldRole::Kept,    FieldRole::LinkPath, FieldRole::Descriptor, FieldRole::DataType,
    FieldRole::DataSize,   FieldRole::Quoted,  FieldRole::Quoted,   FieldRole::Quoted,     FieldRole::Bound,
    FieldRole::Bound,      FieldRole::Default, FieldRole::Scaling,  FieldRole::Scaling,    FieldRole::Scaling,
    FieldRole::Scaling,    FieldRole::Scaling, FieldRole::Scaling,  FieldRole::Scaling,    FieldRole::Scaling,
    FieldRole::Kept,       FieldRole::Intl,    FieldRole::Intl,     FieldRole::Intl,
};
static_assert(kFieldRoles[PF_LinkPathSize] == FieldRole::Kept && kFieldRoles[PF_DecimalPrecision] == FieldRole::Kept &&
              kFieldRoles[PF_DefaultValue] == FieldRole::Default && kFieldRoles[PF_ScalingMultiplier] == FieldRole::Scaling &&
              kFieldRoles[PF_OffsetLink] == FieldRole::Scaling && kFieldRoles[PF_IntlHelpString] == FieldRole::Intl);

// What the repair of a field of the role Quoted names it by.
constexpr const char* kQuotedLabels[] = {" - Parameter Name: ", " - Units String: ", " - Help String: "};
static_assert(PF_UnitsString == PF_ParameterName + 1 && PF_HelpString == PF_ParameterName + 2);

// The value of two hexadecimal digit characters, high digit first; -1 when either is none.
int HexPairToByte(char high, char low)
{
    int h = NumberParsing::HexDigitValue(high);
    int l = NumberParsing::HexDigitValue(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

// The decimal text of a data type code or a fixed data size: a literal, which a field may be a
// place in.
constexpr std::string_view kSmallNumbers[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                              "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21",
                                              "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32"};

FieldString NumberField(int number)
{
    if (number >= 0 && number < static_cast<int>(std::size(kSmallNumbers)))
        return FieldString::Viewing(kSmallNumbers[number]);
    return FieldString(std::to_string(number));
}

// NumberParsing::ParseUInt32, with the plain forms of a data type or a size read inline.
uint32_t ParseUInt32(std::string_view text, bool& ok)
{
    if (uint32_t value = 0; PlainNumbers::Read(text, value)) {
        ok = true;
        return value;
    }
    return NumberParsing::ParseUInt32(text, ok);
}

// A field as read: its place in the text read, which the document keeps.
FieldString Kept(std::string_view text)
{
    return FieldString::Viewing(text);
}

// The type of an obsolete code (1 to 26): the row whose obsolete text is that number.
int TypeOfObsoleteCode(uint32_t code)
{
    const std::string text = std::to_string(code);
    for (size_t t = 0; t < kDataTypes.size(); ++t)
        if (text == kDataTypes[t].obsoleteCode)
            return static_cast<int>(t);
    return DT_NotSpecified;
}

bool IsObsoleteCode(uint32_t v)
{
    return v >= 1 && v <= 26;
}

// The form a Descriptor is stored in: 0x and four upper-case hexadecimal digits.
bool IsStoredDescriptor(std::string_view text)
{
    return text.size() == 6 && text[0] == '0' && text[1] == 'x' &&
           std::all_of(text.begin() + 2, text.end(), [](char c) { return IsDigit(c) || (c >= 'A' && c <= 'F'); });
}

class FieldReader {
public:
    FieldReader(ParamSection& section, ParamEntry& entry, std::string_view keyword)
        : m_section(section),
          m_answers(section.m_reading),
          m_entry(entry),
          m_keyword(keyword),
          m_host(section.GetHost()),
          m_proxy(entry.GetEntryKindValue() == EntryKindValue(EK_Proxy))
    {
    }

    bool Read(const ParamFieldRows& fields)
    {
        m_rows = fields.rows;
        m_textRead = m_rows->TextRead();
        int count = static_cast<int>(fields.fields.size());
        if (count > kParamFieldCount) {
            Box(Prefix() + " - Too many fields. They will be removed.");
            count = kParamFieldCount;
        }
        m_fieldCount = count;
        SetMissingFieldDefaults();
        // A ParamN looks at the Descriptor bit of a scaling group once the last field of the
        // group that the keyword gives is read.
        if (m_entry.GetEntryKindValue() == EntryKindValue(EK_Normal)) {
            m_factorsEnd = count >= kFactors.first ? std::min(kFactors.last, count) : 0;
            m_linksEnd = count >= kLinks.first ? std::min(kLinks.last, count) : 0;
        }
        // Field by field in their order, each read by the code of its own number: a field of a
        // number past count is not read, nor is any after a field that ends the load.
        bool commented = false;
        if (!ReadFieldsUpTo(fields.fields.data(), count, commented, std::make_integer_sequence<int, kParamFieldCount + 1>()))
            return false;
        // The groups that the file writes on one line each keep their comments at its ends.
        if (commented) {
            m_entry.JoinFieldComments(PF_LinkPathSize - 1, PF_LinkPath - 1);
            m_entry.JoinFieldComments(PF_MinimumValue - 1, PF_DefaultValue - 1);
            m_entry.JoinFieldComments(PF_ScalingMultiplier - 1, PF_ScalingOffset - 1);
            m_entry.JoinFieldComments(PF_MultiplierLink - 1, PF_OffsetLink - 1);
        }
        CloseDataTypeCodes();
        return true;
    }

private:
    // Flattened, so that the fields follow one another without calls; what few fields need is
    // out of line.
    template <int... n>
    [[gnu::flatten]] bool ReadFieldsUpTo(const EDSRows::FieldRow* rows, int count, bool& commented, std::integer_sequence<int, 0, n...>)
    {
        return ((count < n || ReadFieldNumber<n>(rows[n - 1], commented)) && ...);
    }

    // The text of a field row: nearly always a place in the text read.
    std::string_view TextOf(EDSRows::TextRef ref) const
    {
        return ref.offset < m_textRead.size() ? std::string_view(m_textRead.data() + ref.offset, ref.length)
                                              : TextApart(ref);
    }
    [[gnu::noinline]] std::string_view TextApart(EDSRows::TextRef ref) const { return m_rows->Text(ref); }

    // Keeps the comments of a field row that has some in the slot; false when both are empty.
    [[gnu::noinline]] bool KeepComments(size_t slot, const EDSRows::FieldRow& row)
    {
        const EDSRows::Comments& comments = m_rows->CommentsOf(row);
        const std::string_view before = m_rows->Text(comments.before);
        const std::string_view after = m_rows->Text(comments.after);
        if (before.empty() && after.empty())
            return false;
        m_entry.m_fieldComments.Keep(slot, before, after);
        return true;
    }

    // Field n with its comments. Most fields are kept where they stand, and the common forms
    // of the others are read here at once; every other one goes through ReadField.
    template <int n>
    bool ReadFieldNumber(const EDSRows::FieldRow& row, bool& commented)
    {
        // Most fields have no comments.
        if (row.comments != EDSRows::kNoComments && KeepComments(n - 1, row))
            commented = true;
        const std::string_view text = TextOf(row.text);
        constexpr FieldRole role = kFieldRoles[n];
        if constexpr (role == FieldRole::Reserved) {
            // The reserved field nearly always reads 0, as it should.
            if (text.size() == 1 && text[0] == '0')
                return true;
        } else if constexpr (role == FieldRole::Kept) {
            if (!IsModule(text)) {
                Field(n) = Kept(text);
                return true;
            }
        } else if constexpr (role == FieldRole::Scaling) {
            if (!IsModule(text)) {
                m_entry.m_fields.Set(static_cast<size_t>(n), Kept(text));
                return !IsScalingGroupEnd(n) || CheckScalingUpTo<n>();
            }
        } else if constexpr (role == FieldRole::LinkPath) {
            // Nearly every path is empty, and a size without a path is rare.
            if (text.empty() ? Field(PF_LinkPathSize).empty() : KeywordLines::IsQuoted(text)) {
                Field(n) = Kept(text);
                return true;
            }
        } else if constexpr (role == FieldRole::Descriptor) {
            if (!m_proxy && IsStoredDescriptor(text)) {
                Field(n) = Kept(text);
                return true;
            }
        } else if constexpr (role == FieldRole::DataType) {
            // Nearly every type is a new code written as 0x and two hexadecimal digits.
            if (const int code = NewCodeWritten(text); !IsNotSpecifiedType(code)) {
                TakeNewCode(code);
                return true;
            }
        } else if constexpr (role == FieldRole::DataSize) {
            // The fixed size of the type, as it should be.
            const int size = kDataTypes[static_cast<size_t>(m_type)].fixedSize;
            if (size != 0 && text == kSmallNumbers[size]) {
                Field(n) = NumberField(size);
                return true;
            }
        } else if constexpr (role == FieldRole::Quoted) {
            if (!IsModule(text) && (text.empty() || KeywordLines::IsQuoted(text))) {
                Field(n) = Kept(Unquoted(text));
                return true;
            }
        } else if constexpr (role == FieldRole::Bound) {
            // A value that no type asks to change.
            if ((text.empty() || (!IsRealType() && DataTypeOf(m_type).allowsBounds)) && !IsModule(text)) {
                Field(n) = Kept(text);
                return true;
            }
        } else if constexpr (role == FieldRole::Default) {
            if (!IsModule(text)) {
                if (IsQuotedDefaultType()) {
                    if (text.empty() || KeywordLines::IsQuoted(text)) {
                        Field(n) = Kept(Unquoted(text));
                        return true;
                    }
                } else if (text.empty() || !IsRealType()) {
                    Field(n) = Kept(text);
                    return true;
                }
            }
        }
        return ReadField(n, role, text);
    }

    // A quoted text without its quotes; the empty text as it is.
    static std::string_view Unquoted(std::string_view text)
    {
        return text.empty() ? text : text.substr(1, text.size() - 2);
    }
    // The types whose values StoreNormalised writes in their normal notation.
    bool IsRealType() const { return ::IsRealType(m_type); }
    // The types whose Default Value ReadDefault reads as a quoted text.
    bool IsQuotedDefaultType() const { return ::IsQuotedDefaultType(m_type); }

    void Box(const std::string& text) { m_host.ShowMessage(text); }
    bool Fail(const std::string& text)
    {
        Box(text);
        return false;
    }
    // A Yes/No box that hides itself for the rest of the file when answered No.
    void BoxUnlessHidden(const std::string& text, bool& hidden)
    {
        if (!hidden && m_host.ShowMessage(text, MB_YESNO) == IDNO)
            hidden = true;
    }

    FieldString& Field(int n) { return m_entry.m_fields[static_cast<size_t>(n)]; }
    const FieldString& Text(int n) const { return std::as_const(m_entry.m_fields)[static_cast<size_t>(n)]; }

    // What every box about this keyword starts with.
    std::string Prefix() const { return "[Params] - " + std::string(m_keyword); }

    // What the empty entry holds for the fields a keyword leaves out; every other field is
    // empty then. (The fields read are always set.)
    void SetMissingFieldDefaults()
    {
        if (m_fieldCount < PF_Descriptor)
            Field(PF_Descriptor) = FieldString::Viewing(kNoDescriptor);
        if (m_fieldCount < PF_DataType)
            Field(PF_DataType) = NumberField(0);
    }

    // The keyword Module, which only a ProxyParamN may give in place of a value.
    bool IsModule(std::string_view text) const { return m_proxy && EqualsNoCase(text, "MODULE"); }

    // The keyword Module of a ProxyParamN: the field is stored empty with its bit.
    bool TakeModule(int n, std::string_view text)
    {
        if (!IsModule(text))
            return false;
        Field(n) = n == PF_Descriptor ? FieldString::Viewing(kNoDescriptor) : FieldString();
        m_entry.m_dwModuleFieldMask |= 1u << (n - 1);
        return true;
    }

    bool IsScalingGroupEnd(int n) const { return n == m_factorsEnd || n == m_linksEnd; }

    // Every field but the kept ones the loop stores itself.
    [[gnu::noinline]] bool ReadField(int n, FieldRole role, std::string_view text)
    {
        switch (role) {
        case FieldRole::Reserved: {
            bool ok = true;
            if (NumberParsing::ParseUInt32(text, ok) != 0 || !ok)
                Box(Prefix() + " - Reserved field is set to 0.");
            return true;
        }
        case FieldRole::DataType:
            return ReadDataType(text);
        case FieldRole::DataSize:
            ReadDataSize(text);
            return true;
        case FieldRole::Bound:
            ReadBound(n, text);
            return true;
        default:
            break;
        }
        if (TakeModule(n, text))
            return IsScalingGroupEnd(n) ? CheckScaling(n) : true;
        switch (role) {
        case FieldRole::LinkPath:
            return ReadLinkPath(text);
        case FieldRole::Descriptor:
            ReadDescriptor(text);
            return true;
        case FieldRole::Quoted:
            return ReadQuoted(n, text, kQuotedLabels[n - PF_ParameterName]);
        case FieldRole::Default:
            return ReadDefault(text);
        case FieldRole::Intl:
            return ReadInternational(kIntlFieldRows[n - PF_IntlParameterName], text);
        default:
            // Kept and scaling fields are the loop's; nothing else is left.
            return true;
        }
    }

    // A quoted text without its quotes, or an empty one; anything else ends the load.
    bool ReadQuoted(int n, std::string_view text, const char* label)
    {
        if (text.empty() || KeywordLines::IsQuoted(text)) {
            Field(n) = Kept(Unquoted(text));
            return true;
        }
        return Fail(Prefix() + label + "Field value has wrong data type (enclosing double quotes are missing).");
    }

    bool ReadLinkPath(std::string_view text)
    {
        if (!text.empty() && !KeywordLines::IsQuoted(text))
            return Fail(Prefix() + " - Link Path: Field value has wrong data type (enclosing double quotes are missing).");
        // Stored with its quotes.
        Field(PF_LinkPath) = Kept(text);
        if (Field(PF_LinkPath).empty() && !Field(PF_LinkPathSize).empty()) {
            Field(PF_LinkPathSize).clear();
            bool hidden = !m_answers.showLinkPathSizeMessage;
            BoxUnlessHidden(Prefix() +
                                " - Link Path Size: This field value has been deleted, as the Link Path is not "
                                "specified.\n\nShow this message for further entries of this type?\n",
                            hidden);
            m_answers.showLinkPathSizeMessage = !hidden;
        }
        return true;
    }

    void ReadDescriptor(std::string_view text)
    {
        FieldString& descriptor = Field(PF_Descriptor);
        bool ok = true;
        if (m_proxy) {
            std::string parsed;
            ok = Section::ParseBinaryMask(std::string(text), 16, &parsed, &m_entry.m_dwDescriptorModuleMask);
            descriptor = parsed;
        } else if (IsStoredDescriptor(text)) {
            descriptor = Kept(text);
        } else {
            uint32_t value = ParseUInt32(text, ok);
            // A larger number keeps its low 16 bits.
            char written[8];
            char* end = fmt::format_to(written, FMT_COMPILE("0x{:04X}"), ok ? value & 0xFFFFu : 0u);
            descriptor = std::string_view(written, static_cast<size_t>(end - written));
        }
        if (!ok)
            Box("WARNING: " + Prefix() + " - Descriptor: Field Value has wrong data type! It has been set to 0x0000.");
    }

    bool ReadDataType(std::string_view text)
    {
        int code = DT_NotSpecified;
        if (text.empty()) {
            code = DT_NotSpecified;
        } else if (IsModule(text)) {
            code = DT_Module;
        } else {
            // Numbers and hexadecimal digits read in either letter case.
            bool ok = true;
            uint32_t v = ParseUInt32(text, ok);
            if (!ok) {
                // "C7" in quotes: the two hexadecimal digits of the code.
                const bool quotedPair = text.size() == 4 && text.front() == '"' && text.back() == '"';
                if (!quotedPair || text == "\"00\"")
                    return Fail(Prefix() + " - Unknown Data Type. It can't be handled by this version of TARNO.");
                int byte = HexPairToByte(text[1], text[2]);
                if (byte < 0 || !(IsObsoleteCode(static_cast<uint32_t>(byte)) || IsNewTypeCode(static_cast<uint32_t>(byte))))
                    return Fail(Prefix() + " Unknown Data Type. It can't be handled by this version of TARNO.");
                v = static_cast<uint32_t>(byte);
            }
            if (IsObsoleteCode(v)) {
                m_section.m_bSaveWithObsoleteCodes = true;
                code = TypeOfObsoleteCode(v);
            } else if (IsNewTypeCode(v)) {
                TakeNewCode(DataTypeOfCip(static_cast<int>(v)));
                return true;
            } else {
                return Fail(Prefix() + " - Unknown Data Type. It can't be handled by this version of TARNO.");
            }
        }
        m_type = code;
        Field(PF_DataType) = NumberField(code);
        return true;
    }

    // The type of a new code (0xC1 to 0xDE) written as "0x" and two hexadecimal digits in
    // either letter case; DT_NotSpecified for any other text, which ReadDataType reads.
    static int NewCodeWritten(std::string_view text)
    {
        if (text.size() != 4 || text[0] != '0' || (text[1] | 0x20) != 'x')
            return DT_NotSpecified;
        const uint32_t high = PlainNumbers::kHexDigitValues[static_cast<unsigned char>(text[2])];
        const uint32_t low = PlainNumbers::kHexDigitValues[static_cast<unsigned char>(text[3])];
        const uint32_t v = high * 16 + low;
        return high < 16 && low < 16 ? DataTypeOfCip(static_cast<int>(v)) : DT_NotSpecified;
    }

    // A type that only the new numbering expresses keeps the section from being written with
    // the obsolete one.
    void TakeNewCode(int code)
    {
        if (IsNewCodeOnlyType(code))
            ++m_section.m_nNewCodeOnlyParams;
        m_type = code;
        Field(PF_DataType) = NumberField(code);
    }

    void ReadDataSize(std::string_view text)
    {
        const int t = m_type;
        const int size = kDataTypes[static_cast<size_t>(t)].fixedSize;
        const char* name = kDataTypes[static_cast<size_t>(t)].name;
        // A literal's place: taking it copies nothing.
        auto fixedSize = [size] { return size != 0 ? NumberField(size) : FieldString(); };
        FieldString& field = Field(PF_DataSize);
        if (IsModule(text)) {
            if (kDataTypes[static_cast<size_t>(t)].sizeMayBeModule) {
                field.clear();
                m_entry.m_dwModuleFieldMask |= 1u << (PF_DataSize - 1);
                return;
            }
            BoxUnlessHidden(Prefix() + " - Data Size: A fixed data size corresponds to data type " + name +
                                ". 'Module' will be replaced by that!" + kAgain,
                            m_answers.hideModuleSizeMessage);
            field = fixedSize();
            return;
        }
        if (size != 0) {
            bool ok = true;
            uint32_t value = ParseUInt32(text, ok);
            if ((!ok || value != static_cast<uint32_t>(size)))
                BoxUnlessHidden(Prefix() + " - Data Size: Invalid data size (" + std::string(text) + " bytes) for data type " +
                                    name + ". It will be corrected!" + kAgain,
                                m_answers.hideDataSizeMessage);
            field = fixedSize();
            return;
        }
        if (kDataTypes[static_cast<size_t>(t)].sizeStaysEmpty && !text.empty()) {
            BoxUnlessHidden(Prefix() + " - Data Size: Invalid data size. Data size for data type " + name +
                                " must be empty. It will be corrected!" + kAgain,
                            m_answers.hideDataSizeMessage);
            field.clear();
            return;
        }
        field = Kept(text);
    }

    // Field n keeps the place of text; REAL and LREAL values are stored in their normal
    // notation (a change is told).
    void StoreNormalised(int n, std::string_view text, const char* label)
    {
        if (IsRealType() && !text.empty()) {
            bool ok = true;
            std::string normal = NumberParsing::FormatReal(text, ok);
            if (ok && normal != text) {
                Box(Prefix() + label + "Value has been corrected from '" + std::string(text) + "' to '" + normal + "'.");
                Field(n) = normal;
                return;
            }
        }
        Field(n) = Kept(text);
    }

    void ReadBound(int n, std::string_view text)
    {
        const bool minimum = n == PF_MinimumValue;
        if (!DataTypeOf(m_type).allowsBounds && !text.empty()) {
            Field(n).clear();
            BoxUnlessHidden(Prefix() +
                                (minimum ? " - Minimum Value: Minimum and Maximum values are not allowed for data "
                                           "type ENGUNIT. Minimum value has been deleted!"
                                         : " - Maximum Value: Minimum and Maximum values are not allowed for data "
                                           "type ENGUNIT. Maximum value has been deleted!") +
                                kAgain,
                            m_answers.hideEngUnitRangeMessage);
            return;
        }
        if (TakeModule(n, text))
            return;
        StoreNormalised(n, text, minimum ? " - Minimum Value: " : " - Maximum Value: ");
    }

    bool ReadDefault(std::string_view text)
    {
        if (IsQuotedDefaultType())
            return ReadQuoted(PF_DefaultValue, text, " - Default Value: ");
        StoreNormalised(PF_DefaultValue, text, " - Default Value: ");
        return true;
    }

    bool ReadInternational(const IntlFieldRow& row, std::string_view view)
    {
        const std::string text(view);
        std::unique_ptr<EDSSTRINGIData> value = m_section.ReadStringI(text, Prefix() + row.prefix);
        if (!value)
            return Fail("Error while reading\n\n[Params]\n\t.\n\t.\n\t.\n\t" + std::string(m_keyword) + " = ... " + text + "...");
        std::string written = ReplaceAll(ComplexValues::WriteSTRINGIValue(*value, 0), "\r\n", "\n");
        written = ReplaceAll(written, "\n", "\r\n");
        // A value read from empty text is what a parameter without the values reads as.
        if (value->GetStringCount() != 0 || m_entry.m_intlValues)
            m_entry.EditIntlValue(row.field) = std::move(*value);
        if (written == "{\r\n0,\r\n}") {
            m_entry.m_fields.Set(static_cast<size_t>(row.field), FieldString());
            if (!text.empty())
                Box(Prefix() + row.deletion + text + ") was not of data type STRINGI. It has been deleted.");
            return true;
        }
        Field(row.field) = written;
        return true;
    }

    // Scaling factors and links of a ParamN need their Descriptor bit: once field n, the last
    // field of its group that the keyword gives, is read (see IsScalingGroupEnd), set the bit
    // or delete the group's fields, as the user answers once per parameter or for all.
    bool CheckScaling(int n)
    {
        const ScalingGroup& group = n <= PF_ScalingOffset ? kFactors : kLinks;
        bool anyText = false;
        for (int f = group.first; f <= n; ++f)
            anyText = anyText || !Text(f).empty();
        if (!anyText)
            return true;
        return ResolveUnannounced(group, n);
    }

    // CheckScaling for a field number known here: the fields of the group are looked at
    // without a loop.
    template <int n>
    [[gnu::noinline]] bool CheckScalingUpTo()
    {
        constexpr const ScalingGroup& group = n <= PF_ScalingOffset ? kFactors : kLinks;
        if (!AnyTextFrom<group.first>(std::make_integer_sequence<int, n - group.first + 1>()))
            return true;
        return ResolveUnannounced(group, n);
    }
    // The group of scaling fields up to field n has text: unless the Descriptor announces it,
    // the user decides (ResolveScaling).
    bool ResolveUnannounced(const ScalingGroup& group, int n)
    {
        bool ok = true;
        uint32_t descriptor = NumberParsing::ParseUInt32(Field(PF_Descriptor), ok);
        if ((descriptor & group.announcingBits) != 0)
            return true;
        return ResolveScaling(group, n);
    }
    template <int first, int... k>
    bool AnyTextFrom(std::integer_sequence<int, k...>) const
    {
        return (!Text(first + k).empty() || ...);
    }

    // The group of scaling fields up to field n has text but not its Descriptor bit.
    bool ResolveScaling(const ScalingGroup& group, int n)
    {
        bool& setForAll = group.bit == kScalingBit ? m_answers.setScalingBitForAll : m_answers.setLinksBitForAll;
        bool& deleteForAll = group.bit == kScalingBit ? m_answers.deleteScalingForAll : m_answers.deleteLinksForAll;
        if (setForAll)
            return SetDescriptorBit(group.bit);
        if (deleteForAll) {
            for (int f = group.first; f <= n; ++f)
                Field(f).clear();
            return true;
        }
        ScalingQuestion question;
        question.message = Prefix() + group.what;
        for (int k = 0; k < 4; ++k)
            question.message += std::string("\n\t\t\t") + group.labels[k] + Field(group.first + k);
        question.message += ")";
        question.deleteCaption = group.deleteCaption;
        int answer = m_host.AskScaling(question);
        if (answer == IDOK) {
            for (int f = group.first; f <= n; ++f)
                Field(f).clear();
            if (question.forAll)
                deleteForAll = true;
            return true;
        }
        if (answer == IDSETDESCRIPTORBIT && question.forAll)
            setForAll = true;
        return SetDescriptorBit(group.bit);
    }

    bool SetDescriptorBit(uint32_t bit)
    {
        bool ok = true;
        uint32_t descriptor = NumberParsing::ParseUInt32(Field(PF_Descriptor), ok);
        if (!ok)
            return Fail(Prefix() + " - Invalid Descriptor.");
        Field(PF_Descriptor) = fmt::format("0x{:04X}", descriptor | bit);
        return true;
    }

    // A parameter of a type that only the new codes express makes the section save with them.
    void CloseDataTypeCodes()
    {
        if (m_section.m_nNewCodeOnlyParams <= 0 || !m_section.m_bSaveWithObsoleteCodes)
            return;
        m_section.m_bSaveWithObsoleteCodes = false;
        if (m_answers.newCodesWarningShown)
            return;
        m_answers.newCodesWarningShown = true;
        Box("WARNING: [Params] - The data types will be saved with new data type codes,\nas at least one parameter can "
            "solely be assigned a new data type code.");
    }

    // The rows read and the text read, which nearly every field is a place in.
    const EDSRows* m_rows = nullptr;
    std::string_view m_textRead;
    ParamSection& m_section;
    ParamReadingAnswers& m_answers;
    ParamEntry& m_entry;
    std::string_view m_keyword;
    Host& m_host;
    const bool m_proxy;
    // The data type read so far (0 until field 5).
    int m_type = DT_NotSpecified;
    int m_fieldCount = 0;
    // The fields after which a ParamN looks at the Descriptor bit of the scaling factors and of
    // the scaling links; 0 for a group the keyword does not reach, and for the other kinds.
    int m_factorsEnd = 0;
    int m_linksEnd = 0;
};

}  // namespace

bool ParamSection::ParseParamFields(ParamEntry& entry, std::string_view keyword, const ParamFieldRows& fields)
{
    return FieldReader(*this, entry, keyword).Read(fields);
}
