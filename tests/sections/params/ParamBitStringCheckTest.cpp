// The value checks of the bit-string parameters, strict and lenient side by side.

#include "ParamFixtures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

struct BitStringCase {
    const char* name;
    int code;
    std::string minimum;
    std::string maximum;
    std::string defaultValue;
    // The values are bit numbers, not numbers of the data type: in a BYTE they run from 0 to 7 at
    // most.
    Pairs enums;
    Pairs fixed;
    Pairs ranges;
    Lines strict;
    // An empty list is not the same as unset: Lines{} expects the lenient check to report nothing
    // where the strict one may complain.
    std::optional<Lines> lenient;  // unset: the strict messages under ProxiedParam1
};

const std::string kMostSignificant =
    " - Most significant bit of Minimum Value > Most significant bit of Maximum Value.";

std::string TooMany(int lowest, int highest)
{
    // The limit is highest - lowest + 1 strings. Bits 0 to 7 allow eight, so the nine items of
    // Bits(0, 8) are one too many.
    return Err("[Params] - Enum1 - Too many enumeration strings (There may be one string for each bit from bit " +
               fmt::format("{} to bit {}).", lowest, highest));
}

std::string ItemMessage(const std::string& bit, const std::string& text, const std::string& tail)
{
    return "[Params] - Enum1 = ... " + bit + ", \"" + text + "\" ...; : " + tail;
}

std::string BitOutOfRange(const std::string& bit, int lowest, int highest)
{
    // The string is fixed to "S", so this message fits only items that carry that string, as those
    // from Bits do.
    return Err(ItemMessage(bit, "S", fmt::format("Enumeration Value is out of range ({}-{}).", lowest, highest)));
}

// Items for the bits first to last, each with the string "S".
Pairs Bits(int first, int last)
{
    Pairs items;
    // Both ends are included: Bits(16, 16) is one item, and Bits(31, 32) puts one item on each
    // side of the DWORD limit.
    for (int bit = first; bit <= last; ++bit)
        items.emplace_back(std::to_string(bit), "S");
    return items;
}

}  // namespace

