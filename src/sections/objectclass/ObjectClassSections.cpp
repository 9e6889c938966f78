#include "sections/objectclass/ObjectClassSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassSection.h"
#include "sections/objectclass/ParamClassSection.h"

void RegisterObjectClassSections(SectionFactory& factory)
{
    for (const ObjectClassRow& row : ObjectClassCatalogue::Rows())
        factory.Register(row.kind, [&row](CTARNODoc& doc, int) { return std::make_unique<ObjectClassSection>(doc, row); });
    // The rows with keywords of their own.
    factory.Register(kSectionKindCIPSecurity, [](CTARNODoc& doc, int) {
        return std::make_unique<CIPSecurityClassSection>(doc);
    });
    factory.Register(kSectionKindIngressEgress, [](CTARNODoc& doc, int) {
        return std::make_unique<IngressEgressSection>(doc);
    });
    factory.Register(kSectionKindParamClass, [](CTARNODoc& doc, int) { return std::make_unique<ParamClassSection>(doc); });
}
