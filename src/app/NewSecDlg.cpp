/*
 * Lets the user pick one section kind to add from a list narrowed by three radio buttons. The
 * constructor only builds the widgets; OnInitDialog fills the list from the current filter, and
 * each filter click empties and refills it. Every row carries its section kind as item data, which
 * accept copies to m_nSectionKind before the dialog closes, so the caller reads the kind, not the
 * row text.
 */
#include "app/NewSecDlg.h"

#include "ui/Cp1252Text.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

NewSecDlg::NewSecDlg(NetworkType type, bool safety, Host& host, QWidget* parent)
    : TarnoDialog(parent), m_networkType(type), m_bSafety(safety), m_host(host)
{
    setWindowTitle(QStringLiteral("Add New Section"));

    m_listSections = Named(new QListWidget(this), kListId);
    m_listSections->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listSections->setMinimumSize(320, 260);

    m_filters = new QButtonGroup(this);
    auto* radios = new QVBoxLayout;
    const std::pair<const char*, int> filters[] = {{"All", kAllId},
                                                   {"Only Object Class", kOnlyObjectClassId},
                                                   {"Without Common Object Class", kWithoutCommonId}};
    for (int index = 0; index < 3; ++index) {
        auto* radio = Named(new QRadioButton(QString::fromLatin1(filters[index].first), this), filters[index].second);
        // The button's id is its index here and also the filter value: a click on "Only Object
        // Class" makes checkedId 1, which goes to BuildNewSectionRows as filter 1. Reordering the
        // array changes what each button filters.
        m_filters->addButton(radio, index);
        radios->addWidget(radio);
    }
    connect(m_filters, &QButtonGroup::idClicked, this, [this](int) { OnFilterChanged(); });
    connect(m_listSections, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && (item->flags() & Qt::ItemIsEnabled)) {
            m_listSections->setCurrentItem(item);
            accept();
        }
    });

    QVBoxLayout* buttons = MakeOkCancelColumn(QStringLiteral("Add"));
    buttons->addLayout(radios);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Optional Sections:"), this));
    left->addWidget(m_listSections);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // The Cancel button is looked up by its object name, so MakeOkCancelColumn must have run
    // before this.
    layout->addLayout(buttons);
    // The reading order: the list, Add and Cancel, then the filters below them.
    QWidget* previous = findChild<QPushButton*>(QString::number(IDCANCEL));
    for (QAbstractButton* radio : m_filters->buttons()) {
        QWidget::setTabOrder(previous, radio);
        previous = radio;
    }
}

void NewSecDlg::OnInitDialog()
{
    // setChecked does not emit idClicked, so the list has to be filled explicitly below.
    if (QAbstractButton* radio = m_filters->button(m_nFilter))
        radio->setChecked(true);
    FillSectionList(m_nFilter);
    SelectFirstRow();
}

void NewSecDlg::SelectFirstRow()
{
    // Enter adds the row the user sees chosen: the first one that can be added, until the user
    // moves or types to another.
    for (int row = 0; row < m_listSections->count(); ++row) {
        if (m_listSections->item(row)->flags() & Qt::ItemIsSelectable) {
            m_listSections->setCurrentRow(row);
            m_listSections->scrollToTop();
            return;
        }
    }
    m_listSections->setCurrentRow(-1);
}

// Only appends rows; a caller that refills the list clears it first, or the rows would appear
// twice.
void NewSecDlg::FillSectionList(int filter)
{
    // The rows come sorted; the list keeps them in that order.
    for (const NewSectionRow& row : BuildNewSectionRows(filter, m_networkType, m_bSafety)) {
        auto* item = new QListWidgetItem(ToUi(row.text), m_listSections);
        item->setData(Qt::UserRole, row.sectionKind);
        // Without an m_refusal callback every row stays available. A non-empty answer greys the
        // row out, makes it unselectable and becomes its tooltip.
        if (const std::string refusal = m_refusal ? m_refusal(row.sectionKind) : std::string(); !refusal.empty()) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(ToUi(refusal));
        }
    }
}

void NewSecDlg::OnFilterChanged()
{
    m_nFilter = m_filters->checkedId();
    m_listSections->clear();
    FillSectionList(m_nFilter);
    SelectFirstRow();
}

void NewSecDlg::accept()
{
    // The selection is empty when no row could be chosen; the dialog then stays open and
    // m_nSectionKind keeps its value.
    QList<QListWidgetItem*> selected = m_listSections->selectedItems();
    if (selected.isEmpty()) {
        m_host.MessageBox("Please select a section", "Notice", MB_OK, 0);
        return;
    }
    m_nSectionKind = selected.first()->data(Qt::UserRole).toInt();
    TarnoDialog::accept();
}
