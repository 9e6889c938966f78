/*
 * Shows a date, a time of day or both in formatted, decimal and hexadecimal notation side by side,
 * and keeps the notations in step while the user types. The values live in m_fields of
 * DateTimeEditing, one text per field, and m_edits holds the matching edits under the same index.
 * Each keystroke reads all edits into m_fields, lets Edited work on them and writes the others
 * back. There is no OK button: a Fill in button chooses the notation and closes the dialog if
 * FillIn succeeds.
 */
#include "editors/ui/AuxEditDATETIMEDlg.h"

#include "ui/Cp1252Text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using F = DateTimeEditing::Field;

// How each field's edit takes input: its length limit (0 none) and whether it takes digits only.
struct FieldRule {
    int maxLength;
    bool digitsOnly;
};
// Indexed by Field, so the order has to be that of the enum. The hexadecimal fields are not
// limited to digits because they need the letters A to F; four such characters hold 16 bits, eight
// hold 32.
constexpr FieldRule kFieldRules[DateTimeEditing::kFieldCount] = {
    {4, true}, {2, true}, {2, true}, {0, true}, {4, false},                // DATE
    {2, true}, {2, true}, {2, true}, {3, true}, {0, true}, {8, false},  // TIME_OF_DAY
};

}  // namespace

AuxEditDATETIMEDlg::AuxEditDATETIMEDlg(Host& host, QWidget* parent) : TarnoDialog(parent), DateTimeEditing(host)
{
    for (int field = 0; field < kFieldCount; ++field) {
        auto* edit = Named(new QLineEdit(this), kFieldIds[field]);
        if (kFieldRules[field].maxLength > 0)
            edit->setMaxLength(kFieldRules[field].maxLength);
        if (kFieldRules[field].digitsOnly)
            DigitsOnly(edit);
        // textEdited is sent for typing but not for setText, so the texts that ShowFields writes
        // do not lead back into OnEdited.
        connect(edit, &QLineEdit::textEdited, this, [this, field] { OnEdited(static_cast<Field>(field)); });
        m_edits[field] = edit;
    }


    auto* layout = new QHBoxLayout(this);
    auto* groups = new QVBoxLayout;
    const struct {
        const char* title;
        int id;
        const char* formatLabel;
        F parts[4];
        int partCount;
        const char* separators[3];
        F decimal;
        F hex;
    } kGroups[] = {
        {"DATE", kDateGroupId, "Formatted Notation (yyyy-mm-dd):", {F::Year, F::Month, F::Day}, 3, {"-", "-"},
         F::DateDecimal, F::DateHex},
        {"TIME_OF_DAY", kTimeGroupId, "Formatted Notation (hh:nn:ss.iii):",
         {F::Hours, F::Minutes, F::Seconds, F::Milliseconds}, 4, {":", ":", "."}, F::TimeDecimal, F::TimeHex},
    };
    // One group per part: the formatted fields with their separators, decimal, "0x" and hex.
    for (const auto& g : kGroups) {
        auto* group = Named(new QGroupBox(QString::fromLatin1(g.title), this), g.id);
        auto* grid = new QGridLayout(group);
        auto* formatted = new QHBoxLayout;
        // A separator follows each part but the last: the four time parts get ":", ":" and "."
        // after parts 0 to 2, and the date's unused third separator is never reached.
        for (int k = 0; k < g.partCount; ++k) {
            QLineEdit* edit = m_edits[g.parts[k]];
            // The length limit doubles as the width, so each formatted part needs a limit above 0
            // in kFieldRules.
            FitToCharacters(edit, kFieldRules[g.parts[k]].maxLength);
            formatted->addWidget(edit);
            if (k + 1 < g.partCount)
                formatted->addWidget(new QLabel(QString::fromLatin1(g.separators[k]), group));
        }
        formatted->addStretch();
        auto* hex = new QHBoxLayout;
        hex->addWidget(new QLabel(QStringLiteral("0x"), group));
        // Adding an edit to the group's layout makes the group its parent, so disabling the group
        // in OnInitDialog disables its edits too.
        hex->addWidget(m_edits[g.hex]);
        grid->addWidget(new QLabel(QString::fromLatin1(g.formatLabel), group), 0, 0);
        grid->addLayout(formatted, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Decimal Notation:"), group), 1, 0);
        grid->addWidget(m_edits[g.decimal], 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Hexadecimal Notation:"), group), 2, 0);
        grid->addLayout(hex, 2, 1);
        groups->addWidget(group);
    }

    auto* buttons = new QVBoxLayout;
    const struct {
        const char* text;
        int id;
        ValueNotation notation;
    } kFillButtons[] = {{"Fill in Formatted", kFillFormattedId, ValueNotation::Formatted},
                        {"Fill in Decimal", kFillDecimalId, ValueNotation::Decimal},
                        {"Fill in Hex", kFillHexId, ValueNotation::Hex}};
    for (const auto& b : kFillButtons) {
        QPushButton* button = MakeButton(QString::fromLatin1(b.text), b.id, b.id == kFillFormattedId);
        // The notation is copied into the lambda because kFillButtons is gone once the constructor
        // returns.
        connect(button, &QPushButton::clicked, this, [this, notation = b.notation] { OnFillIn(notation); });
        buttons->addWidget(button);
    }
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    connect(cancel, &QPushButton::clicked, this, &AuxEditDATETIMEDlg::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(groups, 1);
    layout->addLayout(buttons);
}

void AuxEditDATETIMEDlg::OnInitDialog()
{
    // Taken before Init and the first edit, so that Cancel can give back the caller's members.
    m_callerMembers.Keep(*this);
    setWindowTitle(QString::fromStdString(Caption()));
    Control<QWidget>(kDateGroupId)->setEnabled(HasDate());
    Control<QWidget>(kTimeGroupId)->setEnabled(HasTime());
    // Init comes before ShowFields, which writes m_fields to the edits.
    Init();
    ShowFields();
}

void AuxEditDATETIMEDlg::reject()
{
    // Needed because each keystroke already writes to the members through OnEdited.
    m_callerMembers.Restore(*this);
    TarnoDialog::reject();
}

void AuxEditDATETIMEDlg::ReadControls()
{
    for (int field = 0; field < kFieldCount; ++field)
        m_fields[field] = FromUi(m_edits[field]->text());
}

void AuxEditDATETIMEDlg::ShowFields(int except)
{
    // Leaves out the field given in except; the others are written only where the text differs.
    for (int field = 0; field < kFieldCount; ++field)
        if (field != except)
            SetTextIfDiffers(m_edits[field], m_fields[field]);
}

void AuxEditDATETIMEDlg::OnEdited(Field field)
{
    // Edited gets only the field's index and finds the new text in m_fields, so the edits are read
    // first. After typing in the month, for example, every edit but the month's is brought up to
    // date.
    ReadControls();
    Edited(field);
    // The field being typed in is never rewritten.
    ShowFields(field);
}

void AuxEditDATETIMEDlg::OnFillIn(ValueNotation notation)
{
    ReadControls();
    // When FillIn returns false the dialog stays open with the typed texts untouched.
    if (FillIn(notation))
        accept();
}
