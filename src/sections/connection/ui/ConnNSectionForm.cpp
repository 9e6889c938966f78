/*
 * Lays out the form of a numbered connection manager section as a header line with its comments,
 * the connection keyword rows and the list of connection entries below them. The base class runs
 * the list and asks the overrides here which entries belong in it, what the columns say and
 * whether a delete may go on. One id table serves the keyword rows, the wiring of their Yes and No
 * buttons and the display of their answers, so all three reach the same controls.
 */
#include "sections/connection/ui/ConnNSectionForm.h"

#include "ui/Cp1252Text.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ui/ConnectionKeywordRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const EntryListLayout kList = {
    .listId = ConnNSectionForm::kListId,
    .addId = ConnNSectionForm::kAddId,
    .deleteId = ConnNSectionForm::kDeleteId,
    .label = "Connection List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 110,
    .dataColumn = "Connection Name",
    .dataWidth = 145,
    .moreColumns = {{"safety", 45}, {"default safety", 90}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete Connection Entry",
    .noSelectionError = "OnDelete: Couldn't delete item",
};

const ConnectionKeywordIds kKeywordIds = {
    .pitnsLabel = "Device supports the production inhibit time in milliseconds network segment",
    .pitns = ConnNSectionForm::kPITNSId,
    .pitnsYes = ConnNSectionForm::kPITNSYesId,
    .pitnsNo = ConnNSectionForm::kPITNSNoId,
    .pitnsComment = 2117,
    .pitnsUsec = ConnNSectionForm::kPITNSusecId,
    .pitnsUsecYes = ConnNSectionForm::kPITNSusecYesId,
    .pitnsUsecNo = ConnNSectionForm::kPITNSusecNoId,
    .pitnsUsecComment = 2226,
    .maxConnEstTime = ConnNSectionForm::kMaxConnEstTimeId,
    .maxConnEstTimeComment = ConnNSectionForm::kMaxConnEstTimeCommentId,
};

}  // namespace

ConnNSectionForm::ConnNSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindConnectionManager}), kList, parent)
{
    setObjectName(QStringLiteral("ConnNSectionForm"));
    auto* layout = new QVBoxLayout(this);
    m_header = AddHeaderLine(layout, this, kHeaderId, kHeaderCommentId,
                             {[](ConnClassEntry& entry) {
                                  return CommentRef{&entry.m_sectionComments.before, &entry.m_sectionComments.behind};
                              },
                              [this](const ConnClassEntry&) {
                                  // Read when the comment is opened, because the form can show
                                  // another section by then. With no section shown the name is
                                  // just "[]".
                                  return "[" + (ShownItem() ? ShownItem()->m_strSectionKeyword : std::string()) + "]";
                              }});
    auto* grid = new QGridLayout;
    const auto rows = ConnectionKeywordRows(kKeywordIds);
    const FieldGrid laid = AddRows(grid, this, rows);
    AddEntryList(grid, this, laid);
    layout->addLayout(grid);
    ConnectConnectionKeywordAnswers(*this, kKeywordIds, [this] { return EditedItem(); }, [this] { NoteEdit(); });
}

bool ConnNSectionForm::Lists(const Entry& entry) const
{
    // MoreTexts casts listed entries to ConnEntry without a check and relies on this filter.
    return !entry.IsVendorSpecific() && dynamic_cast<const ConnEntry*>(&entry);
}

std::string ConnNSectionForm::DataText(const Entry& entry) const
{
    return entry.m_strName;
}

std::vector<std::string> ConnNSectionForm::MoreTexts(const Entry& entry) const
{
    const auto& connection = static_cast<const ConnEntry&>(entry);
    // The order must match moreColumns in kList: safety first, then default safety. A connection
    // with only m_bSafety set gives "x" and an empty text.
    return {connection.m_bSafety ? "x" : "", connection.m_bDefaultSafety ? "x" : ""};
}

bool ConnNSectionForm::ConfirmDelete(Section&, Entry& entry)
{
    // The reference check runs only after the user has agreed to the question, so a No ends it
    // there.
    return Panel().AskDelete() && Panel().AgreeToReferences(entry);
}

void ConnNSectionForm::LoadControls()
{
    ListSectionForm::LoadControls();
    // Set on every load, since the keyword depends on the section shown.
    m_header->setText(ToUi("[" + (ShownItem() ? ShownItem()->m_strSectionKeyword : std::string()) + "] Section"));
    ShowConnectionKeywordAnswers(*this, kKeywordIds, EditedItem());
}