// The bounds become a span of bits, each bound giving its most significant bit: 0x04 to 0xFF is
// the span 2 to 7, and both 0 and 1 give bit 0. Enumeration values and fixed bit numbers are held
// against that span, while the default is compared as a number, so with 0x0004 to 0x00FF the
// default 0x0030 passes and both 0x0001 and 0x0100 fail.
TEST(ParamBitStringCheckTest, SpanDefaultEnumerationFixedBitsAndRanges)
{
    // An unusable span silences what depends on it. With 0x80 above 0x0F, the doubled 9, the fixed
    // bit -1 and the default 0xFF draw no message, and only the unreadable x is still reported.
    // With the bounds 256 and x, ten strings and fixed bit 20 pass unmentioned. Duplicates are
    // found by number, so 0x03 repeats 3, but 0b11 is rejected for its notation and not counted as
    // a repeat. A fixed bit of 0x5 is refused although hexadecimal 5 would lie within 2 to 7.
    const std::vector<BitStringCase> cases = {
        // Empty bounds span the whole type.
        {"BYTE span",
         DT_BYTE,
         "",
         "",
         "0",
         Bits(0, 8),
         {},
         {},
         {TooMany(0, 7), BitOutOfRange("8", 0, 7)},
         std::nullopt},
        {"WORD span", DT_WORD, "", "", "0", Bits(16, 16), {}, {}, {BitOutOfRange("16", 0, 15)}, std::nullopt},
        {"DWORD span", DT_DWORD, "", "", "0", Bits(31, 32), {}, {}, {BitOutOfRange("32", 0, 31)}, std::nullopt},
        {"LWORD span", DT_LWORD, "", "", "0", Bits(63, 64), {}, {}, {BitOutOfRange("64", 0, 63)}, std::nullopt},
        {"0 and 1 leave bit 0 alone",
         DT_WORD,
         "0",
         "1",
         "1",
         Bits(0, 1),
         {},
         {},
         {TooMany(0, 0), BitOutOfRange("1", 0, 0)},
         std::nullopt},
        {"four bits",
         DT_BYTE,
         "0",
         "0x0F",
         "0x0F",
         {{"0", "S"}, {"3", "S"}, {"0x03", "S"}, {"4", "S"}, {"1", "S"}},
         {},
         {},
         {TooMany(0, 3), Err("[Params] - Enum1 - Duplicate Enumeration Value (3)."), BitOutOfRange("4", 0, 3)},
         std::nullopt},
        {"binary bit numbers are the same bits",
         DT_BYTE,
         "",
         "",
         "0",
         {{"3", "S"}, {"0b11", "S"}},
         {},
         {},
         {Err(ItemMessage("0b11", "S", "Field value has wrong data type (0 to 255 or 0x0 to 0xFF)."))},
         std::nullopt},
        {"most significant bit of the minimum above the maximum's",
         DT_BYTE,
         "0x80",
         "0x0F",
         "0xFF",
         {{"x", "S"}, {"9", "S"}, {"9", "S"}},
         {{"-1", "1"}},
         {},
         {Err(kP + kMostSignificant),
          Err(ItemMessage("x", "S", "Field value has wrong data type (0 to 255 or 0x0 to 0xFF)."))},
         std::nullopt},
        {"item checks",
         DT_BYTE,
         "",
         "",
         "0",
         {{"", "a\\q"}},
         {},
         {},
         {Err(ItemMessage("", "a\\q", "Enumeration Value is missing.")),
          Warn(ItemMessage("", "a\\q", "Do not use \\ as a simple character, but only in String Escape Sequences."))},
         std::nullopt},
        {"fixed bits read as the run-time reads decimals",
         DT_BYTE,
         "0x04",
         "0xFF",
         "0x04",
         {},
         {{"-1", "1"}, {"0x5", "0"}, {"5", "1"}, {"9", "1"}},
         {},
         {Err("[Params] - Fixed1 = ... -1,1 ...; : Fixed Bit Number is out of range (2-7)."),
          Err("[Params] - Fixed1 = ... 0x5,0 ...; : Fixed Bit Number is out of range (2-7)."),
          Err("[Params] - Fixed1 = ... 9,1 ...; : Fixed Bit Number is out of range (2-7).")},
         std::nullopt},
        {"a default inside the span", DT_WORD, "0x0004", "0x00FF", "0x0030", {}, {}, {}, {}, std::nullopt},
        {"a default below the span",
         DT_WORD,
         "0x0004",
         "0x00FF",
         "0x0001",
         {},
         {},
         {},
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"a default above the span",
         DT_WORD,
         "0x0004",
         "0x00FF",
         "0x0100",
         {},
         {},
         {},
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"an LWORD default above the span",
         DT_LWORD,
         "",
         "0xFFFFFFFF",
         "0x100000000",
         {},
         {},
         {},
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"an empty default",
         DT_BYTE,
         "1",
         "",
         "",
         {},
         {},
         {},
         {Err(kP + " - Default Value: This required field is empty.")},
         Lines{}},
        {"bad bounds skip the span",
         DT_BYTE,
         "256",
         "x",
         "0",
         Bits(0, 9),
         {{"20", "1"}},
         {{"0", "1"}},
         {Err(kP + " - Minimum Value: Field value is out of range (0-255)."),
          Err(kP + " - Maximum Value: Field value has wrong data type (0-255).")},
         std::nullopt},
        // Range bounds are checked as LINT, read unsigned and compared with the span's numbers.
        {"full LWORD range", DT_LWORD, "0", "0xFFFFFFFFFFFFFFFF", "0", {}, {}, {{"0", "100"}}, {}, Lines{}},
        {"DWORD range in hexadecimal", DT_DWORD, "0x0", "0xFFFFFFFF", "0", {}, {}, {{"0x10", "0x20"}}, {}, Lines{}},
        {"range within empty bounds", DT_BYTE, "", "", "0", {}, {}, {{"0", "200"}}, {}, Lines{}},
        {"range items",
         DT_BYTE,
         "0x04",
         "0x80",
         "0x04",
         {},
         {},
         {{"0x04", "0x80"}, {"5", ""}, {"x", "y"}, {"-1", "0x90"}, {"8", "6"}},
         {Err("[Params] - Ranges1: Min/Max Value is missing."),
          Err("[Params] - Ranges1:xField value has wrong data type (-9223372036854775808 to 9223372036854775807 or "
              "0x8000000000000000 to 0x7FFFFFFFFFFFFFFF)."),
          Err("[Params] - Ranges1:Field value has wrong data type (-9223372036854775808 to 9223372036854775807 or "
              "0x8000000000000000 to 0x7FFFFFFFFFFFFFFF)."),
          Err("[Params] - Ranges1: Min Value is out of range."), Err("[Params] - Ranges1: Max Value is out of range."),
          Err("[Params] - Ranges1: Min value should be less than Max value")},
         // The ranges check of the other kinds reads a bound as a value of the type itself.
         Lines{Err("[Params] - ProxiedRange1: Min/Max Value is missing."),
               Err("[Params] - ProxiedRange1:xField value has wrong data type (0-255)."),
               Err("[Params] - ProxiedRange1:Field value has wrong data type (0-255)."),
               Err("[Params] - ProxiedRange1:-1Field value has wrong data type (0-255)."),
               Err("[Params] - ProxiedRange1: Min value should be less than Max value")}},
    };
    // In the last row the range -1 to 0x90 shows how the two checks differ. The strict one reads
    // -1 as unsigned, which is far above 0x80, and finds 0x90 (144) above 128, so it reports both
    // bounds. The lenient one rejects -1 as no BYTE value and has nothing to say about 0x90.
    for (const BitStringCase& c : cases) {
        // Each call builds a new parameter, since the strict check can rewrite the default field
        // and one check must not see what another left behind.
        auto make = [&](int kind) {
            // The ranges come before the fixed bits here, the reverse of their order in
            // BitStringCase. Both are Pairs, so a swap would compile and quietly test the wrong
            // lists.
            auto param = MakeTypedParam(kind, c.code, c.minimum, c.maximum, c.defaultValue, c.enums, c.ranges, c.fixed);
            return param;
        };
        ExpectStrictAndLenient(c.name, make, c.strict, c.lenient);
    }
}

