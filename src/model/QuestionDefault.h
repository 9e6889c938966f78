#pragma once
// The button Enter presses in a question of Host::MessageBox or Host::ShowMessage, counted from
// the first, added to the box's type. A question whose first answer deletes, replaces or drops
// data makes the answer that keeps it the default. (The values the program has always used.)

#include "model/Host.h"

inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned kMessageBoxDefaultMask = 0xF00;

// The answer of the button Enter presses in a box of that type: its default button among the
// buttons in the order of the type's name (Yes, No, Cancel; OK, Cancel). A default beyond the
// box's buttons stands for the first.
inline constexpr int DefaultAnswerOf(unsigned type)
{
    const unsigned index = (type & kMessageBoxDefaultMask) >> 8;
    switch (type & kMessageBoxButtonsMask) {
    case MB_YESNO:
        return index == 1 ? IDNO : IDYES;
    case MB_YESNOCANCEL:
        return index == 1 ? IDNO : index == 2 ? IDCANCEL : IDYES;
    case MB_OKCANCEL:
        return index == 1 ? IDCANCEL : IDOK;
    default:
        return IDOK;
    }
}
