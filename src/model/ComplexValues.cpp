#include "model/ComplexValues.h"

#include <string>

void ComplexValues::WriteValueComments(int startColumn, int indent, std::string_view comment, std::string& out)
{
    if (indent < startColumn)
        indent = startColumn + 4;
    if (comment.empty()) {
        if (startColumn != 0)
            out += '\n';
        return;
    }
    // The first line follows the item on its line; every further line starts at column 0.
    std::string prefix(static_cast<size_t>(indent - startColumn), ' ');
    std::string line;
    for (size_t i = 0; i < comment.size(); ++i) {
        char c = comment[i];
        if (c != '\r') {
            line += c;
            continue;
        }
        if (!line.empty())
            out += prefix + "$ " + line + "\n";
        else
            out += '\n';
        prefix.assign(static_cast<size_t>(indent), ' ');
        line.clear();
        ++i;  // the line feed after the carriage return
    }
    if (!line.empty())
        out += prefix + "$ " + line + "\n";
}

std::string ComplexValues::EscapeForWrite(std::string_view text, int indent)
{
    std::string out;
    out.reserve(text.size() + 8);
    // Quotes end up escaped exactly once, whether or not they were escaped before.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            out += "\\\"";
            ++i;
        } else if (text[i] == '"') {
            out += "\\\"";
        } else {
            out += text[i];
        }
    }
    // A \n sequence continues the string in a new quoted piece on the next line.
    std::string continuation = "\\n\"\n" + std::string(static_cast<size_t>(indent > 0 ? indent : 0), ' ') + "\"";
    std::string result;
    result.reserve(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\\' && i + 1 < out.size() && out[i + 1] == 'n') {
            result += continuation;
            ++i;
        } else {
            result += out[i];
        }
    }
    return result;
}
