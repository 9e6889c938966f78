/*
 * Turns a list of differences into three reports, each built in one pass as a string. The plain
 * text report goes through Line, which joins PlaceText and ChangeText, while Json and Markdown
 * read the fields of each difference themselves. The texts of a difference stay in Windows-1252
 * while they are put together and are converted to UTF-8 once, at the outermost step: by Text per
 * line, by JsonString per value and by MarkdownEscape per cell. Converting earlier as well would
 * garble characters outside ASCII.
 */
#include "compare/ComparisonReport.h"

#include "model/TextUtil.h"
#include "model/Windows1252.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr std::string_view kEndOfFile = "end of file";

std::string SectionHead(const Difference& d)
{
    // Round brackets keep the place without a section apart from a real section, which stands in
    // square ones.
    return d.place.section.empty() ? std::string("(") + std::string(kEndOfFile) + ")" : "[" + d.place.section + "]";
}

// A text of the file as UTF-8 in a JSON string.
std::string JsonString(std::string_view bytes)
{
    std::string text = Windows1252ToUtf8(bytes);
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
            // would be negative, compare below 0x20 and be escaped one by one.
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
            else
                out += c;
        }
    }
    out += '"';
    return out;
}

std::string MarkdownEscape(std::string_view text)
{
    std::string value = Windows1252ToUtf8(text);
    std::string out;
    for (char c : value) {
        // A bare '|' would end the table cell. Going byte by byte cannot split a character, since
        // no byte of a multi-byte UTF-8 sequence equals an ASCII sign.
        if (c == '|' || c == '\\' || c == '`' || c == '*' || c == '_' || c == '<' || c == '[' || c == ']')
            out += '\\';
        out += c;
    }
    return out;
}

// A value in a cell: as a line shows it.
std::string MarkdownCell(std::string_view text) { return MarkdownEscape(ComparisonReport::ValueText(text)); }

}  // namespace

namespace ComparisonReport {

std::string PlaceText(const Difference& d)
{
    std::string text = SectionHead(d);
    if (!d.place.keyword.empty())
        text += " " + d.place.keyword;
    if (!d.place.name.empty())
        text += ": " + d.place.name;
    return text;
}

std::string ValueText(std::string_view text)
{
    if (text.empty())
        return "(none)";
    // Keeps a value of several lines on the one line, or in the one table cell, that it gets.
    std::string out = ReplaceAll(text, "\r\n", "\\n");
    return out;
}

std::string ChangeText(const Difference& d)
{
    std::string text;
    if (d.comment)
        text = "comment: ";
    switch (d.kind) {
    case DifferenceKind::Added:
        // An empty keyword means that the whole section came or went, not an entry of it.
        text += (d.place.keyword.empty() ? "section added: " : "added: ") + ValueText(d.newText);
        break;
    case DifferenceKind::Removed:
        text += (d.place.keyword.empty() ? "section removed: " : "removed: ") + ValueText(d.oldText);
        break;
    case DifferenceKind::Renumbered:
        text += "is now " + d.newKeyword;
        break;
    case DifferenceKind::Changed:
        text += ValueText(d.oldText) + " -> " + ValueText(d.newText);
        break;
    }
    if (!d.note.empty())
        text += " (" + d.note + ")";
    return text;
}

std::string Line(const Difference& d)
{
    // "is now" reads on from the place without a colon: "[Params] Param5 is now Param6".
    if (d.kind == DifferenceKind::Renumbered)
        return PlaceText(d) + " " + ChangeText(d);
    return PlaceText(d) + ": " + ChangeText(d);
}

std::string Summary(const std::vector<Difference>& differences)
{
    if (differences.empty())
        return "No differences: the files mean the same.";
    std::array<size_t, 4> counts{};
    // The value of the kind is the index, so the enumerators must run from 0 in the order added,
    // removed, changed, renumbered; a fifth kind needs a larger array here and in Json.
    for (const Difference& d : differences)
        ++counts[static_cast<size_t>(d.kind)];
    return fmt::format("{} difference{}: {} added, {} removed, {} changed, {} renumbered", differences.size(),
                       differences.size() == 1 ? "" : "s", counts[0], counts[1], counts[2], counts[3]);
}

std::string Text(const std::vector<Difference>& differences)
{
    std::string out;
    for (const Difference& d : differences) {
        out += Windows1252ToUtf8(Line(d));
        out += '\n';
    }
    out += Summary(differences);
    out += '\n';
    return out;
}

std::string Json(const std::vector<Difference>& differences, std::string_view oldName, std::string_view newName)
{
    std::string out = "{\n  \"old\": " + JsonString(oldName) + ",\n  \"new\": " + JsonString(newName) +
                      ",\n  \"differences\": [";
    bool first = true;
    for (const Difference& d : differences) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "    {\"kind\": \"" + std::string(DifferenceKindWord(d.kind)) + "\", \"section\": ";
        out += d.place.section.empty() ? "null" : JsonString(d.place.section);
        out += ", \"keyword\": " + (d.place.keyword.empty() ? std::string("null") : JsonString(d.place.keyword));
        if (d.kind == DifferenceKind::Renumbered)
            out += ", \"newKeyword\": " + JsonString(d.newKeyword);
        out += fmt::format(", \"field\": {}", d.place.field);
        out += ", \"name\": " + (d.place.name.empty() ? std::string("null") : JsonString(d.place.name));
        out += fmt::format(", \"comment\": {}", d.comment ? "true" : "false");
        // null says that this side does not exist, while "" is a value that is there but empty.
        // Values go out without ValueText, so "(none)" does not appear for them.
        out += ", \"old\": " + (d.kind == DifferenceKind::Added ? std::string("null") : JsonString(d.oldText));
        out += ", \"new\": " + (d.kind == DifferenceKind::Removed ? std::string("null") : JsonString(d.newText));
        if (!d.note.empty())
            out += ", \"note\": " + JsonString(d.note);
        out += "}";
    }
    // With no differences first is still true and the list closes as "[]".
    out += first ? "],\n" : "\n  ],\n";
    std::array<size_t, 4> counts{};
    for (const Difference& d : differences)
        ++counts[static_cast<size_t>(d.kind)];
    out += fmt::format("  \"summary\": {{\"differences\": {}, \"added\": {}, \"removed\": {}, \"changed\": {}, "
                       "\"renumbered\": {}}}\n}}\n",
                       differences.size(), counts[0], counts[1], counts[2], counts[3]);
    return out;
}

