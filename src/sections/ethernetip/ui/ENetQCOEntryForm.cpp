/*
 * Lays out one heading row and one time row in a grid, then adds the title and the unit to it. The
 * rows are bound to members of the entry, so LoadControls here has just the title to set.
 */
#include "sections/ethernetip/ui/ENetQCOEntryForm.h"

#include "sections/ethernetip/ui/EntryFormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ENetQCOEntryForm::ENetQCOEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindTCPIPInterface, {EK_ENetQCO}), parent)
{
    setObjectName(QStringLiteral("ENetQCOEntryForm"));
    const Row rows[] = {
        EntryFormParts::KeywordCommentRow<ENetQCOEntry>(kKeywordCommentId, &ENetQCOEntry::m_keywordComments),
        EntryFormParts::TimeRow<ENetQCOEntry>(
            "Connection Origination Time", kOriginationTimeId, kOriginationTimeCommentId,
            &ENetQCOEntry::m_strOriginationTime,
            [](ENetQCOEntry& e) { return CommentRef{&e.m_timeComments.before, &e.m_timeComments.behind}; }, "...;"),
    };
    auto* grid = new QGridLayout;
    AddRows(grid, this, rows);
    m_title = EntryFormParts::AddTitle(grid, this, kTitleId);
    // This has to follow AddRows: the unit is placed by looking up the edit's cell in the grid,
    // and an edit not yet there would get none.
    EntryFormParts::AddUnit(grid, Control<QWidget>(kOriginationTimeId), QStringLiteral("ms"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void ENetQCOEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("TCP/IP Interface Class", EditedItem()));
}
