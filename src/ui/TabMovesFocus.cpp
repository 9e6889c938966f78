#include "ui/TabMovesFocus.h"
#include "ui/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextEdit>

namespace {

// Every widget is polished once before it is first shown, wherever and whenever it was made.
class TabMovesFocusFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* plain = qobject_cast<QPlainTextEdit*>(watched))
                plain->setTabChangesFocus(true);
            // A browser's Tab goes from link to link.
            else if (auto* rich = qobject_cast<QTextEdit*>(watched); rich && !qobject_cast<QTextBrowser*>(rich))
                rich->setTabChangesFocus(true);
            // A table's Tab would walk through every cell before it lets go; the arrow keys
            // move between the cells.
            else if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                view->setTabKeyNavigation(false);
            // A scrolled page (a form, a tall dialog) scrolls to the control that takes the
            // focus; the area itself would be a Tab stop that shows nothing.
            else if (auto* page = qobject_cast<QScrollArea*>(watched))
                page->setFocusPolicy(Qt::NoFocus);
        }
        return false;
    }
};

}  // namespace

void MakeTabMoveFocus()
{
    InstallOnApplication<TabMovesFocusFilter>();
}
