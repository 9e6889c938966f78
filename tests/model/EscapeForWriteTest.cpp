// The quoting of string values for writing: quotes escaped once, \n continued on a new line,
// and no value whose closing quote would be taken for an escaped one.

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
