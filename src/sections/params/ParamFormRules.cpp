/*
 * Decides what a parameter's form offers for a data type, and carries a change of type through the
 * entry's lists and fields. A change runs in two steps: PlanTypeChange reads the entry and returns
 * a plan with the questions to put to the user, and ApplyTypeChange later writes that plan into
 * the entry. The plan holds decisions, not narrowed lists, so the entry should not change between
 * the two steps. FollowNewCodeOnlyCount then brings the section's count in line with the old and
 * new codes. The narrowing helpers serve both steps, first on copies to see whether anything would
 * go, then on the entry's own lists.
 */
#include "sections/params/ParamFormRules.h"

#include "model/CErrorLog.h"
#include "model/FieldValueChecker.h"
#include "model/ItemKind.h"
#include "model/ItemChanges.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamDescriptorText.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamListRules.h"
#include "sections/params/ParamPairList.h"
#include "sections/params/ParamSection.h"

#include <fmt/format.h>

namespace {

constexpr int kParamN = EntryKindValue(EK_Normal);
constexpr int kProxyParamN = EntryKindValue(EK_Proxy);

bool IsValidCode(int code)
{
    return FindDataType(code) != nullptr;
}

// The types whose choice keeps the ranges list unused (BOOL and the string types), and those
// that offer it after a change (the integers, reals and bit strings, whose ranges are judged as
// values of the type): a type of its own for the lists (not specified on a ProxiedParamN,
// Module on a ProxyParamN) drops the ranges, as do the types without lists.
bool KeepsRangesOnChange(int code)
{
    // Asked as for a ParamN whatever kind the entry has. With the proxy kind, a list type special
    // to proxies could pass as one that keeps its ranges.
    return AllowsEnumeration(kParamN, code) && !DataTypeOf(code).allowsRanges;
}

bool OffersRangesOnChange(int code)
{
    return DataTypeOf(code).allowsRanges;
}

// The highest fixed bit a type held, as the question of a narrowing compares it with the new
// type's: the types without width that keep fixed bits hold as many as LWORD.
int FixedWidth(int kind, int code)
{
    // The cast to int lets -1 stand for a type without fixed bits. It compares below every highest
    // bit, so coming from such a type never counts as a narrowing by width.
    if (IsBitStringType(code) || IsModuleType(code) || IsListTypeOfKind(kind, code))
        return static_cast<int>(HighestFixedBit(code));
    return -1;
}

// Keeps the pairs of a list for which keep(first, second) holds; a list left without pairs is
// emptied with its keyword comments. True when a pair went.
template <class Keep>
bool KeepPairs(ParamPairList& list, Keep keep)
{
    // The list is rebuilt in a second one and replaced only if a pair went, so a list that loses
    // nothing keeps its exact contents.
    ParamPairList kept;
    bool removed = false;
    for (int k = 1; k <= PairCount(list); ++k) {
        if (!keep(PairFirst(list, k), PairSecond(list, k))) {
            removed = true;
            continue;
        }
        // Two keyword comments fill places 0 and 1, and each pair takes four places after them.
        // Pair 1 starts at 2, with its texts at 3 and 4 and its comments at 2 and 5; pair 2 starts
        // at 6.
        const size_t at = static_cast<size_t>(4 * k - 2);
        AppendPair(kept, list[at + 1], list[at + 2], list[at], list[at + 3]);
    }
    if (!removed)
        return false;
    // Places 0 and 1 exist only once a pair has been appended; writing them into an empty list
    // would be out of bounds.
    if (!kept.empty()) {
        kept[0] = list[0];
        kept[1] = list[1];
    }
    list = std::move(kept);
    return true;
}

void ClearModuleField(ParamEntry& entry, int field)
{
    SetModuleField(entry, field, false);
}

}  // namespace

// Fields count from 1 while mask bits count from 0, so field 3 is bit 2, mask value 4. The range
// check comes before the shift, which would be undefined for a negative count. Entries of another
// kind answer false even if their mask still has bits set.
bool IsModuleField(const ParamEntry& entry, int field)
{
    return entry.GetEntryKindValue() == kProxyParamN && field >= 1 && field <= kParamFieldCount &&
           ((entry.m_dwModuleFieldMask >> (field - 1)) & 1u) != 0;
}

