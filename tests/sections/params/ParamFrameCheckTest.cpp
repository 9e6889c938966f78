// The steps of the ParamN and ProxiedParamN checks around the value checks of the data type.

#include "ParamFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// Follows the label of a one-byte field. The limits are inclusive, so 256 is the smallest value
// that draws it, as Data Size and Decimal Precision do in the last frame case.
constexpr const char* kUSINTOutOfRange = "Field value is out of range (0-255).";
// The doubled backslash is one character in the message. Field texts such as n\\q likewise hold a
// single backslash before the q.
constexpr const char* kLoneBackslash = "Do not use \\ as a simple character, but only in String Escape Sequences.";

// The fields and enums are laid over a freshly made entry, and what a row leaves out keeps its
// starting value. This matters for the Default Value, which is not empty in a new entry.
struct FrameCase {
    const char* name;
    FieldTexts fields;
    Pairs enums;
    // An empty list demands that the check finds nothing, here and in lenient. An unset lenient
    // demands the same findings as here, so Lines{} and std::nullopt are not interchangeable in a
    // row whose strict list has messages.
    Lines strict;  // messages of Param1
    // Messages of ProxiedParam1; unset: those of Param1 under its keyword.
    std::optional<Lines> lenient;
};

}  // namespace

// Judging each row under both kinds shows where the checks part: required sizes and missing
// scaling factors are reported by the strict check alone, while malformed numbers, reserved
// descriptor bits and lone backslashes are reported by both.
TEST(ParamFrameCheckTest, StrictAndLenientFrame)
{
    // Starts at the separator so that it can follow the entry's prefix. Only a filled Default
    // Value draws it, so rows without a type that expect lenient silence set that field to an
    // empty text.
    const std::string notSpecified = " - Default Value: Field value cannot be checked as Data Type is not specified.";
    // Several rows depend on how a text is read. Descriptor 0x8800 sets two bits, 0x8000 and
    // 0x0800, and gets two warnings. Data type 12abc counts as 12, so the Minimum x is refused
    // with the signed 32-bit limits. Descriptor 0b12 counts as 0, so no scaling is asked for and
    // the empty Scaling Multiplier passes.
    const std::vector<FrameCase> cases = {
        {"new entry",
         {},
         {},
         {Err(kP + " - Data Type is not specified."), Err(kP + " - Data Size: This required field is empty.")},
         Lines{Warn(kX + notSpecified)}},
        {"empty link path of two quotes needs no size",
         {{PF_DataType, "7"}, {PF_DataSize, "2"}, {PF_LinkPath, "\"\""}},
         {},
         {},
         Lines{}},
        {"a link path needs its size",
         {{PF_DataType, "7"}, {PF_DataSize, "2"}, {PF_LinkPath, "\"20 04\""}},
         {},
         {Err(kP + " - Link Path Size: This required field is empty.")},
         Lines{}},
        {"not addressable and reserved bit",
         {{PF_DataType, "7"},
          {PF_DataSize, "2"},
          {PF_LinkPathSize, "2"},
          {PF_LinkPath, "\"20 04\""},
          {PF_Descriptor, "0x8800"}},
         {},
         {Warn(kP +
               " - Link Path: Null string or Path is entered, although the Not Addressable descriptor bit is set."),
          Warn(kP + " - Descriptor: Reserved bits are set.")},
         std::nullopt},
        {"indirect reference of an SINT",
         {{PF_DataType, "2"}, {PF_DataSize, "1"}, {PF_Descriptor, "0x0400"}},
         {},
         {Err(kP + " - Descriptor: The Data Type for an Indirect Parameter Reference shall be USINT, UINT or UDINT.")},
         std::nullopt},
        {"indirect reference of a UINT",
         {{PF_DataType, "7"}, {PF_DataSize, "2"}, {PF_Descriptor, "0x0400"}},
         {},
         {},
         Lines{}},
        {"indirect reference without a type",
         {{PF_DataSize, "2"}, {PF_Descriptor, "0x0400"}, {PF_DefaultValue, ""}},
         {},
         {Err(kP + " - Descriptor: The Data Type for an Indirect Parameter Reference shall be USINT, UINT or UDINT."),
          Err(kP + " - Data Type is not specified.")},
         Lines{}},
        {"a descriptor that does not read counts as 0",
         {{PF_DataType, "7"}, {PF_DataSize, "2"}, {PF_Descriptor, "0b12"}, {PF_ScalingMultiplier, ""}},
         {},
         {},
         Lines{}},
        {"scaling with an empty divisor",
         {{PF_DataType, "7"},
          {PF_DataSize, "2"},
          {PF_Descriptor, "0x0004"},
          {PF_ScalingMultiplier, "1"},
          {PF_ScalingBase, "1"}},
         {},
         {Warn(kP + " - Scaling Divider is missing or 0.")},
         Lines{}},
        {"extended scaling with every factor 0",
         {{PF_DataType, "7"},
          {PF_DataSize, "2"},
          {PF_Descriptor, "0x0040"},
          {PF_ScalingMultiplier, "0"},
          {PF_ScalingDivisor, "0x0"},
          {PF_ScalingOffset, "0"}},
         {},
         {Warn(kP + " - Scaling Multiplier is missing or 0."), Warn(kP + " - Scaling Divider is missing or 0."),
          Warn(kP + " - Scaling Base is missing or 0.")},
         Lines{}},
        {"no scaling, no factors", {{PF_DataType, "7"}, {PF_DataSize, "2"}}, {}, {}, Lines{}},
        {"an empty data type is not the unspecified one",
         {{PF_DataType, ""}, {PF_DefaultValue, ""}},
         {},
         {Err(kP + " - Data Size: This required field is empty.")},
         Lines{}},
        {"EPATH may leave its size empty", {{PF_DataType, "28"}, {PF_DefaultValue, ""}}, {}, {}, Lines{}},
        {"STRINGI may leave its size empty",
         {{PF_DataType, "30"}, {PF_MinimumValue, "0"}, {PF_MaximumValue, "10"}},
         {},
         {},
         Lines{}},
        {"Module runs no value checks",
         {{PF_DataType, "31"}, {PF_DataSize, "1"}, {PF_MinimumValue, "x"}, {PF_MaximumValue, " "}},
         {{"1", "One"}},
         {},
         Lines{Warn(kX + " - Minimum Value: Field value cannot be checked as Data Type is not specified."),
               Warn(kX + notSpecified),
               Warn("[Params] - ProxiedEnum1 - Enumeration cannot be checked as Data Type is not specified.")}},
        {"the data type reads up to its first non-digit",
         {{PF_DataType, "12abc"}, {PF_DataSize, "8"}, {PF_MinimumValue, "x"}},
         {},
         {Err(kP + " - Minimum Value: Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to "
                   "0x7FFFFFFF).")},
         std::nullopt},
        {"field checks in order",
         {{PF_DataType, "7"},
          {PF_LinkPathSize, "300"},
          {PF_LinkPath, "\"a\\q\""},
          {PF_DataSize, "256"},
          {PF_ParameterName, "n\\q"},
          {PF_UnitsString, "u\\q"},
          {PF_HelpString, "h\\q"},
          {PF_ScalingMultiplier, "65536"},
          {PF_ScalingDivisor, "-1"},
          {PF_ScalingBase, "0b1"},
          {PF_ScalingOffset, "x"},
          {PF_MultiplierLink, "-1"},
          {PF_DivisorLink, "y"},
          {PF_BaseLink, "4294967296"},
          {PF_OffsetLink, "z"},
          {PF_DecimalPrecision, "256"}},
         {},
         {Err(kP + " - Link Path Size: " + kUSINTOutOfRange), Warn(kP + " - Link Path: " + kLoneBackslash),
          Err(kP + " - Data Size: " + kUSINTOutOfRange), Warn(kP + " - Parameter Name: " + kLoneBackslash),
          Warn(kP + " - Units String: " + kLoneBackslash), Warn(kP + " - Help String: " + kLoneBackslash),
          Err(kP + " - Scaling Multiplier: Field value is out of range (0-65535)."),
          Err(kP + " - Scaling Divider: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."),
          Err(kP + " - Scaling Base: Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."),
          Err(kP + " - Scaling Offset: Field value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to "
                   "0x7FFFFFFF)."),
          Err(kP + " - Multiplier Link: Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF)."),
          Err(kP + " - Divisor Link: Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF)."),
          Err(kP + " - Base Link: Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF)."),
          Err(kP + " - Offset Link: Field value has wrong data type (0 to 4294967295 or 0x0 to 0xFFFFFFFF)."),
          Err(kP + " - Decimal Precision: " + kUSINTOutOfRange)},
         std::nullopt},
    };
    // A maker is handed over instead of an entry because the kind is filled in by the helper, and
    // because a check can trim the fields of the entry it is given, which would spoil that entry
    // for a second check.
    for (const FrameCase& c : cases)
        ExpectStrictAndLenient(
            c.name, [&](int kind) { return MakeParam(kind, 1, c.fields, c.enums); }, c.strict, c.lenient);
}

