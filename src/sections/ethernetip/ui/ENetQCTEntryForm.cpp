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
    const Row rows[] = {
        EntryFormParts::KeywordCommentRow<ENetQCTEntry>(kKeywordCommentId, &ENetQCTEntry::m_keywordCommentBefore,
                                                        &ENetQCTEntry::m_keywordCommentBehind),
        TimeRow<ENetQCTEntry>(
            "Ready for Connection Time", kReadyTimeId, kReadyTimeCommentId, &ENetQCTEntry::m_strReadyTime,
            [](ENetQCTEntry& e) { return CommentRef{&e.m_commentBefore[0], &e.m_commentBehind[0]}; }, "...,"),
        TimeRow<ENetQCTEntry>(
            "CIP Connection Time", kCipTimeId, kCipTimeCommentId, &ENetQCTEntry::m_strCipTime,
            [](ENetQCTEntry& e) { return CommentRef{&e.m_commentBefore[1], &e.m_commentBehind[1]}; }, "...;"),
    };
    auto* grid = new QGridLayout;
    AddRows(grid, this, rows);
    m_title = EntryFormParts::AddTitle(grid, this, kTitleId);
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
