#pragma once
// "Calculate Scaling Factors": tries a parameter's five scaling factors on a pair of sample
// values, an actual value and the engineering value the scaling makes of it. The caller sets
// the five factor texts and takes them back after IDOK; the sample values are scratch.

#include "ui/TarnoDialog.h"
#include "editors/ScalingFormulas.h"

#include <string>

class QButtonGroup;
class QLineEdit;

class CalcScaleDlg : public TarnoDialog, public ScalingCalculation {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "params.md#the-parameter-form")
public:
    static constexpr int kMultiplierId = 1414;
    static constexpr int kDivisorId = 1408;
    static constexpr int kBaseId = 1409;
    static constexpr int kOffsetId = 1410;
    static constexpr int kPrecisionId = 1411;
    static constexpr int kActualId = 1412;
    static constexpr int kEngineeringId = 1413;
    static constexpr int kRecomputeActualId = 1415;
    static constexpr int kRecomputeEngineeringId = 1416;

    explicit CalcScaleDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void reject() override;

private:
    void ReadControls();
    void ShowMembers(const QLineEdit* except);
    void OnEdited(QLineEdit* edit);

    QLineEdit* Edit(int id) const;
    QButtonGroup* m_recompute = nullptr;
    ScalingCalculation m_callerMembers;
};
