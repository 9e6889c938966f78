#include "app/ProblemsPanel.h"

#include "app/EnterTreeWidget.h"

#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "compare/EntryFields.h"
#include "document/CTARNODoc.h"
#include "model/CheckRules.h"
#include "model/ErrorLogMessage.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fmt/format.h>

namespace {

enum Column { CodeColumn, PlaceColumn, MessageColumn };
constexpr int kFindingRole = Qt::UserRole;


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
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Place"), QStringLiteral("Message")});
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    setWidget(body);
    list->enter = [this](QTreeWidgetItem* item) { OnActivated(item); };
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { OnActivated(item); });
}

void ProblemsPanel::ShowFindingsOf(CChildFrame* frame)
{
    if (frame == m_frame && (!frame || !frame->GetDocument() || frame->GetDocument()->GetCheckCount() == m_shownCheck))
        return;
    Refresh(frame);
}

void ProblemsPanel::Refresh(CChildFrame* frame)
{
    m_frame = frame;
    Fill();
}

void ProblemsPanel::ForgetFrame(CChildFrame* frame)
{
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
    m_frame = nullptr;
    m_list->clear();
    FillRows(doc);
}

void ProblemsPanel::FillRows(const CTARNODoc& doc)
{
    m_shownCheck = doc.GetCheckCount();
    const auto& findings = doc.GetLastFindings();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(findings.size()));
    int errors = 0;
    for (size_t i = 0; i < findings.size(); ++i) {
        const ErrorLogMessage& message = findings[i];
        const bool error = message.m_nSeverity == ES_Error;
        errors += error ? 1 : 0;
        const CheckRule& rule =
            RuleOfMessage(RuleOrigin::Check, error ? RuleSeverity::Error : RuleSeverity::Warning, message.m_strText);
        std::string place = message.m_location.section.empty() ? std::string("(file)")
                                                               : "[" + message.m_location.section + "]";
        if (!message.m_location.keyword.empty())
            place += " " + message.m_location.keyword;
        if (message.m_location.line > 0)
            place += fmt::format(" (line {})", message.m_location.line);
        auto* row = new QTreeWidgetItem(
            QStringList{ToUi(rule.code), ToUi(place), ToUi(message.m_strText)});
        row->setData(CodeColumn, kFindingRole, static_cast<int>(i));
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    m_list->resizeColumnToContents(CodeColumn);
    m_list->resizeColumnToContents(PlaceColumn);
    const int warnings = static_cast<int>(findings.size()) - errors;
    m_summary->setText(findings.empty() ? QStringLiteral("No problems found")
                                        : QStringLiteral("%1 error(s), %2 warning(s)").arg(errors).arg(warnings));
}

void ProblemsPanel::OnActivated(QTreeWidgetItem* item)
{
    if (item)
        GoTo(m_list->indexOfTopLevelItem(item));
}

bool ProblemsPanel::GoTo(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    CTARNODoc* doc = m_frame ? m_frame->GetDocument() : nullptr;
    if (!item || !doc)
        return false;
    m_list->setCurrentItem(item);
    const size_t index = static_cast<size_t>(item->data(CodeColumn, kFindingRole).toInt());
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
    int row = current ? m_list->indexOfTopLevelItem(current) + step : (step > 0 ? 0 : count - 1);
    row = (row % count + count) % count;
    GoTo(row);
}
