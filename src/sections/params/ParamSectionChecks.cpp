// The check of [Params]: the obsolete-codes notice, vendor-specific keywords that repeat or
// take a public form, parameter names used twice, the link paths that the assembly check
// compares with, every entry's own check, and every value that the writer could not write so
// that it reads back as the same one value.

#include "sections/params/ParamSection.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"
#include "model/MessageHead.h"
#include "model/NewVendSpecEntry.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "sections/common/VendorKeywordCheck.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamKeywordForms.h"
#include "sections/params/ParamPlainCheck.h"
#include "sections/params/ParamReadBack.h"
#include "sections/params/ParamWrittenTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

namespace Written = ParamWrittenTexts;
using ParamReadBack::IsWordOrNumber;
using ParamReadBack::QuotesAsItStands;
using ParamReadBack::SurelyReadsBack;

constexpr const char* kNotWritable = "Invalid Field Value. It cannot be written as read.";

// The labels of the parameter fields whose written text comes from what the entry stores, by
// field number; null for the others (the Data Type is written from its code).
constexpr std::array<const char*, kParamFieldCount + 1> kParamFieldLabels = [] {
    std::array<const char*, kParamFieldCount + 1> labels{};
    labels[PF_LinkPathSize] = "Link Path Size";
    labels[PF_LinkPath] = "Link Path";
    labels[PF_Descriptor] = "Descriptor";
    labels[PF_DataSize] = "Data Size";
    labels[PF_ParameterName] = "Parameter Name";
    labels[PF_UnitsString] = "Units String";
    labels[PF_HelpString] = "Help String";
    labels[PF_MinimumValue] = "Minimum Value";
    labels[PF_MaximumValue] = "Maximum Value";
    labels[PF_DefaultValue] = "Default Value";
    labels[PF_ScalingMultiplier] = "Scaling Multiplier";
    labels[PF_ScalingDivisor] = "Scaling Divider";
    labels[PF_ScalingBase] = "Scaling Base";
    labels[PF_ScalingOffset] = "Scaling Offset";
    labels[PF_MultiplierLink] = "Multiplier Link";
    labels[PF_DivisorLink] = "Divisor Link";
    labels[PF_BaseLink] = "Base Link";
    labels[PF_OffsetLink] = "Offset Link";
    labels[PF_DecimalPrecision] = "Decimal Precision";
    labels[PF_IntlParameterName] = "International Parameter Name";
    labels[PF_IntlEngineeringUnits] = "International Engineering Units";
    labels[PF_IntlHelpString] = "International Help String";
    return labels;
}();

// Those fields, one bit each.
constexpr ParamReadBack::Known kWrittenFields = [] {
    ParamReadBack::Known fields = 0;
    for (int field = 0; field <= kParamFieldCount; ++field)
        if (kParamFieldLabels[static_cast<size_t>(field)])
            fields |= ParamReadBack::FieldBit(field);
    return fields;
}();

constexpr const char* kSizeAdderLabels[] = {"Minimum Value", "Maximum Value", "Default Value"};

struct FieldLabel {
    int field;
    const char* label;
};

constexpr FieldLabel kConstructedFieldLabels[] = {
    {CF_LinkPath, "Link Path"},        {CF_Descriptor, "Descriptor"},     {CF_DataSize, "Data Size"},
    {CF_Name, "Parameter Name"},       {CF_UnitsString, "Units String"},  {CF_HelpString, "Help String"},
};

struct MemberLabel {
    MemberSet set;
    const char* label;
};

constexpr MemberLabel kMemberLabels[] = {
    {MS_Units, "Member Units String"}, {MS_Help, "Member Help String"}, {MS_Min, "Min Value"},
    {MS_Max, "Max Value"},             {MS_Default, "Default Value"},
};

class WriteGuard {
public:
    explicit WriteGuard(CErrorLog* log) : m_log(log) {}

    // The entry checked last logged its findings from index first on; a text the writer could
    // not write that they name already (the string check finds a line break) is not named twice.
    void Follow(int first)
    {
        if (!m_named.empty())
            m_named.clear();
        // Nearly every entry logs nothing.
        if (!m_log || m_log->GetCount(3) == first)
            return;
        const std::string_view tail = kNotWritable;
        for (int i = first; const ErrorLogMessage* message = m_log->GetAt(i); ++i)
            if (message->m_strText.ends_with(tail))
                m_named.insert(message->m_strText);
    }

