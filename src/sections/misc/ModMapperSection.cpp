/*
 * Turns the parsed keyword rows of [Modbus Mapper] into entries. ReadEntry gets a new entry from
 * the NumberedKeywordReader, fills it field by field and hands it over with AddEntry. Bad field
 * values are shown to the user through the host and then replaced or dropped while reading goes
 * on, so the method fails only when no entry could be made.
 */
#include "sections/misc/ModMapperSection.h"

#include "model/Host.h"
#include "model/StateParts.h"
#include "model/TextWriter.h"
#include "sections/misc/ModMapperEntry.h"
#include "sections/misc/NumberedKeywordReader.h"

namespace {

constexpr const char* kSection = "Modbus Mapper";

// Reads an order field: a number, or 0 after its box.
uint32_t ReadOrder(Host& host, const std::string& prefix, const std::string& text)
{
    bool ok = true;
    uint32_t order = EDSItem::ParseUInt32(text, ok);
    if (ok)
        return order;
    host.ShowMessage(prefix + " - has wrong data type.");
    return 0;
}

}  // namespace

ModMapperSection::ModMapperSection(EDSDocument& document)
    : NumberedEntrySection(document, kSectionKindModbusMapper, kSection, "ModbusMapper")
{
}

bool ModMapperSection::ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row)
{
    Host& host = GetHost();
    const std::string prefix = "[Modbus Mapper] - " + row.keyword;
    auto entry = numbers.NewEntry<ModMapperEntry>(row);
    if (!entry)
        return false;
    const RowFields& fields = row.fields;
    const int count = fields.GetCount();
    // The reserved field is written empty, and no field follows it: a text there is dropped,
    // and the user is told so.
    bool reservedText = false;
    bool furtherText = false;
    for (int n = 1; n <= count; ++n) {
        const CommentPair comments = fields.TakeComments(n);
        const std::string text = fields.TakeText(n);
        // With five value fields, field 6 is the reserved one and 7 onwards are surplus. Their
        // comments are joined into one pair, so they outlast the dropped texts.
        if (n > ModMapperEntry::kFieldCount) {
            CommentPair& reserved = entry->m_reservedComments;
            reserved.before = KeywordLines::JoinComments(reserved.before, comments.before);
            reserved.behind = KeywordLines::JoinComments(reserved.behind, comments.behind);
            (n == ModMapperEntry::kFieldCount + 1 ? reservedText : furtherText) |= !text.empty();
            continue;
        }
        entry->m_fieldComments[static_cast<size_t>(n - 1)] = comments;
        switch (n - 1) {
        case ModMapperEntry::kReference:
            // The reference doubles as the entry's name, so both are set together. A text of one
            // character or none sets neither.
            if (text.size() > 1)
                entry->m_strReference = entry->m_strName = text;
            break;
        case ModMapperEntry::kLinkPathSize:
            entry->m_strLinkPathSize = text;
            break;
        case ModMapperEntry::kLinkPath:
            // The length test turns away an empty field and a lone quote before Unquote is asked.
            // Clearing leaves an empty path whatever Unquote did to its target.
            if (text.size() < 2 || !KeywordLines::Unquote(text, entry->m_strLinkPath)) {
                host.ShowMessage(prefix + " - Field value has wrong data type (enclosing double quotes are missing).");
                entry->m_strLinkPath.clear();
            }
            break;
        case ModMapperEntry::kByteOrder:
            entry->m_nByteOrder = ReadOrder(host, prefix, text);
            break;
        case ModMapperEntry::kWordOrder:
            entry->m_nWordOrder = ReadOrder(host, prefix, text);
            break;
        default:
            break;
        }
    }
    // The flags are gathered over the whole loop, so each message appears at most once per entry.
    if (reservedText)
        host.ShowMessage(prefix + " - Reserved field value is deleted, as it shall be empty.");
    if (furtherText)
        host.ShowMessage(prefix + " - Too many fields. They will be removed.");
    AddEntry(std::move(entry), nullptr);
    return true;
}

std::unique_ptr<ItemState> ModMapperSection::SaveState() const
{
    // The header comments belong to the section here, so they are named beside its common state.
    // RestoreState has to name the same member.
    return SaveItemState(*this, std::tuple(&ModMapperSection::m_headerComments));
}

void ModMapperSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&ModMapperSection::m_headerComments));
}
