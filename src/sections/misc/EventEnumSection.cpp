/*
 * Reads the keyword rows of the event section into entries. ReadEntry takes the two leading
 * fields, checks that the rest divides into rows of three, and has ReadRow append one code row at
 * a time. The finished entry joins the section last, so a failure on the way drops it whole. Some
 * defects only bring a warning and are repaired in memory; others go through Fail and end the read
 * of that entry.
 */
#include "sections/misc/EventEnumSection.h"

#include "model/EDSSTRINGIData.h"
#include "model/Host.h"
#include "model/StateParts.h"

namespace {

constexpr const char* kSection = "EventEnum";
// Object Reference and the reserved field come before the rows of three fields.
constexpr int kLeadingFields = 2;
constexpr int kRowFields = 3;

}  // namespace

EventEnumSection::EventEnumSection(EDSDocument& document)
    : NumberedEntrySection(document, kSectionKindEventEnum, kSection, "Event")
{
}

// Returns false so that a caller can show the box and give up in one statement.
bool EventEnumSection::Fail(const std::string& text)
{
    GetHost().ShowMessage(text);
    return false;
}

bool EventEnumSection::ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row)
{
    Host& host = GetHost();
    const std::string& keyword = row.keyword;
    const std::string prefix = "[EventEnum] - " + keyword;
    auto entry = numbers.NewEntry<EventEntry>(row);
    if (!entry)
        return false;
    const RowFields& fields = row.fields;
    const int count = fields.GetCount();
    for (int n = 1; n <= count && n <= kLeadingFields; ++n)
        entry->m_fieldComments[static_cast<size_t>(n - 1)] = fields.TakeComments(n);

    // An empty field is accepted with a warning and leaves the reference empty, whereas a text
    // without its enclosing quotes is refused.
    if (count >= 1) {
        const std::string reference = fields.TakeText(1);
        if (reference.empty())
            host.ShowMessage("WARNING: " + prefix +
                             " - The required Object Reference field is empty. It will be saved as null string (\"\").");
        else if (!KeywordLines::Unquote(reference, entry->m_strObjectReference))
            return Fail(prefix + " - Object Reference has wrong data type (enclosing double quotes are missing).");
    }
    // The text is not stored anywhere, and WriteEDS leaves the field blank, so only its comments
    // survive.
    if (count >= 2 && !fields.GetText(2).empty())
        host.ShowMessage("WARNING: " + prefix +
                         " - The reserved field shall be empty. The field value is removed from the EDS.");
    // Eight fields leave 6, two full rows; seven leave 5, which is refused. One or two fields pass
    // and give an entry without rows.
    if (count > kLeadingFields && (count - kLeadingFields) % kRowFields != 0)
        return Fail(prefix + " - At least 1 field is missing (the entry shall consist of an Event Code, an Additional "
                             "Code and an Associated String at the end).");
    // Rows start at fields 3, 6, 9 and so on; the loop condition makes sure that all three fields
    // of a row exist before ReadRow asks for them.
    for (int n = kLeadingFields + 1; n + kRowFields - 1 <= count; n += kRowFields)
        if (!ReadRow(*entry, keyword, fields, n))
            return false;
    AddEntry(std::move(entry), nullptr);
    return true;
}

bool EventEnumSection::ReadRow(EventEntry& entry, const std::string& keyword, const RowFields& fields, int n)
{
    using KeywordLines::JoinComments;
    EventCodeRow row;
    row.code = fields.GetText(n);
    row.additionalCode = fields.GetText(n + 1);
    // The two codes are written on one line, so the comments of both fields are merged into one
    // pair.
    row.codeComments = {JoinComments(fields.GetCommentBefore(n), fields.GetCommentBefore(n + 1)),
                        JoinComments(fields.GetCommentAfter(n), fields.GetCommentAfter(n + 1))};
    const std::string text = fields.TakeText(n + 2);
    auto value = ReadStringI(text, "[EventEnum] - " + keyword + " - Associated String: ");
    if (!value)
        return Fail("Error while reading\n\n[EventEnum]\n\t.\n\t.\n\t.\n\t" + keyword + " = ... " + text + "...");
    row.value = std::move(value);
    row.stringText = STRINGIDisplayText(*row.value);
    // A text that yields nothing to display is reported, but the row stays with its codes and an
    // empty string.
    if (row.stringText.empty() && !text.empty())
        GetHost().ShowMessage("[EventEnum] - " + keyword + " - String associated with Event Code '" + row.code +
                              "' and Additional Code '" + row.additionalCode +
                              "' was not of data type STRINGI. It has been deleted.");
    row.stringComments = fields.TakeComments(n + 2);
    entry.m_rows.push_back(std::move(row));
    return true;
}

std::unique_ptr<ItemState> EventEnumSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&EventEnumSection::m_headerComments));
}

void EventEnumSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&EventEnumSection::m_headerComments));
}
