#pragma once
// What an EDS file is read into: sections holding entries holding fields, in file order,
// each with the comment before it and the comment after it, plus the end comment. The rows
// keep a copy of the text read, and a text that stands in it as written (nearly every field
// and keyword) is its place in that copy; the texts made apart from it (joined comments, a
// field from which a comment was left out) live in one pool. A file of many megabytes costs
// a few large allocations, and every section has an index of its keywords (upper-cased) so
// that lookups need not scan.
//
// Section row 0 holds whatever stands before the first header (stray fields and keywords);
// it has an empty name and no lookup by name finds it.
//
// The index of a section's keywords is made when the section is first looked up by keyword:
// most sections are only walked row by row.
//
// The text read and the pool are held together apart from the rows, so that a document whose
// items keep places in them can keep them when the rows go (see Texts()).
//
// Places and row numbers take 32 bits, so that the rows of a large file stay small: the text
// read is at most 1 GiB, and the pool at most twice as large (a line feed becomes CR LF in a
// comment) and a few dozen bytes. A place in the pool counts on from the end of the text read.

#include "model/ReadRegularFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class EDSRows {
public:
    using Index = uint32_t;
    // The largest text the rows take: the largest file the program reads.
    static constexpr size_t kLargestText = kLargestReadableFile;

    struct TextRef {
        Index offset = 0;
        Index length = 0;
    };
    // The comment before an item and the comment after it. Few fields and entries have one, so
    // theirs are kept apart from the rows, which stay small: a large file has millions of rows.
    struct Comments {
        TextRef before;
        TextRef after;
    };
    static constexpr Index kNoComments = UINT32_MAX;
    struct FieldRow {
        TextRef text;
        Index comments = kNoComments;
    };
    struct EntryRow {
        TextRef keyword;
        Index comments = kNoComments;
        Index firstField = 0;
        Index fieldCount = 0;
        // The line (from 1) of the keyword; 0 for the entry a field before any keyword gets.
        Index line = 0;
    };
    // The positions of the entries of one keyword: a keyword met once (nearly all of them)
    // costs no list of its own.
    struct KeywordPositions {
        size_t first = 0;
        std::vector<size_t> further;

        size_t Count() const { return 1 + further.size(); }
        // The occurrence-th (from 0, below Count()).
        size_t At(size_t occurrence) const { return occurrence == 0 ? first : further[occurrence - 1]; }
    };
    // Hash and equality of texts without regard to case, so that a lookup takes the text as
    // given and makes no upper-cased copy of it.
    struct NoCaseHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept;
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    // Keyword (compared without regard to case) -> positions (within the section, from 0) of
    // its entries.
    using KeywordIndex = std::unordered_map<std::string, KeywordPositions, NoCaseHash, NoCaseEqual>;
    struct SectionRow {
        TextRef name; // as read, brackets included
        TextRef before;
        TextRef after;
        // The line (from 1) where the header begins; 0 for the part before the first header.
        Index line = 0;
        size_t firstEntry = 0;
        size_t entryCount = 0;
        // Made when the section is first looked up by keyword (see KeywordsOf).
        mutable std::optional<KeywordIndex> keywords;
    };

    EDSRows() { Clear(); }

    void Clear();
    // Starts the rows of the text about to be read (of at most kLargestText bytes): keeps it
    // (a file read is handed over, not copied) and makes room for the rows, so that a large
    // file is not copied around while it is read.
    void Begin(std::string text);
    // Gives the rows of a large text the room the whole text asks at the density of its first
    // read bytes: called a few times while reading, it makes them about as large as they end,
    // with few copies. A small text's rows have their room from Begin.
    void FitRoom(size_t read);
    // The text given to Begin, as the rows keep it.
    std::string_view TextRead() const { return m_texts->read; }
    // The text read and the pool, which every Text() answer is a place in, for whoever keeps
    // such places beyond the rows. They stay as they are once reading is over; reading again
    // starts new ones.
    std::shared_ptr<const void> Texts() const { return m_texts; }

    // The piece [offset, offset + length) of the text given to Begin.
    static TextRef Place(size_t offset, size_t length)
    {
        return length == 0 ? TextRef{} : TextRef{static_cast<Index>(offset), static_cast<Index>(length)};
    }
    // A text made apart from the text read, copied into the pool.
    TextRef Store(std::string_view text);
    // count line breaks (CR LF) in a row: what empty lines between items make of the comment
    // before the next item. Up to a few dozen they are all one text of the pool.
    TextRef LineBreaks(size_t count)
    {
        if (count == 0)
            return {};
        return count <= kSharedLineBreaks && m_lineBreaks.length > 0
                   ? TextRef{m_lineBreaks.offset, static_cast<Index>(2 * count)}
                   : StoreLineBreaks(count);
    }

    // Building, in file order. An entry goes into the last section, a field into the last
    // entry (a field before any keyword gets an entry with an empty keyword). before is the
    // comment before the item, as the rows keep it.
    size_t AddSection(TextRef name, TextRef before, Index line);
    size_t AddEntry(TextRef keyword, TextRef before, Index line)
    {
        SectionRow& section = m_sections.back();
        m_entries.push_back({keyword, before.length > 0 ? NewComments({before, {}}) : kNoComments,
                             static_cast<Index>(m_fields.size()), 0, line});
        ++section.entryCount;
        section.keywords.reset();
        return m_entries.size() - 1;
    }
    // Called for every field read: inline, so that it costs no call.
    size_t AddField(TextRef text, TextRef before)
    {
        if (m_sections.back().entryCount == 0)
            AddEntry({}, {}, 0);
        m_fields.push_back({text, before.length > 0 ? NewComments({before, {}}) : kNoComments});
        ++m_entries.back().fieldCount;
        return m_fields.size() - 1;
    }
    // A field of the entry of the field added last, with no comment before it: what most fields
    // of a list are.
    void AddNextField(TextRef text)
    {
        m_fields.push_back({text, kNoComments});
        ++m_entries.back().fieldCount;
    }
    // The comment after the field added last, when it has one (after is not empty).
    void SetLastFieldCommentAfter(TextRef after)
    {
        FieldRow& row = m_fields.back();
        if (row.comments == kNoComments)
            row.comments = NewComments({{}, after});
        else
            m_comments[row.comments].after = after;
    }
    void SetSectionCommentAfter(size_t section, TextRef after);
    void SetEntryCommentAfter(size_t entry, TextRef after);
    void SetFieldCommentAfter(size_t field, TextRef after);
    void SetEndComment(TextRef comment) { m_endComment = comment; }

    // Lets go of what only building the document from the rows needs, memory and all: the
    // fields, the comments of entries and fields, and the keyword indexes. The sections stay,
    // and of each entry its keyword and line; every lookup then answers as for entries without
    // fields or comments. The texts (TextRead(), Texts()) stay as they are.
    void ReleaseFields();
    // The same for every section but the kept ones (positions in Sections()): their fields and
    // comments stay as they are, in rows of their own, and the room of all the others' goes.
    // Views into the rows (FieldsOf) made before are no longer valid.
    void ReleaseFieldsExcept(std::span<const size_t> keptSections);

    // The section whose bracketed name equals name without regard to case, or null.
    const SectionRow* FindSectionByName(std::string_view bracketedName) const;
    // The same for a name given without brackets, as the lookups take it.
    const SectionRow* FindSection(std::string_view section) const;

    // Sections in file order; the first is the part before the first header.
    const std::vector<SectionRow>& Sections() const { return m_sections; }
    // How many entry and field rows there are (the last added is one less).
    size_t EntryRowCount() const { return m_entries.size(); }
    size_t FieldRowCount() const { return m_fields.size(); }
    // The position-th entry (from 0) of a section; null outside the section.
    const EntryRow* EntryAt(const SectionRow& section, size_t position) const
    {
        return position < section.entryCount ? &m_entries[section.firstEntry + position] : nullptr;
    }
    // The place (from 1) among the section's entries of the occurrence-th entry (from 1) with
    // that keyword; 0 when there is none.
    size_t FindEntryPosition(const SectionRow& section, std::string_view keyword, int occurrence = 1) const;
    // The occurrence-th entry (from 1) of the section with that keyword, or null.
    const EntryRow* FindEntry(const SectionRow& section, std::string_view keyword, int occurrence = 1) const;
    const FieldRow* FieldAt(const EntryRow& entry, size_t index) const;
    // The fields of an entry in file order.
    std::span<const FieldRow> FieldsOf(const EntryRow& entry) const
    {
        return std::span<const FieldRow>(m_fields).subspan(entry.firstField, entry.fieldCount);
    }
    // The comments of a field or an entry; both empty when it has none.
    const Comments& CommentsOf(const FieldRow& field) const { return CommentsAt(field.comments); }
    const Comments& CommentsOf(const EntryRow& entry) const { return CommentsAt(entry.comments); }

    std::string_view Text(TextRef ref) const
    {
        const std::string& read = m_texts->read;
        if (ref.offset < read.size())
            return std::string_view(read).substr(ref.offset, ref.length);
        return std::string_view(m_texts->pool).substr(ref.offset - read.size(), ref.length);
    }
    std::string String(TextRef ref) const { return std::string(Text(ref)); }
    std::string EndComment() const { return String(m_endComment); }

