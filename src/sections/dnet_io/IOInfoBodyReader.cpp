/*
 * Reads the keyword rows of an IO_Info body into its section in two phases. ReadKeyword stores the
 * Input/Output entries and vendor entries at once, but only remembers the rows of Default and of
 * the connection lines. Finish then reads those, because a line refers to entries by keyword and
 * they may stand further down, and renumbers the entries last. The remembered rows are pointers,
 * so the caller must keep the rows alive and in place until Finish returns. A false result means
 * that reading failed and a message was shown; what was stored before stays in the section.
 */
#include "sections/dnet_io/IOInfoBodyReader.h"

#include "model/Host.h"
#include "model/NewVendSpecEntry.h"
#include "model/TextUtil.h"
#include "sections/common/NumberedKeyword.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/dnet_io/IOInfoSection.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

namespace {

using KeywordLines::Unquote;

// A keyword is an Input/Output entry keyword when it is one of these stems alone or followed
// by a digit.
constexpr std::array<std::string_view, 4> kEntryStems = {"INPUT", "OUTPUT", "INPUTEXA", "OUTPUTEXA"};

// The kind of an entry keyword is that of the first of these prefixes it begins with.
constexpr std::array<std::pair<std::string_view, int>, 4> kKindPrefixes = {{
    {"INPUTEXA", EntryKindValue(EK_InputExa)},
    {"OUTPUTEXA", EntryKindValue(EK_OutputExa)},
    {"INPUT", EntryKindValue(EK_Input)},
    {"OUTPUT", EntryKindValue(EK_Output)},
}};

constexpr IOTypeMask kLow16Bits = 0xFFFF;

// Reads a mask: false when the text is no number. Bits above bit 15 are dropped.
bool ReadMask(std::string_view text, uint32_t& mask)
{
    bool ok = true;
    // The cut comes before the callers' range checks, so these see only the low 16 bits: 65537
    // arrives as 1. When ok is false, the callers do not use the mask.
    mask = NumberParsing::ParseUInt32(text, ok) & kLow16Bits;
    return ok;
}

}  // namespace

// The body and the outer keywords are not owned and must outlive the reader. outerKeywords may be
// null; then only the keywords noted by this reader count as duplicates.
IOInfoBodyReader::IOInfoBodyReader(IOInfoSection& body, std::string prefix, const SeenKeywords* outerKeywords)
    : m_body(body), m_host(body.GetHost()), m_strPrefix(std::move(prefix)), m_pOuterKeywords(outerKeywords)
{
}

// Shows why reading stops; it returns false so that a caller can report and leave in one
// statement.
bool IOInfoBodyReader::Fail(const std::string& text)
{
    m_host.ShowMessage(text);
    return false;
}

// Shows a message about something that reading corrects or leaves out, after which it goes on.
void IOInfoBodyReader::Repair(const std::string& text)
{
    m_host.ShowMessage(text);
}

// Keeps an unknown row as a flat list of texts: the two keyword comments, then comment, text and
// comment for each field. Field n starts at index 2 + 3 * (n - 1), so a row with two fields gives
// 8 texts.
void IOInfoBodyReader::KeepVendorEntry(Section& section, const KeywordRow& row)
{
    auto entry = std::make_unique<NewVendSpecEntry>(row.keyword);
    entry->m_fields = {row.comments.before, row.comments.behind};
    const RowFields& fields = row.fields;
    for (int n = 1; n <= fields.GetCount(); ++n)
        entry->m_fields.insert(entry->m_fields.end(),
                               {fields.TakeCommentBefore(n), fields.TakeText(n), fields.TakeCommentAfter(n)});
    section.AddVendSpecEntry(std::move(entry));
}

// ReadKeyword does not look for duplicates itself, so this check belongs before it. Otherwise a
// second Default, for instance, would replace the remembered first one.
bool IOInfoBodyReader::NoteKeyword(const KeywordRow& row)
{
    if ((m_pOuterKeywords && m_pOuterKeywords->Contains(row.keyword)) || !m_seen.Add(row.keyword))
        return Fail(m_strPrefix + " - " + row.keyword + " - Duplicate entry keyword.");
    return true;
}

