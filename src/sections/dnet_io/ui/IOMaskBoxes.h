#pragma once
// The five check boxes of an I/O type mask ("Poll", "Str", "COS", "Cyc", "Mult"), made from
// the table of the mask bits, each named after the control id its form gives the bit. The
// forms of [IO_Info] and its selection blocks and the Input/Output edit dialog show every mask
// with one of these.

#include "sections/dnet_io/IOTypeMask.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;

class IOMaskBoxes : public QWidget {
    Q_OBJECT
public:
    // ids: the control id of the box of bit 0 (Poll) to bit 4 (Mult). Every mask of the
    // program reads the same way: from Mult on the left to Poll on the right.
    IOMaskBoxes(QWidget* parent, const std::array<int, 5>& ids);
    // The ids firstId + bit.
    static std::array<int, 5> IdsFrom(int firstId);

    // Checks the box of each bit set in mask.
    void Show(IOTypeMask mask);
    IOTypeMask Mask() const;
    // The box first in the row (Mult), where the keyboard goes to the mask.
    QWidget* FirstBox() const;
    // clicked(bit, on) runs when the user clicks a box.
    void OnClicked(std::function<void(int bit, bool on)> clicked);

private:
    std::array<QCheckBox*, 5> m_boxes{};
};
