/*
 * Registers one SectionKindInfo and one factory for each EtherNet/IP object section. DLR, TCP/IP
 * Interface and Ethernet Link are described by the constexpr tables here, which have no class code
 * until WithClassCode adds the one from the section's own row. PRP and Time Sync start from the
 * object class catalogue instead. Each factory builds a new section for the document it is given.
 */
#include "sections/ethernetip/EtherNetIPSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKinds.h"
#include "sections/ethernetip/DLRClassSection.h"
#include "sections/ethernetip/EthernetLinkSection.h"
#include "sections/ethernetip/PRPClassSection.h"
#include "sections/ethernetip/TCPIPInterfaceSection.h"
#include "sections/ethernetip/TimeSyncClassSection.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassSections.h"

namespace {

// The class codes come from the sections' object class rows.
constexpr SectionKindInfo kDLR = {
    .kind = kSectionKindDLR,
    .name = "DLR Class",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::EtherNetIPClass,
    .sectionForm = "DLRClassForm",
    .copy = {.section = CopyRefusals::kSectionTooComplex},
    .network = {.presence = NetworkType::EtherNetIP},
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
};

// The kAnyEntryKind row stands behind the named kinds and gives the form for what they leave over.
constexpr EntryFormRow kTCPIPEntryForms[] = {
    {EK_ENetQCT, "ENetQCTEntryForm"},
    {EK_ENetQCO, "ENetQCOEntryForm"},
    {kAnyEntryKind, "IanaPortAdminEntryForm"},
};
constexpr EntryPropChoice kTCPIPProps[] = {{"ENetQCT(arget)", EK_ENetQCT}, {"ENetQCO(riginator)", EK_ENetQCO}};
constexpr EntryKindStem kTCPIPStems[] = {{EK_ENetQCT, "ENetQCT"}, {EK_ENetQCO, "ENetQCO"}};

// The tree goes by kind first, then by number: with numbers 1 and 2 of both kinds, ENetQCT1 and
// ENetQCT2 stand together, apart from ENetQCO1 and ENetQCO2.
constexpr SectionKindInfo kTCPIPInterface = {
    .kind = kSectionKindTCPIPInterface,
    .name = "TCP/IP Interface Class",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::EtherNetIPClass,
    .sectionForm = "TCPIPInterfaceForm",
    .entryForms = kTCPIPEntryForms,
    .treeOrder = TreeOrder::KindThenNumber,
    .entryProps = {.rows = kTCPIPProps, .select = EntryPropSelect::RowOfKind, .kindStems = kTCPIPStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.presence = NetworkType::EtherNetIP},
    .word = {.traits = ST_OwnKeywordEntry},
};

constexpr EntryFormRow kLinkEntryForms[] = {
    {EK_InterfaceLabel, "InterfaceLabelEntryForm"},
    {kAnyEntryKind, "InterfaceTypeEntryForm"},
};
// At one number the InterfaceLabel comes before the InterfaceType.
constexpr int kLinkRanks[] = {EK_InterfaceLabel, EK_InterfaceType};
constexpr EntryPropChoice kLinkProps[] = {{"InterfaceLabel", EK_InterfaceLabel}, {"InterfaceType", EK_InterfaceType}};
constexpr EntryKindStem kLinkStems[] = {{EK_InterfaceLabel, "InterfaceLabel"}, {EK_InterfaceType, "InterfaceType"}};

// Number goes before kind here, the reverse of the TCP/IP section: the tree has InterfaceLabel1,
// InterfaceType1, InterfaceLabel2, InterfaceType2, while the written section has both labels
// first. kLinkRanks settles the order within one number.
constexpr SectionKindInfo kEthernetLink = {
    .kind = kSectionKindEthernetLink,
    .name = "Ethernet Link Class",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::EtherNetIPClass,
    .sectionForm = "EthernetLinkForm",
    .entryForms = kLinkEntryForms,
    .treeOrder = TreeOrder::NumberThenRank,
    .rankList = kLinkRanks,
    .entryProps = {.rows = kLinkProps, .select = EntryPropSelect::RowOfKind, .kindStems = kLinkStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.presence = NetworkType::EtherNetIP},
    .word = {.traits = ST_OwnKeywordEntry},
};

// Takes info by value, so the constexpr table stays as it is and only the returned copy carries
// the code.
SectionKindInfo WithClassCode(SectionKindInfo info, const ObjectClassRow& row)
{
    info.classCode = row.classCode;
    return info;
}

}  // namespace

void RegisterEtherNetIPSections(SectionKindRegistry& registry)
{
    // The factories leave their int argument unused, as these sections are built from the document
    // alone.
    registry.Register(WithClassCode(kDLR, DLRClassSection::ClassRow()),
                      [](EDSDocument& doc, int) { return std::make_unique<DLRClassSection>(doc); });
    registry.Register(WithClassCode(kTCPIPInterface, TCPIPInterfaceSection::ClassRow()),
                      [](EDSDocument& doc, int) { return std::make_unique<TCPIPInterfaceSection>(doc); });
    registry.Register(WithClassCode(kEthernetLink, EthernetLinkSection::ClassRow()),
                      [](EDSDocument& doc, int) { return std::make_unique<EthernetLinkSection>(doc); });
    // [PRP Class] and [Time Sync Class] are rows of the object class catalogue with classes of
    // their own.
    SectionKindInfo prp = ObjectClassKindInfo(*ObjectClassCatalogue::Find(kSectionKindPRP));
    // prp is a copy, so the form is set for this registration and the catalogue keeps its row. The
    // catalogue must hold a row for both kinds, as the result of Find is dereferenced at once.
    prp.sectionForm = "PRPClassForm";
    registry.Register(prp, [](EDSDocument& doc, int) { return std::make_unique<PRPClassSection>(doc); });
    registry.Register(ObjectClassKindInfo(*ObjectClassCatalogue::Find(kSectionKindTimeSync)),
                      [](EDSDocument& doc, int) { return std::make_unique<TimeSyncClassSection>(doc); });
}
