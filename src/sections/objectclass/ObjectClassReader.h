#pragma once
// The one reader of the object class keywords: Revision, Object_Name, Object_Class_Code,
// MaxInst, the two instance counts, the four attribute and service lists and the
// Service_DescriptionN records, read into an ObjectClassEntry with their comments and the
// repairs announced in boxes. Every section that carries these keywords reads them through it
// and handles its own keywords beside it; ReadRows is the walk over a section's rows that they
// share.

#include "model/KeywordLines.h"

#include <functional>
#include <string>
#include <string_view>

class RowFields;
class NewEDSParser;
class ObjectClassEntry;
class Section;
struct KeywordRow;

// What a reader made of one keyword row.
enum class RowResult {
    NotRead,  // not a keyword of this reader
    Read,     // read (repairs announced)
    EndLoad,  // the file cannot be taken as it is: the box is shown, the load ends
};

class ObjectClassReader {
public:
    // Reads into entry for section; rules are ObjectClassRule bits (the empty-count rule of
    // [Keeper] and [Scheduling], Object_Name taken from the section).
    ObjectClassReader(Section& section, ObjectClassEntry& entry, unsigned rules);

    RowResult Read(const KeywordRow& row);

    // The walk over the rows of section: the comments of its header line go to header; a
    // keyword met twice (any case, vendor keywords too) ends the walk with its box; a keyword
    // that begins with a digit is a vendor's; every other row goes to read, and a row read
    // answers NotRead for is kept whole as a vendor-specific entry. False when the load ends.
    // The rows are read's own: a reader may take their texts over for what it keeps.
    static bool ReadRows(NewEDSParser* parser, Section& section, CommentPair& header,
                         const std::function<RowResult(KeywordRow&)>& read);

    // Whether keyword (any case) is stem followed by nothing or by a decimal digit: the form
    // of a numbered keyword whose N the caller reads from the rest.
    static bool IsNumberedKeyword(std::string_view keyword, std::string_view stem);

    // For readers that take texts over from the rows: the two comments of field (from 1) taken
    // out of fields into comments, in place of what it holds or, with join, joined onto it.
    static void TakeFieldComments(const RowFields& fields, int field, CommentPair& comments, bool join);

private:
    RowResult ReadValue(const KeywordRow& row, int slot);

    Section& m_section;
    ObjectClassEntry& m_entry;
    unsigned m_rules;
};
