/*
 * Works out which network type a parsed file belongs to, and whether it concerns safety, from the
 * sections it has and the entries in them. A first pass over the section headers and a second over
 * the entries of sections with clues both report through tell, which marks networks in one shared
 * table. The marks are reduced to a single type only after both passes and the DeviceNet default,
 * so the order in which clues are found does not matter.
 */
#include "document/FileNetworkType.h"

#include "document/EDSRows.h"
#include "document/NewEDSParser.h"
#include "document/SectionNameMap.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <array>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Ignores case and returns the first match; the cheap length test spares most comparisons.
const NetworkClue* FindClue(std::span<const NetworkClue> clues, std::string_view text)
{
    for (const NetworkClue& clue : clues)
        if (clue.text.size() == text.size() && EqualsNoCase(clue.text, text))
            return &clue;
    return nullptr;
}

}  // namespace

FileNetworkType DecideFileNetworkType(const NewEDSParser& parser, const SectionKindRegistry& kinds)
{
    std::array<bool, std::size(NetworkTypes::kAll)> told{};
    FileNetworkType decided;
    // A network that is not known leaves no mark but can still turn safety on, and once on, safety
    // stays on.
    auto tell = [&](NetworkType network, bool safety) {
        if (NetworkTypes::IsKnown(network))
            told[static_cast<size_t>(NetworkTypes::ToNumber(network))] = true;
        decided.safety = decided.safety || safety;
    };

    std::vector<const SectionKindInfo*> withClues;
    std::vector<const SectionKindInfo*> withCompanion;
    for (const SectionKindInfo* info : kinds.Records()) {
        if (!info->network.keywords.empty() || !info->network.firstFields.empty())
            withClues.push_back(info);
        if (!info->load.companion.empty())
            withCompanion.push_back(info);
    }
    // Every section of a file is looked up: the standard names by their hash.
    const bool standard = &kinds == &SectionKindRegistry::Standard();

    bool networksNamed = false;
    bool modular = false;
    const EDSRows& rows = parser.GetRows();
    const std::vector<EDSRows::SectionRow>& sections = rows.Sections();
    // The first row holds what stands before the first header.
    for (size_t i = 1; i < sections.size(); ++i) {
        const std::string_view bracketed = rows.Text(sections[i].name);
        // A name without both brackets is passed over, so it counts neither as a known section nor
        // as a companion.
        if (bracketed.size() < 2 || bracketed.front() != '[' || bracketed.back() != ']')
            continue;
        const std::string_view name = bracketed.substr(1, bracketed.size() - 2);
        const int kind = standard ? SectionNameMap::Find(name) : kinds.FindByName(name);
        if (const SectionKindInfo* info = kinds.Find(kind)) {
            tell(info->network.presence, info->network.presenceMarksSafety);
            networksNamed = networksNamed || info->network.namesNetworks;
            modular = modular || info->network.modular;
            // Companion names are tried only for sections the registry does not know.
            continue;
        }
        for (const SectionKindInfo* info : withCompanion)
            if (EqualsNoCase(name, info->load.companion))
                tell(info->network.companionPresence, false);
    }

    // Differs from networksNamed above: that one comes from section kinds and holds back the
    // DeviceNet default, this one comes from first fields and holds back offerGeneric.
    bool networkNamed = false;
    for (const SectionKindInfo* info : withClues) {
        const NetworkClues& clues = info->network;
        const EDSRows::SectionRow* section = rows.FindSection(info->name);
        // The null test in the condition skips kinds whose section the file lacks.
        for (size_t i = 0; section && i < section->entryCount; ++i) {
            const EDSRows::EntryRow& entry = *rows.EntryAt(*section, i);
            if (const NetworkClue* clue = FindClue(clues.keywords, rows.Text(entry.keyword)))
                tell(clue->network, clue->safety);
            if (clues.firstFields.empty())
                continue;
            const auto fields = rows.FieldsOf(entry);
            if (fields.empty())
                continue;
            const NetworkClue* clue = FindClue(clues.firstFields, rows.Text(fields.front().text));
            if (!clue)
                continue;
            // A namesOnly clue does not mark its network, but it can still count as naming one
            // below.
            if (!clue->namesOnly)
                tell(clue->network, clue->safety);
            networkNamed = networkNamed || (clues.namesNetworks && NetworkTypes::IsSingleNetwork(clue->network));
        }
    }
    // A file that names no networks is taken as DeviceNet.
    if (!networksNamed)
        tell(NetworkType::DeviceNet, false);

    // One network is the type; a second one, or one without a type of its own, makes it Generic.
    for (NetworkType network : NetworkTypes::kAll) {
        if (!told[static_cast<size_t>(NetworkTypes::ToNumber(network))])
            continue;
        // With two single networks marked, the first sets the type and the second finds it set and
        // makes it Generic; later marks keep it so. With no mark, the type keeps its initial
        // value.
        decided.type = decided.type == NetworkType::Unknown && NetworkTypes::IsSingleNetwork(network)
                           ? network
                           : NetworkType::Generic;
    }
    // Generic is offered only for a file with a modular section in which no first field named a
    // single network.
    decided.offerGeneric = modular && !networkNamed;
    return decided;
}
