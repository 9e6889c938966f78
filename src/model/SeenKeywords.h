#pragma once
// The keywords a section reader has met so far. A keyword written twice in one section stops
// the load, whatever the letter case of either, and also when one of them is a keyword the
// section does not know.

#include <string>
#include <string_view>
#include <unordered_set>

class SeenKeywords {
public:
    // Notes keyword; false when it (upper-cased) was noted before.
    bool Add(std::string_view keyword);
    bool Contains(std::string_view keyword) const;

private:
    // Upper-cased keywords. A set, so that a section of many thousand keywords is read in
    // linear time.
    std::unordered_set<std::string> m_keywords;
};

// "[" + section + "] - " + keyword + " - Duplicate entry keyword."
std::string DuplicateKeywordText(std::string_view section, std::string_view keyword);
