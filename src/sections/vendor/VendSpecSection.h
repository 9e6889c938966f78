#pragma once
// A section whose name the document does not know: a vendor-specific (or unknown) section.
// Every keyword in it is kept as a vendor-specific entry and written back with its comments.

#include "model/KeywordLines.h"
#include "model/Section.h"

#include <memory>
#include <string>

class VendSpecSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new section named "%d_Vendor_Section" with the document's vendor id.
    explicit VendSpecSection(EDSDocument& document);

    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void DumpEDS(TextWriter* file) override;
    bool Parse(NewEDSParser* parser) override;
    // Every entry added here is a vendor-specific entry appended at the end; id is ignored.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;

    CommentPair m_headerComments;
};
