#pragma once
// One TSpecN of [Capacity]: the traffic a device can carry in one direction, by connection size and packet
// rate, with the comments of its keyword line and of each field.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>

class TextWriter;

// The values of a TSpecN, copied whole by one assignment.
struct TSpecEntryValues {
    enum Field { kTxRx, kConnSize, kPacketsPerSecond, kFieldCount };

    // "Tx", "Rx", "TxRx", or empty.
    std::string m_strTxRx;
    // Decimal, as read ("0x20" is read as 32).
    std::string m_strConnSize;
    // As read.
    std::string m_strPacketsPerSecond;
    CommentPair m_keywordComments;
    std::array<CommentPair, kFieldCount> m_fieldComments;

    bool operator==(const TSpecEntryValues&) const = default;
};

class TSpecEntry : public Entry, public TSpecEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    TSpecEntry();

    // The three fields and every comment of another TSpecEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // One line "TSpecN = TxRx, ConnSize, PacketsPerSecond;" when no comment needs a line of its
    // own, else the keyword line and one line per field.
    void WriteEDS(TextWriter* file) const;
};
