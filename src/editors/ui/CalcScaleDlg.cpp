/*
 * Lets the user try scaling factors on a pair of sample values, with the arithmetic done by
 * ScalingCalculation. One table ties each edit to its text member, and creating, reading and
 * showing the edits all run over it. Each keystroke copies the edits into the members, runs the
 * computation that fits the edited field and shows the results in the other edits. The members are
 * therefore current at any moment, and OK needs no reading of its own.
 */
#include "editors/ui/CalcScaleDlg.h"

#include "ui/Cp1252Text.h"
#include "editors/ui/EditorControls.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The edits and the members they show.
struct TextControl {
    int id;
    std::string ScalingCalculation::*member;
};
// A new row gets its edit and its transfer in both directions from the loops below, but its place
// in a layout has to be added by hand in the constructor. The edits are created in this order,
// which is also their tab order until the constructor adjusts it.
constexpr TextControl kTexts[] = {
    {CalcScaleDlg::kMultiplierId, &ScalingCalculation::m_strMultiplier},
    {CalcScaleDlg::kDivisorId, &ScalingCalculation::m_strDivisor},
    {CalcScaleDlg::kBaseId, &ScalingCalculation::m_strBase},
    {CalcScaleDlg::kOffsetId, &ScalingCalculation::m_strOffset},
    {CalcScaleDlg::kPrecisionId, &ScalingCalculation::m_strPrecision},
    {CalcScaleDlg::kActualId, &ScalingCalculation::m_strActualValue},
    {CalcScaleDlg::kEngineeringId, &ScalingCalculation::m_strEngValue},
};

QFrame* FractionLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

// "result =" beside a fraction, with an optional text behind it.
QLayout* Formula(QWidget* parent, const QString& result, const QString& numerator, const QString& denominator,
                 const QString& behind = {})
{
    // The layout has no owner until the caller adds it to another one; the labels already belong
    // to parent.
    auto* fraction = new QVBoxLayout;
    fraction->setSpacing(1);
    auto* top = new QLabel(numerator, parent);
    auto* bottom = new QLabel(denominator, parent);
    top->setAlignment(Qt::AlignHCenter);
    bottom->setAlignment(Qt::AlignHCenter);
    fraction->addWidget(top);
    fraction->addWidget(FractionLine(parent));
    fraction->addWidget(bottom);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(result, parent));
    row->addLayout(fraction);
    if (!behind.isEmpty())
        row->addWidget(new QLabel(behind, parent));
    row->addStretch();
    return row;
}

}  // namespace

CalcScaleDlg::CalcScaleDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Calculate Scaling Factors"));
    for (const TextControl& text : kTexts) {
        auto* edit = Named(new QLineEdit(this), text.id);
        // textEdited is sent for the user's typing but not for setText, so the results written by
        // ShowMembers do not start another computation.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnEdited(edit); });
    }

    auto* factors = new QGridLayout;
    const std::pair<const char*, int> kFactorRows[] = {{"Multiplier", kMultiplierId},
                                                       {"Divisor", kDivisorId},
                                                       {"Base", kBaseId},
                                                       {"Offset", kOffsetId},
                                                       {"Decimal Precision", kPrecisionId}};
    int row = 0;
    for (const auto& [label, id] : kFactorRows) {
        factors->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        factors->addWidget(Edit(id), row++, 1);
    }

    // Index 0 stands for the actual value and 1 for the engineering value; the click handler
    // stores the index unchanged in m_nRecompute.
    m_recompute = new QButtonGroup(this);
    auto* samples = new QGridLayout;
    samples->addWidget(AddRadio(m_recompute, this, QStringLiteral("Actual"), kRecomputeActualId, 0), 0, 0);
    samples->addWidget(AddRadio(m_recompute, this, QStringLiteral("Engineering"), kRecomputeEngineeringId, 1), 0, 1);
    samples->addWidget(Edit(kActualId), 1, 0);
    samples->addWidget(Edit(kEngineeringId), 1, 1);
    // The edits were made first; Tab reads the choice above them first.
    QWidget::setTabOrder(Edit(kPrecisionId), m_recompute->button(0));
    QWidget::setTabOrder(m_recompute->button(0), m_recompute->button(1));
    QWidget::setTabOrder(m_recompute->button(1), Edit(kActualId));
    QWidget::setTabOrder(Edit(kActualId), Edit(kEngineeringId));
    // A click only records the choice; it recomputes nothing by itself.
    connect(m_recompute, &QButtonGroup::idClicked, this, [this](int index) { m_nRecompute = index; });

    auto* formulas = new QGroupBox(QStringLiteral("Formulas"), this);
    auto* formulaColumn = new QVBoxLayout(formulas);
    // With actual value 100, offset 20, multiplier 3, base 2, divisor 4 and precision 1 the first
    // formula gives 120 * 3 * 2 / (4 * 10) = 18. The second leads back: 18 * 4 * 10 / (3 * 2) - 20
    // = 100.
    formulaColumn->addLayout(Formula(formulas, QStringLiteral("EngValue ="),
                                     QStringLiteral("(ActualValue + Offset) * Mult * Base"),
                                     QStringLiteral("Div * 10 ^ Precision")));
    formulaColumn->addLayout(Formula(formulas, QStringLiteral("ActualValue ="),
                                     QStringLiteral("(EngValue * Div * 10 ^ Precision)"), QStringLiteral("Mult * Base"),
                                     QStringLiteral("- Offset")));

    auto* left = new QVBoxLayout;
    left->addLayout(factors);
    left->addLayout(samples);
    left->addWidget(formulas);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn());
}

// Finds an edit by its id, so it works only after the constructor's first loop has created the
// edits.
QLineEdit* CalcScaleDlg::Edit(int id) const
{
    return Control<QLineEdit>(id);
}

void CalcScaleDlg::OnInitDialog()
{
    // Copies only the ScalingCalculation part of the dialog, before anything below changes it.
    m_callerMembers = *this;
    m_nRecompute = 0;
    CheckRadio(m_recompute, m_nRecompute);
    ShowMembers(nullptr);
}

// The cast limits the assignment to the calculation part, as the dialog itself is a QObject and
// cannot be assigned. The sample values go back along with the factors.
void CalcScaleDlg::reject()
{
    static_cast<ScalingCalculation&>(*this) = m_callerMembers;
    TarnoDialog::reject();
}

void CalcScaleDlg::ReadControls()
{
    for (const TextControl& text : kTexts)
        this->*text.member = FromUi(Edit(text.id)->text());
}

// Shows all members but the one whose edit is passed as except; nullptr leaves none out.
void CalcScaleDlg::ShowMembers(const QLineEdit* except)
{
    for (const TextControl& text : kTexts)
        if (Edit(text.id) != except)
            SetTextIfDiffers(Edit(text.id), this->*text.member);
}

// All edits are read first because a computation needs the other texts as well as the one just
// typed. Typing in the Actual edit, for example, updates m_strActualValue, runs ActualValueChanged
// and then refreshes the other six edits. The five factor edits share the last branch.
void CalcScaleDlg::OnEdited(QLineEdit* edit)
{
    ReadControls();
    if (edit == Edit(kActualId))
        ActualValueChanged();
    else if (edit == Edit(kEngineeringId))
        EngineeringValueChanged();
    else
        FactorChanged();
    // The value being typed is never rewritten by its own computation.
    ShowMembers(edit);
}
