// The check of a ProxyParamN (a field given as Module is never required nor judged by its
// value, descriptor bits may be M, the data type may be Module, the ProxyParamSizeAdderN values
// are judged), the ranges check of the ProxyParamN and ProxiedParamN lists, and the check of
// the constructed parameters.

#include "ParamSectionFixtures.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Lead of the messages about the parameter itself. It names number 1 because the loop below builds
// each case as entry 1. Messages about the enumeration, fixed bits and size adder carry their own
// keywords, so the cases spell those out in full.
const std::string kY = "[Params] - ProxyParam1";

// Bit of field n in the mask of Module fields.
constexpr uint32_t ModuleBit(int field)
{
    // Field n takes bit n - 1, so field 1 gives 1u and field 3 gives 4u. The shift is defined for
    // fields 1 to 32, which is as many as the 32-bit mask can hold.
    return 1u << (field - 1);
}

// The cases fill this by position, so a new member belongs at the end with a default value. Put
// anywhere else, it would shift the values of the rows that stop early.
struct ProxyCase {
    const char* name;
    int code;
    std::string minimum;
    std::string maximum;
    std::string defaultValue;
    // The complete log in the order it is written. It is compared as a whole list, so an extra
    // line or a changed order fails the case just as a missing line does.
    Lines expected;
    // Set after the fields every case shares, so an entry here wins. For instance, an empty
    // PF_DataSize replaces the common "4" and brings out the message about the required field.
    FieldTexts fields = {};  // further fields
    // Built with ModuleBit() from field numbers. A marked field counts as given even when its text
    // is empty.
    uint32_t moduleFields = 0;
    // Uses the bit positions of the Descriptor itself, not ModuleBit(). With 0x0800 marked here
    // and also set in the Descriptor text, the Not Addressable bit is only possible, and a Module
    // path then draws no warning.
    uint32_t moduleBits = 0;
    // Each pair is an enumeration value and its string.
    Pairs enums = {};
    // Each pair is a bit number and the value that bit is fixed to.
    Pairs fixed = {};
    // Minimum, maximum and default, in that order: {"", "", "4"} makes the check ask for the first
    // two.
    std::array<std::string, 3> sizeAdder = {};
};

// Gives count strings for the values 0 to count - 1. Items(257) ends at 256, one past the top of a
// USINT, so a single list draws both the message about too many strings and the one about the
// range.
Pairs Items(int count)
{
    Pairs items;
    for (int i = 0; i < count; ++i)
        items.push_back({std::to_string(i), "S"});
    return items;
}

}  // namespace

