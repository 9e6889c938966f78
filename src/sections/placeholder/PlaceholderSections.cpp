#include "sections/placeholder/PlaceholderSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/placeholder/PlaceholderSection.h"

#include <algorithm>
#include <array>

namespace {

// The kinds whose family has classes of its own.
constexpr std::array kFamilyKinds = {
    kSectionKindFile, kSectionKindDevice, kSectionKindDeviceClassification,  // identity
    kSectionKindIOInfo, kSectionKindVariantIOInfo,                            // dnet_io
    kSectionKindSymbolicTranslation, kSectionKindGroups, kSectionKindModular,  // misc
    kSectionKindCapacity, kSectionKindEventEnum, kSectionKindModbusMapper,
};

}  // namespace

void RegisterPlaceholderSections(SectionFactory& factory)
{
    for (int kind = 1; kind < kSectionKindVendorSpecific; ++kind) {
        if (kind == kSectionKindAdditionalConnectionManager)
            continue;
        if (std::find(kFamilyKinds.begin(), kFamilyKinds.end(), kind) != kFamilyKinds.end())
            continue;
        factory.Register(kind, [kind](CTARNODoc& doc, int n) {
            return std::make_unique<PlaceholderSection>(doc, kind, kind == kSectionKindConnectionManager ? n : 0);
        });
    }
}
