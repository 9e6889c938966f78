#pragma once
// The dialog that edits the attribute ids one service of Class_Services or Instance_Services
// is associated with: none (the code alone), every attribute of the matching attribute list
// ("*"), or the ids listed, each with its comments. The caller hands it the service's field
// set and the mode it holds, and reads the set back after OK; the set is edited in place, so
// the caller takes nothing from it otherwise. The dialog never marks the document modified.
// The ids are a list of values of the form kit (ui/forms/ValueList.h): Enter in the id edit
// adds the id, Move Up and Move Down order the ids, and an id typed and not added is asked
// about on OK. A selected id is edited in place in the id edit; Insert puts an empty id before it.

#include "ui/TarnoDialog.h"
#include "sections/objectclass/ServiceFields.h"
#include "sections/objectclass/ui/FieldList.h"

#include <memory>

class EDSComplexDataFieldSets;
class Host;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class ValueList;

class AuxServiceAttributeID : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "object-classes.md#the-object-class-form")
public:
    static constexpr int kGroupId = 1875;
    static constexpr int kCodeOnlyId = 1876;
    static constexpr int kEveryAttributeId = 1877;
    static constexpr int kListedAttributesId = 1878;
    static constexpr int kAttributeId = 1879;
    static constexpr int kListId = 1880;
    static constexpr int kAddId = 1881;
    static constexpr int kDeleteId = 1882;
    static constexpr int kInsertId = 1883;
    static constexpr int kCommentId = 1884;
    static constexpr int kCodeCommentId = 1885;
    static constexpr int kMoveUpId = 1886;
    static constexpr int kMoveDownId = 1887;

    explicit AuxServiceAttributeID(Host& host, QWidget* parent = nullptr);

    // The service's field set: triple 1 the code, further triples the attribute ids or "*".
    // Set by the caller (with at least one triple), which owns it.
    EDSComplexDataFieldSets* m_pFieldSet = nullptr;
    // The mode the dialog opens in and the one chosen (ServiceFields::Mode).
    int m_nMode = ServiceFields::kCodeOnly;

protected:
    void OnInitDialog() override;

private:
    void OnModeChange(int mode);
    // Adds the id typed: its row, or -1 when it is no valid id (the user was told).
    int AddTyped();
    void DeleteRow(int row);
    void MoveRow(int from, int to);
    void OnInsert();
    // The row buttons as the mode allows: every attribute ("*") is one row that stays.
    void ShowRowButtons();
    void OnRowComment();
    void OnCodeComment();
    void OnSelectionChanged();
    void OnAttributeEdited();
    // The rows of the attribute ids (the triples after the code).
    void FillRows();
    // The state without a selected row: the row buttons off, the edit empty, Add as the mode says.
    void ShowNoRow();
    bool EditComments(std::string& before, std::string& behind, const std::string& label);

    Host& m_host;
    QButtonGroup* m_mode = nullptr;
    QGroupBox* m_group = nullptr;
    QLineEdit* m_attribute = nullptr;
    ValueList* m_values = nullptr;
    QPushButton* m_codeComment = nullptr;
    std::unique_ptr<FieldList> m_rows;
};
