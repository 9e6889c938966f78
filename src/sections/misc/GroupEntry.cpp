/*
 * Keeps a group's members as links to other entries and writes them as fields. The link list holds
 * the members in order and, at most as its last element, a translation, which is no member;
 * CountMembers, IndexOfMember and AddMember all rest on that order. The stored member count is
 * recomputed whenever a link is added or removed through the group. Nested references are plain
 * texts beside the links and are written after the members.
 */
#include "sections/misc/GroupEntry.h"

#include "model/DataTypes.h"
#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EntryWord.h"
#include "model/LexicalField.h"
#include "model/StateParts.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/misc/EntryReference.h"
#include "sections/misc/FieldCheck.h"


#include <algorithm>
#include <array>
#include <string_view>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr uint32_t kMaxMembers = 65535;
// A new member line after this many members.
constexpr size_t kMembersPerLine = 10;

// The stems of the members written by their keyword.
constexpr std::array<std::string_view, 9> kKeywordMemberStems = {
    "Variant", "VariantExa", "Assem", "AssemExa", "ProxyAssem", "ProxyAssemExa", "ConstructedParam",
    "ProxyConstructedParam", "Array",
};

// Accepts null, since a link may be empty, and asks for a non-zero kind besides the section.
bool IsTranslation(const Entry* entry)
{
    return entry && entry->GetSectionKind() == kSectionKindInternationalization && entry->GetEntryKindValue() != 0;
}

const std::string kIndent(kFieldIndent, ' ');

}  // namespace

GroupEntry::GroupEntry()
{
    m_dwKind = EntryWord(EK_Normal, kSectionKindGroups);
    m_strKeywordStem = "Group";
    m_strName = "New Group";
}

// Only the last link is tested: three links ending in a translation give 2. A translation anywhere
// else would be counted as a member.
int GroupEntry::CountMembers() const
{
    int count = static_cast<int>(m_links.size());
    return count > 0 && IsTranslation(m_links.back()) ? count - 1 : count;
}

// Gives the position in the link list, which is also the position among the members because the
// translation comes last.
int GroupEntry::IndexOfMember(const Entry* item) const
{
    if (IsTranslation(item))
        return -1;
    auto it = std::find(m_links.begin(), m_links.end(), item);
    return it == m_links.end() ? -1 : static_cast<int>(it - m_links.begin());
}

// Links both sides, the group to the member and the member to the group. Null is ignored, which
// lets Copy pass on a lookup that found nothing.
void GroupEntry::AddMember(Entry* member)
{
    if (!member)
        return;
    AddLink(member);
    // A translation stays the last link.
    if (m_links.size() >= 2 && IsTranslation(m_links[m_links.size() - 2]))
        std::iter_swap(m_links.end() - 2, m_links.end() - 1);
    member->AddLink(this);
    m_nMemberCount = static_cast<uint32_t>(CountMembers());
}

// Recounts after the base class has dropped the link, so the stored count follows removals that
// come through here.
void GroupEntry::RemoveLink(Entry* entry, int count)
{
    Entry::RemoveLink(entry, count);
    m_nMemberCount = static_cast<uint32_t>(CountMembers());
}

// Param5 becomes "5", ProxyParam3 becomes "Proxy3", and Assem2 stays "Assem2". A kept keyword
// Param07 also becomes "7", because its number is parsed. An entry of any other stem gives an
// empty text, which WriteEDS leaves out.
std::string GroupEntry::MemberText(const Entry& member)
{
    std::string stem;
    uint32_t number = 0;
    bool numbered = EntryReference::StemAndNumber(member, stem, number);
    if (numbered && EqualsNoCase(stem, "Param"))
        return std::to_string(number);
    if (numbered && EqualsNoCase(stem, "ProxyParam"))
        return "Proxy" + std::to_string(number);
    // A keyword kept whole is written as it was found.
    if (member.IsVendorSpecific())
        return member.GetKeyword();
    bool named = std::any_of(kKeywordMemberStems.begin(), kKeywordMemberStems.end(),
                             [&](std::string_view memberStem) { return EqualsNoCase(stem, memberStem); });
    return named ? member.GetKeyword() : std::string();
}

