#pragma once
// The file list of an open or save dialog shows the size, type and date of each file whole: the
// columns get the width their texts need when the dialog is shown, and the name takes what is
// left of the list (some room at least). The dialog's own widths are guessed for another date
// format, and cut the date.

class QFileDialog;

// Fits the columns of dialog's detailed list each time the dialog is shown.
void FitFileListColumns(QFileDialog& dialog);
