/*
 * Tests the translation between the fields of a CIP path and its text of hexadecimal bytes. Encode
 * turns class, instance and attribute, or a symbol, into m_strPath and m_strPathSize; DecodePath
 * reads m_strPath back into the fields and sets the mode. m_wPathOptions decides which kinds of
 * path are allowed and whether pad bytes are expected, and m_nFormat how numbers in the fields are
 * read. Both report problems as boxes of the host. The later tests take the helpers for numbers
 * and instance items, and the paths of the corpus files.
 */
#include "editors/EPathCoding.h"

#include "document/NewEDSParser.h"
#include "editors/ParamsStandIn.h"
#include "model/TextUtil.h"
#include "support/CorpusFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Texts = std::vector<std::string>;

// The decoder gives this message for a group that is not two hexadecimal digits, but also where a
// byte should follow and it finds a name it does not accept (Fixed1) or nothing at all (a lone
// 91).
constexpr const char* kGroups =
    "A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces.";

// [Params] with parameters of every kind the path coding meets.
struct PathParams : ParamsStandIn {
    // The type decides the segment format of an instance: Param1 is 8 bits wide, Param3 16 and
    // Param4 32, which gives 24, 25 and 26. Param2 is a REAL and fits none of them. ProxyParam1 is
    // accepted as an instance, while Fixed1 and Const1 are there to be refused.
    PathParams()
    {
        Add(kParamKind, 1, "6", "Mode");   // USINT
        Add(kParamKind, 2, "10");           // REAL
        Add(kParamKind, 3, "7", "Speed");  // UINT
        Add(kParamKind, 4, "8");            // UDINT
        Add(kProxyParamKind, 1, "6", {}, "ProxyParam");
        Add(kFixedKind, 1, "6", {}, "Fixed");
        Add(kConstructedKind, 1, "6", {}, "Const");
    }
};

// Serves as input for Encode and as expected result of DecodePath; -1 means that nothing is
// chosen. The order of the members counts, since one test fills them by position.
struct Fields {
    int mode = -1;
    std::string classText, instance, attribute, symbol, ansiSymbol;
    int symbolKind = -1;
};

// The fields of a logical path, of a symbolic segment and of an ANSI extended symbol.
Fields Logical(std::string classText = {}, std::string instance = {}, std::string attribute = {})
{
    Fields fields;
    fields.mode = 0;
    fields.classText = std::move(classText);
    fields.instance = std::move(instance);
    fields.attribute = std::move(attribute);
    return fields;
}

// The segment byte is 60 plus the length, so AB begins with 62. With 0x40 in the options a 00
// fills up an odd size: AB grows from 3 bytes to 4, while ABC has 4 already.
Fields Symbol(std::string symbol)
{
    Fields fields;
    fields.mode = 1;
    fields.symbolKind = 0;
    fields.symbol = std::move(symbol);
    return fields;
}

// The length follows 91 in a byte of its own. An odd size gets a 00 even without 0x40 in the
// options: 91 03 41 42 43 has 5 bytes and becomes 6.
Fields Ansi(std::string symbol)
{
    Fields fields;
    fields.mode = 1;
    fields.symbolKind = 1;
    fields.ansiSymbol = std::move(symbol);
    return fields;
}

const Fields kNoPath;

// The coding goes on using the fixture's host for its boxes, so the fixture has to outlive it.
EPathCoding MakeCoding(PathParams& fixture, uint16_t options, int format = EPathValues::kHex)
{
    EPathCoding coding(fixture.host);
    coding.m_pParamSection = fixture.params;
    coding.m_wPathOptions = options;
    coding.m_nFormat = format;
    return coding;
}

void SetFields(EPathCoding& coding, const Fields& fields)
{
    coding.m_nPathMode = fields.mode;
    coding.m_nSymbolKind = fields.symbolKind;
    coding.m_strClass = fields.classText;
    coding.m_strInstance = fields.instance;
    coding.m_strAttribute = fields.attribute;
    coding.m_strSymbol = fields.symbol;
    coding.m_strAnsiSymbol = fields.ansiSymbol;
}

}  // namespace

