#include "sections/ports/PortSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/ports/CNetPLSection.h"
#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/CompoNetIOSection.h"
#include "sections/ports/PortSection.h"

void RegisterPortSections(SectionFactory& factory)
{
    factory.Register(kSectionKindPort, [](CTARNODoc& doc, int) { return std::make_unique<PortSection>(doc); });
    factory.Register(kSectionKindCompoNetDevice,
                     [](CTARNODoc& doc, int) { return std::make_unique<CompoNetDevSection>(doc); });
    factory.Register(kSectionKindCompoNetIO,
                     [](CTARNODoc& doc, int) { return std::make_unique<CompoNetIOSection>(doc); });
    factory.Register(kSectionKindControlNetPhysicalLayer,
                     [](CTARNODoc& doc, int) { return std::make_unique<CNetPLSection>(doc); });
}
