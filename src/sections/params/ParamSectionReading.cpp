// Reading [Params] and [EnumPar]. A first pass over the keywords of [Params] makes the
// parameters, the constructed parameters and the vendor-specific entries; then the
// ProxyParamSizeAdderN, FixedN, RangesN and EnumN keywords are attached to their parameters,
// and last [EnumPar] is taken over: kept in its form, or converted into EnumN lists when
// [Params] enumerates too. Repairs are told one by one and the reading goes on; an error is
// told and ends the reading, and with it the load.
//
// Entries are identified by kind and number: Param5 and Param05 are one parameter, so the
// second is a duplicate keyword, and so are Enum3 and Enum03. Repeats are found by one sort of
// the keywords' kinds and numbers, and lookups go through a sorted index of the parameters
// read, so that a section of many thousand parameters reads without a scan per keyword.

#include "sections/params/ParamSection.h"

#include "model/EDSDocument.h"
#include "document/KeywordRows.h"
#include "document/NewEDSParser.h"
#include "model/FieldValueChecker.h"
#include "model/NewVendSpecEntry.h"
#include "model/NumberParsing.h"
#include "model/PlainNumbers.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamFieldRows.h"
#include "sections/params/ParamKeywordForms.h"
#include "sections/params/ParamListRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_set>

namespace {

using KeywordLines::JoinCommentOnto;
using KeywordLines::JoinComments;

constexpr const char* kParams = "Params";
constexpr const char* kEnumPar = "EnumPar";

constexpr const char* kRemovedTail = "\nThis entry (with its comments) has been removed from the EDS.";

// The value of string j (from 0) of an [EnumPar] keyword converted into an EnumN value: the
// owner's Minimum (or the lowest value of its type when the Minimum is empty) plus j, in the
// arithmetic of the type. Nothing when the Minimum does not read.
std::optional<std::string> ConvertedEnumValue(int code, std::string_view minimum, uint32_t j)
{
    const std::string text = Trim(minimum);
    bool ok = true;
    auto signedSum = [j](int64_t base) {
        // Two's complement: a base near the top wraps instead of overflowing.
        return fmt::format("{}", static_cast<int64_t>(static_cast<uint64_t>(base) + j));
    };
    const DataTypeRow& type = DataTypeOf(code);
    switch (type.reading) {
    case IntegerReading::BitString: {
        uint32_t base = 0;
        if (!text.empty()) {
            uint64_t value = NumberParsing::ParseUInt64(text, ok);
            if (!ok)
                return std::nullopt;
            base = static_cast<uint32_t>(HighestSetBit64(value));
        }
        return fmt::format("{}", static_cast<uint32_t>(base + j));
    }
    case IntegerReading::Unsigned32: {
        uint32_t base = text.empty() ? 0 : NumberParsing::ParseUInt32(text, ok);
        if (!ok)
            return std::nullopt;
        return fmt::format("{}", static_cast<uint32_t>(base + j));
    }
    case IntegerReading::SmallSigned: {
        const auto limit = static_cast<int32_t>(type.maximum * 2 + 1);
        const auto signBit = static_cast<int32_t>(-type.minimum);
        if (text.empty())
            return signedSum(-signBit);
        int32_t value = NumberParsing::ParseInt32(text, ok);
        if (!ok || value > limit)
            return std::nullopt;
        // The upper half is the pattern of a negative number, written in hexadecimal only.
        if (value >= signBit) {
            if (!StartsWithNoCase(text, "0x"))
                return std::nullopt;
            value -= limit + 1;
        }
        return signedSum(value);
    }
    case IntegerReading::Signed32: {
        int32_t base = text.empty() ? std::numeric_limits<int32_t>::min() : NumberParsing::ParseInt32(text, ok);
        if (!ok)
            return std::nullopt;
        return signedSum(base);
    }
    case IntegerReading::Signed64:
    case IntegerReading::Unsigned64: {
        const bool isSigned = type.reading == IntegerReading::Signed64;
        uint64_t base = 0;
        if (text.empty()) {
            base = isSigned ? static_cast<uint64_t>(std::numeric_limits<int64_t>::min()) : 0;
        } else {
            base = NumberParsing::ParseUInt64(text, ok);
            std::string message;
            if (!ok || (base != 0 && FieldValueChecker::CheckFieldValue(text, CipTypeCode(code), message) != -1))
                return std::nullopt;
        }
        if (isSigned)
            return signedSum(static_cast<int64_t>(base));
        return fmt::format("{}", base + j);
    }
    default:
        return std::nullopt;
    }
}

// Sets field to text unless it reads so already.
void SetIfOther(FieldString& field, std::string_view text)
{
    if (field.View() != text)
        field = text;
}

// The pairs of an enumeration list from item first on (from 1), one `value, "string"` per
// line, joined by "," and CR LF, the last ended by ";"; empty without pairs.
std::string EnumerationText(const ParamPairList& list, int first, int last)
{
    std::string text;
    for (int k = first; k <= last; ++k) {
        if (!text.empty())
            text += ",\r\n";
        text += PairFirst(list, k) + ", \"" + PairSecond(list, k) + "\"";
    }
    return text.empty() ? text : text + ";";
}

// A vendor-specific keyword, which takes the texts of its row over.
std::unique_ptr<NewVendSpecEntry> VendorEntryOf(KeywordRow& row)
{
    auto entry = std::make_unique<NewVendSpecEntry>(row.keyword);
    std::vector<std::string>& strings = entry->m_fields;
    const RowFields& fields = row.fields;
    strings.reserve(2 + 3 * static_cast<size_t>(fields.GetCount()));
    strings.push_back(std::move(row.comments.before));
    strings.push_back(std::move(row.comments.behind));
    for (int n = 1; n <= fields.GetCount(); ++n) {
        strings.push_back(fields.TakeCommentBefore(n));
        strings.push_back(fields.TakeText(n));
        strings.push_back(fields.TakeCommentAfter(n));
    }
    return entry;
}

// A keyword of [Params] or [EnumPar]: its form (none for a vendor-specific or unknown keyword)
// and its N (0 when missing).
struct KeywordForm {
    const ParamKeywordForm* form = nullptr;
    uint32_t n = 0;

