#include "document/EDSTextReader.h"

#include "model/ByteScan.h"
#include "model/Host.h"
#include "model/TextUtil.h"

#include <fmt/printf.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct CharSet {
    bool contains[256] = {};
    constexpr explicit CharSet(std::string_view chars)
    {
        for (char c : chars)
            contains[static_cast<unsigned char>(c)] = true;
    }
};

// The bytes that end a run of ordinary characters in each kind of item.
constexpr CharSet kPlainStops(std::string_view(",;$\"\\ \t\r\n"));
constexpr CharSet kHeaderStops(std::string_view("]$\n"));
constexpr CharSet kKeywordStops(std::string_view("=$ \t\r\n"));
constexpr CharSet kKeywordRunStops(std::string_view("=$ \t\r\n\0", 7));
constexpr CharSet kGroupStops(std::string_view("{}\"$\\\n"));
constexpr CharSet kStringInGroupStops(std::string_view("\"$\\\n"));

// The text read ends in a null byte (the rows keep it in a std::string), which is neither a
// blank nor a separator: the loops below that look at one byte after another stop at it with no
// bound to check for each byte, and tell it from a null byte inside the text by its place.
// The plain run of a field list stops at a null byte too.
constexpr CharSet kPlainRunStops(std::string_view(",;$\"\\ \t\r\n\0", 10));

bool IsSeparator(char c)
{
    return c == ',' || c == ';';
}

// The end of the run of spaces at pos, looked at eight bytes at a time.
size_t SpacesEnd(std::string_view text, size_t pos)
{
    constexpr uint64_t kSpaces = 0x2020202020202020;
    for (; pos + 8 <= text.size(); pos += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, text.data() + pos, 8);
        if (uint64_t other = bytes ^ kSpaces)
            return pos + (std::endian::native == std::endian::little ? std::countr_zero(other) : std::countl_zero(other)) / 8;
    }
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    return pos;
}

// The end of the blanks at pos (spaces, tabs, carriage returns and line feeds). Adds the line
// feeds among them to lineFeeds and sets lineStart to the place after the last one.
inline size_t BlanksEnd(std::string_view text, size_t pos, size_t& lineFeeds, size_t& lineStart)
{
    const char* const data = text.data();
    for (;;) {
        const char c = data[pos];
        // Nearly every run of blanks ends at a byte above the blank.
        if (static_cast<unsigned char>(c) > ' ')
            return pos;
        if (c == ' ') {
            // Indents and the room before a comment are often long runs of spaces.
            pos = SpacesEnd(text, pos + 1);
            continue;
        }
        if (c == '\n') {
            ++lineFeeds;
            lineStart = pos + 1;
        } else if (c != '\t' && c != '\r') {
            return pos;
        }
        ++pos;
    }
}

// How much of the text read so far a message repeats.
constexpr size_t kShownBytes = 60;

// The bytes below a blank but the tab escaped, so that a message box shows them rather than
// breaking its lines or its text on them.
std::string Escaped(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            shown += fmt::sprintf("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        else
            shown += c;
    }
    return shown;
}

// Text from the file as a message repeats it: its start, escaped, and "..." when it goes on.
std::string Shown(std::string_view text)
{
    if (text.size() <= kShownBytes)
        return Escaped(text);
    return Escaped(text.substr(0, kShownBytes)) + "...";
}

// The status text that tells how much has been read starts so.
constexpr std::string_view kProgressStart = "Loading EDS... (";

constexpr std::string_view kGeneratedLineStart = "$ TARNO ";
constexpr std::string_view kGeneratedLineEnd = " Generated Electronic Data Sheet";

} // namespace

EDSTextReader::EDSTextReader(Host& host, EDSRows& rows) : m_host(host), m_rows(rows), m_progressText(kProgressStart)
{
}

// Called for nearly every byte that is not part of a run: inline, so that it costs no call.
inline char EDSTextReader::Take()
{
    char c = m_text[m_pos];
    if (IsBlank(c))
        TakeBlank();
    else
        PassTo(m_pos + 1);
    return c;
}

