#pragma once
// The part of a dialog that scrolls where the screen is too small for it (a long column of
// bits on a small or scaled screen). It asks for the whole size of its page, so that the page
// is shown whole wherever the screen has room, and needs only a few lines in a direction in
// which it scrolls. The buttons of the dialog stay outside it, always in sight.

#include <QScrollArea>

class ScrollBody : public QScrollArea {
public:
    // The body shows page; scrolling: the directions in which it may scroll.
    ScrollBody(QWidget* page, Qt::Orientations scrolling, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    Qt::Orientations m_scrolling;
};
