/*
 * Turns what a form knows, such as a grid row, a dropped entry or a typed text, into values and
 * changes of the model. Grid rows reach their lines through LineIndex, and connections are stored
 * as plain pointers to entries of the same body. Reference texts go the other way round:
 * ShownReference makes the text for a box, and the Stored functions cut it and match it to an
 * offered keyword. The edit dialog works on an IOEntryCopy from CopyOf, and WriteBack puts that
 * copy into the entry through ChangeItem.
 */
#include "sections/dnet_io/IOInfoFormRules.h"

#include "model/DataTypes.h"
#include "model/Entry.h"
#include "model/ItemChanges.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/dnet_io/IOInfoEntry.h"

#include <algorithm>

namespace IOInfoFormRules {

namespace {

size_t LineIndex(int row, bool exa)
{
    const LineRow& line = kLineRows.at(static_cast<size_t>(row));
    return static_cast<size_t>(exa ? line.exaLine : line.standardLine);
}

// A vendor-specific entry matches no kind, whatever its kind value says.
bool IsKind(const Entry& entry, int kind)
{
    return !entry.IsVendorSpecific() && entry.GetEntryKindValue() == kind;
}

// The entries of a set in list order: the rows the model's move counts.
std::vector<const Entry*> SetRows(const IOInfoSection& body, bool exa)
{
    // Grouped by kind, not as stored: Output1, Input1, Output2 in the body give the rows Input1,
    // Output1, Output2. DropEntry passes these positions to MoveEntry, so the grouping must stay
    // the same as there.
    std::vector<const Entry*> rows;
    for (int kind : {IOInfoSection::kEntryKinds[exa ? 2 : 0], IOInfoSection::kEntryKinds[exa ? 3 : 1]})
        for (const auto& entry : body.m_entries)
            if (IsKind(*entry, kind))
                rows.push_back(entry.get());
    return rows;
}

// The keyword of the offered entry that text names without regard to case (its display name
// begins with the keyword and " - "), in the entry's own letter case; else text.
std::string OfferedKeyword(const std::string& text, const std::vector<Entry*>& offered)
{
    // The first match wins and null pointers are skipped. A typed "param3" becomes "Param3" when
    // that entry is offered.
    for (const Entry* entry : offered)
        if (entry && EqualsNoCase(entry->GetKeyword(), text))
            return entry->GetKeyword();
    return text;
}

// "<None>" has neither a blank nor " -" in it, so it comes through both cuts whole and can be
// compared here.
std::string Stored(const std::string& cut, const std::vector<Entry*>& offered)
{
    if (cut.empty() || cut == kNone)
        return {};
    return OfferedKeyword(cut, offered);
}

bool HasStem(const Entry& entry, std::string_view stem)
{
    return StartsWith(entry.GetKeyword(), stem);
}

}  // namespace

IOInfoLine& LineOf(IOInfoSection& body, int row, bool exa)
{
    return body.m_lines[LineIndex(row, exa)];
}

std::string_view LineKeyword(int row, bool exa)
{
    return kIOInfoLines[LineIndex(row, exa)].keyword;
}

// The operators work on int, hence the cast back. With mask 0x05, setting bit 1 gives 0x07 and
// clearing bit 0 gives 0x04.
IOTypeMask WithBit(IOTypeMask mask, int bit, bool on)
{
    const auto flag = static_cast<IOTypeMask>(1u << bit);
    return static_cast<IOTypeMask>(on ? mask | flag : mask & ~flag);
}

bool ClearAbsentLines(IOInfoSection& body, bool exa)
{
    bool changed = false;
    for (size_t row = 0; row < kLineRows.size(); ++row) {
        IOInfoLine& line = LineOf(body, static_cast<int>(row), exa);
        if (line.m_wMask != 0)
            continue;
        // The default line is both the yardstick and the replacement. Comparing first keeps the
        // answer false when the line holds nothing to clear, so a second call in a row reports no
        // change.
        IOInfoLine absent;
        if (line.m_pProducing == absent.m_pProducing && line.m_pConsuming == absent.m_pConsuming &&
            line.m_keywordComments == absent.m_keywordComments && line.m_fieldComments == absent.m_fieldComments)
            continue;
        line = absent;
        changed = true;
    }
    return changed;
}

bool InSet(const Entry& entry, bool exa)
{
    return IsKind(entry, IOInfoSection::kEntryKinds[exa ? 2 : 0]) ||
           IsKind(entry, IOInfoSection::kEntryKinds[exa ? 3 : 1]);
}

// False also for entries outside both sets, so it tells a consumer from a producer only after
// InSet has answered true.
bool Produces(const Entry& entry)
{
    return IsKind(entry, IOInfoSection::kEntryKinds[0]) || IsKind(entry, IOInfoSection::kEntryKinds[2]);
}

// The old connection is replaced in every case: a keyword that is refused clears it. Choosing
// "Output1" as the producing side of a standard row, for example, leaves that side null.
void SetConnection(IOInfoSection& body, int row, bool exa, bool producing, const std::string& keyword)
{
    Entry* entry = keyword == kNone ? nullptr : body.FindEntryByKeyword(keyword);
    // A line connects entries of its own set and direction only.
    if (entry && (!InSet(*entry, exa) || Produces(*entry) != producing))
        entry = nullptr;
    IOInfoLine& line = LineOf(body, row, exa);
    (producing ? line.m_pProducing : line.m_pConsuming) = entry;
}

bool DropEntry(IOInfoSection& body, const Entry& dragged, const Entry* target, bool exa)
{
    const std::vector<const Entry*> rows = SetRows(body, exa);
    auto rowOf = [&rows](const Entry* entry) {
        auto at = std::find(rows.begin(), rows.end(), entry);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    };
    // An unlisted entry ends here, before MoveEntry could take -1 for a row to move.
    const int from = rowOf(&dragged);
    if (from < 0)
        return false;
    // A target that is not listed in this set gives -1 as well, and so counts as a drop below the
    // last row.
    return body.MoveEntry(from, target ? rowOf(target) : -1, exa);
}

// ---- References offered and stored ----

std::vector<Entry*> SizeChoices(Section* params)
{
    std::vector<Entry*> offered;
    if (!params)
        return offered;
    for (const auto& entry : params->m_entries) {
        // Ends the walk instead of skipping, so a ParamN behind a vendor-specific entry is not
        // offered here, though PathChoices does offer it.
        if (entry->IsVendorSpecific())
            break;
        // The same data type test as in ValidateIOEntry, so a parameter chosen from this list does
        // not fail it there.
        if (HasStem(*entry, "Param") && IsStoredDataType(HooksOf(*entry).dataTypeText(*entry), DT_UINT))
            offered.push_back(entry.get());
    }
    return offered;
}

// A missing section adds nothing. The pointers still belong to their sections, so the list must
// not outlive the entries.
std::vector<Entry*> PathChoices(Section* params, Section* assembly)
{
    std::vector<Entry*> offered;
    if (params)
        for (const auto& entry : params->m_entries)
            if (!entry->IsVendorSpecific() && HasStem(*entry, "Param"))
                offered.push_back(entry.get());
    if (assembly)
        for (const auto& entry : assembly->m_entries)
            if (!entry->IsVendorSpecific() && entry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry) &&
                (HasStem(*entry, "Assem") || HasStem(*entry, "Variant")))
                offered.push_back(entry.get());
    return offered;
}

