// The quoting of string values for writing: quotes escaped once, \n continued on a new line,
// and no value whose closing quote would be taken for an escaped one; and the text a form shows
// of a string value, which written back gives the same file.

#include "model/ComplexValues.h"

#include <gtest/gtest.h>

TEST(EscapeForWriteTest, QuotesLineBreaksAndTrailingBackslashes)
{
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"plain", "plain"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"say \\\"hi\\\"", "say \\\"hi\\\""},
        {"one\\ntwo", "one\\n\"\n   \"two"},
        // An odd run of backslashes at the end gets a partner; an even one is left alone.
        {"C:\\", "C:\\\\"},
        {"C:\\\\", "C:\\\\"},
        {"a\\\\\\", "a\\\\\\\\"},
        {"\\", "\\\\"},
        {"a\\b", "a\\b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComplexValues::EscapeForWrite(c.text, 3), c.written) << c.text;
}

// A string is quoted where it is appended, behind whatever the line holds already (quotes and
// backslashes too), wherever in it a quote or a backslash stands.
TEST(EscapeForWriteTest, AQuoteOrABackslashAnywhereInAnAppendedStringIsEscaped)
{
    for (size_t before = 0; before <= 34; before += 3) {
        std::string head(before, 'h');
        for (size_t at = 0; at < before; at += 5)
            head[at] = at % 2 == 0 ? '"' : '\\';
        for (size_t length = 0; length <= 40; ++length) {
            for (size_t at = 0; at <= length; ++at) {
                for (const char mark : {'"', '\\'}) {
                    std::string text(length, 'x');
                    std::string escaped = text;
                    if (at < length) {
                        text[at] = mark;
                        // A lone backslash stays but at the end, where it gets a partner.
                        escaped.replace(at, 1, mark == '"' ? "\\\"" : at + 1 == length ? "\\\\" : "\\");
                    }
                    std::string line = head;
                    ComplexValues::AppendQuotedForWrite(line, text, 16);
                    ASSERT_EQ(line, head + '"' + escaped + '"') << before << ' ' << length << ' ' << at;
                }
            }
        }
    }
}

TEST(EscapeForWriteTest, AStringIsShownAsTypedAndWrittenAsItWas)
{
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"5\\\"", "5\""},
        {"say \\\"hi\\\"", "say \"hi\""},
        {"typed \"as is\"", "typed \"as is\""},
        {"\\\"", "\""},
        // A backslash before the escape: the three stay, as the writer keeps them.
        {"a\\\\\\\"b", "a\\\\\\\"b"},
        {"C:\\\\dir\\n\\x41", "C:\\\\dir\\n\\x41"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComplexValues::UnescapeQuotes(c.stored), c.shown) << c.stored;
        // A text handed over is shown the same, in its own room where it holds no backslash.
        EXPECT_EQ(ComplexValues::UnescapeQuotes(std::string(c.stored)), c.shown) << c.stored;
        EXPECT_EQ(ComplexValues::EscapeForWrite(c.shown, 3), ComplexValues::EscapeForWrite(c.stored, 3)) << c.stored;
    }
    // Every text of quotes, backslashes, n and letters up to six characters: the text shown,
    // written, gives the bytes the stored text gives.
    const std::string alphabet = "\\\"na";
    std::vector<std::string> texts = {""};
    for (size_t length = 1, first = 0; length <= 6; ++length) {
        const size_t last = texts.size();
        for (size_t i = first; i < last; ++i)
            for (char c : alphabet)
                texts.push_back(texts[i] + c);
        first = last;
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(ComplexValues::EscapeForWrite(ComplexValues::UnescapeQuotes(text), 3),
                  ComplexValues::EscapeForWrite(text, 3))
            << text;
        ASSERT_EQ(ComplexValues::UnescapeQuotes(std::string(text)), ComplexValues::UnescapeQuotes(std::string_view(text)))
            << text;
    }
}
