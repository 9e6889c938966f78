/*
 * Holds the rules for the values of [Capacity]: which keywords go with which counting model, how
 * ConnOverhead changes between fraction and percent, and what Validate reports. IsAllowed looks
 * the model up in a table of bit masks, and Validate uses it to check just the keywords of the
 * entry's own model. Validate only writes to the log and leaves the values as they are. The two
 * conversions shift the decimal point within the text, so no digit is lost to rounding.
 */
#include "sections/misc/CapacityEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/misc/FieldCheck.h"

#include <algorithm>

namespace {

// Indexed by CapacityKeyword, so the names must stay in the order of the enum.
constexpr std::array<const char*, CK_Count> kKeywordNames = {
    "MaxReceiveLPacketsPerNUT", "MaxTransmitLPacketsPerNUT", "ConnOverhead",
    "MaxCIPConnections",        "MaxIOConnections",          "MaxIOConsumers",
    "MaxConsumersPerMcast",     "MaxIOMcastConsumers",       "MaxIOMcastProducers",
    "MaxIOProduceConsume",      "MaxIOProducers",            "MaxMsgConnections",
};

constexpr unsigned Bit(CapacityKeyword keyword)
{
    return 1u << keyword;
}

// The Max... keywords each counting model allows.
constexpr std::array<unsigned, 5> kAllowed = {
    Bit(CK_MaxCIPConnections) | Bit(CK_MaxConsumersPerMcast),
    Bit(CK_MaxIOConnections) | Bit(CK_MaxMsgConnections) | Bit(CK_MaxConsumersPerMcast),
    Bit(CK_MaxIOProduceConsume) | Bit(CK_MaxMsgConnections) | Bit(CK_MaxIOMcastProducers) |
        Bit(CK_MaxIOMcastConsumers) | Bit(CK_MaxConsumersPerMcast),
    Bit(CK_MaxIOProducers) | Bit(CK_MaxIOConsumers) | Bit(CK_MaxMsgConnections) | Bit(CK_MaxIOMcastProducers) |
        Bit(CK_MaxIOMcastConsumers) | Bit(CK_MaxConsumersPerMcast),
    0,
};

// The keywords of the models in the order in which they are checked; those up to
// MaxMsgConnections are required by the model that allows them, the others optional.
constexpr std::array<CapacityKeyword, 9> kCheckOrder = {
    CK_MaxCIPConnections,   CK_MaxIOConnections,    CK_MaxIOProduceConsume,
    CK_MaxIOProducers,      CK_MaxIOConsumers,      CK_MaxMsgConnections,
    CK_MaxIOMcastProducers, CK_MaxIOMcastConsumers, CK_MaxConsumersPerMcast,
};
// This is a position in kCheckOrder: moving a keyword across it changes whether an empty value
// gets the warning in Validate.
constexpr size_t kRequiredCount = 6;

constexpr CheckTypeCode kUInt = CipType::kUINT;
constexpr CheckTypeCode kNut = 0xF3;

// Cuts c from both ends but not from the middle: "0010.50" without '0' becomes "10.5". A text made
// only of c becomes empty.
void Strip(std::string& text, char c)
{
    size_t first = text.find_first_not_of(c);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(c) - first + 1);
}

void CheckConnOverhead(CErrorLog& log, const std::string& value)
{
    const std::string prefix = "[Capacity] - ConnOverhead - ";
    if (std::count(value.begin(), value.end(), '.') > 1) {
        log.AddMessage(ES_Error, prefix + "Field value has wrong data type.", 0);
        return;
    }
    if (!ContainsOnly(2, value, ".")) {
        log.AddMessage(ES_Error, prefix + "Field value contains non-numeric characters.", 0);
        return;
    }
    // An empty value is accepted, and a value such as ".5" has no whole part to test against the
    // limit.
    if (value.empty() || value.front() == '.')
        return;
    bool ok = true;
    // Only the digits before the point are compared: "99.9" gives 99 and passes, "100" is
    // reported. Without a point, find gives npos and substr takes the whole text.
    uint32_t whole = EDSItem::ParseUDecimal(value.substr(0, value.find('.')), ok);
    if (!ok || whole > 99)
        log.AddMessage(ES_Error, prefix + "Field value is out of range ( < 100% ).", 0);
}

