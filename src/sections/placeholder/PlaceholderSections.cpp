/*
 * Decides which section kinds get a PlaceholderSection from the factory. IsFamilyKind looks a kind
 * up in two tables, single kinds and runs of kinds, and the registration loop passes over the
 * kinds found there. A kind listed in either table gets nothing from this function, so its own
 * maker has to be registered elsewhere.
 */
#include "sections/placeholder/PlaceholderSections.h"

#include "document/CTARNODoc.h"
#include "document/SectionFactory.h"
#include "model/ItemKind.h"
#include "sections/placeholder/PlaceholderSection.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The kinds whose family has classes of its own.
constexpr std::array kFamilyKinds = {
    kSectionKindFile, kSectionKindDevice, kSectionKindDeviceClassification,  // identity
    kSectionKindIOInfo, kSectionKindVariantIOInfo,                            // dnet_io
    kSectionKindSymbolicTranslation, kSectionKindGroups, kSectionKindModular,  // misc
    kSectionKindCapacity, kSectionKindEventEnum, kSectionKindModbusMapper,
    kSectionKindParams,                                                       // params
    kSectionKindCompoNetDevice, kSectionKindCompoNetIO, kSectionKindPort,      // ports
    kSectionKindControlNetPhysicalLayer,
    kSectionKindAssembly,                                                     // assembly
    kSectionKindConnectionManager, kSectionKindConnectionConfiguration,      // connection
};

// Runs of kinds whose family has classes of its own, first and last kind.
constexpr std::array<std::pair<int, int>, 5> kFamilyKindRuns = {{
    {9, 9}, {19, 20}, {23, 25}, {27, 101}, {103, 118},  // object classes
}};

bool IsFamilyKind(int kind)
{
    if (std::find(kFamilyKinds.begin(), kFamilyKinds.end(), kind) != kFamilyKinds.end())
        return true;
    // Both ends of a run belong to it: {9, 9} covers just kind 9, and {27, 101} covers 27, 60 and
    // 101 but not 102.
    return std::any_of(kFamilyKindRuns.begin(), kFamilyKindRuns.end(),
                       [kind](const auto& run) { return kind >= run.first && kind <= run.second; });
}

}  // namespace

void RegisterPlaceholderSections(SectionFactory& factory)
{
    // Kinds start at 1, and the vendor-specific kind is the excluded upper end.
    for (int kind = 1; kind < kSectionKindVendorSpecific; ++kind) {
        // Left out whether or not the tables list it.
        if (kind == kSectionKindAdditionalConnectionManager)
            continue;
        if (IsFamilyKind(kind))
            continue;
        // The kind is captured by value, since the function is called long after the loop variable
        // is gone. The second argument of the maker is ignored.
        factory.Register(kind, [kind](CTARNODoc& doc, int) { return std::make_unique<PlaceholderSection>(doc, kind); });
    }
}
