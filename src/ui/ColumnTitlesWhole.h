#pragma once
// No column of a list is narrower than its title: a column the form or the user sizes grows
// back to the width of its title, and a list of a form or dialog whose stretched columns would
// cut their titles asks for the width that shows every title whole (the form's layout gives it
// that width, or the page scrolls). A list narrower than its columns takes the width its
// stretched last column needs for its title from the columns before it, down to their own
// titles. A column of width 0 stays hidden.

// Installs it once for the whole application (each window, form and dialog calls it; the first
// call does it). Needs the application object.
void MakeColumnTitlesWhole();