std::unique_ptr<ItemState> GroupEntry::SaveState() const
{
    return SaveItemState<GroupEntryValues>(*this);
}

void GroupEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<GroupEntryValues>(*this, state);
}

void GroupEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const GroupEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    GroupEntryValues::operator=(*entry);
    const int members = entry->CountMembers();
    // Members are links into the source's document, so each is replaced by the entry with the same
    // keyword in doc. Those that doc lacks are dropped, and without a doc no member is added.
    for (int i = 0; i < members; ++i)
        if (const Entry* member = entry->m_links[static_cast<size_t>(i)])
            AddMember(EntryReference::Counterpart(doc, *member));
    // Counted again at the end, because the loop may have linked fewer members than the source
    // has.
    m_nMemberCount = static_cast<uint32_t>(CountMembers());
}

void GroupEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    const std::string prefix = "[Groups] - " + GetKeyword() + " - ";
    LogFieldCheck(*log, prefix + "Group Name String: ", m_strGroupName, kString);
    if (m_nMemberCount > kMaxMembers)
        log->AddMessage(ES_Error, prefix + "Number of Members is out of range (0-65535).", 0);
    if (m_nMemberCount == 0)
        log->AddMessage(ES_Error, prefix + "Does not contain any members.", 0);
    // They are written as they are stored.
    for (const std::string& reference : m_nestedReferences)
        if (!IsOneLexicalField(reference))
            log->AddMessage(ES_Error,
                            prefix + "Nested Member Reference: Invalid Field Value. It cannot be written as read.", 0);
}

void GroupEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    WriteLine(file, m_keywordComments.before, "        " + GetKeyword() + " =", m_keywordComments.behind);
    std::string line = kIndent;
    AppendQuotedForWrite(line, m_strGroupName, kFieldIndent);
    line += ',';
    WriteLine(file, m_nameComments.before, line, m_nameComments.behind, kFieldIndent);

    // The texts are collected first because the count is written before them and has to match the
    // fields that follow. Three links, one of them without a text, and two nested references give
    // 4.
    std::vector<std::string> members;
    const int count = CountMembers();
    members.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string text = m_links[static_cast<size_t>(i)] ? MemberText(*m_links[static_cast<size_t>(i)]) : "";
        if (!text.empty())
            members.push_back(std::move(text));
    }
    const size_t written = members.size() + m_nestedReferences.size();
    // A group without members ends with its count.
    if (written == 0) {
        WriteLine(file, m_countComments.before, "                0;", m_countComments.behind, kFieldIndent);
        return;
    }
    line.assign(kIndent);
    line += std::to_string(written);
    line += ',';
    WriteLine(file, m_countComments.before, line, m_countComments.behind, kFieldIndent);

    line.assign(kIndent);
    for (size_t i = 0; i < members.size(); ++i) {
        const bool last = i + 1 == members.size();
        line += members[i];
        // The last member ends the entry only when no nested reference follows; otherwise the last
        // reference carries the ';'.
        line += last && m_nestedReferences.empty() ? ';' : ',';
        // Twelve members give a line of ten and a line of two. Exactly ten give no break, so no
        // empty line is left behind.
        if ((i + 1) % kMembersPerLine == 0 && !last) {
            line += '\n';
            line += kIndent;
        }
    }
    size_t remaining = m_nestedReferences.size();
    for (const std::string& reference : m_nestedReferences) {
        line += reference;
        line += --remaining == 0 ? ';' : ',';
    }

    Section::WriteComment(0, kFieldIndent, m_memberComments.before, file);
    file->Write(line);
    size_t lastLine = line.rfind('\n');
    // The comment needs the column where the last line ends, not the length of the whole text:
    // after a break, only the characters behind the last '\n' count.
    int column = static_cast<int>(lastLine == std::string::npos ? line.size() : line.size() - lastLine - 1);
    Section::WriteComment(column, KeywordLines::kCommentBehindColumn, m_memberComments.behind, file);
}
