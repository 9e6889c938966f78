#pragma once
// Whether forms and dialogs fit the screen the test runs on, as the user sees them there.
//
// The fit tests run once per screen that users have (tests/CMakeLists.txt): the screenless
// platform is told the screen's size in pixels (tests/data/screens/) and, for the large one,
// the scale factor 2 of a high-density display, exactly as the program runs there. The main
// window and the document window are maximized on that screen; then a form needs no
// horizontal scroll bar, a dialog is no larger than the screen and shows every button, no
// button, label, check box, radio button, combo box or column title is cut (each as wide as
// its text on one line, or wrapped at that width), and every list shows its rows at the
// height of one text line.
// Header only: the support library itself has no Qt.

#include "app/CChildFrame.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "support/FormDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableView>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ScreenFit {

inline QScreen* Screen()
{
    return QGuiApplication::primaryScreen();
}

// The screen as the user names it: its pixels, and the scale factor where it is not 1
// ("1366x768", "1600x1000 at scale 2").
inline std::string ScreenName()
{
    const QScreen* screen = Screen();
    const qreal scale = screen->devicePixelRatio();
    const QSize pixels = screen->size() * scale;
    std::string name = std::to_string(pixels.width()) + "x" + std::to_string(pixels.height());
    if (scale != 1.0)
        name += " at scale " + std::to_string(static_cast<int>(std::lround(scale)));
    return name;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Maximizes the main window of frame on its screen, and the document window of frame in it.
inline void Maximize(CChildFrame* frame)
{
    if (!frame)
        return;
    frame->window()->showMaximized();
    if (auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget()))
        window->showMaximized();
    Settle();
}

// The control id of a widget and the text of a button or label, for a failure.
inline std::string NameOf(const QWidget& widget)
{
    std::string name = widget.objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        name += " \"" + button->text().toStdString() + "\"";
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        name += " \"" + label->text().toStdString() + "\"";
    return name;
}

// The buttons under root that the user sees and that are smaller than their text needs: a
// button of the platform needs the width of its whole caption (its size hint), one whose
// caption wraps the width of its longest word and the height of its lines there.
inline std::vector<std::string> CutButtons(const QWidget* root)
{
    std::vector<std::string> cut;
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        const int needed = button->hasHeightForWidth() ? button->minimumSizeHint().width() : button->sizeHint().width();
        if (button->width() < needed ||
            (button->hasHeightForWidth() && button->height() < button->heightForWidth(button->width())))
            cut.push_back(NameOf(*button) + " is " + std::to_string(button->width()) + "x" +
                          std::to_string(button->height()) + " of " + std::to_string(needed));
    }
    return cut;
}

// The combo boxes under root that the user sees and that are narrower than their size hint:
// the box cuts the text of its longest item (or of the one it shows).
inline std::vector<std::string> CutComboBoxes(const QWidget* root)
{
    std::vector<std::string> cut;
    for (const QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(root))
            continue;
        const int needed = box->sizeHint().width();
        if (box->width() < needed)
            cut.push_back(box->objectName().toStdString() + " \"" + box->currentText().toStdString() + "\" is " +
                          std::to_string(box->width()) + " wide of " + std::to_string(needed));
    }
    return cut;
}

// How much of widget the user sees across and down: its rectangle clipped by each of its
// parents up to root. A widget above or below the viewport of a scroll area is seen as the user
// scrolls it into sight (it is not cut); one beyond the viewport's right edge is cut.
inline QSize SeenSize(const QWidget* widget, const QWidget* root)
{
    QRect seen = widget->rect();
    const QWidget* at = widget;
    for (const QWidget* parent = widget->parentWidget(); parent && at != root; at = parent, parent = parent->parentWidget()) {
        seen.translate(at->pos());
        const QRect room = parent->rect();
        // The user scrolls a widget below or above the viewport into sight.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent)
            seen.moveTop(std::clamp(seen.top(), 0, std::max(0, room.height() - seen.height())));
        seen = seen.intersected(room);
        if (seen.isEmpty())
            return {};
    }
    return seen.size();
}

// The widget's text as the user reads it, for a failure.
inline std::string TextOf(const QWidget& widget)
{
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        return widget.objectName().toStdString() + " \"" + box->currentText().toStdString() + "\"";
    return NameOf(widget);
}

// The labels, check boxes, radio buttons and combo boxes under root that the user sees and whose
// text is not whole: one that stays on one line needs the width of its size hint; one that wraps
// the width of its longest word, and the height of its lines at the width it has. Each is judged
// as much of it as shows, inside its parents.
inline std::vector<std::string> CutTexts(const QWidget* root)
{
    std::vector<std::string> cut;
    auto judge = [&](const QWidget* widget, bool wraps) {
        if (!widget->isVisible())
            return;
        const QSize seen = SeenSize(widget, root);
        const int width = wraps ? widget->minimumSizeHint().width() : widget->sizeHint().width();
        const int height = wraps ? widget->heightForWidth(widget->width()) : widget->sizeHint().height();
        // A control may stand shorter than its hint (a grid row of buttons); its text keeps
        // one line of the font.
        const int line = wraps ? height : std::min(height, widget->fontMetrics().height());
        if (seen.width() < width || seen.height() < line)
            cut.push_back(std::string(widget->metaObject()->className()) + " " + TextOf(*widget) + " shows " +
                          std::to_string(seen.width()) + "x" + std::to_string(seen.height()) + " of " +
                          std::to_string(width) + "x" + std::to_string(line));
    };
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (!label->text().isEmpty() && !qobject_cast<const QComboBox*>(label->parentWidget()))
            judge(label, label->wordWrap());
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if ((qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) &&
            !button->text().isEmpty())
            judge(button, button->hasHeightForWidth());
    for (const QComboBox* box : root->findChildren<QComboBox*>())
        judge(box, false);
    return cut;
}

