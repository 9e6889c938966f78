/*
 * Holds the type number of one link interface, writes it as a decimal number and warns about
 * reserved types. The base class handles the name, the kind and the comments.
 */
#include "sections/ethernetip/InterfaceTypeEntry.h"

#include "model/CErrorLog.h"
#include "model/StateParts.h"

#include <fmt/format.h>

namespace {

constexpr uint32_t kLastDefinedType = 4;

}  // namespace

InterfaceTypeEntry::InterfaceTypeEntry() : InterfaceEntry(EK_InterfaceType, "InterfaceType")
{
}

void InterfaceTypeEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    InterfaceEntry::Copy(source, doc);
    // A source that is an InterfaceLabelEntry has no type to give, so m_nType keeps its value.
    if (const auto* entry = dynamic_cast<const InterfaceTypeEntry*>(source))
        InterfaceTypeValues::operator=(*entry);
}

void InterfaceTypeEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    // Types 0 to 4 pass and 5 gets the warning. The number is not changed, so a reserved type is
    // written as it stands.
    if (log && m_nType > kLastDefinedType)
        log->AddMessage(ES_Warning,
                        "[Ethernet Link Class] - " + GetKeyword() + " - Interface Type: Selected Type is reserved.", 0);
}

void InterfaceTypeEntry::Write(TextWriter* file) const
{
    WriteSingleFieldKeyword(file, GetKeyword(), Comments(), [&](int) { return fmt::format("{}", m_nType); });
}

std::unique_ptr<ItemState> InterfaceTypeEntry::SaveState() const
{
    return SaveItemState<InterfaceValues, InterfaceTypeValues>(*this);
}

void InterfaceTypeEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<InterfaceValues, InterfaceTypeValues>(*this, state);
}