inline void EDSTextReader::TakeBlank()
{
    if (m_text[m_pos++] == '\n') {
        m_lineStart = m_pos;
        ++m_lineNumber;
    }
}

size_t EDSTextReader::IndentWidth(size_t pos) const
{
    size_t width = 0;
    for (size_t i = m_lineStart; i < pos;) {
        if (m_text[i] == ' ') {
            size_t end = std::min(SpacesEnd(m_text, i + 1), pos);
            width += end - i;
            i = end;
            continue;
        }
        if (m_text[i] == '\t')
            width = (width / 8 + 1) * 8;
        ++i; // a carriage return takes no room
    }
    return width;
}

void EDSTextReader::TakenText::AppendApart(size_t from, size_t length)
{
    if (!m_copied) {
        m_copy.assign(m_file.substr(m_start, m_length));
        m_copied = true;
    }
    m_copy.append(m_file.substr(from, length));
}

inline void EDSTextReader::TakeRunTo(size_t end, TakenText& text)
{
    if (end == m_pos)
        return;
    text.Append(m_pos, end - m_pos);
    PassTo(end);
}

inline void EDSTextReader::TakeRun(const bool (&stops)[256], TakenText& text)
{
    size_t end = m_pos;
    while (end < m_text.size() && !stops[static_cast<unsigned char>(m_text[end])])
        ++end;
    TakeRunTo(end, text);
}

// A comment inside an item (header, keyword, plain field, after a value) cannot be kept:
// it runs to the end of its line, line feed included, and the item goes on after it.
void EDSTextReader::DropRestOfLine(bool inName)
{
    const size_t dollar = m_pos - 1;
    const uint32_t line = m_lineNumber;
    ++m_removedCount;
    while (!AtEnd()) {
        if (Take() == '\n')
            break;
    }
    if (m_removed.size() >= kListedRemovedComments)
        return;
    // The comment as it stands on its line, without the line's end and the blanks before it.
    size_t end = m_pos;
    while (end > dollar + 1 && IsBlank(m_text[end - 1]))
        --end;
    m_removed.push_back({line, std::string(m_text.substr(dollar, end - dollar)), {}});
    if (!inName)
        PlaceRemovedComments();
}

void EDSTextReader::PlaceRemovedComments()
{
    for (; m_placedRemoved < m_removed.size(); ++m_placedRemoved) {
        RemovedComment& removed = m_removed[m_placedRemoved];
        removed.shown = Shown(SectionName());
        if (!Keyword().empty())
            removed.shown += " - " + Shown(Keyword());
        removed.shown += fmt::sprintf(" - line %u: ", removed.line) + Shown(removed.text);
    }
}

void EDSTextReader::ShowPercentageAt(size_t pos)
{
    m_pos = pos;
    ShowPercentage();
}

void EDSTextReader::ShowPercentage()
{
    // Nothing is shown for the end of the text: reading it is over.
    if (AtEnd()) {
        m_nextProgressAt = UINT64_MAX;
        return;
    }
    uint64_t percent = static_cast<uint64_t>(m_pos) * 100 / m_text.size();
    // The text keeps its start from one percentage to the next: only the number and " %)"
    // after it are made anew.
    char shown[8];
    char* shownEnd = std::copy_n(" %)", 3, std::to_chars(shown, shown + 3, percent).ptr);
    const auto shownSize = static_cast<size_t>(shownEnd - shown);
    // Most percentages have as many digits as the one before: written over it in place.
    if (m_progressText.size() == kProgressStart.size() + shownSize)
        std::memcpy(m_progressText.data() + kProgressStart.size(), shown, shownSize);
    else
        m_progressText.replace(kProgressStart.size(), std::string::npos, shown, shownSize);
    m_host.SetStatusText(m_progressText);
    if (percent >= m_nextFitPercent) {
        m_rows.FitRoom(m_pos);
        m_nextFitPercent = (percent / kFitEvery + 1) * kFitEvery;
    }
    // The first place read at which the percentage is one more.
    m_nextProgressAt = ((percent + 1) * m_text.size() + 99) / 100;
}

