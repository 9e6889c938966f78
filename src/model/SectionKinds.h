#pragma once
// The one registry of section kinds. Every section family registers, from its own folder, one
// record per section kind (RegisterSectionFamilies, defined with the families): its name and
// class code, its row in the Add Section dialog, the forms of the section and of its entries,
// the order of its entries in the tree, its Entry Properties rows and keyword stems, its copy
// refusals, how the references list names its sections, what its sections tell of a file's
// network type, when the load reads them, what the document asks of its sections (a role, Add
// Section's steps, the place in the written file, a new document's sections, when one is
// required), and the function that makes the section. The document, the checks and the window
// read these records and never name a family; adding a kind is a record in its family's folder.
//
// A record is a constexpr row where it can be (everything but the function that makes the
// section). Lookups are by kind number (an array) and by name without regard to case (a tree).
// A record names only what differs from the defaults (designated initializers), so every member
// of the records has a default, "{}" where there is no other: a member left out is then no
// missing initializer to the compiler (-Wmissing-field-initializers), by construction.

#include "model/ItemKind.h"
#include "model/NetworkType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class EDSDocument;
class Entry;
class Section;
struct SectionKindHooks;

// The groups of the Add Section dialog: under which of its filters (All, Only Object Class,
// Without Common Object Class) and for which network types a kind is listed. The dialog
// holds the table of the groups; a kind only names its group.
enum class AddSectionGroup : uint8_t {
    None,                     // never offered (the fixed sections, End Comment)
    Section,                  // every type; All and Without Common
    AnyNetworkClass,          // every type; every filter
    CompoNetSection,          // CompoNet and Generic; All and Without Common
    CompoNetCommonClass,      // CompoNet and Generic; All and Only Object Class
    ControlNetSection,        // ControlNet and Generic; All and Without Common
    ControlNetClass,          // ControlNet and Generic; every filter
    ControlNetCommonClass,    // ControlNet and Generic; All and Only Object Class
    DeviceNetSection,         // DeviceNet and Generic; All and Without Common
    DeviceNetCommonClass,     // DeviceNet and Generic; All and Only Object Class
    DeviceNetOrEtherNetIPClass,  // DeviceNet, EtherNet/IP and Generic; every filter
    EtherNetIPClass,          // EtherNet/IP and Generic; every filter
    EtherNetIPCommonClass,    // EtherNet/IP and Generic; All and Only Object Class
    GenericCommonClass,       // Generic (and no type); All and Only Object Class
    GenericSafetyCommonClass,  // the Generic type itself with Safety; All and Only Object Class
    GenericSection,           // All for Generic (and no type); Without Common for every type
    SafetyCommonClass,        // every type with Safety; All and Only Object Class
    CommonClass,              // every type; All and Only Object Class
};

// Any entry kind, in the rows of a record that are chosen by entry kind.
inline constexpr int kAnyEntryKind = -1;

// The form of a section's entries of one entry kind (EK_...), or of any kind.
struct EntryFormRow {
    int entryKind{};
    std::string_view form{};
};

// How the tree (and the forms' entry lists that follow it) orders a section's entry nodes.
// Vendor-specific entries always come last; a rank is the place of the entry kind in the
// record's rank list, kinds the list lacks following it by kind value. Every order is meant
// for a stable sort, so entries that compare equal keep their insertion order.
enum class TreeOrder : uint8_t {
    Insertion,       // as inserted
    Number,          // by N
    RankThenNumber,  // by rank, then N
    KindThenNumber,  // by entry kind value, then N
    NumberThenRank,  // by N, then rank
    ListPosition,    // by the place in the section's entry list, which the sort looks up itself
};

// A row of the Entry Properties dialog: its text and the entry kind (EK_...) it stands for.
struct EntryPropChoice {
    std::string_view text{};
    int entryKind{};
};

// The keyword stem an entry kind (EK_...) sets.
struct EntryKindStem {
    int entryKind{};
    std::string_view stem{};
};

// The one row of the Entry Properties dialog of a section kind that names no rows.
inline constexpr EntryPropChoice kDefaultEntryPropChoice = {"Normal", EK_Normal};

// The entry kinds that Entry Properties handles in every section, with the prefix each puts
// before the stem of a section that writes its stem behind a prefix (stemBehindPrefix). They
// keep the entry's stem in the other sections.
inline constexpr EntryKindStem kEntryKindPrefixes[] = {
    {EK_Normal, ""}, {EK_Variant, ""}, {EK_Proxy, "Proxy"}, {EK_Proxied, "Proxied"}};

