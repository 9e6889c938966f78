/*
 * Paints a fixed start-up picture once, shows it centred on the primary screen, and takes it down
 * on a timeout or the first key or mouse press anywhere in the application. ShowSplash starts both
 * triggers, the timer and an application-wide event filter; both end in Hide, which closes and
 * thereby deletes the widget. It must therefore be created on the heap and not used after it has
 * closed.
 */
#include "app/CSplashWnd.h"

#include "app/CAboutDlg.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

CSplashWnd::CSplashWnd(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bitmap(MakePicture())
{
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_bitmap.size());
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
}

QPixmap CSplashWnd::MakePicture()
{
    QPixmap picture(420, 220);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(16, 48, 96));
    gradient.setColorAt(1, QColor(40, 96, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(36);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 30, picture.width(), 80), Qt::AlignCenter, QStringLiteral("TARNO"));
    QFont small = painter.font();
    small.setPointSize(11);
    // The font copied from the painter is still the bold title font, so bold has to be turned off.
    small.setBold(false);
    painter.setFont(small);
    painter.drawText(QRect(0, 110, picture.width(), 30), Qt::AlignCenter, QStringLiteral("EDS File Editor"));
    painter.drawText(QRect(0, 160, picture.width(), 30), Qt::AlignCenter, QString::fromLatin1(kVersionText));
    return picture;
}

void CSplashWnd::ShowSplash()
{
    // The owner is not shown yet while the program starts: centre on the screen.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect area = screen->availableGeometry();
        // A free area of 1920 by 1080 at the origin has its centre at (959, 539); less (209, 109),
        // the window goes to (750, 430).
        move(area.center() - rect().center());
    }
    qApp->installEventFilter(this);
    m_timer.start(m_nShowMilliseconds, this);
    show();
    // Paints at once, without waiting for the event loop, which start-up work may hold up.
    repaint();
}

void CSplashWnd::Hide()
{
    if (m_bHidden)
        return;
    m_bHidden = true;
    m_timer.stop();
    qApp->removeEventFilter(this);
    // Deletion is deferred to the event loop, so the members and the parent can still be used
    // below and in the calling handler.
    close();
    if (QWidget* owner = parentWidget())
        owner->update();
}

bool CSplashWnd::IsHidingInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        return true;
    default:
        return false;
    }
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer.timerId())
        Hide();
}

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bHidden && IsHidingInput(event)) {
        Hide();
        // The press that dismisses the splash is swallowed and does not reach the widget it was
        // meant for.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
