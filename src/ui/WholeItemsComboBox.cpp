#include "ui/WholeItemsComboBox.h"

#include <QEvent>
#include <QHelpEvent>
#include <QSizePolicy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace {

// Shows the text of the item chosen as the box's tool tip while the box cuts it.
class CutItemTip : public QObject {
public:
    explicit CutItemTip(QComboBox* box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !m_box->toolTip().isEmpty())
            return false;
        const QString text = m_box->currentText();
        QStyleOptionComboBox option;
        option.initFrom(m_box);
        option.editable = m_box->isEditable();
        const int room =
            m_box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_box).width();
        if (text.isEmpty() || m_box->fontMetrics().horizontalAdvance(text) <= room) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
        return true;
    }

private:
    QComboBox* m_box;
};

}  // namespace

WholeItemsComboBox::WholeItemsComboBox(QWidget* parent) : QComboBox(parent)
{
    AskForWholeItems(this);
}

void AskForWholeItems(QComboBox* box, int mostCharacters)
{
    // The size hint counts every item, also those filled after the box was first shown; a
    // policy that never shrinks makes the hint the least width a layout gives. (The open list
    // is as wide as the longest item in either case.)
    if (mostCharacters > 0) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(mostCharacters);
        box->installEventFilter(new CutItemTip(box));
    } else {
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    QSizePolicy policy = box->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Minimum);
    box->setSizePolicy(policy);
}
