// The value checks of REAL and LREAL parameters, strict and lenient side by side.

#include "ParamFixtures.h"

#include "model/NumberParsing.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The literal is cut after \xB1, the single-byte plus-minus sign, because a hex escape takes every
// hex digit that follows. Joined to the next part it would read on into the nines and no longer be
// one character.
const std::string kRealWrongType = "Field value has wrong data type (-16777216 to 16777216, 0.0 to \xB1"
                                   "999999999999999.9 (16 digits) or -3.4028234663E+38 to 3.4028234663E+38).";

// Expected as a warning in place of the order error, since NaN is neither below nor above a
// number. With Minimum QUIET-NAN, Maximum 10 and Default 20 the order stays open, yet the default
// is still out of range, because 20 is above the one bound that can be compared.
const std::string kNaN =
    " - It cannot be checked if Minimum Value < Maximum Value as at least one of them is QUIET-NAN or SIGNAL-NAN.";

}  // namespace

// Each case gives type, Minimum, Maximum, Default, enumeration, ranges and descriptor, then two
// expectations. In the last column std::nullopt and Lines{} are not interchangeable: the first
// gives no list at all, the second is a list that demands no findings.
TEST(ParamRealCheckTest, BoundsDefaultEnumerationAndRanges)
{
    // An empty bound stands for the limit of the type, so -1.0E+300 is a good LREAL default
    // between empty bounds. Words such as INFINITY count as bounds and defaults, but in
    // enumerations and ranges they read as 0: QUIET-NAN fails between 1 and 10, while INFINITY
    // passes between 0 and 10. In "range items", 5 without a partner is missing, x and y give one
    // type error each, -1 and 11 each miss a bound of 0 to 10, and 6 above 5 breaks only the
    // order.
    const std::vector<ValueCase> cases = {
        {"infinite bounds", DT_REAL, "-INFINITY", "INFINITY", "0", {}, {}, "", {}, std::nullopt},
        {"empty bounds", DT_LREAL, "", "", "-1.0E+300", {}, {}, "", {}, std::nullopt},
        {"+infinity above a number",
         DT_REAL,
         "INFINITY",
         "5",
         "0",
         {},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"words in lower case",
         DT_REAL,
         " infinity ",
         "5",
         "6",
         {},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"+infinity above an empty maximum",
         DT_REAL,
         "INFINITY",
         "",
         "",
         {},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kRequired), Err(kP + kOutOfRange)},
         Lines{Warn(kX + " - Minimum Value might be > Maximum Value.")}},
        {"-infinity below an empty minimum",
         DT_LREAL,
         "",
         "-INFINITY",
         "-INFINITY",
         {},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         Lines{Warn(kX + " - Maximum Value might be < Minimum Value.")}},
        {"NaN bound",
         DT_REAL,
         "QUIET-NAN",
         "10",
         "20",
         {},
         {},
         "",
         {Warn(kP + kNaN), Err(kP + kOutOfRange)},
         std::nullopt},
        {"NaN default", DT_REAL, "0", "1", "signal-nan", {}, {}, "", {}, std::nullopt},
        {"+infinity default below a finite maximum",
         DT_REAL,
         "",
         "1000",
         "INFINITY",
         {},
         {},
         "",
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"+infinity default below +infinity", DT_REAL, "", "+INFINITY", "INFINITY", {}, {}, "", {}, std::nullopt},
        {"+infinity default beside an empty maximum",
         DT_REAL,
         "",
         "",
         "+INFINITY",
         {},
         {},
         "",
         {Err(kP + kOutOfRange)},
         Lines{}},
        {"both bounds +infinity",
         DT_REAL,
         "INFINITY",
         "INFINITY",
         "5",
         {},
         {},
         "",
         {Err(kP + kOutOfRange)},
         std::nullopt},
        {"minimum above maximum",
         DT_LREAL,
         "10",
         "-10",
         "0",
         {},
         {},
         "",
         {Err(kP + kOrder), Err(kP + kOutOfRange)},
         std::nullopt},
        {"bad bounds skip the comparisons",
         DT_REAL,
         "x",
         "",
         "1.0E+30",
         {},
         {{"0", "1"}},
         "",
         {Err(kP + " - Minimum Value: " + kRealWrongType)},
         std::nullopt},
        {"empty default", DT_REAL, "1", "10", "", {}, {}, "", {Err(kP + kRequired), Err(kP + kOutOfRange)}, Lines{}},
        {"enumeration value beyond the bounds",
         DT_REAL,
         "0",
         "10",
         "1",
         {{"1.0E+30", "Big"}, {"INFINITY", "Word"}},
         {},
         "",
         {Err("[Params] - Enum1 = ... 1.0E+30, \"Big\" ...; : Enumeration Value is out of range.")},
         Lines{}},
        {"descriptor bit 8 frees the enumeration",
         DT_REAL,
         "0",
         "10",
         "1",
         {{"1.0E+30", "Big"}},
         {},
         "0x0100",
         {},
         Lines{}},
        {"a word enumeration value reads as 0",
         DT_REAL,
         "1",
         "10",
         "1",
         {{"QUIET-NAN", "Word"}},
         {},
         "",
         {Err("[Params] - Enum1 = ... QUIET-NAN, \"Word\" ...; : Enumeration Value is out of range.")},
         Lines{}},
        {"enumeration item checks",
         DT_REAL,
         "0",
         "10",
         "1",
         {{"", "a\\q"}, {"x", "b"}},
         {},
         "",
         {Err("[Params] - Enum1 = ... , \"a\\q\" ...; : Enumeration Value is missing."),
          Warn("[Params] - Enum1 = ... , \"a\\q\" ...; : Do not use \\ as a simple character, but only in String "
               "Escape Sequences."),
          Err("[Params] - Enum1 = ... x, \"b\" ...; : " + kRealWrongType)},
         Lines{}},
        {"REAL enumeration compared in 32 bits", DT_REAL, "0", "0.1", "0", {{"0.1", "Tenth"}}, {}, "", {}, Lines{}},
        // Range bounds are compared with the effective Minimum and Maximum.
        {"range below an infinite maximum", DT_REAL, "0", "INFINITY", "0", {}, {{"0", "10"}}, "", {}, Lines{}},
        {"range within empty bounds", DT_LREAL, "", "", "0", {}, {{"-1.0E+300", "1.0E+300"}}, "", {}, Lines{}},
        {"LREAL range beyond the maximum",
         DT_LREAL,
         "0",
         "10",
         "0",
         {},
         {{"0", "20000000"}, {"0", "1.0E+300"}},
         "",
         {Err("[Params] - Ranges1: Max Value is out of range."), Err("[Params] - Ranges1: Max Value is out of range.")},
         std::nullopt},
        {"LREAL range within a large maximum",
         DT_LREAL,
         "0",
         "1.0E+308",
         "0",
         {},
         {{"0", "1.0E+300"}},
         "",
         {},
         Lines{}},
        {"range items",
         DT_REAL,
         "0",
         "10",
         "0",
         {},
         {{"5", ""}, {"x", "y"}, {"-1", "11"}, {"6", "5"}},
         "",
         {Err("[Params] - Ranges1: Min/Max Value is missing."), Err("[Params] - Ranges1:x" + kRealWrongType),
          Err("[Params] - Ranges1:" + kRealWrongType), Err("[Params] - Ranges1: Min Value is out of range."),
          Err("[Params] - Ranges1: Max Value is out of range."),
          Err("[Params] - Ranges1: Min value should be less than Max value")},
         std::nullopt},
        {"a word range bound reads as 0",
         DT_REAL,
         "1",
         "10",
         "1",
         {},
         {{"INFINITY", "5"}},
         "",
         {Err("[Params] - Ranges1: Min Value is out of range.")},
         std::nullopt},
    };
    ExpectValueCases(cases);
}

