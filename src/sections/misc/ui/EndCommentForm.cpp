/*
 * Lays out a heading and one edit of several lines, bound to the text of the end comment by the
 * row table; the constructor adds only the font, the wrapping and the step label.
 */
#include "sections/misc/ui/EndCommentForm.h"

#include "ui/CourierFont.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

const FieldRow<EndComment> kRows[] = {
    {.label = "End Comment (NOTE: This comment will be placed at the end of the EDS)", .kind = FieldKind::Heading},
    {.kind = FieldKind::Lines, .id = EndCommentForm::kCommentId, .text = Bind::Text(&EndComment::m_strComment)},
};

}  // namespace

EndCommentForm::EndCommentForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindEndComment}), parent)
{
    setObjectName(QStringLiteral("EndCommentForm"));
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    // The edit is made by AddRows, so it can be looked up by its id only after that call. Without
    // wrapping, a line on screen is a line of the text.
    auto* edit = Control<QPlainTextEdit>(kCommentId);
    edit->setFont(CourierFont());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The heading's note is for the reader of the form, not the name of the typing's step.
    edit->setProperty("stepLabel", QStringLiteral("End Comment"));
    grid->setRowStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
}
