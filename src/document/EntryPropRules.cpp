/*
 * Decides what can be edited in an entry's properties and writes the answer back. The rules come
 * from the record of the entry's section kind, found in the registry passed in; without a record
 * nothing more is refused and default rows are shown. Entry kinds are compared in the form
 * EntryKindValue gives, which is also the form the layout's rows carry and ApplyEntryProp looks
 * up.
 */
#include "document/EntryPropRules.h"

#include "model/Entry.h"
#include "model/Host.h"

namespace {

// The row of kind among the rows, or -1.
int RowOf(const std::vector<EntryPropRow>& rows, int kind)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind)
            return static_cast<int>(i);
    return -1;
}

// kind must already be in the form of EntryKindValue, since only the table's side is converted
// here.
const EntryKindStem* FindStem(std::span<const EntryKindStem> stems, int kind)
{
    for (const EntryKindStem& row : stems)
        if (EntryKindValue(row.entryKind) == kind)
            return &row;
    return nullptr;
}

}  // namespace

std::string EntryPropRefusal(const Entry& entry, const SectionKindRegistry& kinds)
{
    for (int refused : kEntryPropRefusedKinds)
        if (entry.GetEntryKindValue() == EntryKindValue(refused))
            return "Entry Properties are not available for Sections or Vendor Specific Entries.";
    const SectionKindInfo* info = kinds.Find(entry.GetSectionKind());
    if (!info || info->entryProps.refusal.empty())
        return {};
    // A record with a refusal text refuses either every entry of its section or, when it names one
    // kind, only entries of that kind.
    const int refused = info->entryProps.refusedEntryKind;
    if (refused != kAnyEntryKind && EntryKindValue(refused) != entry.GetEntryKindValue())
        return {};
    return std::string(info->entryProps.refusal);
}

EntryPropLayout BuildEntryPropLayout(const Entry& entry, const SectionKindRegistry& kinds)
{
    EntryPropLayout layout;
    layout.groupText = "Entry: " + entry.GetKeyword();
    layout.number = entry.m_nNumber;
    layout.kind = entry.GetEntryKindValue();

    const SectionKindInfo* info = kinds.Find(entry.GetSectionKind());
    const EntryPropsOfKind props = info ? info->entryProps : EntryPropsOfKind();
    std::span<const EntryPropChoice> choices = props.rows;
    if (choices.empty())
        choices = std::span<const EntryPropChoice>(&kDefaultEntryPropChoice, 1);
    for (const EntryPropChoice& choice : choices)
        layout.rows.push_back({std::string(choice.text), EntryKindValue(choice.entryKind)});
    layout.numberEnabled = !props.numberFixed;
    switch (props.select) {
    case EntryPropSelect::FirstRow:
        layout.selectedRow = 0;
        break;
    case EntryPropSelect::RowOfKind:
        // This stays -1 when no row has the entry's kind, unlike the next case, which falls back
        // to the last row.
        layout.selectedRow = RowOf(layout.rows, layout.kind);
        break;
    case EntryPropSelect::RowOfKindElseLast: {
        int row = RowOf(layout.rows, layout.kind);
        layout.selectedRow = row >= 0 ? row : static_cast<int>(layout.rows.size()) - 1;
        break;
    }
    }
    // Runs last, so that it sees the finished layout and can override anything set above.
    if (props.tailor)
        props.tailor(entry, layout);
    return layout;
}

bool CheckEntryPropNumber(uint32_t number, Host& host)
{
    if (number != 0)
        return true;
    host.ShowMessage("Please enter a positive integer.", MB_OK);
    return false;
}

bool ApplyEntryProp(Entry& entry, uint32_t number, int kind, const SectionKindRegistry& kinds)
{
    entry.m_nNumber = number;

    std::string prefix;
    std::string stem;
    // A kind found here leaves stem empty, so the entry keeps its keyword stem unless the section
    // kind replaces it below.
    if (const EntryKindStem* prefixed = FindStem(kEntryKindPrefixes, kind)) {
        prefix = prefixed->stem;
    } else {
        // Only a kind with a clear low byte can name a stem: 0x0300 asks for the stem of 3, while
        // 0x0301 is refused.
        if (kind >= 0 && (kind & 0xFF) == 0)
            stem = kinds.StemOfEntryKind(kind >> 8);
        if (stem.empty())
            return false;
    }
    if (!stem.empty())
        entry.m_strKeywordStem = stem;
    // The old kind's bits are cleared before the new ones are added, so the rest of the word
    // survives as long as kind lies within the mask.
    entry.m_dwKind = (entry.m_dwKind & ~kEntryKindMask) + static_cast<ItemKind>(kind);

    const SectionKindInfo* info = kinds.Find(entry.GetSectionKind());
    if (info && !info->entryProps.stemBehindPrefix.empty()) {
        const EntryKindStem* own = FindStem(info->entryProps.ownStems, kind);
        // Replaces any stem set above: the section's own stem for this kind wins, otherwise its
        // common stem follows the prefix, which is empty for kinds outside the prefix table.
        entry.m_strKeywordStem = own ? std::string(own->stem) : prefix + std::string(info->entryProps.stemBehindPrefix);
    }
    return true;
}
