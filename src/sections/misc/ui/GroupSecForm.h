#pragma once
// The form of [Groups]: the class keywords of the Parameter Group Object and whether the device
// has one, then the GroupN entries with their names and member counts: Add, Delete (the others
// are renumbered from 1, and the translations follow), a double click that shows a GroupN's own
// form, and reordering by drag and drop, which renumbers too.

#include "ui/forms/ListSectionForm.h"
#include "sections/misc/GroupSection.h"

class GroupSecForm : public ListSectionForm<GroupSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1313;
    static constexpr int kRevisionId = 1844;
    static constexpr int kObjectHeaderId = 1354;
    static constexpr int kListId = 1078;
    static constexpr int kAddId = 1079;
    static constexpr int kDeleteId = 1080;

    GroupSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
    std::vector<std::string> MoreTexts(const Entry& entry) const override;
    bool ConfirmDelete(Section& section, Entry& entry) override;
};
