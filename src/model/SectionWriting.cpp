// The shared layout in which every section writes itself: comment placement, keyword lines
// with one or many fields, quoting of string values, wrapped texts, the object header,
// service descriptions and bit-mask texts.

#include "model/CommentLayout.h"
#include "model/HeldBackVendorEntries.h"
#include "model/KeywordLines.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <fmt/printf.h>

#include <algorithm>

namespace {

using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::kKeywordCommentIndent;
using KeywordLines::WriteLine;

// One field as the writers see it: value text and its two comments.
struct FieldText {
    std::string_view commentBefore;
    std::string_view value;
    std::string_view commentBehind;
};

std::string_view At(const std::vector<std::string>& strings, size_t index)
{
    return index < strings.size() ? std::string_view(strings[index]) : std::string_view();
}

// Removes blanks and line breaks between the items of a value, but not inside its quoted
// strings: "Max Speed" keeps its blank.
std::string CompactOutsideQuotes(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    bool inString = false;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < value.size())
                out += value[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == ' ' || c == '\r' || c == '\n')
            continue;
        if (c == '"')
            inString = true;
        out += c;
    }
    return out;
}

// Appends the value as it goes between "= " and ";" (or at the start of a field line):
// trimmed, compacted when asked, and a quoted string escaped anew with its continuation
// pieces opening at quoteColumn. The line is composed in place: a value may be huge.
void AppendValue(std::string& line, std::string_view raw, bool compact, int quoteColumn)
{
    std::string_view value = TrimView(raw);
    std::string compacted;
    if (compact && value.find('$') == std::string_view::npos) {
        compacted = CompactOutsideQuotes(value);
        value = compacted;
    }
    Section::AppendValueForWrite(line, value, quoteColumn);
}

void WriteKeyword(TextWriter* file, const std::string& keyword, std::string_view commentBefore,
                  std::string_view commentBehind, const std::vector<FieldText>& fields, bool compact)
{
    const std::string opening = "        " + keyword + " =";
    if (fields.empty()) {
        WriteLine(file, commentBefore, opening + " ;", commentBehind);
        return;
    }
    std::string line;
    if (fields.size() == 1 && commentBehind.empty() && fields.front().commentBefore.empty()) {
        const FieldText& field = fields.front();
        int quoteColumn = static_cast<int>(keyword.size()) + 11;
        line.reserve(opening.size() + field.value.size() + 8);
        line += opening;
        line += ' ';
        AppendValue(line, field.value, compact, quoteColumn);
        line += ';';
        WriteLine(file, commentBefore, line, field.commentBehind);
        return;
    }
    WriteLine(file, commentBefore, opening, commentBehind);
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldText& field = fields[i];
        line.assign(kFieldIndent, ' ');
        AppendValue(line, field.value, compact, kFieldIndent);
        line += i + 1 < fields.size() ? ',' : ';';
        WriteLine(file, field.commentBefore, line, field.commentBehind, kFieldIndent);
    }
}

// One line of a comment that is not empty, with its line end: the blanks before it and its mark
// come from one text where they are few, and the line goes in as one append.
void WriteCommentLine(TextWriter* file, size_t blanks, std::string_view text)
{
    static constexpr std::string_view kBlanksAndMark = "                                                $ ";
    constexpr size_t kMostBlanks = kBlanksAndMark.size() - CommentLayout::kMark.size();
    static_assert(kBlanksAndMark.substr(kMostBlanks) == CommentLayout::kMark);
    if (blanks <= kMostBlanks) {
        file->WriteUnbrokenLine(kBlanksAndMark.substr(kMostBlanks - blanks), text);
    } else {
        file->WriteBlanks(blanks);
        file->WriteUnbrokenLine(CommentLayout::kMark, text);
    }
}

}  // namespace

