/*
 * Checks dialogs that edit bit fields together with a mask marking which bits are M instead of a
 * fixed 0 or 1. Members go in before DoModal, a lambda given to WhenModal reads and changes the
 * widgets, and the members are compared after the dialog closes. The tests follow single bits from
 * the mask to a check box or combo box and back, including widgets that disable each other. Where
 * a test runs with both OK and Cancel, the same edits must be stored by the first and dropped by
 * the second.
 */
#include "editors/ui/AuxMInAssemDlg.h"
#include "editors/ui/AuxMInConnCP.h"
#include "editors/ui/AuxMInConnTT.h"
#include "editors/ui/AuxMInParamDlg.h"

#include "editors/ui/EditorDialogDriver.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

using namespace EditorDriver;
using ModalDriver::WhenModal;

namespace {

const QString k0 = QStringLiteral("0");
const QString k1 = QStringLiteral("1");
const QString kM = QStringLiteral("M");

// Returns the states in the order of the given ids, so an expected vector has to list its entries
// in that same order.
std::vector<bool> CheckedBoxes(QWidget* modal, const std::vector<int>& ids)
{
    std::vector<bool> checked;
    for (int id : ids)
        checked.push_back(Checked(modal, id));
    return checked;
}

std::vector<bool> EnabledControls(QWidget* modal, const std::vector<int>& ids)
{
    std::vector<bool> enabled;
    for (int id : ids)
        enabled.push_back(Enabled(modal, id));
    return enabled;
}

}  // namespace

TEST(AuxMInDlgTest, ParamDescriptorBoxesFollowTheMask)
{
    // The same clicks run under both answers, so Cancel is tested against real edits and not an
    // untouched dialog.
    for (int answer : {IDCANCEL, IDOK}) {
        AuxMInParamDlg dialog;
        // 0x0005 has bits 0 and 2 set, which shows as the first and third box checked.
        dialog.m_nMask = 0x0005;
        std::vector<bool> opened;
        QString title;
        WhenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            opened = CheckedBoxes(modal, {1354, 1355, 1356, 1357, 1677});
            // Unchecking the first box clears bit 0 and checking the last sets bit 15, while the
            // untouched bit 2 stays: 0x0005 becomes 0x8004.
            Click(modal, 1354);
            Click(modal, 1677);
            Click(modal, answer);
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(title, QStringLiteral("Set M"));
        EXPECT_EQ(opened, (std::vector<bool>{true, false, true, false, false}));
        EXPECT_EQ(dialog.m_nMask, answer == IDOK ? 0x8004u : 0x0005u);
    }
}

