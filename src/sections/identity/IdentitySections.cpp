/*
 * Describes the [File], [Device] and [Device Classification] sections to the section registry.
 * Each has a constant table with its names, forms, copy rules and network clues, and a set of
 * hooks through which code that holds only a plain Section can reach the methods of the concrete
 * class. RegisterIdentitySections enters each table together with the factory that makes its
 * section. The tables have static storage, so the pointers between them stay valid for the whole
 * run.
 */
#include "sections/identity/IdentitySections.h"

#include "model/EDSDocument.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "sections/identity/DevClassSection.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileSection.h"

namespace {

// Each hook casts the section it is given to FileSection. A section of another class makes the
// cast null, and the hook then answers false or an empty text, the same answers that a [File]
// section without an entry gives.
constexpr SectionKindHooks kFileHooks = {
    .setEDSFileCRC = [](Section& section, const std::string& crc) {
        auto* file = dynamic_cast<FileSection*>(&section);
        return file && file->SetEDSFileCRC(crc);
    },
    .edsFileCRC = [](const Section& section) {
        auto* file = dynamic_cast<const FileSection*>(&section);
        return file ? file->GetEDSFileCRC() : std::string();
    },
    .lacksModificationTime = [](const Section& section) {
        auto* file = dynamic_cast<const FileSection*>(&section);
        return file && file->LacksModificationTime();
    },
    .setModificationTime = [](Section& section, const std::tm& now) {
        auto* file = dynamic_cast<FileSection*>(&section);
        return file && file->SetModificationTime(now);
    },
};

// For a section of another class the file name is empty and the vendor code is 0, so a caller
// cannot tell these from a device that gives the same values.
constexpr SectionKindHooks kDeviceHooks = {
    .defaultFileName = [](const Section& section) {
        auto* device = dynamic_cast<const DeviceSection*>(&section);
        return device ? device->GetDefaultFileName() : std::string();
    },
    .vendorCode = [](const Section& section) {
        auto* device = dynamic_cast<const DeviceSection*>(&section);
        return device ? device->GetVendorCode() : 0;
    },
};

constexpr SectionKindHooks kDevClassHooks = {
    .addDefaultEntries = [](Section& section) {
        auto* devClass = dynamic_cast<DevClassSection*>(&section);
        return devClass && devClass->AddDefaultEntries();
    },
};

// This keyword is a clue to safety alone; the row names no network.
constexpr NetworkClue kFileClues[] = {{.text = "EDSFileCRC", .safety = true}};

// The public keywords are in upper case, with a blank on both sides of each word, the first and
// the last included. A keyword added to FileKeyword needs its name here too, in the same form.
constexpr SectionKindInfo kFile = {
    .kind = kSectionKindFile,
    .name = "File",
    .namedInVendorMessages = true,
    .sectionForm = "FileForm",
    .copy = {.section = CopyRefusals::kSectionNotCopied},
    .network = {.keywords = kFileClues},
    .publicKeywords = " DESCTEXT CREATEDATE CREATETIME MODDATE MODTIME REVISION HOMEURL EXCLUDE EDSFILECRC ",
    .hooks = &kFileHooks,
    .role = SectionRole::FileDetails,
    .newDocument = {.place = 2},
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry | ST_RequiredSection},
};

// These rows set only the text and the network, in that order; the safety mark is set by name in
// the rows that need it.
constexpr NetworkClue kDeviceClues[] = {{"DNetQC", NetworkType::DeviceNet},
                                        {"ModbusIdentityInfo", NetworkType::Generic}};