// The entry kinds Entry Properties refuses in every section: a section's own keyword entry and
// vendor-specific entries.
inline constexpr int kEntryPropRefusedKinds[] = {EK_KeywordEntry, EK_VendorSpecific};

// Which row of the Entry Properties dialog is selected.
enum class EntryPropSelect : uint8_t {
    FirstRow,          // the first, whatever the entry's kind
    RowOfKind,         // the row of the entry's kind, or none
    RowOfKindElseLast,  // the row of the entry's kind, or the last row
};

struct EntryPropRow {
    std::string text;  // "Proxy"
    int kind = 0;      // the entry kind shifted left by 8
};

// What the Entry Properties dialog shows for an entry.
struct EntryPropLayout {
    std::string groupText;  // "Entry: ProxyParam4"
    std::vector<EntryPropRow> rows;
    int selectedRow = -1;   // -1: none
    bool numberEnabled = true;
    // In: the entry's N and kind; out: what the user confirmed.
    uint32_t number = 0;
    int kind = 0;
};

// The Entry Properties dialog of the entries of a section kind.
struct EntryPropsOfKind {
    // The rows; none: the one row "Normal".
    std::span<const EntryPropChoice> rows{};
    bool numberFixed = false;
    EntryPropSelect select = EntryPropSelect::FirstRow;
    // The stems that the entry kinds of this section set when chosen (in any section).
    std::span<const EntryKindStem> kindStems{};
    // The stem this section writes behind "Proxy" or "Proxied" (or alone) whatever the kind
    // chosen; empty: the stem stays.
    std::string_view stemBehindPrefix{};
    // Stems that replace stemBehindPrefix for single kinds.
    std::span<const EntryKindStem> ownStems{};
    // Shown instead of the dialog for the section's entries of refusedEntryKind (EK_..., or
    // kAnyEntryKind); empty: the dialog is shown.
    std::string_view refusal{};
    int refusedEntryKind = kAnyEntryKind;
    // Tailors the layout where it depends on more than the entry's kind; may be null.
    void (*tailor)(const Entry& entry, EntryPropLayout& layout) = nullptr;
};

// Why Copy Item refuses a section of a kind or its entries (vendor-specific entries are always
// copied). "%s" in a text stands for the section's name (in the section's refusals) or for the
// entry's keyword stem (in the entries' refusals); an empty text: copied. The numbered texts
// hold for a numbered section (instance other than 0) and its entries.
struct CopyRules {
    std::string_view section{};
    std::string_view entries{};
    std::string_view numberedSection{};
    std::string_view numberedEntries{};
};

// The refusal texts that many kinds share.
namespace CopyRefusals {
inline constexpr std::string_view kSectionNotCopied = "[%s] section cannot be copied.";
inline constexpr std::string_view kSectionTooComplex =
    "Cannot copy/paste [%s]. It can't be handled by this version of TARNO.";
inline constexpr std::string_view kEntriesNotCopied = "%sN entries cannot be copied.";
inline constexpr std::string_view kEntriesTooComplex =
    "Cannot copy/paste %sN entries. It can't be handled by this version of TARNO.";
}  // namespace CopyRefusals

// How the references list (the rows shown before an entry is deleted or renumbered) names a
// referring entry of a kind's sections: its section, " - ", then the entry ("[Assembly] -
// Assem100 - Input"). The section is named "[name]" when messages about vendor-specific entries
// name it so, else "Unknown Section".
struct ReferencesRule {
    // The kind's sections are "Unknown Section" in the list although the messages name them.
    bool unnamed = false;
    // The text in front of the entry, " - " included, where it depends on more than the kind
    // ("[Connection Manager2] - "); an empty answer keeps the kind's own.
    std::string (*prefix)(const Entry& target, const Entry& referrer) = nullptr;
    // The entry's text when it has no number; empty: "...".
    std::string_view unnumbered{};
};

// What the document looks for in a section by what the section holds rather than by its kind.
// One kind plays each role.
enum class SectionRole : uint8_t {
    None,
    // Holds the file's own details: the EDS file CRC that a save of a Safety device stores, and
    // the modification date and time.
    FileDetails,
    // Describes the device: the file name proposed for a new file.
    DeviceDetails,
    // Lists the device's ports: the N of a further [Connection ManagerN] is the number of one.
    Ports,
};
inline constexpr size_t kSectionRoleCount = 4;

