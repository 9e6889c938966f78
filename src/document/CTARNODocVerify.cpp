// The whole-document check: every section validates itself, the document judges the names of
// vendor-specific sections and requires [Device Classification] where the type needs it.

#include "document/CTARNODoc.h"

#include "document/SectionNameMap.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"

#include <chrono>
#include <iterator>
#include <optional>
#include <string_view>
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
    const SectionKindRegistry& kinds = SectionKindRegistry::Standard();
    m_paramPaths.clear();
    m_paramPathOwners.clear();
    m_connectionNames.clear();
    std::unique_ptr<CErrorLog> ownLog;
    if (!log) {
        ownLog = std::make_unique<CErrorLog>(host.Settings().optionExpertMode);
        log = ownLog.get();
    }

    for (size_t i = 0; i < m_sections.size(); ++i) {
        Section* section = m_sections[i].get();
        if (i + 1 < m_sections.size())
            host.SetStatusText("Verify [" + section->m_strSectionKeyword + "]...");
        CErrorLog::ItemScope scope(log, *section);
        if (!kinds.HooksOfKind(section->GetSectionKind()).namedByVendor) {
            section->Validate(log, this);
            continue;
        }
        const std::string& keyword = section->m_strSectionKeyword;
        std::string upper = ToUpper(keyword);
        if (!names)
            names = NonVendorSectionNames(m_sections);
        if (IsPublicSectionName(upper) || names->count(upper) != 0) {
            log->AddMessage(ES_Error, "[" + keyword + "] - Duplicate Section or Public Section.", 0);
            continue;
        }
        if (SectionNameMap::IsNumberedConnectionManager(keyword)) {
            log->AddMessage(ES_Error, "[" + keyword + "] - Public Section.", 0);
            continue;
        }
        names->insert(std::move(upper));
        section->Validate(log, this);
    }

    for (const SectionKindInfo* info : kinds.Records())
        if (info->requiredFor && info->requiredFor(m_networkType, m_bSafety) && !FindSection(info->kind, 0))
            log->AddMessage(ES_Error, "[" + std::string(info->name) + "] - This required section is missing.", 0);

    m_lastFindings.clear();
    for (int i = 0; const ErrorLogMessage* message = log->GetAt(i); ++i)
        m_lastFindings.push_back(*message);
    ++m_nChecks;
    m_lastCheckTime = std::chrono::steady_clock::now() - started;

    // A log of an earlier verification must never pass for this one.
    m_strLogPath.clear();
    if (writeLogFile && m_pDocumentHost->WritesLogFile())
        log->WriteLogFile(m_strDiskName, m_strLogPath, host, m_pDocumentHost->LogDirectory());

    if (showDialog && log->GetCount(3) > 0)
        m_bSaveCancelled = log->ShowDialog(host) == IDCANCEL;
    host.SetStatusText("Verify Complete");
}
