#pragma once
// [Ingress Egress Class]: an object class section with the keyword
// Maintain_Existing_Connection, 1 or 0, always written. The check warns while the keyword was
// never read.

#include "sections/objectclass/ObjectClassSection.h"

#include <memory>
#include <string>

class IngressEgressSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit IngressEgressSection(EDSDocument& document);

    // The section and its entries, the flag, the text read and the keyword's comments.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The warning while the value read is empty, then the base check.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // An empty value takes the one written (1 or 0 by the flag); then the base's.
    void TakeValuesAddedOnSave() override;

    // True when the value is 1.
    bool m_bMaintainExistingConnection = false;
    // The value as read; empty while the keyword has been neither read nor written.
    std::string m_strMaintainExistingConnection;
    CommentPair m_keywordComments;

protected:
    // The value is read as a number: 1 sets the flag, 0 clears it, anything else clears it with
    // a box. Fields after the first are dropped with the too-many-fields box.
    RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry) override;
    // The keyword with 1 or 0, then the empty line after the section.
    void WriteClassSpecific(TextWriter* file) override;
};
