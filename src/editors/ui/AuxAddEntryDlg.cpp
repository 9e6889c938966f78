/*
 * Lets the user pick an entry type, a count and a first number, and checks the two numbers before
 * it closes. BuildAddEntryTypeList supplies the types and says which number fields are open; each
 * item carries its type code as item data. Whenever the type changes, the count is kept, the first
 * number is replaced by the next free one of that type, and the fields are enabled to suit. Text
 * and members are kept in step by two opposite steps: ReadControls takes the texts into the
 * members, ShowValues writes them back.
 */
#include "editors/ui/AuxAddEntryDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/UpDownControl.h"
#include "editors/AddEntryTypes.h"
#include "model/NumberParsing.h"
#include "model/Section.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <limits>

namespace {

// The number typed, or 0 when the text holds none that fits T.
template <class T>
T ReadNumber(const QLineEdit* edit)
{
    bool ok = true;
    const uint32_t value = NumberParsing::ParseUDecimal(FromUi(edit->text()), ok);
    // The limit is that of T, not of the parser: "3000000000" fits uint32_t but exceeds the int
    // maximum of 2147483647, so ReadNumber<int> gives 0. Since accept refuses 0 for both fields,
    // such a text ends in a message and not in a wrapped number.
    return ok && value <= static_cast<uint32_t>(std::numeric_limits<T>::max()) ? static_cast<T>(value) : 0;
}

}  // namespace

AuxAddEntryDlg::AuxAddEntryDlg(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Add Entry"));

    m_types = Named(new QListWidget(this), kTypeListId);
    m_types->setSelectionMode(QAbstractItemView::SingleSelection);
    m_count = DigitsOnly(Named(new QLineEdit(this), kCountId));
    m_start = DigitsOnly(Named(new QLineEdit(this), kStartId));
    m_countSpin = Named(new UpDownControl(m_count, this), kCountSpinId);
    m_startSpin = Named(new UpDownControl(m_start, this), kStartSpinId);
    m_countSpin->SetRange(1, 5000);
    m_startSpin->SetRange(1, 5000);
    connect(m_types, &QListWidget::currentRowChanged, this, [this](int) { OnTypeChanged(); });

    auto* numbers = new QGridLayout;
    numbers->addWidget(new QLabel(QStringLiteral("Items to Add:"), this), 0, 0);
    numbers->addWidget(m_count, 0, 1);
    numbers->addWidget(m_countSpin, 0, 2);
    numbers->addWidget(new QLabel(QStringLiteral("Starting with"), this), 1, 0);
    numbers->addWidget(m_start, 1, 1);
    numbers->addWidget(m_startSpin, 1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Entry Type"), this));
    left->addWidget(m_types);
    left->addLayout(numbers);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(MakeOkCancelColumn());
}

int AuxAddEntryDlg::SelectedCode() const
{
    QListWidgetItem* item = m_types->currentItem();
    // With no current item the code is 0.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

uint32_t AuxAddEntryDlg::FirstFreeNumber(int code) const
{
    if (code == kVendorSpecificCode || !m_pSection)
        return 1;
    int next = m_pSection->GetNextEntryNumberOfKind(code);
    // A result of 0 or less becomes 1, so the proposed start is never the 0 that accept refuses.
    return next > 0 ? static_cast<uint32_t>(next) : 1;
}

void AuxAddEntryDlg::OnInitDialog()
{
    int instance = m_pSection ? m_pSection->m_nInstance : 0;
    AddEntryTypeList list = BuildAddEntryTypeList(m_nSectionKind, instance, m_strKeyword, m_nPasteKind);
    // Holds back currentRowChanged until the function ends. Otherwise filling the list and
    // choosing row 0 would run OnTypeChanged, which reads the edits before ShowValues has filled
    // them and would overwrite the caller's m_nCount.
    const QSignalBlocker blocker(m_types);
    m_types->clear();
    for (const AddEntryType& type : list.items) {
        auto* item = new QListWidgetItem(ToUi(type.label), m_types);
        item->setData(Qt::UserRole, type.code);
    }
    m_types->setCurrentRow(0);
    // Done by hand because the blocked signal does not run OnTypeChanged. front() needs at least
    // one type in the list.
    m_nEntryKind = list.items.front().code;
    m_nStart = FirstFreeNumber(m_nEntryKind);
    m_start->setEnabled(list.startEnabled);
    m_startSpin->setEnabled(list.startEnabled);
    m_count->setEnabled(list.countEnabled);
    m_countSpin->setEnabled(list.countEnabled);
    ShowValues();
}

void AuxAddEntryDlg::ReadControls()
{
    m_nCount = ReadNumber<int>(m_count);
    m_nStart = ReadNumber<uint32_t>(m_start);
}

void AuxAddEntryDlg::ShowValues()
{
    m_count->setText(QString::number(m_nCount));
    m_start->setText(QString::number(m_nStart));
}

void AuxAddEntryDlg::OnTypeChanged()
{
    // Saves the typed count before ShowValues rewrites both edits; the start number read here is
    // replaced at once.
    ReadControls();
    int code = SelectedCode();
    m_nStart = FirstFreeNumber(code);
    bool startEnabled = m_start->isEnabled();
    bool countEnabled = m_count->isEnabled();
    // The current states go in and may come back changed. When the call returns false, or there is
    // no section, the fields stay as they were.
    if (m_pSection && AddEntryControlsForType(m_pSection->GetSectionKind(), m_pSection->m_nInstance, code,
                                              startEnabled, countEnabled)) {
        m_start->setEnabled(startEnabled);
        m_startSpin->setEnabled(startEnabled);
        m_count->setEnabled(countEnabled);
        m_countSpin->setEnabled(countEnabled);
    }
    ShowValues();
}

void AuxAddEntryDlg::accept()
{
    // Fields that are disabled are read and checked too, so the values shown in them must also
    // pass.
    ReadControls();
    if (m_nCount < 1 || m_nCount > 10) {
        m_host.ShowMessage("Please enter an integer between 1 and 10 for 'Items to Add'.");
        return;
    }
    if (m_nStart == 0) {
        m_host.ShowMessage("Please enter a positive integer for 'Starting with'.");
        return;
    }
    // Set only when both numbers pass; m_nCount and m_nStart already hold the typed values after a
    // refusal.
    m_nEntryKind = SelectedCode();
    TarnoDialog::accept();
}
