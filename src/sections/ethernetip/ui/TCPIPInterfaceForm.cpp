#include "sections/ethernetip/ui/TCPIPInterfaceForm.h"
#include "model/QuestionDefault.h"

#include "app/Cp1252Text.h"
#include "app/TreeChildOrder.h"
#include "model/Host.h"
#include "sections/ethernetip/TCPIPInterfaceFormRules.h"

#include <QTableWidget>

namespace Rules = TCPIPInterfaceFormRules;

namespace {

const EntryListLayout kQuickConnectList = {
    .listId = TCPIPInterfaceForm::kQuickConnectListId,
    .addId = TCPIPInterfaceForm::kAddId,
    .deleteId = TCPIPInterfaceForm::kDeleteId,
    .label = "EtherNet/IP Quick Connect List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "Ready for Conn. Time [ms]",
    .dataWidth = 138,
    .moreColumns = {{"CIP Conn. Time [ms]", 110}, {"Conn. Origination Time [ms]", 145}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete EtherNet/IP Quick Connect Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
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
                              const std::array<std::string, 4> row = Rules::RowTexts(entry);
                              return std::vector<std::string>(row.begin() + 2, row.end());
                          },
                      .before =
                          [order = TreeChildOrder(kSectionKindTCPIPInterface)](const Entry& a, const Entry& b) {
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
    m_quickConnect.Lay(page.grid, page.page, page.laid);
    m_quickConnect.List()->setMinimumHeight(120);
    EndClassPage(page);
}

void TCPIPInterfaceForm::LoadControls()
{
    m_quickConnect.Fill(ShownItem());
    CObjectClassGenericForm::LoadControls();
    const TCPIPInterfaceEntry* entry = EditedItem();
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
    const std::vector<Entry*> removed =
        Rules::EntriesRemovedByRevision(*section, Rules::RevisionNumber(entry->m_strRevision));
    if (!removed.empty()) {
        // Always asked, whatever the expert mode: the entries would be lost.
        if (GetHost().ShowMessage(Rules::kRevisionWarning, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES) {
            entry->m_strRevision = m_shownRevision;
            Rows().SetText(kRevisionId, ToUi(m_shownRevision));
            return;
        }
        for (Entry* listed : removed)
            Services().RemoveEntry(*section, *listed);
        Services().RelabelSection(*section, true);
    }
    m_shownRevision = entry->m_strRevision;
    EnableQuickConnect();
}
