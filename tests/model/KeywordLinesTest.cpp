/*
 * Runs one table through UnquoteInPlace and Unquote, which must agree on what they take and on the
 * text they yield.
 */
#include "model/KeywordLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Unquoting in place agrees with Unquote on the texts it takes, and leaves the others as
// they are.
TEST(KeywordLinesTest, UnquoteInPlaceTakesQuotedAndEmptyFieldsOnly)
{
    struct Case {
        std::string field;
        bool taken;
        std::string result;
    };
    // Only the outer quotes go; escaped quotes inside keep their backslashes. A lone quote is
    // refused, since it cannot both open and close.
    const Case cases[] = {
        {"", true, ""},
        {"\"\"", true, ""},
        {"\"Speed\"", true, "Speed"},
        {"\"a \\\"b\\\" c\"", true, "a \\\"b\\\" c"},
        {"\"a long text, longer than a short string holds\"", true, "a long text, longer than a short string holds"},
        {"\"", false, "\""},
        {"Speed", false, "Speed"},
        {"\"Speed", false, "\"Speed"},
        {"Speed\"", false, "Speed\""},
    };
    for (const Case& c : cases) {
        std::string inPlace = c.field;
        EXPECT_EQ(KeywordLines::UnquoteInPlace(inPlace), c.taken) << c.field;
        EXPECT_EQ(inPlace, c.result) << c.field;
        std::string copied;
        EXPECT_EQ(KeywordLines::Unquote(c.field, copied), c.taken) << c.field;
        // After a refusal the content of copied is left open, so only taken fields are compared.
        if (c.taken) {
            EXPECT_EQ(copied, c.result) << c.field;
        }
    }
}

}  // namespace
