#pragma once
// Finding text in a document: its section names, entry keywords, every field value as the writer
// writes it, and its comments. A hit names where it stands (the address the comparison uses: the
// section, the entry's keyword, the field's position and the name its form labels it with) and
// keeps the text it stands in, so that a list can show the match with its surroundings and a
// window can select it in the control that shows the field.
//
// The document is written in the normalised layout and read back once for each state of it
// (CurrentWrittenRows); each search then walks those rows. Both cost time linear in the
// document's size; a search as the user types, and any search of a document unchanged since,
// repeats only the walk.

#include "compare/EntryFields.h"
#include "compare/WrittenRows.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CTARNODoc;
class EDSItem;

// Where to look; several may be combined.
enum SearchPlace : unsigned {
    kSearchNames = 1,     // section names and entry keywords
    kSearchValues = 2,    // field values
    kSearchComments = 4,  // comments
    kSearchEverywhere = kSearchNames | kSearchValues | kSearchComments,
};

struct SearchOptions {
    std::string text;
    bool matchCase = false;
    // A match neither begun nor ended inside a word (letters, digits and the underscore).
    bool wholeWord = false;
    // text is an ECMAScript regular expression.
    bool regularExpression = false;
    unsigned places = kSearchEverywhere;
};

// What a hit is found in.
enum class HitPart { SectionName, Keyword, Value, Comment };

struct SearchHit {
    // The section (without brackets; empty for the end of the file), the keyword (empty for the
    // section itself), the field (from 1; 0 for the section's name, the keyword and the comment
    // of a section or an entry) and the field's name as its form labels it ("field N" where it
    // has none; empty for the one unnamed field of an entry, and where field is 0).
    FieldAddress place;
    HitPart part = HitPart::Value;
    // For a comment: the one after the item rather than the one before it.
    bool commentAfter = false;
    // The whole text the match stands in (a value as the writer writes it, a keyword, a
    // section's name without brackets, a comment's lines) and the match in it.
    std::string text;
    size_t start = 0;
    size_t length = 0;

    std::string_view Match() const { return std::string_view(text).substr(start, length); }
};

struct SearchResult {
    std::vector<SearchHit> hits;
    // Why nothing could be looked for (a regular expression that does not compile); empty when
    // the search ran.
    std::string error;
};

// The match with up to width characters of its surroundings on each side, on one line (line
// breaks and tabs shown as blanks), with "..." where the text goes on.
struct HitContext {
    std::string before;
    std::string match;
    std::string after;
};
HitContext ContextOf(const SearchHit& hit, size_t width = 30);

// What replaces the match of hit, found with options: replacement as it stands, or for a regular
// expression with $1 .. $9, $& and $$ taken from the match (as ECMAScript's replace does).
std::string ReplacementOf(const SearchOptions& options, const SearchHit& hit, std::string_view replacement);

// hit's text with the matches of the hits in it replaced (hits: the hits of one text, in the
// order found, none overlapping).
std::string ReplacedText(const SearchOptions& options, const std::vector<const SearchHit*>& hits,
                         std::string_view replacement);

// "section, keyword, field name" (or "field N", or "comment"): where a hit stands, for a list.
std::string HitPlaceText(const SearchHit& hit);

// The written document, kept to be searched again and again.
class DocumentSearchText {
public:
    // The rows of doc as it stands (CurrentWrittenRows); false when the written text could not be
    // read.
    bool Read(CTARNODoc& doc);
    // The hits in file order; an empty text finds nothing.
    SearchResult Find(const SearchOptions& options) const;

private:
    std::shared_ptr<const WrittenRows> m_rows;
};

// Searches doc as it stands.
SearchResult SearchDocument(CTARNODoc& doc, const SearchOptions& options);

// The hits of doc as it stands, found with options, where only the items in changed (sections
// and entries) changed since before was found with the same options: the hits of the sections
// that hold none of them are taken from before, each other section is written and read alone
// and searched. None where that can not tell the hits a whole search finds (an end comment or
// entries another section writes changed, a section's hits not found again by its name): the
// caller searches the whole document then.
std::optional<SearchResult> SearchChangedSections(CTARNODoc& doc, const SearchOptions& options,
                                                  const SearchResult& before,
                                                  const std::unordered_set<const EDSItem*>& changed);
