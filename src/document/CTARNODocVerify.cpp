// The whole-document check: every section validates itself, the document judges the names of
// vendor-specific sections and requires [Device Classification] where the type needs it.

#include "document/CTARNODoc.h"

#include "document/DocumentChange.h"
#include "document/SectionNameMap.h"
#include "model/CErrorLog.h"
#include "model/CheckNotes.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The section names a vendor-specific section may not take, in upper case.
constexpr std::string_view kPublicSections[] = {
    "FILE", "DEVICE", "IO_INFO", "VARIANT_IO_INFO", "CAPACITY", "ENUMPAR", "PARAMCLASS", "PARAMS", "GROUPS",
    "ASSEMBLY", "DEVICE CLASSIFICATION", "CONNECTION MANAGER", "PORT", "MODULAR", "CONTROLNET PHYSICAL LAYER",
    "KEEPER", "SCHEDULING", "EVENTENUM", "SYMBOLICTRANSLATION", "CONNECTION CONFIGURATION", "COMPONET_DEVICE",
    "COMPONET_IO", "IDENTITY CLASS", "MESSAGE ROUTER CLASS", "DEVICENET CLASS", "CONTROLNET CLASS",
    "MODBUS CLASS", "CONNECTION CLASS", "REGISTER CLASS", "DISCRETE INPUT CLASS", "DISCRETE OUTPUT CLASS",
    "ANALOG INPUT CLASS", "ANALOG OUTPUT CLASS", "PRESENCE SENSING CLASS", "PARAMETER GROUP CLASS",
    "GROUP CLASS", "DISCRETE INPUT GROUP CLASS", "DISCRETE OUTPUT GROUP CLASS", "DISCRETE GROUP CLASS",
    "ANALOG INPUT GROUP CLASS", "ANALOG OUTPUT GROUP CLASS", "ANALOG GROUP CLASS", "POSITION SENSOR CLASS",
    "POSITION CONTROLLER SUPERVISOR CLASS", "POSITION CONTROLLER CLASS", "BLOCK SEQUENCER CLASS",
    "COMMAND BLOCK CLASS", "MOTOR DATA CLASS", "CONTROL SUPERVISOR CLASS", "AC/DC DRIVE CLASS",
    "ACKNOWLEDGE HANDLER CLASS", "OVERLOAD CLASS", "SOFTSTART CLASS", "SELECTION CLASS",
    "S-DEVICE SUPERVISOR CLASS", "S-ANALOG SENSOR CLASS", "S-ANALOG ACTUATOR CLASS", "S-SINGLE STAGE CLASS",
    "S-GAS CALIBRATION CLASS", "TRIP POINT CLASS", "DRIVE DATA CLASS", "FILE CLASS", "S-PARTIAL PRESSURE CLASS",
    "TCP/IP INTERFACE CLASS", "ETHERNET LINK CLASS", "SAFETY SUPERVISOR CLASS", "SAFETY VALIDATOR CLASS",
    "SAFETY DISCRETE OUTPUT POINT CLASS", "SAFETY DISCRETE OUTPUT GROUP CLASS", "SAFETY DISCRETE INPUT POINT CLASS",
    "SAFETY DISCRETE INPUT GROUP CLASS", "SAFETY DUAL CHANNEL OUTPUT CLASS", "SAFETY ANALOG INPUT POINT CLASS",
    "SAFETY ANALOG INPUT GROUP CLASS", "SAFETY DUAL CHANNEL ANALOG INPUT CLASS", "SERCOS III LINK CLASS",
    "TARGET CONNECTION LIST CLASS", "BASE ENERGY CLASS", "ELECTRICAL ENERGY CLASS", "NON-ELECTRICAL ENERGY CLASS",
    "BASE SWITCH CLASS", "S-SENSOR CALIBRATION CLASS", "EVENT LOG CLASS", "MOTION AXIS CLASS", "TIME SYNC CLASS",
    "ORIGINATOR CONNECTION LIST CLASS", "MODBUS SERIAL LINK CLASS", "DLR CLASS", "QOS CLASS",
    "COMPONET LINK CLASS", "COMPONET REPEATER CLASS", "INTERNATIONALIZATION", "CIP SECURITY CLASS",
    "ETHERNET/IP SECURITY CLASS", "CERTIFICATE MANAGEMENT CLASS", "I/O AGGREGATION CLASS",
};

