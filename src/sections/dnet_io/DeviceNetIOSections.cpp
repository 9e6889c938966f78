#include "sections/dnet_io/DeviceNetIOSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

void RegisterDeviceNetIOSections(SectionFactory& factory)
{
    factory.Register(kSectionKindIOInfo, [](CTARNODoc& doc, int) { return std::make_unique<IOInfoSection>(doc); });
    factory.Register(kSectionKindVariantIOInfo,
                     [](CTARNODoc& doc, int) { return std::make_unique<VariantIOInfoSection>(doc); });
}
