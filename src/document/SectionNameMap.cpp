#include "document/SectionNameMap.h"

#include "model/SectionKinds.h"
#include "model/TextUtil.h"

int SectionNameMap::Find(std::string_view name)
{
    return SectionKindRegistry::Standard().FindByName(name);
}

std::string_view SectionNameMap::NameOf(int kind)
{
    return SectionKindRegistry::Standard().NameOf(kind);
}

bool SectionNameMap::IsNumberedConnectionManager(std::string_view name)
{
    return name.size() > kConnectionManagerStem.size() && StartsWithNoCase(name, kConnectionManagerStem) &&
           IsDigit(name[kConnectionManagerStem.size()]);
}
