/*
 * Asks a question whose wording the caller puts in the public fields before the dialog is
 * initialised. OnInitDialog copies them into the widgets; either button then goes through Answer,
 * which stores the check box and ends the dialog with that button's id.
 */
#include "app/CAuxMessageBox.h"

#include "ui/Cp1252Text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

CAuxMessageBox::CAuxMessageBox(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("TARNO"));
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto* message = Named(new QLabel(this), kMessageId);
    message->setWordWrap(true);
    // Keeps any markup characters in the message as typed.
    message->setTextFormat(Qt::PlainText);
    m_forAll = Named(new QCheckBox(QStringLiteral("for all such parameters"), this), kForAllId);
    QPushButton* setBit = MakeButton(QStringLiteral("Set associated Descriptor Bit"), kSetBitId, true);
    QPushButton* second = MakeButton(QString(), IDOK);
    connect(setBit, &QPushButton::clicked, this, [this] { Answer(kSetBitId); });
    connect(second, &QPushButton::clicked, this, [this] { Answer(IDOK); });

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(message, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setBit);
    buttons->addWidget(second);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_forAll);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void CAuxMessageBox::OnInitDialog()
{
    Control<QPushButton>(IDOK)->setText(ToUi(m_strOkCaption));
    Control<QLabel>(kMessageId)->setText(ToUi(m_strMessage));
    // A tick left from an earlier showing must not carry over.
    m_forAll->setChecked(false);
    m_bForAll = false;
    // A question of several lines is shown whole.
    adjustSize();
}

void CAuxMessageBox::Answer(int id)
{
    // Stored before done ends the dialog, so the caller can read it with the result.
    m_bForAll = m_forAll->isChecked();
    done(id);
}
