/*
 * Adds the two PRP tables to the object class entry: each method handles PRPClassValues beside
 * what the base class covers, so a field added to that struct is copied and saved without a change
 * here.
 */
#include "sections/ethernetip/PRPClassEntry.h"

#include "model/StateParts.h"
#include "sections/objectclass/ValueCheck.h"

void PRPClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    ObjectClassEntry::Copy(source, doc);
    if (const auto* entry = dynamic_cast<const PRPClassEntry*>(source))
        PRPClassValues::operator=(*entry);
}

void PRPClassEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    // Both sizes are checked whatever the two support fields say, and their messages come before
    // those of the base class.
    const std::pair<const char*, const std::string*> sizes[] = {
        {"Max Proxy Table Size", &m_strMaxProxyTableSize},
        {"Max Nodes Table Size", &m_strMaxNodesTableSize},
    };
    for (const auto& [name, size] : sizes)
        LogValueCheck(log, {"[", m_strKeywordStem, "] - ", name, " - "}, *size, kCheckUDINT);
    ObjectClassEntry::Validate(log, doc);
}

std::unique_ptr<ItemState> PRPClassEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues, PRPClassValues>(*this);
}

void PRPClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues, PRPClassValues>(*this, state);
}
