#pragma once
// The form of one ArrayN of [Assembly]: name, path with the path editor, the descriptor (Not
// Addressable and Write Allowed), help string, element size, the element type chosen among
// the parameters and assemblies of the document (stored as the entry's keyword), and the
// dimensions with their numbers of elements, added and edited in a small dialog, deleted and
// ordered by Move Up and Down: a list of values of the form kit (ui/forms/ValueList.h).

#include "ui/forms/TypedForm.h"
#include "sections/assembly/ArrayEntry.h"

class QComboBox;
class QLabel;
class QTableWidget;
class ValueList;

class ArrayEntryForm : public TypedForm<ArrayEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 2191;
    static constexpr int kKeywordCommentId = 2194;
    static constexpr int kNameId = 2190;
    static constexpr int kPathId = 1096;
    static constexpr int kPathEditorId = 1651;
    static constexpr int kNotAddressableId = 1354;
    static constexpr int kWriteAllowedId = 1836;
    static constexpr int kHelpId = 1098;
    static constexpr int kElementSizeId = 1099;
    static constexpr int kElementTypeId = 1837;
    static constexpr int kDimensionCountId = 2195;
    static constexpr int kDimensionListId = 2193;
    static constexpr int kAddDimensionId = 2196;
    static constexpr int kDeleteDimensionId = 2197;
    static constexpr int kMoveDimensionUpId = 2188;
    static constexpr int kMoveDimensionDownId = 2189;

    ArrayEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    void OnEditDimension();

    // The rows of the form; the descriptor's first box, and the list of the dimensions.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    void FillElementTypes(const ArrayEntry& entry);
    void FillDimensions(const ArrayEntry& entry);
    void OnElementTypeChosen(int index);
    void OnPathEditor();
    // The row of the selected dimension of entry, or -1.
    int SelectedDimension(const ArrayEntry& entry) const;
    // A dimension from the small dialog, appended: its row, or -1 when none was given.
    int AddDimension();
    void DeleteDimension(int row);
    void MoveDimension(int from, int to);

    QLabel* m_header = nullptr;
    QComboBox* m_elementType = nullptr;
    QLabel* m_dimensionCount = nullptr;
    QTableWidget* m_dimensions = nullptr;
    ValueList* m_values = nullptr;
};
