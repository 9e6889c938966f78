#include "model/ComplexDataScanner.h"

#include "model/EDSComplexDataFieldSets.h"
#include "model/Host.h"
#include "model/TextUtil.h"

#include <algorithm>

namespace {

constexpr const char* kSemicolonNote = "Warning: Sets in a Complex Data Field shall be separated by ',' not by ';'";
constexpr const char* kCommentsRemovedNote = "Some Comments have been removed from the Complex Data.";
constexpr const char* kUnicodeNote = "UNICODE in complex data will be converted into a normal String.";

// Characters that a field takes one at a time: those that end or change what is read, and
// those that move the column by other than one.
bool EndsQuotedRun(char c)
{
    return c == '"' || c == '\\' || c == '\n' || c == '\t' || c == '\r';
}

bool EndsBraceRun(char c)
{
    return EndsQuotedRun(c) || c == '{' || c == '}';
}

bool EndsPlainRun(char c)
{
    return EndsQuotedRun(c) || c == ',' || c == ';' || c == ' ' || c == '$';
}

// Where the run of characters from pos on that ends() lets pass ends.
template <class Ends>
size_t RunEnd(std::string_view text, size_t pos, Ends ends)
{
    while (pos < text.size() && !ends(text[pos]))
        ++pos;
    return pos;
}

} // namespace

ComplexDataScanner::ComplexDataScanner(std::string_view text, bool unicodeNoteOff, Host& host)
    : m_host(host), m_unicodeNoteOff(unicodeNoteOff)
{
    m_text = Trim(text);
    if (m_text.size() >= 2 && m_text.front() == '{' && m_text.back() == '}')
        m_text = m_text.substr(1, m_text.size() - 2);
    // Comments are kept with CR LF between their lines, as the reader keeps them.
    if (m_text.find('\n') != std::string::npos && m_text.find('\r') == std::string::npos)
        m_text = ReplaceAll(m_text, "\n", "\r\n");
    m_text += ';';
    m_endMark = m_text.size() - 1;
}

std::unique_ptr<EDSComplexDataFieldSets> ComplexDataScanner::Run()
{
    m_result = std::make_unique<EDSComplexDataFieldSets>();
    // Room for the fields the separators promise, up to a few: growing the list string by
    // string would move every field read so far.
    constexpr size_t kItemsAtOnce = 8;
    size_t separators = 0;
    for (size_t at = 0; at < m_text.size() && separators < kItemsAtOnce; ++at)
        separators += m_text[at] == ',' || m_text[at] == ';';
    m_result->Reserve(std::max<size_t>(separators, 1));
    while (m_pos < m_text.size()) {
        char c = m_text[m_pos];
        if (m_inField) {
            if (!ReadFieldChar(c))
                return nullptr;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            Advance(c);
            ++m_pos;
        } else if (c == '\n') {
            m_between.push_back({0, {}});
            Advance(c);
            ++m_pos;
        } else if (c == '$') {
            CommentLine line;
            if (ReadComment(line))
                m_between.push_back(std::move(line));
        } else if (!BeginField(c)) {
            return nullptr;
        }
    }
    // A comment without a line end swallows the end mark; the field it followed still ends.
    if (m_inField && !EndField())
        return nullptr;
    return Finish();
}

void ComplexDataScanner::Advance(char c)
{
    if (c == '\n')
        m_column = 0;
    else if (c == '\t')
        m_column = (m_column / 8 + 1) * 8;
    else if (c != '\r')
        ++m_column;
}

bool ComplexDataScanner::ReadComment(CommentLine& line)
{
    size_t lineEnd = m_text.find('\n', m_pos);
    if (lineEnd == std::string::npos) {
        // The last line of a value has no line end: its comment has nowhere to go.
        m_pos = m_text.size();
        return false;
    }
    std::string_view body = std::string_view(m_text).substr(m_pos + 1, lineEnd - m_pos - 1);
    if (!body.empty() && body.front() == ' ')
        body.remove_prefix(1);
    line.column = m_column;
    line.text = TrimRight(body);
    // A bare "$" line stays a comment line, told apart from a line without one.
    if (line.text.empty())
        line.text = " ";
    m_pos = lineEnd + 1;
    m_column = 0;
    return true;
}

void ComplexDataScanner::DropComments(std::vector<CommentLine>& lines)
{
    for (const auto& line : lines)
        if (!line.text.empty())
            m_commentsRemoved = true;
    lines.clear();
}

bool ComplexDataScanner::BeginField(char c)
{
    // Comments between a field's text and its separator have no place in the layout.
    DropComments(m_after);

    if (m_hasPending) {
        std::string behind;
        if (!m_between.empty()) {
            // The rest of the pending field's line is its own; so are the lines below it
            // whose comments stand further right than the new field.
            size_t last = 0;
            for (size_t j = 1; j < m_between.size(); ++j)
                if (m_between[j].column > m_column)
                    last = j;
            for (size_t j = 0; j <= last; ++j) {
                if (j > 0)
                    behind += "\r\n";
                behind += m_between[j].text;
            }
            m_between.erase(m_between.begin(), m_between.begin() + static_cast<std::ptrdiff_t>(last + 1));
        }
        m_result->AddItem(std::move(m_pendingText), std::move(m_pendingBefore), std::move(behind));
        m_hasPending = false;
    }

    m_fieldBefore.clear();
    for (size_t j = 0; j < m_between.size(); ++j) {
        m_fieldBefore += m_between[j].text;
        bool last = j + 1 == m_between.size();
        if (!last || !m_between[j].text.empty())
            m_fieldBefore += "\r\n";
    }
    m_between.clear();
    m_after.clear();

    m_inField = true;
    m_fieldText.clear();
    m_quoteOpen = false;
    m_depth = 0;
    m_textDone = false;
    Advance(c);
    ++m_pos;
    switch (c) {
    case '"':
        m_kind = FieldKind::Quoted;
        m_fieldText = "\"";
        m_quoteOpen = true;
        return true;
    case '{':
        m_kind = FieldKind::Brace;
        m_fieldText = "{";
        m_depth = 1;
        return true;
    case ',':
    case ';':
        m_kind = FieldKind::Plain;
        return EndField();
    case '\\':
        // Escapes belong inside quoted strings only.
        return false;
    default:
        m_kind = FieldKind::Plain;
        m_fieldText = c;
        return true;
    }
}