// A field out of range is ignored. The entry's kind is not checked here, so a bit set on another
// kind is stored but has no effect in IsModuleField until NormaliseOnEdit wipes it.
void SetModuleField(ParamEntry& entry, int field, bool on)
{
    if (field < 1 || field > kParamFieldCount)
        return;
    const uint32_t bit = 1u << (field - 1);
    entry.m_dwModuleFieldMask = on ? entry.m_dwModuleFieldMask | bit : entry.m_dwModuleFieldMask & ~bit;
}

// Rewrites the descriptor from its parsed value, which gives equal values one spelling, and drops
// the link path size when there is no link path. A field marked in the mask is exempt, since its
// text is not what decides its value: an empty link path that is marked still keeps its size.
void NormaliseOnEdit(ParamEntry& entry)
{
    if (entry.GetEntryKindValue() != kProxyParamN)
        entry.m_dwModuleFieldMask = 0;
    if (!IsModuleField(entry, PF_Descriptor))
        entry.m_fields[PF_Descriptor] = DescriptorField(DescriptorValue(entry.m_fields[PF_Descriptor]));
    if (entry.m_fields[PF_LinkPath].empty() && !IsModuleField(entry, PF_LinkPath))
        entry.m_fields[PF_LinkPathSize].clear();
}

ListButtons ListButtonsOf(int kind, int code)
{
    ListButtons buttons;
    // An unknown code returns the default buttons before any of the type's rules are looked up.
    if (!IsValidCode(code))
        return buttons;
    buttons.enumerate = AllowsEnumeration(kind, code);
    buttons.fixedValues = AllowsFixedBits(kind, code);
    buttons.ranges = OffersRangesOnChange(code) || IsListTypeOfKind(kind, code);
    return buttons;
}

bool HasValueEditor(int code)
{
    return IsDateOrTimeType(code);
}

bool HasTypedDataSize(int code)
{
    return DataTypeOf(code).sizeMayBeModule;
}

bool HasMinMax(int code)
{
    return DataTypeOf(code).allowsBounds;
}

bool HasSizeAdder(int kind, int code)
{
    return kind == kProxyParamN && DataTypeOf(code).sizeAdder;
}

bool OffersScaling(int kind, uint32_t descriptor)
{
    // For a ParamN either bit of the mask is enough: descriptor 0x40 offers scaling, 0x03 does
    // not. Other kinds offer it whatever the descriptor says.
    return kind != kParamN || (descriptor & 0x44u) != 0;
}

bool OffersScalingLinks(int kind, uint32_t descriptor)
{
    return kind != kParamN || (descriptor & 0x08u) != 0;
}

int DataTypeCount(int kind)
{
    // Codes run from 0, so the count is also the first code not in the list. DT_Module comes last
    // and is counted for a ProxyParamN alone.
    return kind == kProxyParamN ? DT_Module + 1 : DT_Module;
}

int DataTypeListIndex(int kind, int code)
{
    // Place and code are the same number, which holds only while the list is filled in code order.
    // DT_Module on a ParamN gives -1, as does a negative code.
    return code >= 0 && code < DataTypeCount(kind) ? code : -1;
}

int DataTypeCodeOf(const ParamEntry& entry)
{
    return ReadDataTypeCode(entry.m_fields[PF_DataType]);
}

