// The enumeration, ranges, fixed-bit and collision dialogs of the parameter forms, driven as the
// user does: what they show, what OK writes and that Cancel and Escape write nothing.

#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/FixedDlg.h"
#include "sections/params/ui/PairListTable.h"
#include "sections/params/ui/RangesDlg.h"

#include "ui/forms/ValueList.h"
#include "document/DocumentHost.h"
#include "sections/params/DataTypeCode.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace FormDriver;
using Strings = std::vector<std::string>;

namespace {

// A stored list is flat: two leading strings, then four per pair, namely the comment before, the
// first value, the second value and the comment after. One pair thus makes 6 strings and two pairs
// make 10, as the literal lists in the tests below spell out. Going through AppendPair keeps the
// expected values in that same layout.
ParamPairList Pairs(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    ParamPairList list;
    for (const auto& [first, second] : pairs)
        AppendPair(list, first, second);
    return list;
}

// Runs the dialog; work drives it, then it is ended with the button end (IDOK or IDCANCEL), or
// with Escape when end is 0. Answers what it ended with.
int RunDialog(TarnoDialog& dialog, const std::function<void(QWidget*)>& work, int end = IDOK)
{
    ModalScript script;
    // The step must be queued before DoModal, because DoModal blocks until the dialog ends and the
    // script is what drives it meanwhile. Capturing by reference is sound for the same reason:
    // work and end outlive the call.
    script.Then([&](QWidget* modal) {
        Shot(modal);
        work(modal);
        if (end == 0) {
            // Escape goes to the dialog itself rather than to a child, so the result does not
            // depend on which edit or button has the focus. sendEvent delivers the event before it
            // returns and takes no ownership, so the event can live on the stack.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(modal, &escape);
        } else {
            Click(modal, end);
        }
    });
    return dialog.DoModal();
}

}  // namespace

// Three dialogs are run: Ask answered with the preset, a dialog left with Escape after the other
// radio was clicked, and one left with OK after the same click. Only the last may change the
// choice, from 0 to 1.
TEST(ParamDialogsTest, TheCollisionDialogNamesBothEnumerationsAndEscapeKeepsTheEnumN)
{
    EnumCollision collision{"Param7", 7, "", "0, \"Off\",\r\n1, \"On\";", 0};
    std::string group, enumRadio, paramRadio, left, right;
    bool presetChecked = false;
    {
        // The inner block ends this script before RunDialog below sets up its own.
        ModalScript script;  // answered as usual: OK with the preset
        EnumCollisionDlg::Ask(nullptr, collision);
    }
    EXPECT_EQ(collision.choice, 0);

    EnumCollisionDlg dialog;
    // The keyword and the number are filled separately because the dialog builds its texts from
    // both: the group title and the right radio carry the keyword Param7, the left radio is Enum7.
    dialog.m_strKeyword = collision.keyword;
    dialog.m_nNumber = 7;
    dialog.m_strEnumParText = collision.enumParText;
    dialog.m_nChoice = 0;
    RunDialog(dialog, [&](QWidget* modal) {
        group = FromUi(Find<QGroupBox>(modal, EnumCollisionDlg::kGroupId)->title());
        enumRadio = Text(modal, EnumCollisionDlg::kEnumRadioId);
        paramRadio = Text(modal, EnumCollisionDlg::kEnumParRadioId);
        presetChecked = Checked(modal, EnumCollisionDlg::kEnumRadioId);
        left = Text(modal, EnumCollisionDlg::kEnumTextId);
        right = Text(modal, EnumCollisionDlg::kEnumParTextId);
        // This click moves the selection away from the preset just before Escape. Without it the
        // check that m_nChoice is still 0 would pass even if Escape stored the radios.
        Click(modal, EnumCollisionDlg::kEnumParRadioId);
    }, 0);
    EXPECT_EQ(group, "Enumeration for Param7");
    EXPECT_EQ(enumRadio, "Enum7");
    EXPECT_EQ(paramRadio, "Param7");
    EXPECT_TRUE(presetChecked);
    // m_strEnumText is not set in this test, so the left side has to come up blank.
    EXPECT_EQ(left, "");
    // The text went in with CR LF and is read back with a plain LF, so an expected value copied
    // from the source text would not match here.
    EXPECT_EQ(right, "0, \"Off\",\n1, \"On\";");
    EXPECT_EQ(dialog.m_nChoice, 0);

    EnumCollisionDlg again;
    again.m_nChoice = 0;
    RunDialog(again, [&](QWidget* modal) { Click(modal, EnumCollisionDlg::kEnumParRadioId); });
    EXPECT_EQ(again.m_nChoice, 1);
}

