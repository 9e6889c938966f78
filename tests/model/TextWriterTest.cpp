#include "model/KeywordLines.h"
#include "model/TextWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text composed where it is written ends up as the same text written whole: line feeds become
// CR LF, carriage returns go only when asked to, and the count of bytes written agrees.
TEST(TextWriterTest, ComposedTextIsWrittenAsTheWholeText)
{
    struct Case {
        std::string text;
        bool dropCarriageReturns;
        std::string written;
    };
    const Case cases[] = {
        {"", false, ""},
        {"        Key = 1;", true, "        Key = 1;"},
        {"a\nb", false, "a\r\nb"},
        {"a\nb\n", true, "a\r\nb\r\n"},
        {"a\rb", false, "a\rb"},
        {"a\rb", true, "ab"},
        {"a\r\nb\r", true, "a\r\nb"},
        {"\"x\\n\"\n                \"y\"", true, "\"x\\n\"\r\n                \"y\""},
    };
    for (const Case& c : cases) {
        TextWriter whole;
        whole.Write("head ");
        const size_t wholeCount =
            c.dropCarriageReturns ? whole.WriteWithoutCarriageReturns(c.text) : (whole.Write(c.text), c.text.size());
        TextWriter composed;
        composed.Write("head ");
        // Composed in two pieces, as the writers put a line together.
        const size_t half = c.text.size() / 2;
        const size_t count = composed.WriteComposed(
            [&](std::string& text) {
                text += c.text.substr(0, half);
                text += c.text.substr(half);
            },
            c.dropCarriageReturns);
        EXPECT_EQ(composed.Data(), "head " + c.written) << c.text;
        EXPECT_EQ(composed.Data(), whole.Data()) << c.text;
        EXPECT_EQ(count, wholeCount) << c.text;
    }
}

// A line composed in place is written as the same line given whole, with its comments.
TEST(TextWriterTest, ComposedLineMatchesWrittenLine)
{
    const std::string lines[] = {"                1,", "                \"a\"\n                \"b\",", "        Key\r =",
                                 ""};
    for (const std::string& line : lines) {
        for (const char* behind : {"", "note", "one\r\ntwo"}) {
            TextWriter given;
            const int givenLength = KeywordLines::WriteLine(&given, "above", line, behind);
            TextWriter composed;
            const int composedLength = KeywordLines::WriteComposedLine(
                &composed, "above", [&](std::string& text) { text += line; }, behind);
            EXPECT_EQ(composed.Data(), given.Data()) << line << behind;
            EXPECT_EQ(composedLength, givenLength) << line << behind;
        }
    }
}

}  // namespace
