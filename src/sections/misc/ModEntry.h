#pragma once
// The one keyword entry of [Modular]. The section describes either a chassis (the number of its
// slots and, optionally, the [Params] entry that numbers them for the user) or a module (its
// width, one RackN record for every chassis it may be placed in, and optional identification
// keywords), never both.
//
// SlotDisplayRule names a ParamN of [Params]; the ParamN holds this entry in its link list, so
// that deleting it clears the reference.

#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "sections/misc/RackRecord.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The keywords of [Modular] other than RackN.
enum ModKeyword : int {
    MK_Width,
    MK_Query,
    MK_DefineSlotsInRack,
    MK_ExternalID,
    MK_ExternalIDExactMatch,
    MK_GenericID,
    MK_SlotDisplayRule,
    MK_Count,
};

// The field lines of Query and Width, whose comments are kept per field.
enum ModField : int {
    MF_QueryPath,
    MF_QueryService,
    MF_ModuleIDLength,
    MF_EmptySlotID,
    MF_SlotsConsumed,
    MF_ConnectingSlot,
    MF_Count,
};

// The values of the [Modular] entry, copied whole by one assignment. The SlotDisplayRule names a
// parameter and is copied apart.
struct ModEntryValues {
    // 1 chassis, 0 module.
    int m_nChassis = 1;
    // Chassis.
    uint32_t m_nSlotsInRack = 0;
    bool m_bHasSlotDisplayRule = false;
    // Module.
    std::string m_strSlotsConsumed = "1";
    bool m_bHasConnectingSlot = false;
    std::string m_strConnectingSlot = "0";
    std::vector<RackRecord> m_racks;
    bool m_bHasExternalID = false;
    // Without its enclosing quotes.
    std::string m_strExternalID;
    bool m_bHasGenericID = false;
    // Without its enclosing quotes.
    std::string m_strGenericID;
    // -1 absent, 1 Yes, 2 No.
    int m_nExactMatch = -1;
    bool m_bHasQuery = false;
    // Without its enclosing quotes.
    std::string m_strQueryPath;
    // "<none>", "Get_Attributes_All" or "Get_Attribute_Single".
    std::string m_strQueryService = "<none>";
    std::string m_strModuleIDLength;
    // Without its enclosing quotes.
    std::string m_strEmptySlotID;

    CommentPair m_headerComments;
    // Per keyword: the comment above its line and behind it (for Width and Query, behind the
    // keyword line of their own).
    std::array<CommentPair, MK_Count> m_keywordComments;
    std::array<CommentPair, MF_Count> m_fieldComments;

    bool operator==(const ModEntryValues&) const = default;
};

class ModEntry : public Entry, public ModEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new chassis with DefineSlotsInRack 0 and no SlotDisplayRule.
    ModEntry();
    ~ModEntry() override;

    // Every value, rack record and comment of another ModEntry. Its SlotDisplayRule names the
    // entry of the same keyword in doc's [Params], or none when doc has none.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // Clears the SlotDisplayRule when it is entry, then the link list.
    void RemoveLink(Entry* entry, int count) override;
    bool RemoveLinkChangesValues() const override { return true; }

    static const char* KeywordName(ModKeyword keyword);

    Entry* GetSlotDisplayRule() const { return m_pSlotDisplayRule; }
    // Makes target (or none) the SlotDisplayRule, linking it with this entry.
    void SetSlotDisplayRule(Entry* target);

private:
    Entry* m_pSlotDisplayRule = nullptr;
};
