#include "model/LexicalField.h"

#include <gtest/gtest.h>

#include <string>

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
        "\vabc\f",              // white space the reader trims, at both ends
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
        "\v{1}}",           // white space before an unbalanced brace
        "\f{x",
    };
    for (const char* value : values)
        EXPECT_FALSE(IsOneLexicalField(value)) << value;
}

// Each byte that ends a plain token, at the front, inside and at the end of a short and of a
// long token, makes it more than one; the bytes beside them in the table do not.
TEST(LexicalFieldTest, APlainTokenHoldsNoByteThatEndsOne)
{
    for (const std::string token : {"Param1", "ProxyParam123:4.Member_Units"}) {
        EXPECT_TRUE(IsPlainToken(token)) << token;
        for (char stop : std::string(" \t\r\n,;\"\\$")) {
            for (size_t at : {size_t{0}, token.size() / 2, token.size() - 1}) {
                std::string text = token;
                text[at] = stop;
                EXPECT_FALSE(IsPlainToken(text)) << token << " with byte " << int(stop) << " at " << at;
            }
        }
        for (char near : std::string("\x08\x0b\x0c\x1f!#%+-:<=[]{}\xa0\xbb\xdc", 19)) {
            std::string text = token;
            text[1] = near;
            EXPECT_TRUE(IsPlainToken(text)) << "byte " << int(near);
        }
    }
}
