#pragma once
// The windows the benchmarks of the user's acts keep open for the run: closed before the
// program's QApplication goes.
void CloseUserActWindows();
