#pragma once
// A field that a form shows as a row of a list (an assembly's members, a variant's selections,
// an object class's attributes): its place in the list by the name the field has, and the row
// shown for a go-to to it.

#include "ui/FieldPlace.h"

#include <string_view>

class QAbstractItemView;
class QWidget;

namespace ListPlace {

// The place (from 1) a field has by its name, where the name is word, a blank and the place,
// alone or before a colon ("member 22: Member Size" is 22 for "member", "Field Value 2" is 2
// for "Field Value"); 0 when the name is no field of that list.
int Of(std::string_view name, std::string_view word);

// The number of a keyword that is stem and a number ("Rack3" is 3 for "Rack", without regard to
// case), the row of its entry in a list of such entries; 0 for any other keyword.
int NumberOf(std::string_view keyword, std::string_view stem);

// Selects row (from 0) of list as a click would, and scrolls the list to show it: the list is the
// control that shows the field, its current cell in column (the field's own where a row shows
// several). Null when the list has no such row.
QWidget* ShowRow(QAbstractItemView* list, int row, int column = 0);

// The place of a field shown by row (from 0) of list: the list, whose Show selects the row (as
// ShowRow); no place when the list has no such row.
FieldPlace Row(QAbstractItemView* list, int row, int column = 0);

// The place of the field of that name in list (its row by Of); no place when the name is none of
// the list's or the list has no such row.
FieldPlace Field(QAbstractItemView* list, std::string_view name, std::string_view word, int column = 0);

}  // namespace ListPlace
