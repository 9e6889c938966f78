/*
 * Lays out the 16 descriptor bits from one table, top to bottom, as single mask boxes or as
 * multi-bit fields with one choice per bit. The base class makes the controls and gets the address
 * of each field value.
 */
#include "editors/ui/AuxMInAssemDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

AuxMInAssemDlg::AuxMInAssemDlg(QWidget* parent) : SetMDialog(parent)
{
    auto* group = new QGroupBox(QStringLiteral("Descriptor"), this);
    auto* grid = new QGridLayout(group);
    // Rows in bit order; a field's choices stand most significant bit first.
    const struct {
        MaskBoxRow box;
        const char* fieldLabel;
        MaskField field;
        // For Assem Type, 1680 belongs to bit 3, 1681 to bit 2 and 1682 to bit 1.
        std::vector<int> ids;
        // An address and not a value, because the caller sets the members only after construction.
        int* value;
    } kRows[] = {
        {{0, 1354, "Allow Value Edit"}, nullptr, {}, {}, nullptr},
        {{}, "Assem Type", {1, 3}, {1680, 1681, 1682}, &m_nAssemType},
        {{4, 1356, "Not Addressable"}, nullptr, {}, {}, nullptr},
        {{}, "NULL Indirect Parameter Handling", {5, 3}, {1684, 1683, 1357}, &m_nNullIndirect},
        {{}, "Write Allowed", {8, 3}, {1358, 1694, 1693}, &m_nWriteAllowed},
        {{11, 1688, "Indirect Parameter Handling"}, nullptr, {}, {}, nullptr},
        {{12, 1689, "reserved (Bit 12)"}, nullptr, {}, {}, nullptr},
        {{13, 1690, "reserved (Bit 13)"}, nullptr, {}, {}, nullptr},
        {{14, 1691, "reserved (Bit 14)"}, nullptr, {}, {}, nullptr},
        {{15, 1692, "reserved (Bit 15)"}, nullptr, {}, {}, nullptr},
    };
    int gridRow = 0;
    for (const auto& row : kRows) {
        // A null fieldLabel marks a single-bit row, whose box spans both columns.
        if (row.fieldLabel) {
            grid->addWidget(new QLabel(QString::fromLatin1(row.fieldLabel), group), gridRow, 0);
            AddField(row.field, row.ids, row.value, group, grid, gridRow, 1);
        } else {
            grid->addWidget(AddMaskBox(row.box, group), gridRow, 0, 1, 2);
        }
        ++gridRow;
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(MakeOkCancelColumn());
}