// With the [EnumPar] flag set, the strict check looks only at the number of strings and their
// escapes. The empty value is not reported as missing, nor the second 1 as a duplicate.
TEST(ParamBitStringCheckTest, EnumParChecksTheStringsAlone)
{
    ParamCheckDoc check;
    check.doc.m_bEnumPar = true;
    // The bounds 0 and 0x03 span bits 0 and 1, which leaves room for two strings, and three are
    // given.
    auto param = MakeTypedParam(kParamN, DT_BYTE, "0", "0x03", "0", {{"", "a\\q"}, {"1", "B"}, {"1", "C"}});
    EXPECT_EQ(check.Check(*param),
              (Lines{Err("[EnumPar] - Param1 - Too many enumeration strings (There may be one string for each bit "
                         "from bit 0 to bit 1)."),
                     Warn("[EnumPar] - Param1 = ... \"a\\q\" ...; : Do not use \\ as a simple character, but only in "
                          "String Escape Sequences.")}));

    // The lenient check never reads the flag.
    auto proxied = MakeTypedParam(kProxiedParamN, DT_BYTE, "0", "0x03", "0", {{"1", "B"}, {"1", "C"}});
    // Two strings fit the two bits, so the repeated value is the only complaint, and it names
    // [Params] although the flag is set.
    EXPECT_EQ(check.Check(*proxied), Lines{Err("[Params] - ProxiedEnum1 - Duplicate Enumeration Value (1).")});
}

// The blanks around 5 are no error for either check. The difference is a side effect: the strict
// check writes the trimmed text back into the parameter.
TEST(ParamBitStringCheckTest, OnlyTheStrictCheckTrimsTheDefault)
{
    for (int kind : {kParamN, kProxiedParamN}) {
        ParamCheckDoc check;
        auto param = MakeTypedParam(kind, DT_DWORD, "", "", " 5 ");
        // The check has to run before the field is read below, because it is the check that trims
        // it.
        EXPECT_EQ(check.Check(*param), Lines{});
        EXPECT_EQ(param->GetField(PF_DefaultValue), kind == kParamN ? "5" : " 5 ");
    }
}