    // "[Params] - Param3 - Minimum Value: Invalid Field Value. ..." when written does not read
    // back as one value.
    void Field(std::string_view keyword, std::string_view label, std::string_view written) const
    {
        Item({"[Params] - ", keyword, " - ", label, ": "}, written);
    }

    void Item(const MessageHead& head, std::string_view written) const
    {
        if (!m_log || IsWordOrNumber(written) || Written::ReadsBackAsOneValue(written))
            return;
        const std::string text = head + kNotWritable;
        if (m_named.count(text) == 0)
            m_log->AddMessage(ES_Error, text, 0);
    }

    // An enumeration string, written quoted.
    void QuotedItem(const MessageHead& head, std::string_view text) const
    {
        if (!QuotesAsItStands(text))
            Item(head, Written::Quoted(text));
    }

    // The texts of param, whose check found known of them (ParamEntry::ValidateAs), in the
    // order of the fields and lists.
    void Param(const ParamEntry& param, std::string_view keyword, bool obsoleteCodes, bool enumPar,
               ParamReadBack::Known known) const
    {
        std::string written;
        for (ParamReadBack::Known unsure = kWrittenFields & ~known; unsure != 0; unsure &= unsure - 1) {
            const int field = std::countr_zero(unsure);
            if (SurelyReadsBack(Stored(param, field), field))
                continue;
            const char* label = kParamFieldLabels[static_cast<size_t>(field)];
            if (field >= PF_IntlParameterName) {
                Field(keyword, label, Written::InternationalLine(param, field));
                continue;
            }
            written.clear();
            Written::AppendField(written, param, field, obsoleteCodes);
            Field(keyword, label, written);
        }

        const int kind = param.GetEntryKindValue();
        const ParamPairList& enums = param.m_enumList;
        // The check found that every item reads back, or there is none.
        const int enumCount = (known & ParamReadBack::kEnumItems) != 0 ? 0 : PairCount(enums);
        const ParamPairList& ranges = param.RangesList();
        const ParamPairList& fixed = param.FixedList();
        // Most parameters have neither lists nor size adders, whose keywords name N.
        if (kind != EntryKindValue(EK_Proxy) && enumCount == 0 && ranges.empty() && fixed.empty())
            return;
        const std::string number = std::to_string(param.m_nNumber);
        const std::string_view stem = ListStemOfKind(kind);
        if (kind == EntryKindValue(EK_Proxy))
            for (int k = 0; k < 3; ++k)
                Field("ProxyParamSizeAdder" + number, kSizeAdderLabels[k], Written::SizeAdderValue(param, k));

        if (enumPar && kind == EntryKindValue(EK_Normal)) {
            for (int k = 1; k <= enumCount; ++k) {
                const std::string_view text = PairSecond(enums, k);
                QuotedItem({"[EnumPar] - ", keyword, " = ... \"", text, "\" ...; : "}, text);
            }
        } else if (enumCount > 0) {
            const std::string enumKeyword = Keyword(stem, "Enum", number);
            for (int k = 1; k <= enumCount; ++k) {
                const std::string_view value = PairFirst(enums, k);
                const std::string_view text = PairSecond(enums, k);
                const MessageHead head{"[Params] - ", enumKeyword, " = ... ", value, ", \"", text, "\" ...; : "};
                Item(head, value);
                QuotedItem(head, text);
            }
        }
        Pairs(ranges, stem, "Ranges", number);
        Pairs(fixed, stem, "Fixed", number);
    }

    void Constructed(const ConstructedParamEntry& entry) const
    {
        const std::string keyword = entry.GetKeyword();
        for (const FieldLabel& field : kConstructedFieldLabels)
            Field(keyword, field.label, Written::ConstructedField(entry, field.field));
        for (const MemberLabel& member : kMemberLabels)
            for (int j = 0; j < entry.MemberCount(); ++j)
                Field(keyword, member.label + std::to_string(j + 1), Written::Member(entry, member.set, j));
    }

private:
    static std::string_view Stored(const ParamEntry& param, int field)
    {
        return param.m_fields[static_cast<size_t>(field)];
    }

    // "ProxyRanges12": the list stem of the parameter's kind, the list's name and N.
    static std::string Keyword(std::string_view stem, std::string_view name, std::string_view number)
    {
        std::string keyword(stem);
        keyword += name;
        keyword += number;
        return keyword;
    }

