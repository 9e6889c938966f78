#include "sections/ethernetip/ENetQCTEntry.h"

#include "model/KeywordLines.h"

#include <fmt/printf.h>

ENetQCTEntry::ENetQCTEntry()
    : QuickConnectEntry(EK_ENetQCT, "ENetQCT"),
      m_commentBehind{"Ready for Connection Time", "Accumulated CIP Connection Time"}
{
}

void ENetQCTEntry::Copy(const EDSItem* source, CTARNODoc* doc)
{
    const auto* entry = dynamic_cast<const ENetQCTEntry*>(source);
    if (!entry)
        return;
    QuickConnectEntry::Copy(source, doc);
    m_commentBehind = entry->m_commentBehind;
    m_commentBefore = entry->m_commentBefore;
    m_strCipTime = entry->m_strCipTime;
    m_strReadyTime = entry->m_strReadyTime;
}

std::vector<QuickConnectEntry::Time> ENetQCTEntry::Times()
{
    return {{"Ready for Connection Time", m_strReadyTime, m_commentBefore[0], m_commentBehind[0]},
            {"CIP Connection Time", m_strCipTime, m_commentBefore[1], m_commentBehind[1]}};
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
