// What the writer writes of a STRINGI value, the reader takes back as the same value: with and
// without languages, compact or one field per line, with and without comments, at every indent.

#include "model/EDSSTRINGIData.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

// Fourteen strings of one language: the group's comments, then comment before, text and
// comment behind of language code, structure, character set and string.
std::vector<std::string> Language(const std::string& code, const std::string& structure, const std::string& text,
                                  const std::string& comment = {})
{
    return {comment, "", "", code, "", "", structure, comment, "", "4", "", "", text, comment};
}

EDSSTRINGIData Value(const std::string& before, const std::string& behind,
                     const std::vector<std::vector<std::string>>& languages)
{
    EDSSTRINGIData value;
    std::vector<std::string> strings = {before, behind};
    for (const auto& language : languages)
        strings.insert(strings.end(), language.begin(), language.end());
    value.SetStrings(strings);
    return value;
}

}  // namespace

TEST(STRINGIRoundTripTest, TheReaderTakesWhatTheWriterWrites)
{
    struct Case {
        const char* name;
        EDSSTRINGIData value;
    };
    const std::vector<Case> cases = {
        {"no language", Value("", "", {})},
        {"no language, comments", Value("how many", "none yet", {})},
        {"one language", Value("", "", {Language("eng", "0xDA", "Hello")})},
        {"wide string", Value("", "", {Language("eng", "0xD5", "Hello")})},
        {"two languages, comments", Value("count", "", {Language("eng", "0xDA", "Hello", "english"),
                                                        Language("deu", "0xDA", "Hallo \\\"du\\\"", "german")})},
        {"empty string", Value("", "", {Language("eng", "0xDA", "")})},
    };
    for (const Case& c : cases) {
        for (int indent : {0, 16, 18}) {
            SCOPED_TRACE(std::string(c.name) + ", indent " + std::to_string(indent));
            std::string written = EDSItem::WriteSTRINGIValue(c.value, indent);
            RecordingHost host;
            RecordingDocument doc(host);
            TestSection section(doc, kParamsWord, "Params", "Param");
            auto read = section.ReadStringI(written, "[Params] - Param1 - ");
            EXPECT_TRUE(host.BoxTexts().empty()) << written;
            ASSERT_NE(read, nullptr) << written;
            // Every text and comment comes back; a comment as the reader keeps it (a line it
            // ends carries its line break) is written as it was.
            ASSERT_EQ(read->GetLanguageCount(), c.value.GetLanguageCount()) << written;
            for (int n = 1; n <= read->GetLanguageCount(); ++n)
                for (int k : {4, 7, 10, 13})
                    EXPECT_EQ(read->GetLangField(k, n), c.value.GetLangField(k, n)) << written;
            EXPECT_EQ(EDSItem::WriteSTRINGIValue(*read, indent), written);
            auto again = section.ReadStringI(written, "[Params] - Param1 - ");
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->GetStrings(), read->GetStrings());
        }
    }
}

// A value read without comments takes its comments when they are set (as the editor does), and
// they are written and read back where they were set; an empty comment set changes nothing.
TEST(STRINGIRoundTripTest, CommentsSetOnAValueReadWithoutThemAreWrittenAndReadBack)
{
    RecordingHost host;
    RecordingDocument doc(host);
    TestSection section(doc, kParamsWord, "Params", "Param");
    auto value = section.ReadStringI("{2, {\"eng\", 0xDA, 4, \"Hello\"}, {\"deu\", 0xDA, 4, \"Hallo\"}}", "");
    ASSERT_NE(value, nullptr);
    const std::string plain = EDSItem::WriteSTRINGIValue(*value, 16);
    value->SetLangField(5, 1, "");
    value->SetHeader0("");
    EXPECT_EQ(EDSItem::WriteSTRINGIValue(*value, 16), plain);

    value->SetHeader1("count");
    value->SetLangField(2, 2, "group");
    value->SetLangField(14, 2, "string");
    value->SetLangField(8, 1, "structure");
    std::vector<std::string> expected = value->GetStrings();
    ASSERT_EQ(expected.size(), 30u);
    EXPECT_EQ(expected[1], "count");
    EXPECT_EQ(expected[14 * 2 - 13 + 2], "group");
    EXPECT_EQ(expected[14 * 2 - 13 + 14], "string");
    EXPECT_EQ(expected[14 - 13 + 8], "structure");

    const std::string written = EDSItem::WriteSTRINGIValue(*value, 16);
    auto again = section.ReadStringI(written, "");
    ASSERT_NE(again, nullptr) << written;
    ASSERT_EQ(again->GetLanguageCount(), 2) << written;
    EXPECT_EQ(again->GetHeader1(), "count") << written;
    EXPECT_EQ(again->GetLangField13(2), "Hallo") << written;
    for (auto [k, n, text] : {std::tuple{2, 2, "group"}, {14, 2, "string"}, {8, 1, "structure"}})
        EXPECT_NE(again->GetLangField(k, n).find(text), std::string::npos) << k << " " << n << "\n" << written;
    EXPECT_TRUE(host.BoxTexts().empty());
}

// The first language stands in the value itself and the others in a list of their own: taking
// out the first, a middle or the last language, a copy and a move keep every string where it
// belongs.
TEST(STRINGIRoundTripTest, LanguagesTakenOutCopiedAndMovedKeepTheirStrings)
{
    const EDSSTRINGIData three = Value("count", "", {Language("eng", "0xDA", "One", "c1"), Language("deu", "0xDA", "Zwei"),
                                                     Language("fra", "0xD0", "Trois", "c3")});
    ASSERT_EQ(three.GetLanguageCount(), 3);
    const std::vector<std::string> strings = three.GetStrings();
    auto without = [&](int n) {
        std::vector<std::string> rest = strings;
        rest.erase(rest.begin() + 2 + 14 * (n - 1), rest.begin() + 2 + 14 * n);
        return rest;
    };
    for (int n = 1; n <= 3; ++n) {
        EDSSTRINGIData value = three;
        value.RemoveLanguage(n);
        EXPECT_EQ(value.GetLanguageCount(), 2) << n;
        EXPECT_EQ(value.GetStrings(), without(n)) << n;
        EXPECT_EQ(three.GetStrings(), strings) << n;
    }
    EDSSTRINGIData one = three;
    one.RemoveLanguage(2);
    one.RemoveLanguage(2);
    one.RemoveLanguage(1);
    EXPECT_EQ(one.GetLanguageCount(), 0);
    EXPECT_EQ(one.GetStrings(), std::vector<std::string>({"count", ""}));
    one.AddLanguage();
    one.SetLangField13(1, "again");
    EXPECT_EQ(one.GetLangField13(1), "again");
    EXPECT_EQ(one.GetLangField1(1), "");

    EDSSTRINGIData copy = three;
    copy.SetLangField1(1, "changed");
    copy.SetLangField14(3, "changed");
    EXPECT_EQ(three.GetStrings(), strings);
    EDSSTRINGIData moved = std::move(copy);
    EXPECT_EQ(moved.GetLangField1(1), "changed");
    EXPECT_EQ(moved.GetLangField14(3), "changed");
    EXPECT_EQ(copy.GetStringCount(), 0u);
    copy = moved;
    moved.RemoveAllLanguages();
    EXPECT_EQ(moved.GetStrings(), std::vector<std::string>({"count", ""}));
    EXPECT_EQ(copy.GetLangField13(2), "Zwei");
    EXPECT_EQ(copy, copy);
    EXPECT_NE(copy, three);
}