std::vector<Entry*> SelectorChoices(Section* assembly, Section* params)
{
    std::vector<Entry*> offered;
    // Here the part may stand anywhere in the keyword, whereas PathChoices wants it at the
    // beginning.
    auto offer = [&offered](Section* section, std::string_view part) {
        if (!section)
            return;
        for (const auto& entry : section->m_entries)
            if (!entry->IsVendorSpecific() && entry->GetEntryKindValue() != EntryKindValue(EK_KeywordEntry) &&
                entry->GetKeyword().find(part) != std::string::npos)
                offered.push_back(entry.get());
    };
    offer(assembly, "Assem");
    offer(params, "Param");
    return offered;
}

// "Param3 - Speed" gives "Param3". Without a blank, find answers npos and substr keeps the whole
// text.
std::string CutAtBlank(std::string_view text)
{
    const std::string_view stripped = TrimView(text);
    return std::string(stripped.substr(0, stripped.find(' ')));
}

// Keeps the blanks inside a literal path: "20 04 24 65 - x" gives "20 04 24 65", where CutAtBlank
// would leave "20". A dash with no blank before it does not cut.
std::string CutAtDash(std::string_view text)
{
    const std::string_view stripped = TrimView(text);
    return std::string(stripped.substr(0, stripped.find(" -")));
}

std::string StoredAtBlank(std::string_view text, const std::vector<Entry*>& offered)
{
    return Stored(CutAtBlank(text), offered);
}

std::string StoredAtDash(std::string_view text, const std::vector<Entry*>& offered)
{
    return Stored(CutAtDash(text), offered);
}

std::string ShownReference(const std::string& value)
{
    return value.empty() ? std::string(kNone) : value;
}

// ---- The Input/Output edit dialog of a selection block ----

IOEntryCopy CopyOf(const IOInfoEntry& entry)
{
    IOEntryCopy copy;
    copy.name = entry.m_strName;
    copy.help = entry.m_strHelpString;
    copy.size = ShownReference(entry.m_strSize);
    copy.significantBits = entry.m_strSignificantBits;
    copy.path = ShownReference(entry.m_strConnPath);
    copy.pathSize = entry.m_strConnPathSize;
    copy.mask = entry.m_wMask;
    copy.keywordComments = entry.m_keywordComments;
    // std::copy goes by the length of the source, so the array of seven in IOEntryCopy must grow
    // along with kFieldCount.
    std::copy(entry.m_fieldComments.begin(), entry.m_fieldComments.end(), copy.fieldComments.begin());
    return copy;
}

Entry* WriteBack(EDSDocument& doc, const IOEntryCopy& copy, IOInfoEntry& entry)
{
    Entry* translation = nullptr;
    ChangeItem(doc, entry, [&](IOInfoEntry& written) {
        written.m_strName = copy.name;
        written.m_strConnPathSize = copy.pathSize;
        written.m_strHelpString = copy.help;
        written.m_strSignificantBits = copy.significantBits;
        written.m_wMask = copy.mask;
        // The first linked translation with a kind value other than 0 takes the name, in a
        // ChangeItem of its own because it is a separate item. Further translations keep theirs.
        for (Entry* linked : written.m_links)
            if (linked && linked->GetSectionKind() == kSectionKindInternationalization &&
                linked->GetEntryKindValue() != 0) {
                ChangeItem(doc, *linked, [&](Entry& named) { named.m_strName = copy.name; });
                translation = linked;
                break;
            }
        // Unlike StoredAtBlank, this keeps the typed letter case: "param3 - Speed" is stored as
        // "param3". "<None>" becomes empty, undoing ShownReference.
        const std::string size = CutAtBlank(copy.size);
        written.m_strSize = size == kNone ? std::string() : size;
        const std::string path = CutAtDash(copy.path);
        written.m_strConnPath = path == kNone ? std::string() : path;
        written.m_keywordComments = copy.keywordComments;
        std::copy(copy.fieldComments.begin(), copy.fieldComments.end(), written.m_fieldComments.begin());
    });
    return translation;
}

}  // namespace IOInfoFormRules
