#pragma once
// The one keyword entry of [ControlNet Physical Layer]: Delay1, the signal delay of a ControlNet
// physical layer component. Its units parameter is an entry of [Params], linked on both sides:
// when the parameter goes, the reference is cleared. The delays are kept as written.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <memory>
#include <string>

// The one keyword of [ControlNet Physical Layer].
enum CNetPLKeyword : int {
    CPK_Delay1,
    CPK_Count,
};

// The fields of Delay1.
enum CNetPLField : int {
    CPF_Units,
    CPF_MinDelay,
    CPF_MaxDelay,
    CPF_Count,
};

// The values of the entry, copied whole by one assignment. The units parameter is a link and is
// copied apart.
struct CNetPLValues {
    CommentPair m_headerComments;
    CommentPair m_keywordComments;
    std::array<CommentPair, CPF_Count> m_fieldComments;
    std::string m_strMaxDelay;
    std::string m_strMinDelay;

    bool operator==(const CNetPLValues&) const = default;
};

class CNetPLEntry : public Entry, public CNetPLValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // No units, empty delays; kind word 0x0112, stem "ControlNet Physical Layer" with N 0 (a
    // Delay1 read makes it "Delay" with N 1).
    CNetPLEntry();

    // Copies the delays, every comment, the stem and the number; the units parameter is the
    // one of the same keyword in doc's [Params], linked as in reading, or none.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The [Device] Product Type, the units parameter and the delays.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The units parameter going away clears the reference.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }

    static const char* KeywordName(CNetPLKeyword keyword);

    // Whether an entry of [Params] may be the units: a ParamN of data type SINT or USINT. The
    // name of the data type of such a parameter.
    static bool FitsUnits(const Entry& parameter);
    static const char* UnitsTypeName(const Entry& parameter);

    // Makes parameter the units parameter (none with null), linked on both sides; the link to
    // the one before is undone on both sides.
    void SetUnitsParam(Entry* parameter);

    // Not owned: an entry of [Params].
    Entry* m_pUnitsParam = nullptr;
};
