#pragma once
// "Set M" for a constructed parameter: an M box for each of the five settable descriptor bits
// (Read Only, Monitor, Non-displayed, Not Addressable, Write Only); the other eleven bits are
// shown disabled. The caller sets m_bM and takes it back after IDOK.

#include "editors/ui/SetMDialog.h"

#include <array>

class ConstructedParaInsertDialog : public SetMDialog {
    Q_OBJECT
public:
    explicit ConstructedParaInsertDialog(QWidget* parent = nullptr);

    // In the order of the constructed parameter's bit arrays.
    std::array<int, 5> m_bM{};

protected:
    void OnInitDialog() override;
    void accept() override;
};
