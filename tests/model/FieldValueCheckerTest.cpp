/*
 * Pins down what the field checks answer for a text and a type code: whether it is valid, an error
 * or a warning, the exact message, and for integers the number read. Most tests are tables that go
 * through ExpectCases to EDSItem::CheckFieldValue, so a changed message wording fails here as well
 * as a changed verdict. The later tests tie two shortcuts to the full check: TakesEmptyText and
 * FieldGlance::Passes may accept a text only where FieldValueChecker finds it valid. The tests
 * share nothing but constants and the table helper, so they can run in any order.
 */
#include "model/EDSItem.h"
#include "model/FieldGlance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// These must stay equal to the numbers CheckFieldValue returns. The answer is no truth value:
// valid (-1) and warning (1) both convert to true, and error (0) to false.
constexpr int kValid = -1;
constexpr int kError = 0;
constexpr int kWarning = 1;

// One row of a table: the text as typed, the type code it is checked against, the answer expected
// and the full message, which is empty for a valid text.
struct Case {
    std::string text;
    int type;
    int answer;
    std::string message;
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it. The type code
// is printed in hexadecimal to match how the tables write it.
void ExpectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // Starts with a stale text on purpose: a valid row expects "", so the check has to clear
        // the message itself and may not merely leave it alone.
        std::string message = "left over from an earlier call";
        int answer = EDSItem::CheckFieldValue(c.text, c.type, message);
        EXPECT_EQ(answer, c.answer) << std::hex << "type 0x" << c.type << " \"" << c.text << "\"";
        EXPECT_EQ(message, c.message) << std::hex << "type 0x" << c.type << " \"" << c.text << "\"";
    }
}

// The wording for a decimal text. The same type answers a hexadecimal text with its limits in
// hexadecimal, so "128" gets this message while "0x100" gets "(0x80 to 0x7F)".
const std::string kSintOutOfRange = "Field value is out of range (-128 to 127).";
const std::string kUlintOutOfRange = "Field value is out of range (0-18446744073709551615).";

} // namespace

