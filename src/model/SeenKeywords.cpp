#include "model/SeenKeywords.h"

#include "model/TextUtil.h"

bool SeenKeywords::Add(std::string_view keyword)
{
    if (Contains(keyword))
        return false;
    m_strList += ToUpper(keyword);
    m_strList += ' ';
    return true;
}

bool SeenKeywords::Contains(std::string_view keyword) const
{
    return m_strList.find(" " + ToUpper(keyword) + " ") != std::string::npos;
}

std::string DuplicateKeywordText(std::string_view section, std::string_view keyword)
{
    return "[" + std::string(section) + "] - " + std::string(keyword) + " - Duplicate entry keyword.";
}
