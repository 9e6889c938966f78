#pragma once
// What one check of a parameter prepares and shares between its steps: its keyword and the
// keywords of its lists, the descriptor value, whether the check is strict (ParamN)
// or lenient (ProxiedParamN), the [EnumPar] flag, the enumeration values seen so far, and
// the verdicts of the checks of the Minimum and Maximum Value that the lenient check hands
// to the ranges check. It lives for one call.
//
// Messages are joined from texts: a value of the entry never serves as a format.

#include "model/DataTypes.h"
#include "model/FieldGlance.h"
#include "model/FieldValueChecker.h"
#include "model/MessageHead.h"
#include "sections/params/ParamPairList.h"
#include "sections/params/ParamReadBack.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CErrorLog;
class EDSDocument;

// The keyword of a list of a parameter: the list stem of the parameter's kind, the list's
// name and N ("ProxyEnum12", "Ranges3").
std::string ListKeyword(std::string_view stem, std::string_view name, uint32_t number);

struct ParamCheck {
    CErrorLog* log = nullptr;
    EDSDocument* doc = nullptr;
    // ParamN and ProxyParamN: required fields are reported.
    bool strict = true;
    // ProxyParamN: a field may be the keyword Module (stored empty, never reported as missing
    // and judged by no rule that needs its value), and descriptor bits may be M.
    bool proxy = false;
    uint32_t moduleFields = 0;  // bit n-1 set: field n is Module
    uint32_t moduleBits = 0;    // descriptor bits given as M
    // Strict check only: the enumeration strings stand in [EnumPar].
    bool enumPar = false;
    uint32_t number = 0;
    // The entry's keyword (Param12), made by the caller of the check and kept by it; its
    // messages begin with "[Params] - " and it.
    std::string_view keyword;
    // Field 4 as an unsigned number; 0 when it does not read.
    uint32_t descriptor = 0;
    // The list stem of the parameter's kind: "", "Proxy" or "Proxied".
    std::string_view listStem;
    // "Enum12", "ProxyEnum12" or "ProxiedEnum12", "Fixed12", "ProxyFixed12" or "ProxiedFixed12",
    // from the list stem and the number. Only messages name them: each is made when first asked.
    const std::string& EnumKeyword() const { return ListKeywordOnce(enumKeyword, "Enum"); }
    const std::string& FixedKeyword() const { return ListKeywordOnce(fixedKeyword, "Fixed"); }
    // The keyword of the messages about the ranges list: "Ranges12" in the ParamN check,
    // "ProxyRange12" or "ProxiedRange12" in the ranges check.
    std::string rangesKeyword;
    // The enumeration values (or bit numbers) seen so far, as numbers: each has one written
    // form. They nearly always come in ascending order: such values are kept in that order,
    // searched by halving, the others in a hash set. Most lists are short: their ascending
    // values stay in place, and only a longer list moves them all into a vector.
    static constexpr size_t kSeenInPlace = 32;
    std::array<uint64_t, kSeenInPlace> seenInPlace;
    size_t ascendingCount = 0;
    std::vector<uint64_t> ascendingSeen;
    std::unordered_set<uint64_t> otherSeen;
    // The verdicts of the field checks of the Minimum and the Maximum Value of the value
    // checks of the type; -1 when none ran.
    int minimumVerdict = -1;
    int maximumVerdict = -1;
    // The numbers those checks read of an integer type's Minimum and Maximum Value, as the
    // field checker hands them back.
    uint64_t minimumNumber = 0;
    uint64_t maximumNumber = 0;
    // The stored texts found to read back as they are written, for the section's check of the
    // written texts (see ParamReadBack::Known).
    ParamReadBack::Known known = 0;

    // Descriptor bit 8: the enumeration may leave the min/max range.
    bool AllowsEnumOutsideRange() const { return (descriptor & 0x0100) != 0; }
    bool IsModule(int field) const { return field > 0 && ((moduleFields >> (field - 1)) & 1u) != 0; }
    // Whether an empty field is reported as required.
    bool Requires(int field) const { return strict && !IsModule(field); }

