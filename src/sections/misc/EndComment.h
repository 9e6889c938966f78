#pragma once
// The comment lines after the last entry of a file, which belong to no section. Every
// document has this one pseudo-section; it is written last, as comment lines only.

#include "model/Section.h"

#include <memory>
#include <string>

class EndComment : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit EndComment(EDSDocument& document);

    void DumpEDS(TextWriter* file) override;
    // Takes the reader's end comment; cannot fail.
    bool Parse(NewEDSParser* parser) override;

    // The comment as read: lines joined by CR LF.
    std::string m_strComment;
};
