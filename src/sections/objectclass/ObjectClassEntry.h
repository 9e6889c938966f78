#pragma once
// The keyword entry of an object class section: Revision, Object_Name, Object_Class_Code,
// MaxInst, the two instance counts, the four attribute and service lists and the
// Service_DescriptionN records (Entry::m_serviceDescriptions), with the comments of every
// keyword and of the section header. Values are kept as the file wrote them.
//
// It is the base of every entry that carries the object class keywords inside another section
// ([Assembly], [Connection Manager], [Connection Configuration], [Port], [Modbus Mapper] and
// the EtherNet/IP object sections): they inherit its data, its Copy and its checks, and add
// their own checks in ValidateClassSpecific. The shared reader (ObjectClassReader) and writer
// (ObjectClassWriter) read and write these values for every such section.

#include "model/EDSComplexDataFieldSets.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"
#include "sections/objectclass/ClassLists.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Section;

// The comment slots of the keywords in m_classComments: slot k holds the comment before the
// keyword line and the comment behind the value (behind the keyword line for the four lists,
// slots 0 to 3, the ClassListKind values).
enum ClassKeywordSlot : int {
    CKS_ClassAttributes = 0,
    CKS_InstanceAttributes = 1,
    CKS_ClassServices = 2,
    CKS_InstanceServices = 3,
    CKS_Revision = 4,
    CKS_MaxInst = 5,
    CKS_StaticInstances = 6,
    CKS_DynamicInstances = 7,
    CKS_ObjectName = 8,
    CKS_ObjectClassCode = 9,
    CKS_Count = 11,
};

// The values of an object class keyword entry, copied whole by one assignment.
struct ObjectClassValues {
    // Parsed service fields, one per field of the list, in field order.
    OwnedList<EDSComplexDataFieldSets> m_instanceServiceSets;
    OwnedList<EDSComplexDataFieldSets> m_classServiceSets;
    // 1 when the list keyword exists (read, or switched on in a form).
    int m_bInstanceServices = 0;
    int m_bClassServices = 0;
    int m_bInstanceAttributes = 0;
    int m_bClassAttributes = 0;
    // Per field: comment before, field text, comment behind.
    std::vector<std::string> m_instanceServices;
    std::vector<std::string> m_classServices;
    std::vector<std::string> m_instanceAttributes;
    std::vector<std::string> m_classAttributes;
    std::string m_strDynamicInstances;
    std::string m_strStaticInstances;
    std::string m_strMaxInst;
    std::string m_strRevision;
    // Object_Name as read (or the section's object name where the section says so) and the
    // section's class code once Object_Class_Code was read; empty when absent. Only the
    // checks look at them: the writers write the section's constants.
    std::string m_strObjectName;
    std::string m_strObjectClassCode;
    // While set, the checks judge Object_Name and Object_Class_Code.
    int m_bCheckObjectHeader = 1;
    std::array<CommentPair, CKS_Count> m_classComments;
    // The comments before and behind the section's header line.
    CommentPair m_sectionComments;

    bool operator==(const ObjectClassValues&) const = default;
};

class ObjectClassEntry : public Entry, public ObjectClassValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Every text and list empty, the check-object-header flag set, kind word 0x0100 (the
    // section's own keyword entry; the section ORs its kind into it).
    ObjectClassEntry();
    ~ObjectClassEntry() override;

    // Copies the entry whole: its values (every list, field set, flag and comment slot, the
    // section header comments) and the service description records. Derived entries copy
    // their own values after calling this.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The object class checks (trimming the single values and the service descriptions, and
    // rebuilding the service fields, in place), then ValidateClassSpecific. What an entry must
    // have depends on its section kind (ObjectClassCatalogue::CheckRules).
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The checks of keywords that only one section kind has; the base has none.
    virtual void ValidateClassSpecific(CErrorLog* log, EDSDocument* doc) {}
    // While the checks judge them, an empty Object_Name and Object_Class_Code take the object
    // name and class code of section, which its writer writes for them.
    void TakeObjectHeader(const Section& section);

    // One of the four lists, by reference to this entry's members.
    ClassList List(ClassListKind kind);
    ClassList List(ClassListKind kind) const { return const_cast<ObjectClassEntry*>(this)->List(kind); }
    // The text of a single-value keyword (slots 4 to 9); null for a list slot.
    std::string* Value(ClassKeywordSlot slot);
    const std::string* Value(ClassKeywordSlot slot) const { return const_cast<ObjectClassEntry*>(this)->Value(slot); }
};
