// The value checks of the integer parameters and STIME, strict and lenient side by side.

#include "ParamFixtures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The strict form, which names the list Enum1; lenient expectations spell out ProxiedEnum1
// instead. It sets an upper limit, so fewer strings than values are fine.
const std::string kTooMany = "[Params] - Enum1 - Too many enumeration strings (There may be one string for each value "
                             "from the minimum to the maximum).";
// Unlike kTooMany this asks for an exact count, and it is reported under EnumPar and the
// parameter's name instead of the list's.
const std::string kEnumPar = "[EnumPar] - Param1 - Too many or insufficient enumeration strings (There must be one "
                             "string for each value from the minimum to the maximum).";

// Both arguments appear as the item was written, so a value given in hexadecimal has to be passed
// in that form. It names Enum1 and thus suits strict expectations only.
std::string ItemOutOfRange(const std::string& value, const std::string& text)
{
    return Err("[Params] - Enum1 = ... " + value + ", \"" + text + "\" ...; : Enumeration Value is out of range.");
}

// Count enumeration items named 1 to n.
Pairs Items(int n)
{
    // Items(4) gives 1, S1 up to 4, S4, which is one string more than the bounds 1 to 3 allow. For
    // n of 0 the list stays empty.
    Pairs items;
    for (int i = 1; i <= n; ++i)
        items.emplace_back(std::to_string(i), "S" + std::to_string(i));
    return items;
}

// 1 to 32, repeats of the first and the last of them, 33 to 40, then repeats of values on both
// sides of 32 and of a value below the ascending run: a list longer than the values the check
// keeps in place.
Pairs LongListWithRepeats()
{
    Pairs items = Items(32);
    // Repeats of the two ends of the first 32 values, placed before any larger value has been
    // seen.
    items.insert(items.end(), {{"1", "R1"}, {"32", "R32"}});
    // These eight values are new although repeats come before them, so none of them may be
    // reported.
    for (int i = 33; i <= 40; ++i)
        items.emplace_back(std::to_string(i), "S" + std::to_string(i));
    // 0x20 reads as 32 and is a repeat, while the first 0 is new and only the second repeats it.
    // Together with R1 and R32 the 47 items give six reports, in list order: 1, 32, 32, 33, 0, 40.
    items.insert(items.end(), {{"0x20", "H32"}, {"33", "R33"}, {"0", "Z"}, {"0", "Z2"}, {"40", "R40"}});
    return items;
}

// Takes the number as the check writes it back, in decimal: the items 16 and 0x10 are reported as
// 16, and 0xFF in an SINT as -1.
std::string Duplicate(const std::string& value)
{
    return Err("[Params] - Enum1 - Duplicate Enumeration Value (" + value + ").");
}

}  // namespace

