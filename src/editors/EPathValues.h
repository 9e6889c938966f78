#pragma once
// What the CIP path editor and the connection path editor share: the segment and option
// bits, the number rule, the parameter references, the instance list, and the writing of
// class, instance and attribute segments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Entry;
class Host;
class Section;

// Bits of a segment's type byte.
namespace EPathSegment {
inline constexpr uint8_t kTypeMask = 0xE0;
inline constexpr uint8_t kLogical = 0x20;
inline constexpr uint8_t kSymbolic = 0x60;
inline constexpr uint8_t kAnsiExtendedSymbol = 0x91;  // the whole byte
inline constexpr uint8_t kLogicalTypeMask = 0x1C;
inline constexpr uint8_t kClass = 0x00;
inline constexpr uint8_t kInstance = 0x04;
inline constexpr uint8_t kConnectionPoint = 0x0C;
inline constexpr uint8_t kAttribute = 0x10;
inline constexpr uint8_t kFormatMask = 0x03;  // 0 8-bit, 1 16-bit, 2 32-bit, 3 not allowed
inline constexpr uint8_t kSymbolLengthMask = 0x1F;

inline constexpr bool IsLogical(uint8_t b) { return (b & kTypeMask) == kLogical; }
inline constexpr bool IsLogicalOf(uint8_t b, uint8_t logicalType)
{
    return IsLogical(b) && (b & kLogicalTypeMask) == logicalType;
}
}  // namespace EPathSegment

// The caller's options: which paths a field may hold. The connection path editor adds the
// three role bits.
namespace EPathOptions {
inline constexpr uint16_t kLogical = 0x01;
inline constexpr uint16_t kSymbolic = 0x02;
inline constexpr uint16_t kAnsiSymbol = 0x04;
inline constexpr uint16_t kPadded = 0x40;
inline constexpr uint16_t kAttribute = 0x80;
inline constexpr uint16_t kConfigurationPath = 0x100;
inline constexpr uint16_t kConsumingPath = 0x200;
inline constexpr uint16_t kProducingPath = 0x400;
}  // namespace EPathOptions

struct EPathValues {
    // Format of the class, instance and attribute texts.
    static constexpr int kHex = 0;
    static constexpr int kDecimal = 1;

    // The number rule: unsigned 32-bit, blanks at both ends ignored, no sign, "0x" and "0b"
    // prefixes; empty, "0x" and "0b" are 0.
    static uint32_t TextToUInt(std::string_view text, bool& ok);
    // A field text read in its format: in hexadecimal the rule is applied to "0x" + text.
    static uint32_t ReadField(std::string_view text, int format, bool& ok);
    // Trims a field text and rewrites it for a change of format: "%u" when it reads in
    // hexadecimal and becomes decimal, "%X" when it reads as it stands and becomes
    // hexadecimal. Words and other texts stay.
    static void ChangeFormat(std::string& text, int newFormat);

    // The text up to the first blank.
    static std::string FirstWord(std::string_view text);
    // The parameter a word names: the keyword as given, else without its first and last
    // character ("[Param3]" finds Param3); only ParamN, ProxyParamN and ProxiedParamN count.
    static Entry* FindParameter(Section* params, std::string_view word);
    // The bytes a parameter stands for by its data type: USINT 1, UINT 2, UDINT 4, else 0.
    static int ParameterBytes(const Entry& parameter);

    // The items of an instance box: "SLOT", "SLOT_MINUS_ONE" and two items per ParamN of
    // data type USINT, UINT or UDINT ("Param1 - Speed", "[Param1] - Speed").
    static std::vector<std::string> InstanceItems(Section* params);
    // The item an instance text selects: the first whose first word equals the text without
    // regard to case; -1 when none does (the box then shows the text as it is).
    static int MatchInstanceItem(const std::vector<std::string>& items, std::string_view text);

    // Appends a logical segment of a numeric value: the 8-bit form below 0x100, the 16-bit
    // form below 0x10000, else the 32-bit form (allowed only when maxBytes is 4); the padded
    // form puts 00 after the type byte of the longer forms. False when the value is too
    // large. The byte count grows by the bytes written.
    static bool AppendLogical(uint8_t type8Bit, uint32_t value, int maxBytes, bool padded,
                              std::vector<std::string>& groups, unsigned& count);
    // Appends an instance (or connection point) segment for an instance text: a number in the
    // field format, "SLOT", "SLOT_MINUS_ONE" or a parameter reference (its first word, written
    // as given). False after the error box.
    static bool AppendInstance(Host& host, Section* params, std::string_view text, int format, bool padded,
                               bool connectionPoint, std::vector<std::string>& groups, unsigned& count);
    // The groups joined by single blanks.
    static std::string Join(const std::vector<std::string>& groups);

    // The error box of the encoders, silenced in ExpertMode.
    static void EncodeError(Host& host, const std::string& text);

    static constexpr const char* kClassWrongType = "Class ID has wrong data type (0-65535 (dec) or 0-FFFF (hex)).";
    static constexpr const char* kClassOutOfRange = "Class ID is out of range (0-65535 (dec) or 0-FFFF (hex)).";
    static constexpr const char* kClassMissing = "Class ID is missing.";
    static constexpr const char* kInstanceWrongType =
        "Instance ID has wrong data type (0-4294967295 (dec) or 0-FFFFFFFF (hex)).";
    static constexpr const char* kInstanceMissing = "Instance ID is missing.";
    static constexpr const char* kAttributeWrongType =
        "Attribute ID has wrong data type (0-65535 (dec) or 0-FFFF (hex)).";
    static constexpr const char* kAttributeOutOfRange = "Attribute ID is out of range (0-65535 (dec) or 0-FFFF (hex)).";
    static constexpr const char* kClassFormats =
        "Only the 8-bit and 16-bit logical address formats are allowed for use with Class ID.";
    static constexpr const char* kInstanceFormats =
        "Only the 8-bit, 16-bit and 32-bit logical address formats are allowed for use with Instance ID.";
    static constexpr const char* kAttributeFormats =
        "Only the 8-bit and 16-bit logical address formats are allowed for use with Attribute ID.";
};
