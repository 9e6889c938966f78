#pragma once
// What the small entry forms of the EtherNet/IP object sections share: the title that names
// the entry shown ("[Ethernet Link Class] Entry - InterfaceLabel2"), and the unit shown behind
// a value's edit.

#include "ui/forms/FieldRow.h"

#include <QString>

#include <string>

class Entry;
class QGridLayout;
class QLabel;
class QWidget;

namespace EntryFormParts {

// A label named id at the start of line 0 of grid, for the title.
QLabel* AddTitle(QGridLayout* grid, QWidget* parent, int id);
// The title of entry in section ("[<section>] Entry - " and its keyword); empty without entry.
QString Title(const char* section, const Entry* entry);
// Shows unit behind control, in control's cell of grid.
void AddUnit(QGridLayout* grid, QWidget* control, const QString& unit);

// The row of the Comment button of the keyword line, whose comments are the entry's pair
// comments; the editor's label is the keyword and " =".
template <class E, class Values>
FieldRow<E> KeywordCommentRow(int commentId, CommentPair Values::*comments)
{
    return {.kind = FieldKind::Heading,
            .commentId = commentId,
            .comments = {[comments](E& entry) {
                             CommentPair& pair = entry.*comments;
                             return CommentRef{&pair.before, &pair.behind};
                         },
                         [](const E& entry) { return entry.GetKeyword() + " ="; }}};
}

// The row of a time in milliseconds (digits only) with the Comment button of its field.
template <class E>
FieldRow<E> TimeRow(const char* label, int id, int commentId, std::string E::*time,
                    std::function<CommentRef(E&)> comments, const char* commentLabel)
{
    return {.label = label,
            .kind = FieldKind::Number,
            .id = id,
            .commentId = commentId,
            .text = Bind::Text<E>(time),
            .comments = {std::move(comments),
                         [commentLabel = std::string(commentLabel)](const E&) { return commentLabel; }}};
}

}  // namespace EntryFormParts
