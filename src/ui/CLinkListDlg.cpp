/*
 * Builds the list and the keyword label empty in the constructor and fills them when the dialog is
 * initialised. OnInitDialog hands the two public pointers to BuildLinkListRows and shows the
 * keyword and the rows it returns, so a caller sets both pointers beforehand. Both point to const
 * objects: nothing here deletes or renumbers an entry.
 */
#include "ui/CLinkListDlg.h"

#include "ui/Cp1252Text.h"
#include "ui/LinkListRows.h"
#include "ui/forms/ValueList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CLinkListDlg::CLinkListDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Notice - Current References"));
    m_listEntries = Named(new QTreeWidget(this), kListId);
    m_listEntries->setRootIsDecorated(false);
    m_listEntries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listEntries->setHeaderLabels({QStringLiteral("Entry Name")});
    m_listEntries->header()->resizeSection(0, 200);
    // A long name is cut at its end and shows whole as its tool tip.
    ValueList::MakeOneLineRows(m_listEntries);
    m_keyword = Named(new QLabel(this), kKeywordId);
    // Left to itself a QLabel guesses the format, and a keyword that looks like markup would be
    // shown as rich text.
    m_keyword->setTextFormat(Qt::PlainText);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("These entries currently reference"), this));
    top->addWidget(m_keyword, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(m_listEntries);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelColumn(QStringLiteral("Continue")));
    // Continue goes on to delete what the list names: Enter keeps it.
    Control<QPushButton>(IDOK)->setDefault(false);
    Control<QPushButton>(IDCANCEL)->setDefault(true);
    resize(420, 260);
}

void CLinkListDlg::OnInitDialog()
{
    // Rows of an earlier initialisation go first, or a dialog opened twice would list the same
    // names twice.
    m_listEntries->clear();
    LinkListContent content = BuildLinkListRows(m_pItem, m_pDocument);
    m_keyword->setText(ToUi(content.keyword));
    for (const std::string& row : content.rows)
        m_listEntries->addTopLevelItem(new QTreeWidgetItem(QStringList{ToUi(row)}));
}
