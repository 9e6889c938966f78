#include "compare/EdsComparison.h"

#include "compare/WrittenRows.h"

#include "document/CTARNODoc.h"
#include "document/EDSRows.h"
#include "document/NewEDSParser.h"
#include "model/Host.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// ---- Values ----

std::optional<std::string> IntegerKey(std::string_view text)
{
    bool negative = false;
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (value == 0)
        negative = false;
    return fmt::format("#{}{}", negative ? "-" : "", value);
}

// Dates (mm-dd-yyyy or mm-dd-yy) and times (hh:mm:ss): three groups of digits apart by one
// separator.
std::optional<std::string> PartsKey(std::string_view text)
{
    char separator = 0;
    if (text.find('-') != std::string_view::npos)
        separator = '-';
    else if (text.find(':') != std::string_view::npos)
        separator = ':';
    else
        return std::nullopt;
    std::string key(1, separator);
    int parts = 0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find(separator, at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(at, end - at);
        unsigned value = 0;
        auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || stop != part.data() + part.size())
            return std::nullopt;
        // A date's year of two digits (mm-dd-yy) is of the 1900s, as the format reads it.
        if (separator == '-' && parts == 2 && part.size() == 2)
            value += 1900;
        key += fmt::format("{}{}", parts == 0 ? "" : ".", value);
        ++parts;
        at = end + 1;
    }
    if (parts != 3)
        return std::nullopt;
    return key;
}

// A real number written with a point or an exponent (1.0, 1.00, 1e0, -2.5E-3), or one of the words
// a real value may be: the same key for the same value. A whole value has the key of the integer
// (1.0 is 1), so that a REAL written without a point compares with one written with it.
std::optional<std::string> RealKey(std::string_view text)
{
    const std::string upper = ToUpper(text);
    if (upper == "INFINITY" || upper == "+INFINITY")
        return std::string("~INFINITY");
    if (upper == "-INFINITY" || upper == "QUIET-NAN" || upper == "SIGNAL-NAN")
        return "~" + upper;
    if (upper.find_first_of(".E") == std::string::npos ||
        upper.find_first_not_of("0123456789+-.E") != std::string::npos)
        return std::nullopt;
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    constexpr double kWholeLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
    if (std::trunc(value) == value && std::fabs(value) <= kWholeLimit)
        return fmt::format("#{}", static_cast<int64_t>(value));
    // The shortest text that reads back as the same double.
    return fmt::format("~{}", value);
}

// The text by which two equal values are known: the value of an integer or of a real number, the
// parts of a date or a time, else the text itself. As a revision (major.minor), a number with a
// point is compared as written: revision 1.1 is not 1.10.
std::string ValueKey(std::string_view text, ValueKind kind = ValueKind::Value)
{
    if (text.empty() || text.front() == '"')
        return std::string(text);
    if (auto key = IntegerKey(text))
        return *key;
    if (kind == ValueKind::Revision)
        return std::string(text);
    if (auto key = RealKey(text))
        return *key;
    if (auto key = PartsKey(text))
        return *key;
    return std::string(text);
}

// The EDS's own revision, the one field whose number with a point is no real number.
ValueKind KindOfField(std::string_view section, std::string_view keyword)
{
    return EqualsNoCase(section, "File") && EqualsNoCase(keyword, "Revision") ? ValueKind::Revision
                                                                                : ValueKind::Value;
}

// A comment as it reads: its lines without the blanks that end them, and without empty lines,
// which are layout.
std::string CommentKey(std::string_view text)
{
    std::string key;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = TrimView(text.substr(at, end - at));
        if (!line.empty()) {
            key += line;
            key += '\n';
        }
        at = end + 1;
    }
    return key;
}

// A comment without the line breaks that end it: the empty lines before the next item.
std::string WithoutEndingBreaks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

// ---- Keywords ----

