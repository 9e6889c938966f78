#pragma once
// One data block of [Assembly]: an AssemN, ProxyAssemN or ProxiedAssemN entry, or its Exa form
// (AssemExaN ...), which differs only by its keyword stem and shares the number space of the
// plain form. It keeps Name, Path, Size, the Descriptor word with its decoded fields and 'M'
// marks, the fields written as the keyword Module, and the ordered member list with the
// references of its members, each field with a comment above and behind.
//
// The name is the Entry name (m_strName): what the display name shows is what is written.
//
// Links: a member that names an entry stands once in that entry's link list (AddLink). When the
// named entry goes, the member keeps its size and its reference is emptied (RemoveLink with -1);
// when this entry goes, every entry its members name lets go of it first.

#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"
#include "sections/assembly/AssemMember.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The comment slots of the five leading fields; the two reserved fields share one.
enum AssemFieldSlot : int {
    AFS_Name = 0,
    AFS_Path = 1,
    AFS_Size = 2,
    AFS_Descriptor = 3,
    AFS_Reserved = 4,
    AFS_Count = 5,
};

// Fields written as the keyword Module instead of a value (ProxyAssem entries only). A Size of
// Module is kept as the text "Module".
enum AssemModuleField : uint32_t {
    AMF_Name = 0x1,
    AMF_Path = 0x2,
    AMF_Descriptor = 0x8,
};

// The values of an Assem entry, copied whole by one assignment. The members name other entries
// and are copied apart.
struct AssemEntryValues {
    // Write Allowed (bits 8-10), NULL Indirect Parameter Handling (5-7), Indirect Parameter
    // Handling (11), Not Addressable (4), Assem Type (1-3), Allow Value Edit (0).
    int m_nWriteAllowed = 0;
    int m_nNullIndirectHandling = 0;
    int m_bIndirectParamHandling = 0;
    int m_bNotAddressable = 0;
    // Bit i set: descriptor bit i is module-defined and written as 'M' (it counts as set).
    uint32_t m_dwDescriptorMask = 0;
    // Bits 12-15 of the word read, kept in place.
    uint16_t m_wReservedBits = 0;
    int m_nAssemType = 0;
    int m_bAllowValueEdit = 0;
    // AssemModuleField bits.
    uint32_t m_dwModuleFlags = 0;
    std::array<CommentPair, AFS_Count> m_fieldComments;
    CommentPair m_keywordComments;
    // The word as read or copied; the decoded fields are the working values.
    uint16_t m_wDescriptor = 0;
    // The running total of the member sizes added (the form recomputes it).
    int m_nMemberBits = 0;
    // The data block size in bytes, as written ("Module" for a module-defined size).
    std::string m_strSize;
    // With its enclosing double quotes; empty when the field is empty.
    std::string m_strPath;
    OwnedList<NestedMemberReference> m_nestedRefs;

    bool operator==(const AssemEntryValues&) const = default;
};

class AssemEntry : public Entry, public AssemEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // An empty entry whose kind word holds [Assembly]'s section kind only.
    AssemEntry();
    // Every entry its members name lets go of this one; then the entries that refer to it.
    ~AssemEntry() override;

    // The whole entry: every field, mark, comment, member and nested reference, and the stem of
    // the source (an AssemExaN copies as an AssemExaN). Members re-resolve their references in
    // doc: an entry of the same section kind, instance and keyword there, else a literal.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // With count -1 (entry goes away): every member naming entry keeps its size and gets an
    // empty reference. Then the link list.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }
    // The entry and the reference of every member.
    bool KeepsReferenceValues() const override { return true; }
    std::unique_ptr<ReferenceValues> SaveReferenceValues() const override;
    void RestoreReferenceValues(const ReferenceValues& values) override;
    // Every member linked to target takes renamed's keyword as its reference.
    void FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc) override;

    // Appends a member. Without entry, a reference beginning with PARAM or PROXYPARAM (any
    // case) is looked up in doc's [Params] (the part before its first ':'); an entry found is
    // linked. The size adds to m_nMemberBits. The member returned stays where it is until the
    // member list changes.
    AssemMember* AddMember(std::string reference, std::string size, std::string bitOffset, Entry* entry,
                           std::string commentBefore, std::string commentBehind, EDSDocument* doc);
    // The same for a member whose texts the caller filled in (it names no entry yet).
    AssemMember* AddMember(AssemMember&& member, Entry* entry, EDSDocument* doc);
    // The same for the last member of the list, whose texts a reader filled in where it stands.
    void AddLastMember(Entry* entry, EDSDocument* doc);
    // The same without bit offset and comments.
    AssemMember* AppendMember(const std::string& reference, const std::string& size, Entry* entry, EDSDocument* doc);
    // Unlinks the member's entry (one link) and takes the member out; false when it is not a
    // member of this entry. m_nMemberBits stays.
    bool RemoveMember(const AssemMember* member);
    // The member at index, or null when there is none.
    AssemMember* MemberAt(int index);
    // Gives member the reference keyword and the size. It names candidate, or without one the
    // parameter that keyword names (looked up as AddMember does); it stands once in the link
    // list of the entry it names, and an entry it named before lets go of this one.
    void UpdateMember(AssemMember& member, const std::string& keyword, const std::string& size, Entry* candidate,
                      EDSDocument* doc);
    // Moves the member at dragged before the one at hit (no member there: behind the last), as
    // DropPlace tells. False, with nothing changed, when there is no member at dragged.
    bool MoveMember(int dragged, int hit);

    // Nested member references are compared exactly (Param1 and PARAM1 are two).
    void AddNestedMemberReference(const std::string& text);
    void RemoveNestedMemberReference(const std::string& text);
    bool HasNestedMemberReference(const std::string& text) const;
    NestedMemberReference* FindNestedMemberReference(const std::string& text);

    // The 16-bit Descriptor from the decoded fields and the reserved bits.
    uint16_t EncodeDescriptor() const;
    // Splits m_wDescriptor into the decoded fields.
    void DecodeDescriptor();

    // A member written as its reference alone, without a size: a ModuleMemberList.
    static bool WritesAlone(const AssemMember& member);

    bool IsProxy() const { return GetEntryKindValue() == EntryKindValue(EK_Proxy); }
    // An Exa entry: its stem holds "Exa".
    bool IsExa() const { return m_strKeywordStem.find("Exa") != std::string::npos; }

    // ---- Data ----

    // Each member names an entry (linked) or holds a literal. The members are kept in the list
    // itself: a large file holds thousands of them.
    std::vector<AssemMember> m_members;

private:
    // The free texts written as they stand (bit offsets, nested references) must read back as
    // one field each; keyword is this entry's.
    void CheckWrittenTexts(CErrorLog* log, const std::string& keyword) const;
    // Links member to entry (or leaves it a literal).
    void LinkMember(AssemMember& member, Entry* entry);
    // The parameter of doc that a member reference names: a text beginning with PARAM or
    // PROXYPARAM (any case), up to its first ':'.
    static Entry* FindParameter(std::string_view reference, EDSDocument* doc);
};
