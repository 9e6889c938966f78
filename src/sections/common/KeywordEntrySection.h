#pragma once
// A section whose known keywords are all held by its one keyword entry (of class TEntry, which
// also keeps the comments of the section header), followed by the keywords it does not know.
// [File], [Device], [Capacity], [Modular], [CompoNet_Device], [CompoNet_IO] and [ControlNet
// Physical Layer] are such sections.

#include "document/KeywordRows.h"
#include "model/Host.h"
#include "model/KeywordLines.h"
#include "model/Section.h"
#include "model/SeenKeywords.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"

#include <cstdint>
#include <memory>
#include <string>

template <class TEntry>
class KeywordEntrySection : public Section {
public:
    using Section::Section;

    // The section's own entry (m_pClassEntry), or null before it has one.
    TEntry* GetKeywordEntry() const { return dynamic_cast<TEntry*>(m_pClassEntry); }

    // The section's own entry: the one given, or a new one when entry is null. Null when the
    // section has its entry already, or for an entry of another class. id is not used.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* /*id*/) override
    {
        if (GetKeywordEntry())
            return nullptr;
        if (!entry)
            entry = MakeKeywordEntry();
        if (!dynamic_cast<TEntry*>(entry.get()))
            return nullptr;
        m_pClassEntry = Section::AddEntry(std::move(entry), nullptr);
        return m_pClassEntry;
    }

    // The header, the keywords of the entry, the keywords the section does not know (those
    // that begin with a digit last) and an empty line.
    void DumpEDS(TextWriter* file) override
    {
        if (!file)
            return;
        const TEntry* entry = GetKeywordEntry();
        // The header is written also without an entry, so that the file still reads.
        const CommentPair comments = entry ? entry->m_headerComments : CommentPair();
        WriteSectionHeader(file, comments.before, comments.behind, m_nHeaderBehindColumn, m_nHeaderStartColumn);
        if (entry)
            WriteKeywords(file, *entry);
        WriteVendSpecEntries(file);
        file->Write("\n");
    }

protected:
    // The known keyword that keyword names (any case, as TEntry::KeywordName writes it), or
    // count for one the section does not know. A keyword that begins with a digit is a
    // vendor's, whatever follows.
    template <class TKeyword>
    static TKeyword KnownKeyword(const std::string& keyword, TKeyword count)
    {
        if (keyword.empty() || IsDigit(keyword.front()))
            return count;
        // Names of another first letter are passed over without measuring them.
        const char first = ToUpperAscii(keyword.front());
        for (int k = 0; k < count; ++k) {
            const char* name = TEntry::KeywordName(static_cast<TKeyword>(k));
            if (ToUpperAscii(name[0]) == first && EqualsNoCase(keyword, name))
                return static_cast<TKeyword>(k);
        }
        return count;
    }

    // Reads the section's keyword rows in file order: a keyword met twice (any case) ends the
    // read with its box, a keyword the section does not know is kept whole as a
    // vendor-specific entry, and every known one goes to readKnown (row, keyword), which
    // answers false to end the read.
    template <class TKeyword, class ReadKnown>
    bool ReadKeywords(NewEDSParser* parser, TKeyword count, ReadKnown readKnown)
    {
        return ReadKeywords(parser, count, readKnown, [&](const KeywordRow& row) {
            AddVendSpecEntryFromParser(parser, row.keyword, std::string(), row.position);
            return true;
        });
    }

    // The same for a section with entries of its own beside its keyword entry: every keyword
    // the entry does not name goes to readOther (row), which reads those entries and keeps
    // the rest as vendor-specific entries, and answers false to end the read.
    template <class TKeyword, class ReadKnown, class ReadOther>
    bool ReadKeywords(NewEDSParser* parser, TKeyword count, ReadKnown readKnown, ReadOther readOther)
    {
        // A known keyword names one entry value whatever its case, so it is met twice when its
        // value was met before; only the other keywords are kept as texts.
        uint64_t knownSeen = 0;
        SeenKeywords others;
        for (const KeywordRow& row : ReadKeywordRows(parser, m_strSectionKeyword)) {
            const TKeyword known = KnownKeyword(row.keyword, count);
            const int k = static_cast<int>(known);
            bool repeated = false;
            if (known != count && k < 64) {
                repeated = (knownSeen >> k) & 1u;
                knownSeen |= uint64_t{1} << k;
            } else {
                repeated = !others.Add(row.keyword);
            }
            if (repeated) {
                GetHost().ShowMessage(DuplicateKeywordText(m_strSectionKeyword, row.keyword));
                return false;
            }
            if (!(known == count ? readOther(row) : readKnown(row, known)))
                return false;
        }
        return true;
    }

    // A new entry with the values of a new EDS.
    virtual std::unique_ptr<TEntry> MakeKeywordEntry() = 0;
    virtual void WriteKeywords(TextWriter* file, const TEntry& entry) = 0;

    // Where the comment behind the header goes (WriteSectionHeader): its column, and the column
    // at which the header counts as ended (-1: its own length).
    int m_nHeaderBehindColumn = KeywordLines::kFieldIndent;
    int m_nHeaderStartColumn = -1;
};