    // Whether the keyword is one with every keyword of its form and N, whatever its letter
    // case and leading zeros; any other is one only with the same text.
    bool IsNumbered() const { return form && (n != 0 || form->role == ParamKeywordRole::Constructed); }
    uint64_t Identity() const { return (static_cast<uint64_t>(form - kParamKeywordForms) << 32) | n; }
};

class ParamsReader {
public:
    ParamsReader(ParamSection& section, NewEDSParser* parser)
        : m_section(section), m_parser(parser), m_doc(&section.GetDocument()), m_host(section.GetHost())
    {
    }

    bool Read()
    {
        m_section.GetKeywordComments(m_parser, kParams, &m_section.m_headerComments.before,
                                     &m_section.m_headerComments.behind);
        // The parameters' fields are places in the text read.
        if (m_parser) {
            m_readRows = &m_parser->GetRows();
            m_section.GetDocument().KeepText(m_parser->GetReadTexts());
        }
        return FirstPass() && SizeAdderPass() && FixedPass() && RangesPass() && EnumPass() && ReadEnumPar();
    }

private:
    // A list keyword, whose row the list pass takes the texts of.
    struct ListRow {
        KeywordRow* row;
        const ParamKeywordForm* form;
        uint32_t n;
    };

    bool Fail(const std::string& text)
    {
        m_host.ShowMessage(text);
        return false;
    }

    void Repair(const std::string& text) { m_host.ShowMessage(text); }

    static uint64_t IndexKey(int kind, uint32_t n) { return (static_cast<uint64_t>(kind) << 32) | n; }

    ParamEntry* Owner(int kind, uint32_t n) const
    {
        const uint64_t key = IndexKey(kind, n);
        auto found = std::lower_bound(m_params.begin(), m_params.end(), key,
                                      [](const auto& param, uint64_t wanted) { return param.first < wanted; });
        return found != m_params.end() && found->first == key ? found->second : nullptr;
    }

