// Reading the text of a STRINGI field, with the repairs and refusals the user is told about.

#include "model/EDSSTRINGIData.h"
#include "model/STRINGIValues.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

struct StringICase {
    std::string text;
    // The strings of the value; empty for no value (every value has at least two).
    std::vector<std::string> strings;
    std::vector<std::string> boxes;
};

const std::vector<std::string> kEnglishHello = {"", "", "", "", "", "eng", "", "", "0xDA", "", "", "4", "", "",
                                                "Hello", ""};

const std::string kPrefix = "[Params] - Param1 - ";

std::vector<StringICase> Cases()
{
    const std::string& prefix = kPrefix;
    return {
        {"{1, {\"eng\", 0xDA, 4, \"Hello\"}}", kEnglishHello, {}},
        {"1, {\"eng\", 0xDA, 4, \"Hello\"}", kEnglishHello, {}},
        {"{1, {\"eng\", 0xDA, 4, Hello}}",
         {},
         {prefix + "Field value has wrong data type (internationalized string (Hello) is not enclosed by double "
                   "quotes)."}},
        {"{1, {eng, 0xDA, 4, \"Hello\"}}",
         {},
         {prefix + "Field value has wrong data type (language code (eng) is not enclosed by double quotes)."}},
        {"{1, {\"eng\", 0xDA, 4, \"Hello\", 5}}",
         kEnglishHello,
         {prefix + "Too many fields in {\"eng\", 0xDA, 4, \"Hello\", 5}. They will be removed."}},
        {"{1, {\"eng\", 0xDA}}", {"", "", "", "", "", "eng", "", "", "0xDA", "", "", "", "", "", "", ""}, {}},
        {"{x, {\"eng\", 0xDA, 4, \"Hello\"}}",
         kEnglishHello,
         {prefix + "Number of Internationalized Strings (x) has wrong data type. It will be corrected."}},
        {"{1, {\"eng\", 0xDA, 4, \"Hello\"}", {}, {}},
    };
}

}  // namespace

TEST(ReadStringITest, Vectors)
{
    const std::string prefix = kPrefix;
    for (const auto& c : Cases()) {
        RecordingHost host;
        RecordingDocument doc(host);
        TestSection section(doc, kParamsWord, "Params", "Param");
        auto value = section.ReadStringI(c.text, prefix);
        std::vector<std::string> strings = value ? value->GetStrings() : std::vector<std::string>();
        EXPECT_EQ(strings, c.strings) << c.text;
        EXPECT_EQ(host.BoxTexts(), c.boxes) << c.text;
    }
}

// A reader of many values keeps the lists a value is split into: each value reads as it does
// on its own, whatever was read before it (more languages, more fields, comments, a refusal).
TEST(ReadStringITest, OneReaderReadsEachValueAsOnItsOwn)
{
    std::vector<std::string> texts;
    for (const StringICase& c : Cases())
        texts.push_back(c.text);
    texts.push_back("{2, $ count\n {\"deu\", 0xD0, 4, \"Hallo\"}, $ two\n {\"eng\", 0xDA, 4, \"Hello\"}}");
    texts.push_back("{1, {\"deu\", $ code\n 0xD0, 4, \"Hallo\"}}");
    struct Read {
        std::vector<std::string> strings;
        std::vector<std::string> boxes;
        bool operator==(const Read&) const = default;
    };
    auto read = [](STRINGIValueReader& reader, const std::string& text) {
        RecordingHost host;
        auto value = reader.Read(text, MessageHead("[Params] - ", "Param1", " - "), host);
        return Read{value ? value->GetStrings() : std::vector<std::string>(), host.BoxTexts()};
    };
    for (bool reversed : {false, true}) {
        STRINGIValueReader reader;
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string& text = texts[reversed ? texts.size() - 1 - i : i];
            STRINGIValueReader fresh;
            const Read alone = read(fresh, text);
            EXPECT_TRUE(read(reader, text) == alone) << text;
        }
    }
    // The value with comments holds them.
    STRINGIValueReader reader;
    EXPECT_EQ(read(reader, texts[texts.size() - 2]).strings.size(), 30u);
}

// A value written plainly reads at once, to the very value the scanner makes of it; any text
// with something to keep or repair (blanks, comments, escapes, other characters, a field too
// many or too few, a broken group) is left to the scanner.
TEST(ReadStringITest, PlainValueReadsAsTheScannerReadsIt)
{
    struct Case {
        std::string text;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"{1,{\"eng\",0xDA,4,\"Hello\"}}", true},
        {"{2,{\"deu\",0xD0,4,\"Hallo Welt (heute)\"},{\"eng\",0xDA,4,\"Hello world\"}}", true},
        {"{1,{\"\",0xDA,4,\"\"}}", true},
        {"{0,{\"eng\",0xDA,4,\"Hello\"}}", true},
        {"{3,{\"eng\",0xDA,4,\"Hello\"}}", true},
        {"{1, {\"eng\", 0xDA, 4, \"Hello\"}}", false},
        {"1,{\"eng\",0xDA,4,\"Hello\"}", false},
        {" {1,{\"eng\",0xDA,4,\"Hello\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"Hello\"}} $ note", false},
        {"{1,{\"eng\",0xDA,4,\"Say \\\"Hi\\\"\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a,b\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"{b}\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a}b\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a;b\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a$b\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a\tb\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"a\x7F\"}}", false},
        {"{1,{\"eng\",0xDA,4,\" ~\"}}", true},
        {"{1,{\"deu\",0xD0,4,\"Gr\xc3\xbc\xc3\x9f\x65\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"Hel\r\nlo\"}}", false},
        {"{1,{\"eng\",0xDA,4,Hello}}", false},
        {"{1,{eng,0xDA,4,\"Hello\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"Hello\",5}}", false},
        {"{1,{\"eng\",0xDA}}", false},
        {"{1,{\"eng\",,4,\"Hello\"}}", false},
        {"{x,{\"eng\",0xDA,4,\"Hello\"}}", false},
        {"{1,{\"eng\",0xDA,4,\"Hello\"}", false},
        {"{1,{\"eng\",0xDA,4,\"Hello\"}}}", false},
        {"{1,}", false},
        {"{1}", false},
        {"{0,}", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<EDSSTRINGIData> plain = ReadPlainSTRINGIValue(c.text);
        EXPECT_EQ(plain != nullptr, c.plain) << c.text;
        RecordingHost host;
        STRINGIValueReader reader;
        std::unique_ptr<EDSSTRINGIData> scanned = reader.ReadScanned(c.text, MessageHead(kPrefix), host);
        if (plain) {
            ASSERT_NE(scanned, nullptr) << c.text;
            EXPECT_EQ(plain->GetStrings(), scanned->GetStrings()) << c.text;
            EXPECT_TRUE(host.BoxTexts().empty()) << c.text;
        }
        // Read gives what the scanner gives, whichever way it went, and tells the same.
        RecordingHost readHost;
        std::unique_ptr<EDSSTRINGIData> read = reader.Read(c.text, MessageHead(kPrefix), readHost);
        EXPECT_EQ(read ? read->GetStrings() : std::vector<std::string>(),
                  scanned ? scanned->GetStrings() : std::vector<std::string>())
            << c.text;
        EXPECT_EQ(readHost.BoxTexts(), host.BoxTexts()) << c.text;
    }
}
