#pragma once
// The one keyword entry of [ParamClass], the Parameter Object class: the object class values
// (Revision, MaxInst, the instance counts, the four lists, Service_DescriptionN) and the
// keywords of its own: Descriptor, CfgAssembly, CfgAssemblyExa and SafetyCfgAssembly. It is not
// an ObjectClassEntry: it keeps its own comment slots and rules, and shares the list and
// service description handling. CfgAssemblyExa and SafetyCfgAssembly name [Assembly] entries
// by keyword; they are looked up again whenever the entry is read or checked.

#include "model/EDSComplexDataFieldSets.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"
#include "sections/objectclass/ClassLists.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class EDSDocument;
class Section;

// The comment slots of the keywords of [ParamClass] in m_classComments: the comment before the
// keyword line and the comment behind the value (behind the keyword line for the four lists).
enum ParamClassSlot : int {
    PCS_ClassAttributes = 0,
    PCS_InstanceAttributes = 1,
    PCS_ClassServices = 2,
    PCS_InstanceServices = 3,
    PCS_MaxInst = 4,
    PCS_Descriptor = 5,
    PCS_CfgAssembly = 6,
    PCS_SafetyCfgAssembly = 7,
    PCS_Revision = 8,
    PCS_StaticInstances = 9,
    PCS_DynamicInstances = 10,
    PCS_CfgAssemblyExa = 11,
    PCS_ObjectName = 13,
    PCS_ObjectClassCode = 14,
    PCS_Count = 15,
};

// The values of the [ParamClass] entry, copied whole by one assignment.
struct ParamClassValues {
    std::string m_strCfgAssemblyExa;
    int m_bInstanceServices = 0;
    int m_bClassServices = 0;
    int m_bInstanceAttributes = 0;
    int m_bClassAttributes = 0;
    std::string m_strDynamicInstances;
    std::string m_strStaticInstances;
    std::string m_strRevision;
    OwnedList<EDSComplexDataFieldSets> m_instanceServiceSets;
    OwnedList<EDSComplexDataFieldSets> m_classServiceSets;
    std::vector<std::string> m_instanceServices;
    std::vector<std::string> m_classServices;
    std::vector<std::string> m_instanceAttributes;
    std::vector<std::string> m_classAttributes;
    // The N of an AssemN of [Assembly], in decimal.
    std::string m_strSafetyCfgAssembly;
    std::string m_strObjectName;
    std::string m_strObjectClassCode;
    // Set when Object_Name or Object_Class_Code was read (or by the form): only then are they
    // written and checked.
    int m_bParameterObject = 0;
    std::array<CommentPair, PCS_Count> m_classComments;
    CommentPair m_sectionComments;
    std::string m_strMaxInst;
    std::string m_strDescriptor = "0x0000";
    std::string m_strCfgAssembly;

    bool operator==(const ParamClassValues&) const = default;
};

class ParamClassEntry : public Entry, public ParamClassValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Descriptor "0x0000", every other value empty, no list; kind word 0x0109.
    ParamClassEntry();
    ~ParamClassEntry() override;

    // Copies the entry whole: values, lists, field sets, flags, comments and service
    // descriptions.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The checks of the values, then ValidateLists.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The four lists (with the [ParamClass] wording) and the service description data.
    void ValidateLists(CErrorLog* log, EDSDocument* doc);

    ClassList List(ClassListKind kind);
    ClassList List(ClassListKind kind) const { return const_cast<ParamClassEntry*>(this)->List(kind); }

    // The [Assembly] entry named keyword in the [Assembly] of doc (kept whole or not), or null.
    static Entry* FindAssembly(EDSDocument* doc, const std::string& keyword);
};