private:
    static constexpr size_t kSharedLineBreaks = 32;
    TextRef StoreLineBreaks(size_t count);
    // Room in the pool for more bytes: a pool that outgrows its room grows by half, not twice,
    // so that a file of long comments keeps less room it never writes.
    void RoomInPool(size_t more);

    const KeywordIndex& KeywordsOf(const SectionRow& section) const;
    const Comments& CommentsAt(Index index) const;
    // The comments of the row that holds index, made for it when it has none yet.
    Comments& CommentsFor(Index& index)
    {
        if (index == kNoComments)
            index = NewComments({});
        return m_comments[index];
    }
    // Adds comments for a row that has none; answers their index.
    Index NewComments(Comments comments)
    {
        m_comments.push_back(comments);
        return static_cast<Index>(m_comments.size() - 1);
    }

    // The text read, and the texts made apart from it.
    struct ReadTexts {
        std::string read;
        std::string pool;
    };
    std::shared_ptr<ReadTexts> m_texts;
    std::vector<SectionRow> m_sections;
    std::vector<EntryRow> m_entries;
    std::vector<FieldRow> m_fields;
    std::vector<Comments> m_comments;
    // Name without its brackets (compared without regard to case) -> section position.
    std::unordered_map<std::string, size_t, NoCaseHash, NoCaseEqual> m_sectionsByName;
    TextRef m_endComment;
    // kSharedLineBreaks line breaks in the pool, once LineBreaks has been asked for some.
    TextRef m_lineBreaks;
};
