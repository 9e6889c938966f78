/*
 * Reads EDS text into rows and answers lookups on them by section, keyword, position or selection
 * block. The three read methods end in ReadKept, which moves the bytes into the rows held by Impl;
 * the lookups then find the section row, then the entry row, and build their answer from it. Field
 * lists own their strings, while keyword rows, keyword lines and first fields are views into the
 * text the rows keep, so they must be used before the next read. The lookups within a selection
 * share WalkSelection and differ in how they treat the end of a block.
 */
#include "document/NewEDSParser.h"

#include "document/EDSRows.h"
#include "document/EDSTextReader.h"
#include "model/ContentHash.h"
#include "model/Host.h"
#include "model/LargePages.h"
#include "model/ReadRegularFile.h"
#include "model/TextUtil.h"

#include <fmt/format.h>

// What one read leaves behind. textSize is noted at the start of ReadKept, failedLine only when
// the text reader gives up.
struct NewEDSParser::Impl {
    EDSRows rows;
    size_t textSize = 0;
    uint32_t failedLine = 0;
};

namespace {

using SectionRow = EDSRows::SectionRow;
using EntryRow = EDSRows::EntryRow;

// Lets callers test one pointer: a list without strings is answered like a missing section or
// entry, as null.
std::unique_ptr<NewEDSFields> NullIfEmpty(std::unique_ptr<NewEDSFields> list)
{
    if (list->GetCount() == 0)
        return nullptr;
    return list;
}

// An entry as one item: keyword, comment before, comment after.
void AddEntryItem(const EDSRows& rows, const EntryRow& entry, NewEDSFields& list)
{
    const EDSRows::Comments& comments = rows.CommentsOf(entry);
    list.AddItemFrom(rows.Text(entry.keyword), rows.Text(comments.before), rows.Text(comments.after));
}

// The list is flat: each field takes three strings, its text, the comment before and the comment
// after, in that order.
void AppendFields(const EDSRows& rows, const EntryRow& entry, NewEDSFields& list)
{
    // Each text is made in place from the rows: most fields have no comments and many no text,
    // and those cost no copy at all.
    std::vector<std::string>& strings = list.Strings();
    // Three strings for each field: an entry with 4 fields added to an empty list reserves 12, so
    // the loop does not move strings already made.
    strings.reserve(strings.size() + 3 * size_t{entry.fieldCount});
    for (const EDSRows::FieldRow& field : rows.FieldsOf(entry)) {
        if (field.text.length > 0)
            strings.emplace_back(rows.Text(field.text));
        else
            strings.emplace_back();
        if (field.comments != EDSRows::kNoComments) {
            const EDSRows::Comments& comments = rows.CommentsOf(field);
            strings.emplace_back(rows.Text(comments.before));
            strings.emplace_back(rows.Text(comments.after));
        } else {
            // The two empty strings hold the places of the comments. Without them the next field
            // would no longer start three strings further on, and its text would be taken for a
            // comment.
            strings.emplace_back();
            strings.emplace_back();
        }
    }
}

// Builds the field list of one entry, or null when there is no entry.
std::unique_ptr<NewEDSFields> FieldsOf(const EDSRows& rows, const EntryRow* entry)
{
    // Takes the result of a search as it is, so that callers can pass an entry that was not found.
    if (!entry)
        return nullptr;
    auto list = std::make_unique<NewEDSFields>();
    AppendFields(rows, *entry, *list);
    return NullIfEmpty(std::move(list));
}

// How a selection lookup treats the entry that closes the block it is walking.
enum class BlockEnd {
    Stops,              // the walk ends there, the entry is not visited
    StopsAfterVisiting, // the entry is visited, then the walk ends
    DoesNotStop,        // the walk goes on to the end of the section
};

// These two names ask for the entries outside every block. They are compared exactly, unlike
// keywords: "selection" in small letters is taken as the name of a block.
bool IsOutsideSelection(const std::string& selection)
{
    return selection == "no Selection" || selection == "Selection";
}

// Only the beginning counts, so "Selection1" and "SelectionList" both open a block.
// "EndSelection1" does not, because it begins with "End".
bool OpensBlock(std::string_view keyword)
{
    return StartsWithNoCase(keyword, "Selection");
}

// EndSelection alone or followed by a number.
bool ClosesBlock(std::string_view keyword)
{
    constexpr std::string_view stem = "EndSelection";
    // The length is tested first, so that the character behind the stem is looked at only when
    // there is one. "EndSelection" and "EndSelection2" close a block, "EndSelectionA" does not;
    // characters after the first digit are not examined.
    return StartsWithNoCase(keyword, stem) && (keyword.size() == stem.size() || IsDigit(keyword[stem.size()]));
}

// The keyword test finds EndSelection anywhere in the keyword.
bool ClosesBlockLoosely(std::string_view keyword)
{
    constexpr std::string_view stem = "ENDSELECTION";
    size_t at = FindNoCase(keyword, stem);
    if (at == std::string_view::npos)
        return false;
    size_t after = at + stem.size();
    // As in ClosesBlock, the end of the keyword or a digit must follow the stem, but text may
    // stand before it: "MyEndSelection3" closes a block here and not there.
    return after == keyword.size() || IsDigit(keyword[after]);
}

// Visits, in file order, the entries of a section that a selection lookup considers: in
// named mode those after the block's opening entry (see BlockEnd), in outside mode those
// outside every block. visit answers false to end the walk.
template <class Visit>
void WalkSelection(const EDSRows& rows, const SectionRow& section, const std::string& selection, BlockEnd blockEnd,
                   bool looseEnd, Visit visit)
{
    auto closes = [looseEnd](std::string_view keyword) {
        return looseEnd ? ClosesBlockLoosely(keyword) : ClosesBlock(keyword);
    };
    // Outside mode does not look at blockEnd: the entries that open and close a block are both
    // left out. Of A, Selection1, B, EndSelection1, C it visits A and C.
    if (IsOutsideSelection(selection)) {
        bool inBlock = false;
        for (size_t i = 0; i < section.entryCount; ++i) {
            const EntryRow& entry = *rows.EntryAt(section, i);
            std::string_view keyword = rows.Text(entry.keyword);
            if (inBlock) {
                // Blocks do not nest: another Selection keyword within a block is passed over like
                // any entry, and the first closing keyword ends the block. The closing entry
                // itself is skipped by the continue.
                inBlock = !closes(keyword);
                continue;
            }
            if (OpensBlock(keyword)) {
                inBlock = true;
                continue;
            }
            if (!visit(entry))
                return;
        }
        return;
    }

    // Named mode. With Selection1, Param1, EndSelection1, Param2 and the name "Selection1", Stops
    // visits Param1, StopsAfterVisiting visits Param1 and EndSelection1, and DoesNotStop visits
    // all three entries behind the opening one.
    bool opened = false;
    for (size_t i = 0; i < section.entryCount; ++i) {
        const EntryRow& entry = *rows.EntryAt(section, i);
        std::string_view keyword = rows.Text(entry.keyword);
        if (!opened) {
            // The whole keyword must match, without regard to case, and the first match opens the
            // block. The opening entry is not visited; when nothing matches, the walk ends without
            // a visit.
            opened = EqualsNoCase(keyword, selection);
            continue;
        }
        bool closing = blockEnd != BlockEnd::DoesNotStop && closes(keyword);
        if (closing && blockEnd == BlockEnd::Stops)
            return;
        // The visit comes before the test of closing, which is what lets StopsAfterVisiting show
        // the closing entry to visit.
        if (!visit(entry) || closing)
            return;
    }
}

} // namespace