// Minimum, Maximum and Default Value are judged first, then the number of strings, then the single
// items, and a row's messages follow that order. A bound that cannot be read switches off the
// comparisons with it: with x and 70000 as bounds, neither the default 99 nor the range 0 to 1
// adds a finding.
TEST(ParamIntegerCheckTest, BoundsDefaultEnumerationAndRanges)
{
    // Room for strings is maximum - minimum + 1. USINT 1 to 3 has room for 3, so four strings are
    // too many, and the item 4 is also out of range. INT 10 to 5 gives -4 and UDINT 6 to 5 gives
    // 0, so one string is already too many, while DINT and LINT 10 to 5 report no count. The full
    // DINT range has 4294967296 values, a count that does not fit 32 bits, and must still accept
    // three strings. An empty default reads as 0, hence its second message when the minimum is 1.
    const std::vector<ValueCase> cases = {
        {"empty bounds are the type's", DT_INT, "", "", "0", {}, {}, "", {}, std::nullopt},
        {"hexadecimal SINT is its bit pattern", DT_SINT, "0xFF", "0", "-1", {}, {}, "", {}, std::nullopt},
        {"INT minimum above maximum",
         DT_INT,
         "10",
         "5",
         "7",
         {{"7", "Seven"}},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange), Err(kTooMany), ItemOutOfRange("7", "Seven")},
         Lines{Err(kX + kOrder), Err(kX + kOutOfRange),
               Err("[Params] - ProxiedEnum1 - Too many enumeration strings (There may be one string for each value "
                   "from the minimum to the maximum).")}},
        {"DINT minimum above maximum counts no strings",
         DT_DINT,
         "10",
         "5",
         "7",
         {{"7", "Seven"}},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange), ItemOutOfRange("7", "Seven")},
         Lines{Err(kX + kOrder), Err(kX + kOutOfRange)}},
        {"UDINT minimum one above maximum leaves no room",
         DT_UDINT,
         "6",
         "5",
         "",
         {{"7", "Seven"}},
         {},
         "0x0100",
         {Err(kP + kOrder), Err(kP + " - Default Value: This required field is empty."), Err(kP + kOutOfRange),
          Err(kTooMany)},
         Lines{Err(kX + kOrder),
               Err("[Params] - ProxiedEnum1 - Too many enumeration strings (There may be one string for each value "
                   "from the minimum to the maximum).")}},
        {"LINT minimum above maximum counts no strings",
         DT_LINT,
         "10",
         "5",
         "7",
         {{"7", "Seven"}},
         {},
         "0x0100",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"full DINT range", DT_DINT, "-2147483648", "2147483647", "0", Items(3), {}, "", {}, std::nullopt},
        {"full ULINT range", DT_ULINT, "0", "18446744073709551615", "0", Items(3), {{"0", "100"}}, "", {}, Lines{}},
        {"USINT count",
         DT_USINT,
         "1",
         "3",
         "1",
         Items(4),
         {},
         "",
         {Err(kTooMany), ItemOutOfRange("4", "S4")},
         Lines{Err("[Params] - ProxiedEnum1 - Too many enumeration strings (There may be one string for each value "
                   "from the minimum to the maximum).")}},
        {"duplicates are found by number",
         DT_UINT,
         "",
         "",
         "0",
         {{"16", "A"}, {"0x10", "B"}},
         {},
         "",
         {Err("[Params] - Enum1 - Duplicate Enumeration Value (16).")},
         std::nullopt},
        {"duplicates of values in any order, each after its first",
         DT_SINT,
         "",
         "",
         "0",
         {{"5", "A"}, {"-1", "B"}, {"3", "C"}, {"-1", "D"}, {"5", "E"}, {"7", "F"}, {"0x03", "G"}, {"0xFF", "H"}},
         {},
         "",
         {Err("[Params] - Enum1 - Duplicate Enumeration Value (-1)."),
          Err("[Params] - Enum1 - Duplicate Enumeration Value (5)."),
          Err("[Params] - Enum1 - Duplicate Enumeration Value (3)."),
          Err("[Params] - Enum1 - Duplicate Enumeration Value (-1).")},
         std::nullopt},
        {"duplicates in a long list",
         DT_UINT,
         "",
         "",
         "0",
         LongListWithRepeats(),
         {},
         "",
         {Duplicate("1"), Duplicate("32"), Duplicate("32"), Duplicate("33"), Duplicate("0"), Duplicate("40")},
         std::nullopt},
        {"SINT duplicates in signed form",
         DT_SINT,
         "",
         "",
         "0",
         {{"-1", "A"}, {"0xFF", "B"}},
         {},
         "",
         {Err("[Params] - Enum1 - Duplicate Enumeration Value (-1).")},
         std::nullopt},
        {"a value out of range is not remembered",
         DT_INT,
         "0",
         "10",
         "0",
         {{"100", "A"}, {"100", "B"}},
         {},
         "",
         {ItemOutOfRange("100", "A"), ItemOutOfRange("100", "B")},
         Lines{Err("[Params] - ProxiedEnum1 - Duplicate "
                   "Enumeration Value (100).")}},
        {"descriptor bit 8 frees the enumeration", DT_INT, "0", "10", "0", {{"100", "A"}}, {}, "0x0100", {}, Lines{}},
        {"BOOL keeps its values within the bounds",
         DT_BOOL,
         "0",
         "0",
         "0",
         {{"1", "On"}},
         {},
         "0x0100",
         {ItemOutOfRange("1", "On")},
         std::nullopt},
        {"item checks",
         DT_UINT,
         "",
         "",
         "0",
         {{"", "a\\q"}, {"-1", "B"}},
         {},
         "",
         {Err("[Params] - Enum1 = ... , \"a\\q\" ...; : Enumeration Value is missing."),
          Warn("[Params] - Enum1 = ... , \"a\\q\" ...; : Do not use \\ as a simple character, but only in String "
               "Escape Sequences."),
          Err("[Params] - Enum1 = ... -1, \"B\" ...; : Field value has wrong data type (0 to 65535 or 0x0 to "
              "0xFFFF).")},
         std::nullopt},
        {"STIME is a DINT",
         DT_STIME,
         "-100",
         "",
         "0",
         {},
         {{"-200", "0"}},
         "",
         {Err("[Params] - Ranges1: Min Value is out of range.")},
         Lines{}},
        {"empty default",
         DT_INT,
         "1",
         "",
         "",
         {},
         {},
         "",
         {Err(kP + " - Default Value: This required field is empty."), Err(kP + kOutOfRange)},
         Lines{}},
        {"bad bounds skip the comparisons",
         DT_UINT,
         "x",
         "70000",
         "99",
         Items(2),
         {{"0", "1"}},
         "",
         {Err(kP + " - Minimum Value: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."),
          Err(kP + " - Maximum Value: Field value is out of range (0-65535).")},
         std::nullopt},
        // Range bounds are compared with the effective Minimum and Maximum.
        {"range within empty bounds", DT_INT, "", "", "0", {}, {{"-5", "5"}}, "", {}, Lines{}},
        {"range items",
         DT_INT,
         "0",
         "10",
         "0",
         {},
         {{"5", "5"}, {"6", "5"}, {"5", ""}, {"x", "40000"}, {"-1", "11"}},
         "",
         {Err("[Params] - Ranges1: Min value should be less than Max value"),
          Err("[Params] - Ranges1: Min/Max Value is missing."),
          Err("[Params] - Ranges1:x" +
              std::string("Field value has wrong data type (-32768 to 32767 or 0x8000 to 0x7FFF).")),
          Err("[Params] - Ranges1:Field value is out of range (-32768 to 32767)."),
          Err("[Params] - Ranges1: Min Value is out of range."), Err("[Params] - Ranges1: Max Value is out of range.")},
         std::nullopt},
        {"BOOL has no ranges", DT_BOOL, "", "", "0", {}, {{"", ""}}, "", {}, Lines{}},
    };
    // In the range items row the pair 5 to 5 passes, so equal bounds are allowed, and the other
    // four pairs give six messages. Both bounds of a pair are judged: x and 40000 are each
    // refused, and -1 to 11 misses 0 to 10 on both sides.
    ExpectValueCases(cases);
}

