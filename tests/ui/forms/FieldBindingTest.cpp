// The bindings of form rows: a number member shows its decimal text and reads a text back with
// the model's reader of its type, keeping its value when the text is no such number; comments
// bindings reach the pair they name.

#include "ui/forms/FieldBinding.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Item {
    int32_t signed32 = 7;
    uint32_t unsigned32 = 7;
    int16_t signed16 = 7;
    uint8_t byte = 7;
    int64_t signed64 = 7;
    std::string text;
    CommentPair header;
    std::array<CommentPair, 3> keywords;
};

}  // namespace

TEST(FieldBindingTest, NumbersReadWithTheModelsReaderAndKeepTheirValueOtherwise)
{
    struct Case {
        const char* text;
        TextBinding<Item> binding;
        std::string shown;  // the text the binding shows afterwards
    };
    const Case cases[] = {
        {"42", Bind::Number(&Item::signed32), "42"},
        {"0x10", Bind::Number(&Item::signed32), "16"},
        {"-5", Bind::Number(&Item::signed32), "-5"},
        {"0xFFFFFFFF", Bind::Number(&Item::signed32), "-1"},
        {"abc", Bind::Number(&Item::signed32), "7"},
        {"0b101", Bind::Number(&Item::unsigned32), "5"},
        {"-1", Bind::Number(&Item::unsigned32), "7"},
        {"40000", Bind::Number(&Item::signed16), "7"},
        {"-300", Bind::Number(&Item::signed16), "-300"},
        {"255", Bind::Number(&Item::byte), "255"},
        {"256", Bind::Number(&Item::byte), "7"},
        {"-9000000000", Bind::Number(&Item::signed64), "-9000000000"},
    };
    for (const Case& c : cases) {
        Item item;
        c.binding.set(item, c.text);
        EXPECT_EQ(c.binding.get(item), c.shown) << c.text;
    }
}

TEST(FieldBindingTest, TextsAndCommentsReachTheirMembers)
{
    Item item;
    const TextBinding<Item> text = Bind::Text(&Item::text);
    text.set(item, "typed");
    EXPECT_EQ(item.text, "typed");
    EXPECT_FALSE(Bind::Shown(&Item::text).set);

    const CommentBinding<Item> header = Bind::Comments(&Item::header, "[Section]");
    *header.comments(item).before = "above";
    EXPECT_EQ(item.header.before, "above");
    EXPECT_EQ(header.label(item), "[Section]");
    const CommentBinding<Item> second = Bind::Comments(&Item::keywords, 1, "Key = ...;");
    *second.comments(item).behind = "behind";
    EXPECT_EQ(item.keywords[1].behind, "behind");
    EXPECT_EQ(item.keywords[0], CommentPair());
}

// An entry keeps its values in a struct it derives from: a binding of such a member binds the
// entry, and a text that is only shown stays unwritable.
TEST(FieldBindingTest, MembersOfABaseBindTheDerivedItem)
{
    struct Derived : Item {
        int own = 0;
    };
    Derived item;
    const TextBinding<Derived> text = Bind::Text(&Derived::text);
    text.set(item, "typed");
    EXPECT_EQ(text.get(item), "typed");
    const TextBinding<Derived> shown = Bind::Shown(&Derived::text);
    EXPECT_TRUE(shown.get);
    EXPECT_FALSE(shown.set);
    const TextBinding<Derived> number = Bind::Number(&Derived::signed32);
    number.set(item, "12");
    EXPECT_EQ(item.signed32, 12);
    const CommentBinding<Derived> comments = Bind::Comments(&Derived::keywords, 2, "Key = ...;");
    *comments.comments(item).before = "above";
    EXPECT_EQ(item.keywords[2].before, "above");
    EXPECT_EQ(comments.label(item), "Key = ...;");
}