// Sorts a row by its keyword, ignoring case. What fits no known form, such as an empty keyword,
// one that begins with a digit or "InputFilter", is kept as a vendor entry and is no error.
bool IOInfoBodyReader::ReadKeyword(const KeywordRow& row)
{
    const std::string upper = ToUpper(row.keyword);
    if (upper.empty() || IsDigit(upper.front())) {
        KeepVendorEntry(m_body, row);
        return true;
    }
    if (std::any_of(kEntryStems.begin(), kEntryStems.end(),
                    [&](std::string_view stem) { return IsNumberedKeyword(upper, stem); })) {
        // The longer prefixes stand first in the table. "InputExa3" would also begin with INPUT,
        // and "Exa3" would then be left to be read as its number. One prefix always matches here,
        // as the stems tested above are the same four words.
        for (const auto& [prefix, kind] : kKindPrefixes)
            if (StartsWith(upper, prefix))
                return ReadEntry(row, kind, prefix.size());
    }
    if (upper == "DEFAULT") {
        m_pDefault = &row;
        m_body.m_defaultComments = row.JoinedComments();
        return true;
    }
    // The row is filed under its index in the table, not in the order of the text, so that Finish
    // can choose the order of reading.
    for (size_t i = 0; i < kIOInfoLines.size(); ++i) {
        if (EqualsNoCase(upper, kIOInfoLines[i].keyword)) {
            m_lineRows[i] = &row;
            return true;
        }
    }
    KeepVendorEntry(m_body, row);
    return true;
}

// Builds the entry apart from the section and adds it only at the end, so a row that fails leaves
// no half-read entry behind. For "Output12", stemLength is 6 and the number is read from "12".
bool IOInfoBodyReader::ReadEntry(const KeywordRow& row, int kind, size_t stemLength)
{
    const std::string prefix = m_strPrefix + " - " + row.keyword;
    auto entry = std::make_unique<IOInfoEntry>();
    entry->m_dwKind |= static_cast<ItemKind>(kind);
    entry->m_strKeywordStem = IOInfoEntry::StemOfKind(kind);
    bool ok = true;
    uint32_t number = NumberParsing::ParseUDecimal(std::string_view(row.keyword).substr(stemLength), ok);
    if (!ok || number == 0)
        return Fail(prefix + " - N of " + entry->m_strKeywordStem + "N is missing or has wrong Data Type.");
    entry->m_nNumber = number;
    entry->m_keywordComments = row.comments;

    const RowFields& fields = row.fields;
    for (int n = 1; n <= fields.GetCount(); ++n) {
        // Each field beyond the known ones gives its own message, and its text and comments are
        // not kept.
        if (n > IOInfoEntry::kFieldCount) {
            Repair(prefix + " - Too many fields. They will be removed.");
            continue;
        }
        const std::string text = fields.TakeText(n);
        const auto field = static_cast<IOInfoEntry::Field>(n - 1);
        switch (field) {
        // Size and significant bits are kept as written, without a check of their value here.
        case IOInfoEntry::kSize:
            entry->m_strSize = text;
            break;
        case IOInfoEntry::kSignificantBits:
            entry->m_strSignificantBits = text;
            break;
        case IOInfoEntry::kMask: {
            uint32_t mask = 0;
            if (!ReadMask(text, mask))
                return Fail(prefix + " - Compatible I/O Type Mask has wrong data type.");
            if (mask > IOTypeBits::kKnown)
                return Fail(prefix +
                            " - Compatible I/O Type Mask: Only bits 0-4 can be handled by this version of TARNO.");
            entry->m_wMask = static_cast<IOTypeMask>(mask);
            break;
        }
        case IOInfoEntry::kName:
            if (!Unquote(text, entry->m_strName))
                return Fail(prefix + " - Name String has wrong data type (enclosing double quotes are missing).");
            break;
        case IOInfoEntry::kConnPathSize:
            entry->m_strConnPathSize = text;
            break;
        case IOInfoEntry::kConnPath:
            // A reference keyword stands without quotes, as written.
            if (!Unquote(text, entry->m_strConnPath)) {
                if (!IOInfoEntry::IsReferencePath(text))
                    return Fail(prefix +
                                " - Connection Path has wrong data type (enclosing double quotes are missing).");
                entry->m_strConnPath = text;
            }
            break;
        case IOInfoEntry::kHelpString:
            if (!Unquote(text, entry->m_strHelpString))
                return Fail(prefix + " - Help String has wrong data type (enclosing double quotes are missing).");
            break;
        // Not reached, since n is at most kFieldCount and field is one less.
        case IOInfoEntry::kFieldCount:
            break;
        }
        entry->m_fieldComments[static_cast<size_t>(field)] = fields.TakeComments(n);
    }
    m_body.AddEntry(std::move(entry), nullptr);
    return true;
}

// Reads the Default row that ReadKeyword remembered. Its comments were stored there already, so
// only the mask is left to take over.
bool IOInfoBodyReader::ReadDefault()
{
    const std::string prefix = m_strPrefix + " - Default - ";
    if (!m_pDefault)
        return Fail(prefix + "This required entry is missing.");
    const RowFields& fields = m_pDefault->fields;
    if (fields.GetCount() > 1)
        Repair(prefix + "Too many fields. They will be removed.");
    // A Default without a value reads as an empty field: mask 0.
    uint32_t mask = 0;
    if (!ReadMask(fields.GetText(1), mask))
        return Fail(prefix + "Field Value has wrong data type.");
    if (mask > IOTypeBits::kKnown)
        return Fail(prefix + "Only bits 0-4 can be handled by this version of TARNO.");
    m_body.m_wDefaultMask = static_cast<IOTypeMask>(mask);
    return true;
}

