#include "sections/misc/MiscSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/EndComment.h"
#include "sections/misc/EventEnumSection.h"
#include "sections/misc/GroupSection.h"
#include "sections/misc/ModMapperSection.h"
#include "sections/misc/ModSection.h"
#include "sections/misc/SymbolicTransSection.h"

namespace {

template <class TSection>
void Register(SectionFactory& factory, int kind)
{
    factory.Register(kind, [](CTARNODoc& doc, int) { return std::make_unique<TSection>(doc); });
}

}  // namespace

void RegisterMiscSections(SectionFactory& factory)
{
    Register<EndComment>(factory, kSectionKindEndComment);
    Register<SymbolicTransSection>(factory, kSectionKindSymbolicTranslation);
    Register<GroupSection>(factory, kSectionKindGroups);
    Register<ModSection>(factory, kSectionKindModular);
    Register<CapacitySection>(factory, kSectionKindCapacity);
    Register<EventEnumSection>(factory, kSectionKindEventEnum);
    Register<ModMapperSection>(factory, kSectionKindModbusMapper);
}
