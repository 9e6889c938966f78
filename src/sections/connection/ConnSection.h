#pragma once
// [Connection Manager] and every [Connection ManagerN]: one class behind both, told apart by the
// instance number (0 for the main section, the N of its PortN for a numbered one). The section
// holds its keyword entry (ConnClassEntry) first, then its connection entries (ConnEntry) by
// kind and N, then the keywords it does not know. The main section also holds the safety keys
// (DefaultSafetyConnections names the default safety ConnectionN of every connection manager
// section of the document) and the Exclude_AggregationN values of its ConnectionN.
//
// Reading announces every repair in a box; writing gives the normalised layout with the legends
// of new entries. The operations that keep ConnectionN numbers and DefaultSafetyConnections in
// step (removal, renumbering, moving a connection) are the section's, so that Delete Item and the
// forms share them.

#include "sections/objectclass/ObjectClassSection.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

class ConnClassEntry;
class ConnEntry;
class EDSDocument;
struct VendorKeywordRules;

// The index of the safety keys' comments.
enum SafetyKey : int {
    SK_MaxSafetyConnections = 0,
    SK_MaxSafetyInputCnxns = 1,
    SK_MaxSafetyOutputCnxns = 2,
    SK_DefaultSafetyConnections = 3,
    SK_SafetyFormat = 4,
    SK_Count = 5,
};

// One Exclude_AggregationN keyword as read.
struct ExcludeAggregationRecord {
    // Upper case, as read.
    std::string keyword;
    // 1 Yes, 0 No.
    int value = 0;
    // The N of a keyword that is EXCLUDE_AGGREGATION and decimal digits only; -1 for any other.
    int64_t number = -1;

    bool operator==(const ExcludeAggregationRecord&) const = default;
};

class ConnSection : public ObjectClassSection {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // [Connection Manager] for n 0, [Connection ManagerN] else.
    ConnSection(EDSDocument& document, int n);
    // The object class row of the main section (its object name, class code and rules).
    static const ObjectClassRow& ClassRow();

    // Before the keyword entry exists: no entry (or a keyword entry) makes it the keyword entry,
    // a connection entry is added as it is. After: an entry given is added as it is; no entry and
    // an id of ConnectionN, ProxyConnectN, ProxiedConnectN or ConnectivityTestConnect1 make that
    // entry numbered by the id (refused when the number is taken); anything else adds nothing.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // A default safety ConnectionN that leaves leaves DefaultSafetyConnections of the main
    // section.
    void EntryLeaving(Entry& entry) override;
    // The section whole; DefaultSafetyConnections keeps the numbers of the connections pasted
    // with it and they become default safety connections again.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    bool Parse(NewEDSParser* parser) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // Written in parts, so that an edit of one connection makes one part again: the head runs
    // to the safety keys (its Exclude_AggregationN lines show every connection's number and
    // value), each connection entry is a part, and the tail holds the keywords the section does
    // not know. DumpEDS writes the same parts.
    void DumpEDS(TextWriter* file) override;
    bool WritesInParts() const override { return true; }
    void WriteHeadPart(TextWriter* file) override;
    void WriteEntryPart(TextWriter* file, const Entry& entry) override;
    void WriteTailPart(TextWriter* file) override;
    // The main section while DefaultSafetyConnections names any connection: it cannot be
    // deleted.
    bool HasDefaultSafetyConnections() const;
    // Only a ConnectionN is a safety connection: before one that holds the safety fields becomes
    // a ProxyConnectN or ProxiedConnectN, the user learns that they go.
    bool ConfirmEntryRename(const Entry& entry, const Entry& changed, Host& host) override;
    // A default safety ConnectionN that took a new number keeps its place in
    // DefaultSafetyConnections under that number; one that is no ConnectionN any more leaves it,
    // and its safety fields go.
    void EntryRenamed(Entry& entry, int oldKind, uint32_t oldNumber);
    // The ConnectionN of the main section are numbered 1, 2, ... in list order (see
    // RenumberConnections); nothing for a numbered section.
    bool RenumberEntries() override;
    std::string GetPublicKeywords() const override;
    // The ConnectionN of the main section are numbered without gaps.
    bool NumbersWithoutGaps(int entryKind) const;
    // The main section stays while DefaultSafetyConnections names a connection, a numbered one
    // while it holds a default safety ConnectionN.
    std::string DeleteRefusal() const override;
    // After a delete, as after a move: RenumberEntries.
    void CloseNumberGaps() override { RenumberEntries(); }