// The stem and N of a numbered keyword (Param12: Param, 12); an empty stem when the keyword
// does not end in digits after a stem.
std::pair<std::string_view, std::string_view> SplitNumbered(std::string_view keyword)
{
    size_t digits = keyword.size();
    while (digits > 0 && IsDigit(keyword[digits - 1]))
        --digits;
    if (digits == 0 || digits == keyword.size())
        return {};
    return {keyword.substr(0, digits), keyword.substr(digits)};
}

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// What became of the old numbered keywords, for the references that name them. A keyword
// renumbered differently in two sections is left out: a reference to it is ambiguous.
class Renames {
public:
    // oldKeyword's entry stands as newKeyword in the new file.
    void Add(std::string_view oldKeyword, std::string_view newKeyword)
    {
        Record(oldKeyword, std::string(newKeyword));
        m_formerly.try_emplace(ToUpper(newKeyword), std::string(oldKeyword));
    }
    // oldKeyword's entry is gone. Its number may be reused by an entry renumbered into it: a
    // reference still spelling it then names another entry.
    void Remove(std::string_view oldKeyword) { Record(oldKeyword, std::string(kRemoved)); }
    bool Empty() const { return m_formerly.empty(); }

    // text with every word that names a renumbered keyword replaced by its new keyword. A word
    // naming a removed keyword whose number a renumbered entry took is set in reused (the
    // first such word, with the keyword the entry had before), and makes the text no match.
    std::string Apply(std::string_view text, std::pair<std::string, std::string>& reused) const
    {
        std::string result;
        result.reserve(text.size());
        size_t at = 0;
        while (at < text.size()) {
            if (!IsWordChar(text[at]) || (at > 0 && IsWordChar(text[at - 1]))) {
                result += text[at++];
                continue;
            }
            size_t end = at;
            while (end < text.size() && IsWordChar(text[end]))
                ++end;
            std::string_view word = text.substr(at, end - at);
            at = end;
            const std::string upper = ToUpper(word);
            auto it = m_map.find(upper);
            if (it == m_map.end() || it->second.empty()) {
                result += word;
                continue;
            }
            if (it->second != kRemoved) {
                result += it->second;
                continue;
            }
            auto formerly = m_formerly.find(upper);
            if (formerly != m_formerly.end() && reused.first.empty())
                reused = {std::string(word), formerly->second};
            result += word;
        }
        return result;
    }

private:
    // No keyword spells it: it holds no word character.
    static constexpr std::string_view kRemoved = "-";

    void Record(std::string_view oldKeyword, std::string target)
    {
        auto [it, added] = m_map.try_emplace(ToUpper(oldKeyword), std::move(target));
        if (!added && !EqualsNoCase(it->second, target))
            it->second.clear();
    }

    // Old keyword (upper-cased) -> its new keyword, kRemoved, or empty when ambiguous.
    std::unordered_map<std::string, std::string> m_map;
    // New keyword (upper-cased) of a renumbered entry -> its old keyword.
    std::unordered_map<std::string, std::string> m_formerly;
};

// ---- Matching ----

std::string SectionName(const EDSRows& rows, const EDSRows::SectionRow& section)
{
    return std::string(WrittenSectionName(rows, section));
}


constexpr size_t kNone = SIZE_MAX;

struct EntryInfo {
    const EDSRows::EntryRow* row = nullptr;
    std::string_view keyword;
    size_t match = kNone;
    bool renumbered = false;
    // Which of the section's entries with keyword it is, where the section writes keywords more
    // than once (the lines of each selection block of [Variant_IO_Info]); 0 elsewhere.
    int occurrence = 0;
};

struct SectionPair {
    const EDSRows::SectionRow* oldSection = nullptr;
    const EDSRows::SectionRow* newSection = nullptr;
    std::vector<EntryInfo> oldEntries;
    std::vector<EntryInfo> newEntries;
};

std::vector<EntryInfo> EntriesOf(const EDSRows& rows, const EDSRows::SectionRow& section)
{
    std::vector<EntryInfo> entries;
    entries.reserve(section.entryCount);
    ForEachEntry(rows, section, [&](const WrittenEntry& entry) { entries.push_back({&entry.row, entry.keyword}); });
    if (EqualsNoCase(WrittenSectionName(rows, section), "Variant_IO_Info"))
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t k = 0; k < i; ++k)
                if (EqualsNoCase(entries[k].keyword, entries[i].keyword))
                    ++entries[i].occurrence;
    return entries;
}