// In this mode too few strings are as wrong as too many: 1 to 3 with two strings is reported, with
// three it is not.
TEST(ParamIntegerCheckTest, EnumParAsksForOneStringPerValue)
{
    struct EnumParCase {
        int code;
        std::string minimum;
        std::string maximum;
        int items;
        bool reported;
    };
    // The full DINT row needs a count that does not wrap: its three strings are far fewer than the
    // 4294967296 values and must be reported.
    const std::vector<EnumParCase> cases = {
        {DT_UINT, "1", "3", 2, true},   {DT_UINT, "1", "3", 3, false}, {DT_DINT, "-2147483648", "2147483647", 3, true},
        {DT_UDINT, "1", "2", 2, false}, {DT_LINT, "1", "2", 2, false},
    };
    for (const EnumParCase& c : cases) {
        ParamCheckDoc check;
        // Has to be set before the check, as it is what replaces the upper limit on strings by the
        // exact count.
        check.doc.m_bEnumPar = true;
        Pairs items = Items(c.items);
        // The guard keeps a row with 0 items from indexing an empty list.
        if (!items.empty())
            items[0].first = "not a number";  // values are not looked at
        // The minimum doubles as the Default Value, which puts the default within the bounds and
        // leaves the count as the only thing to report.
        auto param = MakeTypedParam(kParamN, c.code, c.minimum, c.maximum, c.minimum, items);
        EXPECT_EQ(check.Check(*param), c.reported ? Lines{Err(kEnumPar)} : Lines{})
            << c.code << " " << c.minimum << ".." << c.maximum;
    }

    // A LINT whose Minimum lies above its Maximum always fails the count.
    ParamCheckDoc check;
    check.doc.m_bEnumPar = true;
    // 5 - 10 + 1 is -4, and no list can have that many strings. Without the EnumPar mode the same
    // bounds draw no message about the count.
    auto param = MakeTypedParam(kParamN, DT_LINT, "10", "5", "", Items(1));
    // The empty default is reported twice, once as missing and once because it reads as 0, which
    // lies outside the bounds.
    EXPECT_EQ(check.Check(*param), (Lines{Err(kP + kOrder), Err(kP + " - Default Value: This required field is empty."),
                                          Err(kP + kOutOfRange), Err(kEnumPar)}));
}

