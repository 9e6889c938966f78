/*
 * Carries the comment text that trails a file's last entry from the parser to the writer, and
 * saves or restores it as the section's only state value.
 */
#include "sections/misc/EndComment.h"

#include "document/NewEDSParser.h"
#include "model/SectionKinds.h"
#include "model/StateParts.h"

EndComment::EndComment(EDSDocument& document) : Section(document)
{
    m_dwKind = SectionKindRegistry::Standard().SectionWord(kSectionKindEndComment, document);
    m_strSectionKeyword = "End Comment";
}

void EndComment::DumpEDS(TextWriter* file)
{
    WriteComment(0, 0, m_strComment, file);
}

bool EndComment::Parse(NewEDSParser* parser)
{
    // Without a parser the comment stays as it was, and the call still succeeds.
    if (parser)
        m_strComment = parser->GetEndComment();
    return true;
}

std::unique_ptr<ItemState> EndComment::SaveState() const
{
    return SaveItemState(*this, std::tuple(&EndComment::m_strComment));
}

void EndComment::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&EndComment::m_strComment));
}