    // The forms and numbers of the keywords of rows: vendor-specific keywords (a leading digit)
    // have no form, and the others the first of the table whose form they have, or only the
    // parameter form when onlyParams.
    static std::vector<KeywordForm> FormsOf(const std::vector<std::string_view>& keywords, bool onlyParams)
    {
        std::vector<KeywordForm> forms;
        forms.reserve(keywords.size());
        for (const std::string_view keyword : keywords) {
            KeywordForm& found = forms.emplace_back();
            if (keyword.empty() || IsDigit(keyword.front()))
                continue;
            // Most keywords are ParamN, and most others EnumN, told with their N in one look.
            if (PlainKeywordNumber(keyword, kParamKeywordForms[kParamFormIndex], found.n)) {
                found.form = &kParamKeywordForms[kParamFormIndex];
                continue;
            }
            if (!onlyParams && PlainKeywordNumber(keyword, kParamKeywordForms[kEnumFormIndex], found.n)) {
                found.form = &kParamKeywordForms[kEnumFormIndex];
                continue;
            }
            if (onlyParams)
                found.form = HasParamKeywordForm(keyword, kParamKeywordForms[0]) ? &kParamKeywordForms[0] : nullptr;
            else
                found.form = FindParamKeywordForm(keyword);
            if (found.form)
                found.n = KeywordNumber(keyword, *found.form);
        }
        return forms;
    }

    // The forms FormsOf looks at first. No form before the Enum form begins with its letter, so
    // a keyword of the Enum form has no earlier form.
    static constexpr size_t kParamFormIndex = 0;
    static constexpr size_t kEnumFormIndex = 7;
    static_assert(kParamKeywordForms[kParamFormIndex].prefix == "PARAM" &&
                  kParamKeywordForms[kEnumFormIndex].prefix == "ENUM" && [] {
                      for (size_t i = 0; i < kEnumFormIndex; ++i)
                          if (kParamKeywordForms[i].prefix.front() == 'E')
                              return false;
                      return true;
                  }());

