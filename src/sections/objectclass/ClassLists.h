#pragma once
// The four attribute and service lists of a class keyword entry: Class_Attributes,
// Instance_Attributes, Class_Services and Instance_Services. ObjectClassEntry (and every entry
// derived from it) and ParamClassEntry keep them in members of their own; these functions
// read, check and write them through a ClassList, a view of those members.
//
// A list holds one triple of strings per field (comment before, field text, comment behind).
// A service list also holds, parallel to its fields, the field parsed as a complex value: its
// first element is the service code, further elements the attribute ids associated with the
// service ("*" alone for every attribute of the matching attribute list).

#include "model/KeywordLines.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CErrorLog;
class EDSComplexDataFieldSets;
class Host;
class TextWriter;
struct KeywordRow;

// The lists in the order in which they are written; also the comment slots of their keyword
// lines in ObjectClassEntry.
enum ClassListKind : int {
    CLK_ClassAttributes = 0,
    CLK_InstanceAttributes = 1,
    CLK_ClassServices = 2,
    CLK_InstanceServices = 3,
    CLK_Count = 4,
};

using FieldSetList = std::vector<std::unique_ptr<EDSComplexDataFieldSets>>;

// One list of an entry, by reference to the members that hold it.
struct ClassList {
    ClassListKind kind;
    // 1 when the keyword exists (read, or switched on in a form): only then is it written.
    int& present;
    std::vector<std::string>& fields;
    // The parsed service fields; null for an attribute list.
    FieldSetList* sets;
    // The comments before and behind the keyword line.
    CommentPair& comments;

    // "Class_Attributes" ... "Instance_Services", as written.
    static const char* Keyword(ClassListKind kind);
    const char* Keyword() const { return Keyword(kind); }
    bool IsServiceList() const { return sets != nullptr; }
    int FieldCount() const { return static_cast<int>(fields.size() / 3); }
};

// The list of kind of an entry whose members carry the usual names (m_bClassAttributes,
// m_classAttributes, m_classServiceSets ...), with the comments of its keyword line.
template <class TEntry>
ClassList ListOf(TEntry& entry, ClassListKind kind, CommentPair& comments)
{
    switch (kind) {
    case CLK_ClassAttributes:
        return {kind, entry.m_bClassAttributes, entry.m_classAttributes, nullptr, comments};
    case CLK_InstanceAttributes:
        return {kind, entry.m_bInstanceAttributes, entry.m_instanceAttributes, nullptr, comments};
    case CLK_ClassServices:
        return {kind, entry.m_bClassServices, entry.m_classServices, &entry.m_classServiceSets, comments};
    default:
        return {CLK_InstanceServices, entry.m_bInstanceServices, entry.m_instanceServices, &entry.m_instanceServiceSets,
                comments};
    }
}

// How the checks word a list without fields: the object class checks write one blank before
// the dash of the Instance_Services text, the [ParamClass] checks two, as every other list.
enum class EmptyListWording { ObjectClass, ParamClass };

namespace ClassLists {

// The list keyword of a section, upper-cased, or CLK_Count for any other keyword.
ClassListKind KindOfKeyword(const std::string& keyword);

// Reads a list keyword: sets present, takes the keyword line's comments as they are (not
// joined) and appends every field. A service field is parsed as a complex value (its notes go
// through host); a set of one element gives its comments to the field, and the field text
// becomes the element between braces when the element had a comment. A service field that
// cannot be parsed shows the read error (section names the section) and answers false: the
// load ends.
bool Read(ClassList list, const KeywordRow& row, const std::string& section, Host& host);

// The checks of one list with the entry's keyword stem sec. A service whose lone code is
// written in braces has them removed, with a box through host (when given). Every service code
// that passes the USINT check is added to passedCodes when it is given. The stored text of each
// service field is rebuilt from its field set.
void Check(ClassList list, CErrorLog* log, Host* host, const std::string& sec, EmptyListWording wording,
           std::vector<uint32_t>* passedCodes = nullptr);

// Writes the list keyword when present, in the shared layout of keyword fields.
void Write(TextWriter* file, const ClassList& list);

}  // namespace ClassLists
