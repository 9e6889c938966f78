#pragma once
// Base of every keyword entry of a section: keyword stem and number N, descriptive name,
// the entries linked to it, and the service descriptions of a section's keyword entry.

#include "model/EDSItem.h"
#include "model/ItemState.h"
#include "model/LinkList.h"
#include "model/OwnedCopies.h"
#include "model/ServiceDescription.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class EntryState;
class Host;
class ReferenceValues;
struct EntryLinkState;

class Entry : public EDSItem {
public:
    Entry() = default;
    // Unlinks this entry from every entry in its link list, so that none keeps a pointer to it.
    ~Entry() override;

    // The part of the state every entry has: its links among it (see EntryState).
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    void SaveEntryPart(EntryState& state) const;
    void RestoreEntryPart(const EntryState& state);
    // The entry's links alone, with its reference values (see EntryLinksState);
    // RestoreItemStates puts them back.
    std::unique_ptr<ItemState> SaveLinksState() const;
    // Lets go of every link on both sides, as the entry's end does: the entries that refer to it
    // drop their references to it (their RemoveLink with -1), and those it refers to forget it.
    // The entry can then leave its document without being destroyed.
    void Unlink();
    // Lets go of every link on both sides without telling the others: their values stay as they
    // are. For an entry leaving the document while the entries linked with it are put back as
    // they were by states of their own.
    void DetachLinks();
    // Lets go of every link between this entry and other on both sides, as the end of this entry
    // would: other drops its references to this one (its RemoveLink with -1).
    void UnlinkFrom(Entry& other);
    // The entries linked with this one either way (those its link list holds and those whose
    // link lists hold it), each once, in no particular order; not the entry itself.
    std::vector<Entry*> LinkedEntries() const;

    // Copies name and kind word. Number, stem, links and service descriptions are set by the
    // receiving section; each entry class copies its own fields.
    void Copy(const EDSItem* source, EDSDocument* doc) override;

    virtual bool IsEqual(const Entry* other) const;
    // "Param3 - Speed", "Param3 - <No Name>", or the keyword alone for kinds without names.
    virtual std::string GetDisplayName() const;
    // Stem and N: "Param12"; also "Param0" for N 0.
    virtual std::string GetKeyword() const;
    // The entry's name: m_strName, or where an entry class keeps its name among its fields
    // (a parameter's is its Parameter Name), that field.
    virtual std::string_view GetName() const { return m_strName; }
    // Appends entry to the link list; a second link to the same entry is added again.
    virtual void AddLink(Entry* entry);
    // Removes at most count occurrences of entry from the link list, front to back; -1 all.
    // Entry classes that hold references clear their own references to entry first.
    virtual void RemoveLink(Entry* entry, int count);
    // Whether RemoveLink changes more than the link lists: a class that names the entries it
    // links to among its values, and empties those when the link goes, answers true.
    virtual bool RemoveLinkChangesValues() const { return false; }
    // For such a class, whether it keeps what its RemoveLink changes as reference values: the
    // values naming the entries it links to, as they are now (SaveReferenceValues), and putting
    // them back as they were (RestoreReferenceValues, which leaves the link lists alone). An
    // entry that loses a link is then kept by its links and these; one of a class that keeps
    // none, by its whole state.
    virtual bool KeepsReferenceValues() const { return false; }
    virtual std::unique_ptr<ReferenceValues> SaveReferenceValues() const;
    virtual void RestoreReferenceValues(const ReferenceValues& values) {}
    // Entry Properties gives target, an entry this one names (by a link or by its keyword kept
    // as text), the kind, stem and number of renamed. Before target changes, every value of this
    // entry that names target by its keyword takes renamed's keyword in its place, the rest of
    // the value (blanks, a bit offset, the other names) as it was. An entry that writes the name
    // from its link (a group's members, a SlotDisplayRule, a Units parameter, a status assembly,
    // a translation) has nothing to change; so has the base.
    virtual void FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc) {}
    // The field array of entry classes that keep their fields as read, in the layout of a
    // vendor-specific entry: comment before and behind the keyword line, then per field the
    // comment before, the value and the comment behind. Null for the others. The section
    // check reads the first field of the [Device Classification] entries through it.
    virtual const std::vector<std::string>* FieldArray() const { return nullptr; }

    // -1 when the keyword is a valid entry keyword, else 0 with message set to
    // " - " + keyword + " - Invalid Entry Keyword.".
    static int CheckEntryKeyword(const std::string& keyword, std::string& message, bool allowLeadingDigit);
    // -1 when valid, 0 for an error, 1 for a warning, with message set.
    static int CheckFieldKeyword(const std::string& keyword, std::string& message);
    // The note after a default safety connection was pasted.
    static void NotePasteSafety(const Entry* entry, Host& host);
    // Before the entries of a whole document go at once: every link between two of them is
    // dropped without a word (both ends go), so that the end of each entry tells only the
    // entries outside that stay (a copy a form holds). Nulls in entries are passed over.
    static void DropLinksAmong(const std::vector<Entry*>& entries);

    // The name of the entry classes that keep no name of their own elsewhere (see GetName).
    std::string m_strName;
    // The N of KeywordN; 0 for an unnumbered keyword.
    uint32_t m_nNumber = 0;
    // The entries linked to this one; owns nothing.
    LinkList m_links;
    std::string m_strKeywordStem;
    // The Service_DescriptionN records of a section's keyword entry; owned here alone.
    OwnedList<ServiceDescription> m_serviceDescriptions;
    // 1 when this [Internationalization] entry translates a service description.
    int m_nServiceDescriptionMark = 0;
    // With the mark: the position of the translated record in the service description list
    // of the first entry of the link list.
    int m_nServiceDescriptionIndex = -1;
    // Set by a section reader that gave this entry another number than the file did.
    bool m_bRenumbered = false;

    // The entries whose link lists hold this one.
    const LinkList& LinkedFrom() const { return m_linkedFrom; }

private:
    friend void RestoreItemStates(std::span<const std::pair<EDSItem*, const ItemState*>> states);

    // The links now, and the links put back as they were (see EntryLinkState).
    void SaveLinks(EntryLinkState& state) const;
    void RestoreLinks(const EntryLinkState& state);

    // The entries whose link lists hold this one (kept by AddLink and RemoveLink), so that a
    // destroyed entry leaves no pointer behind on either side. Links are made through AddLink.
    LinkList m_linkedFrom;
};

// The pair with which a section numbers and types a new entry: N and the entry kind in its
// shifted form (0x200 for Normal).
struct EntryId {
    int m_nNumber = 0;
    int m_nKind = 0;
};