TEST(EPathCodingTest, EncodesTheFieldsAndDecodingGivesThemBack)
{
    struct Case {
        Fields fields;
        uint16_t options;
        int format;
        std::string path;
        std::string size;
    };
    // Numbers take the narrowest format and go low byte first: class 1234 is 21 34 12, and
    // instance 10000 needs 32 bits, 26 00 00 01 00. With 30 03 the size is 3 + 5 + 2 = 10. Options
    // with 0x40 put a 00 after 21 and 26, which makes 12; the 8-bit formats get none.
    const Case cases[] = {
        {Logical("1234", "10000", "3"), 0x81, 0, "21 34 12 26 00 00 01 00 30 03", "10"},
        {Logical("1234", "10000", "3"), 0xC1, 0, "21 00 34 12 26 00 00 00 01 00 30 03", "12"},
        {Logical("1", "SLOT"), 0x81, 0, "20 01 24 SLOT", "4"},
        {Logical("1", "slot_minus_one"), 0xC1, 0, "20 01 24 SLOT_MINUS_ONE", "4"},
        {Logical("4", "[Param3] - Speed"), 0x81, 0, "20 04 25 [Param3]", "5"},
        {Logical("4", "[Param3] - Speed"), 0xC1, 0, "20 04 25 00 [Param3]", "6"},
        {Logical("4", "Param1 - Mode"), 0xC1, 0, "20 04 24 Param1", "4"},
        {Logical("4", "Param4"), 0xC1, 0, "20 04 26 00 Param4", "8"},
        {Logical("4", "ProxyParam1"), 0x81, 0, "20 04 24 ProxyParam1", "4"},
        {Logical(" 4 "), 0x81, 0, "20 04", "2"},
        {Logical("260", "65536", "300"), 0x81, 1, "21 04 01 26 00 00 01 00 31 2C 01", "11"},
        {Logical("FFFF", "FFFFFFFF", "FF"), 0xC1, 0, "21 00 FF FF 26 00 FF FF FF FF 30 FF", "12"},
        {Logical(), 0x81, 0, "", ""},
        {Symbol("AB"), 0x02, 0, "62 41 42", "3"},
        {Symbol("AB"), 0x42, 0, "62 41 42 00", "4"},
        {Symbol("ABC"), 0x42, 0, "63 41 42 43", "4"},
        {Ansi("ABC"), 0x04, 0, "91 03 41 42 43 00", "6"},
        {Ansi("AB"), 0x44, 0, "91 02 41 42", "4"},
        {Ansi("\xC4"), 0x04, 0, "91 01 C4 00", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PathParams fixture;
        EPathCoding coding = MakeCoding(fixture, c.options, c.format);
        SetFields(coding, c.fields);
        ASSERT_EQ(coding.Encode(), EPathCoding::EncodeResult::Encoded);
        EXPECT_EQ(coding.m_strPath, c.path);
        // A name counts with the bytes of its value, not as one group: Param3 is a UINT, so 20 04
        // 25 [Param3] has size 5. The description after the first word does not go into the path.
        EXPECT_EQ(coding.m_strPathSize, c.size);

        // Decoding keeps the values: encoded again, the path is the same text and size.
        EPathCoding again = MakeCoding(fixture, c.options);
        // The second coding works in hexadecimal even when the first was typed in decimal. The
        // bytes do not depend on the format, so the paths have to be equal.
        again.m_strPath = coding.m_strPath;
        ASSERT_TRUE(again.DecodePath());
        EXPECT_EQ(again.m_nPathMode, c.path.empty() ? -1 : c.fields.mode);
        // An empty path decodes to mode -1, for which Encode returns NothingChosen. Mode 0 with
        // empty fields gives the empty path that the case expects.
        if (again.m_nPathMode == -1)
            again.m_nPathMode = 0;
        ASSERT_EQ(again.Encode(), EPathCoding::EncodeResult::Encoded);
        EXPECT_EQ(again.m_strPath, c.path);
        EXPECT_EQ(again.m_strPathSize, c.size);
        EXPECT_THAT(fixture.host.BoxTexts(), testing::IsEmpty());
    }
}

TEST(EPathCodingTest, AFailedEncodeShowsItsErrorAndLeavesPathAndSize)
{
    struct Case {
        Fields fields;
        int format;
        std::string message;
    };
    // An instance needs a class and an attribute needs an instance. 10000 in hexadecimal is 65536,
    // one more than the 16 bits of a class or attribute can hold. The symbol has 32 letters, but
    // its length has only five bits in the segment byte, so 31 is the most.
    const Case cases[] = {
        {Logical("xyz"), 0, EPathValues::kClassWrongType},
        {Logical("-1"), 1, EPathValues::kClassWrongType},
        {Logical("10000"), 0, EPathValues::kClassOutOfRange},
        {Logical("", "1"), 0, EPathValues::kClassMissing},
        {Logical("1", "", "3"), 0, EPathValues::kInstanceMissing},
        {Logical("1", "Nope"), 0, EPathValues::kInstanceWrongType},
        {Logical("1", "Fixed1"), 0, EPathValues::kInstanceWrongType},
        {Logical("1", "Const1"), 0, EPathValues::kInstanceWrongType},
        {Logical("1", "[Param2]"), 0, "Param2 has wrong data type. It must be USINT, UINT or UDINT."},
        {Logical("1", "1", "zz"), 0, EPathValues::kAttributeWrongType},
        // The class and instance were good: no part of the path is kept.
        {Logical("1", "1", "10000"), 0, EPathValues::kAttributeOutOfRange},
        {Symbol(std::string(32, 'A')), 0, "Enter no more than 31 characters."},
    };
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            PathParams fixture;
            fixture.host.settings.expertMode = expertMode;
            EPathCoding coding = MakeCoding(fixture, 0x83, c.format);
            // This stands for a path from before, which a failed Encode must neither change nor
            // empty.
            coding.m_strPath = "20 01";
            coding.m_strPathSize = "2";
            SetFields(coding, c.fields);
            EXPECT_EQ(coding.Encode(), EPathCoding::EncodeResult::Failed);
            EXPECT_EQ(coding.m_strPath, "20 01");
            EXPECT_EQ(coding.m_strPathSize, "2");
            // The encoders' boxes are the error boxes that ExpertMode silences; the length
            // limit is the plain box of a text that is too long.
            const bool plain = c.fields.mode == 1;
            // Silencing a box does not change the result: Encode still returns Failed, so a caller
            // has to go by the result and not by the boxes.
            if (expertMode && !plain)
                EXPECT_THAT(fixture.host.boxes, testing::IsEmpty());
            else
                EXPECT_EQ(Boxes(fixture.host), (std::vector<std::pair<std::string, bool>>{{c.message, !plain}}));
        }
    }
}

