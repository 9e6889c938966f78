#include "sections/vendor/VendorSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/vendor/VendSpecSection.h"

void RegisterVendorSections(SectionFactory& factory)
{
    factory.Register(kSectionKindVendorSpecific,
                     [](CTARNODoc& doc, int) { return std::make_unique<VendSpecSection>(doc); });
}
