/*
 * Shows a splash window over an owner and checks how it ends, either by a key press sent to
 * another widget, which then never gets the key, or by its own timer once an event loop runs.
 */
#include "app/CSplashWnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(CSplashWndTest, TheFirstKeyHidesTheSplashAndIsSwallowed)
{
    QWidget owner;
    QLineEdit edit(&owner);
    owner.show();
    QPointer<CSplashWnd> splash = new CSplashWnd(&owner);
    splash->ShowSplash();
    EXPECT_TRUE(splash->isVisible());

    QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&edit, &first);
    EXPECT_EQ(edit.text(), QString());
    // No event loop runs in this test, so the deferred deletion has to be flushed by hand before
    // the QPointer can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());

    QKeyEvent second(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QApplication::sendEvent(&edit, &second);
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
}

TEST(CSplashWndTest, GoesAwayByItselfAndTakesOnlyPresses)
{
    QWidget owner;
    QPointer<CSplashWnd> splash = new CSplashWnd(&owner);
    splash->m_nShowMilliseconds = 20;
    splash->ShowSplash();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(CSplashWnd::IsHidingInput(&release));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    EXPECT_TRUE(CSplashWnd::IsHidingInput(&press));

    QEventLoop loop;
    // Waiting 200 ms leaves the 20 ms splash ample time to expire.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}
