#pragma once
// A field that a form shows as a row of a list (an assembly's members, a variant's selections,
// an object class's attributes): its place in the list by the name the field has, and the row
// shown for a go-to to it.

#include <string_view>

class QAbstractItemView;
class QWidget;

namespace ListPlace {

// The place (from 1) a field has by its name, where the name is word, a blank and the place,
// alone or before a colon ("member 22: Member Size" is 22 for "member", "Field Value 2" is 2
// for "Field Value"); 0 when the name is no field of that list.
int Of(std::string_view name, std::string_view word);

// Selects row (from 0) of list as a click would, and scrolls the list to show it: the list is the
// control that shows the field. Null when the list has no such row.
QWidget* ShowRow(QAbstractItemView* list, int row);

// Both: the list with the row of the field of that name selected, or null when the name is none
// of the list's or the list has no such row.
QWidget* ShowField(QAbstractItemView* list, std::string_view name, std::string_view word);

}  // namespace ListPlace
