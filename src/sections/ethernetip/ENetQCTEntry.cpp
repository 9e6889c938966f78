#include "sections/ethernetip/ENetQCTEntry.h"

#include "model/KeywordLines.h"
#include "sections/ethernetip/QuickConnectTime.h"

#include <fmt/printf.h>

ENetQCTEntry::ENetQCTEntry() : m_commentBehind{"Ready for Connection Time", "Accumulated CIP Connection Time"}
{
    m_dwKind = static_cast<ItemKind>(EntryKindValue(EK_ENetQCT)) | kSectionKindTCPIPInterface;
    m_strKeywordStem = "ENetQCT";
}

void ENetQCTEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* entry = dynamic_cast<const ENetQCTEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    m_commentBehind = entry->m_commentBehind;
    m_commentBefore = entry->m_commentBefore;
    m_keywordCommentBehind = entry->m_keywordCommentBehind;
    m_keywordCommentBefore = entry->m_keywordCommentBefore;
    m_strCipTime = entry->m_strCipTime;
    m_strReadyTime = entry->m_strReadyTime;
}

void ENetQCTEntry::Validate(CErrorLog* log, CTARNODoc* /*doc*/)
{
    CheckQuickConnectTime(log, *this, "Ready for Connection Time", m_strReadyTime);
    CheckQuickConnectTime(log, *this, "CIP Connection Time", m_strCipTime);
}

void ENetQCTEntry::Write(TextWriter* file) const
{
    using KeywordLines::WriteLine;
    WriteLine(file, m_keywordCommentBefore, "        " + GetKeyword() + " =", m_keywordCommentBehind);
    WriteLine(file, m_commentBefore[0], fmt::sprintf("                %s,", m_strReadyTime), m_commentBehind[0],
              KeywordLines::kFieldIndent);
    WriteLine(file, m_commentBefore[1], fmt::sprintf("                %s;", m_strCipTime), m_commentBehind[1],
              KeywordLines::kFieldIndent);
}
