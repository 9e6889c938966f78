#include "sections/connection/ConnectionSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/connection/ConnConfigSection.h"
#include "sections/connection/ConnSection.h"

void RegisterConnectionSections(SectionFactory& factory)
{
    factory.Register(kSectionKindConnectionManager,
                     [](CTARNODoc& doc, int n) { return std::make_unique<ConnSection>(doc, n); });
    factory.Register(kSectionKindConnectionConfiguration,
                     [](CTARNODoc& doc, int) { return std::make_unique<ConnConfigSection>(doc); });
}
