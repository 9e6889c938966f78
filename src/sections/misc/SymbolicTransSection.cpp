/*
 * Reads each SymbolicN row into an entry and hands it to the section, while the base class runs
 * the loop and the writing. A bad number or an unquoted definition ends the load; surplus fields
 * and a quoted single-word translation only bring up a message.
 */
#include "sections/misc/SymbolicTransSection.h"

#include "model/Host.h"
#include "model/StateParts.h"

namespace {

constexpr const char* kSection = "SymbolicTranslation";

}  // namespace

SymbolicTransSection::SymbolicTransSection(EDSDocument& document)
    : NumberedEntrySection(document, kSectionKindSymbolicTranslation, kSection, "Symbolic")
{
}

bool SymbolicTransSection::ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row)
{
    Host& host = GetHost();
    const std::string prefix = "[SymbolicTranslation] - " + row.keyword;
    auto entry = numbers.NewEntry<SymbolicEntry>(row);
    // NewEntry has already shown its box, so nothing more is reported here.
    if (!entry)
        return false;
    const RowFields& fields = row.fields;
    if (fields.GetCount() >= 3)
        host.ShowMessage(prefix + " - Too many fields. They will be removed.");
    // Fields count from 1 and the comment array from 0. The limit of 2 is the array's size, so
    // comments of surplus fields are not taken.
    for (int n = 1; n <= 2 && n <= fields.GetCount(); ++n)
        entry->m_fieldComments[static_cast<size_t>(n - 1)] = fields.TakeComments(n);

    if (!KeywordLines::Unquote(fields.GetText(1), entry->m_strSymbolicDefinition)) {
        host.ShowMessage(prefix + " - Symbolic Definition has wrong data type (enclosing double quotes are missing).");
        return false;
    }
    const std::string translation = fields.TakeText(2);
    std::string unquoted;
    // Text without enclosing quotes is kept as read, and an empty field gives an empty
    // translation, which Validate reports later.
    if (translation.empty() || !KeywordLines::Unquote(translation, unquoted)) {
        entry->m_strTranslation = translation;
    } else {
        entry->m_strTranslation = unquoted;
        // "20 04" in quotes loads silently; "Param1" in quotes is stored without them after a
        // warning, and the load goes on.
        if (unquoted.find(' ') == std::string::npos)
            host.ShowMessage("WARNING: " + prefix + " - Translation " + translation +
                             " won't be interpreted as EPATH any longer,  as it does not consist of several items "
                             "separated by spaces.");
    }
    AddEntry(std::move(entry), nullptr);
    return true;
}

std::unique_ptr<ItemState> SymbolicTransSection::SaveState() const
{
    return SaveItemState(*this, std::tuple(&SymbolicTransSection::m_headerComments));
}

void SymbolicTransSection::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&SymbolicTransSection::m_headerComments));
}
