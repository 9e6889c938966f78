#include "model/LexicalField.h"

#include "model/TextUtil.h"

namespace {

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// A backslash inside a string keeps the character after it, which must be on the same line.
bool IsReadableEscape(std::string_view text, size_t backslash)
{
    return backslash + 1 < text.size() && !IsLineBreak(text[backslash + 1]);
}

// A quoted string whose closing quote is the last character. A backslash keeps the next
// character, so an escaped quote does not close it; a line break cannot be written inside.
bool IsQuotedString(std::string_view text)
{
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        if (IsLineBreak(c))
            return false;
        if (c == '\\') {
            if (!IsReadableEscape(text, i))
                return false;
            ++i;
            continue;
        }
        if (c == '"')
            return i + 1 == text.size();
    }
    return false;
}

// A brace group whose matching "}" is the last character. Inner strings follow the quoted
// string rules; a "$" starts a comment to the end of its line in which braces do not count;
// a backslash outside inner strings cannot be read.
bool IsBraceGroup(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    bool inComment = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (IsLineBreak(c))
                return false;
            if (c == '\\') {
                if (!IsReadableEscape(text, i))
                    return false;
                ++i;
            } else if (c == '"') {
                inString = false;
            } else if (c == '$') {
                inComment = true;
            }
            continue;
        }
        switch (c) {
        case '\n':
            inComment = false;
            break;
        case '$':
            inComment = true;
            break;
        case '"':
            inString = true;
            break;
        case '\\':
            return false;
        case '{':
            if (!inComment)
                ++depth;
            break;
        case '}':
            if (inComment)
                break;
            if (--depth == 0)
                return i + 1 == text.size();
            break;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

bool LexicalFieldDetail::JudgeField(std::string_view text)
{
    const std::string_view field = TrimView(text);
    if (field.empty())
        return true;
    switch (field.front()) {
    case '"':
        return IsQuotedString(field);
    case '{':
        return IsBraceGroup(field);
    case 'L':
        if (field.size() > 1 && field[1] == '"')
            return IsQuotedString(field.substr(1));
        return IsPlainToken(field);
    default:
        return IsPlainToken(field);
    }
}