    // Whether keyword is the form's prefix in any letter case and one to nine digits, with
    // that number as n: what HasParamKeywordForm and KeywordNumber tell of it.
    static bool PlainKeywordNumber(std::string_view keyword, const ParamKeywordForm& form, uint32_t& n)
    {
        const std::string_view prefix = form.prefix;
        if (keyword.size() <= prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (static_cast<char>(keyword[i] & ~0x20) != prefix[i])
                return false;
        return PlainNumbers::ReadDecimal(keyword.substr(prefix.size()), n);
    }

    // The first of the rows whose keyword repeats the form and N of an earlier one (Param5 and
    // Param05 are one keyword, and so are Enum3 and Enum03); forms.size() when none does.
    // Keywords that are not one by their form and N are left to a SeenKeywords.
    static size_t FirstRepeatedNumber(const std::vector<KeywordForm>& forms)
    {
        // A file mostly numbers the keywords of each form upwards: then none repeats, and no
        // sort is needed to tell.
        std::array<uint32_t, std::size(kParamKeywordForms)> lastOfForm{};
        std::array<bool, std::size(kParamKeywordForms)> seenForm{};
        bool upwards = true;
        for (const KeywordForm& form : forms) {
            if (!form.IsNumbered())
                continue;
            const size_t index = static_cast<size_t>(form.form - kParamKeywordForms);
            if (seenForm[index] && form.n <= lastOfForm[index]) {
                upwards = false;
                break;
            }
            seenForm[index] = true;
            lastOfForm[index] = form.n;
        }
        if (upwards)
            return forms.size();
        std::vector<std::pair<uint64_t, size_t>> numbered;
        numbered.reserve(forms.size());
        for (size_t i = 0; i < forms.size(); ++i)
            if (forms[i].IsNumbered())
                numbered.emplace_back(forms[i].Identity(), i);
        // In the order of identity and then row: a row that follows one of its identity repeats it.
        std::sort(numbered.begin(), numbered.end());
        size_t first = forms.size();
        for (size_t k = 1; k < numbered.size(); ++k)
            if (numbered[k].first == numbered[k - 1].first)
                first = std::min(first, numbered[k].second);
        return first;
    }

    // ---- First pass ----

    // The keyword row of the position-th entry (from 0) of [Params], as ReadKeywordRows makes
    // it: only the keywords that are no parameter need one.
    KeywordRow& MakeRow(const EDSRows::EntryRow& entry, size_t position)
    {
        const EDSRows& rows = *m_readRows;
        const EDSRows::Comments& comments = rows.CommentsOf(entry);
        return m_rows.emplace_back(static_cast<int>(position) + 1, rows.Text(entry.keyword), rows.Text(comments.before),
                                   rows.Text(comments.after), RowFields(rows, rows.FieldsOf(entry)));
    }

    // The entries made take the texts of their rows over: nothing reads those rows again. A
    // parameter is read from the rows as the file was read into them.
    bool FirstPass()
    {
        const EDSRows::SectionRow* section = m_readRows ? m_readRows->FindSection(kParams) : nullptr;
        const size_t count = section ? section->entryCount : 0;
        std::vector<std::string_view> keywords;
        keywords.reserve(count);
        for (size_t i = 0; i < count; ++i)
            keywords.push_back(m_readRows->Text(m_readRows->EntryAt(*section, i)->keyword));
        const std::vector<KeywordForm> forms = FormsOf(keywords, false);
        const size_t firstRepeat = FirstRepeatedNumber(forms);
        SeenKeywords seenTexts;
        std::vector<std::unique_ptr<Entry>> made;
        made.reserve(count);
        m_params.reserve(count);
        // The list passes keep pointers to the rows made: they never move.
        m_rows.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const EDSRows::EntryRow& entry = *m_readRows->EntryAt(*section, i);
            const std::string_view keyword = keywords[i];
            const auto [form, n] = forms[i];
            if (i == firstRepeat || (!forms[i].IsNumbered() && !seenTexts.Add(keyword)))
                return Fail(DuplicateKeywordText(kParams, keyword));
            if (!form) {
                made.push_back(VendorEntryOf(MakeRow(entry, i)));
                continue;
            }
            if (form->role == ParamKeywordRole::Parameter) {
                if (!ReadParameter(entry, keyword, *form, n, made))
                    return false;
                continue;
            }
            KeywordRow& row = MakeRow(entry, i);
            switch (form->role) {
            case ParamKeywordRole::Parameter:
                break;  // read above
            case ParamKeywordRole::Constructed: {
                auto constructed = std::make_unique<ConstructedParamEntry>();
                constructed->m_nNumber = n;
                constructed->m_strKeywordStem = ParamStemOfKind(form->kind);
                constructed->m_dwKind |= static_cast<ItemKind>(form->kind);
                constructed->m_keywordComments = std::move(row.comments);
                m_section.ParseConstructedParam(*constructed, row.fields);
                made.push_back(std::move(constructed));
                break;
            }
            case ParamKeywordRole::SizeAdder:
                m_sizeAdders.push_back({&row, form, n});
                break;
            case ParamKeywordRole::Fixed:
                m_fixed.push_back({&row, form, n});
                break;
            case ParamKeywordRole::Ranges:
                m_ranges.push_back({&row, form, n});
                break;
            case ParamKeywordRole::Enum:
                m_enums.push_back({&row, form, n});
                break;
            }
        }
        // Keyword repeats are refused above, so no two parameters share kind and N.
        std::sort(m_params.begin(), m_params.end());
        m_section.AdoptReadEntries(std::move(made));
        return true;
    }

    // A ParamN, ProxyParamN or ProxiedParamN, made into made.
    bool ReadParameter(const EDSRows::EntryRow& entry, std::string_view keyword, const ParamKeywordForm& form,
                       uint32_t n, std::vector<std::unique_ptr<Entry>>& made)
    {
        if (n == 0)
            return Fail("[Params] - " + std::string(keyword) + " - N of " + form.numberedName +
                        " is missing or has wrong Data Type.");
        const EDSRows& rows = *m_readRows;
        auto param = ParamEntry::MakeEmpty(form.kind, n);
        param->m_strKeywordStem = ParamStemOfKind(form.kind);
        if (entry.comments != EDSRows::kNoComments) {
            const EDSRows::Comments& comments = rows.CommentsOf(entry);
            param->m_fieldComments.Keep(kParamKeywordSlot, rows.Text(comments.before), rows.Text(comments.after));
        }
        if (!m_section.ParseParamFields(*param, keyword, ParamFieldRows{&rows, rows.FieldsOf(entry)}))
            return false;
        m_params.emplace_back(IndexKey(form.kind, n), param.get());
        made.push_back(std::move(param));
        return true;
    }

