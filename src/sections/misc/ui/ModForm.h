#pragma once
// The form of [Modular]: the section as a chassis (its slots and the parameter that numbers
// them) or as a module (its width, the racks it may be placed in, and the identification
// keywords). It keeps two rules when the user edits: a section is a chassis or a module, never
// both, and a module that may be placed into slot 0 has no ExternalID, one that may not has no
// Query, GenericID or ExternalIDExactMatch; each keyword the rule removes is told in a box.

#include "ui/forms/TypedForm.h"
#include "sections/misc/ModEntry.h"
#include "sections/misc/ModSection.h"

class QComboBox;
class QRadioButton;
class QTableWidget;
class ValueList;

class ModForm : public TypedForm<ModSection, ModEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1189;
    static constexpr int kChassisId = 1236;
    static constexpr int kModuleId = 1237;
    static constexpr int kSlotsInRackId = 1249;
    static constexpr int kSlotDisplayRuleBoxId = 1357;
    static constexpr int kSlotDisplayRuleId = 1259;
    static constexpr int kSlotsConsumedId = 1238;
    static constexpr int kSlotsConsumedLabelId = 1184;
    static constexpr int kConnectingSlotBoxId = 1354;
    static constexpr int kConnectingSlotId = 1170;
    static constexpr int kConnectingSlotCommentId = 1192;
    static constexpr int kRackLabelId = 1185;
    static constexpr int kRackListId = 1239;
    static constexpr int kAddRackId = 1240;
    static constexpr int kDeleteRackId = 1241;
    static constexpr int kInsertRackId = 1173;
    static constexpr int kEditRackId = 1174;
    static constexpr int kMoveRackUpId = 1360;
    static constexpr int kMoveRackDownId = 1361;
    static constexpr int kExternalIDBoxId = 1355;
    static constexpr int kExternalIDId = 1258;
    static constexpr int kGenericIDBoxId = 1250;
    static constexpr int kGenericIDId = 1251;
    static constexpr int kExactMatchBoxId = 1246;
    static constexpr int kYesId = 1247;
    static constexpr int kNoId = 1248;
    static constexpr int kQueryBoxId = 1356;
    static constexpr int kQueryPathId = 1242;
    static constexpr int kDecodePathId = 1653;
    static constexpr int kQueryServiceId = 1179;
    static constexpr int kModuleIDLengthId = 1243;
    static constexpr int kEmptySlotID = 1244;

    ModForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rack dialog on the selected rack, as Edit and the double click run it.
    void OnEditRack();

    // A field of a RackN: its row of the Rack list, the field's column current.
    FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const override;

protected:
    ModEntry* EditedOf(ModSection& section) override { return section.GetModEntry(); }
    void LoadControls() override;
    void StoreControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    // Narrows the module's grid to the pane of a small screen.
    void FitNarrowPane(const FieldGrid& grid);
    void FillSlotDisplayRules();
    // The racks are a list of values of the form kit.
    void MakeRackValues();
    void FillRacks();
    void EnableRackButtons();
    // Runs the rack dialog on record named "Rack%u" of number; true for OK.
    bool EditRack(RackRecord& record, size_t number);
    // After the racks changed: the slot-0 rule, the list and the rows.
    void RacksChanged(int selectRow);
    // A new rack from the dialog before the rack of row at (-1: behind the last): its row, or
    // -1 for Cancel.
    int AddRack(int at);
    void DeleteRack(int row);
    void MoveRack(int from, int to);

    void OnMode(bool chassis);
    void OnSlotDisplayRule(int index);
    void OnExactMatch(int answer);
    void OnDecodePath();
    // The rules the form keeps, at every edit: what they remove is told in a box each.
    void KeepRules();

    QRadioButton* m_chassis = nullptr;
    QRadioButton* m_module = nullptr;
    QComboBox* m_slotDisplayRule = nullptr;
    QTableWidget* m_racks = nullptr;
    ValueList* m_rackValues = nullptr;
    QRadioButton* m_yes = nullptr;
    QRadioButton* m_no = nullptr;
};
