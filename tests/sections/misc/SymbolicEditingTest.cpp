// The Translation of a SymbolicN from the text of the form's combo box.

#include "sections/misc/SymbolicEditing.h"

#include <gtest/gtest.h>

using namespace SymbolicEditing;

// Runs combo box texts through Resolve and compares the translation and item index it returns,
// then asks ItemOf for a keyword's index directly, where -1 stands for no item.
TEST(SymbolicEditingTest, ATranslationIsChosenOrTyped)
{
    // Param1 and Param10 share their beginning, so " Param10 " must give item 2 and not 1. "Odd -
    // text" has an empty translation, so "Odd" finds item 4 by its label.
    const std::vector<Item> items = {
        {"<None>", ""}, {"Param1 - Speed", "Param1"}, {"Param10 - Torque", "Param10"}, {"Assem5 - In", "Assem5"},
        {"Odd - text", ""},
    };
    const struct {
        const char* text;
        const char* translation;
        int item;
    } cases[] = {
        {"Param1 - Speed", "Param1", 1},
        {"param1", "Param1", 1},
        {" Param10 ", "Param10", 2},
        {"ASSEM5 whatever", "Assem5", 3},
        {"Odd", "Odd", 4},
        {"Param7", "Param7", -1},
        {"20 04 24 01", "20 04 24 01", -1},
        {"<None>", "", -1},
        {"", "", -1},
        {"   ", "", -1},
    };
    for (const auto& c : cases) {
        const Translation translation = Resolve(c.text, items);
        EXPECT_EQ(translation.text, c.translation) << c.text;
        EXPECT_EQ(translation.item, c.item) << c.text;
    }
    EXPECT_EQ(ItemOf("param1", items), 1);
    EXPECT_EQ(ItemOf("Param", items), -1);
    EXPECT_EQ(ItemOf("", items), -1);
}
