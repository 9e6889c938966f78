#pragma once
// A check box or radio button whose caption stands on one line wherever its layout has the
// room, and wraps at its blanks where the layout has less (a narrow window, a large scale
// factor). A button of the platform keeps its caption on one line and is cut where the line is
// too short. The style draws the indicator; the caption is drawn beside it on as many lines as
// it needs, and framed while the button has the focus, where the platform frames it, so that
// the keyboard user sees where the focus is.

#include <QCheckBox>
#include <QRadioButton>

template <class Button>
class WrapButton : public Button {
public:
    explicit WrapButton(const QString& text, QWidget* parent = nullptr);

    // The caption on one line; the least width gives it the width of its longest word.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click anywhere on the button and its caption, on however many lines.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    // The width the button takes beside its caption (indicator, spacing, margins).
    int ChromeWidth() const;
    // The caption laid out in width.
    QRect TextBounds(int width) const;
};

extern template class WrapButton<QCheckBox>;
extern template class WrapButton<QRadioButton>;
