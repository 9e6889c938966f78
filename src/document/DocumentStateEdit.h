#pragma once
// The document-wide values changed (description, network type, Safety flag, [EnumPar]): the
// values before and after (see DocumentState).

#include "document/DocumentEdit.h"
#include "model/DocumentState.h"

class DocumentStateEdit : public DocumentEdit {
public:
    DocumentStateEdit(DocumentState before, DocumentState after);

    void Apply(CTARNODoc& doc) override;
    void Revert(CTARNODoc& doc) override;
    size_t Bytes() const override;
    void Collect(DocumentChange& change, bool reverting) const override;

private:
    DocumentState m_before;
    DocumentState m_after;
};
