#pragma once
// The form of [Modbus Mapper]: its ModbusMapperN entries, Add, Delete (the others are
// renumbered from 1), a double click that shows an entry's own form, and the section's header
// comments.

#include "ui/forms/ListSectionForm.h"
#include "sections/misc/ModMapperSection.h"

class ModMapperClassForm : public ListSectionForm<ModMapperSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 2239;
    static constexpr int kListId = 2240;
    static constexpr int kAddId = 2241;
    static constexpr int kDeleteId = 2242;

    ModMapperClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    // The Description column shows the keyword as well.
    std::string DataText(const Entry& entry) const override { return entry.GetKeyword(); }
    bool ConfirmDelete(Section& section, Entry& entry) override;
};