// The column titles of the lists under root that the user sees and that are cut: a column
// narrower than its title, or a title beyond the list's right edge (or its parents').
inline std::vector<std::string> CutColumnTitles(const QWidget* root)
{
    std::vector<std::string> cut;
    for (const QHeaderView* header : root->findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        const int seen = SeenSize(header, root).width();
        for (int section = 0; section < header->count(); ++section) {
            const int size = header->sectionSize(section);
            if (header->isSectionHidden(section) || size == 0)
                continue;
            const int title = header->sectionSizeHint(section);
            const int left = header->sectionViewportPosition(section);
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (size < title || left + title > seen)
                cut.push_back(header->parentWidget()->objectName().toStdString() + " \"" + text.toStdString() +
                              "\" is " + std::to_string(size) + " of " + std::to_string(title) + " at " +
                              std::to_string(left) + " in " + std::to_string(seen));
        }
    }
    return cut;
}

// The lists under root whose rows are taller than one text line: a list of N rows shows at
// least as many as its visible height holds in rows of one line (all N where they fit).
inline std::vector<std::string> TallRowLists(const QWidget* root)
{
    std::vector<std::string> tall;
    for (const QAbstractItemView* list : root->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = list->model();
        if (!list->isVisibleTo(root) || !model || qobject_cast<const QHeaderView*>(list) ||
            qobject_cast<const QComboBox*>(list->parentWidget()))
            continue;
        const int rows = model->rowCount(list->rootIndex());
        const QRect room = list->viewport()->rect();
        const int holds = room.height() / ValueList::OneLineRowHeight(list);
        const int wanted = std::min(rows, holds);
        int shown = 0;
        for (int row = 0; row < rows && shown < wanted; ++row) {
            QRect at;
            if (const auto* table = qobject_cast<const QTableView*>(list)) {
                if (table->isRowHidden(row))
                    continue;
                at = QRect(0, table->rowViewportPosition(row), 1, table->rowHeight(row));
            } else {
                at = list->visualRect(model->index(row, 0, list->rootIndex()));
                at.setLeft(0);
                at.setWidth(1);
            }
            if (at.isValid() && room.contains(at))
                ++shown;
        }
        if (shown < wanted)
            tall.push_back(list->objectName().toStdString() + " shows " + std::to_string(shown) + " of " +
                           std::to_string(rows) + " rows in " + std::to_string(room.height()) + " px (" +
                           std::to_string(wanted) + " of one line)");
    }
    return tall;
}

// Whether widget lies inside a scroll area below root (the user scrolls to it).
inline bool InScrollArea(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != root; parent = parent->parentWidget())
        if (qobject_cast<const QScrollArea*>(parent))
            return true;
    return false;
}

