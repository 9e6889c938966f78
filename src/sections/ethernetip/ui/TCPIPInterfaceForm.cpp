/*
 * Shows the TCP/IP class values together with a list of the numbered entries that depend on the
 * Revision. The constructor gives the list panel callbacks for its section, texts, order and
 * changes, then lays it into the class page. LoadControls fills the list and remembers the
 * Revision text. An edit of that row goes through OnRowEdited to OnRevisionChanged, which either
 * puts the remembered text back or removes the entries that no longer fit, and then enables or
 * disables the list.
 */
#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/TreeChildOrder.h"
#include "ui/forms/ValueList.h"
#include "model/Host.h"
#include "sections/ethernetip/TCPIPInterfaceFormRules.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace Rules = TCPIPInterfaceFormRules;

namespace {

const EntryListLayout kQuickConnectList = {
    .listId = TCPIPInterfaceForm::kQuickConnectListId,
    .addId = TCPIPInterfaceForm::kAddId,
    .deleteId = TCPIPInterfaceForm::kDeleteId,
    .label = "EtherNet/IP Quick Connect List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    // The times are short: each title on two lines, every column as wide as its title, the last
    // one taking the room left, so that no title is cut.
    .dataColumn = "Ready for\nConn. Time [ms]",
    .dataWidth = 60,
    .moreColumns = {{"CIP Conn.\nTime [ms]", 60}, {"Conn. Origination\nTime [ms]", 60}},
    .stretchColumn = 3,
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete EtherNet/IP Quick Connect Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
    .columnsName = "QuickConnect",
};

}  // namespace

TCPIPInterfaceForm::TCPIPInterfaceForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindTCPIPInterface}), parent),
      m_quickConnect(*this, kQuickConnectList,
                     {.section = [this]() -> Section* { return ShownItem(); },
                      .lists = [](const Entry& entry) { return Rules::IsListed(entry); },
                      .dataText = [](const Entry& entry) { return Rules::RowTexts(entry)[1]; },
                      .moreTexts =
                          [](const Entry& entry) {
                              // The row holds four texts: dataText takes index 1, and indexes 2
                              // and 3 go here, in the order of moreColumns.
                              const std::array<std::string, 4> row = Rules::RowTexts(entry);
                              return std::vector<std::string>(row.begin() + 2, row.end());
                          },
                      .before =
                          [order = TreeChildOrder(kSectionKindTCPIPInterface)](const Entry& a, const Entry& b) {
                              // The comparison object is made once and kept in the lambda, so it
                              // is not built anew for each pair compared.
                              return order(&a, &b);
                          },
                      .noteEdit = [this] { NoteEdit(); },
                      .reload = [this] { ReloadControls(); }})
{
    setObjectName(QStringLiteral("TCPIPInterfaceForm"));
    std::vector<Row> rows = {
        HeadingRow("[TCP/IP Interface Class] Section", kSectionCommentId, "[TCP/IP Interface Class]")};
    for (Row& value : ValueRows())
        rows.push_back(std::move(value));
    ClassPage page = BeginClassPage(rows);
    // The panel is laid while the page is still open, between BeginClassPage and EndClassPage, and
    // its list is adjusted after that.
    m_quickConnect.Lay(page.grid, page.page, page.laid);
    m_quickConnect.List()->setMinimumHeight(120);
    ValueList::MakeOneLineRows(m_quickConnect.List());
    EndClassPage(page);
}

void TCPIPInterfaceForm::LoadControls()
{
    m_quickConnect.Fill(ShownItem());
    // The last column is never narrower than its title, even where the list must scroll.
    QHeaderView* header = m_quickConnect.List()->horizontalHeader();
    const int last = header->count() - 1;
    // A stretched last section takes its width from the room left, so stretching is off while the
    // width is set by hand.
    header->setStretchLastSection(false);
    // Takes the larger of title and contents: hints of 90 and 60 give 90. The cast is needed
    // because QTableView makes sizeHintForColumn protected while it is public in
    // QAbstractItemView; the virtual call still reaches the table's own version.
    header->resizeSection(last, std::max(header->sectionSizeHint(last), static_cast<const QAbstractItemView*>(m_quickConnect.List())->sizeHintForColumn(last)));
    header->setStretchLastSection(true);
    CObjectClassGenericForm::LoadControls();
    const TCPIPInterfaceEntry* entry = EditedItem();
    // Taken anew at each load, as a refused change goes back to this text. Without an entry it is
    // empty.
    m_shownRevision = entry ? entry->m_strRevision : std::string();
    EnableQuickConnect();
}

void TCPIPInterfaceForm::ForgetItem(EDSItem* item)
{
    m_quickConnect.Forget(item);
}

void TCPIPInterfaceForm::EnableQuickConnect()
{
    const TCPIPInterfaceEntry* entry = EditedItem();
    // Without an entry the list and both buttons are disabled as well.
    const bool allowed = entry && Rules::AllowsNumberedEntries(Rules::RevisionNumber(entry->m_strRevision));
    for (int id : {kQuickConnectListId, kAddId, kDeleteId})
        if (QWidget* control = Control<QWidget>(id))
            control->setEnabled(allowed);
}

void TCPIPInterfaceForm::OnRowEdited(int id)
{
    CObjectClassGenericForm::OnRowEdited(id);
    if (id == kRevisionId)
        OnRevisionChanged();
}

void TCPIPInterfaceForm::OnRevisionChanged()
{
    TCPIPInterfaceEntry* entry = EditedItem();
    TCPIPInterfaceSection* section = ShownItem();
    if (!entry || !section)
        return;
    // The entry already holds the new Revision here, while m_shownRevision still holds the one
    // before. With nothing to remove, the change is accepted without a question.
    const std::vector<Entry*> removed =
        Rules::EntriesRemovedByRevision(*section, Rules::RevisionNumber(entry->m_strRevision));
    if (!removed.empty()) {
        // Always asked, whatever the expert mode: the entries would be lost.
        if (GetHost().ShowMessage(Rules::kRevisionWarning, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES) {
            // Restores entry and control alike. The state of the list still fits the old Revision,
            // so nothing else has to be undone, and No is the default button of the question.
            entry->m_strRevision = m_shownRevision;
            Rows().SetText(kRevisionId, ToUi(m_shownRevision));
            return;
        }
        // The entries to remove were collected in a vector of their own, so taking them out of the
        // section does not disturb this loop. The section is relabelled once, after the last
        // removal.
        for (Entry* listed : removed)
            Services().RemoveEntry(*section, *listed);
        Services().RelabelSection(*section, true);
    }
    // The accepted text becomes the one a later No returns to: after 2 is changed to 3, a refused
    // 1 gives 3 again.
    m_shownRevision = entry->m_strRevision;
    EnableQuickConnect();
}
