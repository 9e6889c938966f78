/*
 * Holds, checks and writes one event entry. Each row keeps its Associated String twice, as a
 * STRINGI value and as display text, and the two have to agree: Validate refreshes the text from
 * the value, while WriteEDS lets the text decide whether the value is written. Copying an entry
 * gives each row a value object of its own, so editing the copy leaves the source alone.
 */
#include "sections/misc/EventEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/misc/FieldCheck.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kCommentBehindColumn;
using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

constexpr CheckTypeCode kString = CipType::kSTRING;
constexpr CheckTypeCode kUDInt = CipType::kUDINT;
// The comment behind an Associated String and behind the reserved field start here.
constexpr int kStringCommentStart = 18;
// The 16 blanks and the single ',' or ';' of the reserved line fill the columns before it.
constexpr int kReservedCommentStart = 17;

// A row that was moved from has a null value; its copy gets an empty one, so that copies keep the
// rule that value is never null.
std::unique_ptr<EDSSTRINGIData> CopyValue(const EDSSTRINGIData* value)
{
    return value ? std::make_unique<EDSSTRINGIData>(*value) : std::make_unique<EDSSTRINGIData>();
}

}  // namespace

// Written out because a unique_ptr cannot be copied. A field added to the row has to be added here
// and in operator== too, or copies lose it silently.
EventCodeRow::EventCodeRow(const EventCodeRow& other)
    : code(other.code), additionalCode(other.additionalCode), codeComments(other.codeComments),
      stringText(other.stringText), value(CopyValue(other.value.get())), stringComments(other.stringComments)
{
}

// The temporary makes the inner assignment a move, so it does not call itself, and a copy that
// throws leaves the row unchanged.
EventCodeRow& EventCodeRow::operator=(const EventCodeRow& other)
{
    if (this != &other)
        *this = EventCodeRow(other);
    return *this;
}

EventEntry::EventEntry()
{
    m_dwKind = EntryWord(EK_Event, kSectionKindEventEnum);
    m_strKeywordStem = "Event";
}

void EventEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source, or an item of another type, leaves the entry as it is.
    const auto* entry = dynamic_cast<const EventEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    EventEntryValues::operator=(*entry);
}

void EventEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    if (!log)
        return;
    const std::string p = "[EventEnum] - " + GetKeyword();
    LogFieldCheck(*log, p + " - Object Reference: ", m_strObjectReference, kString);
    if (m_rows.empty()) {
        log->AddMessage(ES_Error, p + " - Entry does not contain any code.", 0);
        return;
    }
    for (size_t r = 0; r < m_rows.size(); ++r) {
        EventCodeRow& row = m_rows[r];
        // Messages number the fields across the whole entry: row 0 has code field 3 and string
        // field 5, row 2 has base 6 and so fields 9 and 11.
        const int base = 3 * static_cast<int>(r);
        if (row.code.empty())
            log->AddMessage(ES_Error,
                            p + " - Event Code: " +
                                (r == 0 ? std::string("This required field (3) is empty.")
                                        : fmt::sprintf("This field (%i) is empty.", base + 3)),
                            0);
        // A text of blanks counts as empty: it is reported as missing, and its value is neither
        // checked nor used to refresh the text.
        const std::string text = Trim(row.stringText);
        if (text.empty())
            log->AddMessage(ES_Error,
                            p + " - Associated String: " +
                                (r == 0 ? std::string("This required field (5) is empty.")
                                        : fmt::sprintf("This conditional field (%i) is empty.", base + 5)),
                            0);
        const std::string codes = p + " = ... " + row.code + ", " + row.additionalCode + " ...; - ";
        LogFieldCheck(*log, codes + "Event Code: ", row.code, kUDInt);
        LogFieldCheck(*log, codes + "Additional Code: ", row.additionalCode, kUDInt);
        if (!text.empty()) {
            CheckSTRINGI(log, doc, *row.value,
                         p + " - AssociatedString" + fmt::sprintf(" (field %i)", base + 5) + ": ");
            row.stringText = STRINGIDisplayText(*row.value);
        }
        if (r == 0)
            continue;
        // Each row is compared with the one directly before it, so equal codes are found when they
        // are neighbours, as they are after SortCodeRows. The comparison is by number, not by
        // spelling, and a code that does not parse takes no part in it.
        const EventCodeRow& previous = m_rows[r - 1];
        bool ok[4] = {true, true, true, true};
        uint32_t code = ParseUInt32(row.code, ok[0]);
        uint32_t additional = ParseUInt32(row.additionalCode, ok[1]);
        uint32_t previousCode = ParseUInt32(previous.code, ok[2]);
        uint32_t previousAdditional = ParseUInt32(previous.additionalCode, ok[3]);
        if (ok[0] && ok[1] && ok[2] && ok[3] && code == previousCode && additional == previousAdditional)
            log->AddMessage(ES_Error, p + " - Duplicate Code: " + row.code + ", " + row.additionalCode + ".", 0);
    }
}

void EventEntry::WriteEDS(TextWriter* file) const
{
    if (!file)
        return;
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", GetKeyword()), m_keywordComments.behind);
    WriteLine(file, m_fieldComments[0].before,
              fmt::sprintf("                \"%s\",", EscapeForWrite(m_strObjectReference, kFieldIndent)),
              m_fieldComments[0].behind, kFieldIndent);
    // An entry without rows ends after its reserved field, so that it reads back as written.
    Section::WriteComment(0, kFieldIndent, m_fieldComments[1].before, file);
    file->Write(m_rows.empty() ? "                ;" : "                ,");
    Section::WriteComment(kReservedCommentStart, kCommentBehindColumn, m_fieldComments[1].behind, file);
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const EventCodeRow& row = m_rows[r];
        // Both codes share one line, which is why a row has a single comment pair for the two
        // fields.
        WriteLine(file, row.codeComments.before, fmt::sprintf("                %s,%s,", row.code, row.additionalCode),
                  row.codeComments.behind, kFieldIndent);
        Section::WriteComment(0, kFieldIndent, row.stringComments.before, file);
        // An empty text writes blanks only, whatever the value holds; the separator after it still
        // keeps the field in place. Of two rows, the first ends with ',' and the second with ';'.
        file->Write(row.stringText.empty() ? std::string(kFieldIndent, ' ') : WriteSTRINGIValue(*row.value, kFieldIndent));
        file->Write(r + 1 < m_rows.size() ? "," : ";");
        Section::WriteComment(kStringCommentStart, kCommentBehindColumn, row.stringComments.behind, file);
    }
}

std::unique_ptr<ItemState> EventEntry::SaveState() const
{
    return SaveItemState<EventEntryValues>(*this);
}

void EventEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<EventEntryValues>(*this, state);
}