bool SameFieldTexts(const EDSRows& oldRows, const EDSRows::EntryRow& oldEntry, const EDSRows& newRows,
                    const EDSRows::EntryRow& newEntry, ValueKind kind)
{
    auto a = oldRows.FieldsOf(oldEntry);
    auto b = newRows.FieldsOf(newEntry);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        std::string_view x = oldRows.Text(a[i].text);
        std::string_view y = newRows.Text(b[i].text);
        if (x != y && !FieldValuesEqual(x, y, kind))
            return false;
    }
    return true;
}

// How many fields of two entries hold the same value, at the same place.
size_t AlikeFields(const EDSRows& oldRows, const EDSRows::EntryRow& oldEntry, const EDSRows& newRows,
                   const EDSRows::EntryRow& newEntry)
{
    auto a = oldRows.FieldsOf(oldEntry);
    auto b = newRows.FieldsOf(newEntry);
    size_t alike = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (FieldValuesEqual(oldRows.Text(a[i].text), newRows.Text(b[i].text)))
            ++alike;
    return alike;
}

// The text of field index (from 1) of an entry; empty when it has fewer fields.
std::string_view FieldText(const EDSRows& rows, const EDSRows::EntryRow& entry, int index)
{
    auto fields = rows.FieldsOf(entry);
    return index >= 1 && static_cast<size_t>(index) <= fields.size() ? rows.Text(fields[index - 1].text)
                                                                      : std::string_view();
}

// The key of an entry's content: its stem and the keys of its field values.
std::string ContentKey(const EDSRows& rows, const EDSRows::EntryRow& entry, std::string_view stem)
{
    std::string key = ToUpper(stem);
    for (const EDSRows::FieldRow& field : rows.FieldsOf(entry)) {
        key += '\x1f';
        key += ValueKey(rows.Text(field.text));
    }
    return key;
}

// The numbered entries of one family (one stem) in file order, in each file.
struct Family {
    std::vector<size_t> olds;
    std::vector<size_t> news;
    bool oldLeft = false;
    bool newLeft = false;
};

// The families that the exact matches left an entry unmatched of in both files, in the order
// they first appear.
std::vector<Family> FamiliesLeft(const SectionPair& pair)
{
    std::vector<Family> families;
    std::unordered_map<std::string, size_t> byStem;
    auto familyOf = [&](std::string_view keyword) -> Family* {
        std::string_view stem = SplitNumbered(keyword).first;
        if (stem.empty())
            return nullptr;
        auto [it, added] = byStem.try_emplace(ToUpper(stem), families.size());
        if (added)
            families.emplace_back();
        return &families[it->second];
    };
    for (size_t i = 0; i < pair.oldEntries.size(); ++i)
        if (Family* family = familyOf(pair.oldEntries[i].keyword)) {
            family->olds.push_back(i);
            family->oldLeft = family->oldLeft || pair.oldEntries[i].match == kNone;
        }
    for (size_t j = 0; j < pair.newEntries.size(); ++j)
        if (Family* family = familyOf(pair.newEntries[j].keyword)) {
            family->news.push_back(j);
            family->newLeft = family->newLeft || pair.newEntries[j].match == kNone;
        }
    std::erase_if(families, [](const Family& family) { return !family.oldLeft || !family.newLeft; });
    return families;
}

// The field that names an entry of a numbered family (a parameter's Parameter Name, an assembly's
// Name), by the keyword of one of its entries in the new file; 0 where the family has none.
using NameFieldOf = std::function<int(std::string_view keyword)>;

