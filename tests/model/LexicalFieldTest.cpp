#include "model/LexicalField.h"

#include <gtest/gtest.h>

TEST(LexicalFieldTest, ValuesAsTheReaderStoresThemPass)
{
    const char* values[] = {
        "",
        "   ",
        "0x1234",
        "abc{}",
        "[x]=1",
        "\"\"",
        "\"Max Speed\"",
        "\"a\\\"b\"",             // escaped quote
        "\"a\\\\\"",              // escaped backslash before the closing quote
        "\"abcdef\"",             // "abc" "def" joined by the reader
        "\"ab\\ncd $ not a comment\"",
        "L\"wide\"",
        "{1, 2, 3}",
        "{1, {2, 3}}",
        "{ 1,   $ first\r\n  {\"eng\", 0xD0, 4, \"a, b }\"},\r\n  L\"x\" $ a } in a comment\r\n}",
        "{\"a\\\"b\"}",
        "  {1}  ",
    };
    for (const char* value : values)
        EXPECT_TRUE(IsOneLexicalField(value)) << value;
}

TEST(LexicalFieldTest, TextsTheReaderWouldReadDifferentlyFail)
{
    const char* values[] = {
        "a;b",              // separator outside quotes
        "1, 2",
        "a b",              // blank between tokens
        "\"ab\" \"cd\"",    // pieces not joined: the writer would escape the inner quotes
        "\"abc",            // unclosed quote
        "\"",
        "\"ab\\\"",         // closing quote escaped
        "\"a\nb\"",         // line break inside quotes
        "\"a\r\nb\"",
        "{1, 2",            // unbalanced braces
        "{1}}",
        "{1} 2",
        "{\"a}",
        "{1 \\ 2}",         // backslash outside quotes
        "a\\b",
        "ab$c",             // a comment inside a token
        "a\"b\"",
        "L\"open",
        ",",
        ";",
    };
    for (const char* value : values)
        EXPECT_FALSE(IsOneLexicalField(value)) << value;
}
