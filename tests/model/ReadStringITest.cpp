// Reading the text of a STRINGI field, with the repairs and refusals the user is told about.

#include "model/EDSSTRINGIData.h"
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

}  // namespace

TEST(ReadStringITest, Vectors)
{
    const std::string prefix = "[Params] - Param1 - ";
    const std::vector<StringICase> cases = {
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
    for (const auto& c : cases) {
        RecordingHost host;
        RecordingDocument doc(host);
        TestSection section(doc, kParamsWord, "Params", "Param");
        auto value = section.ReadStringI(c.text, prefix);
        std::vector<std::string> strings = value ? value->GetStrings() : std::vector<std::string>();
        EXPECT_EQ(strings, c.strings) << c.text;
        EXPECT_EQ(host.BoxTexts(), c.boxes) << c.text;
    }
}