TEST(EPathCodingTest, EncodeWithNothingChosenChangesNothing)
{
    // The first has a class but no mode, the second a symbol but no symbol kind. A missing choice
    // is told apart from bad input, which would return Failed.
    for (Fields fields : {Fields{-1, "1", {}, {}, {}, {}, -1}, Fields{1, {}, {}, {}, "AB", {}, -1}}) {
        PathParams fixture;
        EPathCoding coding = MakeCoding(fixture, 0x87);
        coding.m_strPath = "20 01";
        coding.m_strPathSize = "2";
        SetFields(coding, fields);
        EXPECT_EQ(coding.Encode(), EPathCoding::EncodeResult::NothingChosen);
        EXPECT_EQ(coding.m_strPath, "20 01");
        EXPECT_EQ(coding.m_strPathSize, "2");
    }
}

TEST(EPathCodingTest, DecodesPathsWithTheirMessagesInOrder)
{
    // A true result can come with boxes: a warning or an incomplete path still counts as decoded.
    // With false, the fields read before the stop keep their values, so they show how far the
    // decoder got.
    struct Case {
        const char* path;
        uint16_t options;
        bool result;
        Texts boxes;
        Fields fields;
    };
    // This is for a parameter whose type has none of the three widths. One that merely has another
    // width than the segment gets the shorter warning with the type it should be.
    const std::string usintOnly = "WARNING: Param2 must evaluate to a USINT, UINT or UDINT as only the 8-bit, "
                                  "16-bit and 32-bit logical address formats are allowed for use with Instance ID.";
    // With 0x40 in the options, a byte other than 00 after 21 is taken as data: 21 34 12 gives a
    // warning and class 1234. A kind of path that the options do not allow ends with false and no
    // box, as 62 does under 0x01, and so does a 00 left over after 30 03. 0x41 lacks 0x80 and
    // stops at the attribute with a message. A name keeps its case in the field, while the warning
    // writes param1 as Param1.
    const Case cases[] = {
        {"20 04 24 01 30 03", 0xC1, true, {}, Logical("4", "1", "3")},
        {"  20 04   24 01  ", 0x81, true, {}, Logical("4", "1")},
        {"21 34 12 26 00 00 01 00 30 03", 0x81, true, {}, Logical("1234", "10000", "3")},
        {"21 00 34 12 26 00 00 00 01 00 31 00 2C 01", 0xC1, true, {}, Logical("1234", "10000", "12C")},
        {"20 01 24", 0x81, true, {"Incomplete path."}, Logical("1")},
        {"21 34", 0x81, true, {"Incomplete path."}, Logical()},
        {"21 34 12 24 01", 0xC1, true, {"WARNING: Pad byte before 16 bit Class ID is missing."}, Logical("1234", "1")},
        {"20 01 24 01 31 03 00", 0xC1, true, {"WARNING: Pad byte before 16 bit Attribute ID is missing."},
         Logical("1", "1", "3")},
        {"20 01 24 01 30 03 00", 0x81, false, {}, Logical("1", "1", "3")},
        {"20 04 24 01 30 03", 0x41, false, {"Only encoding of object class and instance number is allowed, here."},
         Logical("4", "1")},
        {"20 04 25 [Param3]", 0x81, true, {}, Logical("4", "[Param3]")},
        {"20 04 25 00 [Param3]", 0xC1, true, {}, Logical("4", "[Param3]")},
        {"20 04 25 [Param3]", 0xC1, true, {"WARNING: Pad byte before Instance ID is missing."}, Logical("4", "[Param3]")},
        {"20 04 24 Param3", 0x81, true, {"WARNING: Param3 is not of data type USINT but UINT or UDINT."},
         Logical("4", "Param3")},
        {"20 04 25 Param4", 0x81, true, {"WARNING: Param4 is not of data type UINT but USINT or UDINT."},
         Logical("4", "Param4")},
        {"20 04 26 param1", 0x81, true, {"WARNING: Param1 is not of data type UDINT but USINT or UINT."},
         Logical("4", "param1")},
        {"20 04 24 Param2", 0x81, true, {usintOnly}, Logical("4", "Param2")},
        {"20 04 24 ProxyParam1", 0x81, true, {}, Logical("4", "ProxyParam1")},
        {"20 04 25 SLOT", 0x81, true, {"WARNING: SLOT and SLOT_MINUS_ONE shall always evaluate to a USINT."},
         Logical("4", "SLOT")},
        {"20 04 24 slot_minus_one", 0x81, true, {}, Logical("4", "slot_minus_one")},
        {"20 01 24 Fixed1", 0x81, false, {kGroups}, Logical("1")},
        {"20 01 24 Const1", 0x81, false, {kGroups}, Logical("1")},
        {"20 01 24 1", 0x81, false, {kGroups}, Logical("1")},
        {"20 4G", 0x81, false, {kGroups}, Logical()},
        {"2", 0x81, false, {kGroups}, kNoPath},
        {"24 01", 0x81, false, {"Class ID is missing."}, Logical()},
        {"22 01 00 00 00", 0x81, false, {EPathValues::kClassFormats}, Logical()},
        {"20 04 27 01", 0x81, false, {EPathValues::kInstanceFormats}, Logical("4")},
        {"20 04 30 03", 0x81, false, {"Instance ID is missing."}, Logical("4")},
        {"20 04 24 01 24 02", 0x81, false, {"Attribute ID is missing."}, Logical("4", "1")},
        {"20 04 24 01 32 01 00 00 00", 0x81, false, {EPathValues::kAttributeFormats}, Logical("4", "1")},
        {"40 01", 0x87, false, {}, kNoPath},
        {"62 41 42", 0x01, false, {}, kNoPath},
        {"62 41 42", 0x02, true, {}, Symbol("AB")},
        {"62 41 42 00", 0x42, true, {}, Symbol("AB")},
        {"62 41 42", 0x42, true, {"Pad Byte is missing at the end of the Symbolic Segment or not 00."},
         Symbol("AB")},
        {"63 41 42", 0x02, true, {"Incomplete Symbolic Segment."}, Symbol("AB")},
        {"61 41 42", 0x02, false, {"Symbolic Segment contains too many characters."}, Symbol("A")},
        {"62 41 00", 0x02, false, {"00 cannot be decoded."}, Symbol("A")},
        {"60", 0x02, false, {"Extended String cannot be decoded by this version of TARNO."}, Symbol({})},
        {"91 03 41 42 43", 0x04, true,
         {"Pad Byte is missing at the end of the ANSI Extended Symbol Segment or not 00."},
         Ansi("ABC")},
        {"91 04 41 42", 0x04, true, {"Incomplete ANSI Extended Symbol Segment."}, Ansi("AB")},
        {"91 02 41 42 43", 0x04, false, {"ANSI Extended Symbol Segment contains too many characters."},
         Ansi("AB")},
        {"91 01 C4 00", 0x04, true, {}, Ansi("\xC4")},
        {"91", 0x04, false, {kGroups}, Ansi({})},
    };
    // The decoders' boxes are plain boxes: ExpertMode does not silence them.
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            PathParams fixture;
            fixture.host.settings.expertMode = expertMode;
            EPathCoding coding = MakeCoding(fixture, c.options);
            coding.m_strPath = c.path;
            EXPECT_EQ(coding.DecodePath(), c.result);
            EXPECT_EQ(fixture.host.BoxTexts(), c.boxes);
            for (const auto& [text, silenceable] : Boxes(fixture.host))
                EXPECT_FALSE(silenceable) << text;
            // Fields of the other kinds are compared too, so a symbol that ended up in the class,
            // say, would be noticed.
            EXPECT_EQ(coding.m_nPathMode, c.fields.mode);
            EXPECT_EQ(coding.m_nSymbolKind, c.fields.symbolKind);
            EXPECT_EQ(coding.m_strClass, c.fields.classText);
            EXPECT_EQ(coding.m_strInstance, c.fields.instance);
            EXPECT_EQ(coding.m_strAttribute, c.fields.attribute);
            EXPECT_EQ(coding.m_strSymbol, c.fields.symbol);
            EXPECT_EQ(coding.m_strAnsiSymbol, c.fields.ansiSymbol);
        }
    }
}

