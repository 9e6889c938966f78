#pragma once
// One SymbolicN of [SymbolicTranslation]: a Symbolic Definition (a CIP path with a symbolic
// segment, as two-hex-digit bytes) and the Translation it stands for (the keyword of a ParamN,
// ConstructedParamN, AssemN or ArrayN; an older form holds an EPATH of several bytes).

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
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
};

class SymbolicEntry : public Entry, public SymbolicEntryValues {
public:
    SymbolicEntry();

    // Both fields and every comment of another SymbolicEntry.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The Translation is looked up in doc.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // The keyword line and the two field lines. The Translation is quoted unless it is one
    // plain token.
    void WriteEDS(TextWriter* file) const;
};
