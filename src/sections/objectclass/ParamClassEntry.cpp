/*
 * Copies, checks and saves the state of the one [ParamClass] entry. Its data sits in the
 * ParamClassValues base, apart from what Entry holds, so that one assignment moves all of it.
 * Validate goes through every check without stopping at a finding, and it stores trimmed texts
 * back, so it is not a read-only pass. References to [Assembly] are resolved through FindAssembly
 * at the moment of the check, and no pointer to the entry found is kept.
 */
#include "sections/objectclass/ParamClassEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ServiceDescriptions.h"
#include "sections/objectclass/ValueCheck.h"

namespace {

constexpr const char* kSection = "ParamClass";
// Bits 4 to 15. A Descriptor of 0x0013 leaves 0x0010 under this mask and is reported, 0x000F
// leaves 0 and is not.
constexpr uint32_t kReservedDescriptorBits = 0xFFF0;

}  // namespace

ParamClassEntry::ParamClassEntry()
{
    m_dwKind = EntryKindValue(EK_KeywordEntry) | static_cast<ItemKind>(kSectionKindParamClass);
}

ParamClassEntry::~ParamClassEntry() = default;

ClassList ParamClassEntry::List(ClassListKind kind)
{
    // A list kind is used directly as a comment slot, so the first four ParamClassSlot numbers
    // must stay in step with ClassListKind. A kind outside the range takes the Instance_Services
    // slot, which keeps the index inside the array.
    size_t k = kind >= 0 && kind < CLK_Count ? static_cast<size_t>(kind) : static_cast<size_t>(CLK_InstanceServices);
    return ListOf(*this, kind, m_classComments[k]);
}

Entry* ParamClassEntry::FindAssembly(EDSDocument* doc, const std::string& keyword)
{
    Section* assembly = doc ? doc->FindSection(kSectionKindAssembly, 0) : nullptr;
    // While [Assembly] is kept whole, its keywords stand in for its entries.
    return assembly ? assembly->FindReferencedEntry(keyword) : nullptr;
}

void ParamClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    // A null source or an entry of another class changes nothing, not even the Entry part.
    const auto* entry = dynamic_cast<const ParamClassEntry*>(source);
    if (!entry)
        return;
    Entry::Copy(source, doc);
    // Assigns the values base alone, since Entry::Copy has dealt with the rest. A field added to
    // ParamClassValues is copied without a change here.
    ParamClassValues::operator=(*entry);
}

void ParamClassEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    auto add = [&](int severity, const std::string& keyword, const std::string& text) {
        if (log)
            log->AddMessage(severity, std::string("[") + kSection + "] - " + keyword + " - " + text, 0);
    };
    auto judge = [&](const std::string& text, const char* keyword, CheckTypeCode type) {
        return LogValueCheck(log, {"[", kSection, "] - ", keyword, " - "}, text, type);
    };
    // The text is taken by reference, so the entry keeps the trimmed form. An empty text is logged
    // and still goes on to the number check.
    auto required = [&](std::string& text, const char* keyword) {
        text = Trim(text);
        if (text.empty())
            add(ES_Error, keyword, "This required field is empty.");
        judge(text, keyword, kCheckUDINT);
    };

    required(m_strMaxInst, "MaxInst");
    if (m_bParameterObject)
        CheckObjectHeader(log, kSection, m_strObjectName, m_strObjectClassCode, true);
    bool ok = true;
    if ((NumberParsing::ParseUInt32(m_strDescriptor, ok) & kReservedDescriptorBits) != 0)
        add(ES_Warning, "Descriptor", "Reserved bits are set.");
    required(m_strCfgAssembly, "CfgAssembly");
    if (!m_strCfgAssemblyExa.empty() && !FindAssembly(doc, m_strCfgAssemblyExa))
        add(ES_Error, "CfgAssemblyExa", m_strCfgAssemblyExa + " cannot be referenced.");
    // CfgAssemblyExa holds a whole keyword, but this value holds only the number: "12" is looked
    // up as "Assem12".
    if (!m_strSafetyCfgAssembly.empty() && !FindAssembly(doc, "Assem" + m_strSafetyCfgAssembly))
        add(ES_Error, "SafetyCfgAssembly", "Assem" + m_strSafetyCfgAssembly + " cannot be referenced.");

    CheckClassRevision(log, kSection, m_strRevision, false);
    m_strStaticInstances = Trim(m_strStaticInstances);
    judge(m_strStaticInstances, "Number_Of_Static_Instances", kCheckUDINT);
    m_strDynamicInstances = Trim(m_strDynamicInstances);
    judge(m_strDynamicInstances, "Max_Number_Of_Dynamic_Instances", kCheckUDINT);
    ValidateLists(log, doc);
}

void ParamClassEntry::ValidateLists(CErrorLog* log, EDSDocument* doc)
{
    Host* host = doc ? &doc->GetHost() : nullptr;
    for (int k = 0; k < CLK_Count; ++k)
        ClassLists::Check(List(static_cast<ClassListKind>(k)), log, host, kSection, EmptyListWording::ParamClass);
    ServiceDescriptions::CheckWritable(m_serviceDescriptions, log, kSection);
}

std::unique_ptr<ItemState> ParamClassEntry::SaveState() const
{
    return SaveItemState<ParamClassValues>(*this);
}

void ParamClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ParamClassValues>(*this, state);
}
