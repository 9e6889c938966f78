/*
 * Installs on a list an event filter that turns three keys into clicks of the buttons beside it.
 * Qt offers a key first as ShortcutOverride and, once that is accepted, sends it again as
 * KeyPress; the filter claims the first and clicks on the second. The filter is the list's child
 * and is destroyed with it.
 */
#include "ui/ListButtonKeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

class ListButtonKeyFilter : public QObject {
public:
    ListButtonKeyFilter(QAbstractItemView* list, ListKeyButtons buttons)
        : QObject(list), m_remove(buttons.remove), m_add(buttons.add), m_edit(buttons.edit)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Delete on the number pad still counts, while Ctrl+Delete or Shift+Insert passes on to
        // the list.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        QAbstractButton* button = ButtonOf(key->key());
        if (!button)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // The list takes its keys before any shortcut of the window (Delete and Insert act on
            // the tree there).
            event->accept();
            return true;
        }
        auto* list = static_cast<QAbstractItemView*>(watched);
        if (list->isEnabled() && button->isEnabled())
            button->click();
        // The key is consumed even when nothing was clicked, so F2 beside a disabled Edit button
        // does not start the list's own editing.
        return true;
    }

private:
    QAbstractButton* ButtonOf(int key) const
    {
        switch (key) {
        case Qt::Key_Delete:
            return m_remove;
        case Qt::Key_Insert:
            return m_add;
        case Qt::Key_F2:
            return m_edit;
        default:
            return nullptr;
        }
    }

    // These turn null when a button is destroyed, and its key then goes to the list.
    QPointer<QAbstractButton> m_remove;
    QPointer<QAbstractButton> m_add;
    QPointer<QAbstractButton> m_edit;
};

} // namespace

void GiveListButtonKeys(QAbstractItemView* list, ListKeyButtons buttons)
{
    list->installEventFilter(new ListButtonKeyFilter(list, buttons));
}
