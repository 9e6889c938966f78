/*
 * Searches the text a document writes, read back as rows, for a literal or a regular expression,
 * and works out what a replacement puts in place of each hit. A search sets up one Matcher from
 * the options and hands it to a Walker, which goes through the rows in written order and pushes
 * every match with its address. DocumentSearchText must Read before Find has anything to look in;
 * it keeps the rows, so several searches share one reading. SearchChangedSections walks only
 * changed sections again and copies the other hits from an earlier result, giving nullopt where it
 * cannot vouch for the outcome.
 */
#include "compare/DocumentSearch.h"

#include "document/CTARNODoc.h"
#include "model/ItemKind.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <regex>
#include <unordered_map>

namespace {

bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

// Finds the matches of one search in one text after another.
class Matcher {
public:
    // False, with error set, when the regular expression does not compile.
    bool Set(const SearchOptions& options, std::string& error)
    {
        // Only the address is kept, so the options must outlive the matcher.
        m_options = &options;
        if (!options.regularExpression) {
            // Lowered once here, because FindFrom lowers only the text's side of each comparison.
            m_needle = options.matchCase ? options.text : ToLower(options.text);
            return true;
        }
        // One pattern runs over a great many short texts, so the slower construction that optimize
        // asks for pays off.
        auto flags = std::regex::ECMAScript | std::regex::optimize;
        if (!options.matchCase)
            flags |= std::regex::icase;
        try {
            m_regex.emplace(options.text, flags);
        } catch (const std::regex_error& e) {
            error = fmt::format("The regular expression \"{}\" is not valid: {}", options.text, e.what());
            return false;
        }
        return true;
    }

    // Calls found(start, length) for every match in text, left to right, none overlapping.
    template <typename Found>
    void Each(std::string_view text, Found&& found) const
    {
        if (text.empty())
            return;
        if (m_regex) {
            using Iterator = std::regex_iterator<std::string_view::const_iterator>;
            // A match refused as no whole word is passed over entirely: the iterator goes on from
            // its end, where the literal search below goes on one character further.
            for (Iterator it(text.begin(), text.end(), *m_regex), end; it != end; ++it) {
                const auto& match = *it;
                const size_t start = static_cast<size_t>(match.position(0));
                const size_t length = static_cast<size_t>(match.length(0));
                // An empty match finds nothing a user could see or select.
                if (length > 0 && WholeWordAt(text, start, length))
                    found(start, length);
            }
            return;
        }
        const size_t n = m_needle.size();
        // FindFrom relies on this: it reads the needle's first character and subtracts n from the
        // text's size, which would wrap for a longer needle.
        if (n == 0 || n > text.size())
            return;
        size_t at = 0;
        while ((at = FindFrom(text, at)) != std::string_view::npos) {
            if (WholeWordAt(text, at, n)) {
                found(at, n);
                // Going on behind the hit keeps hits apart: "aa" in "aaaa" is found at 0 and 2,
                // not at 1.
                at += n;
            } else {
                // A whole word may begin inside the refused match. With "a a" in "xa a a", the
                // match at 1 is refused for the x before it, and the one at 3 would be missed by a
                // step of 3.
                ++at;
            }
        }
    }

private:
    bool WholeWordAt(std::string_view text, size_t start, size_t length) const
    {
        if (!m_options->wholeWord)
            return true;
        const size_t end = start + length;
        // An end of the match is refused only where word characters stand on both sides of it. So
        // "=5" is a whole word in "a=5", since "=" is no word character, but not in "a=55".
        return (start == 0 || !IsWordChar(text[start - 1]) || !IsWordChar(text[start])) &&
               (end >= text.size() || !IsWordChar(text[end]) || !IsWordChar(text[end - 1]));
    }

