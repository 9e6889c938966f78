/*
 * Reads, keeps and writes the interface entries of the section on top of ObjectClassSection.
 * ParseClassSpecific picks ReadLabel or ReadType by the keyword stem; each builds an entry, takes
 * its comments, checks field 1 and hands the entry over with AddReadEntry. WriteOwnEntries later
 * picks the same entries out of the list. A wrong data type ends the load, while a value that is
 * only too long or out of range is corrected with a message.
 */
#include "sections/ethernetip/EthernetLinkSection.h"

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"
#include "sections/ethernetip/EthernetLinkEntry.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"
#include "sections/objectclass/ObjectClassTexts.h"

namespace {

// ClassRow hands this row to the registration as well, so the section and its registered kind
// share one class code.
constexpr ObjectClassRow kRow = {kSectionKindEthernetLink, "Ethernet Link Object", "0xF6",
                                 OCR_ObjectNameFromSection | OCR_EmptyCountsWritten, ""};
constexpr const char* kLabelStem = "InterfaceLabel";
constexpr const char* kTypeStem = "InterfaceType";
constexpr uint32_t kMaxType = 255;

}  // namespace

const ObjectClassRow& EthernetLinkSection::ClassRow()
{
    return kRow;
}

EthernetLinkSection::EthernetLinkSection(EDSDocument& document) : ObjectClassSection(document, kRow)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindEthernetLink, document);
}

std::unique_ptr<ObjectClassEntry> EthernetLinkSection::MakeEntry()
{
    return std::make_unique<EthernetLinkEntry>();
}

// The base helper decides between keyword and numbered entry and gets a factory for the numbered
// ones. The factory turns every kind but InterfaceLabel into an InterfaceTypeEntry, so a further
// numbered kind would need a branch of its own.
Entry* EthernetLinkSection::AddEntry(std::unique_ptr<Entry> entry, const EntryId* id)
{
    return AddKeywordOrNumberedEntry(std::move(entry), id, [](int kind) -> std::unique_ptr<Entry> {
        if (kind == EntryKindValue(EK_InterfaceLabel))
            return std::make_unique<InterfaceLabelEntry>();
        return std::make_unique<InterfaceTypeEntry>();
    });
}

RowResult EthernetLinkSection::ParseClassSpecific(NewEDSParser* /*parser*/, const KeywordRow& row,
                                                  ObjectClassEntry& /*entry*/)
{
    if (ObjectClassReader::IsNumberedKeyword(row.keyword, kLabelStem))
        return ReadLabel(row);
    if (ObjectClassReader::IsNumberedKeyword(row.keyword, kTypeStem))
        return ReadType(row);
    // Neither stem matches, so the row is left to the caller and no message is shown.
    return RowResult::NotRead;
}

RowResult EthernetLinkSection::ReadLabel(const KeywordRow& row)
{
    // The entry belongs to this method until AddReadEntry takes it, so an early return drops it
    // and the section never holds a half-read label.
    auto entry = NewReadEntry<InterfaceLabelEntry>(row, kLabelStem, EK_InterfaceLabel, 1);
    if (!entry)
        return RowResult::EndLoad;
    Host& host = GetHost();
    const std::string prefix = ObjectClassTexts::Prefix(m_strSectionKeyword, row.keyword);
    entry->ReadComments(row);
    const RowFields& f = row.fields;
    if (!KeywordLines::Unquote(f.GetText(1), entry->m_strLabel)) {
        host.ShowMessage(prefix + " - Interface Label: Field value has wrong data type (enclosing double quotes are "
                                  "missing).",
                         MB_OK);
        return RowResult::EndLoad;
    }
    // The length is checked after Unquote, so the quotes do not count, but an escape sequence
    // counts with its backslash. A label that is too long is cut and kept, and the load goes on.
    if (entry->m_strLabel.size() > InterfaceLabelEntry::kMaxLength) {
        entry->m_strLabel = InterfaceLabelEntry::Truncate(entry->m_strLabel);
        host.ShowMessage(prefix + " - Interface Label: A maximum number of 64 characters is allowed. This string has "
                                  "been truncated.",
                         MB_OK);
    }
    // Set after the cut, so that name and label agree, and before the move, which gives the entry
    // away.
    entry->m_strName = entry->m_strLabel;
    AddReadEntry(std::move(entry));
    return RowResult::Read;
}

RowResult EthernetLinkSection::ReadType(const KeywordRow& row)
{
    auto entry = NewReadEntry<InterfaceTypeEntry>(row, kTypeStem, EK_InterfaceType, 1);
    if (!entry)
        return RowResult::EndLoad;
    Host& host = GetHost();
    const std::string prefix = ObjectClassTexts::Prefix(m_strSectionKeyword, row.keyword);
    entry->ReadComments(row);
    const RowFields& f = row.fields;
    bool ok = true;
    uint32_t type = NumberParsing::ParseUInt32(f.GetText(1), ok);
    if (!ok) {
        host.ShowMessage(prefix + " - Interface Type has wrong data type.", MB_OK);
        return RowResult::EndLoad;
    }
    // Both ends of the range are valid: 255 is kept, while 256 becomes 0 and the entry is still
    // added. Only a text that is no number ends the load.
    if (type > kMaxType) {
        type = 0;
        host.ShowMessage(prefix + " - Interface Type is out of range (0-255). It is set to 0 - Unknown Interface Type.",
                         MB_OK);
    }
    entry->m_nType = type;
    AddReadEntry(std::move(entry));
    return RowResult::Read;
}

// The casts find the class whose Write is to run, and entries of other classes are passed over.
// Nothing is sorted here: the order written is the order of the list.
void EthernetLinkSection::WriteOwnEntries(TextWriter* file)
{
    // The list holds the labels, then the types, each by rising N.
    for (const auto& entry : m_entries) {
        if (const auto* label = dynamic_cast<const InterfaceLabelEntry*>(entry.get()))
            label->Write(file);
        else if (const auto* type = dynamic_cast<const InterfaceTypeEntry*>(entry.get()))
            type->Write(file);
    }
}

std::unique_ptr<ItemState> EthernetLinkSection::SaveState() const
{
    return SaveItemState(*this);
}

void EthernetLinkSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state);
}
