#pragma once
// The object class sections as data: one row per section kind (19, 20 and 27 to 118 but 102)
// with its name, its group in the Add Section dialog, the object name and class code the
// section writes and the rules in which the rows differ. The family registers the section kind
// of every row from these rows (ObjectClassSections.cpp). Every row is one ObjectClassSection;
// only the rows with keywords of their own ([Time Sync Class], [CIP Security Class], [PRP
// Class], [Ingress Egress Class]) have classes of their own.
//
// The same row type describes the sections that are object classes with numbered entries or
// keywords of their own beside the catalogue ([DLR Class], [Ethernet Link Class], [TCP/IP
// Interface Class]); they hold their rows themselves.

#include "model/SectionKinds.h"

#include <span>
#include <string>
#include <string_view>

// Rules in which the object class sections differ; a row's rules are these bits.
enum ObjectClassRule : unsigned {
    OCR_None = 0,
    // An empty MaxInst or instance count is dropped with its comments while reading, with a
    // warning ([Keeper], [Scheduling]).
    OCR_DropEmptyCounts = 1u << 0,
    // Instance_Services is required and must offer service 0x51 ([Modbus Class]).
    OCR_ModbusPassthrough = 1u << 1,
    // The class code has no value the check could judge ([Drive Data Class]).
    OCR_NoClassCodeCheck = 1u << 2,
    // Object_Name read from the file gives the entry the section's object name, not the text.
    OCR_ObjectNameFromSection = 1u << 3,
    // MaxInst and the instance counts are written also when empty.
    OCR_EmptyCountsWritten = 1u << 4,
    // An empty Revision is dropped with its comments while reading, with a warning ([Port]).
    OCR_DropEmptyRevision = 1u << 5,
    // An empty Revision, MaxInst or instance count is dropped with its comments while reading,
    // with the warning on one line ([Connection Manager]).
    OCR_DropEmptyValues = 1u << 6,
    // Copy Item refuses the section: it can't be handled by this version.
    OCR_NotCopied = 1u << 7,
    // Messages about vendor-specific entries name the section by its kind.
    OCR_NamedInVendorMessages = 1u << 8,
    // The references list names the section "Unknown Section" all the same.
    OCR_UnnamedInReferences = 1u << 9,
};

struct ObjectClassRow {
    int kind = 0;
    std::string_view objectName{};
    std::string_view classCode{};
    unsigned rules = OCR_None;
    // The section's keywords of its own, as written, separated by blanks; all of them are
    // public keywords of the section.
    std::string_view ownKeywords{};
    // The catalogue's rows only: the section's name as written between the brackets, its group
    // in the Add Section dialog, and its row text there when that is not "[name] (classCode)".
    std::string_view name{};
    AddSectionGroup addGroup = AddSectionGroup::None;
    std::string_view listedAs{};
    // What the section's presence in a file tells of the file's network type and Safety.
    NetworkType network = NetworkType::Unknown;
    bool marksSafety = false;

    constexpr bool Has(ObjectClassRule rule) const { return (rules & rule) != 0; }
    constexpr ObjectClassRow ListedAs(std::string_view text) const
    {
        ObjectClassRow row = *this;
        row.listedAs = text;
        return row;
    }
    constexpr ObjectClassRow Tells(NetworkType type, bool safety = false) const
    {
        ObjectClassRow row = *this;
        row.network = type;
        row.marksSafety = safety;
        return row;
    }
};

// What the object class checks require of an entry, by the kind of its section. Kinds outside
// the catalogue whose sections embed an object class entry ([ParamClass], [Groups], [Assembly],
// [Connection Manager], [Port], [Connection Configuration]) are exempt from some rules.
struct ObjectClassCheckRules {
    bool revisionRequired = true;
    bool maxInstRequired = true;
    bool countsRequired = true;
    bool classCodeChecked = true;
    bool modbusPassthrough = false;
};

class ObjectClassCatalogue {
public:
    static std::span<const ObjectClassRow> Rows();
    // The row of a section kind, or null for a kind that is not in the catalogue.
    static const ObjectClassRow* Find(int kind);
    // What the checks require of an entry of a section of that kind.
    static ObjectClassCheckRules CheckRules(int kind);
    // The public keywords of a section with that row: the ten object class keywords and the
    // row's own, upper-cased, each with a blank before and after it.
    static std::string PublicKeywords(const ObjectClassRow& row);
    // The ten object class keywords as written, in the order of their comment slots 0 to 9.
    static std::span<const std::string_view> ObjectClassKeywords();
};
