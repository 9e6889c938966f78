// The texts of a list with an edit: which item a text names, and what is stored for it.

#include "model/ChoiceText.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kItems = {"<None>", "Module", "Param30 - Limit", "Param3 - Speed", "param3x"};

}  // namespace

TEST(ChoiceTextTest, ATextNamesTheItemItEqualsOrWhoseNameItStarts)
{
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "module"), 1);
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "param3"), 3);
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "PARAM3 - SPEED"), 3);
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "Param3X"), 4);
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "Param"), -1);
    EXPECT_EQ(ChoiceText::FindNamedItem(kItems, "Param7"), -1);
}

TEST(ChoiceTextTest, ATypedTextIsCutAtItsFirstBlankAndTakesTheItemOfThatName)
{
    const struct {
        const char* typed;
        int item;
        const char* text;
    } cases[] = {
        {"Param3 - Speed", 3, "Param3"},
        {"  param3 ", 3, "param3"},
        {"Param30", 2, "Param30"},
        {"Param7", -1, "Param7"},
        {"16", -1, "16"},
        // An item is taken by the start of its name: "Module" alone is the text typed.
        {"Module", -1, "Module"},
        {"<None>", -1, ""},
        {"  ", -1, ""},
        {"", -1, ""},
    };
    for (const auto& c : cases) {
        const ChoiceText::Choice choice = ChoiceText::Take(kItems, c.typed);
        EXPECT_EQ(choice.item, c.item) << c.typed;
        EXPECT_EQ(choice.text, c.text) << c.typed;
    }
}
