#pragma once
// The keyword test of the readers and checks of numbered entries: an upper-cased keyword is of
// a numbered stem when it is the stem alone or the stem followed directly by a digit (INPUT,
// INPUT7, INPUT7X; not INPUTX).

#include "model/TextUtil.h"

#include <string_view>

inline bool IsNumberedKeyword(std::string_view upper, std::string_view stem)
{
    return StartsWith(upper, stem) && (upper.size() == stem.size() || IsDigit(upper[stem.size()]));
}