// The blanks before the next item. A line feed among them ends a line that holds nothing more
// (or nothing more than the item above).
inline void EDSTextReader::SkipBlanks()
{
    size_t lineFeeds = 0;
    size_t lineStart = m_lineStart;
    m_pos = BlanksEnd(m_text, m_pos, lineFeeds, lineStart);
    if (lineFeeds > 0) {
        m_lineStart = lineStart;
        m_lineNumber += static_cast<uint32_t>(lineFeeds);
        m_pending.AddEmptyLines(lineFeeds);
        m_firstLine = false;
    }
}

bool EDSTextReader::Read(std::string text)
{
    m_rows.Begin(std::move(text));
    m_text = m_rows.TextRead();
    m_pos = 0;
    for (;;) {
        ShowProgress();
        SkipBlanks();
        if (AtEnd())
            return Finish();

        char c = Peek();
        if (c == '$') {
            ReadCommentLine();
            continue;
        }
        bool ok;
        if (c == '[' && m_state != State::FieldList) {
            AttachComments(NextItem::Header);
            ok = ReadHeader();
        } else if (m_state == State::BetweenEntries) {
            AttachComments(NextItem::Keyword);
            ok = ReadKeyword();
        } else {
            AttachComments(NextItem::Field);
            ok = ReadFields();
        }
        if (!ok)
            return false;
    }
}

void EDSTextReader::ReadCommentLine()
{
    size_t column = ColumnAt(m_pos);
    bool startsLine = column == 0;
    PassTo(m_pos + 1);
    // The first carriage return or line feed; a carriage return nearly always ends the line
    // together with the line feed right behind it.
    const size_t firstBreak = ByteScan::FindFirstOf<'\n', '\r'>(m_text, m_pos);
    size_t lineEnd = firstBreak;
    if (lineEnd < m_text.size() && m_text[lineEnd] == '\r')
        lineEnd = lineEnd + 1 < m_text.size() && m_text[lineEnd + 1] == '\n' ? lineEnd + 1 : ByteScan::FindFirstOf<'\n'>(m_text, lineEnd + 1);
    bool lineFeed = lineEnd < m_text.size();
    std::string_view rest = m_text.substr(m_pos, lineEnd - m_pos);

    // The text without its carriage returns and the blanks at its end. Nearly always it is a
    // piece of the text as it stands; a carriage return inside makes a copy.
    std::string_view text = rest;
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool copied = firstBreak < m_pos + text.size();

    m_pos = lineEnd;
    if (lineFeed) {
        TakeBlank();
    } else {
        m_endsInComment = true;
        m_lastCommentIndent = IndentOfLastComment(rest);
    }
    if (copied) {
        m_commentText.clear();
        for (char c : text) {
            if (c != '\r')
                m_commentText += c;
        }
        text = m_commentText;
    }

    // The line that the program writes at the top of every file it saves is not the user's.
    bool firstLine = m_firstLine;
    m_firstLine = false;
    if (firstLine && lineFeed && startsLine) {
        std::string line = "$" + std::string(text);
        if (StartsWith(line, kGeneratedLineStart) && EndsWith(line, kGeneratedLineEnd))
            return;
    }

    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.empty())
        m_pending.AddCopiedComment(column, " ");
    else if (copied)
        m_pending.AddCopiedComment(column, text);
    else
        m_pending.AddComment(column, text);
}

// The blanks that start a comment on the last line of a file, as its column: carriage returns
// do not count.
size_t EDSTextReader::IndentOfLastComment(std::string_view rest)
{
    size_t indent = 0;
    for (char c : rest) {
        if (c != ' ' && c != '\t' && c != '\r')
            break;
        if (c != '\r')
            ++indent;
    }
    return indent;
}

size_t EDSTextReader::NextItemColumn(NextItem next) const
{
    return next == NextItem::EndOfFile && m_endsInComment ? m_lastCommentIndent : ColumnAt(m_pos);
}