std::string QuestionText(TypeChangeQuestion question)
{
    switch (question) {
    case TypeChangeQuestion::Enumeration:
        return "WARNING: The selected Data Type does not allow enumerated strings.\nThe current enumeration will be "
               "deleted.\n\nDo you want to continue?";
    case TypeChangeQuestion::FixedValues:
        return "WARNING: The selected Data Type does not allow fixed bit number values.\nThe current fixed values "
               "will be deleted.\n\nDo you want to continue?";
    case TypeChangeQuestion::Narrowing:
        return "WARNING: The Data Type change might result in a loss of fixed bit numbers and values.\n\nDo you want "
               "to continue?";
    case TypeChangeQuestion::Ranges:
        return "WARNING: The selected Data Type does not allow ranges.\nThe current ranges will be deleted.\n\nDo you "
               "want to continue?";
    case TypeChangeQuestion::RangesBeyondType:
        return "WARNING: The selected Data Type cannot hold every current range.\nThe ranges it cannot hold will be "
               "deleted.\n\nDo you want to continue?";
    }
    return {};
}

// Leaves the entry untouched, so a refused question needs no undoing. Questions are gathered in
// the order of the checks below, and a change may raise several.
TypeChangePlan PlanTypeChange(const ParamEntry& entry, int previousCode, int newCode, bool hasIntlEnumeration)
{
    const int kind = entry.GetEntryKindValue();
    TypeChangePlan plan;
    plan.previousCode = previousCode;
    plan.newCode = newCode;
    plan.buttons = ListButtonsOf(kind, newCode);
    // Unlike showing a parameter, choosing a type of its own for the lists offers no ranges.
    plan.buttons.ranges = OffersRangesOnChange(newCode);
    // A list the new type does not allow goes, and the user is asked first whenever it holds
    // anything.
    plan.emptyEnumeration = !plan.buttons.enumerate;
    plan.emptyFixedValues = !plan.buttons.fixedValues;
    // Ranges stay as far as the new type holds their values.
    plan.narrowRanges = OffersRangesOnChange(newCode);
    // Ranges have three outcomes: narrowed to the new type, emptied, or, for the types that keep
    // them unused, left as they are with no question.
    plan.emptyRanges = !plan.narrowRanges && !KeepsRangesOnChange(newCode);
    // A translated enumeration is enough to ask, even when the entry's own list is empty, because
    // applying the plan clears both.
    if (plan.emptyEnumeration && (PairCount(entry.m_enumList) > 0 || hasIntlEnumeration))
        plan.questions.push_back(TypeChangeQuestion::Enumeration);
    const bool hasFixedBits = PairCount(entry.FixedList()) > 0;
    if (plan.emptyFixedValues && hasFixedBits)
        plan.questions.push_back(TypeChangeQuestion::FixedValues);
    if (IsBitStringType(newCode)) {
        plan.narrowFixedValues = true;
        plan.highestFixedBit = HighestFixedBit(newCode);
        ParamPairList narrowed = entry.FixedList();
        const bool losesBits = NarrowFixedBits(narrowed, plan.highestFixedBit);
        // Asks when the old type reached higher, even if no present bit would go: from a highest
        // bit of 31 to one of 15, a list holding just bit 3 still raises the question. The trial
        // on the copy catches the other case, bits beyond the new type under an old type that was
        // no wider.
        if (hasFixedBits && (FixedWidth(kind, previousCode) > static_cast<int>(plan.highestFixedBit) || losesBits))
            plan.questions.push_back(TypeChangeQuestion::Narrowing);
    }
    if (plan.emptyRanges && PairCount(entry.RangesList()) > 0)
        plan.questions.push_back(TypeChangeQuestion::Ranges);
    if (plan.narrowRanges) {
        ParamPairList narrowed = entry.RangesList();
        if (NarrowRanges(narrowed, newCode))
            plan.questions.push_back(TypeChangeQuestion::RangesBeyondType);
    }
    plan.clearMinMax = !HasMinMax(newCode);
    plan.typedDataSize = HasTypedDataSize(newCode);
    // Only the types of a typed size can hold it as Module, and they have no fixed size.
    const DataTypeRow* row = FindDataType(newCode);
    // Without a fixed size the text stays empty, and applying the plan then clears the data size
    // field.
    if (row && row->fixedSize != 0)
        plan.dataSize = fmt::format("{}", row->fixedSize);
    plan.sizeAdder = HasSizeAdder(kind, newCode);
    return plan;
}

