/*
 * Describes the connection sections to the section registry as constant tables, with a few
 * functions for what a table cannot express. The manager row carries the tree order, the property
 * rows, the copy refusals and the hooks that pass calls on to ConnSection and ConnEntry. A second
 * row serves only to add a numbered manager section, and a third describes the configuration
 * section. RegisterConnectionSections completes the rows with their class codes and supplies the
 * functions that create the sections.
 */
#include "sections/connection/ConnectionSections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/connection/ConnConfigSection.h"
#include "sections/connection/ConnEntry.h"
#include "sections/connection/ConnSection.h"

#include <fmt/printf.h>

namespace {

constexpr EntryFormRow kConnEntryForms[] = {{kAnyEntryKind, "ConnEntryForm2"}};

// The kinds in the order wanted for the tree, which sorts by rank first and by entry number within
// a rank (TreeOrder::RankThenNumber).
constexpr int kConnRanks[] = {EK_Normal, EK_Proxy, EK_Fixed, EK_Proxied, EK_Test, EK_ConstructedParam,
                              EK_ProxyConstructedParam, EK_ProxiedConstructedParam};

// The order of these rows is fixed by TailorEntryProps, which selects them by index: 0 Normal, 1
// Proxy, 2 Proxied, 3 Test. Change both together.
constexpr EntryPropChoice kConnProps[] = {
    {"Normal", EK_Normal}, {"Proxy", EK_Proxy}, {"Proxied", EK_Proxied}, {"Test", EK_Test}};
constexpr EntryKindStem kConnKindStems[] = {{EK_Test, "ConnectivityTestConnect"}};
constexpr EntryKindStem kConnOwnStems[] = {{EK_Normal, "Connection"}, {EK_Test, "ConnectivityTestConnect"}};

// The number of a ConnectivityTestConnectN, and of a ConnectionN of the main section, stays;
// every kind but Normal, Proxy and Test selects Proxied.
void TailorEntryProps(const Entry& entry, EntryPropLayout& layout)
{
    // The layout holds the shifted kind, so it is compared with EntryKindValue results and not
    // with the bare EK_ constants.
    const int kind = layout.kind;
    const int normal = EntryKindValue(EK_Normal);
    const int test = EntryKindValue(EK_Test);
    // Connection3 of the main section (instance 0) has its number locked, while Connection3 of
    // [Connection Manager2] can be renumbered. A test connection is locked in both.
    layout.numberEnabled = !((kind == normal && entry.m_nInstance == 0) || kind == test);
    layout.selectedRow = kind == normal ? 0 : kind == EntryKindValue(EK_Proxy) ? 1 : kind == test ? 3 : 2;
}

// The references list names each connection manager section by its N.
std::string ReferencesPrefix(const Entry& /*target*/, const Entry& referrer)
{
    // Instance 0 is the main section, whose name has no number; instance 2 gives "[Connection
    // Manager2] - ".
    if (referrer.m_nInstance == 0)
        return "[Connection Manager] - ";
    return fmt::sprintf("[Connection Manager%u] - ", static_cast<unsigned>(referrer.m_nInstance));
}

// The connection manager sections share one run of numbers, and an entry is pasted into the
// one selected.
constexpr SectionKindHooks kConnectionManagerHooks = {
    .entryRenamed = [](Section& section, Entry& entry, int oldKind, uint32_t oldNumber) {
        // The hook receives a plain Section, so a section of another class is passed over without
        // an error.
        if (auto* manager = dynamic_cast<ConnSection*>(&section))
            manager->EntryRenamed(entry, oldKind, oldNumber);
    },
    .numbersWithoutGaps = [](const Section& section, int entryKind) {
        auto* manager = dynamic_cast<const ConnSection*>(&section);
        // A section that is no ConnSection answers false, as does one whose own NumbersWithoutGaps
        // says so.
        return manager && manager->NumbersWithoutGaps(entryKind);
    },
    .sharesEntryNumbers = true,
    .pastesIntoSelectedSection = true,
    .isDefaultSafetyConnection = [](const Entry& entry) {
        // The cast result is tested first, so an entry of another class counts as no default
        // safety connection.
        auto* connection = dynamic_cast<const ConnEntry*>(&entry);
        return connection && connection->IsDefaultSafetyConnection();
    },
};

constexpr NetworkClue kManagerClues[] = {
    {.text = "MaxSafetyConnections", .safety = true},
    {.text = "MaxSafetyInputCnxns", .safety = true},
    {.text = "MaxSafetyOutputCnxns", .safety = true},
    {.text = "DefaultSafetyConnections", .safety = true},
    {.text = "SafetyFormat", .safety = true},
};

// [Connection Manager] and every [Connection ManagerN]; the class code comes from the main
// section's object class row.
constexpr SectionKindInfo kConnectionManager = {
    .kind = kSectionKindConnectionManager,
    .name = "Connection Manager",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::AnyNetworkClass,
    .sectionForm = "ConnSectionForm",
    .numberedSectionForm = "ConnNSectionForm",
    .entryForms = kConnEntryForms,
    .treeOrder = TreeOrder::RankThenNumber,
    .rankList = kConnRanks,
    .entryProps = {.rows = kConnProps,
                   .kindStems = kConnKindStems,
                   .stemBehindPrefix = "Connect",
                   .ownStems = kConnOwnStems,
                   .tailor = TailorEntryProps},
    .copy = {.numberedSection = CopyRefusals::kSectionTooComplex,
             .numberedEntries = "Cannot copy/paste %sN entries from [Connection ManagerN] sections. It can't be "
                                "handled by this version of TARNO."},
    .references = {.prefix = ReferencesPrefix},
    .network = {.keywords = kManagerClues},
    .load = {.time = LoadTime::AfterFileOrder, .numbered = true},
    .hooks = &kConnectionManagerHooks,
    .word = {.traits = ST_PerKindNumbering | ST_OwnKeywordEntry},
};

// The Add Section row of a further [Connection ManagerN]: its N is that of a PortN of [Port].
constexpr SectionKindInfo kAdditionalConnectionManager = {
    .kind = kSectionKindAdditionalConnectionManager,
    .addGroup = AddSectionGroup::Section,
    .addText = "[Connection ManagerN]",
    .add = {.numberedKind = kSectionKindConnectionManager,
            .withoutPorts = "[Connection ManagerN] cannot be added without a PortN in [Port]"},
};

constexpr EntryFormRow kConfigEntryForms[] = {{kAnyEntryKind, "ConnTargetEntryForm"}};
constexpr EntryPropChoice kConfigProps[] = {{"ConnectionTarget", EK_ConnectionTarget}};
constexpr EntryKindStem kConfigStems[] = {{EK_ConnectionTarget, "ConnectionTarget"}};

// The class code comes from the section's object class row.
constexpr SectionKindInfo kConnectionConfiguration = {
    .kind = kSectionKindConnectionConfiguration,
    .name = "Connection Configuration",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::AnyNetworkClass,
    .sectionForm = "ConnConfigSectionForm",
    .entryForms = kConfigEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kConfigProps, .kindStems = kConfigStems},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .publicKeywords = " MAPPINGFORMAT O2TIMAGES T2OIMAGES REDUNDANTOWNERCONNECTIONS ",
    .publicObjectClassKeywords = true,
    .word = {.traits = ST_OwnKeywordEntry},
};

}  // namespace

// Registers the three rows. The two that stand for real sections are copied first, because the
// tables are constant and the class code is known only from ClassRow().
void RegisterConnectionSections(SectionKindRegistry& registry)
{
    SectionKindInfo manager = kConnectionManager;
    manager.classCode = ConnSection::ClassRow().classCode;
    registry.Register(manager, [](EDSDocument& doc, int n) { return std::make_unique<ConnSection>(doc, n); });
    // Registered without a creating function: its add data names kSectionKindConnectionManager as
    // the numbered kind, and that row has one.
    registry.Register(kAdditionalConnectionManager);
    SectionKindInfo configuration = kConnectionConfiguration;
    configuration.classCode = ConnConfigSection::ClassRow().classCode;
    // The instance number is ignored, since this section has no numbered variants.
    registry.Register(configuration, [](EDSDocument& doc, int) { return std::make_unique<ConnConfigSection>(doc); });
}