void EDSTextReader::GiveCommentLines(NextItem next)
{
    bool headerOrEnd = next == NextItem::Header || next == NextItem::EndOfFile;
    bool toAbove = m_headerRead || !headerOrEnd;
    // Most often one line waits, the rest of the line of the item above: it goes to that item.
    if (toAbove && m_pending.HoldsOneLine()) {
        std::string_view after = m_pending.FirstLine();
        SetCommentAfterOfItemAbove(m_pending.IsPieceOfText(0)
                                       ? EDSRows::Place(static_cast<size_t>(after.data() - m_text.data()), after.size())
                                       : m_rows.Store(after));
        m_commentBefore = {};
        m_pending.Clear();
        return;
    }
    size_t toItemAbove = 0;
    if (toAbove)
        toItemAbove = m_pending.ColumnCounts() ? m_pending.CountForItemAbove(NextItemColumn(next)) : 1;
    // Empty lines alone leave the item above without a comment after it, as it is: every item
    // gets that comment once, when the next item begins.
    if (toItemAbove > 0 && !m_pending.HoldsEmptyLinesOnly()) {
        std::string_view after = m_pending.JoinAfter(toItemAbove, m_commentAfter);
        // A single line that stands in the text as written is kept as its place there.
        bool piece = toItemAbove == 1 && m_pending.IsPieceOfText(0);
        SetCommentAfterOfItemAbove(piece ? EDSRows::Place(static_cast<size_t>(after.data() - m_text.data()), after.size())
                                         : m_rows.Store(after));
    }
    m_pending.JoinBefore(toItemAbove, headerOrEnd, m_joinedBefore);
    m_commentBefore = m_rows.Store(m_joinedBefore);
    m_pending.Clear();
}

void EDSTextReader::SetCommentAfterOfItemAbove(EDSRows::TextRef comment)
{
    // The item above is the row of its kind added last.
    switch (m_itemAbove) {
    case ItemAbove::None:
        break;
    case ItemAbove::Section:
        m_rows.SetSectionCommentAfter(m_rows.Sections().size() - 1, comment);
        break;
    case ItemAbove::Entry:
        m_rows.SetEntryCommentAfter(m_rows.EntryRowCount() - 1, comment);
        break;
    case ItemAbove::Field:
        m_rows.SetFieldCommentAfter(m_rows.FieldRowCount() - 1, comment);
        break;
    }
}

bool EDSTextReader::ReadHeader()
{
    const uint32_t line = m_lineNumber;
    TakenText& name = m_headerText;
    name.Reset(m_pos);
    TakeRunTo(m_pos + 1, name);
    for (;;) {
        TakeRun(kHeaderStops.contains, name);
        if (AtEnd())
            return Fail("Error while reading\n\n" + Shown(name.View()));
        char c = Take();
        if (c == '$') {
            DropRestOfLine(true);
            continue;
        }
        name.Append(m_pos - 1, 1);
        if (c == ']')
            break;
    }
    if (m_rows.FindSectionByName(name.View()))
        return Fail(Shown(name.View()) + " - Duplicate section keyword.");

    m_itemAbove = ItemAbove::Section;
    m_section = name.KeptIn(m_rows);
    m_rows.AddSection(m_section, m_commentBefore, line);
    m_keyword = {};
    PlaceRemovedComments();
    m_keywordInSection = false;
    m_headerRead = true;
    m_state = State::BetweenEntries;
    return true;
}

bool EDSTextReader::ReadKeyword()
{
    const uint32_t line = m_lineNumber;
    // Nearly every keyword runs straight to its "=", with at most spaces and tabs between: it is
    // its place in the text, taken in one step.
    // A null byte in the keyword, or the end of the text, leaves it to the loop below.
    const char* const data = m_text.data();
    size_t runEnd = m_pos;
    while (!kKeywordRunStops.contains[static_cast<unsigned char>(data[runEnd])])
        ++runEnd;
    size_t equals = runEnd;
    while (data[equals] == ' ' || data[equals] == '\t')
        ++equals;
    if (data[equals] == '=') {
        if (IsRepeatedKeyword(m_text.substr(m_pos, runEnd - m_pos)))
            return false;
        StartEntry(EDSRows::Place(m_pos, runEnd - m_pos), line);
        PassTo(equals + 1);
        return ReadFieldsAfterKeyword();
    }

    TakenText& text = m_keywordText;
    text.Reset(m_pos);
    bool afterBlank = false;
    while (!AtEnd()) {
        if (!afterBlank)
            TakeRun(kKeywordStops.contains, text);
        if (AtEnd())
            break;
        char c = Peek();
        if (IsBlank(c)) {
            TakeBlank();
            afterBlank = true;
            continue;
        }
        PassTo(m_pos + 1);
        std::string_view keyword = text.View();
        if (c == '=') {
            if (IsRepeatedKeyword(keyword))
                return false;
            StartEntry(text.KeptIn(m_rows), line);
            return true;
        }
        if (c == '$') {
            DropRestOfLine(true);
            continue;
        }
        if (afterBlank)
            return Fail(Location(keyword));
        text.Append(m_pos - 1, 1);
    }
    return Fail(Location(text.View()));
}

