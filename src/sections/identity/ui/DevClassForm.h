#pragma once
// The form of [Device Classification]: its ClassN entries in a list with a summary of their
// fields, Add and Delete (the others are renumbered from 1), a double click that shows a
// ClassN's own form, the section's header comments, and reordering by Move Up and Move Down
// (Alt+Up, Alt+Down) or by drag and drop, which renumbers too.

#include "ui/forms/ListSectionForm.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DevClassSection.h"

#include <string>


class DevClassForm : public ListSectionForm<DevClassSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1153;
    static constexpr int kListId = 1021;
    static constexpr int kAddId = 1022;
    static constexpr int kDeleteId = 1023;
    static constexpr int kMoveUpId = 2410;
    static constexpr int kMoveDownId = 2411;

    DevClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The Data column of a ClassN: its fields joined by "," and ended by ";", the reserved
    // fields and port instances of a Safety classification after them, or "<no fields>".
    static std::string DevClassDataText(const DevClassEntry& entry);

protected:
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
};
