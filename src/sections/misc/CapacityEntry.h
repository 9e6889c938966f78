#pragma once
// The one keyword entry of [Capacity]: the connection overhead, the Max... counts of the
// section's connection counting model, the two ControlNet lists of LPackets/NUT pairs, and the
// comments of every line and of the section header.
//
// The counting model is not written as such: it is the set of Max... keywords present, and
// reading takes it from the first model keyword met. ConnOverhead is held in percent (the file
// holds a fraction) and converted as text both ways, never through a floating-point number.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The keywords of [Capacity], in the order of their comment slots.
enum CapacityKeyword : int {
    CK_MaxReceiveLPacketsPerNUT,
    CK_MaxTransmitLPacketsPerNUT,
    CK_ConnOverhead,
    CK_MaxCIPConnections,
    CK_MaxIOConnections,
    CK_MaxIOConsumers,
    CK_MaxConsumersPerMcast,
    CK_MaxIOMcastConsumers,
    CK_MaxIOMcastProducers,
    CK_MaxIOProduceConsume,
    CK_MaxIOProducers,
    CK_MaxMsgConnections,
    CK_Count,
};

// How a device counts its connections; it decides which Max... keywords the section carries.
enum ConnectionCountingModel : int {
    // CIP connections in one pool for I/O and explicit messaging.
    CCM_CIPConnections = 0,
    // CIP connections with separate limits for I/O and explicit messaging.
    CCM_IOAndMessaging = 1,
    // I/O producers and consumers in one pool; explicit messaging as connections.
    CCM_ProduceConsume = 2,
    // As CCM_ProduceConsume, with producers and consumers in separate pools.
    CCM_ProducersAndConsumers = 3,
    // No model keyword.
    CCM_None = 4,
};

// One LPackets/NUT pair of a ControlNet list, as read or typed.
struct LPacketsNutPair {
    std::string lpackets;
    // Network update time in ms.
    std::string nut;
    // Above and behind the pair's line.
    CommentPair comments;

    bool operator==(const LPacketsNutPair&) const = default;
};

// MaxReceiveLPacketsPerNUT or MaxTransmitLPacketsPerNUT. The comment above the keyword line and
// the comment behind the reserved-fields line are those of the keyword's slot.
struct LPacketsNutList {
    // The section carries the keyword (also without any pair).
    bool present = false;
    std::vector<LPacketsNutPair> pairs;
    // Behind the keyword line.
    std::string keywordCommentBehind;
    // Above the reserved-fields line.
    std::string reservedCommentBefore;

    bool operator==(const LPacketsNutList&) const = default;
};

// The values of the [Capacity] entry, copied whole by one assignment.
struct CapacityEntryValues {
    int m_nCountingModel = CCM_None;
    // The value of each single-value keyword as it is written (ConnOverhead in percent); empty
    // for the two lists.
    std::array<std::string, CK_Count> m_values;
    // Per keyword: the comment above its line and the comment behind it (for the two lists:
    // behind the reserved-fields line).
    std::array<CommentPair, CK_Count> m_comments;
    // Receive list, transmit list.
    std::array<LPacketsNutList, 2> m_lists;
    CommentPair m_headerComments;

    bool operator==(const CapacityEntryValues&) const = default;
};

class CapacityEntry : public Entry, public CapacityEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // An empty entry: no model, no list, every text empty.
    CapacityEntry();

    // Every value, list and comment of another CapacityEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // The name of a keyword as written.
    static const char* KeywordName(CapacityKeyword keyword);
    // Whether keyword belongs to the model (set by the Max... keywords a model allows).
    static bool IsAllowed(CapacityKeyword keyword, int model);

    // ConnOverhead as the file holds it (a fraction, ".33") into percent ("33"), and back.
    static std::string FractionToPercent(std::string text);
    static std::string PercentToFraction(std::string text);

    // The list of CK_MaxReceiveLPacketsPerNUT or CK_MaxTransmitLPacketsPerNUT.
    LPacketsNutList& List(CapacityKeyword keyword) { return m_lists[keyword == CK_MaxTransmitLPacketsPerNUT]; }
    const LPacketsNutList& List(CapacityKeyword keyword) const
    {
        return m_lists[keyword == CK_MaxTransmitLPacketsPerNUT];
    }
};