// Only the address of host is kept and later reads report through it, so host must outlive the
// parser's reads.
NewEDSParser::NewEDSParser(Host& host) : m_impl(std::make_unique<Impl>()), m_pHost(&host) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
NewEDSParser::~NewEDSParser() = default;

// A file that cannot be read is reported to the user and leaves hash and the rows of the last read
// as they were.
bool NewEDSParser::ReadFile(const std::string& path, uint64_t* hash)
{
    std::string bytes;
    std::string reason;
    if (!ReadRegularFile(path, bytes, reason)) {
        m_pHost->ShowMessage(fmt::format("The file {} could not be read:\n{}.", path, reason));
        return false;
    }
    // The hash must be taken before the bytes are moved into the rows. It is set even when the
    // text then turns out not to be readable as EDS.
    if (hash)
        *hash = ContentHash::Of(bytes);
    // A file is never larger than the rows take.
    return ReadKept(std::move(bytes));
}

bool NewEDSParser::ReadText(std::string_view text)
{
    // The size is checked before the copy, so that a refused text costs no memory.
    if (RefusedAsTooLarge(text.size()))
        return false;
    std::string bytes;
    ReserveWithLargePages(bytes, text.size());
    bytes.append(text);
    return ReadKept(std::move(bytes));
}

bool NewEDSParser::ReadBytes(std::string bytes)
{
    // The check stands first: bytes are moved on only when their size was accepted, and a refusal
    // leaves the earlier rows in place.
    return !RefusedAsTooLarge(bytes.size()) && ReadKept(std::move(bytes));
}