    void Pairs(const ParamPairList& list, std::string_view stem, std::string_view name, std::string_view number) const
    {
        const int count = PairCount(list);
        if (count == 0)
            return;
        const std::string keyword = Keyword(stem, name, number);
        for (int k = 1; k <= count; ++k) {
            const MessageHead head{"[Params] - ", keyword, " = ... ", PairFirst(list, k), ",", PairSecond(list, k),
                                   " ...; : "};
            Item(head, PairFirst(list, k));
            Item(head, PairSecond(list, k));
        }
    }

    CErrorLog* m_log;
    std::unordered_set<std::string> m_named;
};

// The keyword of entry (its GetKeyword) into keyword, whose room serves every entry of the
// section in turn.
void KeywordOf(const Entry& entry, std::string& keyword)
{
    char digits[10];
    char* end = std::to_chars(std::begin(digits), std::end(digits), entry.m_nNumber).ptr;
    keyword.assign(entry.m_strKeywordStem).append(std::begin(digits), end);
}

// entry as a parameter, or null. Nearly every entry is exactly one, which its type tells at
// once; any other entry is asked the long way.
ParamEntry* AsParam(Entry* entry)
{
    if (entry && typeid(*entry) == typeid(ParamEntry))
        return static_cast<ParamEntry*>(entry);
    return dynamic_cast<ParamEntry*>(entry);
}

// A name's hash, from all its bytes, eight at a time.
uint64_t NameHash(std::string_view name)
{
    uint64_t hash = name.size() * 0x9E3779B97F4A7C15ull;
    size_t at = 0;
    uint64_t word = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    // The last one to seven bytes: two loads of four that overlap in the middle, or the first,
    // middle and last byte of one to three. The size in the hash tells the overlaps apart.
    const char* tail = name.data() + at;
    const size_t rest = name.size() - at;
    word = 0;
    if (rest >= 4) {
        uint32_t first = 0;
        uint32_t last = 0;
        std::memcpy(&first, tail, 4);
        std::memcpy(&last, tail + rest - 4, 4);
        word = first | static_cast<uint64_t>(last) << 32;
    } else if (rest > 0) {
        const auto byte = [tail](size_t i) { return uint64_t{static_cast<unsigned char>(tail[i])}; };
        word = byte(0) | byte(rest / 2) << 8 | byte(rest - 1) << 16;
    }
    hash = (hash ^ word) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

// The parameter names met so far, looked up by their hash in a table that is at most half full;
// the names are views of the fields, which the check leaves as they are.
class NamesMet {
public:
    explicit NamesMet(size_t most) : m_cells(std::bit_ceil(2 * most + 2)) {}

    // Whether name was met before; else it is remembered.
    bool Repeats(std::string_view name)
    {
        const uint64_t hash = NameHash(name);
        const size_t mask = m_cells.size() - 1;
        size_t at = hash & mask;
        for (; m_cells[at].used; at = (at + 1) & mask)
            if (m_cells[at].hash == hash && m_cells[at].name == name)
                return true;
        m_cells[at] = {hash, name, true};
        return false;
    }

private:
    struct Cell {
        uint64_t hash = 0;
        std::string_view name;
        bool used = false;
    };
    std::vector<Cell> m_cells;
};

}  // namespace

