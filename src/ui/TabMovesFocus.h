#pragma once
// Tab and Shift+Tab move the focus out of every multi-line box of the program, as out of every
// other control: a value never gets a TAB from the keyboard, and no field below a multi-line
// box is out of the keyboard's reach. (A TAB pasted into a box stays: the check names it.)
// Tab leaves a table or list at once too, rather than walking through its cells, and never
// stops at a scrolled page itself, which cannot show the focus.

// Installs it once for the whole application (each window and form calls it; the first call
// does it). Needs the application object.
void MakeTabMoveFocus();
