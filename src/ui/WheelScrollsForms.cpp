#include "ui/WheelScrollsForms.h"
#include "ui/ApplicationFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>

namespace {

// The list or spin box that widget is, or is a part of (the edit of a spin box or of an
// editable list); null for any other widget. Never looks past the widget's window: the open
// list of a box is a window of its own.
QWidget* ValueControlOf(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

bool InPopup(const QWidget& widget)
{
    return widget.window()->windowType() == Qt::Popup;
}

class WheelScrollsFormsFilter : public QObject {
public:
    explicit WheelScrollsFormsFilter(QApplication* app) : QObject(app)
    {
        // The focus leaving the box ends it; its own open list takes the focus for a while.
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (m_clicked && (!now || (now != m_clicked && !m_clicked->isAncestorOf(now) && !InPopup(*now))))
                m_clicked = nullptr;
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Polish:
            // The wheel gives a list no focus either: the focus is where the user put it.
            if (ValueControlOf(widget) == widget && widget->focusPolicy() == Qt::WheelFocus)
                widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        case QEvent::MouseButtonPress:
            // A click in the open list of a box leaves the box clicked into.
            if (!InPopup(*widget))
                m_clicked = ValueControlOf(widget);
            return false;
        case QEvent::Wheel:
            return OnWheel(widget, static_cast<QWheelEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool OnWheel(QWidget* widget, QWheelEvent* wheel)
    {
        QWidget* control = ValueControlOf(widget);
        if (control && control == m_clicked)
            return false;
        // Whatever else the wheel turns, the form or a list, moves the boxes under the pointer:
        // the one clicked before waits for another click. The open list of a box is no
        // reason, as the box is still what the user works in.
        if (!InPopup(*widget))
            m_clicked = nullptr;
        if (!control)
            return false;
        // The parents of the box get the wheel, the nearest first, as if the box were not
        // there: one of them (a scroll area) takes it.
        for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            QWheelEvent passed(parent->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                               wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                               wheel->phase(), wheel->inverted(), wheel->source());
            passed.ignore();
            QCoreApplication::sendEvent(parent, &passed);
            if (passed.isAccepted() || parent->isWindow())
                break;
        }
        return true;
    }

    QPointer<QWidget> m_clicked;
};

}  // namespace

void MakeWheelScrollForms()
{
    InstallOnApplication<WheelScrollsFormsFilter>();
}
