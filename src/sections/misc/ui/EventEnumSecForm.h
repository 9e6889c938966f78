#pragma once
// The form of [EventEnum]: its EventN entries with the number of their code rows, Add and
// Delete (the others keep their numbers), a double click that shows an EventN's own form, and
// the section's header comments.

#include "ui/forms/ListSectionForm.h"
#include "sections/misc/EventEnumSection.h"

class EventEnumSecForm : public ListSectionForm<EventEnumSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1590;
    static constexpr int kListId = 1010;
    static constexpr int kAddId = 1591;
    static constexpr int kDeleteId = 1592;

    EventEnumSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
};