// Nearly always the fields of a keyword follow it on its line or the next, with nothing waiting
// for an owner: they are read at once, as Read would go on to read them. Anything else goes back
// to Read.
inline bool EDSTextReader::ReadFieldsAfterKeyword()
{
    ShowProgress();
    size_t lineFeeds = 0;
    size_t lineStart = m_lineStart;
    const size_t next = BlanksEnd(m_text, m_pos, lineFeeds, lineStart);
    if (lineFeeds > 1 || next >= m_text.size() || m_text[next] == '$' || !m_pending.HoldsEmptyLinesOnly() ||
        m_pending.EmptyLineCount() != 0)
        return true;
    m_pos = next;
    if (lineFeeds > 0) {
        m_lineStart = lineStart;
        m_lineNumber += static_cast<uint32_t>(lineFeeds);
        m_firstLine = false;
    }
    // What AttachComments makes of at most one line feed: no comment before the first field.
    m_commentBefore = {};
    return ReadFields();
}

bool EDSTextReader::FailRepeatedKeyword(std::string_view keyword)
{
    Fail(Shown(SectionName()) + " - " + Shown(keyword) + " - Duplicate consecutive entry keyword.");
    return true;
}

void EDSTextReader::StartEntry(EDSRows::TextRef keyword, uint32_t line)
{
    m_itemAbove = ItemAbove::Entry;
    m_keyword = keyword;
    PlaceRemovedComments();
    m_rows.AddEntry(m_keyword, m_commentBefore, line);
    m_keywordInSection = true;
    m_fieldNumber = 1;
    m_state = State::FieldList;
}

