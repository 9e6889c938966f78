/*
 * Edits the 32 bits of the word in five groups. Most bits are plain mask boxes driven by tables
 * and made by SetMDialog. The application type and direction controls are handled here, because
 * each of them also changes a value member besides the mask. For the application type, the four
 * choices are read together, passed through ModuleMaskRules and shown again, both at opening and
 * after each choice the user makes.
 */
#include "editors/ui/AuxMInConnTT.h"

#include "ui/ScrollBody.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr MaskBoxRow kTransportClasses[] = {
    {0, 1354, "Class 0: null"},
    {1, 1355, "Class 1: duplicate detect"},
    {2, 1356, "Class 2: acknowledged"},
    {3, 1357, "Class 3: verified"},
    {4, 1697, "Class 4: non-blocking"},
    {5, 1698, "Class 5: non-blocking, fragmenting"},
    {6, 1699, "Class 6: multicast, fragmenting"},
    {7, 1700, "Class 7: reserved"},
    {8, 1701, "Class 8: reserved"},
    {9, 1702, "Class 9: reserved"},
    {10, 1703, "Class 10: reserved"},
    {11, 1704, "Class 11: reserved"},
    {12, 1705, "Class 12: reserved"},
    {13, 1706, "Class 13: reserved"},
    {14, 1707, "Class 14: reserved"},
    {15, 1708, "Class 15: reserved"},
};

constexpr MaskBoxRow kTriggerModes[] = {
    {16, 1709, "cyclic"},
    {17, 1710, "change of state"},
    {18, 1711, "application"},
    {19, 1712, "reserved (Bit 19)"},
    {20, 1713, "reserved (Bit 20)"},
    {21, 1714, "reserved (Bit 21)"},
    {22, 1715, "reserved (Bit 22)"},
    {23, 1716, "reserved (Bit 23)"},
};

constexpr MaskBoxRow kReservedBits[] = {
    {28, 1722, "Bit 28"},
    {29, 1723, "Bit 29"},
    {30, 1724, "Bit 30"},
};

constexpr int kDirectionBit = 31;

}  // namespace

AuxMInConnTT::AuxMInConnTT(QWidget* parent) : SetMDialog(parent)
{
    // Neither value is passed to AddField, so both are registered with the base class by hand.
    KeepMember(&m_nAppType);
    KeepMember(&m_nDirection);

    auto* transport = new QGroupBox(QStringLiteral("Transport Class"), this);
    auto* transportGrid = new QGridLayout(transport);
    // Eight boxes to a column: bit 10 lands in row 2 of column 1.
    for (const MaskBoxRow& row : kTransportClasses)
        transportGrid->addWidget(AddMaskBox(row, transport), row.bit % 8, row.bit / 8);

    auto* trigger = new QGroupBox(QStringLiteral("Trigger Mode"), this);
    auto* triggerGrid = new QGridLayout(trigger);
    // Counted from bit 16, four to a column: bit 21 gives 5, so row 1 of column 1.
    for (const MaskBoxRow& row : kTriggerModes)
        triggerGrid->addWidget(AddMaskBox(row, trigger), (row.bit - 16) % 4, (row.bit - 16) / 4);

    // Bit 27 on the left, each choice under its heading.
    auto* appType = new QGroupBox(QStringLiteral("Application Type"), this);
    auto* appGrid = new QGridLayout(appType);
    // The index k stands for bit 24 + k in m_appType and kAppTypeIds, while the column runs the
    // other way: k = 3 is bit 27 in column 0.
    for (int k = 3; k >= 0; --k) {
        const int column = 3 - k;
        appGrid->addWidget(new QLabel(QStringLiteral("Bit %1").arg(24 + k), appType), 0, column);
        m_appType[k] = MakeChoice(kAppTypeIds[k], appType);
        appGrid->addWidget(m_appType[k], 1, column);
        // activated is emitted when the user picks an entry and not when code sets one, so
        // ApplyAppTypeRule can show its result without calling itself.
        connect(m_appType[k], &QComboBox::activated, this, &AuxMInConnTT::ApplyAppTypeRule);
    }

    auto* reserved = new QGroupBox(QStringLiteral("Reserved Bits"), this);
    auto* reservedRow = new QHBoxLayout(reserved);
    for (const MaskBoxRow& row : kReservedBits)
        reservedRow->addWidget(AddMaskBox(row, reserved));

    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto* directionRow = new QHBoxLayout(direction);
    auto* directionBox = Named(new QCheckBox(direction), kDirectionId);
    directionRow->addWidget(directionBox);
    // A click changes the mask bit and m_nDirection together. At opening the box is set from the
    // mask bit alone, and m_nDirection keeps the caller's value until a click.
    connect(directionBox, &QCheckBox::clicked, this, [this](bool checked) {
        ModuleMaskRules::SetMasked(m_nMask, kDirectionBit, checked);
        m_nDirection = checked ? 1 : 0;
    });

    auto* lower = new QHBoxLayout;
    lower->addWidget(appType);
    lower->addWidget(reserved);
    lower->addWidget(direction);
    // The groups scroll on a low screen; OK and Cancel stay in sight.
    auto* groups = new QWidget;
    auto* word = new QVBoxLayout(groups);
    word->setContentsMargins(0, 0, 0, 0);
    word->addWidget(new QLabel(QStringLiteral("Trigger and Transport"), groups));
    word->addWidget(transport);
    word->addWidget(trigger);
    word->addLayout(lower);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new ScrollBody(groups, Qt::Vertical, this), 1);
    layout->addLayout(MakeOkCancelColumn());
}

void AuxMInConnTT::OnInitRules()
{
    Control<QCheckBox>(kDirectionId)->setChecked(ModuleMaskRules::IsMasked(m_nMask, kDirectionBit));
    const std::array<MChoice, 4> choices = ModuleMaskRules::ApplicationTypeChoices(m_nMask, m_nAppType);
    // The choices must be shown before ApplyAppTypeRule runs. It reads the combo boxes and not the
    // members, so it would otherwise overwrite the caller's mask and type from boxes not yet
    // filled in.
    for (int k = 0; k < 4; ++k)
        ShowChoice(m_appType[k], choices[k]);
    ApplyAppTypeRule();
}

void AuxMInConnTT::ApplyAppTypeRule()
{
    std::array<MChoice, 4> choices{};
    for (int k = 0; k < 4; ++k)
        choices[k] = ChoiceOf(m_appType[k]);
    std::array<bool, 4> enabled{};
    // The call works on all four choices at once and gives the new type: with bit 26 at "1", which
    // is index 2, m_nAppType is 3. Choices and enabled states are written back below because the
    // rule for one bit depends on the others.
    m_nAppType = ModuleMaskRules::ApplyApplicationType(choices, m_nMask, enabled);
    for (int k = 0; k < 4; ++k) {
        ShowChoice(m_appType[k], choices[k]);
        m_appType[k]->setEnabled(enabled[k]);
    }
}
