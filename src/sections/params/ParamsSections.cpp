#include "sections/params/ParamsSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/params/ParamSection.h"

void RegisterParamsSections(SectionFactory& factory)
{
    factory.Register(kSectionKindParams, [](CTARNODoc& doc, int) { return std::make_unique<ParamSection>(doc); });
}
