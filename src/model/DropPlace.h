#pragma once
// Where a row dragged within a list lands, and the move itself. The row is put before the row
// it is dropped on, or behind the last row when it is dropped on no row; it then leaves its old
// place, so a row moved down ends just above the row it was dropped on, and a row dropped on
// itself or on the row right below it stays where it is.

#include <algorithm>

// The new position of row dragged (0 to count - 1) of a list of count rows, dropped on row hit
// (outside 0 to count - 1: on no row).
constexpr int DropPlace(int dragged, int hit, int count)
{
    const int target = hit >= 0 && hit < count ? hit : count;
    return target > dragged ? target - 1 : target;
}

// Moves the element at from to position to, the elements between shifting by one; false, with
// nothing changed, when either is no position of list.
template <class List>
bool MoveElement(List& list, int from, int to)
{
    const auto size = static_cast<int>(list.size());
    if (from < 0 || from >= size || to < 0 || to >= size)
        return false;
    auto first = list.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
    return true;
}
