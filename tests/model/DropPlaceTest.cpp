// Where a dragged row lands, and the move that puts it there.

#include "model/DropPlace.h"

#include <gtest/gtest.h>

#include <string>

TEST(DropPlaceTest, ARowLandsBeforeTheRowItIsDroppedOn)
{
    const struct {
        const char* name;
        int dragged;
        int hit;
        std::string order;
    } cases[] = {
        {"last on the first", 3, 0, "DABC"},
        {"first on the last: just before the last", 0, 3, "BCAD"},
        {"first below the last row", 0, -1, "BCDA"},
        {"first past the rows", 0, 4, "BCDA"},
        {"on its own row", 1, 1, "ABCD"},
        {"on the row below it", 1, 2, "ABCD"},
        {"two rows down", 1, 3, "ACBD"},
        {"one row up", 2, 1, "ACBD"},
    };
    // A row dragged down ends one index before the row it hits, because taking it out shifts the
    // rows behind it: A from 0 onto 3 ends at 2, BCAD. A move that changes nothing still returns
    // true.
    for (const auto& c : cases) {
        std::string order = "ABCD";
        EXPECT_TRUE(MoveElement(order, c.dragged, DropPlace(c.dragged, c.hit, 4))) << c.name;
        EXPECT_EQ(order, c.order) << c.name;
    }
    // An index of 4 or -1, or 0 in an empty list, names no row: the move is refused and the order
    // stays.
    std::string order = "ABCD";
    EXPECT_FALSE(MoveElement(order, 4, DropPlace(4, 0, 4)));
    EXPECT_FALSE(MoveElement(order, -1, DropPlace(-1, 0, 4)));
    std::string none;
    EXPECT_FALSE(MoveElement(none, 0, DropPlace(0, -1, 0)));
    EXPECT_EQ(order, "ABCD");
}
