/*
 * Passes each keyword on to a set that ignores ASCII letter case, and builds the message text for
 * a duplicate entry.
 */
#include "model/SeenKeywords.h"

#include "model/TextUtil.h"

bool SeenKeywords::Add(std::string_view keyword)
{
    return m_keywords.Insert(keyword);
}

bool SeenKeywords::Contains(std::string_view keyword) const
{
    return m_keywords.Contains(keyword);
}

std::string DuplicateKeywordText(std::string_view section, std::string_view keyword)
{
    return "[" + std::string(section) + "] - " + std::string(keyword) + " - Duplicate entry keyword.";
}
