/*
 * Joins comments, strips the double quotes from field texts and writes lines together with their
 * comments. Each line writer hands a small lambda to the WriteComposedLine template, which calls
 * back into WriteCommentBefore and WriteCommentBehind when there is a comment to place. The quote
 * functions share one test, IsQuoted, and differ in what they do with a text that fails it.
 */
#include "model/KeywordLines.h"

#include "model/Section.h"

#include <utility>

namespace KeywordLines {

std::string JoinComments(std::string_view first, std::string_view second)
{
    std::string joined(first);
    JoinCommentOnto(joined, std::string(second));
    return joined;
}

void JoinCommentOnto(std::string& text, std::string comment)
{
    if (text.empty()) {
        text = std::move(comment);
    } else if (!comment.empty()) {
        text += "\r\n";
        text += comment;
    }
}

bool IsQuoted(std::string_view text)
{
    // The size test comes first because a lone quote is both front and back; without it, size() -
    // 2 in the callers would wrap around.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

bool Unquote(std::string_view field, std::string& text)
{
    // Cleared before any test, so a refused field leaves text empty; field must therefore not be a
    // view of text's own characters.
    text.clear();
    if (field.empty())
        return true;
    if (!IsQuoted(field))
        return false;
    text = field.substr(1, field.size() - 2);
    return true;
}

bool UnquoteInPlace(std::string& field)
{
    if (field.empty())
        return true;
    if (!IsQuoted(field))
        return false;
    field.pop_back();
    field.erase(0, 1);
    return true;
}

std::string StripEnclosingQuotes(std::string_view text)
{
    if (IsQuoted(text))
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

int WriteLine(TextWriter* file, std::string_view commentBefore, std::string_view line, std::string_view commentBehind,
              int commentIndent, int behindColumn)
{
    return WriteComposedLine(
        file, commentBefore, [line](TextBuffer& text) { text += line; }, commentBehind, commentIndent, behindColumn);
}

int WriteKeywordLine(TextWriter* file, std::string_view commentBefore, std::string_view keyword,
                     std::string_view commentBehind)
{
    // For the keyword "Foo" the returned length is 13: 8 blanks, 3 letters and the 2 characters of
    // " =".
    return WriteComposedLine(
        file, commentBefore,
        [keyword](TextBuffer& line) {
            line += keyword;
            line += " =";
        },
        commentBehind, kKeywordCommentIndent, kCommentBehindColumn, kKeywordIndent);
}

int WriteKeywordLine(TextWriter* file, std::string_view commentBefore, std::string_view stem, uint32_t number,
                     std::string_view commentBehind)
{
    return WriteComposedLine(
        file, commentBefore,
        [stem, number](TextBuffer& line) {
            line += stem;
            line.AppendNumber(number);
            line += " =";
        },
        commentBehind, kKeywordCommentIndent, kCommentBehindColumn, kKeywordIndent);
}

void WriteCommentBefore(TextWriter* file, std::string_view comment, int indent)
{
    // The length passed is 0, since nothing of the line itself has been written yet.
    Section::WriteComment(0, indent, comment, file);
}

void WriteCommentBehind(TextWriter* file, int length, std::string_view comment, int behindColumn)
{
    Section::WriteComment(length, behindColumn, comment, file);
}

}  // namespace KeywordLines
