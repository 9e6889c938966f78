#pragma once
// [CIP Security Class]: an object class section with the keyword Object_Authorization, a list
// of authorization rules of three fields each (object class code, service code, the roles
// required as a bit mask), kept as written and written one rule per line.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>
#include <string>
#include <vector>

// One rule of Object_Authorization: three texts as the file wrote them, and the comments of
// its fields (before its line, and behind it), joined in field order.
struct ObjectAuthorization {
    std::string m_strObjectCode;
    std::string m_strServiceCode;
    std::string m_strRoles;
    CommentPair m_comments;

    bool operator==(const ObjectAuthorization&) const = default;
};

class CIPSecurityClassSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit CIPSecurityClassSection(EDSDocument& document);

    // The section and its entries, and the rules with their comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;

    std::vector<ObjectAuthorization> m_objectAuthorizations;
    // The comments before and behind the keyword line.
    CommentPair m_keywordComments;

protected:
    // Object_Authorization: every whole group of three fields is a rule; fields left after the
    // last whole rule are dropped with the too-many-fields box.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    // The rules after every other keyword of the section, with no empty line after them.
    void WriteClassSpecific(TextWriter* file) override;
};