// Two kinds of refusal are kept apart here: a number that was read but lies outside the type, and
// a text not read as a number of that type at all.
TEST(FieldValueCheckerTest, Integers)
{
    // For signed types a hexadecimal text is a bit pattern, so 0xFF fits type 0xC2 although
    // decimal 128 does not. Where a number is too large to be read at the type's own width, the
    // answer is the wrong-type message: 2147483648 for 0xC4, against 32768 for 0xC3, which is read
    // and found out of range. Binary 0b texts pass for 0xD1 to 0xD4 and 0xF5, but not for 0xC1 or
    // 0xC6. Spaces around a number are ignored, spaces inside it are not.
    ExpectCases({
        {"1", 0xC1, kValid, ""},
        {" 0x1 ", 0xC1, kValid, ""},
        {"2", 0xC1, kError, "Field value is out of range (0-1)."},
        {"0b1", 0xC1, kError, "Field value has wrong data type (0 to 1 or 0x0 to 0x1)."},
        {"0b1", 0xD1, kValid, ""},
        {"-1", 0xC1, kError, "Field value has wrong data type (0 to 1 or 0x0 to 0x1)."},

        {"-128", 0xC2, kValid, ""},
        {"127", 0xC2, kValid, ""},
        {"0xFF", 0xC2, kValid, ""},
        {"0x80", 0xC2, kValid, ""},
        {"128", 0xC2, kError, kSintOutOfRange},
        {"-129", 0xC2, kError, kSintOutOfRange},
        {"0x100", 0xC2, kError, "Field value is out of range (0x80 to 0x7F)."},
        {"0xFFFFFFFF", 0xC2, kError, "Field value is out of range (0x80 to 0x7F)."},
        {"1.0", 0xC2, kError, "Field value has wrong data type (-128 to 127 or 0x80 to 0x7F)."},

        {"-32768", 0xC3, kValid, ""},
        {"0xFFFF", 0xC3, kValid, ""},
        {"32768", 0xC3, kError, "Field value is out of range (-32768 to 32767)."},
        {"0x10000", 0xC3, kError, "Field value is out of range (0x8000 to 0x7FFF)."},

        {"-2147483648", 0xC4, kValid, ""},
        {"2147483648", 0xC4, kError,
         "Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to 0x7FFFFFFF)."},
        {"0xFFFFFFFF", 0xCC, kValid, ""},
        {"x", 0xCC, kError,
         "Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to 0x7FFFFFFF)."},
        {"9223372036854775808", 0xC5, kError,
         "Field value has wrong data type (-9223372036854775808 to 9223372036854775807 or 0x8000000000000000 to "
         "0x7FFFFFFFFFFFFFFF)."},

        {"255", 0xC6, kValid, ""},
        {"256", 0xC6, kError, "Field value is out of range (0-255)."},
        {"0b1", 0xC6, kError, "Field value has wrong data type (0 to 255 or 0x0 to 0xFF)."},
        {"65536", 0xC7, kError, "Field value is out of range (0-65535)."},
        {"0b1", 0xC7, kError, "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
        {"4294967296", 0xC8, kError, "Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF)."},

        {"18446744073709551615", 0xC9, kValid, ""},
        {"-1", 0xC9, kError, kUlintOutOfRange},
        {"0b1", 0xC9, kError,
         "Field value has wrong data type (0-18446744073709551615 or 0x0 to 0xFFFFFFFFFFFFFFFF)."},
        {"-x", 0xC9, kError,
         "Field value has wrong data type (0-18446744073709551615 or 0x0 to 0xFFFFFFFFFFFFFFFF)."},

        {"0x100", 0xD1, kError, "Field value is out of range (0-255)."},
        {"-1", 0xD1, kError, "Field value has wrong data type (0-255)."},
        {"0b" + std::string(16, '1'), 0xD2, kValid, ""},
        {"65536", 0xD2, kError, "Field value is out of range (0-65535)."},
        {"0x", 0xD2, kValid, ""},
        {"1 0", 0xD3, kError, "Field value has wrong data type (0-4294967295)."},
        {"0b" + std::string(64, '1'), 0xD4, kValid, ""},
        {"-5", 0xD4, kError, kUlintOutOfRange},
        {"q", 0xD4, kError, "Field value has wrong data type (0-18446744073709551615)."},

        {"127", 0xF5, kValid, ""},
        {"0b1111111", 0xF5, kValid, ""},
        {"128", 0xF5, kError, "Field value is out of range (0-127)."},
        {"1.", 0xF5, kError, "Field value has wrong data type (0-127)."},
    });
}

// The number an integer check hands back: the unsigned value, or the signed value widened with
// its sign, also when the value is out of the type's range; 0 when nothing was read.
TEST(FieldValueCheckerTest, IntegerChecksHandBackTheNumberRead)
{
    // The number is unsigned whatever the type, so a negative value is expected as its 64-bit
    // two's complement: -1 is UINT64_MAX.
    struct NumberCase {
        std::string text;
        int type;
        uint64_t number;
    };
    // The same digits give different numbers by width. 0x80000000 has its sign bit set at 32 bits,
    // so 0xC4 gives 0xFFFFFFFF80000000, while 0xC5 has room for it as a positive number. For the
    // narrower 0xC2, 0xFF is handed back as 255 and not as -1. 300 for 0xC6 is out of range and
    // still comes back as 300.
    const NumberCase cases[] = {
        {"12", 0xC4, 12},
        {" 0x10 ", 0xC7, 16},
        {"-1", 0xC4, UINT64_MAX},
        {"0x7FFFFFFF", 0xC4, 0x7FFFFFFF},
        {"0x80000000", 0xC4, 0xFFFFFFFF80000000u},
        {"0xFFFFFFFF", 0xC4, UINT64_MAX},
        {"0xFFFFFFFF", 0xC8, 0xFFFFFFFF},
        {"0x80000000", 0xC5, 0x80000000},
        {"300", 0xC6, 300},
        {"0xFF", 0xC2, 255},
        {"x", 0xC4, 0},
        {"", 0xC4, 0},
        {"1.5", 0xCA, 0},
    };
    for (const NumberCase& c : cases) {
        std::string message;
        // A start value that no row expects: if the check left the number untouched where nothing
        // was read, the rows expecting 0 would fail.
        uint64_t number = 7;
        // The answer and the message are ignored here, because the number is promised for refused
        // texts too.
        FieldValueChecker::CheckFieldValue(c.text, c.type, message, &number);
        EXPECT_EQ(number, c.number) << std::hex << "type 0x" << c.type << " \"" << c.text << "\"";
    }
}

TEST(FieldValueCheckerTest, Reals)
{
    // The messages are Windows-1252 text like every text of the program: 0xB1 is the
    // plus-minus sign.
    const std::string realWrongType =
        "Field value has wrong data type (-16777216 to 16777216, 0.0 to \xB1"
        "999999999999999.9 (16 digits) or -3.4028234663E+38 to 3.4028234663E+38).";
    // The literal is broken after \xB1 because a hexadecimal escape takes in every hexadecimal
    // digit that follows; joined up, the 9s would become part of the escape.
    const std::string lrealWrongType =
        "Field value has wrong data type (-9007199254740992 to 9007199254740992, 0.0 to \xB1"
        "999999999999999.9 (16 digits) or -1.797693134862315E+308 to 1.797693134862315E+308).";
    const std::string realOutOfRange = "Field value is out of range (\xB1" "3.4028234663E+38).";
    const std::string lrealOutOfRange = "Field value is out of range (\xB1" "1.797693134862315E+308).";
    // The length of the exponent decides which error comes: for 0xCA, 1E39 is read and out of
    // range, while 1E100 is the wrong form; for 0xCB the same step lies between 1E309 and 1E1000.
    // A whole number without a point has a tighter limit, 16777216 (2 to the 24th), up to which a
    // 32-bit float holds every integer exactly, so 16777217 is refused although it is far below
    // the largest real.
    ExpectCases({
        {"3.4028234663E+38", 0xCA, kValid, ""},
        {"-3.4028234663E+38", 0xCA, kValid, ""},
        {"1E39", 0xCA, kError, realOutOfRange},
        {"-1E39", 0xCA, kError, realOutOfRange},
        {"1E100", 0xCA, kError, realWrongType},
        {"16777217", 0xCA, kError, realWrongType},
        {"Signal-NaN", 0xCA, kValid, ""},
        {"1,5", 0xCA, kError, realWrongType},
        {"1E308", 0xCB, kValid, ""},
        {"1E309", 0xCB, kError, lrealOutOfRange},
        {"-1E309", 0xCB, kError, lrealOutOfRange},
        {"1E1000", 0xCB, kError, lrealWrongType},
    });
}

// Apart from 0x10000 and the unreadable texts, a bad unit is only a warning: the number fits its
// type, but no unit is assigned to it.
TEST(FieldValueCheckerTest, EngineeringUnits)
{
    const std::string future = "Specified Engineering Unit is reserved for future standardization.";
    // The rows stand on both sides of the edges between assigned and reserved codes, such as
    // 0x1007 and 0x1008 or 0x2D09 and 0x2D0A. A block need not begin at its round number: 0x2E00
    // is reserved and 0x2E01 is assigned. 12288 is 0x3000, showing that a decimal text meets the
    // same table. Range and form are judged first, so those rows get the integer messages.
    ExpectCases({
        {"0x07FF", 0xDD, kWarning,
         "Specified Engineering Unit is reserved to prevent overlap with the SEMI Standard."},
        {"0x0800", 0xDD, kWarning, "Specified Engineering Unit is reserved for vendor specific enumerations."},
        {"0x0FFF", 0xDD, kWarning, "Specified Engineering Unit is reserved for vendor specific enumerations."},
        {"0x1000", 0xDD, kValid, ""},
        {"0x1007", 0xDD, kValid, ""},
        {"0x1008", 0xDD, kWarning, future},
        {"0x10FF", 0xDD, kWarning, future},
        {"0x1109", 0xDD, kValid, ""},
        {"0x110A", 0xDD, kWarning, future},
        {"0x2D09", 0xDD, kValid, ""},
        {"0x2D0A", 0xDD, kWarning, future},
        {"0x2E00", 0xDD, kWarning, future},
        {"0x2E01", 0xDD, kValid, ""},
        {"0x2E0D", 0xDD, kValid, ""},
        {"0x2E0E", 0xDD, kWarning, future},
        {"0x2F00", 0xDD, kWarning, future},
        {"0x2F12", 0xDD, kValid, ""},
        {"0x2F13", 0xDD, kWarning, future},
        {"12288", 0xDD, kWarning, future},
        {"0xFFFF", 0xDD, kWarning, future},
        {"0x10000", 0xDD, kError, "Field value is out of range (0-65535)."},
        {"0b1", 0xDD, kError, "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
        {"-1", 0xDD, kError, "Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."},
    });
}

// These types take either a plain number or a written-out date or time, and both forms have to
// stop at the same value.
TEST(FieldValueCheckerTest, DatesAndTimesAsNumbersOrTexts)
{
    const std::string dateRange = "Field value is out of range (0 to 65535 or 0x0 to 0xFFFF).";
    // 86399999 is the last millisecond of a day, 24 * 60 * 60 * 1000 - 1, which is 0x05265BFF.
    const std::string timeOfDayRange = "Field value is out of range (0 to 86399999 or 0x0 to 0x05265BFF).";
    const std::string pairRange = "Field value is out of range ({0, 0} to {86399999, 65535} or "
                                  "{0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
    const std::string pairWrongType = "Field value has wrong data type ({0, 0} to {86399999, 65535} or "
                                      "{0x00000000, 0x0000} to {0x05265BFF, 0xFFFF}).";
    // Joined behind a pair message with " OR: " when a text fits neither form of type 0xCF, so the
    // user sees what each reading would have needed.
    const std::string textForm = "Field value is invalid. It must be yyyy-mm-dd-hh:nn:ss.iii.";
    // The texts at the limits are the number limits written out: 35m47.483647s is 2147.483647
    // seconds, or 2147483647 microseconds, and 24d20h31m23.647s is 2147483647 milliseconds. One
    // step further in the last place is refused. In a pair one half may be missing, as in {5,},
    // but not both. 2100-02-29 fails because 2100 is no leap year, while 2000-02-29 passes.
    ExpectCases({
        {"65535", 0xCD, kValid, ""},
        {"0xFFFF", 0xCD, kValid, ""},
        {" 2151-06-06 ", 0xCD, kValid, ""},
        {"65536", 0xCD, kError, dateRange},
        {"-1", 0xCD, kError, dateRange},
        {"2151-06-07", 0xCD, kError, "Field value is invalid (dd = 01 through 06 in June 2151)."},
        {"2100-02-29", 0xCD, kError, "Field value is invalid (dd = 01 through 28)."},

        {"86399999", 0xCE, kValid, ""},
        {"23:59:59.999", 0xCE, kValid, ""},
        {"86400000", 0xCE, kError, timeOfDayRange},
        {"24:00:00.000", 0xCE, kError, "Field value is invalid (hh = 00 through 23)."},

        {"{86399999, 65535}", 0xCF, kValid, ""},
        {"2000-02-29-12:00:00.000", 0xCF, kValid, ""},
        {"{,}", 0xCF, kError, pairRange},
        {"{ , }", 0xCF, kError, pairRange},
        {"{5,}", 0xCF, kValid, ""},
        {"{86400000, 0}", 0xCF, kError, pairRange + " OR: " + textForm},
        {"tomorrow", 0xCF, kError, pairWrongType + " OR: " + textForm},
        {"2000-02-30-12:00:00.000", 0xCF, kError,
         pairWrongType + " OR: DATE value is invalid (dd = 01 through 29)."},

        {"-2147483648", 0xD6, kValid, ""},
        {"35m47.483647s", 0xD6, kValid, ""},
        {"35m47.483648s", 0xD6, kError,
         "Field value is invalid (xxmyy.yyyyyys: yyyyyy = 000000 through 483647 if xxmyy = 35m47)."},
        {"-9223372036854775808", 0xD7, kValid, ""},
        {"-106751991d04h00m54.775808s", 0xD7, kValid, ""},
        {"1d", 0xD7, kError, "Field value is invalid. It must be aaaaaaaaadbbhccmdd.dddddds."},
        {"-32768", 0xD8, kValid, ""},
        {"0xFFFF", 0xD8, kValid, ""},
        {"32768", 0xD8, kError, "Field value is invalid. It must be xxsyyyms."},
        {"1s5ms", 0xD8, kValid, ""},
        {"2147483647", 0xDB, kValid, ""},
        {"24d20h31m23.647s", 0xDB, kValid, ""},
        {"24d21h0m0.0s", 0xDB, kError,
         "Field value is invalid (xxdyyhzzmaa.aaas: yy = 0 through 20 if xx = \xB1" "24)."},
    });
}

// A stray backslash is a warning and not an error, and an escape sequence has to be complete to
// count as one.
TEST(FieldValueCheckerTest, StringsAllowBackslashOnlyInEscapes)
{
    const std::string lone = "Do not use \\ as a simple character, but only in String Escape Sequences.";
    // The letter after the backslash is matched by case: \n is a sequence, \N is not. Type 0xDE
    // takes a lone backslash that the string types above it warn about.
    ExpectCases({
        {"C:\\", 0xD0, kWarning, lone},
        {"\\\\", 0xD0, kValid, ""},
        {"a\\nb\\t\\\"q\\\"\\x41\\u00e4\\?\\0\\'", 0xD0, kValid, ""},
        {"\\\\\\", 0xD5, kWarning, lone},
        // Backslashes pair from the left: the third of three begins the next sequence.
        {"a\\\\\\nb", 0xD0, kValid, ""},
        {"\\\\\\\\\\q", 0xD0, kWarning, lone},
        {"\\N", 0xDA, kWarning, lone},
        {"\\z", 0xDC, kWarning, lone},
        // \x begins a sequence only with a hexadecimal digit after it.
        {"\\x", 0xD0, kWarning, lone},
        {"C:\\xyz", 0xD0, kWarning, lone},
        {"\\xfF", 0xD5, kValid, ""},
        {"\\\\x", 0xD0, kValid, ""},
        {"  plain text  ", 0xDC, kValid, ""},
        {"\\", 0xDE, kValid, ""},
    });
}

TEST(FieldValueCheckerTest, StringsWarnOfAControlCharacter)
{
    // A TAB pasted into a form is kept as the user's text; the check names it.
    const std::string tab = "Do not use TAB (0x09) as a simple character, but only in String Escape Sequences.";
    // TAB is named in its message, while other control characters appear by their code. Bytes
    // above 0x7F, such as 0xE9, are letters here and pass. In the last row both a TAB and a line
    // break are present, and the error must win over the warning wherever the TAB stands.
    ExpectCases({
        {"\t\t\t", 0xD0, kWarning, tab},
        {"Help\ttext that is longer than one block of sixteen", 0xDA, kWarning, tab},
        {"a\x01", 0xD5, kWarning,
         "Do not use the control character 0x01 as a simple character, but only in String Escape Sequences."},
        {"del\x7F", 0xD0, kWarning,
         "Do not use the control character 0x7F as a simple character, but only in String Escape Sequences."},
        // Written as an escape, it is no control character.
        {"a\\tb", 0xD0, kValid, ""},
        {"caf\xE9", 0xD0, kValid, ""},
        // A line break stays the error it is.
        {"a\tb\nc", 0xD0, kError, "Invalid Field Value. It cannot be written as read."},
    });
}

TEST(FieldValueCheckerTest, StringsHoldNoLineBreak)
{
    // Written between quotes, a line break would end the line and the value would not read back.
    const std::string notWritable = "Invalid Field Value. It cannot be written as read.";
    // Either half of a line break is enough, in the middle, at the end or alone, and the answer is
    // an error where other control characters only get a warning.
    ExpectCases({
        {"two\nlines", 0xD0, kError, notWritable},
        {"end\r\n", 0xD5, kError, notWritable},
        {"\r", 0xDA, kError, notWritable},
        {"20 04\n24 01", 0xDC, kError, notWritable},
        // The escape sequence \n is two characters and no line break.
        {"two\\nlines", 0xD0, kValid, ""},
    });
}

// A type the checker does not know must not block the user, so the answer is a warning whatever
// the text might be worth.
TEST(FieldValueCheckerTest, UncheckableTypesWarn)
{
    const std::string cannot = "Field value cannot be checked by this version of TARNO.";
    // The codes outside one byte matter: if -1 were cut to its low byte it would become 0xFF, and
    // "1" would then fail as Base64 data of the wrong length.
    for (int type : {0xD9, 0xDF, 0xEF, 0xF6, 0xFE, 0xC0, 0x00, 0x100, -1})
        ExpectCases({{"1", type, kWarning, cannot}});
}

TEST(FieldValueCheckerTest, Base64)
{
    const std::string length = "The encoded data is invalid. It does not consist of a multiple of 4 characters.";
    const std::string illegal = "The encoded data is invalid. It includes illegal characters.";
    // The length is judged before the characters, and nothing is trimmed: " AAAA" has five
    // characters and gets the length message, not the one for an illegal character. A "=" is
    // accepted only as the last one or two characters.
    ExpectCases({
        {"", 0xFF, kValid, ""},
        {"AAAAAA==", 0xFF, kValid, ""},
        {"AAAAAAA=", 0xFF, kValid, ""},
        {"az09+/AA", 0xFF, kValid, ""},
        {"A=AA", 0xFF, kError, illegal},
        {"AA=A", 0xFF, kError, illegal},
        {"AAA*", 0xFF, kError, illegal},
        {"AAAAA", 0xFF, kError, length},
        {" AAAA", 0xFF, kError, length},
    });
    // Long data is looked at in blocks: every character of the alphabet passes wherever it
    // stands, and a wrong byte or a "=" fails in any place of a block, before the padding.
    std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    ExpectCases({{alphabet + alphabet, 0xFF, kValid, ""}, {alphabet + "AAAAAA==", 0xFF, kValid, ""}});
    // Only the first 64 places are spoiled. The trailing "AAAA" keeps each of them clear of the
    // padding, so a "=" put there must fail too.
    for (size_t at = 0; at < alphabet.size(); ++at) {
        // Many of these are direct neighbours of allowed characters, where a range comparison off
        // by one would show: "@" and "[" around A to Z, "`" and "{" around a to z, ":" after 9.
        // 0xC1 is "A" with the top bit set, which a check looking at seven bits would let through.
        for (char wrong : {'*', '=', ' ', ',', '.', ':', '@', '[', '`', '{', '\x80', '\xC1', '\xFF'}) {
            std::string text = alphabet + "AAAA";
            // The character is replaced, not inserted, so the length stays 68, a multiple of 4,
            // and the failure can only be the illegal character.
            text[at] = wrong;
            ExpectCases({{text, 0xFF, kError, illegal}});
        }
    }
}

TEST(FieldValueCheckerTest, FileDates)
{
    const std::string form = "Field value is invalid. It must be mm-dd-yy or mm-dd-yyyy.";
    // One message serves for every bad day, whether it is 00, the 31st of a short month or
    // February 29 in a common year.
    const std::string day = "Field value is invalid (dd = 01 through 31 (depending upon the month and year)).";
    // Two-digit years are accepted from 94 to 99 with a warning, and the leap day is still checked
    // for them: 96 passes, 97 does not. Spaces around the date are ignored, while one inside it
    // has a message of its own that comes before the general one about the form.
    ExpectCases({
        {"02-29-96", 0xF0, kWarning, "Four digit year is recommended."},
        {"12-31-99", 0xF0, kWarning, "Four digit year is recommended."},
        {"02-29-97", 0xF0, kError, day},
        {"04-31-98", 0xF0, kError, day},
        {"12-31-93", 0xF0, kError, "Field value is invalid (yy = 94 through 99)."},
        {"02-29-2000", 0xF0, kValid, ""},
        {"02-29-2024", 0xF0, kValid, ""},
        // Gregorian calendar: 2100 is no leap year.
        {"02-29-2100", 0xF0, kError, day},
        {"11-30-2003", 0xF0, kValid, ""},
        {"11-31-2003", 0xF0, kError, day},
        {"00-01-2003", 0xF0, kError, "Field value is invalid (mm = 01 through 12)."},
        {"13-01-2003", 0xF0, kError, "Field value is invalid (mm = 01 through 12)."},
        {"01-01-1993", 0xF0, kError, "Field value is invalid (yyyy = 1994 through 9999)."},
        {"01-00-2003", 0xF0, kError, day},
        {"01 01 2003", 0xF0, kError, "Field value is invalid. It shall not include spaces."},
        {"01/01/2003", 0xF0, kError, form},
        {"2003-01-01", 0xF0, kError, form},
        {"", 0xF0, kError, form},
        {" 01-01-2003 ", 0xF0, kValid, ""},
    });
}

TEST(FieldValueCheckerTest, FileTimes)
{
    const std::string form = "Field value is invalid. It must be hh:mm:ss.";
    // Each part needs two digits, so 1:00:00 is a matter of form. A part of the right width that
    // is not a number, as in 0x:00:00, gets the range message of that part instead.
    ExpectCases({
        {"23:59:59", 0xF1, kValid, ""},
        {"24:00:00", 0xF1, kError, "Field value is invalid (hh = 00 through 23)."},
        {"00:60:00", 0xF1, kError, "Field value is invalid (mm = 00 through 59)."},
        {"00:00:60", 0xF1, kError, "Field value is invalid (ss = 00 through 59)."},
        {"0x:00:00", 0xF1, kError, "Field value is invalid (hh = 00 through 23)."},
        {"00 00:00", 0xF1, kError, "Field value is invalid. It shall not include spaces."},
        {"00-00-00", 0xF1, kError, form},
        {"1:00:00", 0xF1, kError, form},
        {"", 0xF1, kError, form},
    });
}

TEST(FieldValueCheckerTest, Revisions)
{
    // With no dot in the text the minor part counts as missing, even for an empty text; with a
    // lone dot the major part is reported first. A number far too long, such as 99999999999, is
    // invalid rather than out of range. Zero is refused only when both parts are zero, so 0.1
    // passes.
    ExpectCases({
        {"1.1", 0xF2, kValid, ""},
        {"255.255", 0xF2, kValid, ""},
        {"", 0xF2, kError, "Minor Revision is missing."},
        {"1", 0xF2, kError, "Minor Revision is missing."},
        {"1.", 0xF2, kError, "Minor Revision is missing."},
        {".", 0xF2, kError, "Major Revision is missing."},
        {".1", 0xF2, kError, "Major Revision is missing."},
        {"1.a", 0xF2, kError, "Revision contains non-numeric characters."},
        {"-1.1", 0xF2, kError, "Revision contains non-numeric characters."},
        {"256.1", 0xF2, kError, "Major Revision is out of range (0 to 255)."},
        {"99999999999.1", 0xF2, kError, "Major Revision is invalid."},
        {"1.256", 0xF2, kError, "Minor Revision is out of range (0 to 255)."},
        {"1.1.1", 0xF2, kError, "Minor Revision is invalid."},
        {"0.0", 0xF2, kError, "Revision 0.0 is not allowed."},
        {"0.1", 0xF2, kValid, ""},
    });
}

TEST(FieldValueCheckerTest, NetworkUpdateTimes)
{
    const std::string range = "NUT is out of range (2.00 to 100.00).";
    // At most two decimals are taken: 2.001 lies within the range but fails for its form. 100 is
    // the upper end whichever way it is written, and 100.01 is the first value above it. An empty
    // text and .5 count as too small.
    ExpectCases({
        {"2", 0xF3, kValid, ""},
        {"2.5", 0xF3, kValid, ""},
        {"99.99", 0xF3, kValid, ""},
        {"100", 0xF3, kValid, ""},
        {"100.00", 0xF3, kValid, ""},
        {"100.0", 0xF3, kValid, ""},
        {"100.", 0xF3, kValid, ""},
        {"100.01", 0xF3, kError, range},
        {"1.99", 0xF3, kError, range},
        {"", 0xF3, kError, range},
        {".5", 0xF3, kError, range},
        {"2.001", 0xF3, kError, "NUT is invalid (2.xx to 100.xx)."},
        {"1.2.3", 0xF3, kError, "Field value has wrong data type."},
        {"2,5", 0xF3, kError, "NUT contains non-numeric characters."},
        {"99999999999", 0xF3, kError, "NUT is invalid."},
    });
}

// Unlike the number fields, this one keeps its spaces: a space at the end or a doubled one is an
// error, since exactly one space separates two pairs.
TEST(FieldValueCheckerTest, HexPairs)
{
    const std::string count = "The number of hexadecimal pairs (separated by spaces) shall range between 1 and 16.";
    const std::string form =
        "Field value shall be represented as groups of two adjacent hexadecimal characters separated by spaces.";
    // Builds the longest list allowed, one pair here and fifteen more in the loop; a further " 00"
    // makes the seventeenth and must be refused.
    std::string sixteen = "00";
    for (int i = 1; i < 16; ++i)
        sixteen += " 0f";
    // An empty text and a single character hold no whole pair, so they get the message about the
    // count. From two characters on, a wrong layout gets the message about the form.
    ExpectCases({
        {"0A 1B", 0xF4, kValid, ""},
        {"ff", 0xF4, kValid, ""},
        {sixteen, 0xF4, kValid, ""},
        {sixteen + " 00", 0xF4, kError, count},
        {"0A  1B", 0xF4, kError, form},
        {"0A 1B ", 0xF4, kError, form},
        {"0A1B", 0xF4, kError, form},
        {"0G", 0xF4, kError, form},
        {" A", 0xF4, kError, form},
        {"A", 0xF4, kError, count},
        {"", 0xF4, kError, count},
    });

    // Both results start with the opposite of what the first call should give, so the call has to
    // write them. The second call reuses them and must turn ok back to false.
    bool ok = false;
    std::string message = "x";
    EDSItem::CheckHexPairs("01 02", ok, message);
    EXPECT_TRUE(ok);
    EXPECT_EQ(message, "");
    EDSItem::CheckHexPairs("01 2", ok, message);
    EXPECT_FALSE(ok);
    EXPECT_EQ(message, form);
}

TEST(FieldValueCheckerTest, EmptyText)
{
    // Whether a field may be empty is the caller's business; here an empty number is 0.
    for (int type = 0xC1; type <= 0xDE; ++type) {
        std::string message;
        int answer = EDSItem::CheckFieldValue("", type, message);
        // The empty text is read as 0 here as well, and for units 0 lies below 0x0800 in the
        // reserved codes, hence a warning where the number types find nothing wrong.
        if (type == 0xDD) {
            EXPECT_EQ(answer, kWarning);
            EXPECT_EQ(message, "Specified Engineering Unit is reserved to prevent overlap with the SEMI Standard.");
        } else if (type == 0xD9) {
            EXPECT_EQ(answer, kWarning);
            EXPECT_EQ(message, "Field value cannot be checked by this version of TARNO.");
        } else {
            EXPECT_EQ(answer, kValid) << std::hex << type;
            EXPECT_EQ(message, "") << std::hex << type;
        }
    }
    ExpectCases({
        {"", 0xF5, kValid, ""},
        {"", 0xFF, kValid, ""},
    });
}

// The checks of empty fields skip the checker where a type takes an empty text: the checker
// must find that text valid for every such type. ENGUNIT, whose 0 is reserved, does not take it.
TEST(FieldValueCheckerTest, TypesThatTakeAnEmptyTextFindItValid)
{
    // Counts the accepting types, because the loop alone would also pass if TakesEmptyText refused
    // everything.
    int taking = 0;
    // Runs one past a byte at both ends, so that codes which are no type are asked about as well.
    for (int type = -1; type <= 0x100; ++type) {
        if (!FieldValueChecker::TakesEmptyText(type))
            continue;
        ++taking;
        ExpectCases({{"", type, kValid, ""}});
    }
    // The exact total makes this test fail when a type is added to or dropped from TakesEmptyText,
    // even if the checker agrees about the empty text.
    EXPECT_EQ(taking, 4 + 15);  // the strings, and the integer, bit-string and small integer types
    for (int type : {0xD0, 0xDC, 0xC1, 0xC5, 0xC9, 0xD4, 0xF5})
        EXPECT_TRUE(FieldValueChecker::TakesEmptyText(type)) << std::hex << type;
    // The rule runs one way only: 0xCA, 0xCD and 0xFF are not in the set although the checker
    // finds an empty text valid for them. Their empty fields simply go through the full check.
    for (int type : {0xCA, 0xCD, 0xDD, 0xF0, 0xF4, 0xFF})
        EXPECT_FALSE(FieldValueChecker::TakesEmptyText(type)) << std::hex << type;
    ExpectCases({{"", 0xDD, kWarning, "Specified Engineering Unit is reserved to prevent overlap with the SEMI Standard."}});
}

// The glance must never pass a text that the full check finds invalid, and must hand back the
// number that check reads: for every type code, texts at and around the edges of the ranges and
// texts that look plain but are not. It must also answer the plain texts nearly every field
// holds, else every field pays for the full check.
TEST(FieldValueCheckerTest, TheGlancePassesOnlyWhatTheFullCheckPasses)
{
    // Besides the range edges, these texts vary in length and look: nine digits against ten,
    // eleven digits that are worth only 1, 0x without digits, signs, spaces, and line breaks that
    // a string type must refuse. Each is tried with each type code, so a new text needs no
    // expected answer.
    const std::string texts[] = {
        "",         "0",          "1",          "2",          "127",       "128",        "255",
        "256",      "32767",      "32768",      "65535",      "65536",     "999999999",  "1000000000",
        "0x",       "0x0",        "0x1",        "0x7F",       "0x80",      "0xFF",       "0x100",
        "0X7FFF",   "0x8000",     "0xFFFF",     "0x10000",    "0x7FFFFFFF", "0x80000000", "0xFFFFFFFF",
        "0x1FFFFFFFF", "-1",      "+1",         " 5",         "5 ",        "0b1",        "0B1",
        "1.5",      "1e3",        "abc",        "Param12",    "a b",       "a\\b",       "a\\nb",
        "a\nb",     "a\rb",       "\"q\"",      "{1,2}",      "0x1G",      "00000000001", "07",
    };
    for (int type = -1; type <= 0x100; ++type) {
        for (const std::string& text : texts) {
            // The two numbers start out different (7 here, 9 below), so they cannot come out equal
            // by both being left unwritten.
            uint64_t glanced = 7;
            // A refusal by the glance is no fault here: it only means that the full check has to
            // decide. How much the glance must accept is tested by the table further down.
            if (!FieldGlance::Passes(text, type, &glanced))
                continue;
            std::string message;
            uint64_t checked = 9;
            EXPECT_EQ(FieldValueChecker::CheckFieldValue(text, type, message, &checked), kValid)
                << std::hex << "type 0x" << type << " \"" << text << "\" " << message;
            EXPECT_EQ(glanced, checked) << std::hex << "type 0x" << type << " \"" << text << "\"";
        }
    }

    struct Glance {
        std::string text;
        int type;
        bool passes;
    };
    // False does not mean invalid. 2147483647 and -5 are within the range of type 0xC4 and are
    // merely left to the full check, while 2 for 0xC1 is really out of range. The rows with true
    // guard the speed: a glance that refused them would still give right answers, only more
    // slowly.
    const Glance glances[] = {
        {"", 0xC7, true},         {"12", 0xC7, true},        {"0x1F", 0xC6, true},   {"127", 0xC2, true},
        {"0x7FFF", 0xC3, true},   {"2147483647", 0xC4, false}, {"999999999", 0xC9, true}, {"1", 0xC1, true},
        {"2", 0xC1, false},       {"Some text", 0xD0, true}, {"", 0xDC, true},       {"-5", 0xC4, false},
        {"1.5", 0xCA, false},     {"", 0xDD, false},         {"12", 0xF5, true},     {"128", 0xF5, false},
    };
    // The number is not asked for here; the loop above has already compared it.
    for (const Glance& g : glances)
        EXPECT_EQ(FieldGlance::Passes(g.text, g.type), g.passes)
            << std::hex << "type 0x" << g.type << " \"" << g.text << "\"";
}