TEST(EPathCodingTest, AnEmptyPathDecodesToNoMode)
{
    PathParams fixture;
    EPathCoding coding = MakeCoding(fixture, 0x81);
    // Blanks alone count as an empty path, which is a success without a mode and not an error.
    coding.m_strPath = "   ";
    EXPECT_TRUE(coding.DecodePath());
    EXPECT_EQ(coding.m_nPathMode, -1);
}

TEST(EPathCodingTest, NumberRule)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    // Blanks at the ends are dropped, and a prefix without digits reads as 0. 0B101 is binary, 4 +
    // 1 = 5. A number must fit 32 bits and does not wrap: 4294967295 is the largest, and
    // 4294967296 is refused with the value 0.
    const Case cases[] = {
        {" 12 ", true, 12},         {"-1", false, 0},     {"4294967296", false, 0}, {"0xFFFFFFFF", true, 4294967295u},
        {"", true, 0},              {"0x", true, 0},      {"0b", true, 0},          {"0B101", true, 5},
        {"0x1FFFFFFFF", false, 0}, {"12a", false, 0},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(EPathCoding::TextToUInt(c.text, ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    // A field is read in its format: hexadecimal puts "0x" in front, decimal takes the text
    // as it is, prefixes included.
    bool ok = true;
    EXPECT_EQ(EPathValues::ReadField("10", EPathValues::kHex, ok), 16u);
    EXPECT_EQ(EPathValues::ReadField("0x10", EPathValues::kDecimal, ok), 16u);
    EXPECT_TRUE(ok);
    // The prefix goes in front of the one already typed, which makes 0x0x10, and that does not
    // read as a number.
    EXPECT_EQ(EPathValues::ReadField("0x10", EPathValues::kHex, ok), 0u);
    EXPECT_FALSE(ok);
}

TEST(EPathCodingTest, ChangingTheFormatRewritesNumbersOnly)
{
    PathParams fixture;
    EPathCoding coding = MakeCoding(fixture, 0x81);
    SetFields(coding, Logical(" 10 ", "[Param1] - Mode", "3"));
    // Numbers are read in the old format and written in the new one, so 10 becomes 16 and loses
    // its blanks. The item with a parameter name keeps its whole text, description included.
    coding.ChangeFormat(EPathValues::kDecimal);
    EXPECT_EQ((Texts{coding.m_strClass, coding.m_strInstance, coding.m_strAttribute}),
              (Texts{"16", "[Param1] - Mode", "3"}));
    coding.m_strInstance = "SLOT";
    coding.m_strAttribute = "255";
    coding.ChangeFormat(EPathValues::kDecimal);  // no change of format: nothing happens
    // Had the call before this one converted from hexadecimal once more, class 16 would have
    // become 22 and attribute 255 would have become 597, and the texts below would not come out.
    coding.ChangeFormat(EPathValues::kHex);
    EXPECT_EQ((Texts{coding.m_strClass, coding.m_strInstance, coding.m_strAttribute}), (Texts{"10", "SLOT", "FF"}));
}

TEST(EPathCodingTest, InstanceListHoldsTheUsableParamNTwice)
{
    ParamsStandIn fixture;
    // Param2 is a REAL and is left out of the list, and so is ProxyParam1, although Encode accepts
    // it when typed. The missing numbers 3 and 4 do not end the list: Param5 is still found.
    fixture.Add(kParamKind, 1, "7", "Speed");
    fixture.Add(kParamKind, 2, "10");
    fixture.Add(kParamKind, 5, "8");
    fixture.Add(kProxyParamKind, 1, "6", {}, "ProxyParam");
    const Texts items = EPathValues::InstanceItems(fixture.params);
    EXPECT_EQ(items, (Texts{"SLOT", "SLOT_MINUS_ONE", "Param1 - Speed", "[Param1] - Speed", "Param5 - <No Name>",
                            "[Param5] - <No Name>"}));
    // Without a parameter section the two keywords remain, so the list is not empty.
    EXPECT_EQ(EPathValues::InstanceItems(nullptr), (Texts{"SLOT", "SLOT_MINUS_ONE"}));
}

TEST(EPathCodingTest, AnInstanceSelectsTheItemOfItsWholeFirstWord)
{
    // Brackets are part of the word that is compared: Param3 is here only without them, so
    // [Param3] selects nothing. Case does not matter.
    const Texts items = {"SLOT", "SLOT_MINUS_ONE", "Param10 - Speed", "[Param10] - Speed", "Param3 - Mode"};
    struct Case {
        const char* text;
        int index;
    };
    // "Param1" must not become Param10: a prefix selects nothing.
    const Case cases[] = {{"SLOT", 0},     {"slot_minus_one", 1}, {"Param1", -1},  {"param10", 2},
                          {"[Param10]", 3}, {"Param3", 4},         {"[Param3]", -1}, {"", -1},
                          {"1", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(EPathValues::MatchInstanceItem(items, c.text), c.index) << c.text;
}

TEST(EPathCodingTest, CorpusLinkPathsKeepTheirValuesThroughEncoding)
{
    int tried = 0;
    for (const auto& file : CorpusFiles()) {
        RecordingHost host;
        NewEDSParser parser(host);
        // A file the reader refuses has no paths to try.
        if (!parser.ReadFile(file.string()))
            continue;
        auto entries = parser.GetSectionEntries("Params");
        // Entries are counted from 1. The loop tests the pointer too, so a file without entries
        // for the section is passed over.
        for (int n = 1; entries && n <= entries->GetCount(); ++n) {
            const std::string keyword = entries->GetText(n);
            // A keyword such as ProxyParam1 does not start with PARAM and is left out.
            if (!StartsWith(ToUpper(keyword), "PARAM"))
                continue;
            std::string path;
            if (!parser.GetField(2, "Params", keyword, path))
                continue;
            path = Trim(path);
            // A lone quotation mark is both front and back, so the length is tested as well;
            // size() - 2 would wrap round for it.
            if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
                path = path.substr(1, path.size() - 2);
            EPathCoding decoded(host);
            decoded.m_wPathOptions = 0x81;
            decoded.m_strPath = path;
            // An empty path would decode with success to mode -1, and Encode would then return
            // NothingChosen and fail the test. A path that the decoder refuses has no values to
            // keep and is skipped.
            if (Trim(path).empty() || !decoded.DecodePath())
                continue;
            SCOPED_TRACE(file.filename().string() + " " + keyword + " " + path);
            // Encode reads the numbers in this format, so it has to be the one in which the
            // decoder wrote them.
            decoded.m_nFormat = EPathValues::kHex;
            ASSERT_EQ(decoded.Encode(), EPathCoding::EncodeResult::Encoded);
            EPathCoding again(host);
            again.m_wPathOptions = 0x81;
            again.m_strPath = decoded.m_strPath;
            ASSERT_TRUE(again.DecodePath());
            // The values are compared and not the path texts, because Encode picks the narrowest
            // format: 31 03 00 decodes to attribute 3, which is written as 30 03.
            EXPECT_EQ(again.m_strClass, decoded.m_strClass);
            EXPECT_EQ(again.m_strInstance, decoded.m_strInstance);
            EXPECT_EQ(again.m_strAttribute, decoded.m_strAttribute);
            ++tried;
        }
    }
    // Files and paths are skipped without a failure above, so a corpus with no usable path would
    // otherwise pass without a single comparison.
    EXPECT_GT(tried, 0);
}
