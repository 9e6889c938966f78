/*
 * Turns a keyword such as Group12 into its number and stops the load on a missing or repeated one.
 * IsNumbered has to accept a keyword before ReadNumber sees it, because ReadNumber cuts the stem
 * off by length alone. The numbers met so far stay in the reader for its whole life, so one reader
 * serves one pass over one section.
 */
#include "sections/misc/NumberedKeywordReader.h"

#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "sections/common/NumberedKeyword.h"

#include <utility>

NumberedKeywordReader::NumberedKeywordReader(Section& section, std::string stem, bool numbersMayRepeat)
    : m_section(section), m_strStem(std::move(stem)), m_strUpperStem(ToUpper(m_strStem)),
      m_bNumbersMayRepeat(numbersMayRepeat)
{
}

bool NumberedKeywordReader::Fail(const std::string& text)
{
    m_section.GetHost().ShowMessage(text);
    return false;
}

bool NumberedKeywordReader::IsNumbered(const std::string& keyword) const
{
    return IsNumberedKeyword(ToUpper(keyword), m_strUpperStem);
}

uint32_t NumberedKeywordReader::ReadNumber(const std::string& keyword)
{
    const std::string& section = m_section.m_strSectionKeyword;
    bool ok = true;
    // With the stem "TSpec", TSpec01 leaves "01" and gives 1. A keyword shorter than the stem
    // would make substr throw.
    uint32_t number = NumberParsing::ParseUDecimal(std::string_view(keyword).substr(m_strStem.size()), ok);
    if (!ok || number == 0) {
        Fail(MissingNumberText(section, keyword, m_strStem));
        return 0;
    }
    // The insert runs first, so a number is recorded even where repeats are allowed.
    if (!m_numbers.insert(number).second && !m_bNumbersMayRepeat) {
        Fail(DuplicateKeywordText(section, keyword));
        return 0;
    }
    return number;
}

void NumberedKeywordReader::KeepVendorEntry(NewEDSParser* parser, const KeywordRow& row)
{
    m_section.AddVendSpecEntryFromParser(parser, row.keyword, std::string(), row.position);
}

std::string NumberedKeywordReader::MissingNumberText(const std::string& section, const std::string& keyword,
                                                     const std::string& stem)
{
    return "[" + section + "] - " + keyword + " - N of " + stem + "N is missing or has wrong Data Type.";
}