TEST(ParamIntegerCheckTest, DefaultIsTrimmedByTheStrictCheckAndForSignedTypesByTheLenientOne)
{
    struct TrimCase {
        int kind;
        int code;
        // Text that IntegerDefaultValue is to return for the type: 5 where the blanks are dropped,
        // the padded text where they are kept.
        std::string judged;
    };
    // Under the lenient check LINT keeps its blanks like the unsigned types, although it is
    // signed; the types trimmed there are SINT, INT, DINT and STIME.
    const std::vector<TrimCase> cases = {
        {kParamN, DT_UINT, "5"},          {kParamN, DT_ULINT, "5"},        {kProxiedParamN, DT_UINT, " 5 "},
        {kProxiedParamN, DT_BOOL, " 5 "}, {kProxiedParamN, DT_SINT, "5"},  {kProxiedParamN, DT_INT, "5"},
        {kProxiedParamN, DT_DINT, "5"},   {kProxiedParamN, DT_STIME, "5"}, {kProxiedParamN, DT_LINT, " 5 "},
    };
    for (const TrimCase& c : cases) {
        ParamCheckDoc check;
        auto param = MakeTypedParam(c.kind, c.code, "", "", " 5 ");
        // The findings are ignored here. The check runs so that the stored text can be shown to
        // survive it.
        check.Check(*param);
        // The value is judged and written so; the entry keeps it as it was typed.
        EXPECT_EQ(param->IntegerDefaultValue(c.code), c.judged) << c.kind << " " << c.code;
        // Trimming applies only to the text handed out for judging, so the field still has its
        // blanks after the check.
        EXPECT_EQ(param->GetField(PF_DefaultValue), " 5 ") << c.kind << " " << c.code;
    }

    // An untrimmed text of blanks in a lenient check is not empty and reads as 0.
    ParamCheckDoc check;
    // A Minimum of 1 makes the 0 visible: with blank bounds it would lie within the type's range
    // and nothing would be reported.
    auto param = MakeTypedParam(kProxiedParamN, DT_UINT, "1", "", "  ");
    EXPECT_EQ(check.Check(*param), Lines{Err(kX + kOutOfRange)});
}

