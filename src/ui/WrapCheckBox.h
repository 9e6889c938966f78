#pragma once
// A check box whose caption wraps where its line is short (see WrapButton).

#include "ui/WrapButton.h"

class WrapCheckBox : public WrapButton<QCheckBox> {
public:
    using WrapButton::WrapButton;
};
