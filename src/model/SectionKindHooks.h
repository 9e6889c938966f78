#pragma once
// What one family's sections or entries answer beyond what every section and entry does, asked
// by code outside that family. A family hands out its answers with the record of its section
// kind (SectionKindInfo::hooks); a kind that hands out none answers as every other section does,
// with the defaults below. The hooks take the item asked about, which belongs to the kind (an
// entry by the section kind of its kind word), and answer the default for an item of another
// class, so that a stand-in of the kind is never mistaken for the family's own.

#include "model/EDSItem.h"
#include "model/ItemKind.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class EDSDocument;
class Entry;
class Host;
class Section;
class TextWriter;

// What the joints of a section written in parts keep of the parts before (see
// SectionKindHooks::writeJoint): the block open, 0 for none, and the entry that opened it.
struct PartJoint {
    uint64_t block = 0;
    const Entry* opener = nullptr;
};

struct SectionKindHooks {
    // ---- Saving and naming the file ([File], [Device]) ----

    // Stores the EDS file CRC a save computed ("0x%08X"); false where there is no place for it.
    bool (*setEDSFileCRC)(Section& section, const std::string& crc) = [](Section&, const std::string&) {
        return false;
    };
    // The EDS file CRC the section holds, as the file read it or a save stored it.
    std::string (*edsFileCRC)(const Section& section) = [](const Section&) { return std::string(); };
    // Whether ModDate and ModTime are both empty: the check warns that they must be filled in
    // once the file has been modified.
    bool (*lacksModificationTime)(const Section& section) = [](const Section&) { return false; };
    // Takes now as ModDate and ModTime; false where there is no place for them.
    bool (*setModificationTime)(Section& section, const std::tm& now) = [](Section&, const std::tm&) {
        return false;
    };
    // The name proposed for a new file from the device the section describes; empty when it
    // holds no device.
    std::string (*defaultFileName)(const Section& section) = [](const Section&) { return std::string(); };
    // The VendCode of the device, the vendor id of the document's default keywords and section
    // names; 0 when the section holds no device.
    int (*vendorCode)(const Section& section) = [](const Section&) { return 0; };

    // ---- Writing in parts (Section::WritesInParts) ----

    // Where the text between two entries' parts depends on both (a block of entries that
    // opens and closes): the lines before next's part (null: before the tail), made from what
    // joint says of the parts before and kept up to date in it. Made anew whenever the section
    // is gone through, never kept.
    void (*writeJoint)(const Section& section, TextWriter& file, PartJoint& joint, const Entry* next) =
        [](const Section&, TextWriter&, PartJoint&, const Entry*) {};
    // What of the section's own values its entries' parts depend on, as a number that changes
    // with them.
    uint64_t (*entryPartsKey)(const Section& section) = [](const Section&) { return uint64_t{0}; };
    // Another section writes values of the kind's entries beyond their keywords: a copy of the
    // text kept in parts is then made again whole after a change of them.
    bool entriesWrittenElsewhere = false;

    // ---- Add Section and a new document ----

    // The entries a section starts with beside its keyword entry (the ClassN of the document's
    // network type and Safety flag); whether any was added.
    bool (*addDefaultEntries)(Section& section) = [](Section&) { return false; };
    // Keeps the standard-language settings chosen when the section was added.
    bool (*setLanguageSettings)(Section& section, const std::vector<std::string>& settings) =
        [](Section&, const std::vector<std::string>&) { return false; };
    // With such settings, fills the section with entries for the document's public texts;
    // false (and nothing added) without them.
    bool (*addPublicEntries)(Section& section, EDSDocument& doc) = [](Section&, EDSDocument&) { return false; };

    // ---- Item commands ----

