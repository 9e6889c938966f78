#include "sections/params/EnumParAccess.h"

#include "document/CTARNODoc.h"

namespace {

std::string AccessText(CTARNODoc* doc, std::string CTARNODoc::*member, const std::string& text, bool set)
{
    if (!doc)
        return {};
    if (set)
        doc->*member = text;
    return doc->*member;
}

}  // namespace

bool AccessEnumParFlag(CTARNODoc* doc, bool value, bool set)
{
    if (!doc)
        return false;
    if (set)
        doc->m_bEnumPar = value;
    return doc->m_bEnumPar;
}

std::string AccessEnumParCommentBefore(CTARNODoc* doc, const std::string& text, bool set)
{
    return AccessText(doc, &CTARNODoc::m_strEnumParCommentBefore, text, set);
}

std::string AccessEnumParCommentBehind(CTARNODoc* doc, const std::string& text, bool set)
{
    return AccessText(doc, &CTARNODoc::m_strEnumParCommentBehind, text, set);
}