bool NewEDSParser::RefusedAsTooLarge(size_t size) const
{
    // A file that large is refused when it is read; only a text given in memory gets here.
    if (size <= EDSRows::kLargestText)
        return false;
    m_pHost->ShowMessage("The text could not be read:\nlarger than 1 GiB.");
    return true;
}

// The common end of all reads. The size is noted before the move, after which bytes no longer
// tells it, and it stays noted when the read fails.
bool NewEDSParser::ReadKept(std::string bytes)
{
    // The rows keep the bytes read rather than a copy of them.
    m_impl->textSize = bytes.size();
    EDSTextReader reader(*m_pHost, m_impl->rows);
    if (reader.Read(std::move(bytes)))
        return true;
    // The reader lives only for this call, so the line where it stopped is copied out for
    // GetFailedLine.
    m_impl->failedLine = reader.LineNumber();
    return false;
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetSectionList() const
{
    const EDSRows& rows = m_impl->rows;
    auto list = std::make_unique<NewEDSFields>();
    const auto& sections = rows.Sections();
    // The first row holds what stands before the first header.
    for (size_t i = 1; i < sections.size(); ++i) {
        // The first character is dropped and every closing bracket erased, so "[Params]" is shown
        // as "Params". substr needs a name of at least one character.
        std::string shown(rows.Text(sections[i].name).substr(1));
        std::erase(shown, ']');
        list->AddItem(std::move(shown), rows.String(sections[i].before), rows.String(sections[i].after));
    }
    return NullIfEmpty(std::move(list));
}

bool NewEDSParser::SectionExists(std::string_view section) const
{
    return m_impl->rows.FindSection(section) != nullptr;
}

bool NewEDSParser::GetSectionComments(const std::string& section, std::string& before, std::string& behind) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    // Both texts are overwritten in any case, so a missing section leaves nothing of the caller's
    // earlier values.
    before = row ? rows.String(row->before) : std::string();
    behind = row ? rows.String(row->after) : std::string();
    return row != nullptr;
}

int NewEDSParser::GetEntryCount(const std::string& section) const
{
    const SectionRow* row = m_impl->rows.FindSection(section);
    // 0 stands for a missing section as well as for one without entries; SectionExists tells them
    // apart.
    return row ? static_cast<int>(row->entryCount) : 0;
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetSectionEntries(const std::string& section) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    if (!row)
        return nullptr;
    auto list = std::make_unique<NewEDSFields>();
    // One item for each entry in file order, so a keyword that occurs twice is listed twice. The
    // fields are not part of the list.
    for (size_t i = 0; i < row->entryCount; ++i) {
        const EntryRow& entry = *rows.EntryAt(*row, i);
        AddEntryItem(rows, entry, *list);
    }
    return NullIfEmpty(std::move(list));
}

bool NewEDSParser::KeywordExists(const std::string& section, const std::string& keyword) const
{
    const SectionRow* row = m_impl->rows.FindSection(section);
    return row && m_impl->rows.FindEntry(*row, keyword);
}

bool NewEDSParser::AnyKeywordExists(const std::string& section, std::initializer_list<std::string_view> keywords) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    // One pass over the entries tests all sought keywords, instead of one search for each. The
    // test of row in the condition makes a missing section answer false.
    for (size_t i = 0; row && i < row->entryCount; ++i) {
        std::string_view keyword = rows.Text(rows.EntryAt(*row, i)->keyword);
        // Keywords of another length are told apart without a call.
        for (std::string_view sought : keywords)
            if (keyword.size() == sought.size() && EqualsNoCase(keyword, sought))
                return true;
    }
    return false;
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetEntryAt(const std::string& section, int position) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    // Positions count from 1. Anything below must be refused before the cast, since 0 would wrap
    // to a huge index; a position past the end comes back from EntryAt as null.
    if (!row || position < 1)
        return nullptr;
    const EntryRow* entry = rows.EntryAt(*row, static_cast<size_t>(position) - 1);
    if (!entry)
        return nullptr;
    auto list = std::make_unique<NewEDSFields>();
    AddEntryItem(rows, *entry, *list);
    return list;
}

