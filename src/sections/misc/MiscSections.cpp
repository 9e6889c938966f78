#include "sections/misc/MiscSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/misc/EndComment.h"

void RegisterMiscSections(SectionFactory& factory)
{
    factory.Register(kSectionKindEndComment, [](CTARNODoc& doc, int) { return std::make_unique<EndComment>(doc); });
}