// The controls under root that need the most width, widest first: what to look at in a form
// that does not fit.
inline std::string WidestControls(const QWidget* root, size_t count = 4)
{
    std::vector<std::pair<int, const QWidget*>> widths;
    for (const QWidget* widget : root->findChildren<QWidget*>())
        if (widget->isVisibleTo(root) &&
            (widget->findChildren<QWidget*>().empty() || qobject_cast<const QComboBox*>(widget)))
            widths.emplace_back(widget->minimumSizeHint().expandedTo(widget->minimumSize()).width(), widget);
    std::stable_sort(widths.begin(), widths.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string text;
    for (size_t k = 0; k < widths.size() && k < count; ++k)
        text += (k ? ", " : "") + std::string(widths[k].second->metaObject()->className()) + " " +
                NameOf(*widths[k].second) + " " + std::to_string(widths[k].first);
    return text;
}

// The scroll areas of the form pane, and inside the form, that scroll sideways.
inline std::vector<std::string> SidewaysScrolls(const QWidget* pane, const QWidget* form)
{
    std::vector<std::string> scrolling;
    std::vector<const QScrollArea*> areas;
    if (const auto* scroll = qobject_cast<const QScrollArea*>(pane))
        areas.push_back(scroll);
    for (const QScrollArea* scroll : form->findChildren<QScrollArea*>())
        areas.push_back(scroll);
    for (const QScrollArea* scroll : areas)
        if (scroll->isVisibleTo(pane->window()) && scroll->horizontalScrollBar()->isVisible())
            scrolling.push_back(scroll->objectName().toStdString() + ": " +
                                std::to_string(scroll->widget() ? scroll->widget()->minimumSizeHint().width() : 0) +
                                " wide in " + std::to_string(scroll->viewport()->width()));
    return scrolling;
}

// Tab leaves every multi-line box that root shows: a Tab pressed in one types no TAB character
// (Qt hands it on to the next control). Answers the boxes that would take one. (Asked of the
// box, not pressed: the focus leaving a box commits the form, which may build its rows anew.)
inline std::vector<std::string> BoxesThatTypeTab(QWidget* root)
{
    std::vector<std::string> typed;
    for (QPlainTextEdit* box : root->findChildren<QPlainTextEdit*>())
        if (box->isVisibleTo(root) && !box->isReadOnly() && !box->tabChangesFocus())
            typed.push_back(NameOf(*box));
    for (QTextEdit* box : root->findChildren<QTextEdit*>())
        if (box->isVisibleTo(root) && !box->isReadOnly() && !box->tabChangesFocus())
            typed.push_back(NameOf(*box));
    return typed;
}

// The form that frame shows fits its pane: no horizontal scroll bar (a tall form scrolls
// down), and no button cut. With TARNO_FORM_SHOTS set, the form and any page it scrolls
// are saved there.
inline void ExpectFormFits(CChildFrame* frame, const std::string& what = std::string())
{
    ASSERT_NE(frame, nullptr);
    Settle();
    QWidget* form = frame->GetRightPane();
    ASSERT_NE(form, nullptr);
    const std::string name = form->objectName().toStdString() + (what.empty() ? "" : " (" + what + ")") + " on " +
                             ScreenName();
    FormDriver::Shot(form);
    for (QScrollArea* scroll : form->findChildren<QScrollArea*>())
        FormDriver::Shot(scroll->widget());
    const QWidget* pane = frame->findChild<QScrollArea*>(QStringLiteral("formScroll"));
    ASSERT_NE(pane, nullptr) << name;
    EXPECT_EQ(SidewaysScrolls(pane, form), std::vector<std::string>()) << name << "; widest: " << WidestControls(form);
    EXPECT_EQ(CutButtons(form), std::vector<std::string>()) << name;
    EXPECT_EQ(CutComboBoxes(form), std::vector<std::string>()) << name;
    EXPECT_EQ(CutTexts(form), std::vector<std::string>()) << name;
    EXPECT_EQ(CutColumnTitles(form), std::vector<std::string>()) << name;
    EXPECT_EQ(TallRowLists(form), std::vector<std::string>()) << name;
    EXPECT_EQ(BoxesThatTypeTab(form), std::vector<std::string>()) << name;
}

// The dialog being shown fits its screen: it lies inside the screen's free area, every button
// it shows lies inside it (or in a part of it that scrolls), and no button is cut.
inline void ExpectDialogFits(QWidget* dialog, const std::string& what = std::string())
{
    ASSERT_NE(dialog, nullptr);
    Settle();
    const std::string name = (what.empty() ? dialog->metaObject()->className() : what) + std::string(" \"") +
                             dialog->windowTitle().toStdString() + "\" on " + ScreenName();
    FormDriver::Shot(dialog);
    const QRect screen = dialog->screen()->availableGeometry();
    const QRect frame = dialog->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << name << ": " << frame.width() << "x" << frame.height() << " at "
                                        << frame.x() << "," << frame.y() << " on " << screen.width() << "x"
                                        << screen.height() << "; widest: " << WidestControls(dialog);
    std::vector<std::string> outside;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(dialog) || InScrollArea(button, dialog))
            continue;
        const QRect at(button->mapTo(dialog, QPoint(0, 0)), button->size());
        if (!dialog->rect().contains(at))
            outside.push_back(NameOf(*button));
    }
    EXPECT_EQ(outside, std::vector<std::string>()) << name;
    EXPECT_EQ(CutButtons(dialog), std::vector<std::string>()) << name;
    EXPECT_EQ(CutComboBoxes(dialog), std::vector<std::string>()) << name;
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>()) << name;
    EXPECT_EQ(CutColumnTitles(dialog), std::vector<std::string>()) << name;
    EXPECT_EQ(TallRowLists(dialog), std::vector<std::string>()) << name;
    EXPECT_EQ(BoxesThatTypeTab(dialog), std::vector<std::string>()) << name;
}

// Shows every item of items in turn in frame, maximized on the screen: each form fits
// (ExpectFormFits).
inline void ExpectFormsFit(CChildFrame* frame, const std::vector<EDSItem*>& items)
{
    Maximize(frame);
    for (EDSItem* item : items) {
        frame->ShowItemForm(item, true);
        ExpectFormFits(frame);
    }
}

// open makes a document window and names the items to show in it (ExpectFormsFit); the window
// is closed again, unsaved.
inline void ExpectFormsFitTheScreen(const std::function<CChildFrame*(std::vector<EDSItem*>&)>& open)
{
    std::vector<EDSItem*> items;
    CChildFrame* frame = open(items);
    ASSERT_NE(frame, nullptr);
    ExpectFormsFit(frame, items);
    frame->GetDocument()->SetModifiedFlag(false);
    frame->parentWidget()->close();
    Settle();
}

}  // namespace ScreenFit
