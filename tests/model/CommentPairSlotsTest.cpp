// Comment pairs that take room only once one is changed, and stay where they are once made.

#include "model/CommentPairSlots.h"

#include <gtest/gtest.h>

#include <utility>

using Slots = CommentPairSlots<3>;

TEST(CommentPairSlotsTest, ReadingTakesNoRoomAndChangingMakesEverySlot)
{
    Slots slots;
    // The const form of the index gives an empty pair for a slot never made; the plain form, used
    // for the change below, makes room for all three slots even when one is touched.
    EXPECT_EQ(std::as_const(slots)[2], CommentPair());
    EXPECT_FALSE(slots.IsMade());
    Slots copy(slots);
    EXPECT_FALSE(copy.IsMade());

    slots[1].behind = "behind";
    EXPECT_TRUE(slots.IsMade());
    EXPECT_EQ(std::as_const(slots)[0], CommentPair());
    EXPECT_EQ(std::as_const(slots)[1], (CommentPair{"", "behind"}));
    // Made but emptied equals never made, both ways.
    slots.Clear();
    // Clear empties the texts but keeps the room, so equality has to go by the texts and not by
    // whether room was made.
    EXPECT_TRUE(slots.IsMade());
    EXPECT_EQ(slots, Slots());
    EXPECT_EQ(Slots(), slots);
}

TEST(CommentPairSlotsTest, AssignmentsKeepThePlacesOfMadeSlots)
{
    Slots with;
    with[0] = {"before", "behind"};
    const Slots without;
    struct Case {
        const char* name;
        void (*assign)(Slots& target, const Slots& with, const Slots& without);
        CommentPair expected;
    };
    // The lambdas capture nothing, so that they convert to function pointers; the sources are
    // passed in instead. The moves take a temporary, since the shared source is const and must
    // survive for the next case.
    const Case cases[] = {
        {"copy of comments", [](Slots& t, const Slots& w, const Slots&) { t = w; }, {"before", "behind"}},
        {"copy of none", [](Slots& t, const Slots&, const Slots& n) { t = n; }, {}},
        {"move of comments", [](Slots& t, const Slots& w, const Slots&) { t = Slots(w); }, {"before", "behind"}},
        {"move of none", [](Slots& t, const Slots&, const Slots&) { t = Slots(); }, {}},
    };
    for (const Case& c : cases) {
        Slots target;
        target[0].before = "old";
        // The write above made the slots, so this address exists before the assignment. An
        // assignment that swapped in the source's storage would move it and break pointers held to
        // a comment.
        const std::string* place = &target[0].before;
        c.assign(target, with, without);
        EXPECT_EQ(&target[0].before, place) << c.name;
        EXPECT_EQ(std::as_const(target)[0], c.expected) << c.name;
        EXPECT_EQ(std::as_const(target)[2], CommentPair()) << c.name;
    }
    // Into slots without room, a copy makes room only for comments.
    Slots empty;
    empty = without;
    EXPECT_FALSE(empty.IsMade());
    empty = with;
    EXPECT_EQ(empty, with);
}
