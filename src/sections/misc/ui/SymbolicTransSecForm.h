#pragma once
// The form of [SymbolicTranslation]: its SymbolicN entries with their definition and
// translation, Add and Delete (the others keep their numbers), a double click that shows a
// SymbolicN's own form, and the section's header comments.

#include "ui/forms/ListSectionForm.h"
#include "sections/misc/SymbolicTransSection.h"

class SymbolicTransSecForm : public ListSectionForm<SymbolicTransSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1593;
    static constexpr int kListId = 1010;
    static constexpr int kAddId = 1594;
    static constexpr int kDeleteId = 1595;

    SymbolicTransSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    // The definition in double quotes; the translation trimmed, in double quotes when it holds
    // a blank.
    std::string DataText(const Entry& entry) const override;
    std::vector<std::string> MoreTexts(const Entry& entry) const override;
};