    // "[Params] - Param12", which begins the entry's messages.
    MessageHead Prefix() const { return {"[Params] - ", keyword}; }
    void Add(int severity, const std::string& text) const;
    // The prefix followed by suffix.
    void Error(std::string_view suffix) const;
    void Warning(std::string_view suffix) const;
    // The field check of value against type: -1 when valid, else the severity of the check
    // text, which is logged behind head with that severity. When number is given, the number
    // an integer type's check read is written into it.
    int CheckValue(std::string_view value, int type, const MessageHead& head, uint64_t* number = nullptr) const
    {
        if (FieldGlance::Passes(value, type, number))
            return FieldValueChecker::kValid;
        return CheckGivenValue(value, type, head, number);
    }
    // The same behind the prefix and suffix.
    int CheckField(std::string_view value, int type, std::string_view suffix, uint64_t* number = nullptr) const
    {
        // Most fields are left empty or hold a plain number or text, which a glance passes.
        if (FieldGlance::Passes(value, type, number))
            return FieldValueChecker::kValid;
        return CheckGivenField(value, type, suffix, number);
    }

    // CheckField of the stored text of field. A text that passes at a glance and is empty or
    // a plain number (the glance of every type but the strings) is marked known to read back.
    int CheckStoredField(int field, std::string_view stored, int type, std::string_view suffix,
                         uint64_t* number = nullptr)
    {
        if (FieldGlance::Passes(stored, type, number)) {
            if (stored.empty() || FieldGlance::kLimits[static_cast<size_t>(type)] != FieldGlance::kString)
                known |= ParamReadBack::FieldBit(field);
            return FieldValueChecker::kValid;
        }
        return CheckGivenField(stored, type, suffix, number);
    }

    // The field checks of the Minimum and Maximum Value, their stored texts, against type,
    // whose verdicts are kept; true when both passed.
    bool CheckBoundFields(std::string_view minimum, std::string_view maximum, int type);
    // The Default Value, trimmed or not as its type wants: an empty one is reported where it is
    // required, then the field check against type. True when the Default is to be compared
    // with the bounds: it passed, it is not Module, and it is given or the check is strict.
    // When number is given, the number an integer type's check read is written into it. The
    // field is marked as CheckStoredField does: value must be its stored text as it stands.
    bool CheckDefaultField(std::string_view value, int type, uint64_t* number = nullptr);

    // The head of the messages about enumeration item (v, s):
    // "[Params] - Enum12 = ... v, "s" ...; : ". It shows value and text.
    MessageHead EnumItemHead(std::string_view value, std::string_view text) const;
    // The head while the strings stand in [EnumPar]: "[EnumPar] - Param12 = ... "s" ...; : ".
    MessageHead EnumParItemHead(std::string_view text) const;
    // Checks the string of an enumeration item as STRING behind head.
    void CheckEnumString(std::string_view text, const MessageHead& head) const;
    // True when value was seen before; else it is remembered. A value above those before it,
    // nearly every one, is told inline while the ascending values stay in place.
    bool SeenBefore(uint64_t value)
    {
        if (ascendingCount < kSeenInPlace && (ascendingCount == 0 || seenInPlace[ascendingCount - 1] < value)) {
            seenInPlace[ascendingCount++] = value;
            return false;
        }
        return SeenBeforeApart(value);
    }
    // "[Params] - Enum12 - Duplicate Enumeration Value (t)."
    void DuplicateEnumValue(std::string_view written) const;
    // The enumeration items in list order. While the strings stand in [EnumPar] only they are
    // checked (as STRING). Otherwise per item: a missing value, or the field check of the
    // value against type and, when it passed, judge(value, number, head) for the checks of the
    // type, number being what the check of an integer type read (0 for other types) and head()
    // the head of the item's messages; then the string.
    template <typename Judge> void CheckEnumItems(const ParamPairList& list, int type, Judge judge);