namespace {

// What the check of a parameter of that kind and type finds when its Minimum, Maximum and
// Default Value and two enumeration items all hold text. A text the field check takes is one
// number in every place, so the only findings are the count of strings and the duplicate item,
// which shows the number as read: that number is returned. A text the field check refuses is
// reported in all five places alike, and nothing else: "refused" is returned.
std::string ReadAsOneNumber(int kind, int code, const std::string& text)
{
    ParamCheckDoc check;
    // Equal bounds leave room for one string, so the second item is both one too many and a
    // duplicate. That is why a readable text gives exactly two messages.
    auto param = MakeTypedParam(kind, code, text, text, text, {{text, "A"}, {text, "B"}});
    const Lines lines = check.Check(*param);
    const std::string entry = "[Params] - " + StemOf(kind) + "1";
    const std::string list = "[Params] - " + std::string(kind == kParamN ? "" : "Proxied") + "Enum1";
    // Written out up to the opening bracket, with the E that marks an error, because only the
    // start of the message is known; the number after it is what is being sought.
    const std::string duplicate = "E " + list + " - Duplicate Enumeration Value (";
    // Both ends are tested before anything is cut out, so that a different pair of messages cannot
    // be taken for a number.
    if (lines.size() == 2 && lines[1].starts_with(duplicate) && lines[1].ends_with(").")) {
        EXPECT_EQ(lines[0], Err(list + " - Too many enumeration strings (There may be one string for each value from "
                                       "the minimum to the maximum)."));
        // Drops the known start and the two closing characters, a bracket and a full stop. What is
        // left is the bare number, such as -1.
        return lines[1].substr(duplicate.size(), lines[1].size() - duplicate.size() - 2);
    }
    // The order is that of the check: the three fields, then the two items. Each head ends just
    // before the reason, which is the part that has to agree.
    const Lines heads = {Err(entry + " - Minimum Value: "), Err(entry + " - Maximum Value: "),
                         Err(entry + " - Default Value: "), Err(list + " = ... " + text + ", \"A\" ...; : "),
                         Err(list + " = ... " + text + ", \"B\" ...; : ")};
    // Returns a text that matches no table entry, so the caller's comparison fails and prints the
    // messages. It also makes sure that lines[0] exists below.
    if (lines.size() != heads.size())
        return "unexpected: " + ::testing::PrintToString(lines);
    // The reason given for the Minimum serves as the pattern for the other four, so the wording
    // for each type need not be repeated here.
    const std::string tail = lines[0].substr(heads[0].size());
    for (size_t i = 0; i < heads.size(); ++i)
        if (!lines[i].starts_with(heads[i]) || lines[i].substr(heads[i].size()) != tail)
            return "unexpected: " + ::testing::PrintToString(lines);
    return "refused";
}

}  // namespace

