#pragma once
// The translated enumeration of a parameter: what [Internationalization] writes under the
// keyword EnumN, ProxyEnumN or ProxiedEnumN. The comments of that keyword line, then per value
// the value as written (any text: the check judges it), its STRINGI value and the comments
// before and behind the pair. A translation without enumeration has no pairs.

#include "model/CommentPairSlots.h"
#include "model/EDSSTRINGIData.h"
#include "model/OwnedCopies.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct IntlEnumPair {
    std::string m_strCommentBefore;
    std::string m_strValue;
    // Never null; a copy holds a value of its own.
    OwnedValue<EDSSTRINGIData> m_pString = std::make_unique<EDSSTRINGIData>();
    std::string m_strCommentBehind;

    bool operator==(const IntlEnumPair&) const = default;
};

struct IntlEnumeration {
    bool Empty() const { return m_pairs.empty(); }
    void Clear()
    {
        m_keywordComments.Clear();
        m_pairs.clear();
    }

    // The comments before and behind the keyword line.
    const CommentPair& KeywordComments() const { return m_keywordComments[0]; }
    // Sets them; empty ones on an enumeration without them make nothing.
    void SetKeywordComments(std::string_view before, std::string_view behind)
    {
        if (!m_keywordComments.IsMade() && before.empty() && behind.empty())
            return;
        CommentPair& comments = m_keywordComments[0];
        comments.before = before;
        comments.behind = behind;
    }

    // No room taken until a comment is set: a large file holds thousands of translations,
    // most of them without an enumeration.
    CommentPairSlots<1> m_keywordComments;
    std::vector<IntlEnumPair> m_pairs;

    bool operator==(const IntlEnumeration&) const = default;
};
