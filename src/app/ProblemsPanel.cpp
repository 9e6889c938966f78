/*
 * Fills a tree with one row per finding of a document's last check and leads from a row back to
 * the item it is about. Refresh sets the frame and runs Fill, which hands the document to
 * FillRows; that builds the rows, takes the counts and ends in ShowSummary. The findings stay in
 * the document: a row keeps the index of its finding, and GoTo reads the finding again through it.
 * The check version and the modified state noted by FillRows let later notifications skip a refill
 * that would change nothing.
 */
#include "app/ProblemsPanel.h"

#include "app/EnterTreeWidget.h"
#include "app/FindingRows.h"

#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "compare/EntryFields.h"
#include "document/CTARNODoc.h"
#include "model/CheckRules.h"
#include "model/Entry.h"
#include "model/ErrorLogMessage.h"
#include "model/Section.h"
#include "ui/PaneFocus.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

namespace {

// The order matches the header labels, the sort kinds given to MakeSortable and the texts of a row
// in FillRows; a new column has to be added in all of them.
enum Column { CodeColumn, PlaceColumn, MessageColumn };
// The item data that holds a row's index into the document's findings, which stays the same
// however the rows are sorted.
constexpr int kFindingRole = Qt::UserRole;

// The line of the file where the item of a finding stands as the document's items have it now
// (a save gives them the lines it wrote), 0 for none: an item gone, or added since the last
// load or save.
uint32_t LineNow(const CTARNODoc& doc, const ErrorLocation& location)
{
    if (location.section.empty())
        return 0;
    Section* section = doc.FindSectionByName(location.section);
    if (!section)
        return 0;
    // A finding with a section but no keyword is about the section itself, so it gets the
    // section's own line.
    if (location.keyword.empty())
        return section->m_nLine;
    const Entry* entry = section->FindEntryByKeyword(location.keyword);
    // A keyword that is gone gives 0 and not the section's line, so the row shows no line at all.
    return entry ? entry->m_nLine : 0;
}


}  // namespace

ProblemsPanel::ProblemsPanel(QWidget* parent) : QDockWidget(QStringLiteral("Problems"), parent)
{
    setObjectName(QStringLiteral("problems"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("problemsSummary"));
    auto* list = new EnterTreeWidget(body);
    m_list = list;
    m_list->setObjectName(QString::number(kListId));
    MarkPane(m_list);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Place"), QStringLiteral("Message")});
    m_list->header()->setStretchLastSection(true);
    // Errors first; a click on a header sorts by its column; the choice shows one severity.
    FindingRows::MakeSortable(m_list, CodeColumn,
                              {FindingRows::SortBy::Severity, FindingRows::SortBy::Text, FindingRows::SortBy::Text});
    m_filter = FindingRows::MakeSeverityFilter(body, m_list);
    m_filter->setObjectName(QString::number(kFilterId));
    auto* filterLabel = new QLabel(QStringLiteral("Show:"), body);
    filterLabel->setBuddy(m_filter);
    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    top->addWidget(filterLabel);
    top->addWidget(m_filter);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    setWidget(body);
    // Set through list, because m_list has the base type, which has no such member. Enter and a
    // double click both end in OnActivated.
    list->enter = [this](QTreeWidgetItem* item) { OnActivated(item); };
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnActivated(item); });
}

void ProblemsPanel::ShowFindingsOf(CChildFrame* frame)
{
    // The frame alone is not enough, as its document may have been checked again: with version 7
    // shown, a document still at 7 returns here, one at 8 is filled again. A null frame or one
    // without a document has no version to compare.
    if (frame == m_frame && (!frame || !frame->GetDocument() || frame->GetDocument()->GetFindingsVersion() == m_shownCheck))
        return;
    Refresh(frame);
}

void ProblemsPanel::Refresh(CChildFrame* frame)
{
    m_frame = frame;
    Fill();
}