    // The first place at or after from where the needle stands, or npos. Needs a needle that is
    // not empty and not longer than the text; from may lie past the last possible place, and the
    // loop then never runs.
    size_t FindFrom(std::string_view text, size_t from) const
    {
        if (m_options->matchCase)
            return text.find(m_needle, from);
        const size_t n = m_needle.size();
        const char lower = m_needle[0];
        const char upper = ToUpperAscii(lower);
        // Where the match may begin: the first letter in either case, looked for by memchr.
        const char* const begin = text.data();
        // The last place where the whole needle still fits, so at[k] below stays inside the text.
        const char* const last = begin + text.size() - n;
        for (const char* at = begin + from; at <= last; ++at) {
            const size_t left = static_cast<size_t>(last - at) + 1;
            auto* found = static_cast<const char*>(std::memchr(at, lower, left));
            if (upper != lower) {
                // The other case is looked for only in front of the first find, so the nearer of
                // the two wins. For "p" in "xPxxp", the lower-case letter is found at 4, then the
                // upper-case one within the first 4 characters, at 1.
                const size_t before = found ? static_cast<size_t>(found - at) : left;
                if (auto* other = static_cast<const char*>(std::memchr(at, upper, before)))
                    found = other;
            }
            if (!found)
                break;
            // Jumps to the candidate; if the rest does not match, the loop goes on one character
            // behind it.
            at = found;
            size_t k = 1;
            while (k < n && ToLowerAscii(at[k]) == m_needle[k])
                ++k;
            if (k == n)
                return static_cast<size_t>(at - begin);
        }
        return std::string_view::npos;
    }

    const SearchOptions* m_options = nullptr;
    std::string m_needle;
    // Holding a value is what makes Each take the regular expression instead of the needle.
    std::optional<std::regex> m_regex;
};

// A comment as the user reads it: without the line breaks that end it (empty lines before the
// next item).
std::string_view CommentText(std::string_view text)
{
    // Only the end is cut, so positions in the shortened text are also positions in the full one.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Turns the rows of a written text into hits. The members hold where the walk stands (section,
// entry form, occurrence) and each address is built from them, so they must be brought up to date
// before any text of that place is matched. The rows, matcher, options and result are held by
// reference and must outlive the walker.
class Walker {
public:
    Walker(const WrittenRows& written, const Matcher& matcher, const SearchOptions& options, SearchResult& out)
        : m_written(written), m_rows(written.Rows()), m_matcher(matcher), m_options(options), m_out(out)
    {
    }

    void Run()
    {
        for (const EDSRows::SectionRow& section : m_rows.Sections()) {
            m_section = std::string(WrittenSectionName(m_rows, section));
            m_repeats = EqualsNoCase(m_section, "Variant_IO_Info");
            m_seen.clear();
            m_occurrence = 0;
            Comment(m_rows.Text(section.before), false, {}, 0);
            if (Looks(kSearchNames) && !m_section.empty())
                Add(m_section, HitPart::SectionName, {m_section, {}, 0, {}});
            Comment(m_rows.Text(section.after), true, {}, 0);
            ForEachEntry(m_rows, section, [this](const WrittenEntry& entry) { Entry(entry); });
        }
        // An empty section name marks the comment after the last section: HitPlaceText shows it as
        // the end of the file, and SearchChangedSections looks its hits up under that name.
        m_section.clear();
        m_occurrence = 0;
        const std::string end = m_rows.EndComment();
        Comment(end, false, {}, 0);
    }

private:
    bool Looks(unsigned place) const { return (m_options.places & place) != 0; }

    void Entry(const WrittenEntry& entry)
    {
        const std::string_view keyword = entry.keyword;
        // The form belongs to one entry; left standing, it would name this entry's fields after
        // the previous one's.
        m_form.reset();
        // Called once per entry, hit or no hit, because the call itself does the counting, and
        // before the first comment, whose address already carries the number.
        m_occurrence = m_repeats ? Occurrence(keyword) : 0;
        const auto& comments = m_rows.CommentsOf(entry.row);
        Comment(m_rows.Text(comments.before), false, keyword, 0);
        if (Looks(kSearchNames) && !keyword.empty())
            Add(keyword, HitPart::Keyword, {m_section, std::string(keyword), 0, {}, m_occurrence});
        Comment(m_rows.Text(comments.after), true, keyword, 0);
        const auto fields = entry.fields;
        const bool only = fields.size() == 1;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Fields count from 1; a field of 0 in an address means the entry or section itself.
            const int index = static_cast<int>(i) + 1;
            const auto& fieldComments = m_rows.CommentsOf(fields[i]);
            Comment(m_rows.Text(fieldComments.before), false, keyword, index, only);
            if (Looks(kSearchValues))
                m_matcher.Each(m_rows.Text(fields[i].text), [&](size_t start, size_t length) {
                    // The address is built only when something matched, which spares the form
                    // lookup for entries without hits.
                    Push(m_rows.Text(fields[i].text), HitPart::Value, Address(keyword, index, only), start, length);
                });
            Comment(m_rows.Text(fieldComments.after), true, keyword, index, only);
        }
    }

    FieldAddress Address(std::string_view keyword, int index, bool only)
    {
        if (!m_form)
            m_form = m_written.doc ? EntryFields::FormOf(*m_written.doc, m_section, keyword) : std::string_view();
        std::string name = EntryFields::FieldName(*m_form, keyword, index);
        // A nameless field is labelled by number, such as "field 3", unless it is the entry's only
        // one; its label then stays empty.
        std::string label = name.empty() && !only ? fmt::format("field {}", index) : std::move(name);
        return {m_section, std::string(keyword), index, std::move(label), m_occurrence};
    }

    // Which of the section's entries with keyword the entry is, from 0.
    int Occurrence(std::string_view keyword)
    {
        // The first entry with a keyword is stored with 0 and gets 0, the next ones get 1, 2 and
        // so on; case is ignored.
        for (auto& [seen, count] : m_seen)
            if (EqualsNoCase(seen, keyword))
                return ++count;
        m_seen.emplace_back(keyword, 0);
        return 0;
    }

    void Comment(std::string_view text, bool after, std::string_view keyword, int index, bool only = false)
    {
        if (!Looks(kSearchComments) || text.empty())
            return;
        // The hit keeps this shortened text, and its start and length refer to it.
        text = CommentText(text);
        m_matcher.Each(text, [&](size_t start, size_t length) {
            FieldAddress place = index > 0 ? Address(keyword, index, only)
                                           : FieldAddress{m_section, std::string(keyword), 0, {}, m_occurrence};
            // The flag is set through the returned reference at once, since adding another hit may
            // move the hits in memory.
            Push(text, HitPart::Comment, std::move(place), start, length).commentAfter = after;
        });
    }

    void Add(std::string_view text, HitPart part, FieldAddress place)
    {
        m_matcher.Each(text, [&](size_t start, size_t length) { Push(text, part, place, start, length); });
    }

    SearchHit& Push(std::string_view text, HitPart part, FieldAddress place, size_t start, size_t length)
    {
        SearchHit& hit = m_out.hits.emplace_back();
        hit.place = std::move(place);
        hit.part = part;
        // The whole text is copied into each hit, so hits stay usable after the rows are gone, and
        // a replacement can be worked out from the hit alone.
        hit.text = std::string(text);
        hit.start = start;
        hit.length = length;
        return hit;
    }

    const WrittenRows& m_written;
    const EDSRows& m_rows;
    const Matcher& m_matcher;
    const SearchOptions& m_options;
    SearchResult& m_out;
    std::string m_section;
    // The form of the entry walked, looked up at its first hit.
    std::optional<std::string_view> m_form;
    // In a section that writes a keyword more than once ([Variant_IO_Info], a set of lines per
    // selection block): the keywords met and how often before, and which of them the entry walked is.
    bool m_repeats = false;
    // Views of the keywords, not copies; emptied at each section so that counting starts again.
    std::vector<std::pair<std::string_view, int>> m_seen;
    int m_occurrence = 0;
};

// One line of text: line breaks and tabs as blanks.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return line;
}

}  // namespace