// Every integer type against every written form of a number: decimal, signed, hexadecimal with
// and without the top bit of each width, binary, out of each range and malformed. The Minimum,
// Maximum, Default and enumeration values read one text as one number, in the strict and the
// lenient check; the number each type reads is the one its duplicate's message writes back.
TEST(ParamIntegerCheckTest, EveryTypeReadsEachFormOfANumberAlikeInEveryPlace)
{
    // The position of a form is its key: every row below holds its result at the same index, so a
    // form added here needs an entry at that place in all rows.
    const std::vector<std::string> forms = {
        "7",           "-1",          "+5",         " 12 ",   "0x7F",  "0xff",       "0X80",
        "0x8000",      "0xFFFF",      "0x80000000", "0xFFFFFFFF",      "0x100000000", "0x8000000000000000",
        "0xFFFFFFFFFFFFFFFF",         "0x0000",     "0b11",   "300",   "70000",      "4294967296",
        "-2147483649", "9223372036854775808",       "-9223372036854775808", "-0",  "0x",          "12abc",
        "1 2",         "-",
    };
    // Must be the same word that ReadAsOneNumber returns for a refused text.
    const char* no = "refused";
    struct Row {
        int code;
        std::vector<const char*> numbers;  // per form
    };
    // Hexadecimal is a bit pattern of the type's width: 0xff is -1 as SINT but 255 as INT, and
    // 0x8000 is -32768 as INT but 32768 as DINT. A bare 0x reads as 0 in every row. A lone minus
    // and -0 read as 0 in the signed types and are refused by the unsigned ones and BOOL. The
    // forms +5, 0b11, 12abc and 1 2 are refused throughout.
    const std::vector<Row> rows = {
        {DT_BOOL, {no, no, no, no, no, no, no, no, no, no, no, no, no, no, "0", no, no, no, no, no, no, no, no, "0", no,
                   no, no}},
        {DT_SINT, {"7", "-1", no, "12", "127", "-1", "-128", no, no, no, no, no, no, no, "0", no, no, no, no, no, no, no,
                   "0", "0", no, no, "0"}},
        {DT_INT, {"7", "-1", no, "12", "127", "255", "128", "-32768", "-1", no, no, no, no, no, "0", no, "300", no, no,
                  no, no, no, "0", "0", no, no, "0"}},
        {DT_DINT, {"7", "-1", no, "12", "127", "255", "128", "32768", "65535", "-2147483648", "-1", no, no, no, "0", no,
                   "300", "70000", no, no, no, no, "0", "0", no, no, "0"}},
        {DT_LINT, {"7", "-1", no, "12", "127", "255", "128", "32768", "65535", "2147483648", "4294967295", "4294967296",
                   "-9223372036854775808", "-1", "0", no, "300", "70000", "4294967296", "-2147483649", no,
                   "-9223372036854775808", "0", "0", no, no, "0"}},
        {DT_USINT, {"7", no, no, "12", "127", "255", "128", no, no, no, no, no, no, no, "0", no, no, no, no, no, no, no,
                    no, "0", no, no, no}},
        {DT_UINT, {"7", no, no, "12", "127", "255", "128", "32768", "65535", no, no, no, no, no, "0", no, "300", no, no,
                   no, no, no, no, "0", no, no, no}},
        {DT_UDINT, {"7", no, no, "12", "127", "255", "128", "32768", "65535", "2147483648", "4294967295", no, no, no, "0",
                    no, "300", "70000", no, no, no, no, no, "0", no, no, no}},
        {DT_ULINT, {"7", no, no, "12", "127", "255", "128", "32768", "65535", "2147483648", "4294967295", "4294967296",
                    "9223372036854775808", "18446744073709551615", "0", no, "300", "70000", "4294967296", no,
                    "9223372036854775808", no, no, "0", no, no, no}},
        {DT_STIME, {"7", "-1", no, "12", "127", "255", "128", "32768", "65535", "-2147483648", "-1", no, no, no, "0", no,
                    "300", "70000", no, no, no, no, "0", "0", no, no, "0"}},
    };
    for (const Row& row : rows) {
        // ASSERT leaves the test on a mismatch, as the loop below uses the index of a form for
        // both lists and would run past a shorter row.
        ASSERT_EQ(row.numbers.size(), forms.size()) << row.code;
        for (size_t i = 0; i < forms.size(); ++i)
            for (int kind : {kParamN, kProxiedParamN})
                EXPECT_EQ(ReadAsOneNumber(kind, row.code, forms[i]), row.numbers[i])
                    << "type " << row.code << " \"" << forms[i] << "\" kind " << kind;
        // Blank bounds stand for the type's own: a Default of 1 lies within them.
        ParamCheckDoc check;
        // The default 1 fits even BOOL, so one value serves all rows. The bounds are blanks
        // instead of empty texts, which shows that they are trimmed before they are judged.
        auto param = MakeTypedParam(kParamN, row.code, "  ", " ", "1");
        EXPECT_EQ(check.Check(*param), Lines{}) << "type " << row.code;
    }
}
