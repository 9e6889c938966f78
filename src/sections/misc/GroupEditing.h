#pragma once
// The edits of the GroupN form that need no widget: which entries of [Params] and [Assembly] may
// become members of a group, and the members moved out of a group and within it.

#include <vector>

class EDSDocument;
class Entry;
class GroupEntry;

namespace GroupEditing {

// The entries of doc that may become members of group and are none yet: ParamN, ProxyParamN,
// ConstructedParamN and ProxyConstructedParamN of [Params], then AssemN, AssemExaN,
// ProxyAssemN, ProxyAssemExaN, VariantN, VariantExaN and ArrayN of [Assembly], each in the
// order of its section.
std::vector<Entry*> MemberCandidates(const EDSDocument& doc, const GroupEntry& group);

// member leaves group: the link goes on both sides. False when it is no member.
bool RemoveMember(GroupEntry& group, Entry* member);

// The member at position from goes to position to (both among the members; to -1 or past the
// last member: behind the last). False when nothing moved.
bool MoveMember(GroupEntry& group, int from, int to);

}  // namespace GroupEditing