// Each case is one ProxyParam1 that differs from a quiet parameter in a few fields or marks.
// Several cases come in pairs, once with a plain empty or set value and once with the same thing
// given as Module or M, to show which message the mark takes away.
TEST(ParamProxyCheckTest, ModuleFieldsBitsAndTypes)
{
    // A quoted empty path counts as entered here, though it needs no Link Path Size. A path given
    // as Module has its own wording, which its case spells out.
    const std::string notAddressable =
        " - Link Path: Null string or Path is entered, although the Not Addressable descriptor bit is set.";
    // Bounds of a bit string are judged by their highest bits: for a BYTE, 4 is bit 2 and 16 is
    // bit 4, which leaves three bits, so four strings are too many and fixed bit 5 is out of
    // range. With 16 and 4 swapped, that one error is all that is logged, and the default, string
    // 9 and fixed bit 9 go unjudged. An integer with Min 5 above Max 3 does have its default and
    // strings judged. Enumeration values are compared as numbers, so 16 and 0x10 are duplicates.
    const std::vector<ProxyCase> cases = {
        {"an empty quoted path needs no size", DT_UINT, "0", "1", "0", {}, {{PF_LinkPath, "\"\""}}},
        {"not addressable with a path", DT_UINT, "0", "1", "0", {Warn(kY + notAddressable)},
         {{PF_LinkPath, "\"\""}, {PF_Descriptor, "0x0800"}}},
        {"not addressable with a Module path", DT_UINT, "0", "1", "0",
         {Warn(kY + " - Link Path: Module is entered, although the Not Addressable descriptor bit is set.")},
         {{PF_Descriptor, "0x0800"}}, ModuleBit(PF_LinkPath)},
        {"not addressable as M", DT_UINT, "0", "1", "0", {}, {{PF_Descriptor, "0b0000100000000000"}},
         ModuleBit(PF_LinkPath), 0x0800},
        {"reserved bit as M", DT_UINT, "0", "1", "0", {Warn(kY + " - Descriptor: Reserved bits might be set.")},
         {{PF_Descriptor, "0b1000000000000000"}}, 0, 0x8000},
        {"reserved bit", DT_UINT, "0", "1", "0", {Warn(kY + " - Descriptor: Reserved bits are set.")},
         {{PF_Descriptor, "0x8000"}}},
        {"indirect reference of an INT", DT_INT, "0", "1", "0",
         {Err(kY + " - Descriptor: The Data Type for an Indirect Parameter Reference shall be USINT, UINT or UDINT.")},
         {{PF_Descriptor, "0x0400"}}},
        {"indirect reference of Module", DT_Module, "", "", "", {}, {{PF_Descriptor, "0x0400"}},
         ModuleBit(PF_DefaultValue)},
        {"no type", DT_NotSpecified, "x", "", "", {Err(kY + " - Data Type is not specified.")}},
        {"Module fields are never required", DT_UINT, "", "", "", {},
         {{PF_LinkPath, "\"20 04\""}, {PF_DataSize, ""}},
         ModuleBit(PF_LinkPathSize) | ModuleBit(PF_DataSize) | ModuleBit(PF_DefaultValue)},
        {"required fields", DT_UINT, "0", "1", "",
         {Err(kY + " - Link Path Size: This required field is empty."),
          Err(kY + " - Data Size: This required field is empty."),
          Err(kY + " - Default Value: This required field is empty.")},
         {{PF_LinkPath, "\"20 04\""}, {PF_DataSize, ""}}},
        // The data type Module.
        {"values of a Module type", DT_Module, " 1 ", "2", " 3 ",
         {Warn(kY + " - Minimum Value: Field value cannot be checked as Data Type is 'Module'."),
          Warn(kY + " - Maximum Value: Field value cannot be checked as Data Type is 'Module'."),
          Warn(kY + " - Default Value: Field value cannot be checked as Data Type is 'Module'."),
          Warn("[Params] - ProxyEnum1 - Enumeration cannot be checked as Data Type is 'Module'.")},
         {}, 0, 0, {{"0", "A"}}},
        {"empty default of a Module type", DT_Module, "", "", "",
         {Err(kY + " - Default Value: This required field is empty.")}},
        // Integers: the rules of a ParamN.
        {"USINT with 257 strings", DT_USINT, "", "", "0",
         {Err("[Params] - ProxyEnum1 - Too many enumeration strings (There may be one string for each value from the "
              "minimum to the maximum)."),
          Err("[Params] - ProxyEnum1 = ... 256, \"S\" ...; : Field value is out of range (0-255).")},
         {}, 0, 0, Items(257)},
        {"USINT of Min 5 and Max 3", DT_USINT, "5", "3", "4",
         {Err(kY + " - Minimum Value > Maximum Value."), Err(kY + " - Default Value is out of range."),
          Err("[Params] - ProxyEnum1 - Too many enumeration strings (There may be one string for each value from the "
              "minimum to the maximum)."),
          Err("[Params] - ProxyEnum1 = ... 4, \"A\" ...; : Enumeration Value is out of range.")},
         {}, 0, 0, {{"4", "A"}}},
        {"DINT of Min 5 and Max 3", DT_DINT, "5", "3", "4",
         {Err(kY + " - Minimum Value > Maximum Value."), Err(kY + " - Default Value is out of range."),
          Err("[Params] - ProxyEnum1 = ... 4, \"A\" ...; : Enumeration Value is out of range.")},
         {}, 0, 0, {{"4", "A"}}},
        {"one value twice", DT_UINT, "0", "100", "0",
         {Err("[Params] - ProxyEnum1 - Duplicate Enumeration Value (16).")}, {}, 0, 0, {{"16", "A"}, {"0x10", "B"}}},
        {"a Module default is not judged", DT_UINT, "5", "6", "", {}, {}, ModuleBit(PF_DefaultValue)},
        // REAL.
        {"REAL of Min INFINITY", DT_REAL, "INFINITY", "5", "5",
         {Err(kY + " - Minimum Value > Maximum Value."), Err(kY + " - Default Value is out of range.")}},
        {"REAL up to +INFINITY", DT_REAL, "INFINITY", "+INFINITY", "INFINITY", {}},
        {"REAL of Min QUIET-NAN", DT_REAL, "QUIET-NAN", "5", "-3.4028234663E+38",
         {Warn(kY + " - It cannot be checked if Minimum Value < Maximum Value as at least one of them is QUIET-NAN or "
                    "SIGNAL-NAN.")}},
        {"REAL default INFINITY", DT_REAL, "0", "5", "INFINITY", {Err(kY + " - Default Value is out of range.")}},
        {"REAL default INFINITY under a Module maximum", DT_REAL, "INFINITY", "", "INFINITY", {}, {},
         ModuleBit(PF_MaximumValue)},
        {"REAL enumeration", DT_REAL, "0", "5", "0",
         {Err("[Params] - ProxyEnum1: Enumeration Value is out of range.")}, {}, 0, 0, {{"6", "A"}}},
        // Strings.
        {"STRING without Min", DT_STRING, "", "4", "abc", {Err(kY + " - Minimum Value: This required field is empty.")}},
        {"STRING too long", DT_STRING, "2", "4", "abcde", {Err(kY + " - Default Value is out of range.")}},
        {"STRING of a Module Min", DT_STRING, "", "4", "abc", {}, {}, ModuleBit(PF_MinimumValue)},
        {"ENGUNIT bounds are not looked at", DT_ENGUNIT, "x", "y", "0x1001", {}},
        // Bit strings.
        {"BYTE of bits 2 to 4", DT_BYTE, "4", "16", "8",
         {Err("[Params] - ProxyEnum1 - Too many enumeration strings (There may be one string for each bit from bit 2 "
              "to bit 4)."),
          Err("[Params] - ProxyEnum1 - Duplicate Enumeration Value (2)."),
          Err("[Params] - ProxyFixed1 = ... 5,1 ...; : Fixed Bit Number is out of range (2-4).")},
         {}, 0, 0, {{"2", "A"}, {"3", "B"}, {"4", "C"}, {"2", "D"}}, {{"5", "1"}}},
        {"BYTE default outside its bits", DT_BYTE, "4", "16", "32", {Err(kY + " - Default Value is out of range.")}},
        {"BYTE of Min 16 and Max 4", DT_BYTE, "16", "4", "1",
         {Err(kY + " - Most significant bit of Minimum Value > Most significant bit of Maximum Value.")}, {}, 0, 0,
         {{"9", "A"}}, {{"9", "1"}}},
        // The size adder.
        {"size adder of a default alone", DT_UINT, "0", "10", "0",
         {Err("[Params] - ProxyParamSizeAdder1 - Minimum Value: This required field is empty."),
          Err("[Params] - ProxyParamSizeAdder1 - Maximum Value: This required field is empty.")},
         {}, 0, 0, {}, {}, {"", "", "4"}},
        {"size adder of a STRING", DT_STRING, "0", "10", "a",
         {Err("[Params] - ProxyParamSizeAdder1 - Maximum Value: Field value has wrong data type (0 to 4294967295 or "
              "0x0 to 0xFFFFFFFF).")},
         {}, 0, 0, {}, {}, {"1", "x", "\"s\""}},
    };
    for (const ProxyCase& c : cases) {
        // A document for each case, so nothing one check leaves behind can reach the next.
        ParamCheckDoc check;
        // Data Size is filled in so that cases about other fields do not report it as empty. Link
        // Path Size is not, which is why a case with a real path must either expect its message or
        // mark it as Module. The empty list before c.fixed holds the ranges, which have a test of
        // their own below.
        auto param = MakeParam(kProxyParamN, 1,
                               {{PF_DataType, std::to_string(c.code)},
                                {PF_DataSize, "4"},
                                {PF_MinimumValue, c.minimum},
                                {PF_MaximumValue, c.maximum},
                                {PF_DefaultValue, c.defaultValue}},
                               c.enums, {}, c.fixed);
        // Must follow MakeParam(), since these texts replace the common ones.
        for (const auto& [field, text] : c.fields)
            param->SetField(field, text);
        // The marks are set on the entry directly and leave the field texts alone. A case can
        // therefore pair a mark with an empty text and show that the mark, not the text, decides
        // whether the field is required.
        param->m_dwModuleFieldMask = c.moduleFields;
        param->m_dwDescriptorModuleMask = c.moduleBits;
        // Replaces all three values at once. Cases without a size adder store three empty texts,
        // which log nothing.
        param->EditSizeAdder() = c.sizeAdder;
        EXPECT_EQ(check.Check(*param), c.expected) << c.name;
    }
}

