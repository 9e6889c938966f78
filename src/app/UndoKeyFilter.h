#pragma once
// Where the undo and redo keys go while a text control of the main window has the focus. A
// line edit takes Ctrl+Z for its own text undo whatever it holds, which would leave the
// document's Undo out of reach in every form. The rule: while the user is typing in the field
// (the form holds an edit that is no step yet) and the field can take its typing back, the keys
// undo and redo the typing; otherwise they are the document's Undo and Redo (a field whose edit
// became a step has nothing of its own left to undo: the step is the document's). Dialogs keep
// their controls' own keys: they are windows of their own.

#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

class UndoKeyFilter : public QObject {
public:
    // window: the main window; undo and redo: its actions (their shortcuts are the keys);
    // typing: whether the form in front holds an edit that is no step yet.
    UndoKeyFilter(QWidget& window, QAction& undo, QAction& redo, std::function<bool()> typing);

    // The text control that takes the editing keys when focus has the focus: a line edit (alone,
    // or the one inside a spin box or editable combo box) or a text edit; null for any other.
    static QObject* TextControlOf(QObject* focus);
    // Whether the text control can undo (or redo) typing of its own; false for a read-only one.
    static bool CanTakeBack(QObject* control, bool redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // 1 for an undo key, 2 for a redo key, 0 for any other.
    int KindOf(const QKeyEvent& key) const;

    QWidget& m_window;
    QAction& m_undo;
    QAction& m_redo;
    std::function<bool()> m_typing;
};
