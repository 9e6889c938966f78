/*
 * Collects a bit number, a value of 0 or 1 and an optional pair of comments, and leaves it to
 * FixedBitList::Add to decide whether the dialog may close. The public members are input and
 * output at once: clicks on the value buttons and the comment dialog write straight into them
 * while the dialog is open. OnInitDialog therefore copies the caller's value and comments aside
 * first, and reject puts them back.
 */
#include "editors/ui/AddFixedBitDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "editors/FixedBitList.h"
#include "editors/ui/EditorControls.h"
#include "model/NumberParsing.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

AddFixedBitDlg::AddFixedBitDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Add Fixed Bit"));
    m_bitNumber = DigitsOnly(Named(new QLineEdit(this), kBitNumberId));
    auto* valueGroup = new QGroupBox(QStringLiteral("Fixed Bit Number Value"), this);
    m_value = new QButtonGroup(this);
    auto* values = new QHBoxLayout(valueGroup);
    values->addWidget(AddRadio(m_value, valueGroup, QStringLiteral("0"), kValue0Id, 0));
    values->addWidget(AddRadio(m_value, valueGroup, QStringLiteral("1"), kValue1Id, 1));
    // idClicked comes from the user's clicks and not from setChecked, so preselecting a button in
    // code leaves m_nBitValue alone.
    connect(m_value, &QButtonGroup::idClicked, this, [this](int value) { m_nBitValue = value; });
    QPushButton* comment = MakeButton(QStringLiteral("Comment"), kCommentId);
    connect(comment, &QPushButton::clicked, this, &AddFixedBitDlg::OnComment);

    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel(QStringLiteral("Fixed Bit Number"), this));
    number->addWidget(m_bitNumber);
    auto* left = new QVBoxLayout;
    left->addLayout(number);
    left->addWidget(valueGroup);
    left->addWidget(comment, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn());
}

void AddFixedBitDlg::OnInitDialog()
{
    // The bit number needs no copy, because accept writes it only after the list has taken the
    // bit.
    m_nCallerValue = m_nBitValue;
    m_strCallerBefore = m_strCommentBefore;
    m_strCallerAfter = m_strCommentAfter;
    m_bitNumber->setText(QString::number(m_nBitNumber));
    // Neither value is chosen at first; the bit takes the value 0 unless "1" is chosen.
    CheckRadio(m_value, -1);
}

void AddFixedBitDlg::OnComment()
{
    // Each use starts again with empty fields.
    CommentDlg dialog(this);
    dialog.m_strLabel = "[Fixed Bit]";
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK, so cancelling the comment dialog keeps the comments from an earlier
    // use.
    m_strCommentBefore = dialog.m_strCommentBefore;
    m_strCommentAfter = dialog.m_strCommentAfter;
}

void AddFixedBitDlg::accept()
{
    // Without a list there is nowhere to put the bit; OK then does nothing and the dialog stays
    // open.
    if (!m_pFixedList)
        return;
    const std::string number = FromUi(m_bitNumber->text());
    // Add gets the number as typed. When it returns false, m_nBitNumber is still unchanged and the
    // text stays in the field for correction.
    if (!FixedBitList::Add(m_host, *m_pFixedList, m_strDataType, number, static_cast<uint32_t>(m_nBitValue),
                           m_strCommentBefore, m_strCommentAfter))
        return;
    bool ok = true;
    m_nBitNumber = NumberParsing::ParseInt32(number, ok);
    TarnoDialog::accept();
}

void AddFixedBitDlg::reject()
{
    m_nBitValue = m_nCallerValue;
    m_strCommentBefore = m_strCallerBefore;
    m_strCommentAfter = m_strCallerAfter;
    TarnoDialog::reject();
}
