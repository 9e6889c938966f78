#pragma once
// The form of one ClassN of [Device Classification]: its fields in a numbered list with Add,
// Delete, Insert, Move Up, Move Down and their comments, the classification keywords offered in
// a combo box, and,
// in a Safety EDS, the Safety-specific part of a Safety classification: the comments of the two
// reserved fields and the port instances, chosen among the PortN entries of [Port]. Every
// change goes straight into the entry. Add appends a field, except to a ClassN that holds
// only the empty field it was made with: the first value added fills that field.
//
// Both lists are lists of values of the form kit: the box above a list types a new value (Enter
// or Add) or changes the selected row; Insert puts an empty row before the selected one.

#include "ui/forms/TypedForm.h"
#include "sections/identity/DevClassEntry.h"

#include <string>

class QComboBox;
class QLabel;
class QTableWidget;
class ValueList;

class DevClassEntryForm : public TypedForm<DevClassEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1145;
    static constexpr int kKeywordCommentId = 1147;
    static constexpr int kFieldValueId = 1152;
    static constexpr int kAddId = 1148;
    static constexpr int kFieldListId = 1010;
    static constexpr int kDeleteId = 1149;
    static constexpr int kInsertId = 1150;
    static constexpr int kFieldCommentId = 1151;
    static constexpr int kSafetyGroupId = 2099;
    static constexpr int kReservedLabelId = 2108;
    static constexpr int kReserved2Id = 2100;
    static constexpr int kReserved3Id = 2101;
    static constexpr int kReservedCommentId = 2102;
    static constexpr int kPortLabelId = 2109;
    static constexpr int kPortChoiceId = 2107;
    static constexpr int kPortAddId = 2103;
    static constexpr int kPortListId = 1011;
    static constexpr int kPortDeleteId = 2104;
    static constexpr int kPortInsertId = 2105;
    static constexpr int kPortCommentId = 2106;
    static constexpr int kMoveUpId = 2420;
    static constexpr int kMoveDownId = 2421;
    static constexpr int kPortMoveUpId = 2422;
    static constexpr int kPortMoveDownId = 2423;

    DevClassEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // A field value: its row of the field list or of the port list, by its number.
    FieldPlace PlaceOfField(std::string_view name) const override;

    void OnInsertField();
    void OnInsertPort();

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    // A Safety EDS, and the entry is a Safety classification: its one field is "Safety".
    bool IsSafetyMode() const;
    bool IsSafetyEDS() const;
    void FillFieldValues();
    void FillPortChoice();
    void FillFieldList();
    void FillPortList();
    int SelectedField() const;
    int SelectedPort() const;
    // The Safety-specific controls follow the entry: on for a Safety classification, else off
    // with the port instances and reserved comments gone.
    void EnableSafetyPart(bool on);
    void ClearSafetyPart();
    // The buttons of a field or port row: off, "Comment" without a field number.
    void ResetFieldButtons();
    void ResetPortButtons();
    // The question before a change that ends a Safety classification with port instances;
    // true to go on.
    bool ConfirmLeavingSafety(const std::string& newText);

    void OnFieldSelection();
    void OnFieldValueChanged(const QString& text);
    void OnPortSelection();
    void OnPortChosen();
    void OnFieldComment();
    void OnPortComment();
    void AfterPortListChange();
    // The hooks of the two lists of values.
    int AddTypedField();
    void DeleteField(int row);
    void MoveField(int from, int to);
    int AddChosenPort();
    void DeletePort(int row);
    void MovePort(int from, int to);

    QLabel* m_caption = nullptr;
    QComboBox* m_fieldValue = nullptr;
    QTableWidget* m_fields = nullptr;
    QComboBox* m_portChoice = nullptr;
    QTableWidget* m_ports = nullptr;
    ValueList* m_fieldValues = nullptr;
    ValueList* m_portValues = nullptr;
};
