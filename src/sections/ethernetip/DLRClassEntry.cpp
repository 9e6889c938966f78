#include "sections/ethernetip/DLRClassEntry.h"

void DLRClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    ObjectClassEntry::Copy(source, doc);
    if (const auto* entry = dynamic_cast<const DLRClassEntry*>(source))
        DLRClassValues::operator=(*entry);
}