void ProblemsPanel::OnModifiedChanged(CChildFrame* frame)
{
    // The place texts depend on the modified state ("as saved" or not), so the rows are made again
    // when that state flips; further edits of a document already shown as modified cost nothing
    // here.
    const CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    if (frame == m_frame && doc && doc->IsModified() != m_shownModified)
        Refresh(frame);
}

void ProblemsPanel::ForgetFrame(CChildFrame* frame)
{
    // Refresh(nullptr) empties the list along with the pointer, so no row is left that would lead
    // into the closed frame.
    if (frame == m_frame)
        Refresh(nullptr);
}

int ProblemsPanel::RowCount() const
{
    return m_list->topLevelItemCount();
}

void ProblemsPanel::Fill()
{
    m_list->clear();
    CTARNODoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    if (!doc) {
        m_shownCheck = 0;
        m_summary->setText(QStringLiteral("No document"));
        return;
    }
    FillRows(*doc);
}

void ProblemsPanel::ShowFindings(const CTARNODoc& doc)
{
    // Without a frame GoTo finds no document and answers false for these rows.
    m_frame = nullptr;
    m_list->clear();
    FillRows(doc);
}

void ProblemsPanel::FillRows(const CTARNODoc& doc)
{
    m_shownCheck = doc.GetFindingsVersion();
    const auto& findings = doc.GetLastFindings();
    // The lines are those of the file as last loaded or saved; the document's changes since are
    // not in it, so a line then says which file it is of.
    m_shownModified = doc.IsModified();
    const char* lineFormat = m_shownModified ? " (line {} as saved)" : " (line {})";
    const QIcon icons[] = {FindingRows::SeverityIcon(ES_Error), FindingRows::SeverityIcon(ES_Warning)};
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(findings.size()));
    int errors = 0;
    for (size_t i = 0; i < findings.size(); ++i) {
        const ErrorLogMessage& message = findings[i];
        const bool error = message.m_nSeverity == ES_Error;
        errors += error ? 1 : 0;
        // The message carries no rule code here, so the rule is looked up by the message's text
        // and severity; whatever is not ES_Error counts as a warning, as in the icon and the
        // totals.
        const CheckRule& rule =
            RuleOfMessage(RuleOrigin::Check, error ? RuleSeverity::Error : RuleSeverity::Warning, message.m_strText);
        std::string place = message.m_location.section.empty() ? std::string("(file)")
                                                               : "[" + message.m_location.section + "]";
        if (!message.m_location.keyword.empty())
            place += " " + message.m_location.keyword;
        if (const uint32_t line = LineNow(doc, message.m_location); line > 0)
            place += fmt::format(fmt::runtime(lineFormat), line);
        auto* row = new FindingRows::Row(error ? ES_Error : ES_Warning, static_cast<int>(i),
                                         QStringList{ToUi(rule.code), ToUi(place), ToUi(message.m_strText)});
        row->setIcon(CodeColumn, icons[error ? 0 : 1]);
        // GoTo reads this index back.
        row->setData(CodeColumn, kFindingRole, static_cast<int>(i));
        rows.append(row);
    }
    // Sorted once, when all are in, as the header says.
    m_list->setSortingEnabled(false);
    m_list->addTopLevelItems(rows);
    m_list->setSortingEnabled(true);
    // New items start out visible, so the chosen severity has to be applied again after each fill.
    FindingRows::Filter(m_list, m_filter);
    m_list->resizeColumnToContents(CodeColumn);
    m_list->resizeColumnToContents(PlaceColumn);
    m_errors = errors;
    // The counts cover hidden rows too and must be set before ShowSummary, which reads them.
    m_warnings = static_cast<int>(findings.size()) - errors;
    ShowSummary(doc);
}

