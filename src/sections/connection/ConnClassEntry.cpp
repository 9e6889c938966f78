/*
 * Copies, checks and saves a connection manager's keyword values in two parts, the inherited
 * object class values and the ConnClassValues struct, so a member added to that struct is copied
 * here without further code.
 */
#include "sections/connection/ConnClassEntry.h"

#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

void ConnClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* from = dynamic_cast<const ConnClassEntry*>(source);
    if (!from)
        return;
    ObjectClassEntry::Copy(source, doc);
    ConnClassValues::operator=(*from);
}

void ConnClassEntry::Validate(CErrorLog* log, EDSDocument* /*doc*/)
{
    m_strMaxConnEstTime = Trim(m_strMaxConnEstTime);
    // Instance 0 goes without its number: 0 gives "Connection Manager", 2 gives "Connection
    // Manager2".
    const std::string section =
        m_nInstance == 0 ? std::string("Connection Manager") : fmt::sprintf("Connection Manager%u", m_nInstance);
    LogValueCheck(log, {"[", section, "] - MaxConnEstTime - "}, m_strMaxConnEstTime, kCheckUINT);
}

std::unique_ptr<ItemState> ConnClassEntry::SaveState() const
{
    return SaveItemState<ObjectClassValues, ConnClassValues>(*this);
}

void ConnClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues, ConnClassValues>(*this, state);
}