bool IsPublicSectionName(std::string_view upperName)
{
    static const std::unordered_set<std::string_view> names(std::begin(kPublicSections), std::end(kPublicSections));
    return names.count(upperName) != 0;
}

// The names, in upper case, of the sections of the document other than those a vendor names
// and the end comment (its name is the program's own, never a section's in a file).
std::unordered_set<std::string> NonVendorSectionNames(const std::vector<std::unique_ptr<Section>>& sections)
{
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    std::unordered_set<std::string> names;
    for (const auto& section : sections) {
        const int kind = section->GetSectionKind();
        const SectionKindInfo* info = kinds.Find(kind);
        const bool afterSections = info && info->load.time == LoadTime::AfterLastSection;
        if (!kinds.HooksOfKind(kind).namedByVendor && !afterSections)
            names.insert(ToUpper(section->m_strSectionKeyword));
    }
    return names;
}

// The check of section, of doc, into log: its own, or for a section a vendor names first the
// judgement of its name against names (gathered when first needed: the names no vendor-named
// section may take, then those of the vendor-named sections checked before it).
void ValidateSection(CTARNODoc& doc, Section& section, CErrorLog* log,
                     std::optional<std::unordered_set<std::string>>& names)
{
    CErrorLog::ItemScope scope(log, section);
    if (!SectionKindRegistry::Standard().HooksOfKind(section.GetSectionKind()).namedByVendor) {
        section.Validate(log, &doc);
        return;
    }
    const std::string& keyword = section.m_strSectionKeyword;
    std::string upper = ToUpper(keyword);
    if (!names)
        names = NonVendorSectionNames(doc.m_sections);
    if (IsPublicSectionName(upper) || names->count(upper) != 0) {
        log->AddMessage(ES_Error, "[" + keyword + "] - Duplicate Section or Public Section.", 0);
        return;
    }
    if (SectionNameMap::IsNumberedConnectionManager(keyword)) {
        log->AddMessage(ES_Error, "[" + keyword + "] - Public Section.", 0);
        return;
    }
    names->insert(std::move(upper));
    section.Validate(log, &doc);
}

// The sections doc's type needs and lacks.
void ReportMissingSections(const CTARNODoc& doc, CErrorLog* log)
{
    for (const SectionKindInfo* info : SectionKindRegistry::Standard().Records())
        if (info->requiredFor && info->requiredFor(doc.m_networkType, doc.m_bSafety) && !doc.FindSection(info->kind, 0))
            log->AddMessage(ES_Error, "[" + std::string(info->name) + "] - This required section is missing.", 0);
}

}  // namespace

void CTARNODoc::Verify(CErrorLog* log, bool showDialog, bool writeLogFile)
{
    const auto started = std::chrono::steady_clock::now();
    Host& host = GetHost();
    // The names a vendor-specific section may not take, in upper case: the public names (the
    // list lacks some), those of this document's other sections (a vendor-specific section named
    // like one would be written as a second header of that name) and those of the vendor-specific
    // sections checked before it. Gathered when the first vendor-specific section is met (a
    // check renames no section): most documents have none.
    std::optional<std::unordered_set<std::string>> names;
    m_paramPaths.clear();
    m_paramPathOwners.clear();
    m_connectionNames.clear();
    std::unique_ptr<CErrorLog> ownLog;
    if (!log) {
        ownLog = std::make_unique<CErrorLog>(host.Settings().optionExpertMode);
        log = ownLog.get();
    }

    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (i + 1 < m_sections.size())
            host.SetStatusText("Verify [" + m_sections[i]->m_strSectionKeyword + "]...");
        ValidateSection(*this, *m_sections[i], log, names);
    }

    ReportMissingSections(*this, log);

    m_lastFindings.clear();
    m_lastFindingItems.clear();
    for (int i = 0; const ErrorLogMessage* message = log->GetAt(i); ++i) {
        m_lastFindings.push_back(*message);
        m_lastFindingItems.push_back(log->ItemAt(i));
    }
    ++m_nChecks;
    ++m_nFindingsVersion;
    m_touched.clear();
    m_touchedGone.clear();
    m_lastCheckTime = std::chrono::steady_clock::now() - started;

    // A log of an earlier verification must never pass for this one.
    m_strLogPath.clear();
    if (writeLogFile && m_pDocumentHost->WritesLogFile())
        log->WriteLogFile(m_strDiskName, m_strLogPath, host, m_pDocumentHost->LogDirectory());

    if (showDialog && log->GetCount(3) > 0)
        m_bSaveCancelled = log->ShowDialog(host) == IDCANCEL;
    host.SetStatusText("Verify Complete");
}