// The likeness matching of MatchEntries: entries both renumbered and edited (a device revision
// inserts a parameter in the middle and edits some after it). Each entry is weighed against
// three new ones at most, so the cost stays linear.
template <class PairUp>
void MatchMovedAndEdited(const EDSRows& oldRows, const EDSRows& newRows, const SectionPair& pair,
                         const std::vector<size_t>& sameKeyword, const NameFieldOf& nameFieldOf, PairUp pairUp)
{
    const auto& olds = pair.oldEntries;
    const auto& news = pair.newEntries;
    // Where a new entry stands in its family's list.
    std::vector<size_t> newPlace(news.size(), kNone);
    for (const Family& family : FamiliesLeft(pair)) {
        for (size_t place = 0; place < family.news.size(); ++place)
            newPlace[family.news[place]] = place;
        // A name held by one unmatched old and one unmatched new entry of the family names one item.
        if (const int nameField = nameFieldOf(news[family.news.front()].keyword); nameField > 0) {
            struct Holders {
                size_t olds = 0;
                size_t news = 0;
                size_t newAt = kNone;
            };
            std::unordered_map<std::string_view, Holders> byName;
            for (size_t i : family.olds) {
                std::string_view name = FieldText(oldRows, *olds[i].row, nameField);
                if (olds[i].match == kNone && !name.empty() && name != "\"\"")
                    ++byName[name].olds;
            }
            for (size_t j : family.news) {
                auto it = news[j].match == kNone ? byName.find(FieldText(newRows, *news[j].row, nameField)) : byName.end();
                if (it != byName.end()) {
                    ++it->second.news;
                    it->second.newAt = j;
                }
            }
            for (size_t i : family.olds) {
                if (olds[i].match != kNone)
                    continue;
                auto it = byName.find(FieldText(oldRows, *olds[i].row, nameField));
                if (it != byName.end() && it->second.olds == 1 && it->second.news == 1)
                    pairUp(i, it->second.newAt);
            }
        }
        // The new entry at a step from the one that the old entry at place p became.
        auto besideMatchOf = [&](size_t p, int step) -> size_t {
            const size_t matched = olds[family.olds[p]].match;
            if (matched == kNone || newPlace[matched] == kNone)
                return kNone;
            const size_t place = newPlace[matched] + static_cast<size_t>(step);
            return place < family.news.size() ? family.news[place] : kNone;
        };
        auto tryPlace = [&](size_t p) {
            const size_t i = family.olds[p];
            if (olds[i].match != kNone)
                return;
            const size_t candidates[] = {
                sameKeyword[i],
                p > 0 ? besideMatchOf(p - 1, 1) : kNone,
                p + 1 < family.olds.size() ? besideMatchOf(p + 1, -1) : kNone,
            };
            const size_t oldFields = oldRows.FieldsOf(*olds[i].row).size();
            size_t best = kNone;
            size_t bestAlike = 0;
            for (size_t j : candidates) {
                if (j == kNone || news[j].match != kNone || newPlace[j] == kNone)
                    continue;
                const size_t alike = AlikeFields(oldRows, *olds[i].row, newRows, *news[j].row);
                const size_t fields = std::max(oldFields, newRows.FieldsOf(*news[j].row).size());
                if (alike > 0 && alike * 2 >= fields && (best == kNone || alike > bestAlike)) {
                    best = j;
                    bestAlike = alike;
                }
            }
            if (best != kNone)
                pairUp(i, best);
        };
        // Forward, so that each match gives the next entry its place; then backward, for the
        // entries whose predecessors stayed unmatched.
        for (size_t p = 0; p < family.olds.size(); ++p)
            tryPlace(p);
        for (size_t p = family.olds.size(); p-- > 0;)
            tryPlace(p);
        for (size_t j : family.news)
            newPlace[j] = kNone;
    }
}

