/*
 * Keeps the ordered members of an assembly, each with a reference text, a size text and an
 * optional pointer to the entry it names, beside a running total of member bits and a descriptor
 * word split into fields. A member's pointer is paired with a link registered at the named entry,
 * so adding, updating, removing and copying members change both together. Removed links and
 * renames come back through RemoveLink and FollowRename, which find the members concerned by
 * pointer. Saved states and saved reference values let the members be put back later.
 */
#include "sections/assembly/AssemEntry.h"

#include "model/EDSDocument.h"
#include "model/DropPlace.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/assembly/AssemblyReferences.h"

#include <algorithm>
#include <utility>

AssemEntry::AssemEntry()
{
    m_dwKind = kSectionKindAssembly;
}

AssemEntry::~AssemEntry()
{
    // Every entry a member names is linked from this one (LinkMember), so the Entry part lets
    // go of each of them once (a referenced Assem entry also empties its own members that name
    // this one).
    m_members.clear();
    m_nestedRefs.clear();
}

// Registers one link for each member, even when two members name the same entry. A link the member
// already had is not released here, so callers must drop it first, as UpdateMember does, or pass a
// member that holds none, as Copy does.
void AssemEntry::LinkMember(AssemMember& member, Entry* entry)
{
    member.m_pEntry = entry;
    if (entry)
        entry->AddLink(this);
}

Entry* AssemEntry::FindParameter(std::string_view reference, EDSDocument* doc)
{
    const std::string_view text = TrimView(reference);
    if (!AssemblyReferences::NamesParameter(text))
        return nullptr;
    // Only the part before the first colon is looked up, so a text such as "Param3:1" that passes
    // the check above is searched as "Param3". Without a colon, find returns npos and substr keeps
    // the whole text.
    return AssemblyReferences::Find(doc, kSectionKindParams, std::string(text.substr(0, text.find(':')))).entry;
}

AssemMember* AssemEntry::AddMember(std::string reference, std::string size, std::string bitOffset, Entry* entry,
                                   std::string commentBefore, std::string commentBehind, EDSDocument* doc)
{
    AssemMember member;
    member.m_strReference = std::move(reference);
    member.m_strSize = std::move(size);
    member.SetBitOffset(std::move(bitOffset));
    member.SetComments({std::move(commentBefore), std::move(commentBehind)});
    return AddMember(std::move(member), entry, doc);
}

AssemMember* AssemEntry::AddMember(AssemMember&& member, Entry* entry, EDSDocument* doc)
{
    m_members.emplace_back(std::move(member));
    AddLastMember(entry, doc);
    return &m_members.back();
}

void AssemEntry::AddLastMember(Entry* entry, EDSDocument* doc)
{
    AssemMember& added = m_members.back();
    // An entry given by the caller wins over the text; the text is searched for a parameter only
    // when none is given. The member must already be last in the list.
    LinkMember(added, entry ? entry : FindParameter(added.m_strReference, doc));
    // A size that is no number adds nothing; the sum wraps as 32-bit arithmetic does. Nearly
    // every size is a few decimal digits.
    uint32_t bits = 0;
    if (!PlainNumbers::ReadDecimal(added.m_strSize, bits)) {
        bool ok = true;
        bits = NumberParsing::ParseUInt32(added.m_strSize, ok);
    }
    m_nMemberBits = static_cast<int>(static_cast<uint32_t>(m_nMemberBits) + bits);
}

AssemMember* AssemEntry::AppendMember(const std::string& reference, const std::string& size, Entry* entry,
                                      EDSDocument* doc)
{
    return AddMember(reference, size, std::string(), entry, std::string(), std::string(), doc);
}

bool AssemEntry::RemoveMember(const AssemMember* member)
{
    // Members are matched by address, not by value, so the caller must pass a pointer to an
    // element of this list; an equal copy is not found.
    auto it = std::find_if(m_members.begin(), m_members.end(), [member](const AssemMember& m) { return &m == member; });
    if (!member || it == m_members.end())
        return false;
    if (Entry* entry = it->m_pEntry) {
        // The pointer is cleared before the link is dropped, so a call back into this entry's
        // RemoveLink would no longer match this member.
        it->m_pEntry = nullptr;
        entry->RemoveLink(this, 1);
    }
    m_members.erase(it);
    return true;
}

