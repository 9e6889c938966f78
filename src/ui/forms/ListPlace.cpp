/*
 * Finds the row of a list that shows a field, and selects it. Of and NumberOf read a place counted
 * from 1 out of a text and answer 0 for no match; Field turns that place into a row counted from
 * 0. Row hands out a FieldPlace whose action runs ShowRow later.
 */
#include "ui/forms/ListPlace.h"

#include "model/TextUtil.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

namespace ListPlace {

int Of(std::string_view name, std::string_view word)
{
    if (name.size() <= word.size() + 1 || !name.starts_with(word) || name[word.size()] != ' ')
        return 0;
    name.remove_prefix(word.size() + 1);
    // A place of up to six digits: no list of an entry is longer.
    constexpr size_t kMostDigits = 6;
    int place = 0;
    size_t digits = 0;
    for (; digits < name.size() && digits < kMostDigits && name[digits] >= '0' && name[digits] <= '9'; ++digits)
        place = place * 10 + (name[digits] - '0');
    // Seven digits end here too: the loop stops after six, and the next character is no colon.
    // "member 22x" gives 0, "member 22: Size" gives 22.
    if (digits == 0 || (digits < name.size() && name[digits] != ':'))
        return 0;
    return place;
}

int NumberOf(std::string_view keyword, std::string_view stem)
{
    if (keyword.size() <= stem.size() || !EqualsNoCase(keyword.substr(0, stem.size()), stem))
        return 0;
    const std::string_view number = keyword.substr(stem.size());
    // Of accepts a colon after the digits ("Rack3:x"); a keyword may hold digits alone.
    if (number.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    // The digits read as the place of a field name ("Rack 3").
    return Of(std::string(stem) + ' ' + std::string(number), stem);
}

QWidget* ShowRow(QAbstractItemView* list, int row, int column)
{
    if (!list || !list->model() || row < 0 || row >= list->model()->rowCount())
        return nullptr;
    const QModelIndex index = list->model()->index(row, std::max(0, std::min(column, list->model()->columnCount() - 1)));
    if (QItemSelectionModel* selection = list->selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index);
    return list;
}

FieldPlace Row(QAbstractItemView* list, int row, int column)
{
    if (!list || !list->model() || row < 0 || row >= list->model()->rowCount())
        return {};
    // ShowRow checks the row again when it runs, since the list may have been filled anew by then.
    return FieldPlace(list, [list, row, column] { ShowRow(list, row, column); });
}

FieldPlace Field(QAbstractItemView* list, std::string_view name, std::string_view word, int column)
{
    const int place = Of(name, word);
    return place > 0 ? Row(list, place - 1, column) : FieldPlace();
}

}  // namespace ListPlace