void Section::WriteComment(int startColumn, int indent, std::string_view comment, TextWriter* file)
{
    if (!file)
        return;
    // Most items have no comment: then only an item's line is ended.
    if (comment.empty()) {
        if (startColumn > 0)
            file->EndLine();
        return;
    }
    // Most comments are one line: it follows the item at once, without a look for line ends.
    if (!ByteScan::HoldsAny<'\r', '\n'>(comment)) {
        WriteCommentLine(file, CommentLayout::FirstLineBlanks(startColumn, indent), comment);
        return;
    }
    // A line feed inside a line (rare) is a line end of its own, which WriteComposed makes of it.
    CommentLayout::ForEachLine(startColumn, indent, comment,
                               [file](size_t blanks, std::string_view text, bool lineFeed) {
                                   if (lineFeed) {
                                       file->WriteComposed(
                                           [&](std::string& line) { CommentLayout::AppendLine(line, blanks, text); });
                                       file->EndLine();
                                   } else if (!text.empty()) {
                                       WriteCommentLine(file, blanks, text);
                                   } else {
                                       file->EndLine();
                                   }
                               });
}

void Section::WriteSectionHeader(TextWriter* file, std::string_view commentBefore, std::string_view commentBehind,
                                 int behindColumn, int startColumn) const
{
    if (!file)
        return;
    WriteComment(0, 0, commentBefore, file);
    std::string header = "[" + m_strSectionKeyword + "]";
    file->Write(header);
    WriteComment(startColumn < 0 ? static_cast<int>(header.size()) : startColumn, behindColumn, commentBehind, file);
}

void Section::WriteFields(TextWriter* file, const std::vector<std::string>& fields, const std::string& keyword,
                          const std::string& commentBefore, const std::string& commentBehind)
{
    if (!file)
        return;
    std::vector<FieldText> triples;
    for (size_t i = 0; i < fields.size(); i += 3)
        triples.push_back({At(fields, i), At(fields, i + 1), At(fields, i + 2)});
    WriteKeyword(file, keyword, commentBefore, commentBehind, triples, true);
}

void Section::WriteEntry(TextWriter* file, const NewVendSpecEntry* entry)
{
    if (!file || !entry)
        return;
    const std::vector<std::string>& strings = entry->m_fields;
    std::vector<FieldText> triples;
    for (int k = 0; k < entry->GetFieldCount(); ++k) {
        size_t base = 2 + 3 * static_cast<size_t>(k);
        triples.push_back({At(strings, base), At(strings, base + 1), At(strings, base + 2)});
    }
    WriteKeyword(file, entry->GetKeyword(), At(strings, 0), At(strings, 1), triples, false);
}

std::string Section::WrapText(std::string_view text, int indent, int width)
{
    std::string out;
    if (text.empty())
        return out;
    size_t step = width > 0 ? static_cast<size_t>(width) : text.size();
    std::string blanks(static_cast<size_t>(std::max(indent, 0)), ' ');
    for (size_t pos = 0; pos < text.size(); pos += step) {
        if (pos != 0)
            out += '\n';
        out += blanks;
        out += '"';
        out += text.substr(pos, step);
        out += '"';
    }
    return out;
}

void Section::WriteObjectHeader(TextWriter* file) const
{
    if (!file)
        return;
    file->Write(fmt::sprintf("        Object_Name = \"%s\";\n", m_strObjectName));
    file->Write(fmt::sprintf("        Object_Class_Code = %s;\n", m_strObjectClassCode));
}

