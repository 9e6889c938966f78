/*
 * Drives the date, time and duration editing dialogs through their widgets and checks that a value
 * entered in one notation appears in the others and is written back in the notation of the clicked
 * fill button. Each test sets the dialog's members, hands WhenModal a lambda that plays the user,
 * and then calls DoModal. The lambda has to be registered first, because DoModal returns only
 * after the lambda has clicked a button that closes the dialog. Widget contents are copied into
 * locals inside the lambda and compared once DoModal has returned.
 */
#include "editors/ui/AuxEditDATETIMEDlg.h"
#include "editors/ui/AuxEditDurationDlg.h"

#include "editors/ui/EditorDialogDriver.h"
#include "support/RecordingHost.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace EditorDriver;
using ModalDriver::WhenModal;
using DT = AuxEditDATETIMEDlg;
using F = DateTimeEditing::Field;

namespace {

// The enum value serves directly as the index into kFieldIds, so the table has to stay in the
// order of Field. A new or moved enumerator without a matching table entry would make these tests
// read the wrong widget.
int Id(F field)
{
    return DT::kFieldIds[field];
}

}  // namespace

TEST(AuxEditValueDlgTest, DateOpensWithItsValueInEveryNotation)
{
    RecordingHost host;
    AuxEditDATETIMEDlg dialog(host);
    dialog.m_nDataType = DateTimeEditing::kDATE;
    // 0x0010 is 16 days counted from 1972-01-01, which gives 1972-01-17. The hexadecimal input
    // also shows that the caller's notation does not decide the result: the decimal button returns
    // 16.
    dialog.m_strDate = "0x0010";
    std::vector<QString> shown;
    QString title;
    // Both flags start at the opposite of the expected outcome, so the test fails if the lambda
    // never runs.
    bool dateEnabled = false, timeEnabled = true;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        shown = TextsOf(modal, {Id(F::Year), Id(F::Month), Id(F::Day), Id(F::DateDecimal), Id(F::DateHex)});
        dateEnabled = Enabled(modal, Id(F::Year));
        // The two parts are joined with OR, so a single enabled time widget is enough to fail the
        // check for a plain DATE.
        timeEnabled = Enabled(modal, Id(F::Hours)) || Enabled(modal, Id(F::TimeHex));
        Click(modal, DT::kFillDecimalId);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(title, QStringLiteral("Edit DATE"));
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("1972"), QStringLiteral("01"), QStringLiteral("17"),
                                           QStringLiteral("16"), QStringLiteral("0010")}));
    EXPECT_TRUE(dateEnabled);
    EXPECT_FALSE(timeEnabled);
    EXPECT_EQ(dialog.m_strDate, "16");
}

