#pragma once
// The form of [Variant_IO_Info] itself: the Selector, a parameter or an assembly of the file
// chosen from a list or typed, with its comments and the section's header comments; and the
// SelectionN blocks with their selection values, added through the window, deleted after a
// question (the others keep their numbers) and opened by a double click.
//
// A Selector the user edits is stored at once, cut at its first blank, and in the letter case
// of the entry it names when the list offers one.

#include "ui/forms/ListSectionForm.h"
#include "sections/dnet_io/VariantIOInfoSection.h"

class QComboBox;

class VariantIOInfoSecForm : public ListSectionForm<VariantIOInfoSection> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1062;
    static constexpr int kSelectorId = 1408;
    static constexpr int kSelectorCommentId = 1409;
    static constexpr int kListId = 1010;
    static constexpr int kAddId = 1410;
    static constexpr int kDeleteId = 1411;

    VariantIOInfoSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
    // A line of a block's body (its Default, a connection line, an Input or Output entry) and
    // its EndSelectionN are shown by the block's row: of the blocks that write the keyword, the
    // one that writes the line of that occurrence (the first when there are fewer).
    const Entry* RowHolderOf(std::string_view keyword, int occurrence) const override;
    void LoadControls() override;
    void StoreControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    QComboBox* m_selector = nullptr;
};