// Cuts the match out with up to width characters on either side, marking with "..." where text was
// left off. A hit at 50 of length 5 in a text of 100, with width 20, shows 30 to 50 before it and
// 55 to 75 after it, dotted at both ends.
HitContext ContextOf(const SearchHit& hit, size_t width)
{
    const std::string_view text = hit.text;
    // Clamped so that a position beyond the text gives empty parts; substr would throw.
    const size_t start = std::min(hit.start, text.size());
    const size_t end = std::min(start + hit.length, text.size());
    HitContext context;
    const size_t from = start > width ? start - width : 0;
    // Compared by subtraction, because end + width could overflow for a very large width.
    const size_t to = text.size() - end > width ? end + width : text.size();
    context.before = (from > 0 ? "..." : "") + OneLine(text.substr(from, start - from));
    context.match = OneLine(text.substr(start, end - start));
    context.after = OneLine(text.substr(end, to - end)) + (to < text.size() ? "..." : "");
    return context;
}

// What replaces one hit. A literal search takes the replacement as it stands, "$" included. A
// regular expression is matched again at the hit, because the hit does not keep its groups: with
// "(\d+)mm" and "$1 mm", the hit "12mm" becomes "12 mm".
std::string ReplacementOf(const SearchOptions& options, const SearchHit& hit, std::string_view replacement)
{
    if (!options.regularExpression)
        return std::string(replacement);
    auto flags = std::regex::ECMAScript;
    if (!options.matchCase)
        flags |= std::regex::icase;
    try {
        const std::regex pattern(options.text, flags);
        const std::string_view text = hit.text;
        const size_t start = std::min(hit.start, text.size());
        std::match_results<std::string_view::const_iterator> match;
        // The text before the match stays visible to the pattern (^, \b, look-behind of a word).
        const auto matchFlags = std::regex_constants::match_continuous |
                                (start > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default);
        // Searched to the end of the text, not of the hit, so that lookahead and \b see what
        // follows.
        if (std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), match, pattern, matchFlags))
            return match.format(std::string(replacement));
    } catch (const std::regex_error&) {
    }
    // Reached when the pattern does not match here again or throws: the replacement is then put in
    // unexpanded.
    return std::string(replacement);
}