    // The ranges list under rangesKeyword. Per item: a missing bound, else the
    // field checks of both bounds against type and, when boundsValid and both passed, the
    // bounds as read by read compared by less with the parameter's minimum and maximum.
    template <typename Read, typename Less, typename Number>
    void CheckRangeItems(const ParamPairList& list, int type, bool boundsValid, Read read, Less less, Number minimum,
                         Number maximum) const;

private:
    static constexpr int kEnumStringType = CipType::kSTRING;  // STRING
    mutable std::string enumKeyword;
    mutable std::string fixedKeyword;
    const std::string& ListKeywordOnce(std::string& made, std::string_view name) const
    {
        if (made.empty())
            made = ListKeyword(listStem, name, number);
        return made;
    }
    int CheckGivenField(std::string_view value, int type, std::string_view suffix, uint64_t* number) const;
    int CheckGivenValue(std::string_view value, int type, const MessageHead& head, uint64_t* number) const;
    bool CheckEnumValue(std::string_view value, const MessageHead& head, int type, uint64_t* number) const;
    bool CheckRangeBounds(const std::string& head, std::string_view first, std::string_view second, int type) const;
    void ReportRangeFindings(const std::string& head, bool minimumOutside, bool maximumOutside, bool reversed) const;
    std::string RangesHead() const;
    // SeenBefore of a value the inline part does not tell.
    bool SeenBeforeApart(uint64_t value);
};

template <typename Judge> void ParamCheck::CheckEnumItems(const ParamPairList& list, int type, Judge judge)
{
    const int count = PairCount(list);
    if (!enumPar && static_cast<size_t>(count) > kSeenInPlace)
        ascendingSeen.reserve(static_cast<size_t>(count));
    // Whether every item so far reads back as it is written: a value that passes the glance of
    // a type other than the strings is a plain number.
    bool itemsKnown = count > 0 && (enumPar || FieldGlance::kLimits[static_cast<uint8_t>(type)] != FieldGlance::kString);
    for (int k = 1; k <= count; ++k) {
        const std::string_view value = PairFirst(list, k);
        const std::string_view text = PairSecond(list, k);
        // A text that quotes as it stands passes its check as STRING at a glance.
        const bool textQuotes = ParamReadBack::QuotesAsItStands(text);
        if (enumPar) {
            itemsKnown = itemsKnown && textQuotes;
            if (!textQuotes)
                CheckEnumString(text, EnumParItemHead(text));
            continue;
        }
        // Nearly every item passes both field checks at a glance: its head is made for a message
        // only.
        uint64_t number = 0;
        const bool valuePassed = !value.empty() && FieldGlance::Passes(value, type, &number);
        itemsKnown = itemsKnown && valuePassed && textQuotes;
        if (valuePassed && (textQuotes || FieldGlance::Passes(text, kEnumStringType))) {
            judge(value, number, [&] { return EnumItemHead(value, text); });
            continue;
        }
        const MessageHead head = EnumItemHead(value, text);
        if (valuePassed || CheckEnumValue(value, head, type, &number))
            judge(value, number, [&] { return head; });
        CheckEnumString(text, head);
    }
    if (itemsKnown)
        known |= ParamReadBack::kEnumItems;
}

template <typename Read, typename Less, typename Number>
void ParamCheck::CheckRangeItems(const ParamPairList& list, int type, bool boundsValid, Read read, Less less,
                                 Number minimum, Number maximum) const
{
    const int count = PairCount(list);
    if (count == 0)
        return;
    const std::string head = RangesHead();
    auto outside = [&](const Number& value) { return less(value, minimum) || less(maximum, value); };
    for (int k = 1; k <= count; ++k) {
        const std::string_view first = PairFirst(list, k);
        const std::string_view second = PairSecond(list, k);
        if (!CheckRangeBounds(head, first, second, type) || !boundsValid)
            continue;
        Number a = read(first);
        Number b = read(second);
        ReportRangeFindings(head, outside(a), outside(b), less(b, a));
    }
}