AssemMember* AssemEntry::MemberAt(int index)
{
    return index >= 0 && static_cast<size_t>(index) < m_members.size() ? &m_members[static_cast<size_t>(index)]
                                                                         : nullptr;
}

void AssemEntry::UpdateMember(AssemMember& member, const std::string& keyword, const std::string& size,
                              Entry* candidate, EDSDocument* doc)
{
    Entry* target = candidate ? candidate : FindParameter(keyword, doc);
    // An unchanged target keeps its link untouched. Otherwise the old link is released before the
    // new one is made, and a null target leaves the member unlinked with its text only.
    if (target != member.m_pEntry) {
        if (Entry* old = member.m_pEntry) {
            member.m_pEntry = nullptr;
            old->RemoveLink(this, 1);
        }
        LinkMember(member, target);
    }
    member.m_strSize = size;
    member.m_strReference = keyword;
}

bool AssemEntry::MoveMember(int dragged, int hit)
{
    return MoveElement(m_members, dragged, DropPlace(dragged, hit, static_cast<int>(m_members.size())));
}

void AssemEntry::RemoveLink(Entry* entry, int count)
{
    // A count of -1 blanks every member that points to the entry, but the members stay in the list
    // with their sizes, so positions do not shift. Other counts, such as the 1 passed by
    // RemoveMember, leave the members alone.
    if (count == -1 && entry) {
        for (AssemMember& member : m_members) {
            if (member.m_pEntry == entry) {
                member.m_pEntry = nullptr;
                member.m_strReference.clear();
            }
        }
    }
    Entry::RemoveLink(entry, count);
}

void AssemEntry::FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc)
{
    const std::string keyword = renamed.GetKeyword();
    for (AssemMember& member : m_members)
        if (member.m_pEntry == &target)
            member.m_strReference = ReplaceTrimmed(member.m_strReference, keyword);
}

void AssemEntry::AddNestedMemberReference(const std::string& text)
{
    // A text already in the list is not added again, which lets FindNestedMemberReference stop at
    // the first match.
    if (HasNestedMemberReference(text))
        return;
    auto nested = std::make_unique<NestedMemberReference>();
    nested->m_strReference = text;
    m_nestedRefs.push_back(std::move(nested));
}

void AssemEntry::RemoveNestedMemberReference(const std::string& text)
{
    std::erase_if(m_nestedRefs, [&](const std::unique_ptr<NestedMemberReference>& nested) {
        return nested && nested->m_strReference == text;
    });
}

bool AssemEntry::HasNestedMemberReference(const std::string& text) const
{
    return std::any_of(m_nestedRefs.begin(), m_nestedRefs.end(), [&](const auto& nested) {
        return nested && nested->m_strReference == text;
    });
}

NestedMemberReference* AssemEntry::FindNestedMemberReference(const std::string& text)
{
    // The list keeps ownership, so the returned pointer is valid only until that reference is
    // removed or this entry is destroyed.
    for (const auto& nested : m_nestedRefs)
        if (nested && nested->m_strReference == text)
            return nested.get();
    return nullptr;
}

bool AssemEntry::WritesAlone(const AssemMember& member)
{
    constexpr std::string_view kModuleMemberList = "ModuleMemberList";
    const std::string_view reference = TrimView(member.m_strReference);
    // The whole trimmed text must match, in any letter case: " modulememberlist " does,
    // "ModuleMemberList:1" does not.
    return reference.size() == kModuleMemberList.size() && EqualsNoCase(reference, kModuleMemberList);
}