// What Add Section does for a kind beyond making one of its sections.
struct AddSteps {
    // Asks the standard-language settings first (DocumentHost::AskInternationalization) and
    // hands them to the new section (SectionKindHooks::setLanguageSettings).
    bool asksLanguageSettings = false;
    // The row adds a numbered section of this kind instead of one of its own: its N is the
    // number of the port the user picks among the entries of the section of role Ports
    // (DocumentHost::AskConnectionManagerN). 0: a section of the row's own kind.
    int numberedKind = 0;
    // The error shown when there is no port to pick.
    std::string_view withoutPorts{};
};

// Where the writer puts the sections of a kind.
enum class WritePlace : uint8_t {
    InOrder,
    // After every section written in order.
    Last,
    // Last when the section's name begins with a digit, else in order.
    LastWhenNamedWithDigit,
};

// Whether a new document starts with a section of a kind.
struct NewDocumentPlace {
    // The sections a new document starts with are made by rising place; 0: none of the kind.
    uint8_t place = 0;
    // The network types (with the Safety flag) for which it is made; null: every type.
    bool (*madeFor)(NetworkType type, bool safety) = nullptr;
};

// Something in a file being read that tells of its network type or Safety: a keyword of the
// kind's section, or a first field of one of its entries, compared without regard to case.
struct NetworkClue {
    std::string_view text{};
    // The network it names; Generic: a network without a type of its own.
    NetworkType network = NetworkType::Unknown;
    // It names its network without counting towards the type (a network within another).
    bool namesOnly = false;
    bool safety = false;
};

// What a kind's sections tell of the network type of a file being read. The type follows
// from the networks told: one network is the type; two or more, or one told Generic, make it
// Generic; a file without a section that names the device's networks is DeviceNet.
struct NetworkClues {
    // What the presence of the kind's section tells.
    NetworkType presence = NetworkType::Unknown;
    bool presenceMarksSafety = false;
    std::span<const NetworkClue> keywords{};
    std::span<const NetworkClue> firstFields{};
    // The kind's section names the device's networks ([Device Classification], [Modular]).
    bool namesNetworks = false;
    // The device is modular: unless a first field of a section that names the device's
    // networks names one of them, the type offered to the user is Generic.
    bool modular = false;
    // What the presence of the kind's companion section (LoadRule::companion) tells.
    NetworkType companionPresence = NetworkType::Unknown;
};

// When the load of a file reads the sections of a kind.
enum class LoadTime : uint8_t {
    InFileOrder,       // where the file has them
    BeforeFileOrder,   // before the sections read in the file's order, by kind number
    AfterFileOrder,    // after them, by kind number
    // Never a section of the file: the kind's section reads what follows the file's last
    // section, and a section of the file so named is vendor-specific.
    AfterLastSection,
};

struct LoadRule {
    LoadTime time = LoadTime::InFileOrder;
    // The kind's name followed by a number names a further section of the kind with that N
    // ([Connection Manager2]): a document holds a section of the kind for each N (the creator's
    // n), 0 the unnumbered one, where it holds one section of every other kind.
    bool numbered = false;
    // A section of its own name that the kind's section reads ([EnumPar], read by [Params]);
    // empty: none.
    std::string_view companion{};
};

// The kind word of the kind's sections (model/ItemKind.h): the section flag, the traits and the
// kind. A section marked required (ST_RequiredSection) refuses Delete.
struct SectionWordRule {
    // The traits (ST_...) of every section of the kind.
    uint8_t traits = 0;
    // The network types (with the Safety flag) for which the kind's sections are marked required
    // without a document lacking one being reported (SectionKindInfo::requiredFor marks them as
    // well); null: none.
    bool (*keptFor)(NetworkType type, bool safety) = nullptr;
    // The word lacks the section flag.
    bool unflagged = false;
};

// Everything the program asks about one section kind but the function that makes the section.
struct SectionKindInfo {
    int kind = 0;
    // The name as written between the brackets; empty for a kind without a fixed name.
    std::string_view name{};
    // The class code the Add Section row shows ("0x04"), for the kinds that show one.
    std::string_view classCode{};
    // Whether messages about vendor-specific entries name the section by its kind.
    bool namedInVendorMessages = false;

    AddSectionGroup addGroup = AddSectionGroup::None;
    // The row text of the Add Section dialog when it is not "[name] (classCode)" ("[name]"
    // without a class code).
    std::string_view addText{};