    ConnClassEntry* GetConnClassEntry() const;

    // ---- Operations on connection entries ----

    // Points slot of entry at the entry of [Params] or [Assembly] that text names, when there is
    // one; the slot's former reference is undone first. The slot text is the caller's.
    void ResolveFieldReference(ConnEntry& entry, int slot, const std::string& text);
    // Undoes the reference of slot; the slot text is the caller's.
    static void ClearReference(ConnEntry& entry, int slot);
    // Fills the TriggerAndTransport sub-fields from the stored word; more than one application
    // type without marks is announced (naming keyword, else the entry's keyword) and gives none.
    void DecodeTriggerAndTransport(ConnEntry& entry, const std::string& keyword = std::string());

    // ---- DefaultSafetyConnections and ConnectionN numbers (main section) ----

    // In DefaultSafetyConnections the number oldN becomes newN wherever it stands, except right
    // behind an oldN just replaced (the two share a comma: "2,2" becomes "5,2").
    void RenumberDefaultSafetyConnection(uint32_t oldN, uint32_t newN);
    // Renumbers the ConnectionN of the main section 1, 2, ... in list order and rewrites
    // DefaultSafetyConnections with all replacements taken together: a number written for one
    // connection is never replaced again for another. Returns the old and new number of every
    // ConnectionN that changed, in list order.
    std::vector<std::pair<uint32_t, uint32_t>> RenumberConnections();
    // Moves the ConnectionN at row dragged of the connection list (the ConnectionN of the main
    // section in list order, from 0) before the one at row hit (-1 or a row past the ConnectionN:
    // behind the last), then renumbers them. Dropped on its own row or the next one it stays
    // where it is (the numbers are closed up all the same). False, with nothing changed, for a
    // dragged row that is no ConnectionN.
    bool MoveConnection(int dragged, int hit);
    // The Exclude_AggregationN records anew from the ConnectionN of the section in list order:
    // "Exclude_Aggregation" and N with the connection's value. None while the section carries
    // no Exclude_AggregationN keywords. (The writer takes the values from the connections.)
    void RebuildExcludeAggregationRecords();

    // ---- Data ----

    std::string m_strSafetyFormat;
    std::array<CommentPair, SK_Count> m_safetyComments;
    // ConnectionN numbers separated by commas, no blanks.
    std::string m_strDefaultSafetyConnections;
    std::string m_strMaxSafetyOutputCnxns;
    std::string m_strMaxSafetyInputCnxns;
    std::string m_strMaxSafetyConnections;
    // The section had Exclude_AggregationN keywords: every ConnectionN writes its value.
    int m_bExcludeAggregation = 0;
    std::vector<ExcludeAggregationRecord> m_excludeAggregation;

protected:
    std::unique_ptr<ObjectClassEntry> MakeEntry() override;
    // PITNS, PITNS_usec, MaxConnEstTime and the Exclude_AggregationN lines.
    void WriteOwnValues(TextWriter* file, const ObjectClassEntry& entry) override;

private:
    friend class ConnSectionReader;

    // The main section of the document, or null.
    ConnSection* MainSection() const;
    // The ConnectionN of this section in list order.
    std::vector<ConnEntry*> Connections() const;
    // Takes number n out of DefaultSafetyConnections of the main section, if there is one (with
    // the comments of the key once the list is empty).
    void ForgetDefaultSafetyConnection(uint32_t n);
    // Marks the ConnectionN that DefaultSafetyConnections names (here and in the numbered
    // sections) and drops the numbers that name no safety ConnectionN, with a box.
    void CheckDefaultSafetyConnections();
    // Gives every ConnectionN the Exclude_AggregationN value of its number.
    void MatchExcludeAggregation();

    void ValidateConnectionManager(CErrorLog* log, EDSDocument* doc);
    void ValidateConnectionManagerN(CErrorLog* log, EDSDocument* doc);
    // Every entry in list order: a keyword the section does not know is judged against known
    // and the keywords met before it, a connection's name against each set of taken (a name
    // found in two is reported twice) and then kept in names, and every entry checks itself.
    void ValidateEntries(CErrorLog* log, EDSDocument* doc, std::span<const std::string_view> known,
                         const VendorKeywordRules& rules,
                         std::initializer_list<const std::unordered_set<std::string>*> taken,
                         std::unordered_set<std::string>& names);
    // The keywords the reader would give the ConnectionN of the main section that a numbered
    // section holds: the file could not be read back.
    void CheckRenumberingCollisions(CErrorLog* log);
};