void CheckList(CErrorLog& log, const CapacityEntry& entry, CapacityKeyword keyword)
{
    const LPacketsNutList& list = entry.List(keyword);
    if (!list.present)
        return;
    const std::string name = CapacityEntry::KeywordName(keyword);
    // A list that is switched on must have a pair, while one that is switched off was passed over
    // above.
    if (list.pairs.empty()) {
        log.AddMessage(ES_Error, "[Capacity] - " + name + " - Does not contain any LPackets-NUT pair.", 0);
        return;
    }
    for (const LPacketsNutPair& pair : list.pairs) {
        const std::string prefix = "[Capacity] - " + name + " (LPackets,NUT = " + pair.lpackets + "," + pair.nut + ") - ";
        if (pair.lpackets.empty())
            log.AddMessage(ES_Error, prefix + "LPackets field is empty.", 0);
        else
            LogFieldCheck(log, prefix, pair.lpackets, kUInt);
        if (pair.nut.empty())
            log.AddMessage(ES_Error, prefix + "NUT field is empty.", 0);
        else
            LogFieldCheck(log, prefix, pair.nut, kNut);
    }
}

}  // namespace

CapacityEntry::CapacityEntry()
{
    m_dwKind = EntryWord(EK_KeywordEntry, kSectionKindCapacity);
    m_strKeywordStem = "Capacity";
}

const char* CapacityEntry::KeywordName(CapacityKeyword keyword)
{
    return keyword >= 0 && keyword < CK_Count ? kKeywordNames[static_cast<size_t>(keyword)] : "";
}

bool CapacityEntry::IsAllowed(CapacityKeyword keyword, int model)
{
    // Keeps the table index in range; a model outside the table allows nothing, just as CCM_None
    // does with its mask of 0.
    if (model < 0 || model >= static_cast<int>(kAllowed.size()))
        return false;
    return (kAllowed[static_cast<size_t>(model)] & Bit(keyword)) != 0;
}

std::string CapacityEntry::FractionToPercent(std::string text)
{
    // The point moves two places to the right.
    text += "00";
    // ".33" has become ".3300"; a second point goes in behind the two digits, ".33.00", and the
    // first is erased, "33.00". A text without a point gets one at its end: "1" turns into "100.".
    size_t point = text.find('.');
    if (point != std::string::npos) {
        text.insert(point + 3, ".");
        text.erase(point, 1);
    } else {
        text += '.';
    }
    // The point is still there and shields the zeros of the whole part: "100." keeps both, where
    // "100" would shrink to "1". For a zero value only the point remains, and the result is "0".
    Strip(text, '0');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text.empty() ? "0" : text;
}

std::string CapacityEntry::PercentToFraction(std::string text)
{
    // The point moves two places to the left.
    std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // A text of zeros alone is kept as it is, so that zero still has a digit to work on.
    if (!digits.empty())
        text = digits;
    // The two zeros make sure that two digits stand before the point: "5" becomes "005", then
    // "0.05" and finally ".05". With a point, "12.5" goes through "0012.5" and "00.125" to ".125".
    text.insert(0, "00");
    size_t point = text.find('.');
    if (point != std::string::npos) {
        text.erase(point, 1);
        text.insert(point - 2, ".");
    } else {
        text.insert(text.size() - 2, ".");
    }
    Strip(text, '0');
    return text == "." ? ".0" : text;
}

void CapacityEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or an item of another type gives null here, and this entry stays unchanged.
    const auto* entry = dynamic_cast<const CapacityEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Assigns only the values part, since Entry::Copy deals with the base. A member added to
    // CapacityEntryValues is copied without a change here.
    CapacityEntryValues::operator=(*entry);
}

void CapacityEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    CheckConnOverhead(*log, m_values[CK_ConnOverhead]);
    for (size_t i = 0; i < kCheckOrder.size(); ++i) {
        CapacityKeyword keyword = kCheckOrder[i];
        if (!IsAllowed(keyword, m_nCountingModel))
            continue;
        const std::string prefix = std::string("[Capacity] - ") + KeywordName(keyword) + " - ";
        const std::string& value = m_values[keyword];
        // An empty required value gets a warning in place of the type check; an empty optional
        // value goes on to LogFieldCheck.
        if (i < kRequiredCount && value.empty())
            log->AddMessage(ES_Warning, prefix + "This conditional field is empty.", 0);
        else
            LogFieldCheck(*log, prefix, value, kUInt);
    }
    CheckList(*log, *this, CK_MaxReceiveLPacketsPerNUT);
    CheckList(*log, *this, CK_MaxTransmitLPacketsPerNUT);
}

std::unique_ptr<ItemState> CapacityEntry::SaveState() const
{
    return SaveItemState<CapacityEntryValues>(*this);
}

void CapacityEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<CapacityEntryValues>(*this, state);
}
