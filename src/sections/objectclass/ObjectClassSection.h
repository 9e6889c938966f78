#pragma once
// A section of one CIP object class ([Identity Class], [QoS Class], [Keeper] and the rest of
// the catalogue): one ObjectClassEntry, first in the list, holding every object class keyword,
// and the keywords the section does not know behind it as vendor-specific entries. A section is
// built from its row (ObjectClassCatalogue): kind, object name, class code and rules; its
// keyword is the kind's name in SectionNameMap.
//
// Sections with keywords or entries of their own derive from it and fill in the hooks: their
// entry class (MakeEntry), their keywords (ParseClassSpecific), lines written among the object
// class values (WriteOwnValues), after the service descriptions (WriteOwnEntries) and at the
// very end (WriteClassSpecific), and a last look at the entry before it is added (CompleteEntry).

#include "model/Section.h"
#include "sections/objectclass/ObjectClassCatalogue.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ObjectClassReader.h"
#include "sections/objectclass/ObjectClassWriter.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ObjectClassSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The section of row.kind with the kind word 0x0106kkkk; subclasses with numbered entries
    // set their own traits after.
    ObjectClassSection(EDSDocument& document, const ObjectClassRow& row);

    // The section's entry: the one given, or a new one from MakeEntry. Null when the section has
    // its entry already, or for an entry that is no ObjectClassEntry. id is not used.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // Reads the section's rows into a new entry; false, after its box, when the load must end
    // (the entry is then dropped; vendor-specific entries read before stay).
    bool Parse(NewEDSParser* parser) override;
    // Header, object class values (with WriteOwnValues after the instance counts), lists and
    // service descriptions, WriteOwnEntries, the vendor-specific entries (those beginning with a
    // digit last) and WriteClassSpecific.
    void DumpEDS(TextWriter* file) override;
    // The ten object class keywords and the row's own keywords.
    std::string GetPublicKeywords() const override;
    // Where the section writes Object_Name and Object_Class_Code, its entry takes them.
    void TakeValuesAddedOnSave() override;
    void FillRequiredValues() override;

    ObjectClassEntry* GetClassEntry() const { return dynamic_cast<ObjectClassEntry*>(m_pClassEntry); }
    const ObjectClassRow& GetRow() const { return m_row; }
    // The section keyword of the kind, as written: the keyword stem of its entry.
    std::string ClassKeyword() const;

protected:
    // A new empty entry of the section's class, with the section keyword as stem and the
    // section's kind in its word.
    virtual std::unique_ptr<ObjectClassEntry> MakeEntry();
    // A keyword that is no object class keyword: Read when it is one of the section's own,
    // EndLoad after the box that ends the load, NotRead to keep it as a vendor-specific entry.
    // The base reads none.
    virtual RowResult ParseClassSpecific(NewEDSParser* parser, const KeywordRow& row, ObjectClassEntry& entry)
    {
        return RowResult::NotRead;
    }
    // Called after the last row, before the entry is added.
    virtual void CompleteEntry(ObjectClassEntry& entry) {}
    // Lines of the section's own written after Max_Number_Of_Dynamic_Instances.
    virtual void WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry) {}
    // Entries of the section's own written after the service descriptions.
    virtual void WriteOwnEntries(TextWriter* file) {}
    // The end of the section: the base writes the empty line that follows it.
    virtual void WriteClassSpecific(TextWriter* file);
    // What DumpEDS writes before WriteOwnEntries (header, object class values with
    // WriteOwnValues, lists and service descriptions) and after it (the vendor-specific entries
    // and WriteClassSpecific): a section that writes its own entries in parts writes the same.
    void WriteClassHead(TextWriter* file);
    void WriteClassTail(TextWriter* file);
    // Adds the section's own entry and makes it the class entry.
    Entry* AddClassEntry(std::unique_ptr<Entry> entry);
    // The AddEntry of a section with numbered entries beside its keyword entry. Before the
    // keyword entry exists: no entry (or an ObjectClassEntry of the keyword entry's kind) makes
    // it the keyword entry, any other entry is added as it is (reading adds the numbered entries
    // first). After: an entry given is added as it is; no entry and an id make the entry that
    // makeNumbered gives for the id's kind, numbered by the id (refused when the number is
    // taken); no entry and no id add nothing.
    Entry* AddKeywordOrNumberedEntry(std::unique_ptr<Entry> entry, const EntryId* id,
                                     const std::function<std::unique_ptr<Entry>(int kindValue)>& makeNumbered);
    // The N of a numbered keyword row whose keyword is stem (any case) and a decimal number,
    // read for an entry of entryKind (EntryKind). 0, after the box that ends the load, when the
    // number is missing, no decimal number or 0 ("N of <stem>N is missing or has wrong Data
    // Type."), and when an entry of that kind read before has the number: InterfaceLabel1 and
    // InterfaceLabel01 name one entry ("Duplicate entry keyword.").
    uint32_t ReadEntryNumber(const KeywordRow& row, const std::string& stem, int entryKind);
    // A new numbered entry of class TEntry for a row of ParseClassSpecific, numbered by
    // ReadEntryNumber (null, after the box that ends the load, when it cannot be), after the
    // too-many-fields box when the row has more than maxFields fields (0: any number).
    template <class TEntry>
    std::unique_ptr<TEntry> NewReadEntry(const KeywordRow& row, const std::string& stem, int entryKind,
                                         int maxFields)
    {
        uint32_t n = ReadEntryNumber(row, stem, entryKind);
        if (n == 0)
            return nullptr;
        auto entry = std::make_unique<TEntry>();
        entry->m_nNumber = n;
        AnnounceExtraFields(row, maxFields);
        return entry;
    }
    // The too-many-fields box when row has more than maxFields fields (0: any number).
    void AnnounceExtraFields(const KeywordRow& row, int maxFields);
    // A numbered entry read (its number from ReadEntryNumber): the entries read are added in the
    // order of kind and N once every row is read, before the keyword entry.
    void AddReadEntry(std::unique_ptr<Entry> entry);

    ObjectClassRow m_row;
    ObjectClassLayout m_layout;

private:
    // While reading: the numbered entries read and their kinds and numbers.
    std::vector<std::unique_ptr<Entry>> m_readEntries;
    std::unordered_set<uint64_t> m_readNumbers;
};
