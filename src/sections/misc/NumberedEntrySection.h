#pragma once
// A section whose own keywords are numbered entries of one class (TEntry: GroupN,
// ModbusMapperN, EventN, SymbolicN), followed by the keywords it does not know: its header
// comments, its entry factory, its reading loop and its layout.

#include "document/KeywordRows.h"
#include "model/ItemChanges.h"
#include "model/KeywordLines.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextWriter.h"
#include "sections/misc/NumberedKeywordReader.h"

#include <memory>

template <class TEntry>
class NumberedEntrySection : public Section {
public:
    // A section of that kind (its word from the kind's record), name and stem of its numbered
    // keywords.
    NumberedEntrySection(EDSDocument& document, int kind, const char* keyword, const char* stem)
        : Section(document)
    {
        m_dwKind = SectionKindRegistry::Standard().SectionWord(kind, document);
        m_strSectionKeyword = keyword;
        m_strKeywordStem = stem;
    }

    // The entries with everything they hold, and the comments of the section header.
    void Copy(const EDSItem* source, EDSDocument* doc) override
    {
        const auto* section = dynamic_cast<const NumberedEntrySection*>(source);
        if (!section)
            return;
        Section::Copy(source, doc);
        m_headerComments = section->m_headerComments;
    }

    // A given entry is inserted as it is; without one, a new entry numbered by id (a number in
    // use is refused with its box) or, without id, by NewEntryNumber.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override
    {
        if (entry)
            return Section::AddEntry(std::move(entry), nullptr);
        auto created = std::make_unique<TEntry>();
        created->m_nNumber = static_cast<uint32_t>(id ? id->m_nNumber : NewEntryNumber());
        return Section::AddEntry(std::move(created), id);
    }

    // Reads the section; false, after its box, when the load must end.
    bool Parse(NewEDSParser* parser) override
    {
        if (!parser)
            return false;
        GetKeywordComments(parser, m_strSectionKeyword, &m_headerComments.before, &m_headerComments.behind);
        NumberedKeywordReader numbers(*this, m_strKeywordStem, NumbersMayRepeat());
        return numbers.ReadRows(
            parser, [&](const KeywordRow& row) { return ReadEntry(numbers, row); },
            [&](const KeywordRow& row) { return ReadOtherKeyword(parser, numbers, row); });
    }

    // The header, the keywords written before the entries, the entries, the keywords the
    // section does not know (those that begin with a digit last) and, as a rule, an empty line.
    void DumpEDS(TextWriter* file) override
    {
        if (!file)
            return;
        WriteSectionHeader(file, m_headerComments.before, m_headerComments.behind, HeaderCommentColumn());
        WriteBeforeEntries(file);
        for (const auto& entry : m_entries)
            if (const auto* numbered = dynamic_cast<const TEntry*>(entry.get()))
                numbered->WriteEDS(file);
        WriteVendSpecEntries(file);
        if (EndsWithEmptyLine())
            file->Write("\n");
    }

    CommentPair m_headerComments;

protected:
    // The section's numbered entries become 1, 2, 3 ... in list order (a section that numbers
    // its entries so answers RenumberEntries with it).
    void NumberInListOrder()
    {
        uint32_t n = 0;
        for (const auto& entry : m_entries)
            if (!entry->IsVendorSpecific() && dynamic_cast<const TEntry*>(entry.get()))
                SetEntryNumber(GetDocument(), *entry, ++n);
        EntriesChanged();
    }

    // Reads one numbered entry (its N from numbers) and adds it; false after a box that ends
    // the load.
    virtual bool ReadEntry(NumberedKeywordReader& numbers, const KeywordRow& row) = 0;
    // Any other keyword; by default kept as a vendor-specific entry.
    virtual bool ReadOtherKeyword(NewEDSParser* parser, NumberedKeywordReader& numbers, const KeywordRow& row)
    {
        numbers.KeepVendorEntry(parser, row);
        return true;
    }
    virtual bool NumbersMayRepeat() const { return false; }
    virtual int NewEntryNumber() { return GetNextEntryNumber(); }
    virtual int HeaderCommentColumn() const { return KeywordLines::kFieldIndent; }
    virtual void WriteBeforeEntries(TextWriter* /*file*/) {}
    virtual bool EndsWithEmptyLine() const { return true; }
};
