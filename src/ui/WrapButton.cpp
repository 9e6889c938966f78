/*
 * Measures and paints a check box or radio button whose caption can wrap. The size methods take
 * the platform's one-line hint, subtract the caption's width to get the fixed part around it, and
 * measure the wrapped caption in what is left. Painting leaves the indicator to the style and lays
 * the caption out beside it.
 */
#include "ui/WrapButton.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

namespace {

// What the style draws of each kind of button.
template <class Button>
struct Drawn;
template <>
struct Drawn<QCheckBox> {
    static constexpr QStyle::ControlElement kControl = QStyle::CE_CheckBox;
    static constexpr QStyle::SubElement kIndicator = QStyle::SE_CheckBoxIndicator;
    static constexpr QStyle::PixelMetric kSpacing = QStyle::PM_CheckBoxLabelSpacing;
};
template <>
struct Drawn<QRadioButton> {
    static constexpr QStyle::ControlElement kControl = QStyle::CE_RadioButton;
    static constexpr QStyle::SubElement kIndicator = QStyle::SE_RadioButtonIndicator;
    static constexpr QStyle::PixelMetric kSpacing = QStyle::PM_RadioButtonLabelSpacing;
};

// Shared by the drawing and the focus frame, so that the frame is measured on the same line
// breaks.
constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

template <class Button>
WrapButton<Button>::WrapButton(const QString& text, QWidget* parent) : Button(text, parent)
{
    // Narrower than its caption on one line, down to its longest word.
    QSizePolicy policy = this->sizePolicy();
    // Preferred lets a layout go below the one-line hint, as far as minimumSizeHint.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    this->setSizePolicy(policy);
}

template <class Button>
int WrapButton<Button>::ChromeWidth() const
{
    // With a hint 120 wide and a caption 95 wide on one line, 25 is left for the rest.
    return Button::sizeHint().width() - TextBounds(QWIDGETSIZE_MAX).width();
}

template <class Button>
QRect WrapButton<Button>::TextBounds(int width) const
{
    // heightForWidth passes zero or less when the button is no wider than its chrome, so at least
    // 1 is used.
    return this->fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
                                            Qt::AlignLeft | Qt::TextWordWrap, this->text());
}

template <class Button>
QSize WrapButton<Button>::minimumSizeHint() const
{
    int longest = 0;
    for (const QString& word : this->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = std::max(longest, this->fontMetrics().horizontalAdvance(word));
    const int width = ChromeWidth() + longest;
    return {std::min(width, Button::sizeHint().width()), heightForWidth(width)};
}

template <class Button>
int WrapButton<Button>::heightForWidth(int width) const
{
    const int oneLine = Button::sizeHint().height();
    const int lines = TextBounds(width - ChromeWidth()).height();
    // One text line is taken out of the one-line height and the wrapped text put in: 20 - 16 + 32
    // gives 36 for two lines of 16. An empty caption keeps the one-line height.
    return std::max(oneLine, oneLine - this->fontMetrics().height() + lines);
}

template <class Button>
void WrapButton<Button>::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the indicator alone, without the focus it would draw around an empty
    // caption (a faint ring); the caption follows on as many lines as it needs.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(Drawn<Button>::kControl, option);
    option.text = caption;
    QStyle* style = this->style();
    const QRect indicator = style->subElementRect(Drawn<Button>::kIndicator, &option, this);
    const int spacing = style->pixelMetric(Drawn<Button>::kSpacing, &option, this);
    // QRect::right() is the last pixel inside, hence the + 1: with an indicator ending at 12 and a
    // spacing of 4 the caption starts at 17, and a button 100 wide leaves it 83.
    const QRect area(indicator.right() + 1 + spacing, 0, this->width() - indicator.right() - 1 - spacing,
                     this->height());
    painter.drawItemText(area, kCaptionFlags, option.palette, this->isEnabled(), caption, QPalette::WindowText);
    if (!this->hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const QRect text = style->itemTextRect(this->fontMetrics(), area, kCaptionFlags, this->isEnabled(), caption);
    focus.rect = text.adjusted(-2, -1, 2, 1).intersected(this->rect());
    focus.backgroundColor = option.palette.color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

// The member bodies are in this source file, so each button type used elsewhere needs its
// instantiation here and a Drawn specialization above.
template class WrapButton<QCheckBox>;
template class WrapButton<QRadioButton>;
