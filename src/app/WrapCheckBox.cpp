#include "app/WrapCheckBox.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

WrapCheckBox::WrapCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Narrower than its caption on one line, down to its longest word.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapCheckBox::ChromeWidth() const
{
    return QCheckBox::sizeHint().width() - TextBounds(QWIDGETSIZE_MAX).width();
}

QRect WrapCheckBox::TextBounds(int width) const
{
    return fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), QWIDGETSIZE_MAX),
                                      Qt::AlignLeft | Qt::TextWordWrap, text());
}

QSize WrapCheckBox::minimumSizeHint() const
{
    int longest = 0;
    for (const QString& word : text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    const int width = ChromeWidth() + longest;
    return {std::min(width, QCheckBox::sizeHint().width()), heightForWidth(width)};
}

int WrapCheckBox::heightForWidth(int width) const
{
    const int oneLine = QCheckBox::sizeHint().height();
    const int lines = TextBounds(width - ChromeWidth()).height();
    return std::max(oneLine, oneLine - fontMetrics().height() + lines);
}

void WrapCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the box alone; the caption follows on as many lines as it needs.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, option);
    option.text = caption;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect area(box.right() + 1 + spacing, 0, width() - box.right() - 1 - spacing, height());
    painter.drawItemText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, option.palette, isEnabled(),
                         caption, QPalette::WindowText);
    if (!hasFocus())
        return;
    // The frame of the focus around the caption, where the platform's check box has it: a box
    // drawn without its caption would show the focus only as a faint ring.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    const QRect text = style()->itemTextRect(fontMetrics(), area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                             isEnabled(), caption);
    focus.rect = text.adjusted(-2, -1, 2, 1).intersected(rect());
    focus.backgroundColor = option.palette.color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