// The check writes trimmed texts back into the entry it is given, so here the entry is examined
// afterwards and the log is ignored.
TEST(ParamProxyCheckTest, TheCheckTidiesTheValuesItTrims)
{
    ParamCheckDoc check;
    auto module = MakeParam(kProxyParamN, 1,
                            {{PF_DataType, "31"},
                             {PF_LinkPathSize, " 2 "},
                             {PF_MinimumValue, " 1 "},
                             {PF_MaximumValue, " "},
                             {PF_DefaultValue, " 3 "}});
    // The size adder is stored apart from the numbered fields, so its trimming is checked
    // separately.
    module->EditSizeAdder() = {" 1 ", " 2 ", " 3 "};
    check.Check(*module);
    EXPECT_EQ(module->GetField(PF_LinkPathSize), "2");
    EXPECT_EQ(module->GetField(PF_MinimumValue), "1");
    // A field of blanks alone ends up empty, not as a single blank.
    EXPECT_EQ(module->GetField(PF_MaximumValue), "");
    EXPECT_EQ(module->GetField(PF_DefaultValue), "3");
    EXPECT_EQ(module->SizeAdder(), (SizeAdderValues{"1", "2", "3"}));

    // A STRING keeps the blanks of its Default, which belong to the value.
    auto text = MakeTypedParam(kProxyParamN, DT_STRING, "0", "9", " a ");
    // The bounds of a STRING limit its length, and the three characters of " a " lie within 0 to
    // 9. Trimming would change both the value and its length.
    check.Check(*text);
    EXPECT_EQ(text->GetField(PF_DefaultValue), " a ");
}

