#pragma once
// One RackN of a [Modular] module: the identity of a chassis the module may be placed in and
// the slots that are legal for it there. Its N is its position in the module's list plus one.
// The three reserved fields are not kept: they are always written empty.

#include "model/KeywordLines.h"

#include <array>
#include <string>

class RackRecord {
public:
    // The places of the comments: the five identity fields, the reserved fields, the legal slots.
    enum Place { kVendorID, kProductType, kProductCode, kMajorRevision, kMinorRevision, kReserved, kLegalSlots,
                 kPlaceCount };

    // Whether the legal slots hold slot 0 ("0", "0,...", "...,0", "...,0,...").
    bool AllowsSlotZero() const;

    std::string m_strVendorID;
    std::string m_strProductType;
    std::string m_strProductCode;
    std::string m_strMajorRevision;
    std::string m_strMinorRevision;
    // The legal slots in decimal, joined by ","; an empty field stays an empty piece.
    std::string m_strLegalSlots;
    CommentPair m_keywordComments;
    std::array<CommentPair, kPlaceCount> m_comments;

    bool operator==(const RackRecord&) const = default;
};
