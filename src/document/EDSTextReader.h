#pragma once
// One pass over the bytes of an EDS file that fills EDSRows. It fixes the lexical form of
// the format (section headers, keywords, plain, quoted and brace-grouped fields, comments),
// refuses what it cannot read with one message, and gives every comment line to the item
// above or below it by its column. Any input is safe: the reader never looks past the end of
// the bytes and every loop consumes at least one byte.

#include "document/EDSRows.h"
#include "document/PendingCommentLines.h"
#include "model/TextUtil.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Host;

class EDSTextReader {
public:
    EDSTextReader(Host& host, EDSRows& rows);

    // Starts the rows anew and reads text into them (a reader reads one text); the rows keep
    // the text. True when the whole text was read; false after a failure told through the host.
    bool Read(std::string text);
    // The line (from 1) being read: after a failed read, the line at which reading stopped.
    uint32_t LineNumber() const { return m_lineNumber; }

private:
    enum class State { Start, BetweenEntries, FieldList };
    enum class NextItem { Header, Keyword, Field, EndOfFile };
    enum class FieldEnd { Comma, Semicolon, Quote, EndOfFile, Failed };
    enum class ItemAbove { None, Section, Entry, Field };

    // Text taken from the file for a header, a keyword or a field. While it is one piece of the
    // file as written (nearly always), only its place is kept; it is copied once a byte is left
    // out.
    class TakenText {
    public:
        // file is the reader's view of the text being read.
        explicit TakenText(const std::string_view& file) : m_file(file) {}
        // Empty text that starts at start.
        void Reset(size_t start)
        {
            m_start = start;
            m_length = 0;
            m_copied = false;
        }
        // Adds the bytes [from, from + length) of the file.
        void Append(size_t from, size_t length)
        {
            if (!m_copied && from == m_start + m_length)
                m_length += length;
            else
                AppendApart(from, length);
        }
        std::string_view View() const
        {
            return m_copied ? std::string_view(m_copy) : m_file.substr(m_start, m_length);
        }
        // The text as the rows keep it: its place in the file, or a copy.
        EDSRows::TextRef KeptIn(EDSRows& rows) const
        {
            return m_copied ? rows.Store(m_copy) : EDSRows::Place(m_start, m_length);
        }

    private:
        void AppendApart(size_t from, size_t length);