int NewEDSParser::FindEntryPosition(const std::string& section, const std::string& keyword, int occurrence) const
{
    const SectionRow* row = m_impl->rows.FindSection(section);
    // A missing section gives 0, which the lookups by position refuse.
    return row ? static_cast<int>(m_impl->rows.FindEntryPosition(*row, keyword, occurrence)) : 0;
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetEntryFields(const std::string& section, const std::string& keyword,
                                                           int occurrence) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    // Null has three causes here: no such section, no such occurrence of the keyword, or an entry
    // without fields.
    return row ? FieldsOf(rows, rows.FindEntry(*row, keyword, occurrence)) : nullptr;
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetEntryFieldsAt(const std::string& section, int position) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    if (!row || position < 1)
        return nullptr;
    return FieldsOf(rows, rows.EntryAt(*row, static_cast<size_t>(position) - 1));
}

std::vector<std::string_view> NewEDSParser::GetFirstFields(const std::string& section) const
{
    const EDSRows& rows = m_impl->rows;
    std::vector<std::string_view> firsts;
    const SectionRow* row = rows.FindSection(section);
    for (size_t i = 0; row && i < row->entryCount; ++i) {
        const auto fields = rows.FieldsOf(*rows.EntryAt(*row, i));
        // Entries without fields are left out, so an index in the result need not match the
        // position of the entry.
        if (!fields.empty())
            firsts.push_back(rows.Text(fields.front().text));
    }
    return firsts;
}

std::vector<KeywordRow> NewEDSParser::GetKeywordRows(const std::string& section) const
{
    const EDSRows& rows = m_impl->rows;
    std::vector<KeywordRow> list;
    const SectionRow* row = rows.FindSection(section);
    if (!row)
        return list;
    list.reserve(row->entryCount);
    for (size_t i = 0; i < row->entryCount; ++i) {
        const EntryRow& entry = *rows.EntryAt(*row, i);
        // Each row is made with its texts in one step: most keywords are short and most have no
        // comments, so that nothing is filled in twice.
        std::string_view before;
        std::string_view behind;
        // Without comments both views stay empty, and the comment table is not looked at.
        if (entry.comments != EDSRows::kNoComments) {
            const EDSRows::Comments& comments = rows.CommentsOf(entry);
            before = rows.Text(comments.before);
            behind = rows.Text(comments.after);
        }
        // The index from 0 becomes the position from 1 that GetEntryAt and GetEntryFieldsAt take.
        list.emplace_back(static_cast<int>(i) + 1, rows.Text(entry.keyword), before, behind,
                          RowFields(rows, rows.FieldsOf(entry)));
    }
    return list;
}

const EDSRows& NewEDSParser::GetRows() const
{
    return m_impl->rows;
}

int NewEDSParser::GetFieldCount(const std::string& section, const std::string& keyword) const
{
    const SectionRow* row = m_impl->rows.FindSection(section);
    const EntryRow* entry = row ? m_impl->rows.FindEntry(*row, keyword) : nullptr;
    return entry ? static_cast<int>(entry->fieldCount) : 0;
}

bool NewEDSParser::GetField(int index, const std::string& section, const std::string& keyword,
                            std::string& text) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    const EntryRow* entry = row ? rows.FindEntry(*row, keyword) : nullptr;
    // index counts from 0, unlike the positions elsewhere. A negative one must be refused before
    // the cast to size_t; when the answer is false, text is left untouched.
    if (!entry || index < 0)
        return false;
    const EDSRows::FieldRow* field = rows.FieldAt(*entry, static_cast<size_t>(index));
    if (!field)
        return false;
    text = rows.String(field->text);
    return true;
}

std::string NewEDSParser::GetEndComment() const
{
    return m_impl->rows.EndComment();
}

size_t NewEDSParser::GetTextSize() const
{
    return m_impl->textSize;
}

std::string_view NewEDSParser::GetTextRead() const
{
    return m_impl->rows.TextRead();
}

// Shared ownership without the type: a holder can keep the texts without knowing how the rows
// store them.
std::shared_ptr<const void> NewEDSParser::GetReadTexts() const
{
    return m_impl->rows.Texts();
}

