#pragma once
// The keywords a section reader has met so far. A keyword written twice in one section stops
// the load, whatever the letter case of either, and also when one of them is a keyword the
// section does not know.

#include "model/TextSet.h"

#include <string>
#include <string_view>

class SeenKeywords {
public:
    // Notes keyword; false when it (upper-cased) was noted before.
    bool Add(std::string_view keyword);
    bool Contains(std::string_view keyword) const;

private:
    // A set, so that a section of many thousand keywords is read in linear time.
    TextSet m_keywords{TextSet::Case::Ignored};
};

// "[" + section + "] - " + keyword + " - Duplicate entry keyword."
std::string DuplicateKeywordText(std::string_view section, std::string_view keyword);
