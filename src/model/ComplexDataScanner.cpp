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

} // namespace

ComplexDataScanner::ComplexDataScanner(std::string_view text, bool unicodeNoteOff, Host& host)
    : m_host(host), m_unicodeNoteOff(unicodeNoteOff)
{
    std::string_view value = TrimView(text);
    if (value.size() >= 2 && value.front() == '{' && value.back() == '}')
        value = value.substr(1, value.size() - 2);
    // Comments are kept with CR LF between their lines, as the reader keeps them.
    if (value.find('\n') != std::string_view::npos && value.find('\r') == std::string_view::npos) {
        m_ownText = ReplaceAll(value, "\n", "\r\n");
        value = m_ownText;
    }
    m_text = value;
    m_endMark = m_text.size();
    m_size = m_endMark + 1;
}

std::unique_ptr<EDSComplexDataFieldSets> ComplexDataScanner::Run()
{
    auto fields = std::make_unique<EDSComplexDataFieldSets>();
    if (!Run(*fields) || fields->GetCount() == 0)
        return nullptr;
    return fields;
}

bool ComplexDataScanner::Run(NewEDSFields& fields)
{
    m_result = &fields;
    fields.Strings().clear();
    // Room for the fields the separators promise, up to a few: growing the list string by
    // string would move every field read so far.
    constexpr size_t kItemsAtOnce = 8;
    size_t separators = 0;
    for (size_t at = 0; at < m_size && separators < kItemsAtOnce; ++at)
        separators += At(at) == ',' || At(at) == ';';
    fields.Reserve(std::max<size_t>(separators, 1));
    while (m_pos < m_size) {
        char c = At(m_pos);
        if (m_inField) {
            if (!ReadFieldChar(c))
                return false;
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
            return false;
        }
    }
    // A comment without a line end swallows the end mark; the field it followed still ends.
    if (m_inField && !EndField())
        return false;
    Finish();
    return true;
}

template <class Ends>
size_t ComplexDataScanner::RunEnd(size_t pos, Ends ends) const
{
    while (pos < m_endMark && !ends(m_text[pos]))
        ++pos;
    if (pos == m_endMark && !ends(';'))
        ++pos;
    return pos;
}

void ComplexDataScanner::AppendText(std::string& out, size_t from, size_t end) const
{
    from = std::min(from, m_endMark);
    out.append(m_text, from, std::min(end, m_endMark) - from);
    if (end > m_endMark)
        out += ';';
}

void ComplexDataScanner::FieldTake(size_t from, size_t end)
{
    if (m_fieldInText && from == m_fieldEnd) {
        m_fieldEnd = end;
        return;
    }
    if (m_fieldInText) {
        m_fieldText.clear();
        AppendText(m_fieldText, m_fieldStart, m_fieldEnd);
        m_fieldInText = false;
    }
    AppendText(m_fieldText, from, end);
}

void ComplexDataScanner::FieldAdd(char c)
{
    if (m_fieldInText && m_fieldEnd < m_size && At(m_fieldEnd) == c) {
        ++m_fieldEnd;
        return;
    }
    if (m_fieldInText) {
        m_fieldText.clear();
        AppendText(m_fieldText, m_fieldStart, m_fieldEnd);
        m_fieldInText = false;
    }
    m_fieldText += c;
}

std::string_view ComplexDataScanner::FieldView() const
{
    if (!m_fieldInText)
        return m_fieldText;
    // Only a field that cannot end takes the end mark.
    const size_t from = std::min(m_fieldStart, m_endMark);
    return m_text.substr(from, std::min(m_fieldEnd, m_endMark) - from);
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
        m_pos = m_size;
        return false;
    }
    std::string_view body = m_text.substr(m_pos + 1, lineEnd - m_pos - 1);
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
    const size_t at = m_pos;
    m_fieldInText = true;
    m_fieldStart = at;
    m_fieldEnd = at;
    m_fieldText.clear();
    m_quoteOpen = false;
    m_depth = 0;
    m_textDone = false;
    Advance(c);
    ++m_pos;
    switch (c) {
    case '"':
        m_kind = FieldKind::Quoted;
        FieldTake(at, at + 1);
        m_quoteOpen = true;
        return true;
    case '{':
        m_kind = FieldKind::Brace;
        FieldTake(at, at + 1);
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
        FieldTake(at, at + 1);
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
        if (m_pos + 1 >= m_size || At(m_pos + 1) == '\n')
            return false;
        FieldTake(m_pos, m_pos + 2);
        Advance(c);
        Advance(At(m_pos + 1));
        m_pos += 2;
        return true;
    }
    if (c == '"') {
        m_quoteOpen = false;
        if (topLevel)
            m_textDone = true;
        else
            FieldTake(m_pos, m_pos + 1);
    } else if (!EndsQuotedRun(c)) {
        TakeRun(RunEnd(m_pos, EndsQuotedRun));
        return true;
    } else {
        FieldTake(m_pos, m_pos + 1);
    }
    Advance(c);
    ++m_pos;
    return true;
}

void ComplexDataScanner::TakeRun(size_t end)
{
    // Every character of a run moves the column by one.
    FieldTake(m_pos, end);
    m_column += static_cast<int>(end - m_pos);
    m_pos = end;
}

bool ComplexDataScanner::ReadBraceChar(char c)
{
    if (c == '\\')
        return false;
    // A nested group is kept as written, its line breaks and comments included.
    if (!EndsBraceRun(c)) {
        TakeRun(RunEnd(m_pos, EndsBraceRun));
        return true;
    }
    FieldTake(m_pos, m_pos + 1);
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
        } else if (m_kind == FieldKind::Plain && !m_textDone && FieldView() == "L") {
            if (!m_unicodeNoteOff)
                m_host.ShowMessage(kUnicodeNote, MB_OK);
            m_kind = FieldKind::Quoted;
            m_fieldInText = false;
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
        TakeRun(RunEnd(m_pos, EndsPlainRun));
        return true;
    }
}

bool ComplexDataScanner::EndField()
{
    if (m_quoteOpen || (m_kind == FieldKind::Brace && m_depth != 0))
        return false;
    if (m_kind == FieldKind::Quoted)
        FieldAdd('"');
    if (!m_fieldInText) {
        m_pendingText = std::move(m_fieldText);
    } else if (m_fieldEnd <= m_endMark) {
        m_pendingText = std::string(m_text.substr(m_fieldStart, m_fieldEnd - m_fieldStart));
    } else {
        m_pendingText.clear();
        AppendText(m_pendingText, m_fieldStart, m_fieldEnd);
    }
    m_pendingBefore = std::move(m_fieldBefore);
    m_fieldText.clear();
    m_fieldBefore.clear();
    m_hasPending = true;
    m_inField = false;
    return true;
}

void ComplexDataScanner::Finish()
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
}
