#pragma once
// Helpers of the section readers and writers that handle one known keyword at a time: the
// comments that belong to one line, quoted values and the keyword lines of the shared layout.

#include "model/TextWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

// The comment lines written before an item and the comment written behind it.
struct CommentPair {
    std::string before;
    std::string behind;

    bool operator==(const CommentPair&) const = default;
};

namespace KeywordLines {

// Comment columns of the shared layout.
inline constexpr int kKeywordCommentIndent = 4;
inline constexpr int kFieldIndent = 16;
// Blanks before a keyword.
inline constexpr size_t kKeywordIndent = 8;
inline constexpr int kCommentBehindColumn = 40;

// first, CR LF when both are non-empty, second: two comments read apart kept as one.
std::string JoinComments(std::string_view first, std::string_view second);
// The same, joining comment onto text where it stands; comment is taken over whole when text
// is empty.
void JoinCommentOnto(std::string& text, std::string comment);

// The text has enclosing double quotes: at least two characters, the first and the last a
// double quote. (Whether the closing quote is escaped is not asked.)
bool IsQuoted(std::string_view text);

// The text between the enclosing double quotes of a field. An empty field is an empty text;
// false for anything else without enclosing quotes (one character, or no quotes at all).
bool Unquote(std::string_view field, std::string& text);
// The same in place: the field loses its enclosing quotes. False, and the field unchanged,
// for anything else without them.
bool UnquoteInPlace(std::string& field);

// The text between enclosing double quotes when the text has both (at least two characters,
// the first and the last a double quote), else the text unchanged: quotes are removed only
// where they are. Service description names and paths, and paths of object lists, are read so.
std::string StripEnclosingQuotes(std::string_view text);

// Writes the comment before the line (its lines indented by commentIndent), the line, and the
// comment behind it at behindColumn, which also ends the line. Answers the line's length.
int WriteLine(TextWriter* file, std::string_view commentBefore, std::string_view line, std::string_view commentBehind,
              int commentIndent = kKeywordCommentIndent, int behindColumn = kCommentBehindColumn);

// "        Keyword =" with its comments as WriteLine writes them.
int WriteKeywordLine(TextWriter* file, std::string_view commentBefore, std::string_view keyword,
                     std::string_view commentBehind);

// The same for the keyword of a numbered entry, its stem and number (StemN; Stem0 for the
// number 0), written without a keyword text of its own.
int WriteKeywordLine(TextWriter* file, std::string_view commentBefore, std::string_view stem, uint32_t number,
                     std::string_view commentBehind);

// The comment before a line and the comment behind it (which ends the line, as the line end
// alone does after a line with text), as WriteLine writes them.
void WriteCommentBefore(TextWriter* file, std::string_view comment, int indent);
void WriteCommentBehind(TextWriter* file, int length, std::string_view comment, int behindColumn);

// WriteLine for a line that compose(line) appends to line: the line is composed where it is
// written, and no copy of it is made (when line is the writer's TextBuffer; a compose that takes
// a std::string has its text copied in once). It opens with leadingBlanks blanks, which are not
// composed (nor looked at again).
template <class Compose>
int WriteComposedLine(TextWriter* file, std::string_view commentBefore, Compose&& compose,
                      std::string_view commentBehind, int commentIndent = kKeywordCommentIndent,
                      int behindColumn = kCommentBehindColumn, size_t leadingBlanks = 0)
{
    if (!file)
        return 0;
    // Most lines have no comments.
    if (!commentBefore.empty())
        WriteCommentBefore(file, commentBefore, commentIndent);
    if (leadingBlanks != 0)
        file->WriteBlanks(leadingBlanks);
    // Carriage returns of stored texts would double the line end the writer makes.
    const int length = static_cast<int>(leadingBlanks + file->WriteComposed(compose, true));
    if (!commentBehind.empty())
        WriteCommentBehind(file, length, commentBehind, behindColumn);
    else if (length > 0)
        file->EndLine();
    return length;
}

// A field line: the field indent's blanks, then what compose(line) appends, with its comment
// before it at the field indent and its comment behind.
template <class Compose>
int WriteFieldLine(TextWriter* file, std::string_view commentBefore, Compose&& compose, std::string_view commentBehind)
{
    return WriteComposedLine(file, commentBefore, compose, commentBehind, kFieldIndent, kCommentBehindColumn,
                             kFieldIndent);
}

}  // namespace KeywordLines
