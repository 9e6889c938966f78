#include "model/KeywordLines.h"

#include "model/ComplexValues.h"
#include "model/TextWriter.h"

#include <algorithm>

namespace KeywordLines {

std::string JoinComments(std::string_view first, std::string_view second)
{
    std::string joined(first);
    if (!first.empty() && !second.empty())
        joined += "\r\n";
    joined += second;
    return joined;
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
    // The comments are written without carriage returns: their lines are split at them.
    int length = 0;
    file->WriteComposed([&](std::string& text) {
        // Most lines have no comments.
        if (!commentBefore.empty())
            ComplexValues::WriteValueComments(0, commentIndent, commentBefore, text);
        const size_t start = text.size();
        text += line;
        // Carriage returns of stored texts would double the line end the writer makes.
        if (line.find('\r') != std::string_view::npos)
            text.erase(std::remove(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '\r'), text.end());
        length = static_cast<int>(text.size() - start);
        if (!commentBehind.empty())
            ComplexValues::WriteValueComments(length, behindColumn, commentBehind, text);
        else if (length > 0)
            text += '\n';
    });
    return length;
}

}  // namespace KeywordLines
