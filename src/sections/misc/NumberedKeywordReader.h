#pragma once
// How the further sections read their numbered entries (TSpecN, GroupN, ModbusMapperN, EventN,
// SymbolicN): a keyword is one of them when, upper-cased, it is the stem alone or the stem
// followed by a digit; the rest must be a positive decimal number, else the load ends with the
// section's box. An entry is identified by its N, not by the spelling of its keyword: TSpec1
// and TSpec01 in one section are one entry written twice, and the second ends the load as an
// exact duplicate does, unless the section announces a renumbering for it ([Groups]).

#include "document/KeywordRows.h"
#include "model/Section.h"
#include "model/SeenKeywords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

class NewEDSParser;

class NumberedKeywordReader {
public:
    // stem as the keywords write it ("TSpec"); numbersMayRepeat keeps two keywords of one N
    // (the section renumbers them afterwards).
    NumberedKeywordReader(Section& section, std::string stem, bool numbersMayRepeat = false);

    // Whether keyword (any case) is one of the stem's numbered keywords.
    bool IsNumbered(const std::string& keyword) const;
    // The N of a numbered keyword; 0 after the box of a missing or wrong N, or of an N read
    // before.
    uint32_t ReadNumber(const std::string& keyword);

    // Reads the section's rows in file order: a keyword met twice (any case) ends the read with
    // the duplicate box; a numbered keyword goes to readEntry (row), any other to readOther
    // (row). Each answers false to end the read.
    template <class ReadEntry, class ReadOther>
    bool ReadRows(NewEDSParser* parser, ReadEntry readEntry, ReadOther readOther);

    // A new entry of row's N with the comments of row's keyword line; null, after the box, when
    // the N is missing or was read before.
    template <class TEntry>
    std::unique_ptr<TEntry> NewEntry(const KeywordRow& row)
    {
        uint32_t number = ReadNumber(row.keyword);
        if (number == 0)
            return nullptr;
        auto entry = std::make_unique<TEntry>();
        entry->m_nNumber = number;
        entry->m_keywordComments = row.comments;
        return entry;
    }

    // Keeps row as a vendor-specific entry of the section, with its fields and comments.
    void KeepVendorEntry(NewEDSParser* parser, const KeywordRow& row);

    // "[" + section + "] - " + keyword + " - N of " + stem + "N is missing or has wrong Data Type."
    static std::string MissingNumberText(const std::string& section, const std::string& keyword,
                                         const std::string& stem);

private:
    bool Fail(const std::string& text);

    Section& m_section;
    std::string m_strStem;
    std::string m_strUpperStem;
    bool m_bNumbersMayRepeat;
    SeenKeywords m_seen;
    std::unordered_set<uint32_t> m_numbers;
};

template <class ReadEntry, class ReadOther>
bool NumberedKeywordReader::ReadRows(NewEDSParser* parser, ReadEntry readEntry, ReadOther readOther)
{
    for (const KeywordRow& row : ReadKeywordRows(parser, m_section.m_strSectionKeyword)) {
        if (!m_seen.Add(row.keyword))
            return Fail(DuplicateKeywordText(m_section.m_strSectionKeyword, row.keyword));
        if (!(IsNumbered(row.keyword) ? readEntry(row) : readOther(row)))
            return false;
    }
    return true;
}
