#pragma once
// One SymbolicN of [SymbolicTranslation]: a Symbolic Definition (a CIP path with a symbolic
// segment, as two-hex-digit bytes) and the Translation it stands for (the keyword of a ParamN,
// ConstructedParamN, AssemN or ArrayN; an older form holds an EPATH of several bytes).

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>

class TextWriter;

// The values of a SymbolicN, copied whole by one assignment.
struct SymbolicEntryValues {
    // Without its enclosing quotes.
    std::string m_strSymbolicDefinition;
    // Without enclosing quotes.
    std::string m_strTranslation;
    CommentPair m_keywordComments;
    // Definition, Translation.
    std::array<CommentPair, 2> m_fieldComments;

    bool operator==(const SymbolicEntryValues&) const = default;
};

class SymbolicEntry : public Entry, public SymbolicEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    SymbolicEntry();

    // Both fields and every comment of another SymbolicEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The Translation is looked up in doc.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // The keyword line and the two field lines. The Translation is quoted unless it is one
    // plain token.
    void WriteEDS(TextWriter* file) const;
};