// Matches the entries of a section present in both files: the same keyword with the same
// content, then numbered entries of equal content under another number (renumbered, in the
// order of their numbers). An entry both moved and edited is matched next by its content's
// likeness: a name of its family that one old and one new entry hold, then the most fields alike
// among the entries that stand where it would (after the entry its old predecessor became,
// before the one its successor became, or under its own keyword), when at least half of its
// fields are alike. The same keyword with another content is changed; the rest are removed and
// added.
void MatchEntries(const EDSRows& oldRows, const EDSRows& newRows, SectionPair& pair, Renames& renames,
                  const NameFieldOf& nameFieldOf)
{
    auto& olds = pair.oldEntries;
    auto& news = pair.newEntries;
    const std::string section = SectionName(oldRows, *pair.oldSection);
    auto pairUp = [&](size_t i, size_t j) {
        olds[i].match = j;
        news[j].match = i;
        if (!EqualsNoCase(olds[i].keyword, news[j].keyword)) {
            olds[i].renumbered = news[j].renumbered = true;
            renames.Add(olds[i].keyword, news[j].keyword);
        }
    };
    // New keyword (upper-cased) -> its entries in file order.
    std::unordered_map<std::string, std::vector<size_t>> newByKeyword;
    newByKeyword.reserve(news.size());
    for (size_t i = 0; i < news.size(); ++i)
        newByKeyword[ToUpper(news[i].keyword)].push_back(i);
    // The same keyword, the same occurrence of it.
    std::vector<size_t> sameKeyword(olds.size(), kNone);
    {
        std::unordered_map<std::string, size_t> seen;
        seen.reserve(olds.size());
        for (size_t i = 0; i < olds.size(); ++i) {
            std::string upper = ToUpper(olds[i].keyword);
            size_t occurrence = seen[upper]++;
            auto it = newByKeyword.find(upper);
            if (it != newByKeyword.end() && occurrence < it->second.size())
                sameKeyword[i] = it->second[occurrence];
        }
    }
    for (size_t i = 0; i < olds.size(); ++i) {
        size_t j = sameKeyword[i];
        if (j != kNone &&
            SameFieldTexts(oldRows, *olds[i].row, newRows, *news[j].row, KindOfField(section, olds[i].keyword))) {
            olds[i].match = j;
            news[j].match = i;
        }
    }
    // Numbered entries of equal content under other numbers.
    std::unordered_map<std::string, std::deque<size_t>> freeNew;
    for (size_t j = 0; j < news.size(); ++j) {
        auto [stem, number] = SplitNumbered(news[j].keyword);
        if (news[j].match == kNone && !stem.empty())
            freeNew[ContentKey(newRows, *news[j].row, stem)].push_back(j);
    }
    if (!freeNew.empty()) {
        for (size_t i = 0; i < olds.size(); ++i) {
            auto [stem, number] = SplitNumbered(olds[i].keyword);
            if (olds[i].match != kNone || stem.empty())
                continue;
            auto it = freeNew.find(ContentKey(oldRows, *olds[i].row, stem));
            if (it == freeNew.end())
                continue;
            while (!it->second.empty() && news[it->second.front()].match != kNone)
                it->second.pop_front();
            if (it->second.empty())
                continue;
            size_t j = it->second.front();
            it->second.pop_front();
            pairUp(i, j);
        }
    }
    MatchMovedAndEdited(oldRows, newRows, pair, sameKeyword, nameFieldOf, pairUp);
    // The same keyword with another content.
    for (size_t i = 0; i < olds.size(); ++i) {
        size_t j = sameKeyword[i];
        if (olds[i].match == kNone && j != kNone && news[j].match == kNone) {
            olds[i].match = j;
            news[j].match = i;
        }
    }
    // The numbered entries left are removed.
    for (const EntryInfo& old : olds)
        if (old.match == kNone && !SplitNumbered(old.keyword).first.empty())
            renames.Remove(old.keyword);
}

// ---- Reporting ----

std::string JoinFields(const EDSRows& rows, const EDSRows::EntryRow& entry)
{
    std::string text;
    bool first = true;
    for (const EDSRows::FieldRow& field : rows.FieldsOf(entry)) {
        if (!first)
            text += ',';
        first = false;
        text += rows.Text(field.text);
    }
    return text;
}

// What a section added or removed holds: the keywords of its first entries.
std::string KeywordList(const EDSRows& rows, const EDSRows::SectionRow& section)
{
    constexpr size_t kNamed = 10;
    std::string text;
    for (size_t i = 0; i < section.entryCount && i < kNamed; ++i) {
        if (i > 0)
            text += ", ";
        text += rows.Text(rows.EntryAt(section, i)->keyword);
    }
    if (section.entryCount > kNamed)
        text += fmt::format(" and {} more", section.entryCount - kNamed);
    return text;
}