// Reads one connection line: the mask, then the producing and the consuming connection. The line
// of the section is first written once the mask is known to be valid and not zero.
bool IOInfoBodyReader::ReadLine(size_t index, const KeywordRow& row)
{
    const IOInfoLineRow& table = kIOInfoLines[index];
    const std::string prefix = m_strPrefix + " - " + std::string(table.keyword) + " - ";
    const RowFields& fields = row.fields;
    IOInfoLine& line = m_body.m_lines[index];
    // A line keyword without any field is a line without a mask.
    if (fields.GetCount() == 0)
        return true;

    uint32_t mask = 0;
    if (!ReadMask(fields.GetText(1), mask))
        return Fail(prefix + "Compatible I/O Type Mask has wrong data type.");
    if (mask > IOTypeBits::kKnown)
        return Fail(prefix + "Compatible I/O Type Mask: Only bits 0-4 can be handled by this version of TARNO.");
    if (mask == 0) {
        // The line goes with its comments; its connection fields are not read.
        Repair("WARNING: " + prefix +
               "This conditional Entry (with its comments) has been removed from the EDS,\nas no bit in the "
               "Compatible I/O Type Mask is set.");
        return true;
    }
    line.m_wMask = static_cast<IOTypeMask>(mask);
    line.m_keywordComments = row.comments;
    line.m_fieldComments[0] = fields.TakeComments(1);

    struct Connection {
        const char* word;
        std::string_view stem;
        Entry** target;
    };
    const std::array<Connection, 2> connections = {{
        {"Producing", table.exa ? "InputExa" : "Input", &line.m_pProducing},
        {"Consuming", table.exa ? "OutputExa" : "Output", &line.m_pConsuming},
    }};
    // The connections are fields 2 and 3, and their comments go to places 1 and 2 of the line,
    // after those of the mask.
    for (size_t k = 0; k < connections.size(); ++k) {
        const Connection& connection = connections[k];
        const int n = static_cast<int>(k) + 2;
        const std::string text = fields.TakeText(n);
        bool ok = true;
        uint32_t value = NumberParsing::ParseUInt32(text, ok);
        if (!ok)
            return Fail(prefix + connection.word + " Connection has wrong data type.");
        // The number becomes a pointer to the entry: 3 looks for "Input3", or for "InputExa3" in
        // an exa line. Zero means no connection and is not looked up. An empty text also reads as
        // zero but gets a warning below, and a number without an entry is reported and leaves the
        // pointer null.
        Entry* entry = value != 0 ? m_body.FindEntryByKeyword(fmt::sprintf("%s%u", connection.stem, value)) : nullptr;
        if (text.empty())
            Repair("WARNING: " + prefix + "Default " + connection.word +
                   " Connection: This required field is empty. It is set to zero.");
        else if (!entry && value != 0)
            Repair(prefix + std::string(connection.stem) + text +
                   " cannot be referenced. This field value is set to zero.");
        *connection.target = entry;
        line.m_fieldComments[static_cast<size_t>(n - 1)] = fields.TakeComments(n);
    }
    for (int n = 4; n <= fields.GetCount(); ++n)
        Repair(prefix + "Too many fields. They will be removed.");
    return true;
}

// Default is read first, and the first failure ends everything, so the entries are renumbered only
// when all the rows before were read.
bool IOInfoBodyReader::Finish(const std::string& renumberPrefix)
{
    if (!ReadDefault())
        return false;
    for (int index : kIOInfoLineReadOrder) {
        const KeywordRow* row = m_lineRows[static_cast<size_t>(index)];
        if (row && !ReadLine(static_cast<size_t>(index), *row))
            return false;
    }
    // This has to follow the lines, which name entries by the numbers in the text. If Input1 and
    // Input5 become Input1 and Input2, a line that named 5 still points to the right entry, while
    // a later search for "Input5" would find none. The four results are in the order of
    // kEntryKinds.
    const std::array<bool, 4> renumbered = m_body.RenumberIOEntries(true);
    for (size_t k = 0; k < renumbered.size(); ++k)
        if (renumbered[k])
            Repair(renumberPrefix + " - " + std::string(IOInfoEntry::StemOfKind(IOInfoSection::kEntryKinds[k])) +
                   "Ns have been renumbered as the N must start at one and increment by one.");
    return true;
}
