#pragma once
// Opens a drop-down list as the user does (its window active, the list given the focus, the list
// dropped) and closes it with Escape, then gives the focus to another control: the user looked
// and chose nothing.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace ListEscape {

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Answers whether the list opened and closed again; then is where the focus goes afterwards
// (none: it stays on the list).
inline bool OpenAndEscape(QComboBox* list, QWidget* then = nullptr)
{
    QWidget* window = list->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    list->setFocus(Qt::MouseFocusReason);
    Settle();
    list->showPopup();
    Settle();
    QWidget* popup = list->view() ? list->view()->window() : nullptr;
    if (!popup || !popup->isVisible())
        return false;
    QTest::keyClick(list->view(), Qt::Key_Escape);
    Settle();
    const bool closed = !popup->isVisible();
    if (!closed)
        list->hidePopup();
    if (then)
        then->setFocus(Qt::MouseFocusReason);
    Settle();
    return closed;
}

}  // namespace ListEscape
