// The place in a list that a field's name or an entry's keyword gives: the row a go-to selects.

#include "ui/forms/ListPlace.h"

#include <gtest/gtest.h>

namespace {

TEST(ListPlaceTest, APlaceIsTheWordABlankAndItsNumberAloneOrBeforeAColon)
{
    struct Case {
        const char* name;
        const char* word;
        int place;
    };
    for (const Case& c : {Case{"member 22: Member Size", "member", 22}, Case{"member 4", "member", 4},
                          Case{"text 3", "text", 3}, Case{"Field Value 2", "Field Value", 2},
                          // Another word, no number, something behind the number, no blank.
                          Case{"text 3", "value", 0}, Case{"text", "text", 0}, Case{"text ", "text", 0},
                          Case{"text 3a", "text", 0}, Case{"text3", "text", 0}, Case{"texts 3", "text", 0},
                          // No list is that long: a number of more than six digits is none.
                          Case{"member 1234567", "member", 0}}) {
        EXPECT_EQ(ListPlace::Of(c.name, c.word), c.place) << c.name << " / " << c.word;
    }
}

TEST(ListPlaceTest, AKeywordOfAStemAndANumberIsItsPlaceWhateverItsCase)
{
    struct Case {
        const char* keyword;
        int number;
    };
    for (const Case& c : {Case{"Rack3", 3}, Case{"RACK12", 12}, Case{"rack1", 1}, Case{"Rack", 0},
                          Case{"Rack 3", 0}, Case{"Rack3x", 0}, Case{"Racks3", 0}, Case{"Rack3:", 0}}) {
        EXPECT_EQ(ListPlace::NumberOf(c.keyword, "Rack"), c.number) << c.keyword;
    }
}

}  // namespace
