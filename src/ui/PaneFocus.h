#pragma once
// The panes of the program's windows (a document window's tree and form, its find bar and its
// file-changed bar, the list of each dock) and how the keyboard enters them. The pane that holds
// the keyboard focus shows it, all of them the same way: a frame in the colour of the selection
// drawn round it, over its edge, so no pane moves or changes its size for it.

class QWidget;

// pane is a pane: while the focus is in it (on it or on a control inside it) it wears the frame.
// Installs the watch of the focus once for the whole application (needs the application object).
void MarkPane(QWidget* pane);
// The pane that wears the frame now, or null.
QWidget* PaneWithFocusFrame();

// The first field of a form (or any part of a window): the first control of its Tab order
// inside it that can take the focus and holds a value, passing over buttons that only act
// (Comment, Edit, "..."); when it has no such control its first Tab stop at all; null when it
// has none either.
QWidget* FirstField(QWidget* form);
// Puts the focus on the first field of form as Tab would (a text box's text selected, ready to be
// typed over), or on form itself when it has no control to take it.
void FocusFirstField(QWidget* form);
