#pragma once
// The button Enter presses in a question of Host::MessageBox or Host::ShowMessage, counted from
// the first, added to the box's type. A question whose first answer deletes, replaces or drops
// data makes the answer that keeps it the default. (The values the program has always used.)

#include "model/Host.h"

inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned kMessageBoxDefaultMask = 0xF00;
