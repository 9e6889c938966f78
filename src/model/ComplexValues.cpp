#include "model/ComplexValues.h"

#include "model/ByteScan.h"
#include "model/CErrorLog.h"
#include "model/CommentLayout.h"
#include "model/ComplexDataScanner.h"
#include "model/DataTypes.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/EDSSTRINGIData.h"
#include "model/FieldValueChecker.h"
#include "model/NumberParsing.h"
#include "model/StringiStructures.h"
#include "model/STRINGIValues.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/printf.h>

namespace {

// The writers lay values out with this indent and shift the result afterwards.
constexpr int kFieldIndent = 16;
const std::string kFieldPrefix(kFieldIndent, ' ');

// String index of a STRINGI value as it is kept, or empty text for one the value does not hold.
std::string_view Stored(const EDSSTRINGIData& value, int index)
{
    return value.Field(index);
}

// Field k (1 to 14) of language n of a STRINGI value as it is kept.
std::string_view LangField(const EDSSTRINGIData& value, int k, int n)
{
    return Stored(value, 14 * n - 13 + k);
}

// Removes the carriage returns of text from start on.
void DropCarriageReturns(std::string& text, size_t start)
{
    if (!ByteScan::HoldsAny<'\r'>(std::string_view(text).substr(start)))
        return;
    text.erase(std::remove(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '\r'), text.end());
}

// Ends the line composed in out from start on: without carriage returns, and with the comment
// behind it.
void EndComposedLine(std::string& out, size_t start, const std::string& commentBehind)
{
    DropCarriageReturns(out, start);
    ComplexValues::WriteValueComments(static_cast<int>(out.size() - start), 40, commentBehind, out);
}

// A \n sequence continues the string in a new quoted piece on the next line, indented by
// indent blanks; kNoContinuation keeps it as it is.
constexpr int kNoContinuation = -1;

size_t ContinuationSize(int indent)
{
    return 5 + static_cast<size_t>(std::max(indent, 0));
}

template <class Out>
void AppendContinuation(Out& out, int indent)
{
    out += "\\n\"\n";
    out.append(static_cast<size_t>(std::max(indent, 0)), ' ');
    out += '"';
}

// The text with every double quote escaped exactly once, appended to out in one pass; every
// \n sequence becomes the continuation at continuationIndent.
template <class Out>
void AppendEscaped(Out& out, std::string_view text, int continuationIndent)
{
    // Most texts have no quote and no backslash: they go as they are.
    if (!ByteScan::HoldsAny<'"', '\\'>(text)) {
        out += text;
        return;
    }
    const size_t begin = out.size();
    size_t i = 0;
    // The next quote and the next backslash from i on (npos when there is none), each looked
    // for again only once the escaping has passed it.
    size_t quote = text.find('"');
    size_t backslash = text.find('\\');
    while (i < text.size()) {
        if (quote < i)
            quote = text.find('"', i);
        if (backslash < i)
            backslash = text.find('\\', i);
        // Everything but quotes and backslashes goes as it is, a run at a time.
        const size_t run = std::min({quote, backslash, text.size()});
        out.append(text.data() + i, run - i);
        if (run == text.size())
            break;
        i = run;
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Quotes end up escaped exactly once, whether or not they were escaped before.
        if (text[i] == '"') {
            out += "\\\"";
            i += 1;
        } else if (next == '"') {
            out += "\\\"";
            i += 2;
        } else if (next == 'n' && continuationIndent != kNoContinuation) {
            AppendContinuation(out, continuationIndent);
            i += 2;
        } else {
            out += '\\';
            i += 1;
        }
    }
    // An odd run of backslashes at the end would escape the closing quote, and the file
    // would no longer read: the last one gets its partner.
    size_t trailing = 0;
    while (trailing < out.size() - begin && out[out.size() - 1 - trailing] == '\\')
        ++trailing;
    if (trailing % 2 != 0)
        out += '\\';
}

} // namespace