std::string Markdown(const std::vector<Difference>& differences, std::string_view oldName, std::string_view newName)
{
    std::string out = "## Differences of " + Windows1252ToUtf8(newName) + " from " + Windows1252ToUtf8(oldName) + "\n";
    // No head equals this start value, as each begins with '(' or '[', so the first difference
    // opens a table. Only neighbours are compared: a section whose differences are not adjacent
    // gets a second heading.
    std::string section = "\x01";
    for (const Difference& d : differences) {
        std::string head = SectionHead(d);
        if (head != section) {
            section = head;
            out += "\n### " + MarkdownEscape(head) + "\n\n| Entry | Field | Change | Old | New |\n|---|---|---|---|---|\n";
        }
        std::string change(DifferenceKindWord(d.kind));
        if (d.comment)
            change = "comment " + change;
        // Put in front last, so a comment that came without a keyword reads "section comment
        // added".
        if (d.kind == DifferenceKind::Added || d.kind == DifferenceKind::Removed)
            if (d.place.keyword.empty())
                change = "section " + change;
        // A renumbered entry shows its keywords in the value columns, such as Param5 and Param6.
        std::string newCell = d.kind == DifferenceKind::Renumbered ? d.newKeyword : d.newText;
        std::string oldCell = d.kind == DifferenceKind::Renumbered ? d.place.keyword : d.oldText;
        if (!d.note.empty())
            newCell += " (" + d.note + ")";
        // The side that does not exist stays blank, whereas an empty value shows "(none)". A line
        // break, already "\n" from ValueText, has its backslash doubled by the escaping and so
        // still displays as "\n".
        out += "| " + MarkdownEscape(d.place.keyword) + " | " + MarkdownEscape(d.place.name) + " | " + change + " | " +
               (d.kind == DifferenceKind::Added ? std::string() : MarkdownCell(oldCell)) + " | " +
               (d.kind == DifferenceKind::Removed ? std::string() : MarkdownCell(newCell)) + " |\n";
    }
    out += "\n" + Summary(differences) + "\n";
    return out;
}

}  // namespace ComparisonReport