TEST(AuxEditValueDlgTest, DateAndTimeTypedInFieldsFillsInBothParts)
{
    RecordingHost host;
    AuxEditDATETIMEDlg dialog(host);
    dialog.m_nDataType = DateTimeEditing::kDATE_AND_TIME;
    // Both parts start at zero, so the final value can only come from the typed fields.
    dialog.m_strDate = "0";
    dialog.m_strTimeOfDay = "0";
    QString milliseconds, decimal, hex;
    WhenModal([&](QWidget* modal) {
        Type(modal, Id(F::Year), QStringLiteral("2000"));
        Type(modal, Id(F::Month), QStringLiteral("1"));
        Type(modal, Id(F::Day), QStringLiteral("1"));
        Type(modal, Id(F::Hours), QStringLiteral("12"));
        // The digits count as a fraction of a second: 5 means .5, that is 500 ms. Twelve hours are
        // 43200000 ms, so the decimal box has to show 43200500, and the hexadecimal box 0x02932E00
        // + 0x1F4 = 0x02932FF4.
        Type(modal, Id(F::Milliseconds), QStringLiteral("5"));
        // The typed field keeps what was typed; the others follow.
        milliseconds = Text(modal, Id(F::Milliseconds));
        decimal = Text(modal, Id(F::TimeDecimal));
        hex = Text(modal, Id(F::TimeHex));
        // Takes the 500 ms away again after the boxes were read, so the returned time is exactly
        // 0x02932E00.
        Type(modal, Id(F::Milliseconds), QStringLiteral("0"));
        Click(modal, DT::kFillHexId);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(milliseconds, QStringLiteral("5"));
    EXPECT_EQ(decimal, QStringLiteral("43200500"));
    EXPECT_EQ(hex, QStringLiteral("02932FF4"));
    // The time of day comes first and the date second. 0x27F3 is 10227, the days from 1972-01-01
    // to 2000-01-01: 28 * 365 plus 7 leap days.
    EXPECT_EQ(dialog.m_strDateAndTime, "{0x02932E00, 0x27F3}");
}

TEST(AuxEditValueDlgTest, AnInvalidDateIsRefusedAndCancelKeepsTheCallersValue)
{
    RecordingHost host;
    AuxEditDATETIMEDlg dialog(host);
    dialog.m_nDataType = DateTimeEditing::kDATE_AND_TIME;
    dialog.m_strDate = "10227";
    dialog.m_strTimeOfDay = "43200000";
    bool stillOpen = false;
    std::vector<QString> unchanged;
    WhenModal([&](QWidget* modal) {
        // 65536 is one more than a 16-bit date can hold. The other date fields must keep the last
        // valid date, 10227, which is 27F3 or the year 2000.
        Type(modal, Id(F::DateDecimal), QStringLiteral("65536"));
        unchanged = TextsOf(modal, {Id(F::Year), Id(F::DateHex)});
        Click(modal, DT::kFillFormattedId);
        stillOpen = modal->isVisible();
        // The refused fill leaves the dialog open, so the lambda has to cancel it or DoModal would
        // not return.
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(unchanged, (std::vector<QString>{QStringLiteral("2000"), QStringLiteral("27F3")}));
    // Comparing the whole list also proves that the refusal raised exactly one message box.
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{DateTimeEditing::kDateMessage}));
    EXPECT_EQ(dialog.m_strDate, "10227");
    EXPECT_EQ(dialog.m_strTimeOfDay, "43200000");
    // The rejected entry must not reach the caller's validity flag either, since the date held
    // there is still the good one.
    EXPECT_TRUE(dialog.m_bDateValid);
}

TEST(AuxEditValueDlgTest, ITimeTypedInHexFillsInEveryNotation)
{
    // Each fill button is paired with the string it must return for the same value. The returned
    // hexadecimal form carries a 0x prefix, while the edit box shows the bare digits.
    const std::pair<int, std::string> cases[] = {{AuxEditITIMEDlg::kIds.fillFormatted, "-32s768ms"},
                                                 {AuxEditITIMEDlg::kIds.fillHex, "0x8000"},
                                                 {AuxEditITIMEDlg::kIds.fillDecimal, "-32768"}};
    for (const auto& [button, result] : cases) {
        RecordingHost host;
        AuxEditITIMEDlg dialog(host);
        dialog.m_strValue = "0";
        std::vector<QString> shown;
        QString title;
        WhenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            // 8000 sets only the sign bit of a 16-bit value, which reads as -32768 ms, the lowest
            // ITIME. It splits into -32 s and 768 ms, with the sign on the first field alone.
            Type(modal, AuxEditITIMEDlg::kIds.hex, QStringLiteral("8000"));
            shown = TextsOf(modal, {AuxEditITIMEDlg::kIds.fields[0], AuxEditITIMEDlg::kIds.fields[1],
                                  AuxEditITIMEDlg::kIds.decimal, AuxEditITIMEDlg::kIds.hex});
            Click(modal, button);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(title, QStringLiteral("Edit ITIME"));
        EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("-32"), QStringLiteral("768"), QStringLiteral("-32768"),
                                               QStringLiteral("8000")}));
        EXPECT_EQ(dialog.m_strValue, result);
    }
}