// The messages tell which check ran: the strict one demands a type and a size, the lenient one
// only names the values it could not judge.
TEST(ParamFrameCheckTest, ProxyParamAndOtherKindsAreDispatched)
{
    ParamCheckDoc check;
    // A ProxyParamN gets a check of its own (with the [Params] section's tests).
    auto proxy = MakeParam(kProxyParamN, 1, {});
    EXPECT_EQ(check.Check(*proxy), (Lines{Err("[Params] - ProxyParam1 - Data Type is not specified."),
                                          Err("[Params] - ProxyParam1 - Data Size: This required field is empty.")}));
    // Any kind but ParamN and ProxyParamN gets the lenient check.
    auto other = MakeParam(kProxiedParamN, 1, {{PF_DefaultValue, ""}, {PF_MinimumValue, "1"}});
    // Overwritten after the entry is built, so apart from its kind it is still a ProxiedParamN.
    // Its Default Value was emptied, which leaves the Minimum as the only value to warn about.
    other->m_dwKind = 0x050A;
    EXPECT_EQ(check.Check(*other),
              Lines{Warn(kX + " - Minimum Value: Field value cannot be checked as Data Type is not specified.")});
}

// Fills the fields with a padded text, runs one check and compares them one by one, so both a
// missing trim and an unwanted one fail.
TEST(ParamFrameCheckTest, ChecksTidyOnlyTheirOwnFields)
{
    struct TidyCase {
        int kind;
        std::string dataType;
        // Fields that must lose their blanks; a field not listed must come out exactly as it went
        // in.
        std::vector<int> trimmed;
    };
    // The outcome depends on kind and type together: for type 17 the strict check trims the
    // Default Value and the lenient one does not, while without a type only the lenient check
    // trims the three values.
    const std::vector<TidyCase> cases = {
        {kParamN, "0", {PF_LinkPathSize, PF_DataSize}},
        {kProxiedParamN, "0", {PF_LinkPathSize, PF_DataSize, PF_MinimumValue, PF_MaximumValue, PF_DefaultValue}},
        {kProxiedParamN, "31", {PF_LinkPathSize, PF_DataSize, PF_MinimumValue, PF_MaximumValue, PF_DefaultValue}},
        // The Default Value of an integer type is judged trimmed and left as it stands.
        {kParamN, "7", {PF_LinkPathSize, PF_DataSize}},
        {kProxiedParamN, "7", {PF_LinkPathSize, PF_DataSize}},
        {kProxiedParamN, "3", {PF_LinkPathSize, PF_DataSize}},
        {kParamN, "16", {PF_LinkPathSize, PF_DataSize}},
        {kParamN, "17", {PF_LinkPathSize, PF_DataSize, PF_DefaultValue}},
        {kProxiedParamN, "17", {PF_LinkPathSize, PF_DataSize}},
        {kParamN, "13", {PF_LinkPathSize, PF_DataSize, PF_DefaultValue}},
        {kProxiedParamN, "10", {PF_LinkPathSize, PF_DataSize, PF_DefaultValue}},
    };
    for (const TidyCase& c : cases) {
        // A new document for each row keeps the modified flag tested below from carrying over.
        ParamCheckDoc check;
        auto param = MakeParam(c.kind, 1, {});
        for (int field = PF_LinkPathSize; field <= PF_DecimalPrecision; ++field)
            param->SetField(field, " 1 ");
        // Must come after the loop, or the padded filler could replace the type that the row is
        // about.
        param->SetField(PF_DataType, c.dataType);
        // Both copies have to be taken before the check, which changes the entry in place.
        auto before = param->m_fields;
        auto comments = param->m_fieldComments;
        check.Check(*param);
        // Runs through kParamFieldCount itself, so any field past PF_DecimalPrecision, which was
        // not filled, is held to its old text too.
        for (int field = PF_LinkPathSize; field <= kParamFieldCount; ++field) {
            bool trimmedHere = std::find(c.trimmed.begin(), c.trimmed.end(), field) != c.trimmed.end();
            std::string expected = trimmedHere ? "1" : before[static_cast<size_t>(field)].Str();
            EXPECT_EQ(param->GetField(field), expected)
                << "kind " << c.kind << " type " << c.dataType << " field " << field;
        }
        EXPECT_EQ(param->m_fieldComments, comments);
        // Trimming by a check does not count as an edit, so merely checking must leave the
        // document unmodified.
        EXPECT_FALSE(check.doc.IsModified());
    }
}

