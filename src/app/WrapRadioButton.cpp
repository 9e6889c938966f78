#include "app/WrapRadioButton.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

WrapRadioButton::WrapRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // Narrower than its caption on one line, down to its longest word.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapRadioButton::ChromeWidth() const
{
    return QRadioButton::sizeHint().width() - TextBounds(QWIDGETSIZE_MAX).width();
}

QRect WrapRadioButton::TextBounds(int width) const
{
    return fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
                                      Qt::AlignLeft | Qt::TextWordWrap, text());
}

QSize WrapRadioButton::minimumSizeHint() const
{
    int longest = 0;
    for (const QString& word : text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    const int width = ChromeWidth() + longest;
    return {std::min(width, QRadioButton::sizeHint().width()), heightForWidth(width)};
}

int WrapRadioButton::heightForWidth(int width) const
{
    const int oneLine = QRadioButton::sizeHint().height();
    const int lines = TextBounds(width - ChromeWidth()).height();
    return std::max(oneLine, oneLine - fontMetrics().height() + lines);
}

void WrapRadioButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the indicator alone; the caption follows on as many lines as it needs.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);
    option.text = caption;
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const QRect area(indicator.right() + 1 + spacing, 0, width() - indicator.right() - 1 - spacing, height());
    painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, option.palette, isEnabled(),
                         caption, QPalette::WindowText);
    if (!hasFocus())
        return;
    // The frame of the focus around the caption, where the platform's radio button has it
    // (the style draws it once the keyboard has moved the focus in the window).
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const QRect text = style()->itemTextRect(fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                             isEnabled(), caption);
    focus.rect = text.adjusted(-2, -1, 2, 1).intersected(rect());
    focus.backgroundColor = option.palette.color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
