#pragma once
// A label that stands on one line wherever its layout has the room, and wraps at its blanks
// where the layout has less (a narrow window, a large scale factor). A label that simply wraps
// would break its text into short lines even where the line has room.

#include <QLabel>

class WrapLabel : public QLabel {
public:
    explicit WrapLabel(const QString& text, QWidget* parent = nullptr);

    // The text on one line.
    QSize sizeHint() const override;
};
