#pragma once
// Base of every bracketed section. A section owns an ordered list of entries, keeps the
// counters with which numbered entries are numbered, finds entries by kind and number or by
// keyword, and declares the operations through which the document reads, checks, writes and
// copies every section alike. The shared writing layout and reading operations are here too.

#include "model/EDSItem.h"
#include "model/Entry.h"
#include "model/EntryIndex.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EDSDocument;
class EDSSTRINGIData;
class NewEDSParser;
class NewVendSpecEntry;
class SectionState;
class TextWriter;

class Section : public EDSItem {
public:
    // A section belongs to one document from its construction on: it reaches the document's
    // sections, settings and host through it.
    explicit Section(EDSDocument& document);
    ~Section() override;

    EDSDocument& GetDocument() const { return *m_pDocument; }
    Host& GetHost() const;

    // The part of the state every section has (see SectionState): not its entry list.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    void SaveSectionPart(SectionState& state) const;
    void RestoreSectionPart(const SectionState& state);

    // ---- Operations every section class may replace ----
    //
    // What one family alone answers is not here: its kind's record hands it out
    // (SectionKindHooks).

    // Copies kind word, instance number, keyword and stem and recreates every entry of
    // source through this section's AddEntry and the entries' own Copy.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The base check: entries check themselves, vendor-specific entries are judged against
    // the section's public keywords, and [Device Classification] gets its requirements.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The findings of entry, one of this section's, into log as Validate would log them (in the
    // entry's scope), the other entries as they stand, without what the section's check notes
    // in doc for the checks of other sections. False, with nothing logged, when the section
    // judges its entries only together: its whole check then has to run. The base answers
    // false.
    virtual bool ValidateEntry(CErrorLog* log, EDSDocument* doc, Entry& entry) { return false; }
    // Appends a vendor-specific entry (a new empty one when entry is null).
    virtual Entry* AddVendSpecEntry(std::unique_ptr<Entry> entry);
    // Writes the section in the shared layout. The base has no writer and says so.
    virtual void DumpEDS(TextWriter* file);
    // A section with many entries may write itself in parts, so that a copy of the document's
    // text kept between edits makes again only the entries that changed: its head, then each
    // entry's part in list order, then its tail give exactly what DumpEDS writes (with the
    // joints between them that the kind's hooks write: SectionKindHooks::writeJoint). An
    // entry's part depends on the entry, the entries linked with it and the section's own
    // values (SectionKindHooks::entryPartsKey); the head on the section's own values; the tail
    // on anything of the section. False for a section written only whole.
    virtual bool WritesInParts() const { return false; }
    virtual void WriteHeadPart(TextWriter* file) {}
    virtual void WriteEntryPart(TextWriter* file, const Entry& entry) {}
    virtual void WriteTailPart(TextWriter* file) {}
    // Reads the section from the reader's rows; false ends the load. The base reads nothing.
    virtual bool Parse(NewEDSParser* parser);
    // Removes and destroys entry; false when it is not in this section.
    virtual bool RemoveEntry(Entry* entry);
    // entry, an entry of this section, is about to leave it, destroyed or taken by a step of the
    // history (EditStep::TakeEntry): what this section or another item keeps of it beyond the
    // links follows (the default safety connections listed by the main connection manager, the
    // connections of [IO_Info], the service description keywords of [Internationalization]).
    // An item other than this section is told to the document (EDSDocument::NoteChanging)
    // before it changes. Nothing for most sections.
    virtual void EntryLeaving(Entry& entry) {}
    // Takes entry out of the list without destroying it, without touching its links and without
    // counting it off (UncountEntry): the caller owns it. Null when it is not in this section.
    // The lookups follow, and a class entry is no longer the section's.
    std::unique_ptr<Entry> ReleaseEntry(Entry& entry);
    // Puts an entry that ReleaseEntry took back at position (clamped to the list's end), as the
    // list was when it was taken. The counters stay as they are. Answers the entry.
    Entry* RestoreEntry(size_t position, std::unique_ptr<Entry> entry);
    // The counters of the section follow an entry that leaves it, as RemoveEntry counts it off.
    void UncountEntry(const Entry& entry);
    // The sorted insertion with refusal of duplicate numbers. Concrete sections override it
    // as their entry factory: given no entry they create the right class for id. Returns the
    // entry added, or null (a refused entry is destroyed).
    virtual Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id);
    virtual bool DeleteAllEntries();
    // Before every section of a document goes: the links among their entries go without a
    // word, so that no entry's end walks the lists of entries that go too (Entry::DropLinksAmong).
    static void DropLinksAmongEntries(const std::vector<std::unique_ptr<Section>>& sections);
    // The first gap in the run 1, 2, 3 ... of the leading entries.
    virtual int GetNextEntryNumber();
    // The lowest free number for entries of one kind (shifted kind value).
    virtual int GetNextEntryNumberOfKind(int kind);
    // The first entry whose keyword equals keyword without regard to case, or whose stem and
    // N a numbered keyword names (Param05 finds Param5).
    virtual Entry* FindEntryByKeyword(const std::string& keyword);
    virtual bool RenumberEntries();
    // The values that the writer adds by itself where they are missing, of which the check warns
    // ("... will add automatically when you save file."), become the section's own, as the file
    // will have them: the document then holds what its file holds, and the next check has
    // nothing to say of them. Add Section calls it when it has made the section, and a save
    // once it has written the file; nothing for a section without such values.
    virtual void TakeValuesAddedOnSave() {}
    // Add Section made the section: the values the check requires, where empty, start at the
    // defaults of the section's class, else at the smallest values the check accepts, so that
    // the section as made passes the check. Nothing for a section without such values.
    virtual void FillRequiredValues() {}
    // Entry Properties is about to give entry, an entry of this section, the kind, stem and
    // number of changed. What the change would drop is told through host first; false when the
    // user does not go on (nothing changes). True for every other section.
    virtual bool ConfirmEntryRename(const Entry& entry, const Entry& changed, Host& host) { return true; }
    // True only for a section kept whole until its family has classes of its own: its entries
    // are kept as read and references into it count as present without being judged. Every
    // reference into a section asks through FindReferencedEntry and StandsIn, so that the rule
    // falls silent for a family once it has classes of its own.
    virtual bool KeepsEntriesWhole() const { return false; }
    // The keywords the section writes itself, upper-cased, each with a blank before and after
    // it: a vendor-specific entry of such a keyword is reported by the check, so that no
    // keyword is written twice. The base answers from the table of section kinds.
    virtual std::string GetPublicKeywords() const;

    // ---- What the item commands ask of a section ----
    //
    // The shell's commands (Add Entry, Delete Item, Entry Properties, Paste Item) do what every
    // section shares and ask the section for what its kind adds. Every answer below is the
    // "nothing special" one for a section that does not replace it.

    // Why Add Entry adds no entry to this section, as the user is told; empty when it may.
    virtual std::string AddEntryRefusal() const { return {}; }
    // Why Delete Item keeps this section, as the user is told; empty when it may go.
    virtual std::string DeleteRefusal() const { return {}; }
    // entry, an entry of this section, is about to be removed by Delete Item: what the section
    // or the document keeps about it follows.
    virtual void EntryRemoving(const Entry& entry) {}
    // After Delete Item removed an entry, the numbered entries close the gap it left (the caller
    // then calls EntriesChanged). Nothing for a section whose numbers stay as they are.
    virtual void CloseNumberGaps() {}
    // Texts elsewhere may name the entries of this section by their keywords: before Entry
    // Properties renames one, or removes one to make room for another, the user is warned.
    virtual bool KeywordsNamedInTexts() const { return false; }

    // ---- Entry list ----
    //
    // The lookups below go through an index of the list, not a walk of it. The operations of
    // this class keep the index in step (AddEntry, AddVendSpecEntry, RemoveEntry,
    // DeleteAllEntries, SortEntries, MoveEntry). Code that renumbers entries, changes their
    // kind or keyword, or reorders m_entries itself calls EntriesChanged afterwards. An edit
    // that marks the document modified, and the end of a section's reading, count as such a
    // change too.

    // The entry at index, or null outside the list.
    Entry* GetEntry(int index) const;
    int GetEntryListSize() const { return static_cast<int>(m_entries.size()); }
    // The first entry of that kind value and N; its position goes to index when given.
    Entry* FindEntry(int kind, int n, int* index = nullptr) const;
    // Position of entry in the list, or -1.
    int IndexOfEntry(const Entry* entry) const;
    // The entry a reference by keyword names in this section: an entry of that keyword, or,
    // while the section keeps its entries whole, the entry kept for the keyword, which stands
    // in for the entry the section's family will read. Null when the reference names none.
    Entry* FindReferencedEntry(const std::string& keyword);
    // Whether entry is such a stand-in: an entry kept whole by a section that keeps its
    // entries whole. A reference to it counts as present, is not judged, and writes what it read.
    bool StandsIn(const Entry* entry) const { return entry && entry->IsVendorSpecific() && KeepsEntriesWhole(); }
    // Entries took other numbers, kinds or keywords, or the list another order, outside the
    // operations of this class: the lookups index the list anew before their next answer.
    void EntriesChanged();
    // Room for count entries in all, in the list and in its index, taken once: a reader that
    // knows how many entries it will add calls it first, so that neither grows step by step.
    void ReserveEntries(size_t count);
    // How often the list or what its lookups answer changed: every operation of this class that
    // changes the list counts, and every EntriesChanged. Whoever keeps answers of the lookups
    // compares it (with the list's length and the document's edit count) before using them again.
    uint64_t GetListChangeCount() const { return m_nListChanges; }
    // Sorts the list by less; entries that compare equal keep their order.
    void SortEntries(const std::function<bool(const std::unique_ptr<Entry>&, const std::unique_ptr<Entry>&)>& less);
    // Moves the entry at position from so that it stands at position to; false when either
    // is outside the list.
    bool MoveEntry(int from, int to);
    // Puts the entries of order that stand in the list into the places those entries hold now,
    // in the order of order; every other entry keeps its place. An undo gives a list back the
    // order it had.
    void ArrangeEntries(const std::vector<Entry*>& order);

    // ---- Writing layout ----

    // Writes a comment before an item (startColumn 0) or behind it (startColumn = length of
    // the item's line) and ends that line.
    static void WriteComment(int startColumn, int indent, std::string_view comment, TextWriter* file);
    // The comment lines before the section, the "[" + section keyword + "]" line and the
    // comment behind it at behindColumn. The comment is laid out as if the header line ended
    // at startColumn; a negative startColumn means the header line's own length.
    void WriteSectionHeader(TextWriter* file, std::string_view commentBefore, std::string_view commentBehind,
                            int behindColumn = 16, int startColumn = -1) const;
    // One keyword with its field triples (comment before, value, comment behind per field).
    static void WriteFields(TextWriter* file, const std::vector<std::string>& fields, const std::string& keyword,
                            const std::string& commentBefore, const std::string& commentBehind);
    // One vendor-specific entry.
    static void WriteEntry(TextWriter* file, const NewVendSpecEntry* entry);
    // Cuts a long text into quoted slices of width characters, one per line.
    static std::string WrapText(std::string_view text, int indent, int width);
    // The Object_Name and Object_Class_Code lines.
    void WriteObjectHeader(TextWriter* file) const;
    // Every Service_DescriptionN of a list, numbered from 1.
    static void WriteServiceDescriptions(TextWriter* file,
                                         const std::vector<std::unique_ptr<ServiceDescription>>& list);
    // The vendor-specific entries in list order, those whose keyword begins with a digit last.
    void WriteVendSpecEntries(TextWriter* file) const;
    static std::string FormatBinary(uint32_t value, int minDigits);
    static std::string MaskBinary(const std::string& bits, uint32_t mask);
    static bool ParseBinaryMask(const std::string& text, int maxBits, std::string* out, uint32_t* mask);

    // ---- Reading operations ----

    // How many entries the section named sectionName has in the text read (0 without one).
    static size_t CountEntriesRead(const NewEDSParser* parser, const std::string& sectionName);
    // The comments of the header line of the section named sectionName.
    void GetKeywordComments(NewEDSParser* parser, const std::string& sectionName, std::string* before,
                            std::string* behind) const;
    // Keeps a keyword the section does not know as a vendor-specific entry with its fields and
    // comments. position is the 1-based place of the entry among the section's (or the
    // selection's) entries as the reader lists them; with 0 the next occurrence of the keyword
    // not yet kept as a vendor-specific entry of this section is taken (in a selection: its
    // first occurrence there). A keyword repeated in a section (A, B, A) so gives each entry
    // its own fields and comments. Defined with the reader (it reads the reader's rows).
    NewVendSpecEntry* AddVendSpecEntryFromParser(NewEDSParser* parser, const std::string& keyword,
                                                 const std::string& selection, int position = 0);
    // The same with the general selection lookups ([Internationalization]).
    NewVendSpecEntry* AddVendSpecEntryFromParserEx(NewEDSParser* parser, const std::string& sectionName,
                                                   const std::string& keyword, const std::string& selection,
                                                   int position = 0);
    // Keeps every keyword of the section as the reader has it (under this section's keyword) as
    // a vendor-specific entry, in file order, and takes the comments of its header line.
    void KeepAllKeywordsFromParser(NewEDSParser* parser, std::string* before, std::string* behind);
    // Turns the text of a STRINGI field into a value; null when it is unreadable. Repairs and
    // problems are told through the host, each message behind prefix.
    std::unique_ptr<EDSSTRINGIData> ReadStringI(const std::string& text, const std::string& prefix);
    // Judges the name of a vendor-specific section: -1 valid, 0 error, 1 warning.
    static int CheckSectionKeyword(const std::string& name, std::string* message);

    // ---- Data ----

    // The section's single keyword entry where it has one; owned by the list like any other.
    Entry* m_pClassEntry = nullptr;
    int m_nEntryCount = 0;
    int m_nProxiedCount = 0;
    int m_nProxyCount = 0;
    int m_nNormalCount = 0;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::string m_strKeywordStem;
    // The name between the brackets, as written. In a document's table it is changed through
    // EDSDocument::RenameSection, which keeps the lookup by name in step.
    std::string m_strSectionKeyword;
    std::string m_strObjectName;
    std::string m_strObjectClassCode;

protected:
    // Inserts entry at position pos of the list (clamped to its end) and counts it; for
    // sections that keep an order of their own. Answers the entry.
    Entry* InsertEntryAt(size_t pos, std::unique_ptr<Entry> entry);
    // Inserts entry at its place by kind value and N, as AddEntry places it.
    static size_t SortedInsertPosition(const std::vector<std::unique_ptr<Entry>>& list, const Entry* entry);
    // Numbers 1, 2, 3 ... in list order the entries that are not vendor-specific, those of one
    // stem when stem is given (for CloseNumberGaps; the caller calls EntriesChanged).
    void NumberEntriesInListOrder(std::string_view stem = {});

private:
    EDSDocument* m_pDocument;
    mutable EntryIndex m_entryIndex;
    uint64_t m_nListChanges = 0;
};