namespace {

// The check of one parameter of [Params] (see ParamSection::Validate): repeatedName when an
// earlier parameter bears its name; keyword is room for its keyword, paths (when not null) the
// document's record of the link paths, for the assembly check.
void CheckParam(Section& section, ParamEntry& param, bool repeatedName, bool enumPar, bool obsoleteCodes,
                WriteGuard& guard, CErrorLog* log, EDSDocument* doc, EDSDocument* paths, std::string& keyword)
{
    // The keyword is made for a message, a link path or the full check only.
    keyword.clear();
    auto keywordOf = [&]() -> const std::string& {
        if (keyword.empty())
            KeywordOf(param, keyword);
        return keyword;
    };
    FieldString& linkPath = param.m_fields[PF_LinkPath];
    if (!linkPath.empty()) {
        // The path is kept in upper case, as the assembly check compares it.
        if (std::ranges::any_of(linkPath.View(), [](char c) { return c >= 'a' && c <= 'z'; }))
            linkPath = ToUpper(linkPath);
        if (paths) {
            paths->m_paramPaths.emplace_back(linkPath);
            paths->m_paramPathOwners.push_back("[Params] - " + keywordOf());
        }
    }
    ParamReadBack::Known known = 0;
    const bool plain =
        param.GetEntryKindValue() == EntryKindValue(EK_Normal) && ParamPlainCheck::Passes(param, enumPar, known);
    // The writer's guard has nothing to ask of a plain ParamN whose every field and item
    // is known (it has no other list).
    const bool guarded = !plain || (kWrittenFields & ~known) != 0 ||
                         ((known & ParamReadBack::kEnumItems) == 0 && PairCount(param.m_enumList) != 0);
    // Most parameters log nothing at all.
    if (!guarded && !repeatedName)
        return;
    CErrorLog::ItemScope scope(log, section, &param);
    if (repeatedName && log)
        log->AddMessage(ES_Warning, "[Params] - " + keywordOf() + " - Duplicate Parameter Name.", 0);
    const int first = log ? log->GetCount(3) : 0;
    if (!plain)
        known = param.ValidateAs(keywordOf(), log, doc);
    if (guarded) {
        guard.Follow(first);
        guard.Param(param, keywordOf(), obsoleteCodes, enumPar, known);
    }
}

void CheckConstructed(Section& section, ConstructedParamEntry& constructed, WriteGuard& guard, CErrorLog* log,
                      EDSDocument* doc)
{
    CErrorLog::ItemScope scope(log, section, &constructed);
    const int first = log ? log->GetCount(3) : 0;
    constructed.Validate(log, doc);
    guard.Follow(first);
    guard.Constructed(constructed);
}

}  // namespace

void ParamSection::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (log && m_bSaveWithObsoleteCodes)
        log->AddMessage(ES_Warning, "[Params] - Parameters will be saved with obsolete data type codes.", 0);

    const VendorKeywordRules vendorRules = {
        "[Params]", [](std::string_view upper) { return FindParamKeywordForm(upper) != nullptr; }, " - Public Entry.",
        std::string()};
    SeenKeywords vendorKeywords;
    WriteGuard guard(log);
    const bool enumPar = AccessEnumParFlag(doc, false, false);
    const int count = GetEntryListSize();
    // A name an earlier parameter bears already is repeated.
    NamesMet names(static_cast<size_t>(count));
    std::string keyword;
    for (int i = 0; i < count; ++i) {
        // The check adds and removes no entry: the list is read in place.
        Entry* entry = m_entries[static_cast<size_t>(i)].get();
        // Parameters first: nearly every entry is one.
        if (ParamEntry* param = AsParam(entry)) {
            const std::string_view name = param->m_fields[PF_ParameterName];
            const bool repeatedName = !name.empty() && names.Repeats(name);
            CheckParam(*this, *param, repeatedName, enumPar, m_bSaveWithObsoleteCodes, guard, log, doc, doc, keyword);
        } else if (auto* constructed = dynamic_cast<ConstructedParamEntry*>(entry)) {
            CheckConstructed(*this, *constructed, guard, log, doc);
        } else if (const auto* vendor = dynamic_cast<const NewVendSpecEntry*>(entry)) {
            CErrorLog::ItemScope scope(log, *this, entry);
            CheckVendorKeyword(*vendor, vendorKeywords, vendorRules, log, doc);
        }
    }
}

bool ParamSection::ValidateEntry(CErrorLog* log, EDSDocument* doc, Entry& entry)
{
    WriteGuard guard(log);
    if (auto* constructed = dynamic_cast<ConstructedParamEntry*>(&entry)) {
        CheckConstructed(*this, *constructed, guard, log, doc);
        return true;
    }
    ParamEntry* param = AsParam(&entry);
    // A vendor-specific keyword is judged against all those before it.
    if (!param)
        return false;
    const std::string_view name = param->m_fields[PF_ParameterName];
    bool repeatedName = false;
    bool found = false;
    for (const auto& other : m_entries) {
        if (other.get() == &entry) {
            found = true;
            break;
        }
        const ParamEntry* earlier = name.empty() || repeatedName ? nullptr : AsParam(other.get());
        repeatedName = repeatedName || (earlier && std::string_view(earlier->m_fields[PF_ParameterName]) == name);
    }
    if (!found)
        return false;
    std::string keyword;
    CheckParam(*this, *param, repeatedName, AccessEnumParFlag(doc, false, false), m_bSaveWithObsoleteCodes, guard,
               log, doc, nullptr, keyword);
    return true;
}
