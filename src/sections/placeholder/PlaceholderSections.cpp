#include "sections/placeholder/PlaceholderSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/placeholder/PlaceholderSection.h"

void RegisterPlaceholderSections(SectionFactory& factory)
{
    for (int kind = 1; kind < kSectionKindVendorSpecific; ++kind) {
        if (kind == kSectionKindAdditionalConnectionManager)
            continue;
        factory.Register(kind, [kind](CTARNODoc& doc, int n) {
            return std::make_unique<PlaceholderSection>(doc, kind, kind == kSectionKindConnectionManager ? n : 0);
        });
    }
}
