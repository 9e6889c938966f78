#pragma once
// A form or dialog as a user who works without the mouse meets it: Tab from its first control
// visits every enabled control it shows, in reading order, and comes back to the first; each
// stop is a control that shows that it has the focus; a dialog has one default button, which
// is not one that deletes, and Escape closes it as Cancel does.
// Header only: the support library itself has no Qt.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace KeyboardWalk {

// The control that stands for widget in the Tab order (an editable combo box for its edit, a
// spin box for its edit): the outermost one that forwards its focus down to widget.
inline QWidget* Stop(QWidget* widget)
{
    for (QWidget* above = widget ? widget->parentWidget() : nullptr; above; above = above->parentWidget())
        if (above->focusProxy() == widget || qobject_cast<QComboBox*>(above) || qobject_cast<QAbstractSpinBox*>(above))
            widget = above;
    return widget;
}

// A control that draws its focus (a frame, a cursor, a marked row or tab).
inline bool ShowsFocus(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QTabBar*>(widget);
}

// The controls under root the user can reach: shown, enabled, taking the focus by Tab.
inline std::vector<QWidget*> Reachable(QWidget* root)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root->window()) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy() || Stop(widget) != widget)
            continue;
        // A control inside a view (an open cell editor) is the view's business.
        bool inView = false;
        for (QWidget* above = widget->parentWidget(); above && above != root; above = above->parentWidget())
            inView = inView || qobject_cast<QAbstractItemView*>(above) != nullptr;
        if (!inView && widget->width() > 0 && widget->height() > 0)
            controls.push_back(widget);
    }
    return controls;
}

// Where widget stands on its page: inside a scrolled page, on the page (which moves as the
// focus scrolls it into view), else in its window.
inline QRect InWindow(const QWidget* widget)
{
    const QWidget* page = widget->window();
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget())
        if (const auto* scroll = qobject_cast<const QScrollArea*>(above); scroll && scroll->widget() &&
                                                                          scroll->widget()->isAncestorOf(widget)) {
            page = scroll->widget();
            break;
        }
    return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

inline std::string Name(const QWidget* widget)
{
    std::string name = widget->metaObject()->className();
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        caption = button->text();
    if (!caption.isEmpty())
        name += " \"" + caption.toStdString() + "\"";
    else if (!widget->objectName().isEmpty())
        name += " " + widget->objectName().toStdString();
    const QPoint at = InWindow(widget).topLeft();
    name += " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    return name;
}

// A radio button of a group (a button group, or the exclusive buttons of one parent) is reached
// through its group: Tab stops at the checked one (or the first), the arrows move within it.
inline const QObject* RadioGroup(const QWidget* widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (radio && radio->group())
        return radio->group();
    return radio && radio->autoExclusive() ? radio->parentWidget() : nullptr;
}

// Whether going from a to b goes back against the reading order: to a control wholly above a
// in the same column or to the left (not up to the top of a further column on the right), or
// to the left within the same line.
inline bool GoesBack(const QWidget* a, const QWidget* b)
{
    const QRect from = InWindow(a);
    const QRect to = InWindow(b);
    const bool sameLine = to.top() < from.bottom() && from.top() < to.bottom();
    if (sameLine)
        return to.right() < from.left();
    const bool above = to.bottom() <= from.top();
    return above && to.left() < from.right();
}

// Tab from the first control under root, as the user presses it, until the focus is back; the
// stops under root in the order they came. Stops once the walk has gone round twice.
inline std::vector<QWidget*> TabWalk(QWidget* root, QWidget* first)
{
    std::vector<QWidget*> stops;
    first->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const size_t most = 2 * static_cast<size_t>(root->window()->findChildren<QWidget*>().size()) + 8;
    for (size_t k = 0; k < most; ++k) {
        QWidget* focus = Stop(QApplication::focusWidget());
        if (!focus)
            break;
        if (root == focus || root->isAncestorOf(focus)) {
            if (!stops.empty() && focus == first)
                break;
            stops.push_back(focus);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return stops;
}

// Expects of root (a form, or a dialog): every reachable control visited by Tab in reading
// order, the walk back at the first, each stop showing its focus.
inline void ExpectTabWalk(QWidget* root, const std::string& what)
{
    root->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(root->window())) {
        ADD_FAILURE() << what << ": its window does not become active";
        return;
    }
    std::vector<QWidget*> reachable = Reachable(root);
    if (reachable.empty())
        return;
    // The first control in reading order: the walk starts where the user starts to read.
    QWidget* first = *std::min_element(reachable.begin(), reachable.end(), [](QWidget* a, QWidget* b) {
        const QRect ra = InWindow(a);
        const QRect rb = InWindow(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    const std::vector<QWidget*> stops = TabWalk(root, first);
    const std::set<QWidget*> visited(stops.begin(), stops.end());
    std::set<const QObject*> groupsVisited;
    for (QWidget* stop : stops)
        if (const QObject* group = RadioGroup(stop))
            groupsVisited.insert(group);
    for (QWidget* control : reachable) {
        const QObject* group = RadioGroup(control);
        EXPECT_TRUE(visited.count(control) != 0 || (group && groupsVisited.count(group) != 0))
            << what << ": Tab never reaches " << Name(control);
    }
    EXPECT_EQ(stops.size(), visited.size()) << what << ": Tab does not come back to " << Name(first);
    // Round the circle once: one step goes back, from the end of the page to its start.
    std::vector<std::string> back;
    for (size_t k = 0; k < stops.size(); ++k) {
        QWidget* next = stops[(k + 1) % stops.size()];
        if (GoesBack(stops[k], next))
            back.push_back("from " + Name(stops[k]) + " to " + Name(next));
    }
    if (back.size() > 1) {
        std::string steps;
        for (const std::string& step : back)
            steps += "\n  " + step;
        ADD_FAILURE() << what << ": Tab goes back more than once, from the end of the page to its start:" << steps;
    }
    for (QWidget* stop : stops)
        EXPECT_TRUE(ShowsFocus(stop)) << what << ": Tab stops at " << Name(stop) << ", which shows no focus";
}

// A dialog's Enter as it opens: one default button at most, which neither deletes nor drops
// anything. (A button with the focus is the default while it has it.)
inline void ExpectEnterKeepsData(QDialog* dialog, const std::string& what)
{
    std::vector<QPushButton*> defaults;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisibleTo(dialog) && button->isDefault())
            defaults.push_back(button);
    EXPECT_LE(defaults.size(), 1u) << what << ": more than one default button";
    for (QPushButton* button : defaults) {
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        for (const char* destroys : {"Delete", "Remove", "Clear", "Discard", "Overwrite"})
            EXPECT_FALSE(caption.startsWith(QLatin1String(destroys)))
                << what << ": Enter presses " << Name(button);
    }
}

// Escape closes the dialog as Cancel does.
inline void ExpectEscapeCancels(QDialog* dialog, const std::string& what)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible()) << what << ": Escape does not close it";
    // The program's dialogs end with the id of the button, Cancel's for Escape.
    constexpr int kCancel = 2;
    EXPECT_TRUE(dialog->result() == QDialog::Rejected || dialog->result() == kCancel)
        << what << ": Escape does not close it as Cancel (" << dialog->result() << ")";
}

}  // namespace KeyboardWalk
