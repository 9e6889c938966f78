/*
 * Reads and, when asked, stores the three [EnumPar] values of a document through one call each. A
 * store that would change nothing is skipped, so the document is not told of a change.
 */
#include "sections/params/EnumParAccess.h"

#include "model/EDSDocument.h"

namespace {

std::string AccessText(EDSDocument* doc, std::string EDSDocument::*member, const std::string& text, bool set)
{
    if (!doc)
        return {};
    if (set && doc->*member != text) {
        // The document is told before the new text is stored, while it still holds the old one.
        doc->NoteDocumentChanging();
        doc->*member = text;
    }
    return doc->*member;
}

}  // namespace

bool AccessEnumParFlag(EDSDocument* doc, bool value, bool set)
{
    if (!doc)
        return false;
    if (set && doc->m_bEnumPar != value) {
        doc->NoteDocumentChanging();
        doc->m_bEnumPar = value;
    }
    return doc->m_bEnumPar;
}

std::string AccessEnumParCommentBefore(EDSDocument* doc, const std::string& text, bool set)
{
    return AccessText(doc, &EDSDocument::m_strEnumParCommentBefore, text, set);
}

std::string AccessEnumParCommentBehind(EDSDocument* doc, const std::string& text, bool set)
{
    return AccessText(doc, &EDSDocument::m_strEnumParCommentBehind, text, set);
}
