#pragma once
// The form of a ParamN, ProxyParamN or ProxiedParamN: every field with its Comment button, the
// Module marks of a ProxyParamN, the sixteen descriptor bits (and the module-defined ones of a
// ProxyParamN), the data type with the questions and consequences of a change, the scaling
// factors and links shown one at a time, the ProxyParamSizeAdderN, the path, value and STRINGI
// editors, the scaling calculator, and the enumeration, fixed-bit and ranges dialogs with the
// one-way conversion out of [EnumPar].
//
// Every edit is written into the entry at once. Showing an entry changes nothing: the form's
// normalisations (the Descriptor written as hexadecimal, no Module field on a ParamN or
// ProxiedParamN, no Link Path Size without a Link Path) happen when the user stores an edit.

#include "ui/forms/TypedForm.h"
#include "sections/params/ParamEntry.h"
#include "sections/params/ParamFormRules.h"

#include <functional>
#include <optional>
#include <string>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;
struct FieldGrid;

class ParamEntryForm : public TypedForm<ParamEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1098;
    static constexpr int kKeywordCommentId = 1102;
    static constexpr int kLegendId = 1318;
    static constexpr int kReservedId = 1101;
    static constexpr int kNameId = 1045;
    static constexpr int kHelpId = 1046;
    static constexpr int kUnitsId = 1047;
    static constexpr int kAddressableId = 1354;
    static constexpr int kLinkPathId = 1048;
    static constexpr int kLinkPathSizeId = 1049;
    static constexpr int kLinkPathCommentId = 1107;
    static constexpr int kNoteId = 1099;
    static constexpr int kCreateDecodePathId = 1648;
    static constexpr int kDescriptorCommentId = 1108;
    static constexpr int kDescriptorTextId = 1678;
    static constexpr int kInsertMId = 1679;
    static constexpr int kFirstBitId = 1544;  // bit i at 1544 + i
    static constexpr int kDataTypeId = 1051;
    static constexpr int kDataSizeId = 1052;
    static constexpr int kDataSizeCommentId = 1110;
    static constexpr int kPrecisionId = 1053;
    static constexpr int kMinimumId = 1055;
    static constexpr int kMaximumId = 1056;
    static constexpr int kDefaultId = 1054;
    static constexpr int kEditMinimumId = 1649;
    static constexpr int kEditMaximumId = 1650;
    static constexpr int kEditDefaultId = 1651;
    static constexpr int kEnumerateId = 1057;
    // The enumeration's pairs as the entry has them, read only: Enumerate (or a double click on
    // a pair) edits them.
    static constexpr int kEnumListId = 1681;
    static constexpr int kEnumParCommentId = 1114;
    static constexpr int kFixedValuesId = 1058;
    static constexpr int kRangesId = 1059;
    static constexpr int kSizeAdderMinimumId = 1297;
    static constexpr int kSizeAdderMaximumId = 1298;
    static constexpr int kSizeAdderDefaultId = 1296;
    static constexpr int kSizeAdderCommentId = 1113;
    static constexpr int kFirstScalingRadioId = 1287;  // Multiplier, Divisor, Base, Offset
    static constexpr int kFirstScalingMarkId = 1327;
    static constexpr int kScalingId = 1299;
    static constexpr int kScalingCommentId = 1115;
    static constexpr int kCalculateId = 1680;
    static constexpr int kFirstLinkRadioId = 1291;
    static constexpr int kFirstLinkMarkId = 1331;
    static constexpr int kLinkId = 1295;
    static constexpr int kLinkCommentId = 1116;
    static constexpr int kIntlNameId = 1097;
    static constexpr int kIntlUnitsId = 1095;
    static constexpr int kIntlHelpId = 1096;
    static constexpr int kFirstIntlEditId = 1966;  // fields 22, 23, 24
    // The Module mark of field n (none for fields 1 and 5).
    static int ModuleMarkId(int field);

    ParamEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rows of the form, and its own controls: the descriptor's text, the data type and size,
    // the values, and the shared edit of a scaling factor or link, switched to the one asked for.
    // A field of the enumeration ("value 3", "text 3") is its row of the enumeration's list; a
    // field of the fixed bits or the ranges is their button.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    void LoadControls() override;
    void StoreControls() override;
    void OnRowEdited(int id) override;
    bool RowEditableOnItem(const EDSItem& item, int id) const override;
    void ItemAfterRowEdit(EDSItem& item, int id) override;

private:
    // Makes the form in reading order, one group a step: the caption and its legend, the
    // identity rows, Link Path, Descriptor, Data Information (its rows, the list buttons, the
    // ProxyParamSizeAdder group), Scaling and Linking (one edit a group for the choice of its
    // radios), International; then the handlers of the form's buttons.
    void Build(CTARNODoc& doc);
    void BuildHeader(QVBoxLayout* column, QWidget* page);
    void BuildIdentity(QVBoxLayout* column, QWidget* page);
    void BuildLinkPath(QVBoxLayout* column, QWidget* page);
    void BuildDescriptor(QVBoxLayout* column, QWidget* page);
    void BuildDataInformation(QVBoxLayout* column, QWidget* page, CTARNODoc& doc);
    void BuildListButtons(QGridLayout* dataGrid, const FieldGrid& data, CTARNODoc& doc);
    void BuildSizeAdder(QGridLayout* dataGrid, const FieldGrid& data);
    void BuildSharedChoice(QVBoxLayout* column, QWidget* page, bool links);
    void BuildInternational(QVBoxLayout* column, QWidget* page);
    void ConnectButtons();
    // The form's own controls by the entry's kind, type and marks.
    void ApplyFormRules();
    // Changes the entry as the user asked, then shows it again and marks the document
    // modified; the form's normalisations come first.
    void Edit(const std::function<void(ParamEntry&)>& change);
    // The list keyword of the entry: "Enum7", "ProxyRanges7", "ProxiedFixed7" ...
    std::string ListKeyword(const char* list) const;
    // The [Internationalization] entry that translates the entry, or null.
    Entry* Translation() const;

    void OnMarked(int field, bool on);
    void OnDescriptorBit(int bit);
    void OnInsertM();
    void OnSelChangeDataType();
    void OnCreateDecodePath();
    void OnEditValue(int field);
    void OnEditInternationalString(int field);
    void OnEnumerate();
    void OnFixedValues();
    void OnRanges();
    void OnChoice(bool links, int choice);
    void OnSharedEdit(bool links);
    void OnSharedMark(bool links, int index);
    void OnCalculate();

    // Which of the four scaling factors (links) the shared edit shows; -1 none.
    int m_nScalingChoice = -1;
    int m_nLinkChoice = -1;
    // The entry those choices belong to.
    const ParamEntry* m_pChoicesOf = nullptr;
    // The list buttons after a change of the data type, until another entry is shown.
    std::optional<ListButtons> m_changedButtons;
    QComboBox* m_dataType = nullptr;
    QTableWidget* m_enumList = nullptr;
    QButtonGroup* m_scalingRadios = nullptr;
    QButtonGroup* m_linkRadios = nullptr;
};
