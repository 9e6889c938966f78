#pragma once
// A radio button whose caption wraps where its line is short (see WrapButton).

#include "ui/WrapButton.h"

class WrapRadioButton : public WrapButton<QRadioButton> {
public:
    using WrapButton::WrapButton;
};