// Each case runs twice, as a ProxyParamN and as a ProxiedParamN, because both kinds share the
// rules for ranges and differ in the keywords of their messages.
TEST(ParamProxyCheckTest, RangesLieWithinTheParametersBounds)
{
    // Hexadecimal bounds are read in the parameter's type: for a SINT, 0x80 is -128 and 0x7F is
    // 127, so that range is in order and fills the type. For 200 to 50 within 0 to 100, the
    // minimum lies outside and the order is wrong, while 50 itself is fine. A missing or
    // unreadable minimum ends the judging of its pair, so the maximum 200 beyond 100 is not
    // reported. BOOL, STRING and Module ranges are not judged, nor are ranges whose parameter
    // bounds failed their own check.
    const struct {
        const char* name;
        int code;
        std::string minimum;
        std::string maximum;
        std::string defaultValue;
        Pairs ranges;
        // Written with the proxy keywords; the loop below derives the proxied wording.
        Lines expected;  // under ProxyRange1
    } cases[] = {
        {"SINT in hexadecimal", DT_SINT, "-128", "127", "0", {{"0x80", "0x7F"}, {"5", "5"}}, {}},
        {"maximum outside", DT_UINT, "0", "100", "0", {{"50", "200"}}, {Err("[Params] - ProxyRange1: Max Value is out "
                                                                             "of range.")}},
        {"reversed and outside", DT_UINT, "0", "100", "0", {{"200", "50"}},
         {Err("[Params] - ProxyRange1: Min Value is out of range."),
          Err("[Params] - ProxyRange1: Min value should be less than Max value")}},
        {"ULINT to its top", DT_ULINT, "0", "18446744073709551615", "0", {{"5", "10"}}, {}},
        {"LREAL beyond REAL", DT_LREAL, "-1.0E+200", "1.0E+200", "0", {{"-1.0E+100", "1.0E+100"}}, {}},
        {"missing minimum", DT_UINT, "0", "100", "0", {{"", "200"}, {"1", "2"}},
         {Err("[Params] - ProxyRange1: Min/Max Value is missing.")}},
        {"a minimum that is no number", DT_DINT, "0", "100", "0", {{"x", "200"}},
         {Err("[Params] - ProxyRange1:xField value has wrong data type (-2147483648 to 2147483647 or 0x80000000 to "
              "0x7FFFFFFF).")}},
        {"empty bounds are the type's", DT_INT, "", "", "0", {{"-5", "5"}}, {}},
        {"up to INFINITY", DT_REAL, "0", "INFINITY", "0", {{"0", "10"}}, {}},
        {"BOOL", DT_BOOL, "0", "1", "0", {{"", "x"}}, {}},
        {"STRING", DT_STRING, "0", "10", "a", {{"", "x"}}, {}},
        {"Module", DT_Module, "", "", "0", {{"", "x"}},
         {Warn("[Params] - ProxyParam1 - Default Value: Field value cannot be checked as Data Type is 'Module'.")}},
        {"bounds that failed their check", DT_UINT, "x", "100", "0", {{"200", "300"}},
         {Err("[Params] - ProxyParam1 - Minimum Value: Field value has wrong data type (0 to 65535 or 0x0 to "
              "0xFFFF).")}},
    };
    for (const auto& c : cases) {
        // The kind is the inner loop, so a failure in just one of the two shows up beside its twin
        // under the same case name.
        for (int kind : {kProxyParamN, kProxiedParamN}) {
            ParamCheckDoc check;
            auto param = MakeTypedParam(kind, c.code, c.minimum, c.maximum, c.defaultValue, {}, c.ranges);
            Lines expected;
            for (const std::string& line : c.expected) {
                std::string text = line;
                // Both keywords need replacing: most cases log under the range, but some log under
                // the parameter itself.
                if (kind == kProxiedParamN) {
                    text = ReplaceAll(text, "ProxyRange1", "ProxiedRange1");
                    text = ReplaceAll(text, "ProxyParam1", "ProxiedParam1");
                }
                expected.push_back(text);
            }
            // The lenient check knows no Module type.
            if (kind == kProxiedParamN && c.code == DT_Module)
                expected = {Warn("[Params] - ProxiedParam1 - Default Value: Field value cannot be checked as Data Type "
                                 "is not specified.")};
            EXPECT_EQ(check.Check(*param), expected) << c.name << (kind == kProxyParamN ? " (proxy)" : " (proxied)");
        }
    }
}

