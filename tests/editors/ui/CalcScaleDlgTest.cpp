/*
 * Runs the scaling dialog with given factors and checks the two sample values it computes from
 * each other. The expected numbers follow engineering = (actual + offset) * multiplier * base /
 * (divisor * 10^precision), or the same solved for actual. Typing a sample value recomputes the
 * other one; typing a factor recomputes the one the radio buttons choose. The texts are read in
 * the modal callback, while the dialog is open, and compared after DoModal has returned.
 */
#include "editors/ui/CalcScaleDlg.h"

#include "editors/GermanLocale.h"
#include "editors/ui/EditorDialogDriver.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace EditorDriver;
using ModalDriver::WhenModal;
using D = CalcScaleDlg;

namespace {

void SetFactors(CalcScaleDlg& dialog, const char* multiplier, const char* divisor, const char* base,
                const char* offset, const char* precision)
{
    dialog.m_strMultiplier = multiplier;
    dialog.m_strDivisor = divisor;
    dialog.m_strBase = base;
    dialog.m_strOffset = offset;
    dialog.m_strPrecision = precision;
}

}  // namespace

TEST(CalcScaleDlgTest, ComputesTheOtherSampleValueWithAPointUnderAGermanLocale)
{
    GermanLocale german;
    // Taken before the default is changed, so that later tests in the process get the earlier
    // locale back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CalcScaleDlg dialog;
    SetFactors(dialog, "1", "10", "1", "0", "1");
    QString title, typed, engineering, actual;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        Type(modal, D::kActualId, QStringLiteral("25"));
        typed = Text(modal, D::kActualId);
        engineering = Text(modal, D::kEngineeringId);
        Type(modal, D::kEngineeringId, QStringLiteral("2.5"));
        actual = Text(modal, D::kActualId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    QLocale::setDefault(previous);
    EXPECT_EQ(title, QStringLiteral("Calculate Scaling Factors"));
    EXPECT_EQ(typed, QStringLiteral("25"));
    // 25 * 1 * 1 / (10 * 10^1) is 0.25, shown with six decimals and a point; the way back gives
    // 2.5 * 100 = 250. The field typed in keeps its text as typed.
    EXPECT_EQ(engineering, QStringLiteral("0.250000"));
    EXPECT_EQ(actual, QStringLiteral("250.000000"));
    EXPECT_EQ(dialog.m_strDivisor, "10");
}

TEST(CalcScaleDlgTest, AFactorRecomputesTheValueTheRadioNames)
{
    for (int answer : {IDOK, IDCANCEL}) {
        CalcScaleDlg dialog;
        SetFactors(dialog, "1", "1", "1", "5", "0");
        QString afterEngineering, afterBase, afterDivisor, engineeringKept;
        bool actualChosen = false;
        WhenModal([&](QWidget* modal) {
            actualChosen = Checked(modal, D::kRecomputeActualId);
            Type(modal, D::kEngineeringId, QStringLiteral("10"));
            afterEngineering = Text(modal, D::kActualId);
            Type(modal, D::kBaseId, QStringLiteral("2"));
            afterBase = Text(modal, D::kActualId);
            Click(modal, D::kRecomputeEngineeringId);
            // No value can be computed with a divisor of 0, so the last one must stay; 10 is also
            // what (0 + 5) * 2 / 1 gives.
            Type(modal, D::kDivisorId, QStringLiteral("0"));
            engineeringKept = Text(modal, D::kEngineeringId);
            Type(modal, D::kDivisorId, QStringLiteral("4"));
            afterDivisor = Text(modal, D::kEngineeringId);
            Click(modal, answer);
        });
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_TRUE(actualChosen);
        // Solved for actual, 10 / 1 - 5 is 5, and with base 2, 10 / 2 - 5 is 0. From that actual
        // value, divisor 4 gives (0 + 5) * 2 / 4 = 2.5.
        EXPECT_EQ(afterEngineering, QStringLiteral("5.000000"));
        EXPECT_EQ(afterBase, QStringLiteral("0.000000"));
        EXPECT_EQ(engineeringKept, QStringLiteral("10"));
        EXPECT_EQ(afterDivisor, QStringLiteral("2.500000"));
        // The factors come back after OK; Cancel leaves the caller's.
        EXPECT_EQ(dialog.m_strBase, answer == IDOK ? "2" : "1");
        EXPECT_EQ(dialog.m_strDivisor, answer == IDOK ? "4" : "1");
    }
}
