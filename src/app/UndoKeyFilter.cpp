/*
 * Decides whether an undo or redo key pressed in a text control of one window acts on the
 * control's text or goes to the window's action. Qt sends a ShortcutOverride first, where
 * accepting claims the key for the control, and a claimed key then arrives as a KeyPress.
 * eventFilter works out its answer afresh for both events, so they agree as long as the typing
 * state does not change in between. The constructor does not install the filter; its creator has
 * to.
 */
#include "app/UndoKeyFilter.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Tests the same three control types as CanTakeBack, so a new type has to be added to both, and to
// TextControlOf.
void TakeBack(QObject* control, bool redo)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        redo ? line->redo() : line->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        redo ? plain->redo() : plain->undo();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        redo ? rich->redo() : rich->undo();
}

}  // namespace

// The window is the parent and deletes the filter. Both actions are held by reference and must
// outlive its last event.
UndoKeyFilter::UndoKeyFilter(QWidget& window, QAction& undo, QAction& redo, std::function<bool()> typing)
    : QObject(&window), m_window(window), m_undo(undo), m_redo(redo), m_typing(std::move(typing))
{
}

QObject* UndoKeyFilter::TextControlOf(QObject* focus)
{
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
        return focus;
    // The edit is looked up as a child because the spin box's own accessor for it is protected.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        return spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    // Null when the combo box is not editable, and eventFilter then leaves the key alone.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    return nullptr;
}

bool UndoKeyFilter::CanTakeBack(QObject* control, bool redo)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return !line->isReadOnly() && (redo ? line->isRedoAvailable() : line->isUndoAvailable());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return !plain->isReadOnly() && plain->isUndoRedoEnabled() &&
               (redo ? plain->document()->isRedoAvailable() : plain->document()->isUndoAvailable());
    if (auto* rich = qobject_cast<QTextEdit*>(control))
        return !rich->isReadOnly() && rich->isUndoRedoEnabled() &&
               (redo ? rich->document()->isRedoAvailable() : rich->document()->isUndoAvailable());
    return false;
}

int UndoKeyFilter::KindOf(const QKeyEvent& key) const
{
    // Holds the key with its modifiers, so only an exact match counts. A key that both actions
    // carry is taken as undo.
    const QKeySequence pressed(key.keyCombination());
    if (m_undo.shortcuts().contains(pressed))
        return 1;
    if (m_redo.shortcuts().contains(pressed))
        return 2;
    return 0;
}

bool UndoKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    // A dialog is its own window(), so keys pressed in it fail this test and pass through
    // untouched.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int kind = KindOf(*key);
    QObject* control = kind ? TextControlOf(watched) : nullptr;
    if (!control)
        return false;
    const bool redo = kind == 2;
    const bool ownTyping = m_typing && m_typing() && CanTakeBack(control, redo);
    // The control's own key binding (Ctrl+Y is the document's Redo on every desktop, but no
    // line edit's redo outside Windows).
    const bool controlKnowsKey = key->matches(redo ? QKeySequence::Redo : QKeySequence::Undo);
    if (event->type() == QEvent::ShortcutOverride) {
        if (!ownTyping) {
            // Not the control's: the key is the window's shortcut.
            event->ignore();
            // True keeps the event from the control, which could otherwise accept the key for its
            // own undo and so stop the shortcut.
            return true;
        }
        // The control takes the key: it handles it when it knows it, else this filter does.
        event->accept();
        // A control that knows the key gets the event and later the key press as well. For one
        // that does not, the event ends here with the accept in place, and the key press is dealt
        // with below.
        return !controlKnowsKey;
    }
    // Taking the text back here when the control knows the key too would undo twice, unless the
    // press were also kept from it; so such a press is left to the control.
    if (ownTyping && !controlKnowsKey) {
        TakeBack(control, redo);
        event->accept();
        return true;
    }
    return false;
}