    // ---- The lists ----

    // The owner of a list keyword, by its form and N; a missing owner is told and the keyword
    // dropped. Null then, and when the N is missing (after its error; failed is set).
    ParamEntry* ListOwner(const ListRow& list, bool& failed)
    {
        const std::string& keyword = list.row->keyword;
        const uint32_t n = list.n;
        if (n == 0) {
            failed = !Fail("[Params] - " + keyword + " - N of " + list.form->numberedName +
                           " is missing or has wrong Data Type.");
            return nullptr;
        }
        ParamEntry* owner = Owner(list.form->kind, n);
        if (!owner)
            ReportMissingOwner(keyword, std::string(ParamStemOfKind(list.form->kind)) + std::to_string(n));
        return owner;
    }

    void ReportMissingOwner(const std::string& keyword, const std::string& owner)
    {
        Repair("WARNING: [Params] - " + keyword + " - " + owner + " does not exist in the EDS.\n" + keyword +
               " (with its comments) has been removed from the EDS.");
    }

    // Whether the owner's data type allows the list; the refusal is told.
    bool ListAllowed(const ListRow& list, const ParamEntry& owner)
    {
        const char* refusal =
            ListRefusal(list.form->role, owner.GetEntryKindValue(), ReadDataTypeCode(owner.m_fields[PF_DataType]));
        if (refusal)
            Repair("WARNING: [Params] - " + list.row->keyword + refusal + kRemovedTail);
        return refusal == nullptr;
    }

    // The list of a keyword: its two comments, then the items; a keyword without items leaves
    // no list.
    static ParamPairList WithKeywordComments(const KeywordRow& row, ParamPairList items)
    {
        if (items.empty())
            return items;
        items.insert(items.begin(), {FieldString::Viewing(row.commentBefore), FieldString::Viewing(row.commentBehind)});
        return items;
    }

    bool SizeAdderPass()
    {
        for (const ListRow& list : m_sizeAdders) {
            const KeywordRow& row = *list.row;
            const std::string& keyword = row.keyword;
            // The owner is ProxyParam followed by the number as written.
            const uint32_t n = list.n;
            ParamEntry* owner = n != 0 ? Owner(EntryKindValue(EK_Proxy), n) : nullptr;
            if (!owner) {
                ReportMissingOwner(keyword, "ProxyParam" + keyword.substr(list.form->prefix.size()));
                continue;
            }
            if (!DataTypeOf(ReadDataTypeCode(owner->m_fields[PF_DataType])).sizeAdder) {
                Repair("WARNING: [Params] - " + keyword +
                       " - Just data types UINT and 'Module' allow ProxyParamSizeAdderN entries." + kRemovedTail);
                continue;
            }
            const RowFields& fields = row.fields;
            if (fields.GetCount() > 3)
                Repair("[Params] - " + keyword + " - Too many fields. They will be removed.");
            bool allEmpty = true;
            for (int k = 1; k <= 3; ++k)
                allEmpty = allEmpty && fields.GetText(k).empty();
            if (allEmpty) {
                Repair("WARNING: [Params] - " + keyword +
                       " - This entry (with its comments) has been removed from the EDS, as it only consists of "
                       "empty fields.");
                continue;
            }
            SizeAdderValues& values = owner->EditSizeAdder();
            for (size_t k = 0; k < values.size(); ++k)
                values[k] = fields.GetText(static_cast<int>(k) + 1);
            // The one written line keeps the keyword's comments before it and all comments of
            // the three values, in their order, behind it.
            owner->m_fieldComments.SetBefore(kSizeAdderKeywordSlot, JoinComments(row.comments.before, row.comments.behind));
            std::string behind;
            for (int k = 1; k <= 3; ++k)
                behind = JoinComments(behind, JoinComments(fields.GetCommentBefore(k), fields.GetCommentAfter(k)));
            owner->m_fieldComments.SetBehind(kSizeAdderFirstSlot + 2, behind);
        }
        return true;
    }

