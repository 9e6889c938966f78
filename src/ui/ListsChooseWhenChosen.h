#pragma once
// A drop-down list is chosen from only when the user chooses: opening it and closing it again
// (Escape, a click beside it) chooses nothing, nor does the focus leaving it.
//
// An editable list box of Qt takes the text of its edit for a choice whenever the edit's text
// is finished (the focus leaves it, also for the list's own popup when it opens): when that
// text names another item than the current one, the box makes that item current and reports it
// "activated", as if the user had picked it. A form that writes the value of a selected row into
// the edit (a member's reference, the current item left as it was) would then get a choice
// nobody made, stored into the document behind the user's back. Here the edit's text counts as
// a choice only when the user typed it; what the program put into the edit chooses nothing.

// Installs it once for the whole application (each window, dialog and form calls it; the first
// call does it). Needs the application object.
void MakeListsChooseWhenChosen();