        const std::string_view& m_file;
        size_t m_start = 0;
        size_t m_length = 0;
        bool m_copied = false;
        // The text once copied; kept from text to text, so that its room is made once.
        std::string m_copy;
    };

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }
    char Take();
    void TakeBlank();
    // Takes the next byte and adds it to text.
    char TakeInto(TakenText& text)
    {
        text.Append(m_pos, 1);
        return Take();
    }
    // Appends the bytes up to the first one of stops (or the end) to text and takes them.
    void TakeRun(const bool (&stops)[256], TakenText& text);
    // Appends the bytes up to end, none of them a line feed, to text and takes them.
    void TakeRunTo(size_t end, TakenText& text);
    // Takes the bytes up to end, none of them a line feed, as text of the line.
    void PassTo(size_t end)
    {
        m_pos = end;
        m_textEnd = end;
    }

    // At the "$" of a comment that cannot be kept (just taken): drops the rest of its line
    // and notes the comment for the notice at the end. inName: it stands inside a header or
    // keyword, whose item is named once the whole name is read (PlaceRemovedComments).
    void DropRestOfLine(bool inName = false);
    // The comments dropped since the last call stood in the current section and keyword.
    void PlaceRemovedComments();
    // Tells how much of the text has been read, whenever that percentage goes up.
    void ShowProgress()
    {
        if (m_pos >= m_nextProgressAt)
            ShowPercentage();
    }
    void ShowPercentage();
    void ShowPercentageAt(size_t pos);
    void SkipBlanks();
    // The width of the current line up to pos while nothing but blanks stands on it (tabs to
    // the next multiple of 8, carriage returns not counted); kBehindText once anything else
    // does.
    size_t ColumnAt(size_t pos) const
    {
        if (m_textEnd > m_lineStart)
            return kBehindText;
        return pos == m_lineStart ? 0 : IndentWidth(pos);
    }
    static constexpr size_t kBehindText = SIZE_MAX;
    // The width of the blanks from the start of the line to pos.
    size_t IndentWidth(size_t pos) const;

    void ReadCommentLine();
    static size_t IndentOfLastComment(std::string_view rest);
    bool ReadHeader();
    bool ReadKeyword();
    // Whether keyword repeats the one before it in the section, which fails the reading. A
    // repeated keyword further apart is legal (several entries of one kind); the same keyword
    // twice in a row is a typing error the file cannot mean.
    bool IsRepeatedKeyword(std::string_view keyword)
    {
        return m_keywordInSection && m_keyword.length == keyword.size() && EqualsNoCase(Keyword(), keyword) &&
               FailRepeatedKeyword(keyword);
    }
    bool FailRepeatedKeyword(std::string_view keyword);
    void StartEntry(EDSRows::TextRef keyword, uint32_t line);
    // After the "=" of a keyword just started: its fields, when they follow at once.
    bool ReadFieldsAfterKeyword();
    // The fields of a keyword from the next one on, as long as they follow one another: up to
    // its ";", a comment line or the end of the text.
    bool ReadFields();
    // At the "$" of a comment behind a field on its line: when the line ends in a line feed and
    // the next line holds the next item, the comment goes to the field alone. Answers the place
    // of that line feed, the place where the next item begins and the comment as the rows keep
    // it; false, and nothing taken, when the comment has to wait with the lines after it.
    bool CommentAloneBehind(size_t dollar, size_t& lineFeed, size_t& nextItem, EDSRows::TextRef& comment);
    // The end of the plain run of a value that begins at pos.
    size_t PlainRunEnd(size_t pos) const;
    // Reads a value from its first byte on (the field's text is empty before it).
    FieldEnd ReadValue(TakenText& text);
    FieldEnd ReadPlain(TakenText& text);
    FieldEnd ReadQuoted(TakenText& text);
    FieldEnd ReadBraceGroup(TakenText& text);
    FieldEnd ReadAfterValue(const TakenText& text, bool quoteOpensPiece);
    void ShowWideStringNotice();
    bool Finish();

    // Gives the comment lines met since the item above to it and to the next item.
    void AttachComments(NextItem next)
    {
        // Nearly always the line of the item above just ended: nothing to give to anyone.
        if (m_pending.HoldsNothing()) {
            m_pending.ClearEmptyLines();
            m_commentBefore = {};
        } else if (m_pending.HoldsEmptyLinesOnly()) {
            GiveEmptyLines(next);
        } else {
            GiveCommentLines(next);
        }
    }
    // Empty lines alone (two line feeds or more since the item above): the next item's comment
    // before is line breaks. The first ends the line of the item above; before a header and
    // at the end of the text the next one goes too.
    void GiveEmptyLines(NextItem next)
    {
        const bool headerOrEnd = next == NextItem::Header || next == NextItem::EndOfFile;
        const size_t dropped = size_t{m_headerRead || !headerOrEnd} + size_t{headerOrEnd};
        const size_t count = m_pending.EmptyLineCount();
        m_commentBefore = count > dropped ? m_rows.LineBreaks(count - dropped) : EDSRows::TextRef{};
        m_pending.ClearEmptyLines();
    }
    void GiveCommentLines(NextItem next);
    // The column at which the next item begins. Whenever lines wait, a line feed was taken
    // since they came and nothing but blanks since: it is the width of the line so far.
    size_t NextItemColumn(NextItem next) const;
    void SetCommentAfterOfItemAbove(EDSRows::TextRef comment);

    std::string_view SectionName() const { return m_rows.Text(m_section); }
    std::string_view Keyword() const { return m_rows.Text(m_keyword); }

    bool Fail(const std::string& message);
    FieldEnd FailField(std::string_view text);
    // A field list that the end of the text leaves open.
    bool FailOpenFieldList();
    std::string Location(std::string_view keyword) const;

    Host& m_host;
    EDSRows& m_rows;

    std::string_view m_text;
    size_t m_pos = 0;
    // Where the shown percentage of the text read goes up next, and the text that shows it
    // (kept, so that its room is made once).
    uint64_t m_nextProgressAt = 0;
    // The next percentage at which the rows' room is fitted to the text read (see FitRoom).
    uint64_t m_nextFitPercent = kFitEvery;
    static constexpr uint64_t kFitEvery = 25;
    std::string m_progressText;

    // Where the current line starts, and where the text taken last ends: text stands on the
    // line when that end lies beyond its start. The width of a line is worked out only when a
    // comment line waits for an owner or begins (few lines), and only the width of a line that
    // holds nothing but blanks yet ever counts: a comment behind an item always goes to that
    // item, whatever its column.
    size_t m_lineStart = 0;
    size_t m_textEnd = 0;
    // The number of the current line (from 1): one more for every line feed taken.
    uint32_t m_lineNumber = 1;

    State m_state = State::Start;
    // The header of the section being read, and the keyword read last in it, as the rows keep
    // them.
    EDSRows::TextRef m_section;
    EDSRows::TextRef m_keyword;
    bool m_keywordInSection = false;
    int m_fieldNumber = 1;
    // The header, the keyword and the field being read.
    TakenText m_headerText{m_text};
    TakenText m_keywordText{m_text};
    TakenText m_fieldText{m_text};
    bool m_headerRead = false;

    PendingCommentLines m_pending;
    // The comment before the next item, as the rows keep it, and the rooms in which the lines
    // of a comment before an item and of one after the item above it are joined.
    EDSRows::TextRef m_commentBefore;
    std::string m_joinedBefore;
    std::string m_commentAfter;
    // A comment line that had to be copied to leave out its carriage returns (kept, so that
    // its room is made once).
    std::string m_commentText;
    // The kind of the item read last, whose row is the one of that kind added last (every row
    // added is the item read last): so that a field costs no note of its row.
    ItemAbove m_itemAbove = ItemAbove::None;

    bool m_firstLine = true;
    // The comments dropped: how many, and the first few of them as the notice lists them
    // ("[Params] - Param1 - line 12: $ text"), of which the last ones may wait for the name of
    // their item (from m_placedRemoved on).
    struct RemovedComment {
        uint32_t line = 0;
        std::string text;
        std::string shown;
    };
    static constexpr size_t kListedRemovedComments = 20;
    size_t m_removedCount = 0;
    std::vector<RemovedComment> m_removed;
    size_t m_placedRemoved = 0;
    // A file that ends in a comment without a line feed: the blanks that start its text.
    bool m_endsInComment = false;
    size_t m_lastCommentIndent = 0;
};