    // One pass over the keywords of a list: each finds its owner (a keyword whose owner is
    // missing, or whose type does not allow the list, is dropped after its repair), its fields
    // come in pairs, and startItems(row, owner) gives the reader of pair k into first and second
    // (false after the error that ends the load). A keyword without items leaves no list; a
    // list with items goes where target(owner) says.
    template <typename Target, typename StartItems>
    bool ListPass(const std::vector<ListRow>& lists, Target target, bool typed, const char* pairsOf,
                  StartItems startItems)
    {
        for (const ListRow& list : lists) {
            bool failed = false;
            ParamEntry* owner = ListOwner(list, failed);
            if (failed)
                return false;
            if (!owner || (typed && !ListAllowed(list, *owner)))
                continue;
            KeywordRow& row = *list.row;
            auto readItem = startItems(row, *owner);
            if (row.fields.GetCount() % 2 != 0)
                return Fail("[Params] - " + row.keyword + " - 1 field is missing (the entry shall consist of pairs "
                                                          "of " +
                            pairsOf + ").");
            const RowFields& fields = row.fields;
            const int pairs = fields.GetCount() / 2;
            // A keyword without items leaves no list, and so no keyword comments either.
            ParamPairList items;
            if (pairs != 0) {
                items.resize(2 + 4 * static_cast<size_t>(pairs));
                items[0] = FieldString::Viewing(row.commentBefore);
                items[1] = FieldString::Viewing(row.commentBehind);
            }
            // Pair k is fields 2k-1 and 2k; item k of the list, from items[4k-2] on, keeps their
            // texts and the comments of both.
            for (int k = 1; k <= pairs; ++k) {
                const RowFields::Parts first = fields.PartsOf(2 * k - 1);
                const RowFields::Parts second = fields.PartsOf(2 * k);
                FieldString* item = &items[4 * static_cast<size_t>(k) - 2];
                item[1] = FieldString::Viewing(first.text);
                item[2] = FieldString::Viewing(second.text);
                if (!readItem(item[1], item[2]))
                    return false;
                // Most items have no comments: their comments stay empty.
                if (!first.before.empty() || !second.before.empty())
                    item[0] = KeptJoin(first.before, second.before);
                if (!first.after.empty() || !second.after.empty())
                    item[3] = KeptJoin(first.after, second.after);
            }
            if (!items.empty())
                target(*owner) = std::move(items);
        }
        return true;
    }

    // Bit numbers of the owner's type, each once, with the values 0 and 1; both stored as
    // decimal numbers.
    bool FixedPass()
    {
        return ListPass(m_fixed, std::mem_fn(&ParamEntry::EditFixedList), true, "bit numbers and bit number values",
                        [this](const KeywordRow& row, const ParamEntry& owner) {
                            const uint32_t highest = HighestFixedBit(ReadDataTypeCode(owner.m_fields[PF_DataType]));
                            return [this, &row, highest, bits = std::unordered_set<uint32_t>()](
                                       FieldString& bitText, FieldString& valueText) mutable {
                                const std::string head = "[Params] - " + row.keyword + " = ... " + bitText + ", ...; - ";
                                if (bitText.empty())
                                    return Fail(head + "Fixed Bit Number is missing.");
                                bool ok = true;
                                const uint32_t bit = NumberParsing::ParseUInt32(bitText, ok);
                                if (!ok)
                                    return Fail(head + "Fixed Bit Number has wrong data type.");
                                if (bit > highest)
                                    return Fail(head + "Fixed Bit Number is out of range.");
                                if (!bits.insert(bit).second)
                                    return Fail(head + "Duplicate Fixed Bit Number.");
                                const std::string valueHead = "[Params] - " + row.keyword + " = ... " +
                                                              std::to_string(bit) + ", " + valueText + " ...; - ";
                                if (valueText.empty())
                                    return Fail(valueHead + "Fixed Bit Number Value is missing.");
                                const uint32_t value = NumberParsing::ParseUInt32(valueText, ok);
                                if (!ok || value > 1)
                                    return Fail(valueHead + "Fixed Bit Number Value has wrong data type.");
                                // Stored as decimal numbers; a text so written stays where it is.
                                SetIfOther(bitText, std::to_string(bit));
                                SetIfOther(valueText, std::to_string(value));
                                return true;
                            };
                        });
    }

