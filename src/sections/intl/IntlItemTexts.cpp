/*
 * Finds the text that one field of a translation stands for, by searching the item's keyword stem
 * for a known word and casting the item to the entry type that holds the text. IntlItemText and
 * IntlReferencedText share this lookup and differ there only in whether an ArrayN answers.
 * IntlReferencedText first sets apart the service descriptions, read from the item's records by
 * index, and falls back to the identity strings of the document when there is no item. A missing
 * item or section gives an empty text, not an error.
 */
#include "sections/intl/IntlItemTexts.h"

#include "model/EDSDocument.h"
#include "model/Section.h"
#include "sections/assembly/ArrayEntry.h"
#include "sections/assembly/SelectorEntry.h"
#include "sections/connection/ConnEntry.h"
#include "sections/dnet_io/IOInfoEntry.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/FileSection.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/misc/GroupEntry.h"
#include "sections/params/ConstructedParamEntry.h"
#include "sections/params/ParamEntry.h"
#include "sections/ports/PortEntry.h"

#include <string_view>

namespace {

// The search is case-sensitive and matches anywhere in the stem, so one stem can satisfy several
// of the tests in ItemText.
bool Contains(const std::string& stem, std::string_view word)
{
    return stem.find(word) != std::string::npos;
}

// Name (field 1) and help string (field 2) of an item that has both.
std::string NameOrHelp(const std::string& name, const std::string& help, int field)
{
    if (field == 1)
        return name;
    return field == 2 ? help : std::string();
}

std::string ParamText(const Entry& item, int field)
{
    if (const auto* param = dynamic_cast<const ParamEntry*>(&item)) {
        if (field < 1 || field > 3)
            return {};
        // Relies on the three translated parameter fields having consecutive numbers from
        // PF_ParameterName on: field 1 reads PF_ParameterName itself, field 3 reads
        // PF_ParameterName + 2.
        return std::string(param->GetField(PF_ParameterName + field - 1));
    }
    const auto* constructed = dynamic_cast<const ConstructedParamEntry*>(&item);
    // The proxy kinds that IntlFieldTables.cpp also counts as constructed have no texts here, even
    // when the entry is a ConstructedParamEntry.
    if (!constructed || item.GetEntryKindValue() != EntryKindValue(EK_ConstructedParam))
        return {};
    switch (field) {
    case 1:
        return constructed->m_strName;
    case 2:
        return constructed->m_strUnits;
    case 3:
        return constructed->m_strHelp;
    default:
        break;
    }
    // Fields 4 to 8 map to members 0 to 4 of the unit strings, and the fields from 9 on start
    // again at member 0 of the help strings.
    if (field >= 4 && field <= 8)
        return constructed->Members(MS_Units)[static_cast<size_t>(field - 4)];
    if (field >= 9 && field <= InternationalizationEntry::kMaxFields)
        return constructed->Members(MS_Help)[static_cast<size_t>(field - 9)];
    return {};
}

// The help string is no member of Entry that this lookup could read directly, so the concrete type
// is tried one after the other; an item of any other type has an empty help string.
std::string HelpOf(const Entry& item)
{
    if (const auto* selector = dynamic_cast<const SelectorEntry*>(&item))
        return selector->m_strHelp;
    if (const auto* array = dynamic_cast<const ArrayEntry*>(&item))
        return array->m_strHelp;
    if (const auto* connection = dynamic_cast<const ConnEntry*>(&item))
        return connection->m_strHelp;
    if (const auto* io = dynamic_cast<const IOInfoEntry*>(&item))
        return io->m_strHelpString;
    return {};
}

// The texts of both lookups; withArrays lets an ArrayN answer (the forms' lookup).
std::string ItemText(const Entry* item, int field, bool withArrays)
{
    if (!item)
        return {};
    const std::string& stem = item->m_strKeywordStem;
    // The order of the tests matters wherever one word is part of another. ConstructedParam is
    // caught here as well, and ParamText tells the two apart by type.
    if (Contains(stem, "Param"))
        return ParamText(*item, field);
    if (Contains(stem, "Assem"))
        return item->m_strName;
    if (withArrays && Contains(stem, "Array"))
        return NameOrHelp(item->m_strName, HelpOf(*item), field);
    if (Contains(stem, "Group")) {
        const auto* group = dynamic_cast<const GroupEntry*>(item);
        // An item whose stem says group but whose type is not GroupEntry still answers, with its
        // general name.
        return group ? group->m_strGroupName : item->m_strName;
    }
    if (Contains(stem, "Variant"))
        return NameOrHelp(item->m_strName, HelpOf(*item), field);
    // Has to come before the test for "Connect", which this stem contains too; after it, a
    // connection target would be treated as an item with name and help string.
    if (Contains(stem, "ConnectionTarget"))
        return item->m_strName;
    if (Contains(stem, "Connect"))
        return NameOrHelp(item->m_strName, HelpOf(*item), field);
    if (Contains(stem, "Port")) {
        const auto* port = dynamic_cast<const PortEntry*>(item);
        return port ? port->m_strPortName : item->m_strName;
    }
    if (Contains(stem, "Input") || Contains(stem, "Output"))
        return NameOrHelp(item->m_strName, HelpOf(*item), field);
    return {};
}

}  // namespace

std::string IntlItemText(const Entry* item, int field)
{
    return ItemText(item, field, false);
}

std::string IntlReferencedText(const InternationalizationEntry& entry, const EDSDocument& doc, int field)
{
    const Entry* item = entry.TranslatedItem();
    if (entry.TranslatesServiceDescription()) {
        // A service description has a single field, the service name, so any other field is empty.
        if (!item || field != 1)
            return {};
        const auto& records = item->m_serviceDescriptions;
        const int index = entry.m_nServiceDescriptionIndex;
        // The negative test must precede the cast to size_t, and a slot within range may still
        // hold no record.
        if (index < 0 || index >= static_cast<int>(records.size()) || !records[static_cast<size_t>(index)])
            return {};
        return records[static_cast<size_t>(index)]->m_strServiceName;
    }
    if (item)
        return ItemText(item, field, true);
    // Identity strings have one field only, and the stem is all that tells which of them is meant.
    return field == 1 ? IntlIdentityText(doc, entry.m_strKeywordStem) : std::string();
}

std::string IntlIdentityText(const EDSDocument& doc, const std::string& stem)
{
    if (stem == "DescText") {
        // dynamic_cast passes a null pointer through, so a missing section and one of another type
        // take the same path to the empty text.
        const auto* file = dynamic_cast<const FileSection*>(doc.FindSection(kSectionKindFile));
        const FileEntry* entry = file ? file->GetFileEntry() : nullptr;
        return entry ? entry->m_strDescText : std::string();
    }
    if (stem != "ProdTypeStr" && stem != "ProdName")
        return {};
    const auto* device = dynamic_cast<const DeviceSection*>(doc.FindSection(kSectionKindDevice));
    const DeviceEntry* entry = device ? device->GetDeviceEntry() : nullptr;
    if (!entry)
        return {};
    return stem == "ProdTypeStr" ? entry->m_strProdTypeStr : entry->m_strProdName;
}