void Section::WriteServiceDescriptions(TextWriter* file,
                                       const std::vector<std::unique_ptr<ServiceDescription>>& list)
{
    if (!file)
        return;
    int number = 0;
    for (const auto& record : list) {
        ++number;
        if (!record)
            continue;
        const ServiceDescription& sd = *record;
        WriteComment(0, kKeywordCommentIndent, sd.m_keywordComments.before, file);
        std::string line = fmt::sprintf("        Service_Description%d = ", number);
        file->Write(line);
        WriteComment(static_cast<int>(line.size()), kCommentBehindColumn, sd.m_keywordComments.behind, file);
        struct Line {
            const char* format;
            const std::string& value;
            const std::string& before;
            const std::string& behind;
        };
        // Name and path are written as stored; only a quote that would end the string early
        // gets its backslash, so that the line reads back to the same texts.
        const std::string name = EscapeQuotes(sd.m_strServiceName);
        const std::string path = EscapeQuotes(sd.m_strServicePath);
        const Line lines[] = {
            {"                %s,", sd.m_strServiceCode, sd.m_serviceCodeComments.before,
             sd.m_serviceCodeComments.behind},
            {"                \"%s\",", name, sd.m_serviceNameComments.before, sd.m_serviceNameComments.behind},
            {"                \"%s\",", path, sd.m_servicePathComments.before, sd.m_servicePathComments.behind},
            {"                %s,", sd.m_strRequestData, sd.m_requestDataComments.before,
             sd.m_requestDataComments.behind},
            {"                %s;", sd.m_strResponseData, sd.m_responseDataComments.before,
             sd.m_responseDataComments.behind},
        };
        for (const Line& field : lines) {
            WriteComment(0, kKeywordCommentIndent, field.before, file);
            std::string text = fmt::sprintf(field.format, field.value);
            file->Write(text);
            WriteComment(static_cast<int>(text.size()), kCommentBehindColumn, field.behind, file);
        }
    }
}

void Section::WriteVendSpecEntries(TextWriter* file) const
{
    if (!file)
        return;
    HeldBackVendorEntries vendorEntries(file);
    for (const auto& entry : m_entries) {
        // A vendor-specific entry keeps its fields as read; the section's own entries, which
        // do not, are passed over without asking their class.
        if (!entry || !entry->FieldArray())
            continue;
        const auto* vendorEntry = dynamic_cast<const NewVendSpecEntry*>(entry.get());
        if (vendorEntry && vendorEntry->IsVendorSpecific())
            vendorEntries.Write(vendorEntry);
    }
    vendorEntries.WriteHeldBack();
}

// ---- Bit-mask texts ----

std::string Section::FormatBinary(uint32_t value, int minDigits)
{
    std::string digits;
    for (; value != 0; value >>= 1)
        digits += (value & 1) != 0 ? '1' : '0';
    if (static_cast<int>(digits.size()) < minDigits)
        digits.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    std::reverse(digits.begin(), digits.end());
    return "0b" + digits;
}

std::string Section::MaskBinary(const std::string& bits, uint32_t mask)
{
    std::string out = bits;
    if (out.size() <= 2)
        return out;
    size_t digits = out.size() - 2;
    for (size_t i = 0; i < digits && i < 32; ++i)
        if ((mask >> i) & 1u)
            out[out.size() - 1 - i] = 'M';
    return out;
}

bool Section::ParseBinaryMask(const std::string& text, int maxBits, std::string* out, uint32_t* mask)
{
    std::string result;
    uint32_t bitsSet = 0;
    bool ok = true;
    std::string upper = ToUpper(text);
    maxBits = std::clamp(maxBits, 0, 32);
    auto finish = [&](bool success) {
        if (out)
            *out = result;
        if (mask)
            *mask = bitsSet;
        return success;
    };
    auto fail = [&] {
        result = "0x0000";
        bitsSet = 0;
        return finish(false);
    };

    if (StartsWith(upper, "0B")) {
        if (upper.size() > 34)
            return fail();
        if (upper.find('M') != std::string::npos) {
            // Bit 0 is the last digit; digits beyond maxBits on the left are dropped.
            std::string_view digits = std::string_view(upper).substr(2);
            std::string reversed;
            for (size_t j = 0; j < digits.size() && j < static_cast<size_t>(maxBits); ++j) {
                char c = digits[digits.size() - 1 - j];
                if (c == 'M') {
                    bitsSet |= 1u << j;
                    c = '1';
                } else if (c != '0' && c != '1') {
                    return fail();
                }
                reversed += c;
            }
            reversed.resize(static_cast<size_t>(maxBits), '0');
            std::reverse(reversed.begin(), reversed.end());
            result = "0b" + reversed;
            return finish(true);
        }
    }
    uint32_t value = ParseUInt32(text, ok);
    result = maxBits >= 17 ? fmt::sprintf("0x%08X", value) : fmt::sprintf("0x%04X", value & 0xFFFFu);
    return finish(ok);
}
