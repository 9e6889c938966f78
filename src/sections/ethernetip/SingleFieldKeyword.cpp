/*
 * Writes a keyword with one value either on one line or split over two, depending on where its
 * comments stand. The value comes from a callback that is told its start column, because a
 * continued text has to line up its later pieces with the first.
 */
#include "sections/ethernetip/SingleFieldKeyword.h"

#include "model/KeywordLines.h"
#include "model/Section.h"
#include "model/TextWriter.h"

namespace {

// A line that may continue over several (a quoted text in pieces): the comment behind it
// follows its last line.
void WriteValueLine(TextWriter* file, const std::string& before, const std::string& line, const std::string& behind,
                    int indent)
{
    Section::WriteComment(0, indent, before, file);
    file->Write(line);
    // The column reached counts from the last line break: for "ab\ncde" it is 6 - 2 - 1 = 3, not
    // 6.
    size_t lastBreak = line.rfind('\n');
    int length = static_cast<int>(lastBreak == std::string::npos ? line.size() : line.size() - lastBreak - 1);
    Section::WriteComment(length, KeywordLines::kCommentBehindColumn, behind, file);
}

}  // namespace

void WriteSingleFieldKeyword(TextWriter* file, const std::string& keyword, const SingleFieldComments& comments,
                             const std::function<std::string(int column)>& value)
{
    using KeywordLines::kFieldIndent;
    using KeywordLines::kKeywordCommentIndent;
    if (comments.keyword.behind.empty() && comments.value.before.empty()) {
        // The head's length is the value's start column: for ENetQCO1 it is 8 + 8 + 3 = 19.
        std::string head = "        " + keyword + " = ";
        WriteValueLine(file, comments.keyword.before, head + value(static_cast<int>(head.size())) + ";",
                       comments.value.behind, kKeywordCommentIndent);
        return;
    }
    KeywordLines::WriteLine(file, comments.keyword.before, "        " + keyword + " =", comments.keyword.behind);
    WriteValueLine(file, comments.value.before, std::string(kFieldIndent, ' ') + value(kFieldIndent) + ";",
                   comments.value.behind, kFieldIndent);
}
