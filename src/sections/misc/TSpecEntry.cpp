/*
 * Keeps the three values of a TSpecN as text, checks them and writes them on one line or one line
 * per field. The layout depends on the comments alone: the short form is used when it has a place
 * for each comment present. Values and comments live together in the TSpecEntryValues base, so
 * copying and the saved state treat them as one.
 */
#include "sections/misc/TSpecEntry.h"

#include "model/CErrorLog.h"
#include "model/DataTypes.h"
#include "model/EntryWord.h"
#include "model/StateParts.h"
#include "model/TextWriter.h"
#include "sections/misc/FieldCheck.h"

#include <fmt/printf.h>

namespace {

using KeywordLines::kFieldIndent;
using KeywordLines::WriteLine;

// In CIP a UINT has 16 bits, at most 65535, and a UDINT has 32.
constexpr CheckTypeCode kUInt = CipType::kUINT;
constexpr CheckTypeCode kUDInt = CipType::kUDINT;

}  // namespace

TSpecEntry::TSpecEntry()
{
    m_dwKind = EntryWord(EK_TSpec, kSectionKindCapacity);
    m_strKeywordStem = "TSpec";
}

void TSpecEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const TSpecEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    TSpecEntryValues::operator=(*entry);
}

void TSpecEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    if (!log)
        return;
    const std::string prefix = "[Capacity] - " + GetKeyword() + " - ";
    // An empty value gets its own message and skips the type check, so a field is not reported
    // twice.
    auto required = [&](const std::string& value, const char* name, CheckTypeCode type) {
        if (value.empty()) {
            log->AddMessage(ES_Error, prefix + "Required " + name + " field is empty.", 0);
            return;
        }
        LogFieldCheck(*log, prefix + name + ": ", value, type);
    };
    if (m_strTxRx.empty())
        log->AddMessage(ES_Error, prefix + "Required TxRx field is empty.", 0);
    required(m_strConnSize, "ConnSize", kUInt);
    required(m_strPacketsPerSecond, "PacketsPerSecond", kUDInt);
}

void TSpecEntry::WriteEDS(TextWriter* file) const
{
    const std::string keyword = GetKeyword();
    // The order must follow the field indexes, because the loop at the end uses one k for both the
    // value and its comments.
    const std::array<const std::string*, kFieldCount> values = {&m_strTxRx, &m_strConnSize, &m_strPacketsPerSecond};
    // One line has room for a comment before the keyword and one after the last value. A comment
    // behind PacketsPerSecond therefore does not prevent the short form, while one behind the
    // keyword, TxRx or ConnSize does.
    bool oneLine = m_keywordComments.behind.empty() && m_fieldComments[kTxRx].behind.empty() &&
                   m_fieldComments[kConnSize].behind.empty();
    // A comment before a field needs a line of its own above that field.
    for (const CommentPair& comments : m_fieldComments)
        oneLine = oneLine && comments.before.empty();
    if (oneLine) {
        WriteLine(file, m_keywordComments.before,
                  fmt::sprintf("        %s = %s, %s, %s;", keyword, m_strTxRx, m_strConnSize, m_strPacketsPerSecond),
                  m_fieldComments[kPacketsPerSecond].behind);
        return;
    }
    WriteLine(file, m_keywordComments.before, fmt::sprintf("        %s =", keyword), m_keywordComments.behind);
    // The first two values end in a comma, the third (k = 2) in the semicolon that closes the
    // entry.
    for (size_t k = 0; k < values.size(); ++k)
        WriteLine(file, m_fieldComments[k].before,
                  fmt::sprintf("                %s%s", *values[k], k + 1 < values.size() ? "," : ";"),
                  m_fieldComments[k].behind, kFieldIndent);
}

std::unique_ptr<ItemState> TSpecEntry::SaveState() const
{
    return SaveItemState<TSpecEntryValues>(*this);
}

void TSpecEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<TSpecEntryValues>(*this, state);
}
