#include "app/ShrinkComboBox.h"

#include <QStyleOptionComboBox>

#include <algorithm>

QSize ShrinkComboBox::minimumSizeHint() const
{
    // Room for this many characters of the item chosen, beside the arrow.
    constexpr int kLeastCharacters = 12;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().averageCharWidth() * kLeastCharacters, fontMetrics().height());
    const QSize least = style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
    const QSize hint = QComboBox::minimumSizeHint();
    return {std::min(hint.width(), least.width()), hint.height()};
}
