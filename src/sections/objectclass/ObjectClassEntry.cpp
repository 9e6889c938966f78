/*
 * Gives access to the values of an object class entry by list kind or keyword slot, and copies,
 * checks and saves them. Validate takes its requirements from the catalogue by the section kind,
 * judges the single values first, then the four lists and the service descriptions, and ends with
 * the class-specific check. It trims values in place, so a check can change the entry.
 */
#include "sections/objectclass/ObjectClassEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ServiceDescriptions.h"
#include "sections/objectclass/ValueCheck.h"

#include <algorithm>

namespace {

constexpr uint32_t kModbusPassthrough = 0x51;

}  // namespace

ObjectClassEntry::ObjectClassEntry()
{
    m_dwKind = EntryKindValue(EK_KeywordEntry);
}

ObjectClassEntry::~ObjectClassEntry() = default;

ClassList ObjectClassEntry::List(ClassListKind kind)
{
    // A kind out of range uses the comments of the instance services, which keeps the index inside
    // the array.
    size_t k = kind >= 0 && kind < CLK_Count ? static_cast<size_t>(kind) : static_cast<size_t>(CLK_InstanceServices);
    return ListOf(*this, kind, m_classComments[k]);
}

std::string* ObjectClassEntry::Value(ClassKeywordSlot slot)
{
    // Slots without a single text value, such as those of the lists, give null, so callers have to
    // test the result.
    switch (slot) {
    case CKS_Revision:
        return &m_strRevision;
    case CKS_MaxInst:
        return &m_strMaxInst;
    case CKS_StaticInstances:
        return &m_strStaticInstances;
    case CKS_DynamicInstances:
        return &m_strDynamicInstances;
    case CKS_ObjectName:
        return &m_strObjectName;
    case CKS_ObjectClassCode:
        return &m_strObjectClassCode;
    default:
        return nullptr;
    }
}

void ObjectClassEntry::Copy(const EDSItem* source, EDSDocument* doc)
{
    const auto* entry = dynamic_cast<const ObjectClassEntry*>(source);
    if (!entry)
        return;
    // Name, kind word and the service description records.
    Entry::Copy(source, doc);
    // Assigns the ObjectClassValues base alone; the members of Entry were already handled by the
    // call above.
    ObjectClassValues::operator=(*entry);
}

void ObjectClassEntry::TakeObjectHeader(const Section& section)
{
    if (!m_bCheckObjectHeader)
        return;
    // Only empty values are filled from the section, so a name or code the entry already holds is
    // kept.
    if (m_strObjectName.empty())
        m_strObjectName = section.m_strObjectName;
    if (m_strObjectClassCode.empty())
        m_strObjectClassCode = section.m_strObjectClassCode;
}

void ObjectClassEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    const ObjectClassCheckRules rules = ObjectClassCatalogue::CheckRules(GetSectionKind());
    const std::string& sec = m_strKeywordStem;
    auto add = [&](int severity, const std::string& keyword, const std::string& text) {
        if (log)
            log->AddMessage(severity, "[" + sec + "] - " + keyword + " - " + text, 0);
    };
    // A required value is reported when empty; every value is judged by the checker, also
    // when empty.
    auto value = [&](std::string& text, const char* keyword, bool required, CheckTypeCode type) {
        // The text is a reference to the member, so the trimmed value stays in the entry even
        // without a log.
        text = Trim(text);
        if (text.empty() && required)
            add(ES_Error, keyword, "This required field is empty.");
        return LogValueCheck(log, {"[", sec, "] - ", keyword, " - "}, text, type);
    };

    CheckClassRevision(log, sec, m_strRevision, rules.revisionRequired);
    m_strObjectName = Trim(m_strObjectName);
    if (m_bCheckObjectHeader)
        CheckObjectHeader(log, sec, m_strObjectName, m_strObjectClassCode, rules.classCodeChecked);

    value(m_strMaxInst, "MaxInst", rules.maxInstRequired, kCheckUDINT);
    value(m_strStaticInstances, "Number_Of_Static_Instances", rules.countsRequired, kCheckUDINT);
    value(m_strDynamicInstances, "Max_Number_Of_Dynamic_Instances", rules.countsRequired, kCheckUDINT);

    // Without a document there is no host, and the list checks are handed null.
    Host* host = doc ? &doc->GetHost() : nullptr;
    for (ClassListKind kind : {CLK_ClassAttributes, CLK_InstanceAttributes, CLK_ClassServices})
        ClassLists::Check(List(kind), log, host, sec, EmptyListWording::ObjectClass);
    if (rules.modbusPassthrough && !m_bInstanceServices)
        add(ES_Error, "Instance_Services", "This required entry is missing.");
    // Filled by the check of the instance services, which therefore has to run before the search
    // for 0x51 below.
    std::vector<uint32_t> codes;
    ClassLists::Check(List(CLK_InstanceServices), log, host, sec, EmptyListWording::ObjectClass, &codes);
    if (rules.modbusPassthrough && std::find(codes.begin(), codes.end(), kModbusPassthrough) == codes.end())
        add(ES_Error, "Instance_Services", "Required Modbus Passthrough service (0x51) is missing.");

    ServiceDescriptions::Check(m_serviceDescriptions, log, sec);
    ValidateClassSpecific(log, doc);
}

std::unique_ptr<ItemState> ObjectClassEntry::SaveState() const
{
    // The template argument limits the state to the ObjectClassValues part; RestoreState has to
    // name the same type.
    return SaveItemState<ObjectClassValues>(*this);
}

void ObjectClassEntry::RestoreState(const ItemState& state)
{
    RestoreItemState<ObjectClassValues>(*this, state);
}