uint32_t NewEDSParser::GetSectionLine(std::string_view section) const
{
    const SectionRow* row = m_impl->rows.FindSection(section);
    // 0 stands for a section that is not there.
    return row ? row->line : 0;
}

std::vector<NewEDSParser::KeywordLine> NewEDSParser::GetKeywordLines(std::string_view section) const
{
    const EDSRows& rows = m_impl->rows;
    std::vector<KeywordLine> lines;
    const SectionRow* row = rows.FindSection(section);
    if (!row)
        return lines;
    lines.reserve(row->entryCount);
    for (size_t i = 0; i < row->entryCount; ++i) {
        const EntryRow& entry = *rows.EntryAt(*row, i);
        // The keyword is a view into the text read, so the lines must be used while the rows still
        // hold it.
        lines.push_back({rows.Text(entry.keyword), entry.line});
    }
    return lines;
}

uint32_t NewEDSParser::GetFailedLine() const
{
    return m_impl->failedLine;
}

void NewEDSParser::ReleaseRows()
{
    m_impl->rows.ReleaseFields();
}

void NewEDSParser::ReleaseRowsExcept(std::span<const std::string_view> sections)
{
    EDSRows& rows = m_impl->rows;
    std::vector<size_t> kept;
    // The rows take indexes, so each row found is turned into its distance from the first: the
    // third row gives 2. Names that are not found are passed over.
    for (std::string_view section : sections)
        if (const SectionRow* row = rows.FindSection(section))
            kept.push_back(static_cast<size_t>(row - rows.Sections().data()));
    rows.ReleaseFieldsExcept(kept);
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetSectionEntriesInSelection(const std::string& section,
                                                                         const std::string& selection) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    if (!row)
        return nullptr;
    auto list = std::make_unique<NewEDSFields>();
    // The closing entry is left out of the list. An unknown selection and an empty block both
    // leave the list empty and so answer null.
    WalkSelection(rows, *row, selection, BlockEnd::Stops, false, [&](const EntryRow& entry) {
        AddEntryItem(rows, entry, *list);
        return true;
    });
    return NullIfEmpty(std::move(list));
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetVariantIOSelectionEntries(const std::string& selection) const
{
    return GetSectionEntriesInSelection("Variant_IO_Info", selection);
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetEntryFieldsInSelection(const std::string& section,
                                                                      const std::string& selection,
                                                                      const std::string& keyword,
                                                                      int occurrence) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection(section);
    if (!row)
        return nullptr;
    const EntryRow* found = nullptr;
    int matches = 0;
    // The walk does not stop at the end of the block, so a keyword behind EndSelection is found
    // too when the block has too few matches.
    WalkSelection(rows, *row, selection, BlockEnd::DoesNotStop, false, [&](const EntryRow& entry) {
        // Matches are counted from 1 and only on equal keywords: for occurrence 2 of Param1 among
        // Param1, Param2, Param1 the third entry is taken. An occurrence below 1 finds nothing.
        if (EqualsNoCase(rows.Text(entry.keyword), keyword) && ++matches == occurrence)
            found = &entry;
        return found == nullptr;
    });
    return FieldsOf(rows, found);
}

std::unique_ptr<NewEDSFields> NewEDSParser::GetVariantIOSelectionEntryFields(const std::string& selection,
                                                                             const std::string& keyword,
                                                                             int occurrence) const
{
    return GetEntryFieldsInSelection("Variant_IO_Info", selection, keyword, occurrence);
}

bool NewEDSParser::VariantIOSelectionKeywordExists(const std::string& selection, const std::string& keyword) const
{
    const EDSRows& rows = m_impl->rows;
    const SectionRow* row = rows.FindSection("Variant_IO_Info");
    if (!row)
        return false;
    bool found = false;
    // The closing entry is visited as well, so asking for the block's own EndSelection keyword
    // answers true. The loose test also ends the block at a keyword that only contains
    // EndSelection.
    WalkSelection(rows, *row, selection, BlockEnd::StopsAfterVisiting, true, [&](const EntryRow& entry) {
        // Each visit overwrites found, but a match ends the walk at once, so a later entry cannot
        // undo it.
        found = EqualsNoCase(rows.Text(entry.keyword), keyword);
        return !found;
    });
    return found;
}
