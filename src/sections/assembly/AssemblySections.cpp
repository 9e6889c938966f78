#include "sections/assembly/AssemblySections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/assembly/AssemSection.h"

void RegisterAssemblySections(SectionFactory& factory)
{
    factory.Register(kSectionKindAssembly, [](CTARNODoc& doc, int) { return std::make_unique<AssemSection>(doc); });
}
