/*
 * Two auto-repeating arrow buttons change the number in a line edit by one per click. Both go
 * through Step, which reads the edit's text afresh, so a number typed in between is what gets
 * stepped.
 */
#include "ui/UpDownControl.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDownControl::UpDownControl(QLineEdit* buddy, QWidget* parent) : QWidget(parent), m_buddy(buddy)
{
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    up->setFixedSize(18, 12);
    down->setFixedSize(18, 12);
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
}

void UpDownControl::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void UpDownControl::Step(int delta)
{
    bool ok = false;
    long long value = m_buddy->text().toLongLong(&ok);
    // An empty text, or a number too large for long long, gives the minimum itself, without the
    // step.
    if (!ok)
        value = m_minimum;
    else
        value += delta;
    // With a range of 0 to 100, a typed 500 becomes 100 on either arrow. std::clamp needs a
    // minimum no greater than the maximum.
    value = std::clamp<long long>(value, m_minimum, m_maximum);
    m_buddy->setText(QString::number(value));
}
