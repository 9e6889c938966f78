#pragma once
// A radio button whose caption stands on one line wherever its layout has the room, and wraps
// at its blanks where the layout has less (a narrow window, a large scale factor), as
// WrapCheckBox does for a check box. With the focus, its caption is framed as the platform
// frames the caption of a radio button, so that the keyboard user sees where the focus is.

#include <QRadioButton>

class WrapRadioButton : public QRadioButton {
public:
    explicit WrapRadioButton(const QString& text, QWidget* parent = nullptr);

    // The caption on one line; the least width gives it the width of its longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click anywhere on the button and its caption, on however many lines.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // The width the button takes beside its caption (indicator, spacing, margins).
    int ChromeWidth() const;
    // The caption laid out in width.
    QRect TextBounds(int width) const;
};
