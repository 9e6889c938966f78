#include "sections/identity/IdentitySections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/identity/DevClassSection.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileSection.h"

void RegisterIdentitySections(SectionFactory& factory)
{
    factory.Register(1, [](CTARNODoc& doc, int) { return std::make_unique<FileSection>(doc); });
    factory.Register(2, [](CTARNODoc& doc, int) { return std::make_unique<DeviceSection>(doc); });
    factory.Register(3, [](CTARNODoc& doc, int) { return std::make_unique<DevClassSection>(doc); });
}
