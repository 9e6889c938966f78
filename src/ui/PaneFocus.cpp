#include "ui/PaneFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

constexpr const char* kPaneProperty = "tarnoPane";
// The width of the frame, in pixels.
constexpr int kFrameWidth = 2;

// The frame: a child of the pane, as large as it and above its other children, that draws only
// its edge and lets the mouse through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* pane) : QWidget(pane)
    {
        setObjectName(QStringLiteral("paneFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect area = rect();
        painter.fillRect(QRect(area.left(), area.top(), area.width(), kFrameWidth), colour);
        painter.fillRect(QRect(area.left(), area.bottom() - kFrameWidth + 1, area.width(), kFrameWidth), colour);
        painter.fillRect(QRect(area.left(), area.top(), kFrameWidth, area.height()), colour);
        painter.fillRect(QRect(area.right() - kFrameWidth + 1, area.top(), kFrameWidth, area.height()), colour);
    }
};

// Follows the focus of the whole application and puts the frame round the pane that holds it.
class PaneFocusWatch : public QObject {
public:
    explicit PaneFocusWatch(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    }

    QWidget* Pane() const { return m_frame && m_frame->isVisible() ? m_pane.data() : nullptr; }

    void Follow(QWidget* focus)
    {
        QWidget* pane = nullptr;
        for (QWidget* widget = focus; widget; widget = widget->parentWidget()) {
            if (widget->property(kPaneProperty).toBool()) {
                pane = widget;
                break;
            }
            if (widget->isWindow())
                break;
        }
        if (pane != m_pane) {
            if (m_pane)
                m_pane->removeEventFilter(this);
            m_pane = pane;
            if (pane)
                pane->installEventFilter(this);
        }
        Place();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pane) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::ChildAdded:
                Place();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void Place()
    {
        // Making the frame adds a child to the pane, which asks for this again.
        if (m_placing)
            return;
        m_placing = true;
        PlaceFrame();
        m_placing = false;
    }

    void PlaceFrame()
    {
        if (!m_pane) {
            if (m_frame)
                m_frame->hide();
            return;
        }
        if (!m_frame)
            m_frame = new FocusFrame(m_pane);
        else if (m_frame->parentWidget() != m_pane)
            m_frame->setParent(m_pane);
        m_frame->setGeometry(m_pane->rect());
        m_frame->raise();
        m_frame->show();
    }

    QPointer<QWidget> m_pane;
    QPointer<FocusFrame> m_frame;
    bool m_placing = false;
};

PaneFocusWatch* Watch()
{
    // Goes with the application object: a later one gets a watch of its own.
    static QPointer<PaneFocusWatch> watch;
    if (!watch && qApp)
        watch = new PaneFocusWatch(qApp);
    return watch;
}

// Whether Tab stops at widget, inside form.
bool TakesTab(const QWidget* widget, const QWidget* form)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && widget->isEnabled() &&
           widget->isVisibleTo(form);
}

// A button that acts (opens an editor, runs a command) rather than holding a value.
bool OnlyActs(QWidget* widget)
{
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && !button->isCheckable();
}

}  // namespace

void MarkPane(QWidget* pane)
{
    if (!pane)
        return;
    pane->setProperty(kPaneProperty, true);
    if (PaneFocusWatch* watch = Watch(); watch && pane->isAncestorOf(QApplication::focusWidget()))
        watch->Follow(QApplication::focusWidget());
}

QWidget* PaneWithFocusFrame()
{
    PaneFocusWatch* watch = Watch();
    return watch ? watch->Pane() : nullptr;
}

QWidget* FirstField(QWidget* form)
{
    if (!form)
        return nullptr;
    QWidget* firstStop = nullptr;
    for (QWidget* widget = form->nextInFocusChain(); widget && widget != form; widget = widget->nextInFocusChain()) {
        if (!form->isAncestorOf(widget) || !TakesTab(widget, form))
            continue;
        if (!OnlyActs(widget))
            return widget;
        if (!firstStop)
            firstStop = widget;
    }
    return firstStop;
}

void FocusFirstField(QWidget* form)
{
    if (!form)
        return;
    QWidget* field = FirstField(form);
    (field ? field : form)->setFocus(Qt::TabFocusReason);
}