// Builds the word from the fields without storing it in m_wDescriptor. With value edit 1, type 2,
// write allowed 1 and the rest 0 it gives 0x0001 | 0x0004 | 0x0100 = 0x0105. An out-of-range field
// would spill into its neighbour: type 8 would set bit 4.
uint16_t AssemEntry::EncodeDescriptor() const
{
    // The fields hold values in range; they are placed without masking.
    uint32_t word = static_cast<uint32_t>(m_bAllowValueEdit) | static_cast<uint32_t>(m_nAssemType) << 1 |
                    static_cast<uint32_t>(m_bNotAddressable) << 4 |
                    static_cast<uint32_t>(m_nNullIndirectHandling) << 5 |
                    static_cast<uint32_t>(m_nWriteAllowed) << 8 |
                    static_cast<uint32_t>(m_bIndirectParamHandling) << 11 | m_wReservedBits;
    return static_cast<uint16_t>(word);
}

// The masks cover all 16 bits without overlap, so encoding straight after decoding returns the
// same word. The reserved bits stay in their place, at 12 to 15, which is why EncodeDescriptor
// adds them unshifted.
void AssemEntry::DecodeDescriptor()
{
    const uint32_t word = m_wDescriptor;
    m_bAllowValueEdit = static_cast<int>(word & 0x1);
    m_nAssemType = static_cast<int>(word >> 1 & 0x7);
    m_bNotAddressable = static_cast<int>(word >> 4 & 0x1);
    m_nNullIndirectHandling = static_cast<int>(word >> 5 & 0x7);
    m_nWriteAllowed = static_cast<int>(word >> 8 & 0x7);
    m_bIndirectParamHandling = static_cast<int>(word >> 11 & 0x1);
    m_wReservedBits = static_cast<uint16_t>(word & 0xF000);
}

void AssemEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const AssemEntry*>(source);
    if (!from || from == this)
        return;
    Entry::Copy(source, doc);
    // AssemN and AssemExaN share kind and number space: the copy keeps its source's form.
    m_strKeywordStem = from->m_strKeywordStem;
    // This brings the bit total along; neither the removals nor the direct appends below change
    // it.
    AssemEntryValues::operator=(*from);
    // The copy replaces the members the entry held.
    while (!m_members.empty())
        RemoveMember(&m_members.back());
    // Appended directly: the sizes are in m_nMemberBits already.
    m_members.reserve(from->m_members.size());
    for (const AssemMember& member : from->m_members) {
        AssemMember& copy = m_members.emplace_back(member);
        // The copied member still points to the source's entry. It is cleared and then linked to
        // the counterpart found through doc; if there is none, the reference text remains without
        // a link.
        copy.m_pEntry = nullptr;
        LinkMember(copy, AssemblyReferences::Counterpart(doc, member.m_pEntry));
    }
}

std::unique_ptr<ItemState> AssemEntry::SaveState() const
{
    // The members are not part of AssemEntryValues, so they are named separately, and RestoreState
    // must name the same ones.
    return SaveItemState<AssemEntryValues>(*this, std::tuple(&AssemEntry::m_members));
}

void AssemEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<AssemEntryValues>(*this, state, std::tuple(&AssemEntry::m_members));
}

namespace {

using MemberReferences = ReferenceValuesOf<std::vector<std::pair<Entry*, FieldString>>>;

}  // namespace

std::unique_ptr<ReferenceValues> AssemEntry::SaveReferenceValues() const
{
    std::vector<std::pair<Entry*, FieldString>> references;
    references.reserve(m_members.size());
    // Pointer and text are kept by position; sizes, bit offsets and comments are not part of these
    // values.
    for (const AssemMember& member : m_members)
        references.emplace_back(member.m_pEntry, member.m_strReference);
    return std::make_unique<MemberReferences>(std::move(references));
}

void AssemEntry::RestoreReferenceValues(const ReferenceValues& values)
{
    const auto* kept = dynamic_cast<const MemberReferences*>(&values);
    if (!kept)
        return;
    // Losing a link leaves the members where they are: the lists stand member for member.
    const size_t count = std::min(kept->values.size(), m_members.size());
    // The shorter list sets the limit: with three kept pairs and two members, the first two are
    // restored. Pointers are written back directly, with no AddLink or RemoveLink call here.
    for (size_t i = 0; i < count; ++i) {
        m_members[i].m_pEntry = kept->values[i].first;
        m_members[i].m_strReference = kept->values[i].second;
    }
}