bool ComplexDataScanner::ReadFieldChar(char c)
{
    if (m_kind == FieldKind::Quoted && m_quoteOpen)
        return ReadQuotedChar(c, true);
    if (m_kind == FieldKind::Brace && m_depth > 0)
        return m_quoteOpen ? ReadQuotedChar(c, false) : ReadBraceChar(c);
    return ReadAfterTextChar(c);
}

bool ComplexDataScanner::ReadQuotedChar(char c, bool topLevel)
{
    // A string never spans lines: the writer continues long strings in new quoted pieces.
    if (c == '\n')
        return false;
    if (c == '\\') {
        if (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] == '\n')
            return false;
        m_fieldText += c;
        m_fieldText += m_text[m_pos + 1];
        Advance(c);
        Advance(m_text[m_pos + 1]);
        m_pos += 2;
        return true;
    }
    if (c == '"') {
        m_quoteOpen = false;
        if (topLevel)
            m_textDone = true;
        else
            m_fieldText += c;
    } else if (!EndsQuotedRun(c)) {
        TakeRun(RunEnd(m_text, m_pos, EndsQuotedRun));
        return true;
    } else {
        m_fieldText += c;
    }
    Advance(c);
    ++m_pos;
    return true;
}

void ComplexDataScanner::TakeRun(size_t end)
{
    // Every character of a run moves the column by one.
    m_fieldText.append(m_text, m_pos, end - m_pos);
    m_column += static_cast<int>(end - m_pos);
    m_pos = end;
}

bool ComplexDataScanner::ReadBraceChar(char c)
{
    if (c == '\\')
        return false;
    // A nested group is kept as written, its line breaks and comments included.
    if (!EndsBraceRun(c)) {
        TakeRun(RunEnd(m_text, m_pos, EndsBraceRun));
        return true;
    }
    m_fieldText += c;
    if (c == '"') {
        m_quoteOpen = true;
    } else if (c == '{') {
        ++m_depth;
    } else if (c == '}') {
        --m_depth;
        if (m_depth == 0)
            m_textDone = true;
    }
    Advance(c);
    ++m_pos;
    return true;
}

bool ComplexDataScanner::ReadAfterTextChar(char c)
{
    switch (c) {
    case ',':
        Advance(c);
        ++m_pos;
        return EndField();
    case ';':
        if (m_pos != m_endMark)
            m_host.ShowMessage(kSemicolonNote, MB_OK);
        Advance(c);
        ++m_pos;
        return EndField();
    case ' ':
    case '\t':
    case '\r':
        m_textDone = true;
        Advance(c);
        ++m_pos;
        return true;
    case '\n':
        m_textDone = true;
        m_after.push_back({0, {}});
        Advance(c);
        ++m_pos;
        return true;
    case '$': {
        m_textDone = true;
        CommentLine line;
        if (ReadComment(line))
            m_after.push_back(std::move(line));
        return true;
    }
    case '"':
        if (m_kind == FieldKind::Quoted) {
            // Adjacent quoted pieces are one string.
            DropComments(m_after);
            m_quoteOpen = true;
            m_textDone = false;
        } else if (m_kind == FieldKind::Plain && !m_textDone && m_fieldText == "L") {
            if (!m_unicodeNoteOff)
                m_host.ShowMessage(kUnicodeNote, MB_OK);
            m_kind = FieldKind::Quoted;
            m_fieldText = "\"";
            m_quoteOpen = true;
        } else {
            return false;
        }
        Advance(c);
        ++m_pos;
        return true;
    case '\\':
        return false;
    default:
        if (m_kind != FieldKind::Plain || m_textDone)
            return false;
        TakeRun(RunEnd(m_text, m_pos, EndsPlainRun));
        return true;
    }
}

bool ComplexDataScanner::EndField()
{
    if (m_quoteOpen || (m_kind == FieldKind::Brace && m_depth != 0))
        return false;
    if (m_kind == FieldKind::Quoted)
        m_fieldText += '"';
    m_pendingText = std::move(m_fieldText);
    m_pendingBefore = std::move(m_fieldBefore);
    m_fieldText.clear();
    m_fieldBefore.clear();
    m_hasPending = true;
    m_inField = false;
    return true;
}

std::unique_ptr<EDSComplexDataFieldSets> ComplexDataScanner::Finish()
{
    if (m_hasPending) {
        std::string behind;
        for (const auto& line : m_after)
            behind += line.text + "\r\n";
        m_result->AddItem(std::move(m_pendingText), std::move(m_pendingBefore), std::move(behind));
        m_hasPending = false;
    }
    if (m_commentsRemoved)
        m_host.ShowMessage(kCommentsRemovedNote, MB_OK);
    if (m_result->GetCount() == 0)
        return nullptr;
    return std::move(m_result);
}