class Reporter {
public:
    Reporter(const WrittenRows& oldSide, const WrittenRows& newSide, const Renames& renames,
             const CompareOptions& options, std::vector<Difference>& out)
        : m_old(oldSide), m_new(newSide), m_renames(renames), m_options(options), m_out(out)
    {
    }

    void Section(const SectionPair& pair)
    {
        const EDSRows& oldRows = m_old.Rows();
        const EDSRows& newRows = m_new.Rows();
        if (!pair.newSection) {
            Add(DifferenceKind::Removed, {SectionName(oldRows, *pair.oldSection), {}, 0, {}}).oldText =
                KeywordList(oldRows, *pair.oldSection);
            return;
        }
        if (!pair.oldSection) {
            Add(DifferenceKind::Added, {SectionName(newRows, *pair.newSection), {}, 0, {}}).newText =
                KeywordList(newRows, *pair.newSection);
            return;
        }
        m_section = SectionName(newRows, *pair.newSection);
        Comment(m_section, {}, 0, oldRows.Text(pair.oldSection->before), newRows.Text(pair.newSection->before));
        Comment(m_section, {}, 0, oldRows.Text(pair.oldSection->after), newRows.Text(pair.newSection->after));
        for (const EntryInfo& old : pair.oldEntries) {
            if (old.match == kNone) {
                Difference& d =
                    Add(DifferenceKind::Removed, {m_section, std::string(old.keyword), 0, {}, old.occurrence});
                d.oldText = JoinFields(oldRows, *old.row);
                continue;
            }
            const EntryInfo& now = pair.newEntries[old.match];
            if (old.renumbered) {
                Difference& d =
                    Add(DifferenceKind::Renumbered, {m_section, std::string(old.keyword), 0, {}, old.occurrence});
                d.newKeyword = std::string(now.keyword);
                d.oldText = std::string(old.keyword);
                d.newText = std::string(now.keyword);
            }
            m_occurrence = now.occurrence;
            Entry(old, now);
            m_occurrence = 0;
        }
        for (const EntryInfo& now : pair.newEntries)
            if (now.match == kNone) {
                Difference& d =
                    Add(DifferenceKind::Added, {m_section, std::string(now.keyword), 0, {}, now.occurrence});
                d.newText = JoinFields(newRows, *now.row);
            }
    }

    void EndComment()
    {
        Comment({}, {}, 0, m_old.Rows().EndComment(), m_new.Rows().EndComment());
    }

private:
    void Entry(const EntryInfo& old, const EntryInfo& now)
    {
        const EDSRows& oldRows = m_old.Rows();
        const EDSRows& newRows = m_new.Rows();
        const std::string keyword(now.keyword);
        std::string_view form;
        bool formKnown = false;
        auto label = [&](int index, bool only) {
            if (!formKnown) {
                form = EntryFields::FormOf(*m_new.doc, m_section, keyword);
                formKnown = true;
            }
            std::string name = EntryFields::FieldName(form, keyword, index);
            if (name.empty() && only)
                return std::string();
            return name.empty() ? fmt::format("field {}", index) : name;
        };
        const auto& oldComments = oldRows.CommentsOf(*old.row);
        const auto& newComments = newRows.CommentsOf(*now.row);
        Comment(m_section, keyword, 0, oldRows.Text(oldComments.before), newRows.Text(newComments.before));
        Comment(m_section, keyword, 0, oldRows.Text(oldComments.after), newRows.Text(newComments.after));
        auto a = oldRows.FieldsOf(*old.row);
        auto b = newRows.FieldsOf(*now.row);
        const size_t count = std::max(a.size(), b.size());
        const bool only = count == 1;
        for (size_t i = 0; i < count; ++i) {
            std::string_view x = i < a.size() ? oldRows.Text(a[i].text) : std::string_view();
            std::string_view y = i < b.size() ? newRows.Text(b[i].text) : std::string_view();
            const int index = static_cast<int>(i) + 1;
            std::string mapped;
            std::pair<std::string, std::string> reused;
            if (!SameValue(x, y, i < a.size() && i < b.size(), KindOfField(m_section, keyword), mapped, reused)) {
                Difference& d =
                    Add(DifferenceKind::Changed, {m_section, keyword, index, label(index, only), m_occurrence});
                d.oldText = std::string(x);
                d.newText = std::string(y);
                if (!reused.first.empty())
                    d.note = fmt::format("{} was removed since; {} now names what was {}", reused.first,
                                         reused.first, reused.second);
                else if (!mapped.empty() && mapped != x)
                    d.note = "renumbered since, it would name " + mapped;
            }
            if (!m_options.comments)
                continue;
            const auto& oc = i < a.size() ? oldRows.CommentsOf(a[i]) : EmptyComments();
            const auto& nc = i < b.size() ? newRows.CommentsOf(b[i]) : EmptyComments();
            Comment(m_section, keyword, index, oldRows.Text(oc.before), newRows.Text(nc.before), [&] {
                return label(index, only);
            });
            Comment(m_section, keyword, index, oldRows.Text(oc.after), newRows.Text(nc.after), [&] {
                return label(index, only);
            });
        }
    }

