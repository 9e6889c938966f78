/*
 * Describes seven section kinds as constant tables and registers each with a function that makes
 * its section object. A SectionKindInfo refers to small row tables for its entry forms, entry
 * kinds and network clues, which therefore stand before it as constants of their own.
 * RegisterMiscSections pairs each description with its class through the Register template.
 */
#include "sections/misc/MiscSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/EndComment.h"
#include "sections/misc/EventEnumSection.h"
#include "sections/misc/GroupSection.h"
#include "sections/misc/ModMapperSection.h"
#include "sections/misc/ModSection.h"
#include "sections/misc/SymbolicTransSection.h"

namespace {

// A named constant, because the description below stores its address.
constexpr SectionKindHooks kEndCommentHooks = {.holdsNoEntries = true};

// Designated initializers must follow the order in which the struct declares its members; members
// left out take their defaults. This kind names no entry forms, in keeping with its hook that it
// holds no entries.
constexpr SectionKindInfo kEndComment = {
    .kind = kSectionKindEndComment,
    .name = "End Comment",
    .sectionForm = "EndCommentForm",
    .copy = {.section = "Cannot copy/paste End Comments."},
    .load = {.time = LoadTime::AfterLastSection},
    .hooks = &kEndCommentHooks,
    .writePlace = WritePlace::Last,
    // Made last: a new document answers it.
    .newDocument = {.place = 5},
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry | ST_RequiredSection},
};

// The single row for any entry kind gives all entries of the section the same form.
constexpr EntryFormRow kSymbolicEntryForms[] = {{kAnyEntryKind, "SymbolicEntryForm"}};
constexpr EntryPropChoice kSymbolicProps[] = {{"Symbolic", EK_Symbolic}};
// The entry kind here must be the one in the row above, since both describe the same entries.
constexpr EntryKindStem kSymbolicStems[] = {{EK_Symbolic, "Symbolic"}};

constexpr SectionKindInfo kSymbolicTranslation = {
    .kind = kSectionKindSymbolicTranslation,
    .name = "SymbolicTranslation",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "SymbolicTransSecForm",
    .entryForms = kSymbolicEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kSymbolicProps, .kindStems = kSymbolicStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
};

constexpr EntryFormRow kGroupEntryForms[] = {{kAnyEntryKind, "GroupEntryForm"}};
// Groups use the normal entry kind and have no table of stems, unlike the symbolic and event
// entries, which have a kind of their own.
constexpr EntryPropChoice kGroupProps[] = {{"Group", EK_Normal}};

// GroupSection itself numbers its groups 1, 2, 3 ... after a load, a delete or a move, so a
// group's number is no free choice.
constexpr SectionKindInfo kGroups = {
    .kind = kSectionKindGroups,
    .name = "Groups",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "GroupSecForm",
    .entryForms = kGroupEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kGroupProps, .numberFixed = true},
    .copy = {.section = CopyRefusals::kSectionNotCopied, .entries = CopyRefusals::kEntriesNotCopied},
};

// The public keywords are the seven of kKeywordNames in ModEntry.cpp in upper case; a keyword
// added there belongs here too. A blank stands on both sides of each word, the first and last
// included, which keeps EXTERNALID apart from EXTERNALIDEXACTMATCH.
constexpr SectionKindInfo kModular = {
    .kind = kSectionKindModular,
    .name = "Modular",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "ModForm",
    .copy = {.section = CopyRefusals::kSectionTooComplex},
    .network = {.namesNetworks = true, .modular = true},
    .publicKeywords = " DEFINESLOTSINRACK EXTERNALID EXTERNALIDEXACTMATCH GENERICID QUERY SLOTDISPLAYRULE WIDTH ",
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry},
};

constexpr EntryFormRow kCapacityEntryForms[] = {{kAnyEntryKind, "TSpecEntryForm"}};
constexpr EntryPropChoice kCapacityProps[] = {{"TSpec", EK_TSpec}};

// Both names occur in the public keywords below as well, there in upper case.
constexpr NetworkClue kCapacityClues[] = {{"MaxReceiveLPacketsPerNUT", NetworkType::ControlNet},
                                          {"MaxTransmitLPacketsPerNUT", NetworkType::ControlNet}};

// The pieces of the public keywords are joined by the compiler without a separator. Each further
// piece must begin with a blank, or the last word of one line and the first of the next become a
// single word.
constexpr SectionKindInfo kCapacity = {
    .kind = kSectionKindCapacity,
    .name = "Capacity",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "CapacityForm",
    .entryForms = kCapacityEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kCapacityProps, .numberFixed = true},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.keywords = kCapacityClues},
    .publicKeywords = " CONNOVERHEAD MAXCIPCONNECTIONS MAXIOCONNECTIONS MAXIOCONSUMERS MAXCONSUMERSPERMCAST"
                      " MAXIOMCASTCONSUMERS MAXIOMCASTPRODUCERS MAXIOPRODUCECONSUME MAXIOPRODUCERS MAXMSGCONNECTIONS"
                      " MAXRECEIVELPACKETSPERNUT MAXTRANSMITLPACKETSPERNUT ",
    .word = {.traits = ST_OwnKeywordEntry},
};

constexpr EntryFormRow kEventEntryForms[] = {{kAnyEntryKind, "EventEnumEntryForm"}};
constexpr EntryPropChoice kEventProps[] = {{"Event", EK_Event}};
constexpr EntryKindStem kEventStems[] = {{EK_Event, "Event"}};

constexpr SectionKindInfo kEventEnum = {
    .kind = kSectionKindEventEnum,
    .name = "EventEnum",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "EventEnumSecForm",
    .entryForms = kEventEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kEventProps, .kindStems = kEventStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
};

constexpr EntryFormRow kModMapperEntryForms[] = {{kAnyEntryKind, "ModMapperEntryForm"}};

// Stands in another add group than the five kinds before it, and gives neither entry properties
// nor texts that refuse a copy.
constexpr SectionKindInfo kModbusMapper = {
    .kind = kSectionKindModbusMapper,
    .name = "Modbus Mapper",
    .addGroup = AddSectionGroup::GenericSection,
    .sectionForm = "ModMapperClassForm",
    .entryForms = kModMapperEntryForms,
};

// TSection must be constructible from the document alone; the int handed to the factory is not
// used.
template <class TSection>
void Register(SectionKindRegistry& registry, const SectionKindInfo& info)
{
    registry.Register(info, [](EDSDocument& doc, int) { return std::make_unique<TSection>(doc); });
}

}  // namespace

// Nothing at compile time ties a class to its description: a wrong pair would build and make the
// wrong section for a kind.
void RegisterMiscSections(SectionKindRegistry& registry)
{
    Register<EndComment>(registry, kEndComment);
    Register<SymbolicTransSection>(registry, kSymbolicTranslation);
    Register<GroupSection>(registry, kGroups);
    Register<ModSection>(registry, kModular);
    Register<CapacitySection>(registry, kCapacity);
    Register<EventEnumSection>(registry, kEventEnum);
    Register<ModMapperSection>(registry, kModbusMapper);
}
