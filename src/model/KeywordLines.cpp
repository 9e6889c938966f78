#include "model/KeywordLines.h"

#include "model/Section.h"
#include "model/TextWriter.h"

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
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

bool Unquote(std::string_view field, std::string& text)
{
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
    if (!file)
        return 0;
    // Most lines have no comments.
    if (!commentBefore.empty())
        Section::WriteComment(0, commentIndent, commentBefore, file);
    // Carriage returns of stored texts would double the line end the writer makes.
    int length = static_cast<int>(file->WriteWithoutCarriageReturns(line));
    if (!commentBehind.empty())
        Section::WriteComment(length, behindColumn, commentBehind, file);
    else if (length > 0)
        file->EndLine();
    return length;
}

}  // namespace KeywordLines
