#pragma once
// The translated enumeration of a parameter: what [Internationalization] writes under the
// keyword EnumN, ProxyEnumN or ProxiedEnumN. The comments of that keyword line, then per value
// the value as written (any text: the check judges it), its STRINGI value and the comments
// before and behind the pair. A translation without enumeration has no pairs.

#include "model/EDSSTRINGIData.h"
#include "model/OwnedCopies.h"

#include <memory>
#include <string>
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
        m_strKeywordCommentBefore.clear();
        m_strKeywordCommentBehind.clear();
        m_pairs.clear();
    }

    std::string m_strKeywordCommentBefore;
    std::string m_strKeywordCommentBehind;
    std::vector<IntlEnumPair> m_pairs;

    bool operator==(const IntlEnumeration&) const = default;
};