bool EDSTextReader::ReadFields()
{
    m_state = State::FieldList;
    m_itemAbove = ItemAbove::Field;
    const std::string_view text = m_text;
    const char* const data = text.data();
    // While fields follow one another, the place, the line and the number of the field are kept
    // at hand; the members hold them again whenever a slower path or the caller reads them.
    size_t pos = m_pos;
    size_t lineStart = m_lineStart;
    uint32_t lineNumber = m_lineNumber;
    int fieldNumber = m_fieldNumber;
    size_t textEnd = m_textEnd;
    const auto keep = [&] {
        m_pos = pos;
        m_lineStart = lineStart;
        m_lineNumber = lineNumber;
        m_fieldNumber = fieldNumber;
        m_textEnd = textEnd;
    };
    // Whether the next field takes the comment before it: the first one, and one after empty
    // lines. The rest follow a field with nothing waiting between them.
    bool takesCommentBefore = true;
    for (;;) {
        EDSRows::TextRef fieldText;
        FieldEnd end;
        // The first byte is never a blank (the blanks before it were skipped).
        const char c = data[pos];
        size_t valueEnd;
        if (IsSeparator(c)) {
            ++pos;
            end = c == ',' ? FieldEnd::Comma : FieldEnd::Semicolon;
        } else if (c != '"' && c != '{' && IsSeparator(data[valueEnd = PlainRunEnd(pos)])) {
            // A plain value that runs straight to its "," or ";" (nearly every one) is its place
            // in the text, taken with its end in one step.
            fieldText = EDSRows::Place(pos, valueEnd - pos);
            end = data[valueEnd] == ',' ? FieldEnd::Comma : FieldEnd::Semicolon;
            pos = valueEnd + 1;
        } else if (c == '"' && data[valueEnd = ByteScan::FindFirstOf<'"', '\\', '\n'>(text, pos + 1)] == '"' &&
                   IsSeparator(data[valueEnd + 1])) {
            // So is a quoted string without a backslash whose closing quote ends the field.
            fieldText = EDSRows::Place(pos, valueEnd + 1 - pos);
            end = data[valueEnd + 1] == ',' ? FieldEnd::Comma : FieldEnd::Semicolon;
            pos = valueEnd + 2;
        } else {
            // Any other value is read by the kind its first byte opens.
            keep();
            m_fieldText.Reset(pos);
            end = ReadValue(m_fieldText);
            if (end == FieldEnd::Failed)
                return false;
            if (end == FieldEnd::EndOfFile)
                return FailOpenFieldList();
            fieldText = m_fieldText.KeptIn(m_rows);
            pos = m_pos;
            lineStart = m_lineStart;
            lineNumber = m_lineNumber;
        }
        // The separator is the last byte taken.
        textEnd = pos;

        if (takesCommentBefore) {
            m_rows.AddField(fieldText, m_commentBefore);
            m_commentBefore = {};
            takesCommentBefore = false;
        } else {
            m_rows.AddNextField(fieldText);
        }
        if (end == FieldEnd::Semicolon) {
            fieldNumber = 1;
            keep();
            m_state = State::BetweenEntries;
            return true;
        }
        ++fieldNumber;

        // The blanks after the comma, as Read takes them.
        if (pos >= m_nextProgressAt)
            ShowPercentageAt(pos);
        size_t lineFeeds = 0;
        // Most often the next field follows at once, or after the line feed and an indent of tabs.
        if (data[pos] == '\n' || (data[pos] == '\r' && data[pos + 1] == '\n')) {
            pos += data[pos] == '\r' ? 2 : 1;
            lineFeeds = 1;
            lineStart = pos;
            // Two tabs at a time: a tab stands before the end of the text, so the byte after
            // it is there to read (the terminating zero at most).
            while (data[pos] == '\t')
                pos += data[pos + 1] == '\t' ? 2 : 1;
        }
        if (static_cast<unsigned char>(data[pos]) <= ' ')
            pos = BlanksEnd(text, pos, lineFeeds, lineStart);
        if (lineFeeds > 0) {
            lineNumber += static_cast<uint32_t>(lineFeeds);
            m_firstLine = false;
        }
        const bool atEnd = pos >= text.size();
        // Nearly always a field follows, on the same line or the next: nothing waits for it.
        if (lineFeeds <= 1 && !atEnd && data[pos] != '$')
            continue;
        if (lineFeeds == 0 && !atEnd) {
            // A comment behind the field: most often the next line holds the next field, and the
            // comment is the field's alone.
            if (pos >= m_nextProgressAt)
                ShowPercentageAt(pos);
            size_t lineFeed;
            size_t nextItem;
            EDSRows::TextRef comment;
            if (CommentAloneBehind(pos, lineFeed, nextItem, comment)) {
                m_rows.SetLastFieldCommentAfter(comment);
                m_firstLine = false;
                textEnd = pos + 1;
                lineStart = lineFeed + 1;
                ++lineNumber;
                if (lineStart >= m_nextProgressAt)
                    ShowPercentageAt(lineStart);
                pos = nextItem;
                continue;
            }
        }
        keep();
        if (lineFeeds > 0)
            m_pending.AddEmptyLines(lineFeeds);
        // A comment line, or the end of the text, goes back to Read.
        if (atEnd || data[pos] == '$')
            return true;
        // Empty lines before the next field: they are its comment before.
        AttachComments(NextItem::Field);
        takesCommentBefore = true;
    }
}

