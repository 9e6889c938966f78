#pragma once
// The mouse wheel scrolls a form or dialog past its lists and spin boxes: a list or spin box
// takes the wheel only after the user clicked into it, until the focus leaves it or the wheel
// scrolled something else (and in its open list, which is a window of its own). Otherwise one
// turn of the wheel over a list that happened to have the focus, or that the scrolled form
// brought under the pointer, would give it a new value unseen.

// Installs it once for the whole application (each window, dialog and form calls it; the
// first call does it). Needs the application object.
void MakeWheelScrollForms();