// Under the [EnumPar] flag the values of a ParamN enumeration are not judged here: neither the
// empty value nor 99, above the Maximum of 10, is reported. Only the stray backslash in the string
// a\q gives a finding.
TEST(ParamRealCheckTest, DefaultIsTrimmedAndEnumParStringsAloneAreChecked)
{
    ParamCheckDoc check;
    check.doc.m_bEnumPar = true;
    auto param = MakeTypedParam(kParamN, DT_REAL, "0", "10", " 1.5 ", {{"", "a\\q"}, {"99", "b"}});
    EXPECT_EQ(check.Check(*param), Lines{Warn("[EnumPar] - Param1 = ... \"a\\q\" ...; : Do not use \\ as a simple "
                                              "character, but only in String Escape Sequences.")});
    // The check changes the entry it is given: the default is stored back without its blanks. This
    // must therefore be read after Check, and code that runs later sees "1.5" and not " 1.5 ".
    EXPECT_EQ(param->GetField(PF_DefaultValue), "1.5");
    // The trimming depends neither on the kind nor on the bounds: a ProxiedParamN of type LREAL
    // with both bounds empty gets the same treatment, and raises no finding.
    auto proxied = MakeTypedParam(kProxiedParamN, DT_LREAL, "", "", " 2 ");
    EXPECT_EQ(check.Check(*proxied), Lines{});
    EXPECT_EQ(proxied->GetField(PF_DefaultValue), "2");
}