// The keyword list is one string joined from three literals. The blank that opens the second and
// the third keeps words apart: without it, PRODTYPESTR and VENDCODE would run together into one
// word. Blanks also part ICON from ICONCONTENTS, which begins with the same letters.
constexpr SectionKindInfo kDevice = {
    .kind = kSectionKindDevice,
    .name = "Device",
    .namedInVendorMessages = true,
    .sectionForm = "DeviceForm",
    .copy = {.section = CopyRefusals::kSectionNotCopied},
    // [Device] refers by its status assembly field, which has no number.
    .references = {.unnumbered = "DeviceStatusAssembly(2)"},
    .network = {.keywords = kDeviceClues},
    .publicKeywords = " CATALOG EXCLUDEFROMADAPTERRACKCONNECTION ICON MAJREV MINREV PRODCODE PRODNAME PRODTYPE PRODTYPESTR"
                      " VENDCODE VENDNAME DNETQC DEVICESTATUSASSEMBLY MODBUSIDENTITYINFO ICONCONTENTS DEVICESTATUSASSEMBLY2"
                      " APPLICATIONPROFILESASSEMBLY HARTMANUFACTURERNAME HARTPRIVATELABELNAME ",
    .hooks = &kDeviceHooks,
    .role = SectionRole::DeviceDetails,
    .newDocument = {.place = 3},
    .word = {.traits = ST_VendorEntriesOnly | ST_OwnKeywordEntry | ST_RequiredSection},
};

// One row for any entry kind, so all entries of this section share the same form.
constexpr EntryFormRow kDevClassEntryForms[] = {{kAnyEntryKind, "DevClassEntryForm"}};
constexpr EntryPropChoice kDevClassProps[] = {{"Class", EK_Class}};

// ETHERNETIP_IN_CABINET names an EtherNet/IP network within a cabinet, which leaves the type
// to the other clues.
constexpr NetworkClue kDevClassClues[] = {
    {"DEVICENET", NetworkType::DeviceNet},
    {"CONTROLNET", NetworkType::ControlNet},
    {"ETHERNETIP", NetworkType::EtherNetIP},
    {"COMPONET", NetworkType::CompoNet},
    {"MODBUSTCP", NetworkType::Generic},
    {"MODBUSSL", NetworkType::Generic},
    {.text = "SAFETY", .safety = true},
    {.text = "ETHERNETIP_IN_CABINET", .network = NetworkType::EtherNetIP, .namesOnly = true},
};

// Unlike the two kinds above, this one is tied to a condition: madeFor and requiredFor name the
// same function, so making the section in a new document and requiring it follow one rule. Replace
// both together, or a new document could lack a section that is then required.
constexpr SectionKindInfo kDeviceClassification = {
    .kind = kSectionKindDeviceClassification,
    .name = "Device Classification",
    .namedInVendorMessages = true,
    .addGroup = AddSectionGroup::Section,
    .sectionForm = "DevClassForm",
    .entryForms = kDevClassEntryForms,
    .treeOrder = TreeOrder::Number,
    .entryProps = {.rows = kDevClassProps, .numberFixed = true},
    .copy = {.section = CopyRefusals::kSectionTooComplex, .entries = CopyRefusals::kEntriesTooComplex},
    .network = {.firstFields = kDevClassClues, .namesNetworks = true},
    .hooks = &kDevClassHooks,
    // Made with the ClassN of the network and Safety where it is required.
    .newDocument = {.place = 4, .madeFor = DevClassSection::RequiredFor},
    .requiredFor = DevClassSection::RequiredFor,
};

}  // namespace

// Each table must be paired with the factory of its own class. With a wrong pairing the casts in
// the hooks would give null, and the hooks would quietly answer false, 0 or an empty text instead
// of failing. The factories ignore their int argument.
void RegisterIdentitySections(SectionKindRegistry& registry)
{
    registry.Register(kFile, [](EDSDocument& doc, int) { return std::make_unique<FileSection>(doc); });
    registry.Register(kDevice, [](EDSDocument& doc, int) { return std::make_unique<DeviceSection>(doc); });
    registry.Register(kDeviceClassification,
                      [](EDSDocument& doc, int) { return std::make_unique<DevClassSection>(doc); });
}