    // Pairs as written: the checks judge them.
    bool RangesPass()
    {
        return ListPass(m_ranges, std::mem_fn(&ParamEntry::EditRangesList), false, "numbers", [](const KeywordRow&, const ParamEntry&) {
            return [](const FieldString&, const FieldString&) { return true; };
        });
    }

    // The string of an enumeration item: text loses its quotes (an empty text is an empty
    // string). False when it is not quoted, after the error that ends the load; head() gives
    // what the error names the item by.
    template <typename Head>
    bool EnumString(FieldString& text, Head head)
    {
        if (text.empty())
            return true;
        if (KeywordLines::IsQuoted(text)) {
            text.Narrow(text.View().substr(1, text.size() - 2));
            return true;
        }
        return Fail(head() + text + " ...; - Enumeration String has wrong data type (enclosing double quotes are "
                                    "missing).");
    }

    // Values as written (the checks judge them) and quoted strings. The first enumeration taken
    // ends the [EnumPar] form of the document.
    bool EnumPass()
    {
        return ListPass(m_enums, std::mem_fn(&ParamEntry::m_enumList), true, "integers and strings",
                        [this](const KeywordRow& row, const ParamEntry&) {
                            if (!m_enumInParams) {
                                AccessEnumParFlag(m_doc, false, true);
                                m_enumInParams = true;
                            }
                            return [this, &row](const FieldString& value, FieldString& text) {
                                return EnumString(
                                    text, [&] { return "[Params] - " + row.keyword + " = ... " + value + ", "; });
                            };
                        });
    }

    // ---- [EnumPar] ----

    bool ReadEnumPar()
    {
        if (!m_parser || !m_parser->SectionExists(kEnumPar))
            return true;
        const std::vector<KeywordRow> rows = ReadKeywordRows(m_parser, kEnumPar);
        if (rows.empty()) {
            Repair("[EnumPar] section (with its comments) will be removed from the EDS, as it does not contain any "
                   "entry.");
            return true;
        }
        std::vector<std::string_view> keywords;
        keywords.reserve(rows.size());
        for (const KeywordRow& row : rows)
            keywords.push_back(row.keyword);
        const std::vector<KeywordForm> forms = FormsOf(keywords, true);
        const size_t firstRepeat = FirstRepeatedNumber(forms);
        SeenKeywords seenTexts;
        size_t removed = 0;
        bool kept = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const KeywordRow& row = rows[i];
            const std::string& keyword = row.keyword;
            const std::string prefix = "[EnumPar] - " + keyword;
            const bool vendor = !keyword.empty() && IsDigit(keyword.front());
            const bool parameter = forms[i].form != nullptr;
            if (i == firstRepeat || (!forms[i].IsNumbered() && !seenTexts.Add(keyword)))
                return Fail(DuplicateKeywordText(kEnumPar, keyword));
            if (vendor)
                return Fail(prefix + " - Vendor Specific Entry Keyword. In this section it cannot be handled by this "
                                     "version of TARNO.");
            if (!parameter)
                return Fail(prefix + " - Unknown Entry Keyword. In this section it cannot be handled by this version "
                                     "of TARNO.");
            const uint32_t n = forms[i].n;
            if (n == 0)
                return Fail(prefix + " - N of ParamN is missing or has wrong Data Type.");

            ParamEntry* owner = Owner(EntryKindValue(EK_Normal), n);
            const int code = owner ? ReadDataTypeCode(owner->m_fields[PF_DataType]) : DT_NotSpecified;
            if (!owner || !DataTypeOf(code).allowsEnumeration) {
                if (!owner)
                    Repair("WARNING: " + prefix + " - " + keyword + " does not exist in the [Params] section of this "
                           "EDS.\nThe enumeration " + keyword + " (with its comments) has been removed from the EDS.");
                else
                    Repair("WARNING: " + prefix + " - Only Bit String and Integer Data Types allow enumeration." +
                           kRemovedTail);
                if (++removed == rows.size())
                    Repair("[EnumPar] section (with its comments) will be removed from the EDS, as it does not "
                           "contain any entry any longer.");
                continue;
            }
            if (!kept) {
                kept = true;
                KeepEnumParForm();
            }
            if (!TakeEnumParKeyword(row, *owner, code))
                return false;
        }
        return true;
    }

