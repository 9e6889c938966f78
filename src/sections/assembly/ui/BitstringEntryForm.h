#pragma once
// The form of one BitStringVariantN of [Assembly]: a selector form whose selections are a bit
// value with the entry selected while the bit is set and the one selected while it is reset;
// a selection is changed by deleting it and adding it again.

#include "sections/assembly/ui/SelectorEntryForm.h"

class BitstringEntryForm : public SelectorEntryForm {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 2208;
    static constexpr int kKeywordCommentId = 2209;
    static constexpr int kNameId = 2210;
    static constexpr int kHelpId = 2212;
    static constexpr int kSelectorId = 2215;
    static constexpr int kNestedLabelId = 2378;
    static constexpr int kNestedId = 2376;
    static constexpr int kValueId = 2217;
    static constexpr int kSetEntryId = 2218;
    static constexpr int kResetEntryId = 1246;
    static constexpr int kAddId = 2219;
    static constexpr int kListId = 2220;
    static constexpr int kDeleteId = 2221;
    static constexpr int kSelectionCommentId = 2222;

    BitstringEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool TakesNested(const SelectorEntry& entry) const override { return true; }
    bool OffersSelector(const SelectorEntry& entry, const Entry& candidate) const override;
    bool OffersAssemblies(const SelectorEntry& entry) const override { return true; }
};
