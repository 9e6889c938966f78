#pragma once
// One GroupN of [Groups]: a parameter group with its name and its members, which are entries of
// [Params] and [Assembly]. The members are the entry's first links, in member order, and each
// member holds the group in its own link list, so that deleting a member anywhere drops it from
// the group. An [Internationalization] entry that translates the group is linked as well and
// stays the last link.
//
// Members written with ':' or '[' (a member of a member) are kept as written and never linked.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <cstdint>
#include <set>
#include <string>

class TextWriter;

// The values of a GroupN, copied whole by one assignment. The members are links and are copied
// apart.
struct GroupEntryValues {
    // The group name as written, without its quotes (the entry's name is what the tree shows).
    std::string m_strGroupName = "New Group";
    // The number of members.
    uint32_t m_nMemberCount = 0;
    // Byte-sorted, each once.
    std::set<std::string> m_nestedReferences;
    CommentPair m_keywordComments;
    CommentPair m_nameComments;
    CommentPair m_countComments;
    // Above the member line and behind its last line; the comments of every member field.
    CommentPair m_memberComments;

    bool operator==(const GroupEntryValues&) const = default;
};

class GroupEntry : public Entry, public GroupEntryValues {
public:
    // Group 0 named "New Group" without members.
    GroupEntry();

    // The name, comments and nested member references of another GroupEntry, and as members
    // the entries of doc that stand where the source's members stand in theirs.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The link list without entry; the member count follows.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }

    // The number of members: the links without a translation that stands last.
    int CountMembers() const;
    // The position of item among the members, or -1 (always for a translation).
    int IndexOfMember(const Entry* item) const;
    // Links member with this group on both sides, as the last member (before a translation).
    void AddMember(Entry* member);

    // How a member is written: a ParamN by its N, a ProxyParamN as "ProxyN", the other members
    // by their keyword; empty for an entry that is no member.
    static std::string MemberText(const Entry& member);

    // The keyword line, the name, the number of members written, and the members (a new line
    // after every tenth) followed by the nested member references.
    void WriteEDS(TextWriter* file) const;
};