std::unique_ptr<EDSComplexDataFieldSets> ComplexValues::ParseComplexData(std::string_view text, bool unicodeNoteOff,
                                                                         Host& host)
{
    try {
        return ComplexDataScanner(text, unicodeNoteOff, host).Run();
    } catch (...) {
        // Outside input must never escape as an exception: a value that cannot be split
        // is unreadable.
        return nullptr;
    }
}

bool ParseComplexDataInto(std::string_view text, bool unicodeNoteOff, Host& host, NewEDSFields& fields)
{
    try {
        if (ComplexDataScanner(text, unicodeNoteOff, host).Run(fields))
            return true;
        fields.Strings().clear();
        return false;
    } catch (...) {
        fields.Strings().clear();
        return false;
    }
}

std::string ComplexValues::FormatComplexData(const NewEDSFields& fields)
{
    std::string out;
    int count = fields.GetCount();
    // A lone brace group keeps braces around it: written bare, its own braces would be taken
    // for the value's and its fields would read back as the value's fields.
    const std::string_view lone = count == 1 ? TrimView(fields.GetText(1)) : std::string_view();
    bool loneGroup = lone.size() >= 2 && lone.front() == '{' && lone.back() == '}';
    // One field on a line of its own, composed where it is written.
    auto fieldLine = [&](int n, bool comma) {
        const size_t start = out.size();
        out += kFieldPrefix;
        AppendValueForWrite(out, TrimView(fields.GetText(n)), kFieldIndent);
        if (comma)
            out += ',';
        EndComposedLine(out, start, fields.GetCommentAfter(n));
    };
    if (count == 1 && !loneGroup) {
        WriteValueComments(0, kFieldIndent, fields.GetCommentBefore(1), out);
        fieldLine(1, false);
        return out;
    }
    if (count < 1)
        return out;
    out += kFieldPrefix;
    out += '{';
    for (int n = 1; n <= count; ++n) {
        // The first comment follows the opening brace on its line, or ends that line.
        WriteValueComments(n == 1 ? kFieldIndent : 0, kFieldIndent, fields.GetCommentBefore(n), out);
        fieldLine(n, n < count);
    }
    out += kFieldPrefix;
    out += '}';
    return out;
}

void ComplexValues::WriteValueComments(int startColumn, int indent, std::string_view comment, std::string& out)
{
    if (comment.empty()) {
        if (startColumn > 0)
            out += '\n';
        return;
    }
    CommentLayout::ForEachLine(startColumn, indent, comment, [&out](size_t blanks, std::string_view text, bool) {
        CommentLayout::AppendLine(out, blanks, text);
        out += '\n';
    });
}

std::string ComplexValues::EscapeQuotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    AppendEscaped(out, text, kNoContinuation);
    return out;
}

std::string ComplexValues::UnescapeQuotes(std::string_view text)
{
    // The writer takes a backslash before a quote as the escape of that quote, whatever stands
    // before it; dropping the backslash changes nothing it writes unless another backslash
    // stands before it, which would then meet the quote.
    // Up to the first backslash the text stands as it is.
    const size_t first = text.find('\\');
    if (first == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    out.append(text, 0, first);
    for (size_t i = first; i < text.size(); ++i) {
        const bool escapedQuote = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"';
        if (!escapedQuote || (i > 0 && text[i - 1] == '\\'))
            out += text[i];
    }
    return out;
}

std::string ComplexValues::UnescapeQuotes(std::string&& text)
{
    if (text.find('\\') == std::string::npos)
        return std::move(text);
    return UnescapeQuotes(std::string_view(text));
}

std::string ComplexValues::EscapeForWrite(std::string_view text, int indent)
{
    std::string out;
    out.reserve(text.size() + 8);
    AppendEscaped(out, text, std::max(indent, 0));
    return out;
}

void ComplexValues::AppendValueForWrite(std::string& out, std::string_view value, int indent)
{
    if (value.empty() || value.front() != '"' || value.back() != '"') {
        out += value;
        return;
    }
    value.remove_suffix(1);
    if (!value.empty())
        value.remove_prefix(1);
    // Room for the whole value at once: a huge value then costs one allocation, not a
    // doubling series of them.
    size_t escapes = 0;
    for (size_t at = value.find("\\n"); at != std::string_view::npos; at = value.find("\\n", at + 2))
        ++escapes;
    out.reserve(out.size() + value.size() + escapes * ContinuationSize(indent) + 16);
    AppendQuotedForWrite(out, value, indent);
}

std::string ComplexValues::QuotedForWrite(std::string_view text, int indent)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    AppendQuotedForWrite(quoted, text, indent);
    return quoted;
}

