#pragma once
// What the forms of a VariantN (VariantExaN) and of a BitStringVariantN share: name, help
// string and their comments, the switch selector chosen or typed (an entry, a number, or the
// nested member reference), and the list of selections, each a value and one entry (Variant)
// or two (BitStringVariant), added, deleted and commented: a list of values of the form kit
// (ui/forms/ValueList.h), whose Enter in the value adds and whose selection typed and not
// added is asked about when the form is left. The two forms give their control ids and what
// differs in a SelectorFormLayout.

#include "ui/forms/TypedForm.h"
#include "sections/assembly/SelectorEntry.h"

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class ValueList;

struct SelectorFormLayout {
    const char* objectName;
    int entryKind;
    int headerId;
    int keywordCommentId;
    int nameId;
    int nameCommentId;
    int helpId;
    int helpCommentId;
    std::array<int, 3> reservedIds;
    int reservedCommentId;
    const char* selectorLabel;
    int selectorId;
    int selectorCommentId;
    int nestedLabelId;
    int nestedId;
    int valueId;
    const char* valueLabel;
    // The lists of the entries of a selection: one (Variant) or two (BitStringVariant).
    std::array<int, 2> entryIds;
    std::array<const char*, 2> entryLabels;
    int entryCount;
    int addId;
    int listId;
    int deleteId;
    int selectionCommentId;
    // A Variant's value and entry edit the selection taken over from the list.
    bool editsSelection;
};

class SelectorEntryForm : public TypedForm<SelectorEntry> {
    Q_OBJECT
public:
    static constexpr const char* kNested = "Nested Member Reference";

    void OnSelectionComment();

    // A field of a selection: the selection's row of the list.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    SelectorEntryForm(CTARNODoc& doc, FormServices* services, const SelectorFormLayout& shape, QWidget* parent);

    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

    // Whether the entry's selector may hold a nested member reference, and which entries
    // its selector and its selections offer.
    virtual bool TakesNested(const SelectorEntry& entry) const = 0;
    virtual bool OffersSelector(const SelectorEntry& entry, const Entry& candidate) const = 0;
    virtual bool OffersAssemblies(const SelectorEntry& entry) const = 0;

private:
    void FillSelector(const SelectorEntry& entry);
    void FillEntryList(QComboBox* list, const SelectorEntry& entry);
    void FillSelections(const SelectorEntry& entry);
    // The row of selection k shows its value and keywords; an empty keyword shows "<None>".
    void ShowSelection(int row, const SelectorEntry& entry, size_t k, bool noneShown);
    // No row taken over: Add on, value and entries emptied; a BitStringVariant's reset entry
    // stays as it was when keepLast.
    void ResetSelectionControls(bool keepLast = false);
    // The selection of the value and entries appended: its row.
    int AddTypedSelection();
    void DeleteSelection(int row);
    // The selected row, when it stands for a selection of the entry shown; else -1.
    int SelectedRow() const;
    // The keyword of the entry of the list's current item, or "".
    std::string ChosenKeyword(int list) const;
    std::string ValueText() const;
    void RenameSelectionComment(int row);

    void OnSelectorEdited(const QString& text);
    void OnSelectorChosen(int index);
    void OnRowSelected();
    void OnValueEdited();
    void OnEntryChosen(int list);

    SelectorFormLayout m_shape;
    QLabel* m_header = nullptr;
    QComboBox* m_selector = nullptr;
    QLineEdit* m_nested = nullptr;
    QLineEdit* m_value = nullptr;
    std::array<QComboBox*, 2> m_entries{};
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    // A row of the list is taken over: Add is off, and a Variant's controls edit that row.
    bool m_editingSelection = false;
};