// One list is shared by a row of short-lived dialogs, and each run tests one way out: Cancel and
// Escape must leave the stored strings as they were, OK replaces them with the rows shown.
TEST(ParamDialogsTest, RangesAreRefusedWhereTheyOverlapAndWrittenOnlyOnOk)
{
    RecordingHost host;
    ParamPairList list = Pairs({{"1", "5"}});
    auto ranges = [&] {
        // Each call gives a fresh dialog on the same list, so nothing typed in one run reaches the
        // next. In the calls below the temporary pointer lives until the end of the full
        // expression, which keeps the dialog alive while RunDialog uses it.
        auto dialog = std::make_unique<RangesDlg>(host);
        dialog->m_strLabel = "[Param] Entry - ProxiedRanges7";
        dialog->m_pRangesList = &list;
        dialog->m_strDataType = "8";
        return dialog;
    };
    std::string label, keptMinimum;
    Strings shown;
    EXPECT_EQ(RunDialog(*ranges(),
                  [&](QWidget* modal) {
                      label = Text(modal, RangesDlg::kLabelId);
                      // 5 to 9 shares only the value 5 with the stored range 1 to 5. That is
                      // enough to be refused, so both ends of a range count as part of it.
                      Type(modal, RangesDlg::kMinimumId, "5");
                      Type(modal, RangesDlg::kMaximumId, "9");
                      Click(modal, RangesDlg::kInsertId);
                      keptMinimum = Text(modal, RangesDlg::kMinimumId);
                      // The refused insert left both edits filled, so correcting the minimum alone
                      // is enough: the maximum is still 9 and the row becomes 6 to 9.
                      Type(modal, RangesDlg::kMinimumId, "6");
                      Click(modal, RangesDlg::kInsertId);
                      // A range may hold a single value, with minimum and maximum equal. 16777217
                      // is 2^24 + 1, which a 32-bit float would round to 16777216, so the row
                      // checked below also shows that the digits come back exactly.
                      Type(modal, RangesDlg::kMinimumId, "16777217");
                      Type(modal, RangesDlg::kMaximumId, "16777217");
                      Click(modal, RangesDlg::kInsertId);
                      shown = Column(modal, RangesDlg::kListId, 0);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(label, "[Param] Entry - ProxiedRanges7");
    // Exactly one box is expected for three inserts: the overlap is reported, the two accepted
    // ranges say nothing.
    EXPECT_EQ(host.BoxTexts(), Strings{"Ranges shouldn't overlap."});
    EXPECT_EQ(keptMinimum, "5");
    EXPECT_EQ(shown, (Strings{"1", "6", "16777217"}));
    EXPECT_EQ(list, Pairs({{"1", "5"}}));
    // Escape after an insert writes nothing either.
    RunDialog(*ranges(),
        [](QWidget* modal) {
            Type(modal, RangesDlg::kMinimumId, "6");
            Type(modal, RangesDlg::kMaximumId, "9");
            Click(modal, RangesDlg::kInsertId);
        },
        0);
    EXPECT_EQ(list, Pairs({{"1", "5"}}));

    // OK writes the rows; Clear all then OK leaves no list.
    RunDialog(*ranges(), [&](QWidget* modal) {
        // The stored row 1 to 5 has to go first, since 2 to 3 lies inside it and would be refused
        // as an overlap.
        SelectRow(modal, RangesDlg::kListId, 0);
        Click(modal, RangesDlg::kDeleteId);
        Type(modal, RangesDlg::kMinimumId, "2");
        Type(modal, RangesDlg::kMaximumId, "3");
        Click(modal, RangesDlg::kInsertId);
    });
    // The new pair has blank comments and sits behind the two leading strings, which makes 6
    // strings in all.
    EXPECT_EQ(list, (ParamPairList{"", "", "", "2", "3", ""}));
    RunDialog(*ranges(), [&](QWidget* modal) { Click(modal, RangesDlg::kClearAllId); });
    // With no rows left, the two leading strings go as well, so an empty vector is the form of no
    // list.
    EXPECT_TRUE(list.empty());
}

// The rows are ordered by what a value means in the data type, not by its digits. In the type used
// here 255 counts as -1, so it sorts before 0, while its text stays 255 both on the screen and in
// the list.
TEST(ParamDialogsTest, TheEnumerationDialogSortsInTheDataTypeAndEditsTheSelectedRow)
{
    ParamPairList list = Pairs({{"0", "zero"}, {"255", "minus one"}});
    auto enumeration = [&] {
        auto dialog = std::make_unique<EnumDlg>();
        dialog->m_pEnumList = &list;
        dialog->m_strDataType = "2";
        dialog->m_strCaption = "[Param] Entry - Enum3";
        return dialog;
    };
    Strings opened, afterInsert, afterEdit;
    std::string commentCaption, selectedString;
    // This starts as the opposite of what is expected, so the test fails if the dialog work never
    // runs. The flags in the other tests are set up the same way.
    bool insertEnabledWhileEditing = true;
    EXPECT_EQ(RunDialog(*enumeration(),
                  [&](QWidget* modal) {
                      opened = Column(modal, EnumDlg::kListId, 0);
                      Type(modal, EnumDlg::kValueId, "5");
                      Type(modal, EnumDlg::kStringId, "five");
                      Click(modal, EnumDlg::kInsertId);
                      afterInsert = Column(modal, EnumDlg::kListId, 1);
                      // Inserting 5 gave the order -1, 0, 5, so row 2 is the new pair. Selecting
                      // it loads the pair into the edits and turns typing into editing of that
                      // row, which is why Insert is disabled until the row is left.
                      SelectRow(modal, EnumDlg::kListId, 2);
                      selectedString = Text(modal, EnumDlg::kStringId);
                      insertEnabledWhileEditing = Enabled(modal, EnumDlg::kInsertId);
                      // The edit takes effect while typing, with no button pressed: -7 is below
                      // -1, so the row moves from the last place to the first. The comment button
                      // names the new value too.
                      Type(modal, EnumDlg::kValueId, "-7");
                      commentCaption = Text(modal, EnumDlg::kPairCommentId);
                      afterEdit = Column(modal, EnumDlg::kListId, 0);
                  },
                  IDCANCEL),
              IDCANCEL);
    EXPECT_EQ(opened, (Strings{"255", "0"}));
    EXPECT_EQ(afterInsert, (Strings{"minus one", "zero", "five"}));
    EXPECT_EQ(selectedString, "five");
    EXPECT_FALSE(insertEnabledWhileEditing);
    EXPECT_EQ(commentCaption, "Comment\n(-7)");
    EXPECT_EQ(afterEdit, (Strings{"-7", "255", "0"}));
    EXPECT_EQ(list, Pairs({{"0", "zero"}, {"255", "minus one"}}));
    // Escape after a delete writes nothing either.
    RunDialog(*enumeration(),
        [](QWidget* modal) {
            SelectRow(modal, EnumDlg::kListId, 0);
            Click(modal, EnumDlg::kDeleteId);
        },
        0);
    EXPECT_EQ(list, Pairs({{"0", "zero"}, {"255", "minus one"}}));

    // OK without a change writes the pairs in ascending order.
    RunDialog(*enumeration(), [](QWidget*) {});
    // Opening and pressing OK is not neutral for an unsorted list: 0, 255 is written back as 255,
    // 0.
    EXPECT_EQ(list, Pairs({{"255", "minus one"}, {"0", "zero"}}));
}

// In this mode the user types only strings. The dialog supplies the values from m_numbering,
// starting at 1, and the value edit is read-only.
TEST(ParamDialogsTest, TheEnumParFormNumbersItsRows)
{
    ParamPairList list;
    EnumDlg dialog;
    dialog.m_pEnumList = &list;
    dialog.m_strDataType = "7";
    dialog.m_strCaption = "[EnumPar] Entry - Param3";
    dialog.m_bEnumPar = true;
    dialog.m_numbering = EnumParDialogNumbering(DT_UINT, "1");
    std::string firstValue;
    bool readOnly = false;
    RunDialog(dialog, [&](QWidget* modal) {
        readOnly = Find<QLineEdit>(modal, EnumDlg::kValueId)->isReadOnly();
        for (const char* text : {"a", "b", "c"}) {
            Type(modal, EnumDlg::kStringId, text);
            // The value is read once, before the first Insert, to show that the number is already
            // in the edit while the string is being typed.
            if (firstValue.empty())
                firstValue = Text(modal, EnumDlg::kValueId);
            Click(modal, EnumDlg::kInsertId);
        }
        // Row 1 is the middle one, b with value 2. Deleting it must close the gap: c moves from 3
        // to 2, and the list ends as 1 a, 2 c.
        SelectRow(modal, EnumDlg::kListId, 1);
        Click(modal, EnumDlg::kDeleteId);
    });
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(firstValue, "1");
    EXPECT_EQ(list, Pairs({{"1", "a"}, {"2", "c"}}));
}

// Each bit has two boxes, at kFirstFixedId plus the bit number and at kFirstValueId plus the bit
// number. The first says whether the bit is fixed, the second which value it is fixed to, and the
// second is enabled only while the first is checked.
TEST(ParamDialogsTest, TheFixedBitDialogShowsTheBitsOfTheTypeAndWritesThemInOrder)
{
    // The bits are stored out of order, 4 before 0, and each has its own comments, so the result
    // shows whether the comments travel with their pair when OK sorts the bits.
    ParamPairList fixed = {"", "", "b4", "4", "1", "a4", "b0", "0", "0", "a0"};
    const ParamPairList enums = Pairs({{"2", "Ready"}, {"20", "Fault"}});
    auto fixedBits = [&] {
        auto dialog = std::make_unique<FixedDlg>();
        dialog->m_strCaption = "[Param] Entry - Fixed7";
        dialog->m_pFixedList = &fixed;
        dialog->m_pEnumList = &enums;
        // This type has 16 bits: row 15 is shown, row 16 is not, and the button that changes pages
        // is hidden because a single page is enough.
        dialog->m_strDataType = "18";
        return dialog;
    };
    std::string bit2, bit20;
    bool row15Shown = false, row16Shown = true, pageShown = true, bit4Value = false, bit1Enabled = true;
    RunDialog(*fixedBits(), [&](QWidget* modal) {
        bit2 = Text(modal, FixedDlg::kFirstValueId + 2);
        bit20 = Text(modal, FixedDlg::kFirstValueId + 20);
        row15Shown = Shown(modal, FixedDlg::kFirstFixedId + 15);
        row16Shown = Shown(modal, FixedDlg::kFirstFixedId + 16);
        pageShown = Shown(modal, FixedDlg::kPageId);
        bit4Value = Checked(modal, FixedDlg::kFirstValueId + 4);
        bit1Enabled = Enabled(modal, FixedDlg::kFirstValueId + 1);
    });
    EXPECT_EQ(bit2, "Bit 2: Ready");
    // The enumeration names 20 as Fault, but bit 20 lies outside the 16 bits of the type, so its
    // caption stays without the name.
    EXPECT_EQ(bit20, "Bit 20");
    EXPECT_TRUE(row15Shown);
    EXPECT_FALSE(row16Shown);
    EXPECT_FALSE(pageShown);
    EXPECT_TRUE(bit4Value);
    EXPECT_FALSE(bit1Enabled);
    EXPECT_EQ(fixed, (ParamPairList{"", "", "b0", "0", "0", "a0", "b4", "4", "1", "a4"}));

    // Fixing bit 1 and freeing bit 0, then Cancel or Escape: nothing changes.
    const ParamPairList before = fixed;
    // Both ways out are tried on the same list, each with a new dialog, so a write by the first
    // would also show in the second.
    for (int end : {IDCANCEL, 0}) {
        RunDialog(*fixedBits(),
            [&](QWidget* modal) {
                Click(modal, FixedDlg::kFirstFixedId + 1);
                Click(modal, FixedDlg::kFirstFixedId);
            },
            end);
        EXPECT_EQ(fixed, before);
    }
    RunDialog(*fixedBits(), [&](QWidget* modal) {
        // The order matters: the value box of bit 1 is disabled until the bit is fixed, so a click
        // on it before this one would do nothing.
        Click(modal, FixedDlg::kFirstFixedId + 1);
        Click(modal, FixedDlg::kFirstValueId + 1);
        Click(modal, FixedDlg::kFirstFixedId);
    });
    // Freeing bit 0 drops its pair along with the comments b0 and a0. Bit 1 enters in number order
    // with blank comments, and bit 4 keeps its own.
    EXPECT_EQ(fixed, (ParamPairList{"", "", "", "1", "1", "", "b4", "4", "1", "a4"}));
}

// The 64 bits are split into pages of 32, and the page button is captioned with the page it leads
// to, not the one shown. It therefore reads 32-63 while bits 0 to 31 are visible.
TEST(ParamDialogsTest, AnLwordHasTwoPagesOfBits)
{
    // Bits run from 0 to 63, so 40 is on the second page and 64 belongs to no box. The dialog has
    // to carry that second pair through OK unchanged.
    ParamPairList fixed = Pairs({{"40", "1"}, {"64", "1"}});
    FixedDlg dialog;
    dialog.m_strCaption = "[Param] Entry - Fixed1";
    dialog.m_pFixedList = &fixed;
    dialog.m_strDataType = "20";
    std::vector<std::string> captions;
    bool firstPage = false, secondPage = true, bit40Checked = false;
    RunDialog(dialog, [&](QWidget* modal) {
        captions.push_back(Text(modal, FixedDlg::kPageId));
        firstPage = Find(modal, FixedDlg::kFirstFixedId)->isVisibleTo(modal);
        secondPage = Find(modal, FixedDlg::kFirstFixedId + 40)->isVisibleTo(modal);
        Click(modal, FixedDlg::kPageId);
        captions.push_back(Text(modal, FixedDlg::kPageId));
        // The box must be both visible and checked, since a checked box on the hidden page would
        // not show that the page changed.
        bit40Checked = Find(modal, FixedDlg::kFirstFixedId + 40)->isVisibleTo(modal) &&
                       Checked(modal, FixedDlg::kFirstFixedId + 40);
        Click(modal, FixedDlg::kPageId);
        captions.push_back(Text(modal, FixedDlg::kPageId));
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"&Bit 32-63", "&Bit 0-31", "&Bit 32-63"}));
    EXPECT_TRUE(firstPage);
    EXPECT_FALSE(secondPage);
    EXPECT_TRUE(bit40Checked);
    // The pair of no bit stays after the bits.
    EXPECT_EQ(fixed, Pairs({{"40", "1"}, {"64", "1"}}));
}

namespace {

// Enter pressed where the focus is.
void PressEnter(QWidget* target)
{
    // The key goes to the given widget whether or not it has the focus, so callers choose the
    // target. If that widget ignores the key, Qt passes it on to its parent, which is how a dialog
    // can act on Enter pressed in one of its edits.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
}

}  // namespace

TEST(ParamDialogsTest, EnterStoresThePairTypedAndNeverClosesOverIt)
{
    // Ranges: Enter in either edit inserts the pair once both values are typed, and so does Enter
    // on OK while a pair is typed; only then does Enter on OK close the dialog.
    RecordingHost host;
    ParamPairList ranges;
    RangesDlg rangesDialog(host);
    rangesDialog.m_strLabel = "[Param] Entry - Ranges1";
    rangesDialog.m_pRangesList = &ranges;
    rangesDialog.m_strDataType = "8";
    Strings afterFirst, afterHalf, afterOk;
    bool openAfterHalf = false, openAfterOk = false, closedByEnter = false;
    EXPECT_EQ(RunDialog(rangesDialog,
                        [&](QWidget* modal) {
                            Type(modal, RangesDlg::kMinimumId, "1");
                            Type(modal, RangesDlg::kMaximumId, "5");
                            PressEnter(Find(modal, RangesDlg::kMaximumId));
                            afterFirst = Column(modal, RangesDlg::kListId, 1);
                            // Only half a pair is typed now. Enter in the edit and Enter on OK
                            // must both leave the list at one row and the dialog open, or the
                            // typed 7 would be lost.
                            Type(modal, RangesDlg::kMinimumId, "7");
                            PressEnter(Find(modal, RangesDlg::kMinimumId));
                            PressEnter(Find(modal, IDOK));
                            afterHalf = Column(modal, RangesDlg::kListId, 0);
                            openAfterHalf = modal->isVisible();
                            Type(modal, RangesDlg::kMaximumId, "9");
                            // With the pair complete, this Enter on OK is spent on inserting 7 to
                            // 9. The edits are empty afterwards, so the next one closes the
                            // dialog.
                            PressEnter(Find(modal, IDOK));
                            afterOk = Column(modal, RangesDlg::kListId, 0);
                            openAfterOk = modal->isVisible();
                            PressEnter(Find(modal, IDOK));
                            // This is read here, before RunDialog makes its own click on OK, so it
                            // can only be Enter that closed the dialog.
                            closedByEnter = !modal->isVisible();
                        }),
              IDOK);
    EXPECT_TRUE(closedByEnter);
    EXPECT_EQ(afterFirst, Strings{"5"});
    EXPECT_EQ(afterHalf, Strings{"1"});
    EXPECT_TRUE(openAfterHalf);
    EXPECT_EQ(afterOk, (Strings{"1", "7"}));
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(ranges, (ParamPairList{"", "", "", "1", "5", "", "", "7", "9", ""}));
    // Enter on OK inserts without a question, unlike a mouse click on OK with a pair typed, which
    // asks first.
    EXPECT_TRUE(host.BoxTexts().empty());

    // Enumeration: Enter inserts the pair as Insert does; Enter in a row being edited leaves it
    // (what was typed there is stored already), and the edits take the next pair.
    ParamPairList enums;
    EnumDlg enumDialog;
    enumDialog.m_pEnumList = &enums;
    enumDialog.m_strDataType = "7";
    enumDialog.m_strCaption = "[Param] Entry - Enum1";
    Strings values;
    int selectedAfterEnter = 0;
    bool open = false;
    RunDialog(enumDialog, [&](QWidget* modal) {
        Type(modal, EnumDlg::kValueId, "2");
        Type(modal, EnumDlg::kStringId, "two");
        PressEnter(Find(modal, EnumDlg::kStringId));
        Type(modal, EnumDlg::kValueId, "1");
        Type(modal, EnumDlg::kStringId, "one");
        PressEnter(Find(modal, IDOK));
        // After sorting, row 1 is the pair 2, two, although it was typed first.
        SelectRow(modal, EnumDlg::kListId, 1);
        Type(modal, EnumDlg::kStringId, "Two");
        PressEnter(Find(modal, EnumDlg::kStringId));
        // -1 means that no row is selected, so the edits are free for a new pair and no longer
        // change the one just edited.
        selectedAfterEnter = enumDialog.SelectedRow();
        values = Column(modal, EnumDlg::kListId, 1);
        open = modal->isVisible();
    });
    EXPECT_EQ(values, (Strings{"one", "Two"}));
    EXPECT_EQ(selectedAfterEnter, -1);
    EXPECT_TRUE(open);
    EXPECT_EQ(enums, Pairs({{"1", "one"}, {"2", "Two"}}));
}

TEST(ParamDialogsTest, TheRangesRowButtonsWaitForASelectedRow)
{
    RecordingHost host;
    ParamPairList list = Pairs({{"1", "5"}, {"7", "9"}});
    RangesDlg dialog(host);
    dialog.m_pRangesList = &list;
    dialog.m_strDataType = "8";
    std::vector<bool> states;
    // Each call adds two states, Delete and then the comment button, so the six expected values
    // read as three stages: at opening, with row 1 selected, and after the delete, which leaves no
    // row selected.
    auto note = [&](QWidget* modal) {
        states.push_back(Enabled(modal, RangesDlg::kDeleteId));
        states.push_back(Enabled(modal, RangesDlg::kPairCommentId));
    };
    RunDialog(dialog, [&](QWidget* modal) {
        note(modal);
        SelectRow(modal, RangesDlg::kListId, 1);
        note(modal);
        Click(modal, RangesDlg::kDeleteId);
        note(modal);
    });
    EXPECT_EQ(states, (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(list, Pairs({{"1", "5"}}));
}

TEST(ParamDialogsTest, TheListsKeysDoWhatItsButtonsDo)
{
    // On the list, Delete deletes the selected row and Insert inserts the pair typed, as the
    // buttons do; with no row selected Delete (its button disabled) deletes nothing.
    RecordingHost host;
    struct Case {
        const char* name;
        int listId, firstId, secondId;
        // Each case owns its list and dialog inside run and receives the shared key presses as
        // work, so both dialogs go through the same steps. Ending with Cancel is enough because
        // only the rows on the screen are checked.
        std::function<void(const std::function<void(QWidget*)>&)> run;
    };
    const std::vector<Case> cases = {
        {"enumeration", EnumDlg::kListId, EnumDlg::kValueId, EnumDlg::kStringId,
         [](const std::function<void(QWidget*)>& work) {
             ParamPairList list = Pairs({{"1", "one"}, {"2", "two"}, {"3", "three"}});
             EnumDlg dialog;
             dialog.m_pEnumList = &list;
             dialog.m_strDataType = "7";
             dialog.m_strCaption = "[Param] Entry - Enum1";
             RunDialog(dialog, work, IDCANCEL);
         }},
        {"ranges", RangesDlg::kListId, RangesDlg::kMinimumId, RangesDlg::kMaximumId,
         [&](const std::function<void(QWidget*)>& work) {
             ParamPairList list = Pairs({{"1", "5"}, {"7", "9"}, {"11", "13"}});
             RangesDlg dialog(host);
             dialog.m_pRangesList = &list;
             dialog.m_strDataType = "8";
             RunDialog(dialog, work, IDCANCEL);
         }},
    };
    for (const Case& c : cases) {
        Strings untouched, afterDelete, afterInsert;
        c.run([&](QWidget* modal) {
            auto* list = Find<QTableWidget>(modal, c.listId);
            list->setFocus();
            // No row has been selected yet, so this Delete must leave all three rows.
            QTest::keyClick(list, Qt::Key_Delete);
            untouched = Column(modal, c.listId, 0);
            SelectRow(modal, c.listId, 1);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
            afterDelete = Column(modal, c.listId, 0);
            // 20 and 30 suit both dialogs: a value with its string in the enumeration, and a range
            // clear of the remaining 1 to 5 and 11 to 13 in the other.
            Type(modal, c.firstId, "20");
            Type(modal, c.secondId, "30");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Insert);
            afterInsert = Column(modal, c.listId, 0);
        });
        EXPECT_EQ(untouched.size(), 3u) << c.name;
        EXPECT_EQ(afterDelete.size(), 2u) << c.name;
        EXPECT_EQ(afterInsert.size(), 3u) << c.name;
        EXPECT_NE(std::find(afterInsert.begin(), afterInsert.end(), "20"), afterInsert.end()) << c.name;
    }
}

TEST(ParamDialogsTest, TheKeyboardStaysWhereThePairsAreTyped)
{
    // Each pair dialog opens with the focus in the edit where a pair is typed (the String of an
    // [EnumPar] form, whose values number themselves). Tab leaves the list in one step, the
    // selection as it was. A Delete pressed by the keyboard gives the focus back to the edits,
    // so that the next Enter cannot press Clear all.
    struct Case {
        const char* name;
        int firstEdit, listId, deleteId;
        std::function<int(const std::function<void(QWidget*)>&)> run;
    };
    RecordingHost host;
    const std::vector<Case> cases = {
        {"ranges", RangesDlg::kMinimumId, RangesDlg::kListId, RangesDlg::kDeleteId,
         [&](const std::function<void(QWidget*)>& work) {
             ParamPairList list = Pairs({{"1", "5"}, {"7", "9"}});
             RangesDlg dialog(host);
             dialog.m_pRangesList = &list;
             dialog.m_strDataType = "8";
             return RunDialog(dialog, work, IDCANCEL);
         }},
        {"enumeration", EnumDlg::kValueId, EnumDlg::kListId, EnumDlg::kDeleteId,
         [](const std::function<void(QWidget*)>& work) {
             ParamPairList list = Pairs({{"1", "one"}, {"2", "two"}});
             EnumDlg dialog;
             dialog.m_pEnumList = &list;
             dialog.m_strDataType = "7";
             dialog.m_strCaption = "[Param] Entry - Enum1";
             return RunDialog(dialog, work, IDCANCEL);
         }},
        {"[EnumPar]", EnumDlg::kStringId, EnumDlg::kListId, EnumDlg::kDeleteId,
         [](const std::function<void(QWidget*)>& work) {
             ParamPairList list = Pairs({{"1", "one"}, {"2", "two"}});
             EnumDlg dialog;
             dialog.m_pEnumList = &list;
             dialog.m_strDataType = "7";
             dialog.m_strCaption = "[EnumPar] Entry - Param3";
             dialog.m_bEnumPar = true;
             dialog.m_numbering = EnumParDialogNumbering(DT_UINT, "1");
             return RunDialog(dialog, work, IDCANCEL);
         }},
    };
    for (const Case& c : cases) {
        bool openedInEdit = false, tabLeftList = false, deletedToEdit = false;
        // -2 is neither a row nor the -1 of no selection, so a run that never reaches the check
        // cannot pass for either.
        int selectedAfterTab = -2;
        size_t rowsLeft = 0;
        c.run([&](QWidget* modal) {
            // focusWidget of the dialog gives the child that would take the keys even when the
            // window is not active, so the check does not depend on the desktop activating the
            // test window.
            openedInEdit = modal->focusWidget() == Find(modal, c.firstEdit);
            auto* list = Find<QTableWidget>(modal, c.listId);
            SelectRow(modal, c.listId, 0);
            list->setFocus();
            // A Qt table by default uses Tab to step from cell to cell. Here a single Tab has to
            // move the focus out of the list and keep row 0 selected for the Delete that follows.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &tab);
            tabLeftList = modal->focusWidget() != list;
            selectedAfterTab = SelectedPairRow(list);
            Find(modal, c.deleteId)->setFocus();
            PressEnter(Find(modal, c.deleteId));
            deletedToEdit = modal->focusWidget() == Find(modal, c.firstEdit);
            // The second Enter goes to whatever holds the focus now. With the edits empty it must
            // change nothing, so one of the two rows remains; had it reached Clear all, none
            // would.
            PressEnter(modal->focusWidget());
            rowsLeft = Column(modal, c.listId, 0).size();
        });
        EXPECT_TRUE(openedInEdit) << c.name;
        EXPECT_TRUE(tabLeftList) << c.name;
        EXPECT_EQ(selectedAfterTab, 0) << c.name;
        EXPECT_TRUE(deletedToEdit) << c.name;
        EXPECT_EQ(rowsLeft, 1u) << c.name;
    }
}

// The pair lists are lists of the form kit's rows: one text line a row, and a string cut by
// its column shows whole as the cell's tool tip.
TEST(ParamDialogsTest, ThePairListShowsOneLineRowsAndTheCutTextAsToolTip)
{
    // 120 characters are too wide for the string column while "two" fits, which gives one cut cell
    // and one whole cell in the same list.
    ParamPairList list = Pairs({{"1", std::string(120, 's')}, {"2", "two"}});
    EnumDlg dialog;
    dialog.m_pEnumList = &list;
    dialog.m_strDataType = "7";
    dialog.m_strCaption = "[Param] Entry - Enum1";
    int rowHeight = 0, oneLine = 0;
    QString cutTip, wholeTip;
    RunDialog(dialog, [&](QWidget* modal) {
        auto* rows = Find<QTableWidget>(modal, EnumDlg::kListId);
        rowHeight = rows->rowHeight(1);
        oneLine = ValueList::OneLineRowHeight(rows);
        cutTip = ValueList::CutTextTip(rows, rows->model()->index(0, 1));
        // A text that fits gives an empty tip, so the tool tip appears only where something is
        // hidden.
        wholeTip = ValueList::CutTextTip(rows, rows->model()->index(1, 1));
    }, IDCANCEL);
    EXPECT_EQ(rowHeight, oneLine);
    EXPECT_EQ(cutTip, QString(120, QLatin1Char('s')));
    EXPECT_EQ(wholeTip, QString());
}

// A click on OK with a pair typed and not inserted asks first (Enter on OK inserts it, as
// above): Yes inserts it and closes, Cancel stays with the pair typed.
TEST(ParamDialogsTest, AClickOnOkAsksAboutAPairTypedAndNotInserted)
{
    struct Case {
        int answer;
        bool closed;
        ParamPairList stored;
    };
    // Yes stores the typed pair and No drops it, and both close the dialog. With Cancel the dialog
    // stays open and the run is then ended by cancelling, so the list keeps its one pair.
    for (const Case& c : {Case{IDYES, true, Pairs({{"1", "5"}, {"7", "9"}})}, Case{IDNO, true, Pairs({{"1", "5"}})},
                          Case{IDCANCEL, false, Pairs({{"1", "5"}})}}) {
        RecordingHost host;
        ParamPairList ranges = Pairs({{"1", "5"}});
        RangesDlg dialog(host);
        dialog.m_pRangesList = &ranges;
        dialog.m_strDataType = "8";
        host.answers = {c.answer};
        std::string left;
        bool closed = false;
        // The closing click on IDCANCEL matters only for the Cancel answer, as the other two have
        // already closed the dialog. It must not ask again although 7 and 9 are still typed, since
        // exactly one question is expected.
        RunDialog(dialog, [&](QWidget* modal) {
            Type(modal, RangesDlg::kMinimumId, "7");
            Type(modal, RangesDlg::kMaximumId, "9");
            Click(modal, IDOK);
            closed = !modal->isVisible();
            left = Text(modal, RangesDlg::kMinimumId);
        }, IDCANCEL);
        EXPECT_EQ(host.BoxTexts(), Strings{"Add the value you typed?"}) << c.answer;
        EXPECT_EQ(closed, c.closed) << c.answer;
        EXPECT_EQ(ranges, c.stored) << c.answer;
        // The minimum edit still holds 7 only where the question was cancelled, so the user can go
        // on with the pair; after Yes or No it is empty.
        EXPECT_EQ(left, c.answer == IDCANCEL ? "7" : "") << c.answer;
    }
}