// Replaces several hits of one text in one pass. The hits must all come from the same text, which
// is taken from the first, and stand in ascending order. In "a-b-c", hits at 1 and 3 with "+" copy
// "a", "+", "b", "+", and the rest "c". Without hits the result is empty, as there is no text to
// go by.
std::string ReplacedText(const SearchOptions& options, const std::vector<const SearchHit*>& hits,
                         std::string_view replacement)
{
    if (hits.empty())
        return {};
    const std::string& text = hits.front()->text;
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (const SearchHit* hit : hits) {
        // A hit that overlaps the one before or reaches past the text is left out, which also
        // keeps the subtraction below from wrapping.
        if (hit->start < at || hit->start + hit->length > text.size())
            continue;
        out.append(text, at, hit->start - at);
        out += ReplacementOf(options, *hit, replacement);
        at = hit->start + hit->length;
    }
    out.append(text, at, std::string::npos);
    return out;
}

// The place as shown to the user, for example "[Device], Param1, field 3, comment after".
std::string HitPlaceText(const SearchHit& hit)
{
    const FieldAddress& place = hit.place;
    std::string text = place.section.empty() && place.keyword.empty() ? std::string("end of file")
                                                                      : "[" + place.section + "]";
    if (!place.keyword.empty())
        text += ", " + place.keyword;
    if (place.field > 0)
        text += ", " + (place.name.empty() ? fmt::format("field {}", place.field) : place.name);
    if (hit.part == HitPart::Comment)
        text += hit.commentAfter ? ", comment after" : ", comment";
    return text;
}

bool DocumentSearchText::Read(CTARNODoc& doc)
{
    m_rows = CurrentWrittenRows(doc);
    if (m_rows->read)
        return true;
    // Dropped so that Find, which tests only for rows, does not walk a failed reading.
    m_rows.reset();
    // A document without sections writes nothing, which is nothing to read back: it holds
    // nothing to find.
    return doc.m_sections.empty();
}

SearchResult DocumentSearchText::Find(const SearchOptions& options) const
{
    SearchResult result;
    // No search text, or no rows, is an empty result without an error.
    if (options.text.empty() || !m_rows)
        return result;
    Matcher matcher;
    if (!matcher.Set(options, result.error))
        return result;
    try {
        // Hits go straight into result, so those pushed before an exception remain.
        Walker(*m_rows, matcher, options, result).Run();
    } catch (const std::regex_error& e) {
        // A pattern that backtracks too deeply on a long text: what was found so far stands.
        result.error = fmt::format("The regular expression \"{}\" could not be matched: {}", options.text, e.what());
    }
    return result;
}

SearchResult SearchDocument(CTARNODoc& doc, const SearchOptions& options)
{
    DocumentSearchText text;
    if (!text.Read(doc)) {
        SearchResult result;
        result.error = "The document could not be read for the search.";
        return result;
    }
    return text.Find(options);
}