bool EDSTextReader::CommentAloneBehind(size_t dollar, size_t& lineFeed, size_t& nextItem, EDSRows::TextRef& comment)
{
    const std::string_view text = m_text;
    const char* const data = text.data();
    // The line has to end in a line feed (a carriage return right before it) and the next line
    // has to hold an item: else the comment goes with the lines after it.
    const size_t firstBreak = ByteScan::FindFirstOf<'\n', '\r'>(text, dollar + 1);
    const size_t end = data[firstBreak] == '\r' ? firstBreak + 1 : firstBreak;
    if (data[end] != '\n')
        return false;
    size_t lineFeeds = 0;
    size_t lineStart = 0;
    const size_t next = BlanksEnd(text, end + 1, lineFeeds, lineStart);
    if (lineFeeds > 0 || next >= text.size() || data[next] == '$')
        return false;
    // As ReadCommentLine takes it: without the blanks at its end and the one space that starts it.
    size_t from = dollar + 1;
    size_t to = firstBreak;
    while (to > from && (data[to - 1] == ' ' || data[to - 1] == '\t'))
        --to;
    if (from < to && data[from] == ' ')
        ++from;
    comment = from < to ? EDSRows::Place(from, to - from) : m_rows.Store(" ");
    lineFeed = end;
    nextItem = next;
    return true;
}

// The first byte belongs to a plain value, whatever it is; the run after it ends at a stop (or
// at the end of the text).
inline size_t EDSTextReader::PlainRunEnd(size_t pos) const
{
    const char* const data = m_text.data();
    size_t end = pos + 1;
    for (;;) {
        while (!kPlainRunStops.contains[static_cast<unsigned char>(data[end])])
            ++end;
        if (data[end] != '\0' || end >= m_text.size())
            return end;
        ++end;
    }
}

EDSTextReader::FieldEnd EDSTextReader::ReadValue(TakenText& text)
{
    // The first byte belongs to the text, whatever it is.
    const char c = Peek();
    TakeRunTo(m_pos + 1, text);
    if (c == '"')
        return ReadQuoted(text);
    if (c == '{')
        return ReadBraceGroup(text);
    return ReadPlain(text);
}

EDSTextReader::FieldEnd EDSTextReader::ReadPlain(TakenText& text)
{
    for (;;) {
        TakeRun(kPlainStops.contains, text);
        if (AtEnd())
            break;
        char c = Peek();
        if (IsBlank(c)) {
            TakeBlank();
            return ReadAfterValue(text, false);
        }
        PassTo(m_pos + 1);
        if (c == ',')
            return FieldEnd::Comma;
        if (c == ';')
            return FieldEnd::Semicolon;
        if (c == '$') {
            DropRestOfLine();
            continue;
        }
        if (c == '"') {
            if (text.View() != "L")
                return FailField(text.View());
            ShowWideStringNotice();
            text.Reset(m_pos - 1);
            text.Append(m_pos - 1, 1);
            return ReadQuoted(text);
        }
        if (c == '\\')
            return FailField(text.View());
        text.Append(m_pos - 1, 1);
    }
    return FieldEnd::EndOfFile;
}

// text holds the opening quote. Adjacent quoted pieces are joined into one string.
EDSTextReader::FieldEnd EDSTextReader::ReadQuoted(TakenText& text)
{
    for (;;) {
        size_t closingQuote;
        for (;;) {
            TakeRunTo(ByteScan::FindFirstOf<'"', '\\', '\n'>(m_text, m_pos), text);
            if (AtEnd())
                return FieldEnd::EndOfFile;
            closingQuote = m_pos;
            char c = Peek();
            if (c == '\n')
                return FailField(text.View());
            PassTo(m_pos + 1);
            if (c == '"')
                break;
            text.Append(m_pos - 1, 1);
            if (c == '\\' && !AtEnd())
                TakeInto(text);
        }
        // Nearly always the field ends right behind the closing quote.
        if (!AtEnd() && (Peek() == ',' || Peek() == ';')) {
            FieldEnd end = Peek() == ',' ? FieldEnd::Comma : FieldEnd::Semicolon;
            PassTo(m_pos + 1);
            text.Append(closingQuote, 1);
            return end;
        }
        FieldEnd end = ReadAfterValue(text, true);
        if (end == FieldEnd::Quote)
            continue;
        if (end == FieldEnd::Comma || end == FieldEnd::Semicolon)
            text.Append(closingQuote, 1);
        return end;
    }
}

