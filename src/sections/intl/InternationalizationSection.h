#pragma once
// [Internationalization]: the translations of the texts of other sections' items, each an
// InternationalizationEntry linked with its item, in the one order of the section's entries
// (IntlEntryOrder.h), followed by the keywords the section does not know. It is read after
// every other section, so that each translation finds its item, and it is written with the
// translations of a [Variant_IO_Info] block between that block's SelectionN and EndSelectionN
// lines and a parameter's enumeration under its own EnumN keyword.

#include "model/Section.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/intl/InternationalizationTarget.h"

#include <memory>
#include <string>
#include <vector>

struct PartJoint;

// An item of the document that can still be translated, as the section form offers it: the text
// it is offered under, the item (null for the texts of [File] and [Device]) and, for a
// service description, the record's position in the item's list.
struct IntlChoice {
    std::string text;
    Entry* item = nullptr;
    int serviceDescription = -1;
};

class InternationalizationSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    explicit InternationalizationSection(EDSDocument& document);

    // The section check: every translation, then the vendor-specific keywords against the
    // keywords the section writes itself.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    void DumpEDS(TextWriter* file) override;
    // In parts: the translations one by one, the SelectionN and EndSelectionN lines of a block
    // of [Variant_IO_Info] in the joints between them (the kind's hook writeJoint).
    bool WritesInParts() const override { return true; }
    void WriteHeadPart(TextWriter* file) override;
    void WriteEntryPart(TextWriter* file, const Entry& entry) override;
    void WriteJoint(TextWriter& file, PartJoint& joint, const Entry* next) const;
    void WriteTailPart(TextWriter* file) override;
    // Reads the section; false, after its box, when the load must end.
    bool Parse(NewEDSParser* parser) override;
    // A translation goes to its place by the one order, a vendor-specific entry to the end;
    // nothing is made without an entry (translations come from the section form and the fill).
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    bool SetLanguageSettings(const std::vector<std::string>& settings);
    // The fill, with its words in the status bar.
    bool AddPublicEntries(EDSDocument& doc);
    // A translation of a service description that leaves takes its keyword off the list of
    // those translated.
    void EntryLeaving(Entry& entry) override;
    bool ServiceDescriptionsChanged(const Entry& classEntry, int index, bool added);
    // Translations come from the section form only.
    std::string AddEntryRefusal() const override;
    // A translation of an item of a [Variant_IO_Info] block ("Selection2 - Input") that goes:
    // the block counts one translation less.
    void EntryRemoving(const Entry& entry) override;
    // A translation whose item is gone is stale; the others take their item's number. DescText,
    // ProdTypeStr and ProdName have no item and stay.
    bool FollowRemovals(std::vector<Entry*>& stale);

    // Places a translation (a new one when entry is null) by the one order. With a target it
    // takes the target's N, kind word and service-description mark and index; without one the
    // kind word 0x0100 and N 0. With a selection (a SelectionN block of [Variant_IO_Info]) it
    // takes the block's N, and the block counts one more translation. Fields, stem and name
    // are the caller's.
    InternationalizationEntry* InsertEntry(std::unique_ptr<InternationalizationEntry> entry,
                                           const InternationalizationTarget* target, Entry* selection);
    // The translation of item (of section kind sectionKind; [File] and [Device] texts have no
    // item), placed, linked and given one value per field with a language group per standard
    // language, the first holding the item's current text. A text of [File] or [Device] has no
    // item and is named by textStem (DescText, ProdTypeStr, ProdName). Null for another section
    // kind without an item.
    InternationalizationEntry* AddEntryForItem(EDSDocument& doc, int sectionKind, Entry* item, Entry* selection,
                                               const std::string& textStem = {});
    // Every item of the document without a translation, in the order of the section form's
    // offer: DescText, ProdTypeStr and ProdName, the entries of [IO_Info] and of the blocks of
    // [Variant_IO_Info], the parameters, groups, assembly entries, connections, ports and
    // connection targets, then the service descriptions of each section kind once.
    std::vector<IntlChoice> TranslationChoices() const;
    // The translation of what choice offers, with one field without language per international
    // field, placed and linked; a block's input or output is placed with its block.
    InternationalizationEntry* AddTranslation(const IntlChoice& choice);
    // Before a translation of a block's input or output goes by the section form: the block
    // counts one translation less.
    void ReleaseBlockOf(const InternationalizationEntry& entry);

    // The translation whose translated item is item, or null.
    InternationalizationEntry* FindTranslationOf(const Entry& item) const;

    // Takes over into target every language of source whose code (without regard to case)
    // a language of target has, whole; nothing else changes.
    static void MergeSTRINGI(EDSSTRINGIData& target, const EDSSTRINGIData& source);

    // The keywords of the service descriptions that have a translation, as written.
    std::vector<std::string> m_ServiceDescriptionKeywords;
    // The standard languages chosen when the section was added: triples of language code,
    // structure and character set. Not written.
    std::vector<std::string> m_StandardLanguages;
    std::string m_CommentBehind;
    std::string m_CommentBefore;

private:
    // Adds the translations of AddPublicEntries; false without standard-language settings.
    bool FillPublicEntries(EDSDocument& doc);
    // A new value with one language group per standard language, the first one's string text.
    std::unique_ptr<EDSSTRINGIData> StandardValue(const std::string& text) const;
    // Takes entry out of the list and places it anew by the one order.
    void Replace(InternationalizationEntry& entry);
    void CheckVendorKeywords(CErrorLog* log, EDSDocument* doc);
};