    static const EDSRows::Comments& EmptyComments()
    {
        static const EDSRows::Comments none;
        return none;
    }

    // mapped is x with the renumbered keywords it names replaced by their new ones (empty when
    // nothing was renumbered); reused, a word of x naming a removed entry whose number another
    // entry took since, and the keyword that entry had.
    bool SameValue(std::string_view x, std::string_view y, bool bothThere, ValueKind kind, std::string& mapped,
                   std::pair<std::string, std::string>& reused) const
    {
        if (!bothThere)
            return false;
        if (m_renames.Empty())
            return x == y || FieldValuesEqual(x, y, kind);
        // A reference that follows a renumbering is no change; one that stayed behind is, and so
        // is one to a removed entry whose number now names another.
        mapped = m_renames.Apply(x, reused);
        if (!reused.first.empty())
            return false;
        return mapped == y || FieldValuesEqual(mapped, y, kind);
    }

    // The comments of the item at section, keyword and field (its address is made only for a
    // difference: most comments are equal).
    void Comment(std::string_view section, std::string_view keyword, int field, std::string_view oldText,
                 std::string_view newText)
    {
        Comment(section, keyword, field, oldText, newText, [] { return std::string(); });
    }
    template <class Label>
    void Comment(std::string_view section, std::string_view keyword, int field, std::string_view oldText,
                 std::string_view newText, Label label)
    {
        if (!m_options.comments || oldText == newText || CommentKey(oldText) == CommentKey(newText))
            return;
        Difference& d =
            Add(DifferenceKind::Changed, {std::string(section), std::string(keyword), field, label(), m_occurrence});
        d.comment = true;
        d.oldText = WithoutEndingBreaks(oldText);
        d.newText = WithoutEndingBreaks(newText);
    }

    Difference& Add(DifferenceKind kind, FieldAddress place)
    {
        Difference& d = m_out.emplace_back();
        d.kind = kind;
        d.place = std::move(place);
        return d;
    }

    const WrittenRows& m_old;
    const WrittenRows& m_new;
    const Renames& m_renames;
    const CompareOptions& m_options;
    std::vector<Difference>& m_out;
    std::string m_section;
    // The occurrence of the keyword of the entry reported (EntryInfo::occurrence).
    int m_occurrence = 0;
};

