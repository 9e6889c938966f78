/*
 * Shows the 32 bits of the word as two groups built by one loop from a two-entry table, so both
 * directions have the same layout. Size, reserved and priority bits and the multi-bit fields go
 * through the helpers of SetMDialog. The connection type boxes are made here instead, because a
 * click on one can change the state of others: it goes to Click of ConnectionTypeRules, and then
 * all of these boxes are shown again from the mask and the rules.
 */
#include "editors/ui/AuxMInConnCP.h"

#include "ui/ScrollBody.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <vector>

AuxMInConnCP::AuxMInConnCP(QWidget* parent) : SetMDialog(parent)
{
    // The four field values reach the base class through AddField. The two connection type sets
    // have no such call, so they are registered here.
    KeepMember(&m_nOTConnType);
    KeepMember(&m_nTOConnType);

    const struct {
        const char* title;
        MaskBoxRow sizes[2];
        const char* slotLabel;
        MaskField slotField;
        std::vector<int> slotIds;
        int* slotValue;
        MaskField format;
        std::vector<int> formatIds;
        int* formatValue;
        MaskBoxRow reserved;
        // The ids do not follow the bits: bit 17 has 1741 and bit 18 has 1740. Take the id from
        // the table and do not compute it from the bit.
        std::array<MaskBoxRow, 4> connectionTypes;
        std::array<MaskBoxRow, 4> priorities;
    } kDirections[] = {
        {"O->T",
         {{0, 1354, "fixed size supported"}, {1, 1355, "variable size supported"}},
         "Number of bytes per slot in the O->T real time data packet for adapter rack connec-\ntions (obsolete -> "
         "AssemN)",
         {4, 2},
         {1728, 1727},
         &m_nOTBytesPerSlot,
         {8, 3},
         {1731, 1732, 1733},
         &m_nOTFormat,
         {11, 1737, "reserved (Bit 11)"},
         {{{16, 1739, "NULL"}, {17, 1741, "MULTICAST"}, {18, 1740, "POINT2POINT"}, {19, 1742, "reserved (Bit 19)"}}},
         {{{24, 1747, "LOW"}, {25, 1749, "HIGH"}, {26, 1748, "SCHEDULED"}, {27, 1750, "URGENT"}}}},
        {"T->O",
         {{2, 1356, "fixed size supported"}, {3, 1357, "variable size supported"}},
         "Number of bytes per slot in the T->O real time data packet for adapter rack connec-\ntions (obsolete -> "
         "AssemN)",
         {6, 2},
         {1730, 1729},
         &m_nTOBytesPerSlot,
         {12, 3},
         {1734, 1735, 1736},
         &m_nTOFormat,
         {15, 1738, "reserved (Bit 15)"},
         {{{20, 1743, "NULL"}, {21, 1745, "MULTICAST"}, {22, 1744, "POINT2POINT"}, {23, 1746, "reserved (Bit 23)"}}},
         {{{28, 1751, "LOW"}, {29, 1753, "HIGH"}, {30, 1752, "SCHEDULED"}, {31, 1754, "URGENT"}}}},
    };

    // The two directions side by side; they scroll down on a screen too low for them, and
    // OK and Cancel stand below them, always in sight.
    auto* body = new QWidget;
    auto* groups = new QHBoxLayout(body);
    groups->setContentsMargins(0, 0, 0, 0);
    for (const auto& d : kDirections) {
        auto* group = new QGroupBox(QString::fromLatin1(d.title), body);
        auto* grid = new QGridLayout(group);
        // Counts the grid lines of one group: sizes on 0 and 1, slot label on 2, its choices on 3,
        // format on 4, reserved bit on 5, then a heading and a box grid for the types (6, 7) and
        // for the priorities (8, 9).
        int row = 0;
        for (const MaskBoxRow& size : d.sizes)
            grid->addWidget(AddMaskBox(size, group), row++, 0, 1, 2);
        auto* slotLabel = new QLabel(QString::fromLatin1(d.slotLabel), group);
        slotLabel->setWordWrap(true);
        grid->addWidget(slotLabel, row++, 0, 1, 2);
        AddField(d.slotField, d.slotIds, d.slotValue, group, grid, row++, 1);
        // The row is not advanced here, since the format choices stand on the same line from
        // column 1 on.
        grid->addWidget(new QLabel(QStringLiteral("Real time transfer format"), group), row, 0);
        AddField(d.format, d.formatIds, d.formatValue, group, grid, row++, 1);
        grid->addWidget(AddMaskBox(d.reserved, group), row++, 0, 1, 2);

        grid->addWidget(new QLabel(QStringLiteral("Connection Type:"), group), row++, 0, 1, 2);
        // Two boxes a line: the two directions stand side by side.
        auto* types = new QGridLayout;
        int place = 0;
        for (const MaskBoxRow& type : d.connectionTypes) {
            auto* box = Named(new QCheckBox(QString::fromLatin1(type.text), group), type.id);
            // clicked is emitted for the user's clicks and not for setChecked, so
            // ShowConnectionTypes can set the boxes without running this handler again. The bit is
            // copied because the table ends with the constructor.
            connect(box, &QCheckBox::clicked, this, [this, bit = type.bit](bool checked) {
                Click(m_nMask, bit, checked);
                ShowConnectionTypes();
            });
            m_connTypeBoxes[type.bit] = box;
            // Fills line by line: places 0 to 3 go to (0,0), (0,1), (1,0) and (1,1).
            types->addWidget(box, place / 2, place % 2);
            ++place;
        }
        grid->addLayout(types, row++, 0, 1, 2);

        grid->addWidget(new QLabel(QStringLiteral("Priority:"), group), row++, 0, 1, 2);
        auto* priorities = new QGridLayout;
        place = 0;
        for (const MaskBoxRow& priority : d.priorities) {
            priorities->addWidget(AddMaskBox(priority, group), place / 2, place % 2);
            ++place;
        }
        grid->addLayout(priorities, row++, 0, 1, 2);
        groups->addWidget(group);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Connection Parameters"), this));
    layout->addWidget(new ScrollBody(body, Qt::Vertical, this), 1);
    layout->addLayout(MakeOkCancelRow());
}

void AuxMInConnCP::OnInitRules()
{
    // Open comes first, because the checked and enabled states shown next come from the rules it
    // prepares. This cannot be done in the constructor, which runs before the caller has set the
    // mask and the sets.
    Open(m_nMask);
    ShowConnectionTypes();
}

void AuxMInConnCP::ShowConnectionTypes()
{
    for (const auto& [bit, box] : m_connTypeBoxes) {
        box->setChecked(BoxChecked(m_nMask, bit));
        box->setEnabled(BoxEnabled(m_nMask, bit));
    }
}
