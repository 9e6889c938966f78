#pragma once
// The EDS file reader. One pass over the file turns it into rows: one per section header,
// one per keyword entry and one per field, each with the comment before and the comment after
// it, plus the comment after the last item (the end comment). The reader knows nothing of the
// meaning of sections or keywords; the document and the sections read the file only through
// the lookups below.
//
// Section arguments are names without brackets, compared with the names as read without
// regard to case; keywords are compared without regard to case too. List lookups answer a
// new list, or null when there is nothing to list.

#include "document/KeywordRows.h"
#include "model/NewEDSFields.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Host;

class NewEDSParser {
public:
    explicit NewEDSParser(Host& host);
    ~NewEDSParser();
    NewEDSParser(const NewEDSParser&) = delete;
    NewEDSParser& operator=(const NewEDSParser&) = delete;

    // Reads one file. False after a failure that has been told to the user through the host.
    // With hash, the ContentHash of the bytes read goes there.
    bool ReadFile(const std::string& path, uint64_t* hash = nullptr);
    // Reads the bytes of a file already in memory, with the same rules and messages.
    bool ReadText(std::string_view text);
    // The same for bytes handed over: the parser keeps them rather than a copy.
    bool ReadBytes(std::string bytes);

    // One item per section in file order: the name without its brackets, the comment before
    // the header and the comment after it.
    std::unique_ptr<NewEDSFields> GetSectionList() const;
    bool SectionExists(std::string_view section) const;
    // The comment before the header of the section and the comment after it; false, and both
    // empty, when the file has no such section.
    bool GetSectionComments(const std::string& section, std::string& before, std::string& behind) const;
    int GetEntryCount(const std::string& section) const;
    // One item per entry of the section in file order: keyword, comment before the keyword,
    // comment after its "=".
    std::unique_ptr<NewEDSFields> GetSectionEntries(const std::string& section) const;
    bool KeywordExists(const std::string& section, const std::string& keyword) const;
    // Whether the section has an entry of one of keywords, in one pass over its entries (no
    // keyword index is made for a few questions).
    bool AnyKeywordExists(const std::string& section, std::initializer_list<std::string_view> keywords) const;
    // The position-th entry (from 1) of the section as one item: keyword, comment before the
    // keyword, comment after its "=". Null outside the section.
    std::unique_ptr<NewEDSFields> GetEntryAt(const std::string& section, int position) const;
    // The place (from 1) of the occurrence-th entry of the section with that keyword; 0 when
    // there is none.
    int FindEntryPosition(const std::string& section, const std::string& keyword, int occurrence = 1) const;
    // The fields of the occurrence-th entry (from 1) of the section with that keyword: field
    // text, comment before, comment after.
    std::unique_ptr<NewEDSFields> GetEntryFields(const std::string& section, const std::string& keyword,
                                                 int occurrence = 1) const;
    // The fields of the position-th entry (from 1) of the section, whatever its keyword.
    std::unique_ptr<NewEDSFields> GetEntryFieldsAt(const std::string& section, int position) const;
    // The text of the first field of each entry of the section that has fields, in file order:
    // views into the text read, valid until the parser reads again or goes.
    std::vector<std::string_view> GetFirstFields(const std::string& section) const;
    // Every entry of the section in file order, each with its fields and comments; empty when
    // the file has no such section.
    std::vector<KeywordRow> GetKeywordRows(const std::string& section) const;
    int GetFieldCount(const std::string& section, const std::string& keyword) const;
    // The text of field index (from 0) of the first entry with that keyword. False, and text
    // unchanged, when there is no such entry or field.
    bool GetField(int index, const std::string& section, const std::string& keyword, std::string& text) const;
    std::string GetEndComment() const;
    // The size in bytes of the text read.
    size_t GetTextSize() const;
    // The bytes read, as the parser keeps them: valid until it reads again or goes.
    std::string_view GetTextRead() const;
    // The rows read, for a section reader that walks its fields itself: valid until the parser
    // reads again, lets go of its rows or goes.
    const EDSRows& GetRows() const;
    // The text read, which every text a lookup answers is a place in, for a document whose items
    // keep such places (EDSDocument::KeepText). It stays when the parser reads again or goes.
    std::shared_ptr<const void> GetReadTexts() const;

    // Where things stand in the file, by line (from 1). The line of the section's header, 0
    // when the file has no such section.
    uint32_t GetSectionLine(std::string_view section) const;
    struct KeywordLine {
        // A view into the text read, valid until the parser reads again or goes.
        std::string_view keyword;
        uint32_t line = 0;
    };
    // The keyword of every entry of the section in file order, with the line it stands on.
    std::vector<KeywordLine> GetKeywordLines(std::string_view section) const;
    // After a failed read: the line at which reading stopped.
    uint32_t GetFailedLine() const;

    // Once a document is built from the rows: lets go of their fields and comments (the bulk of
    // them), so that what follows (the check, the save) reuses that memory. Where things stand
    // (the lines above), the sections, the keywords of the entries and the texts stay; a lookup
    // of fields or comments then finds none.
    void ReleaseRows();
    // The same for every section but the named ones (names without brackets): what the sections
    // still to be built from the rows need stays, the rest goes.
    void ReleaseRowsExcept(std::span<const std::string_view> sections);

    // Selection blocks: selection is the keyword of a block's opening entry (SelectionN), or
    // "no Selection" (also "Selection") for the entries outside every block.
    std::unique_ptr<NewEDSFields> GetSectionEntriesInSelection(const std::string& section,
                                                               const std::string& selection) const;
    std::unique_ptr<NewEDSFields> GetVariantIOSelectionEntries(const std::string& selection) const;
    std::unique_ptr<NewEDSFields> GetEntryFieldsInSelection(const std::string& section, const std::string& selection,
                                                            const std::string& keyword, int occurrence = 1) const;
    std::unique_ptr<NewEDSFields> GetVariantIOSelectionEntryFields(const std::string& selection,
                                                                   const std::string& keyword,
                                                                   int occurrence = 1) const;
    bool VariantIOSelectionKeywordExists(const std::string& selection, const std::string& keyword) const;

private:
    // Tells the user about a text in memory larger than the rows take.
    bool RefusedAsTooLarge(size_t size) const;
    // Reads bytes of at most the largest size the rows take.
    bool ReadKept(std::string bytes);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    Host* m_pHost;
};
