#pragma once
// One ModbusMapperN of [Modbus Mapper]: the [Assembly] or [Params] entry that Modbus data maps
// onto (by its keyword, as text: it is never linked), the link path with its size, and the byte
// and word order of arrays, with the comments of every line.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TextWriter;

// The values of a ModbusMapperN, copied whole by one assignment.
struct ModMapperEntryValues {
    // The fields in the order of the file; a sixth, reserved field is written empty.
    enum Field { kReference, kLinkPathSize, kLinkPath, kByteOrder, kWordOrder, kFieldCount };

    // The keyword of an [Assembly] or [Params] entry; also the entry's name.
    std::string m_strReference;
    std::string m_strLinkPathSize;
    // Without its enclosing quotes: two-digit hexadecimal bytes separated by blanks.
    std::string m_strLinkPath;
    // 0 least significant byte (word) first, otherwise most significant first.
    uint32_t m_nByteOrder = 0;
    uint32_t m_nWordOrder = 0;
    CommentPair m_keywordComments;
    std::array<CommentPair, kFieldCount> m_fieldComments;
    // The comments of the reserved field and of any further field.
    CommentPair m_reservedComments;

    bool operator==(const ModMapperEntryValues&) const = default;
};

class ModMapperEntry : public Entry, public ModMapperEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    ModMapperEntry();

    // Every field and comment of another ModMapperEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // Whether entry is offered as a Reference: an entry of [Assembly] whose keyword holds
    // "Assem", or of [Params] whose keyword holds "Param"; never a section's own keyword entry
    // or a vendor-specific entry.
    static bool OffersAsReference(const Entry& entry);

    // The keyword line and one line per field; the two orders and the reserved field share one
    // line unless a comment stands between them.
    void WriteEDS(TextWriter* file) const;
};