TEST(AuxEditValueDlgTest, EachDurationEditorConvertsAndFillsIn)
{
    // One row per duration type. The typed decimal is the only input; the remaining members are
    // what the dialog must derive from it. The number of entries in fields also sets how many
    // field widgets are read.
    struct Case {
        // A factory rather than a finished dialog, because each dialog needs the host that the
        // loop creates for its own pass.
        std::function<std::unique_ptr<AuxEditDurationDlg>(Host&)> make;
        QString title;
        QString typedDecimal;
        std::vector<QString> fields;
        QString hex;
        std::string formatted;
    };
    // The rows cover different units and widths. TIME counts milliseconds in 32 bits, so -1 is
    // FFFFFFFF, and its sign must survive on a day field of zero as -0. FTIME counts microseconds,
    // so 60000000 is one minute. LTIME counts microseconds in 64 bits: its maximum is 106751991
    // days plus 14454.775807 s, which is 4 h 0 min 54.775807 s.
    const Case cases[] = {
        {[](Host& h) { return std::make_unique<AuxEditTIMEDlg>(h); }, QStringLiteral("Edit TIME"),
         QStringLiteral("-1"),
         {QStringLiteral("-0"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("001")},
         QStringLiteral("FFFFFFFF"), "-0d00h00m00.001s"},
        {[](Host& h) { return std::make_unique<AuxEditFTIMEDlg>(h); }, QStringLiteral("Edit FTIME"),
         QStringLiteral("60000000"), {QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("000000")},
         QStringLiteral("03938700"), "1m00.000000s"},
        {[](Host& h) { return std::make_unique<AuxEditLTIMEDlg>(h); }, QStringLiteral("Edit LTIME"),
         QStringLiteral("9223372036854775807"),
         {QStringLiteral("106751991"), QStringLiteral("04"), QStringLiteral("00"), QStringLiteral("54"),
          QStringLiteral("775807")},
         QStringLiteral("7FFFFFFFFFFFFFFF"), "106751991d04h00m54.775807s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        RecordingHost host;
        std::unique_ptr<AuxEditDurationDlg> dialog = c.make(host);
        // Asking the dialog for its ids lets one loop drive widgets whose ids and number depend on
        // the concrete type.
        const DurationDialogIds& ids = dialog->Ids();
        dialog->m_strValue = "0";
        QString title, hex;
        std::vector<QString> fields;
        WhenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            Type(modal, ids.decimal, c.typedDecimal);
            for (size_t k = 0; k < c.fields.size(); ++k)
                fields.push_back(Text(modal, ids.fields[k]));
            hex = Text(modal, ids.hex);
            Click(modal, ids.fillFormatted);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(hex, c.hex);
        EXPECT_EQ(dialog->m_strValue, c.formatted);
    }
}

TEST(AuxEditValueDlgTest, AnInvalidDurationIsRefusedAndCancelKeepsTheCallersValue)
{
    RecordingHost host;
    AuxEditITIMEDlg dialog(host);
    dialog.m_strValue = "5";
    bool stillOpen = false;
    WhenModal([&](QWidget* modal) {
        // The highest 16-bit signed value is 32767, so this is the first decimal that ITIME cannot
        // hold.
        Type(modal, AuxEditITIMEDlg::kIds.decimal, QStringLiteral("32768"));
        Click(modal, AuxEditITIMEDlg::kIds.fillDecimal);
        stillOpen = modal->isVisible();
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(host.BoxTexts(), (std::vector<std::string>{DurationForm::Of(DurationType::ITIME).message}));
    EXPECT_EQ(dialog.m_strValue, "5");
    // The flag belongs to the caller's value 5, which is still valid after the refused entry.
    EXPECT_TRUE(dialog.m_bValid);
}