    // The form of the section; empty: the empty placeholder view.
    std::string_view sectionForm{};
    // The form of a numbered section (instance other than 0); empty: sectionForm.
    std::string_view numberedSectionForm{};
    // The forms of the entries, the first row that matches winning; a kind without a row shows
    // the placeholder. Vendor-specific entries have one form in every section.
    std::span<const EntryFormRow> entryForms{};

    TreeOrder treeOrder = TreeOrder::Insertion;
    std::span<const int> rankList{};  // entry kinds (EK_...)

    EntryPropsOfKind entryProps{};
    CopyRules copy{};
    ReferencesRule references{};
    NetworkClues network{};
    // The kind a document may hold in place of this one but never beside it; 0: none.
    int excludes = 0;
    LoadRule load{};
    // The public keywords the check knows of the kind's sections where the section's own class
    // gives none: upper case, each with a blank before and after it; after the object class
    // keywords when publicObjectClassKeywords.
    std::string_view publicKeywords{};
    bool publicObjectClassKeywords = false;
    // What the kind's sections and entries answer beyond every section's answers; null: none.
    const SectionKindHooks* hooks = nullptr;

    // ---- What the document asks of the kind rather than naming it ----

    SectionRole role = SectionRole::None;
    AddSteps add{};
    WritePlace writePlace = WritePlace::InOrder;
    NewDocumentPlace newDocument{};
    // The network types (with the Safety flag) for which a document must hold a section of the
    // kind: the check reports one missing. Null: never required.
    bool (*requiredFor)(NetworkType type, bool safety) = nullptr;
    // The kind word its sections are made with.
    SectionWordRule word{};
};

// The kind word of a new section of info's kind in a document of the network type (with the
// Safety flag).
ItemKind SectionWordOf(const SectionKindInfo& info, NetworkType type, bool safety);

// The records of the section kinds, with the function that makes each kind's section.
class SectionKindRegistry {
public:
    // Makes a new section of one kind for doc; n is the N of a [Connection ManagerN] and 0 for
    // every other section.
    using Creator = std::function<std::unique_ptr<Section>(EDSDocument& doc, int n)>;

    // The kind byte of the kind word.
    static constexpr int kMaxKind = 0xFF;

    // Registers the record of info.kind (1 to kMaxKind), replacing an earlier one of that kind.
    void Register(const SectionKindInfo& info, Creator creator = {});

    // The record of a kind, or null for a kind nobody registered.
    const SectionKindInfo* Find(int kind) const;
    // The kind of a section name compared without regard to case, or -1.
    int FindByName(std::string_view name) const;
    // The name of a kind as written, or an empty text.
    std::string_view NameOf(int kind) const;

    // The kind word of a new section of kind in doc (SectionWordOf); the section flag and the
    // kind alone for a kind nobody registered.
    ItemKind SectionWord(int kind, const EDSDocument& doc) const;

    // Whether a section of that kind can be made.
    bool Creates(int kind) const;
    // A new section of that kind, or null for a kind without a creator.
    std::unique_ptr<Section> Create(int kind, EDSDocument& doc, int n) const;

    // The keyword stem that choosing an entry kind (EK_...) sets in Entry Properties, from the
    // kindStems of every record; empty when the kind sets none.
    std::string_view StemOfEntryKind(int entryKind) const;

    // The registered records by kind.
    std::vector<const SectionKindInfo*> Records() const;

    // The hooks of a kind: those its family registered, or the defaults.
    const SectionKindHooks& HooksOfKind(int kind) const;
    // The kind that plays role, or 0 when none does.
    int KindOf(SectionRole role) const;
    // The records of the kinds a new document starts with, by rising place.
    std::vector<const SectionKindInfo*> NewDocumentKinds() const;

    // The row of the references list for referrer while target is the entry referred to
    // (ReferencesRule).
    std::string ReferencesRow(const Entry& target, const Entry& referrer) const;

    // The registry with every family registered; built on first use and never changed after.
    static const SectionKindRegistry& Standard();

private:
    struct Record {
        SectionKindInfo info;
        Creator creator;
    };
    struct LessNoCase {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::array<Record, kMaxKind + 1> m_records;
    std::map<std::string_view, int, LessNoCase> m_kindsByName;
    std::array<std::string_view, 0x100> m_entryStems;
    std::array<int, kSectionRoleCount> m_roleKinds{};
};

// Registers the section kinds of every family. Defined beside the families.
void RegisterSectionFamilies(SectionKindRegistry& registry);