// A Safety EDS's CRC covers every line of the file but its own: a changed CRC names the entries
// that changed with it.
void NoteCRC(std::vector<Difference>& differences)
{
    auto crc = std::find_if(differences.begin(), differences.end(), [](const Difference& d) {
        return !d.comment && d.kind == DifferenceKind::Changed && EqualsNoCase(d.place.section, "File") &&
               EqualsNoCase(d.place.keyword, "EDSFileCRC");
    });
    if (crc == differences.end())
        return;
    std::vector<std::string> places;
    for (const Difference& d : differences) {
        if (&d == &*crc)
            continue;
        std::string place = "[" + d.place.section + "]";
        if (!d.place.keyword.empty())
            place += " " + d.place.keyword;
        if (places.empty() || places.back() != place)
            places.push_back(std::move(place));
    }
    places.erase(std::unique(places.begin(), places.end()), places.end());
    if (places.empty()) {
        crc->note = "The CRC covers the whole file; nothing else changed.";
        return;
    }
    constexpr size_t kNamed = 20;
    std::string note = "The CRC covers the whole file; changed with it: ";
    for (size_t i = 0; i < places.size() && i < kNamed; ++i)
        note += (i == 0 ? "" : ", ") + places[i];
    if (places.size() > kNamed)
        note += fmt::format(" and {} more", places.size() - kNamed);
    crc->note = std::move(note);
}

}  // namespace

bool FieldValuesEqual(std::string_view a, std::string_view b, ValueKind kind)
{
    if (a == b)
        return true;
    if (a.empty() || b.empty() || a.front() == '"' || b.front() == '"')
        return false;
    return ValueKey(a, kind) == ValueKey(b, kind);
}

std::string_view DifferenceKindWord(DifferenceKind kind)
{
    switch (kind) {
    case DifferenceKind::Added:
        return "added";
    case DifferenceKind::Removed:
        return "removed";
    case DifferenceKind::Renumbered:
        return "renumbered";
    case DifferenceKind::Changed:
        break;
    }
    return "changed";
}

std::vector<Difference> CompareDocuments(CTARNODoc& oldDoc, CTARNODoc& newDoc, const CompareOptions& options)
{
    auto oldSide = std::make_unique<WrittenRows>();
    auto newSide = std::make_unique<WrittenRows>();
    oldSide->Read(oldDoc);
    newSide->Read(newDoc);
    return CompareWrittenRows(*oldSide, *newSide, options);
}

std::vector<Difference> CompareWrittenRows(const WrittenRows& oldSide, const WrittenRows& newSide,
                                           const CompareOptions& options)
{
    const EDSRows& oldRows = oldSide.Rows();
    const EDSRows& newRows = newSide.Rows();

    // Sections by name; row 0 (what stands before the first header) holds nothing written.
    std::vector<SectionPair> pairs;
    std::vector<bool> newMatched(newRows.Sections().size(), false);
    for (size_t i = 1; i < oldRows.Sections().size(); ++i) {
        const EDSRows::SectionRow& section = oldRows.Sections()[i];
        SectionPair pair;
        pair.oldSection = &section;
        const EDSRows::SectionRow* other = newRows.FindSectionByName(oldRows.Text(section.name));
        if (other) {
            size_t at = static_cast<size_t>(other - newRows.Sections().data());
            if (newMatched[at])
                other = nullptr;
            else
                newMatched[at] = true;
        }
        pair.newSection = other;
        pairs.push_back(std::move(pair));
    }
    for (size_t i = 1; i < newRows.Sections().size(); ++i)
        if (!newMatched[i]) {
            SectionPair pair;
            pair.newSection = &newRows.Sections()[i];
            pairs.push_back(std::move(pair));
        }

    Renames renames;
    for (SectionPair& pair : pairs) {
        if (!pair.oldSection || !pair.newSection)
            continue;
        pair.oldEntries = EntriesOf(oldRows, *pair.oldSection);
        pair.newEntries = EntriesOf(newRows, *pair.newSection);
        const std::string section = SectionName(newRows, *pair.newSection);
        auto nameFieldOf = [&](std::string_view keyword) {
            return EntryFields::NameFieldOf(EntryFields::FormOf(*newSide.doc, section, keyword), keyword);
        };
        MatchEntries(oldRows, newRows, pair, renames, nameFieldOf);
    }

    std::vector<Difference> differences;
    Reporter reporter(oldSide, newSide, renames, options, differences);
    for (const SectionPair& pair : pairs)
        reporter.Section(pair);
    reporter.EndComment();
    NoteCRC(differences);
    return differences;
}
