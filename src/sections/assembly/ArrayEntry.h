#pragma once
// An ArrayN of [Assembly]: an array of elements of one type with its dimensions. The fields of
// the file are Name, Path, Descriptor, Help String, three reserved fields, Array Element Size,
// Array Element Type, Number of Dimensions and one Number of Dimension Elements per dimension
// (the count of dimensions is the Number of Dimensions; it is not kept apart). The element type
// is a keyword kept as text, never linked. The name is the Entry name.

#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The comment slots of the fields; the reserved fields have none of their own.
enum ArrayFieldSlot : int {
    ARS_Name = 0,
    ARS_Path = 1,
    ARS_Descriptor = 2,
    ARS_Help = 3,
    ARS_ElementSize = 4,
    ARS_ElementType = 5,
    ARS_DimensionCount = 6,
    ARS_Count = 7,
};

// One dimension: its Number of Dimension Elements and the comments of its field.
struct ArrayDimension {
    uint32_t m_nElements = 0;
    CommentPair m_comments;

    bool operator==(const ArrayDimension&) const = default;
};

// The values of an ArrayN, copied whole by one assignment.
struct ArrayEntryValues {
    // Without its enclosing quotes.
    std::string m_strPath;
    CommentPair m_keywordComments;
    std::array<CommentPair, ARS_Count> m_fieldComments;
    // Bit 4 of the descriptor as read, or the form's Not Addressable box.
    int m_bNotAddressable = 0;
    // The low 16 bits are used.
    uint32_t m_nDescriptor = 0;
    std::string m_strHelp;
    uint32_t m_nElementSize = 0;
    std::string m_strElementType;
    OwnedList<ArrayDimension> m_dimensions;

    bool operator==(const ArrayEntryValues&) const = default;
};

class ArrayEntry : public Entry, public ArrayEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // An empty entry whose kind word holds [Assembly]'s section kind only.
    ArrayEntry();

    // The whole entry: every field, dimension and comment, and the source's stem.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // An element type that names target takes renamed's keyword.
    void FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc) override;

    // Descriptor bits that may be set: 4 Not Addressable, 8 and 9 of Write Allowed.
    static constexpr uint32_t kReservedDescriptorBits = 0xFCEF;
    // The field number of the Array Element Type in the file.
    static constexpr int kElementTypeField = 9;
};
