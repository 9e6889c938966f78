#pragma once
// One ConnectionN, ProxyConnectN, ProxiedConnectN or ConnectivityTestConnect1 of a connection
// manager section: the TriggerAndTransport and ConnectionParameters words (as read, and decoded
// into the sub-fields that forms, checks and the writer work on), their 'M' marks and Module
// fields, the ten reference slots that name entries of [Params] and [Assembly] or hold literal
// values, name, help string, path, the safety fields and the comments of every written line.

#include "model/Entry.h"
#include "model/CommentPairSlots.h"
#include "model/KeywordLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class EDSDocument;
class TextWriter;

// The fields of a connection entry in the order of the file.
enum ConnEntryField : int {
    CEF_TriggerAndTransport = 0,
    CEF_ConnectionParameters = 1,
    CEF_OTRpi = 2,
    CEF_OTSize = 3,
    CEF_OTFormat = 4,
    CEF_TORpi = 5,
    CEF_TOSize = 6,
    CEF_TOFormat = 7,
    CEF_ProxyConfigSize = 8,
    CEF_ProxyConfigFormat = 9,
    CEF_TargetConfigSize = 10,
    CEF_TargetConfigFormat = 11,
    CEF_Name = 12,
    CEF_Help = 13,
    CEF_Path = 14,
    CEF_Async = 15,
    CEF_MaxConsumerNumber = 16,
};

// The reference slots (index of m_pReferences and m_strSlotTexts).
enum ConnRefSlot : int {
    CRS_ProxyConfigSize = 0,
    CRS_TargetConfigSize = 1,
    CRS_ProxyConfigFormat = 2,
    CRS_TargetConfigFormat = 3,
    CRS_OTRpi = 4,
    CRS_OTSize = 5,
    CRS_OTFormat = 6,
    CRS_TORpi = 7,
    CRS_TOSize = 8,
    CRS_TOFormat = 9,
    CRS_Count = 10,
};

// The lines of a written connection entry (index of m_lineComments).
enum ConnCommentGroup : int {
    CCG_TriggerAndTransport = 0,
    CCG_ConnectionParameters = 1,
    CCG_OTLine = 2,
    CCG_TOLine = 3,
    CCG_ProxyConfigLine = 4,
    CCG_TargetConfigLine = 5,
    CCG_Name = 6,
    CCG_Help = 7,
    CCG_Path = 8,
    CCG_Async = 9,
    CCG_MaxConsumerNumber = 10,
    CCG_Count = 11,
};

// What a ConnectionN is for.
enum ConnectionMode : int {
    CM_Normal = 0,
    CM_PingDevice = 1,
    CM_ConfigureOnly = 2,
};

// The values of a connection entry, copied whole by one assignment. The reference slots name
// other entries and are copied apart.
struct ConnEntryValues {
    int m_bAllowReconfiguration = 0;
    int m_nConnectionMode = CM_Normal;
    int m_bDefaultSafety = 0;
    int m_bSafety = 0;
    std::string m_strMaxConsumerNumber;
    std::string m_strAsync;
    uint32_t m_dwConnectionParametersMarks = 0;
    uint32_t m_dwTriggerAndTransportMarks = 0;
    // Bit k: field k (ConnEntryField) is the keyword Module.
    uint32_t m_dwModuleFields = 0;
    // Bits 11 and 15 of ConnectionParameters, bits 28 to 30 of TriggerAndTransport, in place.
    uint32_t m_dwConnectionParametersReserved = 0;
    uint32_t m_dwTriggerAndTransportReserved = 0;
    // Made when a line first gets a comment: most connections have none.
    CommentPairSlots<CCG_Count> m_lineComments;
    CommentPair m_keywordComments;
    // The words as last read.
    uint32_t m_dwConnectionParameters = 0;
    uint32_t m_dwTriggerAndTransport = 0;
    // Bits 0 to 23 of TriggerAndTransport: transport classes and triggers.
    uint32_t m_dwClassesAndTriggers = 2;
    // 0 not specified, 1 listen-only, 2 input-only, 3 exclusive-owner, 4 redundant-owner.
    int m_nApplicationType = 0;
    // 0 client, 1 server.
    int m_nDirection = 0;
    // The text of each slot as written: a keyword or a literal value.
    std::array<std::string, CRS_Count> m_strSlotTexts;
    int m_nTOBytesPerSlot = 0;
    int m_nTORealTimeFormat = 0;
    int m_nTOConnectionTypes = 0;
    int m_nTOPriorities = 0;
    int m_nOTBytesPerSlot = 0;
    int m_nOTRealTimeFormat = 0;
    int m_nOTConnectionTypes = 0;
    int m_nOTPriorities = 0;
    // Field 12, the connection name, is the Entry name (m_strName). Help string and path are
    // held without their quotes.
    std::string m_strHelp;
    std::string m_strPath;
    int m_nSizeSupport = 0;
    // The value of Exclude_AggregationN of [Connection Manager] for this ConnectionN.
    int m_bExcludeAggregation = 0;

    bool operator==(const ConnEntryValues&) const = default;
};

// Final: a connection manager tells its connections by their exact type.
class ConnEntry final : public Entry, public ConnEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Transport class 1, every other value 0 or empty, the legends as comments behind the lines,
    // kind word 13 (the section adds the entry kind and N).
    ConnEntry();
    // The same without the legends: for a reader, which sets the comments the file holds.
    struct WithoutLegends {};
    explicit ConnEntry(WithoutLegends);
    ~ConnEntry() override;

    // Copies the entry whole into doc: the references name the entries of doc that have the
    // keywords of the source's (a reference without one there stays the literal text). A copy is
    // never a default safety connection until its section says so.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // A referenced entry goes: every slot that named it is emptied, text and reference.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }
    // The reference and the text of every slot.
    bool KeepsReferenceValues() const override { return true; }
    std::unique_ptr<ReferenceValues> SaveReferenceValues() const override;
    void RestoreReferenceValues(const ReferenceValues& values) override;
    // Every slot linked to target takes renamed's keyword as its text.
    void FollowRename(const Entry& target, const Entry& renamed, EDSDocument& doc) override;
    bool IsDefaultSafetyConnection() const { return m_bDefaultSafety != 0; }

    // The two words built from the sub-fields, as the writer and the checks see them.
    uint32_t EncodeTriggerAndTransport() const;
    uint32_t EncodeConnectionParameters() const;
    // Fills the ConnectionParameters sub-fields from the stored word. (The TriggerAndTransport
    // word is decoded by the section: its warning names the section.)
    void DecodeConnectionParameters();
    // Empties the comments of the written lines, the legends of a new entry included.
    void ClearLineComments();
    // The entry is a safety connection, or holds ASYNC or MaxConsumerNumber or their comments.
    bool HasSafetyFields() const;
    // It is a safety connection no more: the flag, ASYNC and MaxConsumerNumber and their
    // comments go, as the reader drops them from any other connection.
    void DropSafetyFields();
    // Writes the entry in the shared layout.
    void Write(TextWriter* file) const;

    // ---- Data ----

    // The entry a slot names (linked: it holds this entry in its link list), or null for a
    // literal slot.
    std::array<Entry*, CRS_Count> m_pReferences{};
};
