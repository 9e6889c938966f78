#pragma once
// [Params]: the parameters (ParamN, ProxyParamN, ProxiedParamN), the constructed parameters
// and the vendor-specific keywords of the section. The EnumN, RangesN, FixedN and
// ProxyParamSizeAdderN keywords of a file are no entries: they live in the parameter of the
// same N. The obsolete [EnumPar] is read and written here too; whether the document keeps its
// enumerations in that form is the document's [EnumPar] state.
//
// Beside the entries the section keeps the comments of its header line, the choice between
// the new and the obsolete data type codes for writing, the number of parameters whose type
// only the new codes express, and the answers the reading of one file remembers.

#include "model/KeywordLines.h"
#include "model/Section.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ConstructedParamEntry;
class Host;
class ParamEntry;
class RowFields;
struct ParamFieldRows;

// What the reading of one file remembers of the user's answers to its repair messages.
struct ParamReadingAnswers {
    bool setLinksBitForAll = false;
    bool setScalingBitForAll = false;
    bool newCodesWarningShown = false;
    bool hideEngUnitRangeMessage = false;
    bool deleteLinksForAll = false;
    bool deleteScalingForAll = false;
    bool showLinkPathSizeMessage = true;
    bool hideDataSizeMessage = false;
    bool hideModuleSizeMessage = false;
};

class ParamSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit ParamSection(EDSDocument& document);

    // The base paste (every entry through AddEntry and its own Copy), then the header comments
    // and the obsolete-codes choice; the [EnumPar] comments go along while the source's
    // document keeps that form. The remembered answers and the count of new-code-only types
    // are not copied: the pasted parameters count themselves.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The section's own findings, the link paths registered in doc, and every entry's check.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // A parameter or a constructed parameter alone (its name judged against the parameters
    // before it); a vendor-specific entry only with the whole section.
    bool ValidateEntry(CErrorLog* log, EDSDocument* doc, Entry& entry) override;
    // [Params] in the normalised layout, and [EnumPar] after it while the document keeps it.
    void DumpEDS(TextWriter* file) override;
    bool WritesInParts() const override { return true; }
    void WriteHeadPart(TextWriter* file) override;
    void WriteEntryPart(TextWriter* file, const Entry& entry) override;
    // The vendor keywords that begin with a digit, the end of [Params] and [EnumPar].
    void WriteTailPart(TextWriter* file) override;
    // Reads [Params] and [EnumPar]; false after the box that ends the load.
    bool Parse(NewEDSParser* parser) override;
    // With an entry: inserts it as it is. Without: a new ParamN, ProxyParamN, ProxiedParamN or
    // constructed parameter of id's kind and number (a number in use is refused with its box);
    // null for any other kind or without id.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // The count of parameters whose data type only the new type codes can express follows a
    // deleted one, and a pasted one: a paste into a section set to save with the obsolete
    // codes clears that setting and answers true, so that the paste can tell the user once.
    void LowerNewCodeOnlyParamCount();
    bool RaiseNewCodeOnlyParamCount();
    // A deleted ParamN, ProxyParamN or ProxiedParamN of a type only the new type codes express
    // lowers the count of such parameters.
    void EntryRemoving(const Entry& entry) override;
    // Other entries may name a parameter by its keyword.
    bool KeywordsNamedInTexts() const override { return true; }
    // Parameters go only between documents that number their enumerations alike.
    std::string PasteRefusal(const EDSDocument& source, const EDSDocument& target) const;

    // The fields of one ParamN, ProxyParamN or ProxiedParamN keyword into entry, an empty one
    // (ParamEntry::MakeEmpty), which keeps their texts; the repairs are told, and the scaling
    // question asked, through the host. False after the box that ends the load.
    bool ParseParamFields(ParamEntry& entry, std::string_view keyword, const ParamFieldRows& fields);
    // The fields of one constructed parameter keyword; never refuses one.
    void ParseConstructedParam(ConstructedParamEntry& entry, const RowFields& fields);

    // The entries a reading made, in the order of the file, placed in one step where AddEntry
    // (and AddVendSpecEntry for vendor-specific ones) would have placed them one by one. Every
    // placement the reader makes goes through here.
    void AdoptReadEntries(std::vector<std::unique_ptr<Entry>> entries);

    // ---- Data ----

    // The parameters whose data type is STIME, EPATH, ENGUNIT or STRINGI.
    int m_nNewCodeOnlyParams = 0;
    bool m_bSaveWithObsoleteCodes = false;
    CommentPair m_headerComments;
    ParamReadingAnswers m_reading;
};