// Expects the questions to be settled already, as it asks nothing itself. The entry is changed
// directly, while the translation, which may be null, is changed through ChangeItem.
void ApplyTypeChange(EDSDocument& doc, ParamEntry& entry, const TypeChangePlan& plan, Entry* translation)
{
    entry.m_fields[PF_DataType] = fmt::format("{}", plan.newCode);
    if (!plan.typedDataSize)
        ClearModuleField(entry, PF_DataSize);
    entry.m_fields[PF_DataSize] = plan.dataSize;
    if (!plan.sizeAdder) {
        entry.m_sizeAdder = nullptr;
        // The comments belonging to the size adder go with it, the slots after the ordinary fields
        // as well as the keyword's own.
        for (int slot = kSizeAdderFirstSlot; slot < kParamCommentSlots; ++slot)
            entry.m_fieldComments.Clear(static_cast<size_t>(slot));
        entry.m_fieldComments.Clear(kSizeAdderKeywordSlot);
    }
    if (plan.emptyEnumeration) {
        entry.m_enumList.clear();
        if (translation)
            ChangeItem(doc, *translation, [](Entry& cleared) { HooksOf(cleared).clearInternationalEnumeration(cleared); });
    }
    // Emptying drops the list itself; narrowing works in place and may leave a list present but
    // without pairs.
    if (plan.emptyRanges)
        entry.m_rangesList = nullptr;
    else if (plan.narrowRanges && entry.m_rangesList)
        NarrowRanges(*entry.m_rangesList, plan.newCode);
    if (plan.emptyFixedValues)
        entry.m_fixedList = nullptr;
    else if (plan.narrowFixedValues && entry.m_fixedList)
        NarrowFixedBits(*entry.m_fixedList, plan.highestFixedBit);
    if (plan.clearMinMax) {
        entry.m_fields[PF_MinimumValue].clear();
        entry.m_fields[PF_MaximumValue].clear();
        // The texts and their mask bits go together; a bit left behind would keep the field marked
        // by IsModuleField though its type has no bounds.
        ClearModuleField(entry, PF_MinimumValue);
        ClearModuleField(entry, PF_MaximumValue);
    }
}

// Returns true only when this call switched off saving with obsolete codes. The count is brought
// up to date first, since the test relies on it: one remaining parameter with a new-code-only type
// is enough to switch the option off.
bool FollowNewCodeOnlyCount(ParamSection& section, int previousCode, int newCode)
{
    if (IsNewCodeOnlyType(previousCode))
        section.LowerNewCodeOnlyParamCount();
    if (IsNewCodeOnlyType(newCode))
        ChangeItem(section.GetDocument(), section, [](ParamSection& counted) { ++counted.m_nNewCodeOnlyParams; });
    if (section.m_nNewCodeOnlyParams == 0 || !section.m_bSaveWithObsoleteCodes)
        return false;
    ChangeItem(section.GetDocument(), section, [](ParamSection& changed) { changed.m_bSaveWithObsoleteCodes = false; });
    return true;
}

bool OffersRanges(const ParamEntry& entry, const ListButtons& buttons)
{
    return buttons.ranges && PairCount(entry.m_enumList) > 0;
}

bool NarrowRanges(ParamPairList& list, int code)
{
    auto holds = [code](std::string_view text) {
        std::string message;
        const std::string_view value = TrimView(text);
        // An empty end counts as held, and only an outright error rejects a value; the message is
        // discarded. One failing end removes the whole pair.
        return value.empty() || FieldValueChecker::CheckFieldValue(value, CipTypeCode(code), message) != ES_Error;
    };
    return KeepPairs(list, [&](std::string_view first, std::string_view second) {
        return holds(first) && holds(second);
    });
}

bool NarrowFixedBits(ParamPairList& list, uint32_t highestBit)
{
    return KeepPairs(list, [highestBit](std::string_view bit, std::string_view) {
        bool ok = true;
        // The limit is inclusive: with a highest bit of 15, bit 15 stays and bit 16 goes.
        return NumberParsing::ParseUInt64(bit, ok) <= highestBit;
    });
}
