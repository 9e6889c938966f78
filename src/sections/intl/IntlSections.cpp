#include "sections/intl/IntlSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/intl/InternationalizationSection.h"

void RegisterIntlSections(SectionFactory& factory)
{
    factory.Register(kSectionKindInternationalization,
                     [](CTARNODoc& doc, int) { return std::make_unique<InternationalizationSection>(doc); });
}
