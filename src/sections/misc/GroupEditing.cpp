/*
 * Lists the entries a group can still take and removes or reorders its members. All three
 * functions work on the group's link list, in which a translation may follow the members; they
 * stay within CountMembers so that this last link keeps its place.
 */
#include "sections/misc/GroupEditing.h"

#include "model/EDSDocument.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "sections/misc/GroupEntry.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace GroupEditing {

std::vector<Entry*> MemberCandidates(const EDSDocument& doc, const GroupEntry& group)
{
    const int members = group.CountMembers();
    std::unordered_set<const Entry*> taken(group.m_links.begin(), group.m_links.begin() + members);
    std::vector<Entry*> candidates;
    auto offer = [&](int sectionKind, std::initializer_list<int> kinds) {
        const Section* section = doc.FindSection(sectionKind, 0);
        if (!section)
            return;
        for (const auto& entry : section->m_entries) {
            // The kind sits above the low eight bits of the entry's kind value.
            const int kind = entry->GetEntryKindValue() >> 8;
            if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end() && !taken.count(entry.get()))
                candidates.push_back(entry.get());
        }
    };
    offer(kSectionKindParams, {EK_Normal, EK_Proxy, EK_ConstructedParam, EK_ProxyConstructedParam});
    offer(kSectionKindAssembly, {EK_Normal, EK_Proxy, EK_Variant, EK_Array});
    return candidates;
}

bool RemoveMember(GroupEntry& group, Entry* member)
{
    if (!member || group.IndexOfMember(member) < 0)
        return false;
    // Both sides hold a link, so both have to let go; the group's own RemoveLink also brings its
    // member count up to date.
    member->RemoveLink(&group, 1);
    group.RemoveLink(member, 1);
    return true;
}

bool MoveMember(GroupEntry& group, int from, int to)
{
    const int members = group.CountMembers();
    if (from < 0 || from >= members)
        return false;
    if (to < 0 || to > members)
        to = members;
    // Before the member now at to; the one moved leaves a gap that shifts the later ones.
    const int place = to > from ? to - 1 : to;
    // With members A B C D, from 0 to 2 gives place 1 and B A C D. From 1 to 2 gives place 1
    // again, so nothing moves.
    if (place == from)
        return false;
    auto& links = group.m_links;
    Entry* moved = links[static_cast<size_t>(from)];
    links.erase(links.begin() + from);
    links.insert(links.begin() + place, moved);
    return true;
}

}  // namespace GroupEditing
