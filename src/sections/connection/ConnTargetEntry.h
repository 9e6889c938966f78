#pragma once
// A ConnectionTargetN of [Connection Configuration]: the name of connection target N and its
// international name (a STRINGI value), with the comments of the keyword line and of both
// fields. Its N must be the number of a ConnectionN of some connection manager section.

#include "model/EDSSTRINGIData.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"

#include <array>
#include <memory>
#include <string>

// The values of a ConnectionTargetN, copied whole by one assignment. The name is the Entry
// name (m_strName). The international name: its value (made empty by the section when none is
// read) and its text as shown, empty for a value without strings.
struct ConnTargetValues {
    OwnedValue<EDSSTRINGIData> m_pIntlName;
    std::string m_strIntlName;
    CommentPair m_keywordComments;
    // 0 the name, 1 the international name.
    std::array<CommentPair, 2> m_fieldComments;

    bool operator==(const ConnTargetValues&) const = default;
};

class ConnTargetEntry : public Entry, public ConnTargetValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Kind word 0x1016, stem "ConnectionTarget", everything empty.
    ConnTargetEntry();

    // Copies the entry whole: name, international name and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The name, the international name (whose text is made anew from its value) and the
    // ConnectionN of its number.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // Writes the entry: on one line when it has only its name and the comment above it.
    void Write(TextWriter* file) const;
};
