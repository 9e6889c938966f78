/*
 * Runs the full checks of a parameter's values and words their messages. A value reaches
 * CheckGivenValue or CheckGivenField from the header's inline checks only after it failed the
 * glance; the field checker then gives the verdict, and a failing one is logged with its text. The
 * checks of list items build on this: an empty value or bound is reported first, the rest is
 * checked against the type, and the result tells the caller whether the numbers may be compared.
 * Values seen and bound verdicts stay in the object and nothing here resets them, so one object
 * serves one parameter.
 */
#include "sections/params/ParamCheck.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/ErrorLogMessage.h"
#include "model/FieldValueChecker.h"
#include "sections/params/ParamEntryFields.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

constexpr int kValid = -1;
constexpr int kString = CipType::kSTRING;

}  // namespace

std::string ListKeyword(std::string_view stem, std::string_view name, uint32_t number)
{
    // Ten characters hold the largest uint32_t, 4294967295, so the conversion can't run out of
    // room. No terminator is written; the returned end marks the length.
    char digits[10];
    char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    std::string keyword;
    keyword.reserve(stem.size() + name.size() + static_cast<size_t>(end - digits));
    keyword.append(stem).append(name).append(std::begin(digits), end);
    return keyword;
}

void ParamCheck::Add(int severity, const std::string& text) const
{
    // Without a log the checks still run and return their verdicts; only the message is dropped.
    if (log)
        log->AddMessage(severity, text, 0);
}

void ParamCheck::Error(std::string_view suffix) const
{
    Add(ES_Error, Prefix() + suffix);
}

void ParamCheck::Warning(std::string_view suffix) const
{
    Add(ES_Warning, Prefix() + suffix);
}

int ParamCheck::CheckGivenValue(std::string_view value, int type, const MessageHead& head, uint64_t* number) const
{
    std::string message;
    int verdict = FieldValueChecker::CheckFieldValue(value, type, message, number);
    if (verdict != kValid)
        Add(verdict, head + message);
    return verdict;
}

int ParamCheck::CheckGivenField(std::string_view value, int type, std::string_view suffix, uint64_t* number) const
{
    // The head is joined only for a message: nearly every value passes.
    std::string message;
    const int verdict = FieldValueChecker::CheckFieldValue(value, type, message, number);
    if (verdict != kValid)
        Add(verdict, MessageHead("[Params] - ", keyword, suffix) + message);
    return verdict;
}

bool ParamCheck::CheckBoundFields(std::string_view minimum, std::string_view maximum, int type)
{
    // Both checks run before their verdicts are combined, so a bad minimum doesn't hide the
    // message about the maximum.
    minimumVerdict = CheckStoredField(PF_MinimumValue, minimum, type, " - Minimum Value: ", &minimumNumber);
    maximumVerdict = CheckStoredField(PF_MaximumValue, maximum, type, " - Maximum Value: ", &maximumNumber);
    return minimumVerdict == kValid && maximumVerdict == kValid;
}

bool ParamCheck::CheckDefaultField(std::string_view value, int type, uint64_t* number)
{
    if (Requires(PF_DefaultValue) && value.empty())
        Error(" - Default Value: This required field is empty.");
    const int verdict = CheckStoredField(PF_DefaultValue, value, type, " - Default Value: ", number);
    // In the strict check an empty Default that passed the field check still goes on to the
    // comparison with the bounds; in the lenient one it stops here.
    return verdict == kValid && (strict || !value.empty()) && !IsModule(PF_DefaultValue);
}

MessageHead ParamCheck::EnumItemHead(std::string_view value, std::string_view text) const
{
    return {"[Params] - ", EnumKeyword(), " = ... ", value, ", \"", text, "\" ...; : "};
}

MessageHead ParamCheck::EnumParItemHead(std::string_view text) const
{
    return {"[EnumPar] - ", keyword, " = ... \"", text, "\" ...; : "};
}

void ParamCheck::CheckEnumString(std::string_view text, const MessageHead& head) const
{
    CheckValue(text, kString, head);
}

bool ParamCheck::CheckEnumValue(std::string_view value, const MessageHead& head, int type, uint64_t* number) const
{
    // A missing value never reaches the field check, and number stays as the caller set it.
    if (value.empty()) {
        Add(ES_Error, head + "Enumeration Value is missing.");
        return false;
    }
    return CheckValue(value, type, head, number) == kValid;
}

// A value above the last ascending one is new without a search. For 5, 9, 7, 7 the first two are
// kept in order, the first 7 is found in neither store and goes into the hash set, and the second
// 7 fails to insert there, so it counts as seen.
bool ParamCheck::SeenBeforeApart(uint64_t value)
{
    const uint64_t* ascending = ascendingCount <= kSeenInPlace ? seenInPlace.data() : ascendingSeen.data();
    if (ascendingCount == 0 || ascending[ascendingCount - 1] < value) {
        if (ascendingCount < kSeenInPlace) {
            seenInPlace[ascendingCount] = value;
        } else {
            // The 33rd ascending value copies the 32 in place to the vector; from then on the
            // count alone selects the vector for searching.
            if (ascendingCount == kSeenInPlace)
                ascendingSeen.assign(seenInPlace.begin(), seenInPlace.end());
            ascendingSeen.push_back(value);
        }
        ++ascendingCount;
        return false;
    }
    return std::binary_search(ascending, ascending + ascendingCount, value) || !otherSeen.insert(value).second;
}

void ParamCheck::DuplicateEnumValue(std::string_view written) const
{
    Add(ES_Error, MessageHead{"[Params] - ", EnumKeyword(), " - Duplicate Enumeration Value ("} + written + ").");
}

std::string ParamCheck::RangesHead() const
{
    return "[Params] - " + rangesKeyword;
}

bool ParamCheck::CheckRangeBounds(const std::string& head, std::string_view first, std::string_view second,
                                  int type) const
{
    if (first.empty() || second.empty()) {
        Add(ES_Error, head + ": Min/Max Value is missing.");
        return false;
    }
    // The minimum is named in its message, the maximum is not.
    bool firstValid = CheckValue(first, type, {head, ":", first}) == kValid;
    bool secondValid = CheckValue(second, type, head + ":") == kValid;
    return firstValid && secondValid;
}

// The findings are independent: with limits 0 and 100, an item 150 to -5 gets all three messages.
void ParamCheck::ReportRangeFindings(const std::string& head, bool minimumOutside, bool maximumOutside,
                                     bool reversed) const
{
    if (minimumOutside)
        Add(ES_Error, head + ": Min Value is out of range.");
    if (maximumOutside)
        Add(ES_Error, head + ": Max Value is out of range.");
    if (reversed)
        Add(ES_Error, head + ": Min value should be less than Max value");
}