// Calls the enumeration check directly, with bounds and verdicts as arguments. The Minimum and
// Maximum texts of the entry stay empty, so a range error can only come from the numbers passed
// in.
TEST(ParamRealCheckTest, EnumerationValuesOfAProxyParameter)
{
    // A minimumVerdict of -1 lets the values be compared with the bounds, and 0 stops the
    // comparison: 0.2 against a maximum of 0.1 is an error with the first and passes in silence
    // with the second.
    struct EnumCase {
        const char* name;
        int code;
        Pairs enums;
        double minimum;
        double maximum;
        int minimumVerdict;
        std::string descriptor;
        Lines expected;
    };
    bool ok = true;
    // This number lies slightly below the largest finite 32-bit float and rounds to it. A
    // comparison in 32 bits therefore meets two equal finite values, not an infinity.
    const double realHighest = NumberParsing::ParseLReal("3.4028234663E+38", ok);
    const std::string prefix = "[Params] - ProxyEnum1";
    // Rounding matters at the edge. As a 32-bit float 0.1 becomes about 0.1000000015, above the
    // double 0.1, so rounding the value alone would put it beyond its own maximum. LREAL must stay
    // in 64 bits for the opposite reason: 10.000000000001 would round to 10 in 32 bits and its
    // excess over the maximum would be lost. Descriptor 0x0100 sets bit 8, which lets 1.0E+300
    // pass despite a maximum of 10.
    const std::vector<EnumCase> cases = {
        // The value and the bounds are both rounded to 32 bits.
        {"REAL bound rounded like the value", DT_REAL, {{"0.1", "Tenth"}}, 0.0, 0.1, -1, "", {}},
        {"REAL highest is no infinity", DT_REAL, {{"3.4028234663E+38", "Top"}}, 0.0, realHighest, -1, "", {}},
        {"out of range",
         DT_REAL,
         {{"0.2", "Two"}},
         0.0,
         0.1,
         -1,
         "",
         {Err(prefix + ": Enumeration Value is out of range.")}},
        {"descriptor bit 8 takes the whole type", DT_LREAL, {{"1.0E+300", "Big"}}, 0.0, 10.0, -1, "0x0100", {}},
        {"LREAL in 64 bits",
         DT_LREAL,
         {{"10.000000000001", "Just above"}},
         0.0,
         10.0,
         -1,
         "",
         {Err(prefix + ": Enumeration Value is out of range.")}},
        {"a failed bound check skips the comparison", DT_REAL, {{"0.2", "Two"}}, 0.0, 0.1, 0, "", {}},
        {"item checks",
         DT_REAL,
         {{"", "Empty"}, {"x", "a\\q"}},
         0.0,
         1.0,
         -1,
         "",
         {Err(prefix + ": Enum Value is missing."), Err(prefix + ":x" + kRealWrongType),
          Warn(prefix + ":a\\q" + "Do not use \\ as a simple character, but only in String Escape Sequences.")}},
        {"another type is not looked at", DT_UINT, {{"", "Empty"}}, 0.0, 1.0, -1, "", {}},
    };
    for (const EnumCase& c : cases) {
        ParamCheckDoc check;
        auto param = MakeTypedParam(kProxyParamN, c.code, "", "", "0", c.enums);
        // An empty descriptor in the table means that the field keeps what MakeTypedParam gave it;
        // it is not a request to store an empty text.
        if (!c.descriptor.empty())
            param->SetField(PF_Descriptor, c.descriptor);
        CErrorLog log;
        // The verdict for the maximum is -1 in every case, so only minimumVerdict decides whether
        // the comparison is skipped.
        param->ValidateRealEnumValues(c.minimumVerdict, -1, c.minimum, c.maximum, &log, &check.doc);
        EXPECT_EQ(LogLines(log), c.expected) << c.name;
    }

    // With the [EnumPar] flag only the strings of a ParamN are checked, whatever the type; the
    // other kinds keep their enumeration under their own keyword.
    ParamCheckDoc check;
    check.doc.m_bEnumPar = true;
    // DT_UINT shows that the flag is looked at before the type: a UINT list of a ProxyParamN gave
    // no finding above, but here the string is still checked. The empty value beside it is not
    // reported.
    auto param = MakeTypedParam(kParamN, DT_UINT, "", "", "0", {{"", "a\\q"}});
    CErrorLog log;
    param->ValidateRealEnumValues(-1, -1, 0.0, 1.0, &log, &check.doc);
    EXPECT_EQ(LogLines(log), Lines{Warn("[EnumPar] - Param1 = ... \"a\\q\" ...; : Do not use \\ as a simple "
                                        "character, but only in String Escape Sequences.")});
    // The document still has the flag set, yet the missing value is reported, under ProxiedEnum1.
    // The type has to be a real one here, as the values of a UINT would be passed over.
    auto proxied = MakeTypedParam(kProxiedParamN, DT_REAL, "", "", "0", {{"", "a"}});
    // A log of its own keeps the warning of the ParamN call out of the lines compared below.
    CErrorLog proxiedLog;
    proxied->ValidateRealEnumValues(-1, -1, 0.0, 1.0, &proxiedLog, &check.doc);
    EXPECT_EQ(LogLines(proxiedLog), Lines{Err("[Params] - ProxiedEnum1: Enum Value is missing.")});
}
