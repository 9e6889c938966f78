#pragma once
// A check box whose caption stands on one line wherever its layout has the room, and wraps at
// its blanks where the layout has less (a narrow window, a large scale factor). A check box
// of the platform keeps its caption on one line and is cut where the line is too short.

#include <QCheckBox>

class WrapCheckBox : public QCheckBox {
public:
    explicit WrapCheckBox(const QString& text, QWidget* parent = nullptr);

    // The caption on one line; the least width gives it the width of its longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click anywhere on the box and its caption, on however many lines.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // The width the box takes beside its caption (indicator, spacing, margins).
    int ChromeWidth() const;
    // The caption laid out in width.
    QRect TextBounds(int width) const;
};