void ComplexValues::AppendQuotedForWrite(std::string& out, std::string_view text, int indent)
{
    out += '"';
    AppendEscaped(out, text, std::max(indent, 0));
    out += '"';
}

void ComplexValues::AppendQuotedForWrite(TextBuffer& out, std::string_view text, int indent)
{
    // Most texts have no quote and no backslash: the text and its quotes go in as one append.
    if (!ByteScan::HoldsAny<'"', '\\'>(text)) {
        char* at = out.Extend(text.size() + 2);
        at[0] = '"';
        TextBuffer::CopyBytes(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        return;
    }
    out += '"';
    AppendEscaped(out, text, std::max(indent, 0));
    out += '"';
}

void AppendSTRINGIValue(std::string& out, const EDSSTRINGIData& value)
{
    // The strings are read where they are kept, each once, and every line is composed where
    // it is written.
    // The line composed from start on loses its carriage returns, and the comment behind it
    // starts at the column it ends in.
    auto endLine = [](std::string& text, size_t start, std::string_view commentBehind) {
        DropCarriageReturns(text, start);
        ComplexValues::WriteValueComments(static_cast<int>(text.size() - start), 40, commentBehind, text);
    };

    const int languages = value.GetLanguageCount();
    out.reserve(out.size() + 64 + static_cast<size_t>(languages) * 96);
    out += kFieldPrefix;
    out += '{';
    ComplexValues::WriteValueComments(kFieldIndent, kFieldIndent, Stored(value, 0), out);
    size_t start = out.size();
    out += kFieldPrefix;
    char digits[16];
    const auto counted = std::to_chars(digits, digits + sizeof digits, languages);
    out.append(digits, counted.ptr);
    out += ',';
    endLine(out, start, Stored(value, 1));

    // Fields 1 to 14 of the language at hand; field[0] stays empty.
    std::array<std::string_view, 15> field{};
    // Field k (the structure or the character set) on a line of its own, with the comments
    // before and behind it.
    auto numberLine = [&](int k) {
        ComplexValues::WriteValueComments(0, kFieldIndent, field[k - 1], out);
        const size_t lineStart = out.size();
        out += kFieldPrefix;
        out += field[k];
        out += ',';
        endLine(out, lineStart, field[k + 1]);
    };
    for (int n = 1; n <= languages; ++n) {
        size_t texts = 0;
        for (int k = 1; k <= 14; ++k) {
            field[k] = LangField(value, k, n);
            texts += field[k].size();
        }
        out.reserve(out.size() + texts + 96);
        ComplexValues::WriteValueComments(0, kFieldIndent, field[1], out);
        bool ok = false;
        const uint32_t structure = NumberParsing::ParseUInt32(field[7], ok);
        bool wide = ok && IsNewTypeCode(structure) &&
                    DataTypeOfCipCode(static_cast<int>(structure)).notation == TypeNotation::String2;
        const std::string_view quote = wide ? "L\"" : "\"";
        bool compact = field[3].empty() && field[5].empty() && field[6].empty() && field[8].empty() &&
                       field[9].empty() && field[11].empty() && field[12].empty() && field[14].empty();
        if (compact && !ByteScan::HoldsAny<'"', '\\', '\r'>(field[13]) &&
            !ByteScan::HoldsAny<'\r'>(field[4]) && !ByteScan::HoldsAny<'\r'>(field[7]) &&
            !ByteScan::HoldsAny<'\r'>(field[10])) {
            // The group's one line as it stands, nothing to escape nor drop: written in one go.
            const size_t at = out.size();
            out.resize(at + kFieldIndent + 6 + field[4].size() + field[7].size() + field[10].size() + quote.size() +
                       field[13].size() + 2);
            char* to = out.data() + at;
            auto put = [&to](std::string_view text) {
                std::memcpy(to, text.data(), text.size());
                to += text.size();
            };
            put(kFieldPrefix);
            *to++ = '{';
            *to++ = '"';
            put(field[4]);
            *to++ = '"';
            *to++ = ',';
            put(field[7]);
            *to++ = ',';
            put(field[10]);
            *to++ = ',';
            put(quote);
            put(field[13]);
            *to++ = '"';
            *to++ = '}';
        } else if (compact) {
            out += kFieldPrefix;
            out += '{';
            // The string starts at column 30 of the group's one line.
            start = out.size();
            out += '"';
            out += field[4];
            out += "\",";
            out += field[7];
            out += ',';
            out += field[10];
            out += ',';
            out += quote;
            AppendEscaped(out, field[13], 30);
            out += "\"}";
            DropCarriageReturns(out, start);
        } else {
            out += kFieldPrefix;
            out += '{';
            ComplexValues::WriteValueComments(kFieldIndent, kFieldIndent, field[3], out);
            start = out.size();
            out += kFieldPrefix;
            out += '"';
            out += field[4];
            out += "\",";
            endLine(out, start, field[5]);
            numberLine(7);
            numberLine(10);
            ComplexValues::WriteValueComments(0, kFieldIndent, field[12], out);
            start = out.size();
            out += kFieldPrefix;
            out += quote;
            AppendEscaped(out, field[13], kFieldIndent);
            out += '"';
            endLine(out, start, field[14]);
            out += kFieldPrefix;
            out += '}';
        }
        if (n < languages)
            out += ',';
        // Start column 41 puts the "$" four blanks behind the group's last character.
        ComplexValues::WriteValueComments(41, 40, field[2], out);
    }
    out += kFieldPrefix;
    out += '}';
}

std::string ComplexValues::WriteSTRINGIValue(const EDSSTRINGIData& value, int indent)
{
    std::string laid;
    AppendSTRINGIValue(laid, value);
    indent = std::max(indent, 0);
    if (indent == kFieldIndent)
        return laid;
    // Every line moves by the same number of columns, comment and continuation lines too: the
    // first line's indent and every line feed followed by it are shifted in one pass.
    const auto blanks = static_cast<size_t>(indent);
    std::string out;
    out.reserve(laid.size() + (blanks > kFieldPrefix.size() ? 8 * (blanks - kFieldPrefix.size()) : 0));
    out.append(blanks, ' ');
    const std::string_view text(laid);
    const std::string lineStart = "\n" + kFieldPrefix;
    size_t pos = kFieldPrefix.size();
    for (size_t hit = text.find(lineStart, pos); hit != std::string_view::npos; hit = text.find(lineStart, pos)) {
        out.append(text.substr(pos, hit - pos));
        out += '\n';
        out.append(blanks, ' ');
        pos = hit + lineStart.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string ComplexValues::STRINGIDisplayText(const EDSSTRINGIData& value)
{
    std::string text = ReplaceAll(WriteSTRINGIValue(value, 0), "\n", "\r\n");
    return text == "{\r\n0,\r\n}" ? std::string() : text;
}

void ComplexValues::CheckSTRINGI(CErrorLog* log, EDSDocument* /*doc*/, EDSSTRINGIData& value, const std::string& prefix)
{
    CheckSTRINGIValue(log, value, prefix);
}

namespace {

// A structure code as it is written: "0x" and at least two upper-case hex digits, in buffer.
std::string_view StructureCode(uint32_t number, char (&buffer)[16])
{
    buffer[0] = '0';
    buffer[1] = 'x';
    char* digits = buffer + 2;
    if (number < 0x10)
        *digits++ = '0';
    char* end = std::to_chars(digits, buffer + sizeof buffer, number, 16).ptr;
    for (char* at = digits; at != end; ++at)
        if (*at >= 'a')
            *at = static_cast<char>(*at - 'a' + 'A');
    return {buffer, static_cast<size_t>(end - buffer)};
}

} // namespace

void CheckSTRINGIValue(CErrorLog* log, EDSSTRINGIData& value, const MessageHead& prefix)
{
    auto report = [&](int severity, std::string_view text) {
        if (log)
            log->AddMessage(severity, prefix.Join(text), 0);
    };

    int languages = value.GetLanguageCount();
    if (languages == 0)
        report(ES_Error, "It does not contain any internationalized Strings. (Note: Delete 'Number of "
                         "Internationalized Strings' comments if you want to remove this field.)");

    for (int n = 1; n <= languages; ++n) {
        const std::string_view code = LangField(value, 4, n);
        // A code that an earlier language has, compared trimmed and without regard to case.
        const std::string_view key = TrimView(code);
        bool duplicate = false;
        for (int m = 1; m < n && !duplicate && !key.empty(); ++m)
            duplicate = EqualsNoCase(TrimView(LangField(value, 4, m)), key);
        if (duplicate)
            report(ES_Error, fmt::sprintf("Duplicate Language Code (\"%s\").", std::string(code)));
        if (code.size() != 3 || !ContainsOnly(1, code))
            report(ES_Error, fmt::sprintf("Language Code (\"%s\") has wrong data type (shall be Common Language Code "
                                          "from ISO 639-2/T).",
                                          std::string(code)));

        const std::string_view structure = LangField(value, 7, n);
        if (structure.empty()) {
            report(ES_Error, "Structure of Character String is missing.");
        } else {
            bool ok = false;
            uint32_t number = NumberParsing::ParseUInt32(structure, ok);
            char hex[16];
            const std::string_view formatted = StructureCode(number, hex);
            // Stored in the form written, unless it already stands so.
            if (ok && structure != formatted)
                value.SetLangField7(n, std::string(formatted));
            const StringiStructure* known = FindStringiStructure(formatted);
            if (known && !known->supported)
                report(ES_Warning, fmt::format("{} ({}) is not supported as Structure of Character String by this "
                                               "version of TARNO.",
                                               known->Name(), known->Code()));
            else if (!known)
                report(ES_Error, "Structure of Character String is limited to the values " +
                                     SupportedStringiStructureCodes() + ".");
        }

        const std::string_view charset = LangField(value, 10, n);
        if (charset.empty()) {
            report(ES_Error, "Character Set is not selected.");
        } else {
            bool ok = false;
            uint32_t number = NumberParsing::ParseUInt32(charset, ok);
            // Unsigned, so that a value out of range keeps its number when it is stored.
            if (ok) {
                char buffer[16];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
                const std::string_view digits(buffer, static_cast<size_t>(end - buffer));
                if (charset != digits)
                    value.SetLangField10(n, std::string(digits));
            }
            bool known = (number >= 4 && number <= 12) || number == 1000 || number == 1001;
            if (!known)
                report(ES_Error, "Character Set values are limited to 4-12 and 1000.");
            if (number == 1001)
                report(ES_Warning, "ISO-10646-UCS-4 (1001) is not supported as Character Set by this version of "
                                   "TARNO.");
        }

        std::string message;
        int severity = FieldValueChecker::CheckFieldValue(LangField(value, 13, n), CipType::kSTRING, message);
        if (severity >= 0)
            report(severity, message);
    }
}
