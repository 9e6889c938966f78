/*
 * Makes a pair of exclusive Yes and No buttons and sets it from a stored value. Make reports the
 * user's clicks through the callback; Show finds the pair by the id of its Yes button and changes
 * it without signals.
 */
#include "sections/ethernetip/ui/YesNoChoice.h"

#include "ui/TarnoDialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace YesNoChoice {

QWidget* Make(QWidget* parent, int yesId, int noId, std::function<void(bool yes)> chosen)
{
    auto* pair = new QWidget(parent);
    auto* yes = Named(new QRadioButton(QStringLiteral("Yes"), pair), yesId);
    auto* no = Named(new QRadioButton(QStringLiteral("No"), pair), noId);
    auto* group = new QButtonGroup(pair);
    group->addButton(yes);
    group->addButton(no);
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(yes);
    layout->addWidget(no);
    layout->addStretch();
    // clicked comes from a click and not from setChecked, so loading a value does not call back.
    // With pair as the context, the connection ends with it.
    QObject::connect(yes, &QRadioButton::clicked, pair, [chosen] { chosen(true); });
    QObject::connect(no, &QRadioButton::clicked, pair, [chosen] { chosen(false); });
    return pair;
}

void Show(QWidget* form, int yesId, bool yes)
{
    auto* button = form->findChild<QRadioButton*>(QString::number(yesId));
    if (!button)
        return;
    const QSignalBlocker hold(button);
    if (yes) {
        button->setChecked(true);
        return;
    }
    // The other button of the pair is No.
    for (QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>())
        if (other != button) {
            // Checking No makes the group uncheck Yes, whose signals are already held.
            const QSignalBlocker holdOther(other);
            other->setChecked(true);
        }
}

}  // namespace YesNoChoice