    // The first keyword of [EnumPar] that stays: the document takes the comments of its
    // header, and keeps the [EnumPar] form unless [Params] enumerates too.
    void KeepEnumParForm()
    {
        std::string before;
        std::string behind;
        m_section.GetKeywordComments(m_parser, kEnumPar, &before, &behind);
        AccessEnumParCommentBefore(m_doc, before, true);
        AccessEnumParCommentBehind(m_doc, behind, true);
        if (m_enumInParams)
            Repair("In this EDS there are both enumeration in [EnumPar] and enumeration in [Params].\n\nParamN entries "
                   "in [EnumPar] will be converted to EnumN entries in [Params]");
        else
            AccessEnumParFlag(m_doc, true, true);
    }

    bool TakeEnumParKeyword(const KeywordRow& row, ParamEntry& owner, int code)
    {
        const std::string& keyword = row.keyword;
        const RowFields& fields = row.fields;
        const bool positions = AccessEnumParFlag(m_doc, false, false);
        ParamPairList items;
        for (int j = 0; j < fields.GetCount(); ++j) {
            std::string value = fmt::format("{}", j);
            if (!positions) {
                std::optional<std::string> converted =
                    ConvertedEnumValue(code, owner.m_fields[PF_MinimumValue], static_cast<uint32_t>(j));
                if (!converted)
                    return Fail("[EnumPar] - " + keyword +
                                " - ParamN cannot be converted to EnumN, as Minimum Value has wrong data type.");
                value = *converted;
            }
            FieldString string = FieldString::Viewing(fields.GetText(j + 1));
            if (!EnumString(string, [&] { return "[EnumPar] - " + keyword + " = ... "; }))
                return false;
            items.push_back(FieldString::Viewing(fields.GetCommentBefore(j + 1)));
            items.emplace_back(value);
            items.push_back(std::move(string));
            items.push_back(FieldString::Viewing(fields.GetCommentAfter(j + 1)));
        }
        ParamPairList& list = owner.m_enumList;
        const int inParams = PairCount(list);
        if (items.empty())
            return true;
        if (inParams == 0) {
            list = WithKeywordComments(row, std::move(items));
            return true;
        }
        // Enumerated twice: the user keeps one of the two.
        ParamPairList fromEnumPar = WithKeywordComments(row, std::move(items));
        EnumCollision collision;
        collision.keyword = owner.GetKeyword();
        collision.number = owner.m_nNumber;
        collision.enumText = EnumerationText(list, 1, inParams);
        collision.enumParText = EnumerationText(fromEnumPar, 1, PairCount(fromEnumPar));
        collision.choice = 0;
        m_host.AskEnumCollision(collision);
        if (collision.choice == 1)
            list = std::move(fromEnumPar);
        return true;
    }

    ParamSection& m_section;
    NewEDSParser* m_parser;
    EDSDocument* m_doc;
    Host& m_host;
    // The rows the file was read into (none without a parser), and the keyword rows made of
    // those of [Params] that are no parameter.
    const EDSRows* m_readRows = nullptr;
    std::vector<KeywordRow> m_rows;
    std::vector<ListRow> m_sizeAdders;
    std::vector<ListRow> m_fixed;
    std::vector<ListRow> m_ranges;
    std::vector<ListRow> m_enums;
    // The parameters read, by kind and N (IndexKey); sorted once all are read.
    std::vector<std::pair<uint64_t, ParamEntry*>> m_params;
    // An EnumN, ProxyEnumN or ProxiedEnumN of [Params] was taken.
    bool m_enumInParams = false;
};

}  // namespace

bool ParamSection::Parse(NewEDSParser* parser)
{
    if (!parser)
        return false;
    return ParamsReader(*this, parser).Read();
}
