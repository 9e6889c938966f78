/*
 * Builds a page of two millisecond times from rows bound to the entry's members, and names the
 * entry in a title that LoadControls renews. Each time has its own comment pair, index 0 for the
 * ready time and 1 for the CIP time.
 */
#include "sections/ethernetip/ui/ENetQCTEntryForm.h"

#include "sections/ethernetip/ui/EntryFormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

ENetQCTEntryForm::ENetQCTEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindTCPIPInterface, {EK_ENetQCT}), parent)
{
    setObjectName(QStringLiteral("ENetQCTEntryForm"));
    using EntryFormParts::TimeRow;
    // The rows follow the order of the fields in the keyword's value, which the comment labels
    // show: the first ends in a comma, the last in a semicolon.
    const Row rows[] = {
        EntryFormParts::KeywordCommentRow<ENetQCTEntry>(kKeywordCommentId, &ENetQCTEntry::m_keywordComments),
        TimeRow<ENetQCTEntry>(
            "Ready for Connection Time", kReadyTimeId, kReadyTimeCommentId, &ENetQCTEntry::m_strReadyTime,
            [](ENetQCTEntry& e) { return CommentRef{&e.m_timeComments[0].before, &e.m_timeComments[0].behind}; }, "...,"),
        TimeRow<ENetQCTEntry>(
            "CIP Connection Time", kCipTimeId, kCipTimeCommentId, &ENetQCTEntry::m_strCipTime,
            [](ENetQCTEntry& e) { return CommentRef{&e.m_timeComments[1].before, &e.m_timeComments[1].behind}; }, "...;"),
    };
    auto* grid = new QGridLayout;
    AddRows(grid, this, rows);
    m_title = EntryFormParts::AddTitle(grid, this, kTitleId);
    // Both edits must already be in the grid, since AddUnit finds them by their cells.
    for (int id : {kReadyTimeId, kCipTimeId})
        EntryFormParts::AddUnit(grid, Control<QWidget>(id), QStringLiteral("ms"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void ENetQCTEntryForm::LoadControls()
{
    m_title->setText(EntryFormParts::Title("TCP/IP Interface Class", EditedItem()));
}
