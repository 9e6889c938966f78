/*
 * Builds one editor that shows a duration in three notations at once, laid out from the form of
 * its type and the ids handed in. Typing in an edit copies the texts of the edits into the
 * DurationEditing members, runs the Edited function for that notation and writes the members back
 * to the other edits. A Fill in button reads the edits once more and closes the dialog only if
 * FillIn succeeds. Cancel restores the members kept when the dialog opened.
 */
#include "editors/ui/AuxEditDurationDlg.h"

#include "ui/Cp1252Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AuxEditDurationDlg::AuxEditDurationDlg(Host& host, DurationType type, const DurationDialogIds& ids, QWidget* parent)
    : TarnoDialog(parent), DurationEditing(host, type), m_ids(ids)
{
    const DurationForm& form = Form();
    setWindowTitle(QString::fromLatin1(form.caption));

    // The first field takes any character, so that a '-' can be typed; the others digits.
    auto* formatted = new QHBoxLayout;
    // The edits are stored in field order, so an index into m_fieldEdits is also the index into
    // m_fields. The form's fieldCount ends the loop, not the id array: FTIME lists three ids,
    // which leaves the last two entries 0.
    for (int k = 0; k < form.fieldCount; ++k) {
        auto* edit = Named(new QLineEdit(this), ids.fields[k]);
        edit->setMaxLength(form.fieldLengths[k]);
        FitToCharacters(edit, form.fieldLengths[k]);
        if (k > 0)
            DigitsOnly(edit);
        // textEdited is emitted for typing but not for setText, so the rewriting in ShowFields
        // does not lead back into OnEdited.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { OnEdited(edit); });
        formatted->addWidget(edit);
        formatted->addWidget(new QLabel(QString::fromLatin1(form.unitLabels[k]), this));
        m_fieldEdits.push_back(edit);
    }
    formatted->addStretch();
    m_decimal = Named(new QLineEdit(this), ids.decimal);
    m_hex = Named(new QLineEdit(this), ids.hex);
    m_hex->setMaxLength(form.hexDigits);
    connect(m_decimal, &QLineEdit::textEdited, this, [this] { OnEdited(m_decimal); });
    connect(m_hex, &QLineEdit::textEdited, this, [this] { OnEdited(m_hex); });
    auto* hex = new QHBoxLayout;
    hex->addWidget(new QLabel(QStringLiteral("0x"), this));
    hex->addWidget(m_hex);

    // Each notation under its label: the fields of the longest ones need the whole width.
    auto* notations = new QVBoxLayout;
    notations->addWidget(new QLabel(QString::fromLatin1(form.formatLabel), this));
    notations->addLayout(formatted);
    notations->addWidget(new QLabel(QStringLiteral("Decimal Notation:"), this));
    notations->addWidget(m_decimal);
    notations->addWidget(new QLabel(QStringLiteral("Hexadecimal Notation:"), this));
    notations->addLayout(hex);
    notations->addStretch();

    auto* buttons = new QVBoxLayout;
    const struct {
        const char* text;
        int id;
        ValueNotation notation;
    } kFillButtons[] = {{"Fill in Formatted", ids.fillFormatted, ValueNotation::Formatted},
                        {"Fill in Decimal", ids.fillDecimal, ValueNotation::Decimal},
                        {"Fill in Hex", ids.fillHex, ValueNotation::Hex}};
    for (const auto& b : kFillButtons) {
        QPushButton* button = MakeButton(QString::fromLatin1(b.text), b.id, b.id == ids.fillFormatted);
        // The notation is captured by value because kFillButtons no longer exists once the
        // constructor has returned.
        connect(button, &QPushButton::clicked, this, [this, notation = b.notation] { OnFillIn(notation); });
        buttons->addWidget(button);
    }
    QPushButton* cancel = MakeButton(QStringLiteral("Cancel"), IDCANCEL);
    connect(cancel, &QPushButton::clicked, this, &AuxEditDurationDlg::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(notations, 1);
    layout->addLayout(buttons);
}

void AuxEditDurationDlg::OnInitDialog()
{
    // The copy has to be taken before Init, or a cancel could bring back members that Init had
    // already changed.
    m_callerMembers.Keep(*this);
    Init();
    ShowFields(nullptr);
}

void AuxEditDurationDlg::reject()
{
    m_callerMembers.Restore(*this);
    TarnoDialog::reject();
}

void AuxEditDurationDlg::ReadControls()
{
    for (size_t k = 0; k < m_fieldEdits.size(); ++k)
        m_fields[k] = FromUi(m_fieldEdits[k]->text());
    m_strDecimal = FromUi(m_decimal->text());
    m_strHex = FromUi(m_hex->text());
}

// A null argument matches no edit, so all of them are written, as happens when the dialog opens.
void AuxEditDurationDlg::ShowFields(const QLineEdit* except)
{
    for (size_t k = 0; k < m_fieldEdits.size(); ++k)
        if (m_fieldEdits[k] != except)
            SetTextIfDiffers(m_fieldEdits[k], m_fields[k]);
    if (m_decimal != except)
        SetTextIfDiffers(m_decimal, m_strDecimal);
    if (m_hex != except)
        SetTextIfDiffers(m_hex, m_strHex);
}

void AuxEditDurationDlg::OnEdited(QLineEdit* edit)
{
    ReadControls();
    if (edit == m_decimal)
        EditedDecimal();
    else if (edit == m_hex)
        EditedHex();
    else
        EditedFormatted();
    // The field being typed in is never rewritten.
    ShowFields(edit);
}

void AuxEditDurationDlg::OnFillIn(ValueNotation notation)
{
    ReadControls();
    // If FillIn returns false, the dialog stays open and the user can go on editing.
    if (FillIn(notation))
        accept();
}