// Members are judged by their place: index 0 is reported as Value1. The cases change that one
// member in the minimum, maximum and default lists and leave the others at the defaults of the
// type.
TEST(ParamProxyCheckTest, ConstructedParametersJudgeTheirMembers)
{
    const std::string p = "[Params] - ConstructedParam2";
    // An unreadable value ends the judging of its member: x, y and z yield the message for the
    // minimum alone. Readable values get every comparison, so 10, 5 and 7 log three errors: 10 is
    // above 5, 7 is below 10 and 7 is above 5. An ODOMETER refuses the text -5 outright, but reads
    // 4294967295 and then finds it below 0, as those 32 bits are -1 when signed. MAC members are
    // hexadecimal, so 10 is 16 and lies above 0F, which is 15.
    const struct {
        const char* name;
        int type;
        std::string minimum;
        std::string maximum;
        std::string defaultValue;
        Lines expected;
    } cases[] = {
        {"SIGNED_ODOMETER beyond its limits", CDT_SignedOdometer, "-1000", "1000", "5",
         {Err(p + " Min Value1 can't be less than -999."), Err(p + " Max Value1 can't be larger than 999.")}},
        {"SIGNED_ODOMETER out of order", CDT_SignedOdometer, "10", "5", "7",
         {Err(p + " Min Value1 can't be larger than Max Value1."), Err(p + " Defult Value1 can't be less than Min "
                                                                           "Value1."),
          Err(p + " Defult Value1 can't be larger than Max Value1.")}},
        {"unreadable minimum", CDT_SignedOdometer, "x", "y", "z", {Err(p + " Min Value1 is invalid.")}},
        {"ODOMETER below 0", CDT_Odometer, "-5", "999", "0", {Err(p + " Min Value1 is invalid.")}},
        {"ODOMETER of a negative pattern", CDT_Odometer, "4294967295", "999", "0",
         {Err(p + " Min Value1 can't be less than 0.")}},
        {"MAC of a bad digit", CDT_EthMacAddr, "0G", "FF", "01",
         {Err(p + " Min or Max or Default Value1 : invalid format.")}},
        {"MAC of three digits", CDT_EthMacAddr, "00", "100", "01",
         {Err(p + " Min or Max or Default Value1 : invalid format.")}},
        {"MAC out of order", CDT_EthMacAddr, "10", "0F", "10",
         {Err(p + " Min Value1 can't be larger than Max Value1."),
          Err(p + " Defult Value1 can't be larger than Max Value1.")}},
        {"MAC in order", CDT_EthMacAddr, "00", "FF", "0A", {}},
        {"MAC of an unreadable maximum", CDT_EthMacAddr, "00", "GG", "01", {Err(p + " Max Value1 is invalid.")}},
    };
    for (const auto& c : cases) {
        ConstructedParamEntry entry;
        entry.m_nNumber = 2;
        entry.m_nDataType = c.type;
        // Needs the data type set first, and must come before the assignments below, which it
        // would otherwise overwrite. With the remaining members at valid defaults, whatever is
        // logged concerns the first one.
        entry.SetMemberDefaults();
        entry.Members(MS_Min)[0] = c.minimum;
        entry.Members(MS_Max)[0] = c.maximum;
        entry.Members(MS_Default)[0] = c.defaultValue;
        // The sixth member of a five-member type is never judged.
        if (c.type != CDT_EthMacAddr)
            entry.Members(MS_Min)[5] = "x";
        CErrorLog log;
        // A constructed parameter is judged from its own members, so these cases run without a
        // document.
        entry.Validate(&log, nullptr);
        EXPECT_EQ(LogLines(log), c.expected) << c.name;
    }

    // Texts are trimmed, empty members take the defaults of the type.
    ConstructedParamEntry odometer;
    odometer.m_nDataType = CDT_Odometer;
    odometer.SetMemberDefaults();
    odometer.Members(MS_Min)[0] = " 12 ";
    // Left empty on purpose: the check fills it with 999, the maximum of the type, and writes that
    // back.
    odometer.Members(MS_Max)[0] = "";
    odometer.m_strName = " Trip ";
    CErrorLog log;
    odometer.Validate(&log, nullptr);
    EXPECT_EQ(LogLines(log), Lines{});
    EXPECT_EQ(odometer.Members(MS_Min)[0], "12");
    EXPECT_EQ(odometer.Members(MS_Max)[0], "999");
    EXPECT_EQ(odometer.m_strName, "Trip");

    // Without a type nothing of the members is judged; the texts have their own messages.
    ConstructedParamEntry reserved;
    reserved.m_nDataType = CDT_Reserved;
    // A new entry already holds a name and a help text that pass, as the cases above log nothing
    // about them. Both must be cleared to bring out the two messages.
    reserved.m_strName.clear();
    reserved.m_strHelp.clear();
    reserved.Members(MS_Min)[0] = " x ";
    CErrorLog reservedLog;
    reserved.Validate(&reservedLog, nullptr);
    // The number was left at its initial 0, hence ConstructedParam0. The messages about the texts
    // come first and do not stop the check from reaching the data type.
    EXPECT_EQ(LogLines(reservedLog), (Lines{Err("[Params] - ContructedParamN: Name is required."),
                                            Err("[Params] - ContructedParamN: Help String is required."),
                                            Err("[Params] - ConstructedParam0 - Data Type is not specified.")}));
    // The blanks are still there, which shows the check ended before it trimmed any member.
    EXPECT_EQ(reserved.Members(MS_Min)[0], " x ");
}