void ProblemsPanel::ShowSummary(const CTARNODoc& doc)
{
    const bool none = m_errors + m_warnings == 0;
    QString summary = none ? QStringLiteral("No problems found")
                           : QStringLiteral("%1 error(s), %2 warning(s)").arg(m_errors).arg(m_warnings);
    if (m_shownModified && !none)
        summary += QStringLiteral(" - changed since saved: lines are those of the saved file");
    // A check too slow to follow every change leaves the findings of the last one; the items
    // the changes touched are checked a moment later, the others keep the findings it made.
    if (const int changes = changesSinceCheck ? changesSinceCheck(doc) : 0; changes > 0 && doc.HasTouchedItems()) {
        // Two errors and three changes give "2 error(s), 0 warning(s) - found before the last 3
        // changes: Check (F7) checks them". With no findings the sentence starts from "No problems
        // found" instead.
        const QString since = changes == 1
                                  ? QStringLiteral("before the last change: Check (F7) checks it")
                                  : QStringLiteral("before the last %1 changes: Check (F7) checks them").arg(changes);
        summary = none ? QStringLiteral("No problems found ") + since : summary + QStringLiteral(" - found ") + since;
    } else if (changes > 0) {
        // Reached when no touched items are waiting for their own check, so only the findings of
        // the other items are dated.
        const QString ago = changes == 1 ? QStringLiteral("1 change ago") : QStringLiteral("%1 changes ago").arg(changes);
        summary += QStringLiteral(" - changed items checked; findings of other items as of the last full check, %1:"
                                  " Check (F7) checks them all")
                       .arg(ago);
    }
    m_summary->setText(summary);
}

void ProblemsPanel::OnUncheckedChange(CChildFrame* frame)
{
    // Rewrites the summary alone: the rows, their order and the selection stay as they are.
    const CTARNODoc* doc = frame ? frame->GetDocument() : nullptr;
    if (frame == m_frame && doc)
        ShowSummary(*doc);
}

void ProblemsPanel::OnActivated(QTreeWidgetItem* item)
{
    // GoTo wants the row's present position, which a sort may have changed since the fill.
    if (item)
        GoTo(m_list->indexOfTopLevelItem(item));
}

bool ProblemsPanel::GoTo(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    CTARNODoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    if (!item || !doc)
        return false;
    // Selected before the checks below, so that a finding that leads nowhere still becomes the
    // current row and Step moves on from it.
    m_list->setCurrentItem(item);
    // The position is not the index: if finding 0 is a warning and finding 1 an error, sorting
    // errors first puts index 1 in row 0.
    const size_t index = static_cast<size_t>(item->data(CodeColumn, kFindingRole).toInt());
    // The document may hold fewer findings now than when the rows were made.
    if (index >= doc->GetLastFindings().size())
        return false;
    const ErrorLogMessage& message = doc->GetLastFindings()[index];
    const FieldAddress place = PlaceOfFinding(*doc, message);
    if (place.section.empty()) {
        if (tellStatus)
            tellStatus("This finding is about the whole file: it has no item to go to.");
        return false;
    }
    if (GoToPlace(*m_frame, place) == GoToResult::Nothing) {
        if (tellStatus)
            tellStatus("The item of this finding is no longer in the document.");
        return false;
    }
    return true;
}

void ProblemsPanel::Step(int step)
{
    const int count = m_list->topLevelItemCount();
    if (count == 0)
        return;
    QTreeWidgetItem* current = m_list->currentItem();
    // With nothing selected, a step forward starts at the first row and a step back at the last.
    // The loop makes at most count tries, so it ends without moving when all rows are hidden, and
    // comes back to the current row when that is the one left visible.
    int row = current ? m_list->indexOfTopLevelItem(current) + step : (step > 0 ? 0 : count - 1);
    // The rows the choice of severities hides are passed over.
    for (int tried = 0; tried < count; ++tried, row += step) {
        // The remainder of a negative number is negative in C++, hence the added count: with 5
        // rows, -1 becomes 4 and 5 becomes 0.
        row = (row % count + count) % count;
        if (!m_list->topLevelItem(row)->isHidden()) {
            GoTo(row);
            return;
        }
    }
}