TEST(AuxMInDlgTest, AssemFieldsShowTheirBitsAndAnMKeepsAOne)
{
    for (int answer : {IDCANCEL, IDOK}) {
        AuxMInAssemDlg dialog;
        // 5 is binary 101, shown as 1, 0, 1 over three combo boxes.
        dialog.m_nAssemType = 5;
        dialog.m_nNullIndirect = 2;
        // The value bit is 0 but bit 10 of the mask is set. The mask wins on opening, so combo box
        // 1358 shows M and not 0.
        dialog.m_nWriteAllowed = 0;
        dialog.m_nMask = 0x0400;
        std::vector<QString> assemType, writeAllowed;
        WhenModal([&](QWidget* modal) {
            assemType = TextsOf(modal, {1680, 1681, 1682});
            writeAllowed = TextsOf(modal, {1358, 1694, 1693});
            // An M is stored twice: as a mask bit and as a one in the value. The middle bit of 5
            // therefore becomes one, giving 7.
            Choose(modal, 1681, kM);
            // Replacing M by 0 must clear mask bit 10. Otherwise the field would come back as M
            // the next time it is shown.
            Choose(modal, 1358, k0);
            Click(modal, 1688);
            Click(modal, answer);
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(assemType, (std::vector<QString>{k1, k0, k1}));
        EXPECT_EQ(writeAllowed, (std::vector<QString>{kM, k0, k0}));
        if (answer == IDOK) {
            EXPECT_EQ(dialog.m_nAssemType, 7);
            EXPECT_EQ(dialog.m_nWriteAllowed, 0);
            EXPECT_EQ(dialog.m_nMask, 0x0804u);
        } else {
            EXPECT_EQ(dialog.m_nAssemType, 5);
            EXPECT_EQ(dialog.m_nWriteAllowed, 0);
            EXPECT_EQ(dialog.m_nMask, 0x0400u);
        }
        // None of the edits touches this value, so it must be the same after OK and after Cancel.
        EXPECT_EQ(dialog.m_nNullIndirect, 2);
    }
}

TEST(AuxMInDlgTest, TriggerAndTransportHasOneApplicationType)
{
    AuxMInConnTT dialog;
    // Bit 0 lies outside the application type and must come through all the edits below unchanged.
    dialog.m_nMask = 0x0A000001;  // class 0, application type bits 25 and 27
    dialog.m_nAppType = 0;
    std::vector<QString> opened, chosen, cleared;
    std::vector<bool> enabledChosen, enabledCleared;
    const std::vector<int> appType = {1717, 1718, 1720, 1721};  // bits 27 to 24
    WhenModal([&](QWidget* modal) {
        opened = TextsOf(modal, appType);
        // A fixed 1 excludes the other choices: the other three boxes drop to 0, losing their M,
        // and are disabled.
        Choose(modal, 1718, k1);  // bit 26
        chosen = TextsOf(modal, appType);
        enabledChosen = EnabledControls(modal, appType);
        // Going back to 0 enables all four boxes again but does not bring back the M of bits 25
        // and 27. Their earlier state is gone.
        Choose(modal, 1718, k0);
        cleared = TextsOf(modal, appType);
        enabledCleared = EnabledControls(modal, appType);
        Choose(modal, 1718, k1);
        Click(modal, AuxMInConnTT::kDirectionId);
        Click(modal, 1724);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened, (std::vector<QString>{kM, k0, kM, k0}));
    EXPECT_EQ(chosen, (std::vector<QString>{k0, k1, k0, k0}));
    EXPECT_EQ(enabledChosen, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(cleared, (std::vector<QString>(4, k0)));
    EXPECT_EQ(enabledCleared, (std::vector<bool>(4, true)));
    // The chosen type is stored as a number and not as a bit pattern: the third box counted up
    // from bit 24 gives 3, where a pattern would give 4.
    EXPECT_EQ(dialog.m_nAppType, 3);
    EXPECT_EQ(dialog.m_nDirection, 1);
    // Bits 25 and 27 were cleared by the fixed choice, and the two clicks before OK added bits 30
    // and 31.
    EXPECT_EQ(dialog.m_nMask, 0xC0000001u);
}

TEST(AuxMInDlgTest, ConnectionParametersKeepNullAndTheOtherTypesApart)
{
    AuxMInConnCP dialog;
    dialog.m_nMask = 0x00000010;  // O->T bytes per slot, bit 4
    // Stored as one because the bit is M. Choosing 0 in box 1727 later has to clear both this
    // value and mask bit 4.
    dialog.m_nOTBytesPerSlot = 1;
    dialog.m_nTOFormat = 5;
    dialog.m_nOTConnType = 1;  // NULL, not module-defined
    dialog.m_nTOConnType = 4;
    // The order follows the meaning, not the numbers: 1741 comes before 1740.
    const std::vector<int> otTypes = {1739, 1741, 1740, 1742};  // NULL, MULTICAST, POINT2POINT, reserved
    std::vector<bool> openedEnabled, nullMEnabled;
    std::vector<QString> slotChoices, format;
    WhenModal([&](QWidget* modal) {
        openedEnabled = EnabledControls(modal, otTypes);
        slotChoices = TextsOf(modal, {1728, 1727});
        format = TextsOf(modal, {1734, 1735, 1736});
        // Turns the fixed NULL into an M. A fixed NULL disables MULTICAST and POINT2POINT, whereas
        // an M can stand beside them, so all four become enabled.
        Click(modal, 1739);
        nullMEnabled = EnabledControls(modal, otTypes);
        Choose(modal, 1727, k0);
        Choose(modal, 1735, kM);
        Click(modal, 1751);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(openedEnabled, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(nullMEnabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(slotChoices, (std::vector<QString>{k0, kM}));
    EXPECT_EQ(format, (std::vector<QString>{k1, k0, k1}));
    EXPECT_EQ(dialog.m_nOTBytesPerSlot, 0);
    EXPECT_EQ(dialog.m_nTOFormat, 7);
    // Bit 4 is gone, and bits 13, 16 and 28 come from the two clicks and the new M in the format.
    EXPECT_EQ(dialog.m_nMask, 0x10012000u);
    EXPECT_EQ(dialog.m_nInitialOTConnType, 1);
}