// Runs one entry twice: first with single texts and one maximum given as Module, then with the
// data type itself as Module.
TEST(ParamProxyCheckTest, ModuleInAConstructedParameterIsNeverMissing)
{
    ConstructedParamEntry entry;
    // Adds the proxy kind to the kind the entry already has, instead of replacing it.
    entry.m_dwKind |= EntryKindValue(EK_ProxyConstructedParam);
    // The messages are headed by this stem and the number, so it has to be set along with the
    // kind.
    entry.m_strKeywordStem = "ProxyConstructedParam";
    entry.m_nNumber = 1;
    // The three texts are emptied and then marked, so that silence about them can only come from
    // the marks.
    entry.m_strName.clear();
    entry.m_strHelp.clear();
    entry.m_strDataSize.clear();
    entry.m_bModule[CF_Name] = true;
    entry.m_bModule[CF_HelpString] = true;
    entry.m_bModule[CF_DataSize] = true;
    entry.Members(MS_Max)[0].clear();
    entry.m_bMemberModule[MS_Max][0] = true;
    // Set above the entry's own default value, so one comparison still fails and proves that the
    // member is judged despite its Module maximum.
    entry.Members(MS_Min)[0] = "500";
    CErrorLog log;
    entry.Validate(&log, nullptr);
    // Member 1 is judged without its maximum: its default lies below its minimum.
    EXPECT_EQ(LogLines(log), Lines{Err("[Params] - ProxyConstructedParam1 Defult Value1 can't be less than Min Value1.")});
    // A maximum given as Module stays empty, unlike the empty maximum of the odometer above, which
    // took the default of its type.
    EXPECT_EQ(entry.Members(MS_Max)[0], "");

    // A Module data type ends the check without a word.
    entry.m_bModule[CF_DataType] = true;
    // Without the mark, a missing type would be reported. The minimum of 500 is still in place as
    // well, so an empty log shows that the members are no longer judged either.
    entry.m_nDataType = 0;
    // A new log is needed, as the first one still holds the message about member 1.
    CErrorLog typeLog;
    entry.Validate(&typeLog, nullptr);
    EXPECT_EQ(LogLines(typeLog), Lines{});
}
