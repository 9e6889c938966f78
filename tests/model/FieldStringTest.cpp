#include "model/FieldString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// A field read is the place of its text; anything given to a field, and every copy of one, is
// a text of the field's own that outlives the text it came from.
TEST(FieldStringTest, ReadFieldsViewAndEverythingElseOwns)
{
    auto read = std::make_unique<std::string>("  Param Name  ");
    const std::string_view whole(*read);

    FieldString kept = FieldString::Viewing(whole);
    EXPECT_EQ(kept.data(), read->data());
    kept.Trim();
    EXPECT_EQ(kept.data(), read->data() + 2);
    EXPECT_EQ(kept, "Param Name");

    FieldString copied(kept);
    FieldString assigned;
    assigned = kept;
    FieldString fromText(whole.substr(2, 5));
    FieldString moved = FieldString::Viewing(whole);
    FieldString movedTo(std::move(moved));
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(movedTo.data(), read->data());
    for (const FieldString* own : {&copied, &assigned, &fromText})
        EXPECT_TRUE(own->data() < read->data() || own->data() >= read->data() + read->size());

    read.reset();
    EXPECT_EQ(copied, "Param Name");
    EXPECT_EQ(assigned, "Param Name");
    EXPECT_EQ(fromText, "Param");
}

// An owned text narrowed at its front is still given back whole (the sanitizer builds see a
// wrong release), and may be set from a piece of itself.
TEST(FieldStringTest, OwnedTextsNarrowedAndSetFromThemselves)
{
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {{"  12  ", "12"}, {"\t0x0001", "0x0001"}, {"7 ", "7"}, {"   ", ""}, {"", ""}, {"x", "x"}};
    for (const Case& c : cases) {
        FieldString field(std::string_view{c.text});
        field.Trim();
        EXPECT_EQ(field, c.trimmed) << '"' << c.text << '"';
        FieldString again = field;
        again.Trim();
        EXPECT_EQ(again, c.trimmed);
        if (field.size() > 1) {
            field = field.View().substr(1);
            EXPECT_EQ(field, std::string_view(c.trimmed).substr(1));
            field.Narrow(field.View().substr(field.size() - 1));
            EXPECT_EQ(field.size(), 1u);
        }
        field = "replaced";
        EXPECT_EQ(field, "replaced");
        field.clear();
        EXPECT_TRUE(field.empty());
    }
}
