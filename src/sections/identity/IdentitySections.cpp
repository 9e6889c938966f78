#include "sections/identity/IdentitySections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/identity/DevClassSection.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileSection.h"

void RegisterIdentitySections(SectionFactory& factory)
{
    factory.Register(kSectionKindFile, [](CTARNODoc& doc, int) { return std::make_unique<FileSection>(doc); });
    factory.Register(kSectionKindDevice, [](CTARNODoc& doc, int) { return std::make_unique<DeviceSection>(doc); });
    factory.Register(kSectionKindDeviceClassification, [](CTARNODoc& doc, int) { return std::make_unique<DevClassSection>(doc); });
}