void CTARNODoc::NoteTouchedItems(const DocumentChange& change)
{
    // A place's section is kept when the change names it; a value change names none.
    auto note = [this](EDSItem* item, Section* section) {
        if (!item)
            return;
        Section*& known = m_touched[item];
        if (section)
            known = section;
    };
    for (EDSItem* item : change.changed)
        note(item, nullptr);
    for (const DocumentChange::Place& place : change.added)
        note(place.item, place.section);
    for (const DocumentChange::Place& place : change.removed)
        note(place.item, place.section);
    // Entries that take another place may take another keyword, which their findings name.
    for (Section* section : change.reordered)
        note(section, nullptr);
}

namespace {

// What CheckTouchedItems does with the findings: the groups of new findings (a range of the
// log) and the items whose old findings go.
struct FindingGroup {
    const Section* section = nullptr;
    const Entry* entry = nullptr;  // null: the whole section
    int begin = 0;
    int end = 0;
    bool placed = false;
};

}  // namespace

void CTARNODoc::CheckTouchedItems(int optionExpertMode)
{
    if (!HasTouchedItems())
        return;
    std::unordered_map<const Section*, size_t> sectionAt;
    for (size_t i = 0; i < m_sections.size(); ++i)
        sectionAt.emplace(m_sections[i].get(), i);

    // Where each item touched stands now: a section checked whole, an entry checked alone, or
    // nothing (the item left the document).
    std::unordered_set<const Section*> whole;
    std::vector<std::pair<Section*, Entry*>> entries;
    std::unordered_set<const EDSItem*> gone(m_touchedGone.begin(), m_touchedGone.end());
    // The entries of a section, looked up once many entries are asked about.
    std::unordered_map<const Section*, std::unordered_set<const Entry*>> entriesOf;
    const bool many = m_touched.size() > 16;
    auto holds = [&](const Section& section, const Entry* entry) {
        if (many) {
            auto [at, made] = entriesOf.try_emplace(&section);
            if (made)
                for (int i = 0; i < section.GetEntryListSize(); ++i)
                    at->second.insert(section.GetEntry(i));
            return at->second.count(entry) != 0;
        }
        for (int i = 0; i < section.GetEntryListSize(); ++i)
            if (section.GetEntry(i) == entry)
                return true;
        return false;
    };
    for (const auto& [item, named] : m_touched) {
        // An item still touched is alive: one destroyed went to m_touchedGone.
        if (item->IsSection()) {
            auto* section = const_cast<Section*>(static_cast<const Section*>(item));
            if (sectionAt.count(section) != 0)
                whole.insert(section);
            else
                gone.insert(item);
            continue;
        }
        const auto* entry = static_cast<const Entry*>(item);
        Section* owner = named && sectionAt.count(named) != 0 && holds(*named, entry) ? named : nullptr;
        for (size_t i = 0; !owner && i < m_sections.size(); ++i) {
            Section* section = m_sections[i].get();
            if (section != named && section->GetSectionKind() == entry->GetSectionKind() && holds(*section, entry))
                owner = section;
        }
        if (owner)
            entries.emplace_back(owner, const_cast<Entry*>(entry));
        else
            gone.insert(item);
    }
    m_touched.clear();
    m_touchedGone.clear();

    // Each entry checked alone looks at the entries before it: past a few, the section's own
    // check of all its entries at once is the quicker.
    constexpr size_t kMostAlone = 64;
    std::unordered_map<const Section*, size_t> touchedIn;
    for (const auto& [section, entry] : entries)
        if (++touchedIn[section] > kMostAlone)
            whole.insert(section);
    CErrorLog log(optionExpertMode);
    std::vector<FindingGroup> groups;
    std::unordered_set<const Entry*> checkedAlone;
    for (auto& [section, entry] : entries) {
        if (whole.count(section) != 0)
            continue;
        const int begin = log.GetCount(3);
        if (!section->ValidateEntry(&log, this, *entry)) {
            whole.insert(section);
            continue;
        }
        groups.push_back({section, entry, begin, log.GetCount(3)});
        checkedAlone.insert(entry);
    }
    // An entry checked alone whose section is checked whole after all is checked with it.
    std::erase_if(groups, [&](const FindingGroup& group) { return whole.count(group.section) != 0; });
    // Checked whole in the order of the document: a section's check may use what an earlier
    // one noted. What a check notes for the others (CheckNotes.h) is made again by the section
    // that notes it.
    std::optional<std::unordered_set<std::string>> names;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        Section& section = *m_sections[i];
        if (whole.count(&section) == 0)
            continue;
        ForgetCheckNotes(*this, section);
        // A vendor-named section's name is judged against the vendor-named sections before it.
        names.reset();
        const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
        if (kinds.HooksOfKind(section.GetSectionKind()).namedByVendor) {
            names = NonVendorSectionNames(m_sections);
            for (size_t j = 0; j < i; ++j) {
                const Section& before = *m_sections[j];
                if (!kinds.HooksOfKind(before.GetSectionKind()).namedByVendor)
                    continue;
                std::string upper = ToUpper(before.m_strSectionKeyword);
                if (!IsPublicSectionName(upper) && names->count(upper) == 0 &&
                    !SectionNameMap::IsNumberedConnectionManager(before.m_strSectionKeyword))
                    names->insert(std::move(upper));
            }
        }
        const int begin = log.GetCount(3);
        ValidateSection(*this, section, &log, names);
        groups.push_back({&section, nullptr, begin, log.GetCount(3)});
    }
    const int fileBegin = log.GetCount(3);
    ReportMissingSections(*this, &log);
    const int fileEnd = log.GetCount(3);

    std::unordered_map<const Entry*, size_t> groupOfEntry;
    std::unordered_map<const Section*, size_t> groupOfSection;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].entry)
            groupOfEntry.emplace(groups[g].entry, g);
        else
            groupOfSection.emplace(groups[g].section, g);
    }
    auto groupOf = [&](const CErrorLog::Item& item) -> FindingGroup* {
        if (const auto found = groupOfSection.find(item.section); found != groupOfSection.end())
            return &groups[found->second];
        const auto found = item.entry ? groupOfEntry.find(item.entry) : groupOfEntry.end();
        return found != groupOfEntry.end() && groups[found->second].section == item.section ? &groups[found->second]
                                                                                            : nullptr;
    };
    auto goes = [&](const CErrorLog::Item& item) {
        return !item.section || gone.count(item.section) != 0 || (item.entry && gone.count(item.entry) != 0) ||
               whole.count(item.section) != 0 || (item.entry && checkedAlone.count(item.entry) != 0);
    };
    std::vector<ErrorLogMessage> findings;
    std::vector<CErrorLog::Item> items;
    findings.reserve(m_lastFindings.size());
    items.reserve(m_lastFindings.size());
    auto emit = [&](int begin, int end) {
        for (int k = begin; k < end; ++k) {
            findings.push_back(*log.GetAt(k));
            items.push_back(log.ItemAt(k));
        }
    };
    // A group takes the place of the first finding it replaces.
    for (size_t k = 0; k < m_lastFindings.size(); ++k) {
        const CErrorLog::Item& item = m_lastFindingItems[k];
        if (!goes(item)) {
            findings.push_back(std::move(m_lastFindings[k]));
            items.push_back(item);
            continue;
        }
        FindingGroup* group = item.section ? groupOf(item) : nullptr;
        if (group && !group->placed) {
            group->placed = true;
            emit(group->begin, group->end);
        }
    }
    // A group that replaces none goes after the findings of its section, or else before those
    // of the sections after it.
    for (FindingGroup& group : groups) {
        if (group.placed || group.begin == group.end)
            continue;
        const size_t at = sectionAt[group.section];
        size_t insert = findings.size();
        for (size_t k = 0; k < items.size(); ++k) {
            const auto found = items[k].section ? sectionAt.find(items[k].section) : sectionAt.end();
            if (found == sectionAt.end() || found->second > at) {
                insert = k;
                break;
            }
        }
        for (size_t k = insert; k < items.size() && items[k].section == group.section; ++k)
            insert = k + 1;
        std::vector<ErrorLogMessage> added;
        std::vector<CErrorLog::Item> addedItems;
        for (int k = group.begin; k < group.end; ++k) {
            added.push_back(*log.GetAt(k));
            addedItems.push_back(log.ItemAt(k));
        }
        findings.insert(findings.begin() + static_cast<std::ptrdiff_t>(insert), added.begin(), added.end());
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(insert), addedItems.begin(), addedItems.end());
    }
    // The findings about the whole file come last, as in Verify.
    emit(fileBegin, fileEnd);
    m_lastFindings = std::move(findings);
    m_lastFindingItems = std::move(items);
    ++m_nFindingsVersion;
}
