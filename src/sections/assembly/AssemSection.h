#pragma once
// [Assembly]: the device's data blocks. Its keyword entry (AssemblyClassEntry) holds the
// object class keywords; its numbered entries are the AssemN, ProxyAssemN, ProxiedAssemN and
// their Exa forms (AssemEntry), VariantN and VariantExaN (VariantEntry), ArrayN (ArrayEntry) and
// BitStringVariantN (BitstringEntry); keywords it does not know are kept as vendor-specific
// entries. Unlike the other object class sections it holds its Revision itself (2 and not
// written in a new section).
//
// It is read after [Params], so that members and sizes find their parameters while it is
// read; members that name an [Assembly] entry further down the file are linked after the last
// keyword. The entries stand in the list by kind and N, the keyword entry first and the
// vendor-specific entries where they were met.

#include "sections/objectclass/ObjectClassSection.h"

#include <cstdint>
#include <memory>
#include <string>

class AssemEntry;
class ParamPathIndex;
struct KeywordRow;
namespace AssemblyReferences {
class Lookups;
}

// The classes of the numbered entries.
enum class AssemblyEntryClass { Assem, Variant, Array, Bitstring };

class AssemSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit AssemSection(EDSDocument& document);
    // The object class row of the section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();
    ~AssemSection() override;

    // The Revision and its comments, the header comments and every entry; entries whose
    // members name entries of [Assembly] are linked to the copies in this section.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The Revision, then the entries in list order and the vendor-specific keywords.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void DumpEDS(TextWriter* file) override;
    bool WritesInParts() const override { return true; }
    // The header, the Revision and the keyword entry when it stands first.
    void WriteHeadPart(TextWriter* file) override;
    void WriteEntryPart(TextWriter* file, const Entry& entry) override;
    // The vendor keywords that begin with a digit and the empty line.
    void WriteTailPart(TextWriter* file) override;
    bool Parse(NewEDSParser* parser) override;
    // Before the keyword entry exists: no entry (whatever the id) or the keyword entry makes it
    // the keyword entry; any other entry is added as it is. After: an entry given is added as it
    // is; no entry and an id make the entry of the id's kind (the Exa requests 0x15 to 0x18 give
    // the Exa stem and the plain kind), numbered by the id; any other kind makes nothing.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // The ArrayN, BitStringVariantN and VariantN entries whose element type, selector or
    // selection entries name target.
    void AddTextReferrers(const Entry& target, std::vector<const Entry*>& referrers) const;
    // Assembly entries name parameters and one another by keyword in fields kept as text.
    bool KeywordsNamedInTexts() const override { return true; }

    // A new numbered entry of the class, with its stem and (stored) kind; N is set by the caller.
    static std::unique_ptr<Entry> MakeNumberedEntry(AssemblyEntryClass entryClass, const std::string& stem,
                                                    int storedKind);
    // Splits the entry's m_wDescriptor into its decoded fields.
    static void DecodeAssemDescriptor(AssemEntry& entry);

    // While a verification checks the section: the parameter paths it recorded, indexed once,
    // and the [Params] entries that the members and sizes of its entries name.
    const ParamPathIndex* VerifiedParamPaths() const { return m_pVerifiedParamPaths; }
    AssemblyReferences::Lookups* VerifiedParamTargets() const { return m_pVerifiedParamTargets; }
    // The same for the [Assembly] entries the members name, while this section is the
    // document's [Assembly].
    AssemblyReferences::Lookups* VerifiedAssemblyTargets() const { return m_pVerifiedAssemblyTargets; }
    // The lookups of the [Params] keywords the members and sizes name, made by the reading or
    // a check, sealed, kept for the next check: it takes them over while they still hold (the
    // check of a load follows its reading; a check changes no keyword), else makes its own, and
    // keeps its lookups in turn.
    void KeepReadParamTargets(std::unique_ptr<AssemblyReferences::Lookups> targets);
    // Those lookups while they still hold for params (see Lookups::StillHold), for a reader of
    // another section that looks up [Params] keywords too (they stay sealed); else null.
    AssemblyReferences::Lookups* KeptParamTargets(const Section* params) const;

    CommentPair m_revisionComments;
    CommentPair m_headerComments;
    // The Revision keyword is present and is written.
    int m_bRevisionPresent = 0;
    uint32_t m_nRevision = 2;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;

private:
    const ParamPathIndex* m_pVerifiedParamPaths = nullptr;
    AssemblyReferences::Lookups* m_pVerifiedParamTargets = nullptr;
    AssemblyReferences::Lookups* m_pVerifiedAssemblyTargets = nullptr;
    std::unique_ptr<AssemblyReferences::Lookups> m_readParamTargets;
};