    // A Service_DescriptionN record of classEntry was added at index (added) or the one at
    // index deleted: the translations of the records follow them (the translation of a
    // deleted record loses its link, so that the shell's upkeep removes it). Whether the
    // section followed them.
    bool (*serviceDescriptionsChanged)(Section& section, const Entry& classEntry, int index, bool added) =
        [](Section&, const Entry&, int, bool) { return false; };
    // Items of the document were removed: entries that follow others renumber themselves after
    // their targets, and those left without a target are appended to stale for the caller to
    // remove. Whether the section changed anything itself.
    bool (*followRemovals)(Section& section, std::vector<Entry*>& stale) = [](Section&, std::vector<Entry*>&) {
        return false;
    };
    // Entry Properties gave entry a new kind or number (it was of oldKind and oldNumber): what
    // the section keeps of it by number follows.
    void (*entryRenamed)(Section& section, Entry& entry, int oldKind, uint32_t oldNumber) =
        [](Section&, Entry&, int, uint32_t) {};
    // Entries of entryKind (shifted kind value) are numbered 1, 2, 3 ... without gaps: Add Entry
    // stops at the first number the section refuses, and Entry Properties never removes one of
    // them to give its number to another entry.
    bool (*numbersWithoutGaps)(const Section& section, int entryKind) = [](const Section&, int) {
        return false;
    };
    // Delete Item is about to remove entry, the user having said yes. What else would go with
    // it is asked through host: false when the user does not go on (or is refused), and nothing
    // is removed. The sections that go with the entry are appended to alsoRemoved; the caller
    // removes them first.
    bool (*confirmEntryRemoval)(Section& section, const Entry& entry, Host& host,
                                std::vector<Section*>& alsoRemoved) =
        [](Section&, const Entry&, Host&, std::vector<Section*>&) { return true; };
    // Why an item of the section (the section itself or one of its entries), copied from
    // source, cannot be pasted into target; empty when it can.
    std::string (*pasteRefusal)(const Section& section, const EDSDocument& source, const EDSDocument& target) =
        [](const Section&, const EDSDocument&, const EDSDocument&) { return std::string(); };
    // The sections of the kind share one run of entry numbers (Entry Properties looks for a
    // clash in each of them, naming the section).
    bool sharesEntryNumbers = false;
    // An entry of the kind is pasted into the section selected, which must be the main section
    // of the kind, and not into the section the entry came from.
    bool pastesIntoSelectedSection = false;
    // The section holds no entries at all: neither Add Vendor Entry nor Paste Item puts one
    // there.
    bool holdsNoEntries = false;
    // A vendor's own section, named by the vendor: a document holds any number of the kind, each
    // under its own name (Paste Item pastes one wherever its name is free), where it holds one
    // section of each public kind.
    bool namedByVendor = false;

    // ---- References ----

    // The entries of the section that name target by its keyword in a field kept as text, not
    // as a link, appended to referrers.
    void (*addTextReferrers)(const Section& section, const Entry& target, std::vector<const Entry*>& referrers) =
        [](const Section&, const Entry&, std::vector<const Entry*>&) {};

    // ---- The kind's entries ----

    // A parameter's Data Type (a decimal data type code), Data Size and Maximum Value fields as
    // stored, and the mask of its fields written as the keyword Module (bit n-1 for field n);
    // empty and 0 for every other entry.
    std::string (*dataTypeText)(const Entry& entry) = [](const Entry&) { return std::string(); };
    std::string (*dataSizeText)(const Entry& entry) = [](const Entry&) { return std::string(); };
    std::string (*maxValueText)(const Entry& entry) = [](const Entry&) { return std::string(); };
    uint32_t (*moduleFieldMask)(const Entry& entry) = [](const Entry&) { return uint32_t{0}; };
    // A connection entry that is a default safety connection.
    bool (*isDefaultSafetyConnection)(const Entry& entry) = [](const Entry&) { return false; };
    // A translation: the kind word of the item it translates (byte 0 its section kind, byte 1
    // its entry kind) and the N of the selection block that item stands in (0 outside any
    // block); 0 for every other entry.
    ItemKind (*translatedKind)(const Entry& entry) = [](const Entry&) { return ItemKind{0}; };
    uint32_t (*selectionNumber)(const Entry& entry) = [](const Entry&) { return uint32_t{0}; };
    // A translation of a parameter keeps the parameter's international enumeration: whether it
    // holds any pair, and its removal when a change of the parameter's data type deletes the
    // parameter's enumeration.
    bool (*hasInternationalEnumeration)(const Entry& entry) = [](const Entry&) { return false; };
    void (*clearInternationalEnumeration)(Entry& entry) = [](Entry&) {};
    // A SelectionN block learns that one translation of an item of it is deleted: it lowers its
    // count of such translations and, when none is left, empties the comments it keeps for its
    // lines there.
    void (*releaseIntlEntry)(Entry& entry) = [](Entry&) {};
};

// The hooks of the section kind of item (a section, or an entry by its kind word): those its
// family registered, or the defaults.
inline const SectionKindHooks& HooksOf(const EDSItem& item)
{
    return item.KindHooks();
}