TEST(ParamFrameCheckTest, TheLenientCheckTrimsTheValuesOfAnEntryWithoutType)
{
    ParamCheckDoc check;
    auto param =
        MakeParam(kProxiedParamN, 1, {{PF_MinimumValue, " 5 "}, {PF_DefaultValue, ""}}, {{"1", "A"}, {"2", "B"}});
    // The two enumeration items share one warning, as the list is reported as a whole, and the
    // emptied Default Value gets none.
    EXPECT_EQ(check.Check(*param),
              (Lines{Warn(kX + " - Minimum Value: Field value cannot be checked as Data Type is not specified."),
                     Warn("[Params] - ProxiedEnum1 - Enumeration cannot be checked as Data Type is not specified.")}));
    // The trimmed text is stored even though the value could not be judged.
    EXPECT_EQ(param->GetField(PF_MinimumValue), "5");
}

// The check looks at the field's text to decide whether to act, then writes that text anew from
// the parsed value beside it.
TEST(ParamFrameCheckTest, InternationalTextsAreRewrittenFromTheirValues)
{
    ParamCheckDoc check;
    auto param = MakeParam(kParamN, 1, {{PF_DataType, "7"}, {PF_DataSize, "2"}});
    // As read: a value without any language, one with a language written loosely, and an
    // empty field, which is not looked at.
    param->SetField(PF_IntlParameterName, "{ 0 }");
    param->EditIntlValue(PF_IntlParameterName).SetStrings({"", ""});
    param->SetField(PF_IntlEngineeringUnits, "{1,{\"eng\", 0xD0, 4, \"rpm\"}}");
    AddLanguage(param->EditIntlValue(PF_IntlEngineeringUnits), "eng", "rpm");
    AddLanguage(param->EditIntlValue(PF_IntlHelpString), "eng", "not looked at");

    // The loosely written units draw no message; they are just rewritten.
    EXPECT_EQ(check.Check(*param),
              Lines{Err(kP + " - International Parameter Name: It does not contain any internationalized Strings. "
                             "(Note: Delete 'Number of Internationalized Strings' comments if you want to remove this "
                             "field.)")});
    // With no string in the value there is nothing to write, so the old text { 0 } is replaced by
    // an empty one.
    EXPECT_EQ(param->GetField(PF_IntlParameterName), "");
    // Spaces between the parts are dropped and the breaks are CR LF, so the result does not depend
    // on how the text was typed.
    EXPECT_EQ(param->GetField(PF_IntlEngineeringUnits), "{\r\n1,\r\n{\"eng\",0xD0,4,\"rpm\"}\r\n}");
    // Its value does hold a string, yet the empty text keeps the field from being filled.
    EXPECT_EQ(param->GetField(PF_IntlHelpString), "");
}

// The item texts are quoted inside the message. Used as a printf format, %d, %s and %n would look
// for arguments that were not passed, so they must appear unchanged.
TEST(ParamFrameCheckTest, ItemTextsAreNeverFormats)
{
    ParamCheckDoc check;
    auto param = MakeTypedParam(kParamN, DT_UINT, "", "", "0", {{"5%d", "a%s%n"}});
    EXPECT_EQ(check.Check(*param),
              Lines{Err("[Params] - Enum1 = ... 5%d, \"a%s%n\" ...; : Field value has wrong data type (0 to 65535 or "
                        "0x0 to 0xFFFF).")});
}
