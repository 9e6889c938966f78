#pragma once
// What changed between two revisions of an EDS, by meaning: sections, entries and fields by their
// names, never by their lines. Both documents are written in the normalised layout and read back,
// so that layout cannot count (blanks, line breaks inside an entry, the order of the keywords of a
// keyword section, the letter case of keywords); a field written in another but equal form (0x0A
// and 10, the date 04-01-98 and 04-01-1998) is the same field. Entries of a numbered family
// (ParamN, AssemN, ConnectionN, EnumN ...) inserted or removed in the middle leave the entries
// after them unchanged: an entry whose content stands under another number is reported once as
// renumbered, and a reference to it that follows its new number (an assembly member naming
// Param5, now Param6) is no change. A reference is unchanged only when it names the same entry
// after the renumbering: one that kept the number of a removed entry, now taken by another
// (Param3 removed, Param4 now Param3), is a change.
//
// The cost is linear in the size of the two files: entries are matched through hash maps.

#include "compare/EntryFields.h"

#include <string>
#include <string_view>
#include <vector>

class CTARNODoc;
struct WrittenRows;

enum class DifferenceKind { Added, Removed, Changed, Renumbered };

struct Difference {
    DifferenceKind kind = DifferenceKind::Changed;
    // Where: section, keyword (in the old file; empty for a section added or removed), field
    // (0 for a whole entry or section) and the field's name as its form labels it, or "field N"
    // where it has no name; empty for a whole entry, and for the one field of an entry that has
    // no name (a vendor-specific keyword's value).
    FieldAddress place;
    // Renumbered: the keyword in the new file.
    std::string newKeyword;
    // A comment changed rather than a value: the comment of the item the place names.
    bool comment = false;
    // The text as the writer writes it, old and new: a field's value, an entry's fields joined
    // with commas, a comment's lines; empty where there is none (added, removed).
    std::string oldText;
    std::string newText;
    // A word more on the difference: for a Safety EDS's CRC, what it covers that changed.
    std::string note;
};

struct CompareOptions {
    // Comments are compared too.
    bool comments = true;
};

// The differences from oldDoc to newDoc, grouped by section in the order of the old file (then
// the sections only the new one has), entries in the order of their files. The documents are
// written without a word to their hosts, and nothing of them changes.
std::vector<Difference> CompareDocuments(CTARNODoc& oldDoc, CTARNODoc& newDoc, const CompareOptions& options = {});
// The same for the two documents as written already (see WrittenRows, CurrentWrittenRows).
std::vector<Difference> CompareWrittenRows(const WrittenRows& oldSide, const WrittenRows& newSide,
                                           const CompareOptions& options = {});

// The word of a kind: "added", "removed", "changed", "renumbered".
std::string_view DifferenceKindWord(DifferenceKind kind);

// How a field's number with a point reads: as a real number (a REAL's value), or as the EDS's
// revision, major "." minor.
enum class ValueKind { Value, Revision };

// Whether two field texts as the writer writes them mean the same value: equal texts, or two
// integers of equal value (decimal or 0x hexadecimal, leading zeros or not), two real numbers of
// equal value (1.0, 1.00, 1e0 and 1; the words INFINITY and +INFINITY), or two dates (mm-dd-yyyy,
// or mm-dd-yy of the 1900s) or times (hh:mm:ss) of equal parts. A revision is compared as
// written, as revision 1.1 is not 1.10; a text in quotes too.
bool FieldValuesEqual(std::string_view a, std::string_view b, ValueKind kind = ValueKind::Value);
