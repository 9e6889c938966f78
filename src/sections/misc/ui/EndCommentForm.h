#pragma once
// The form of the comment lines after the last section: one edit of several lines in the
// fixed-width font, whose lines are written as comment lines at the end of the file.

#include "ui/forms/TypedForm.h"
#include "sections/misc/EndComment.h"

class EndCommentForm : public TypedForm<EndComment> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1513;

    EndCommentForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);
};
