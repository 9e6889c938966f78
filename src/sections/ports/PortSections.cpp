/*
 * Describes four section kinds in constant rows and registers each with a function that makes its
 * section for a given document. A row carries the kind's name, forms, copy refusals, network hints
 * and public keywords, so most differences between the kinds are data here and not code. Three
 * rows are registered as they stand; the one for [Port] is first copied to take its class code
 * from PortSection.
 */
#include "sections/ports/PortSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/ports/CNetPLSection.h"
#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/CompoNetIOSection.h"
#include "sections/ports/PortSection.h"

namespace {

// One row for any entry kind: the keyword entry and the PortN entries are given the same form
// name.
constexpr EntryFormRow kPortEntryForms[] = {{kAnyEntryKind, "PortEntryForm"}};

// The hook receives a plain Section, so it casts before it can ask PortSection. A section of
// another class raises no objection and the removal goes on.
constexpr SectionKindHooks kPortHooks = {
    .confirmEntryRemoval = [](Section& section, const Entry& entry, Host& host, std::vector<Section*>& alsoRemoved) {
        auto* port = dynamic_cast<PortSection*>(&section);
        return !port || port->ConfirmEntryRemoval(entry, host, alsoRemoved);
    },
};

// Pairs the text of a port's first field, its Port Type, with a network. Several types may lead to
// one network: CONTROLNET and CONTROLNET_REDUNDANT both give ControlNet, and the Modbus and SERCOS
// types give Generic.
constexpr NetworkClue kPortClues[] = {
    {"DEVICENET", NetworkType::DeviceNet},
    {"CONTROLNET", NetworkType::ControlNet},
    {"CONTROLNET_REDUNDANT", NetworkType::ControlNet},
    {"TCP", NetworkType::EtherNetIP},
    {"COMPONET", NetworkType::CompoNet},
    {"MODBUSSL", NetworkType::Generic},
    {"MODBUSTCP", NetworkType::Generic},
    {"SERCOS_III", NetworkType::Generic},
};

// The class code comes from the section's object class row.
constexpr SectionKindInfo kPort = {
    .kind = kSectionKindPort,
    .name = "Port",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::AnyNetworkClass,
    .sectionForm = "PortSecForm",
    .entryForms = kPortEntryForms,
    .treeOrder = TreeOrder::Number,
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.firstFields = kPortClues},
    .load = {.time = LoadTime::BeforeFileOrder},
    .publicObjectClassKeywords = true,
    .hooks = &kPortHooks,
    .role = SectionRole::Ports,
    .word = {.traits = ST_OwnKeywordEntry},
};

// In the public keyword texts of this and the next two rows each keyword has a blank on both
// sides, the last one included; an added keyword should keep to that.
constexpr SectionKindInfo kCompoNetDevice = {
    .kind = kSectionKindCompoNetDevice,
    .name = "CompoNet_Device",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::CompoNetSection,
    .sectionForm = "CompoNetDevSectionForm",
    .copy = {.section = CopyRefusals::kSectionTooComplex},
    .network = {.presence = NetworkType::CompoNet},
    .publicKeywords = " DEVICE_CATEGORY ",
    // A new CompoNet document starts with it (made before [File]).
    .newDocument = {.place = 1, .madeFor = [](NetworkType type, bool) { return type == NetworkType::CompoNet; }},
    // Kept (never deleted) in a CompoNet document, which starts with it.
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry,
             .keptFor = [](NetworkType type, bool) { return type == NetworkType::CompoNet; }},
};

// Shares its form name with [CompoNet_Device], but has neither a newDocument nor a keptFor rule,
// so only that other section is tied to a new CompoNet document.
constexpr SectionKindInfo kCompoNetIO = {
    .kind = kSectionKindCompoNetIO,
    .name = "CompoNet_IO",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::CompoNetSection,
    .sectionForm = "CompoNetDevSectionForm",
    .copy = {.section = CopyRefusals::kSectionTooComplex},
    .network = {.presence = NetworkType::CompoNet},
    .publicKeywords = " COMPONET_INPUT_INFO COMPONET_OUTPUT_INFO ",
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
};

// Its presence points to ControlNet, as that of the two sections above points to CompoNet.
constexpr SectionKindInfo kControlNetPhysicalLayer = {
    .kind = kSectionKindControlNetPhysicalLayer,
    .name = "ControlNet Physical Layer",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::ControlNetSection,
    .sectionForm = "CNetPLForm",
    .copy = {.section = CopyRefusals::kSectionTooComplex},
    .network = {.presence = NetworkType::ControlNet},
    .publicKeywords = " DELAY1 ",
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
};

}  // namespace

void RegisterPortSections(SectionKindRegistry& registry)
{
    // The constant row cannot be changed, so a local copy takes the class code. The copied hooks
    // pointer stays valid because kPortHooks lives as long as the program.
    SectionKindInfo port = kPort;
    port.classCode = PortSection::ClassRow().classCode;
    // The factories ignore their second argument: the sections they make are built from the
    // document alone.
    registry.Register(port, [](EDSDocument& doc, int) { return std::make_unique<PortSection>(doc); });
    registry.Register(kCompoNetDevice, [](EDSDocument& doc, int) { return std::make_unique<CompoNetDevSection>(doc); });
    registry.Register(kCompoNetIO, [](EDSDocument& doc, int) { return std::make_unique<CompoNetIOSection>(doc); });
    registry.Register(kControlNetPhysicalLayer,
                      [](EDSDocument& doc, int) { return std::make_unique<CNetPLSection>(doc); });
}