// Brings an earlier result up to date. before must come from a search with the same options, and
// changed must name every item changed since; a section not named there keeps its old hits
// unchecked. On nullopt the caller has to search the whole document.
std::optional<SearchResult> SearchChangedSections(CTARNODoc& doc, const SearchOptions& options,
                                                  const SearchResult& before,
                                                  const std::unordered_set<const EDSItem*>& changed)
{
    // A result with an error may lack hits, so nothing can be copied from it.
    if (!before.error.empty() || options.text.empty())
        return std::nullopt;
    // The hits of before, one run of hits per section in file order (the end comment's last).
    struct Run {
        size_t begin = 0;
        size_t end = 0;
        bool taken = false;
    };
    std::unordered_map<std::string, Run> runs;
    for (size_t i = 0; i < before.hits.size();) {
        const std::string& name = before.hits[i].place.section;
        size_t end = i + 1;
        while (end < before.hits.size() && before.hits[end].place.section == name)
            ++end;
        // Hits of sections A, B, A make a second run for A: the name no longer tells which section
        // a run belongs to.
        if (!runs.emplace(name, Run{i, end}).second)
            return std::nullopt;
        i = end;
    }

    Matcher matcher;
    SearchResult unused;
    if (!matcher.Set(options, unused.error))
        return std::nullopt;
    SearchResult result;
    std::unordered_set<std::string_view> names;
    for (Section* section : doc.SectionsInWriteOrder()) {
        // Runs are looked up by name, so two sections of one name could take each other's hits,
        // even if only one had any before.
        if (!names.insert(section->m_strSectionKeyword).second)
            return std::nullopt;
        bool touched = changed.count(section) != 0;
        for (size_t i = 0; !touched && i < section->m_entries.size(); ++i)
            touched = changed.count(section->m_entries[i].get()) != 0;
        if (!touched) {
            // An unchanged section without a run had no hits before and has none now.
            if (auto run = runs.find(section->m_strSectionKeyword); run != runs.end()) {
                run->second.taken = true;
                result.hits.insert(result.hits.end(), before.hits.begin() + static_cast<std::ptrdiff_t>(run->second.begin),
                                   before.hits.begin() + static_cast<std::ptrdiff_t>(run->second.end));
            }
            continue;
        }
        // Text of this section written by another one, or the comment after the last section.
        if (HooksOf(*section).entriesWrittenElsewhere || section->GetSectionKind() == kSectionKindEndComment)
            return std::nullopt;
        WrittenRows written;
        // Address needs the document to look up the entry's form; without it the form is empty.
        written.doc = &doc;
        StringSink text;
        TextWriter file(&text);
        section->DumpEDS(&file);
        file.Finish();
        // If this section had hits before, its run stays untaken and the check at the end gives
        // nullopt.
        if (text.text.empty())
            continue;
        written.read = written.parser.ReadBytes(std::move(text.text));
        const EDSRows& rows = written.Rows();
        // The section's rows after an empty part before its header, as they stand in the whole
        // text after the sections before it.
        const auto& sections = rows.Sections();
        const bool alone = sections.size() == 2 && sections[0].line == 0 && sections[0].entryCount == 0 &&
                           rows.Text(sections[0].name).empty() && rows.Text(sections[0].before).empty() &&
                           rows.Text(sections[0].after).empty() && sections[1].line != 0;
        // The name must match exactly, since the new hits carry the written name while runs are
        // looked up by the section's keyword.
        if (!written.read || !alone || !rows.EndComment().empty() ||
            WrittenSectionName(rows, sections[1]) != section->m_strSectionKeyword)
            return std::nullopt;
        // Taken even if the new walk finds nothing: the old hits are superseded either way.
        if (auto run = runs.find(section->m_strSectionKeyword); run != runs.end())
            run->second.taken = true;
        try {
            Walker(written, matcher, options, result).Run();
        } catch (const std::regex_error&) {
            // Unlike in Find, a partial result is thrown away here, as it would pass for a
            // complete update.
            return std::nullopt;
        }
    }
    // The hits in the comment after the last section (never changed here), then every section's
    // hits must have been found again.
    if (auto run = runs.find(std::string()); run != runs.end()) {
        run->second.taken = true;
        result.hits.insert(result.hits.end(), before.hits.begin() + static_cast<std::ptrdiff_t>(run->second.begin),
                           before.hits.begin() + static_cast<std::ptrdiff_t>(run->second.end));
    }
    // An untaken run means old hits whose section is gone, renamed or now writes nothing.
    for (const auto& [name, run] : runs)
        if (!run.taken)
            return std::nullopt;
    return result;
}