// text holds the opening brace. Everything up to the matching brace is kept as written.
// Braces inside an inner string, or after a "$" on the same line, do not count.
EDSTextReader::FieldEnd EDSTextReader::ReadBraceGroup(TakenText& text)
{
    int depth = 1;
    bool inString = false;
    bool inComment = false;
    for (;;) {
        TakeRun(inString ? kStringInGroupStops.contains : kGroupStops.contains, text);
        if (AtEnd())
            break;
        char c = Take();
        if (inString) {
            if (c == '\n')
                return FailField(text.View());
            text.Append(m_pos - 1, 1);
            if (c == '"') {
                inString = false;
            } else if (c == '$') {
                inComment = true;
            } else if (c == '\\' && !AtEnd()) {
                if (TakeInto(text) == '\n')
                    inComment = false;
            }
            continue;
        }
        if (c == '\\')
            return FailField(text.View());
        text.Append(m_pos - 1, 1);
        if (c == '"') {
            inString = true;
        } else if (c == '\n') {
            inComment = false;
        } else if (c == '$') {
            inComment = true;
        } else if (!inComment && c == '{') {
            ++depth;
        } else if (!inComment && c == '}' && --depth == 0) {
            return ReadAfterValue(text, false);
        }
    }
    return FailField(text.View());
}

// After the value: only blanks and comments (which cannot be kept here) may come before the
// "," or ";". A quote opens another piece of a quoted string.
EDSTextReader::FieldEnd EDSTextReader::ReadAfterValue(const TakenText& text, bool quoteOpensPiece)
{
    while (!AtEnd()) {
        char c = Peek();
        if (IsBlank(c)) {
            TakeBlank();
            continue;
        }
        PassTo(m_pos + 1);
        if (c == '$') {
            DropRestOfLine();
            continue;
        }
        if (c == ',')
            return FieldEnd::Comma;
        if (c == ';')
            return FieldEnd::Semicolon;
        if (c == '"' && quoteOpensPiece)
            return FieldEnd::Quote;
        return FailField(text.View());
    }
    return FieldEnd::EndOfFile;
}

// A wide string is read as a normal one; only the string field of a parameter entry may hold
// one without a notice.
void EDSTextReader::ShowWideStringNotice()
{
    std::string_view keyword = Keyword();
    bool parameterString = m_fieldNumber == 12 && EqualsNoCase(SectionName(), "[Params]") &&
                           (StartsWithNoCase(keyword, "Param") || StartsWithNoCase(keyword, "ProxyParam") ||
                            StartsWithNoCase(keyword, "ProxiedParam"));
    if (parameterString)
        return;
    m_host.ShowMessage(fmt::sprintf("UNICODE in field %d of Entry %s of the %s Section\n"
                                    "will be converted into a normal String.",
                                    m_fieldNumber, Shown(keyword), Shown(SectionName())));
}

bool EDSTextReader::Finish()
{
    // Nothing but blanks and comments, or a field list left open.
    if (m_state != State::BetweenEntries)
        return FailOpenFieldList();

    AttachComments(NextItem::EndOfFile);
    m_rows.SetEndComment(m_commentBefore);
    m_host.SetStatusText("Loading EDS complete");
    if (m_removedCount > 0) {
        PlaceRemovedComments();
        std::string message = "Some Comments have been removed from the EDS.\n";
        for (const RemovedComment& removed : m_removed)
            message += "\n" + removed.shown;
        if (m_removedCount > m_removed.size())
            message += fmt::sprintf("\n... and %u more.", m_removedCount - m_removed.size());
        m_host.ShowMessage(message);
    }
    return true;
}

std::string EDSTextReader::Location(std::string_view keyword) const
{
    return "Error while reading\n\n" + Shown(SectionName()) + "\n\t.\n\t.\n\t.\n\t" + Shown(keyword);
}

bool EDSTextReader::Fail(const std::string& message)
{
    m_host.ShowMessage(message);
    m_host.SetStatusText("For Help, press F1");
    return false;
}

bool EDSTextReader::FailOpenFieldList()
{
    return Fail(Location(Keyword()) + " = ...");
}

EDSTextReader::FieldEnd EDSTextReader::FailField(std::string_view text)
{
    // The form's own "..." ends the text, cut or not.
    Fail(Location(Keyword()) + " = ... " + Escaped(text.substr(0, kShownBytes)) + "...");
    return FieldEnd::Failed;
}
