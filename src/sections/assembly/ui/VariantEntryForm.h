#pragma once
// The form of one VariantN or VariantExaN of [Assembly]: a selector form whose selections are
// a value and one entry, edited in place once a row is taken over. A VariantExaN may take a
// nested member reference as its selector and Assem and Array entries as its selections.

#include "sections/assembly/ui/SelectorEntryForm.h"

class VariantEntryForm : public SelectorEntryForm {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 1227;
    static constexpr int kKeywordCommentId = 1228;
    static constexpr int kNameId = 1229;
    static constexpr int kHelpId = 1231;
    static constexpr int kSelectorId = 1239;
    static constexpr int kNestedLabelId = 2377;
    static constexpr int kNestedId = 1235;
    static constexpr int kValueId = 1242;
    static constexpr int kEntryId = 1243;
    static constexpr int kAddId = 1241;
    static constexpr int kListId = 1010;
    static constexpr int kDeleteId = 1244;
    static constexpr int kSelectionCommentId = 1245;

    VariantEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool TakesNested(const SelectorEntry& entry) const override;
    bool OffersSelector(const SelectorEntry& entry, const Entry& candidate) const override;
    bool OffersAssemblies(const SelectorEntry& entry) const override;
};
