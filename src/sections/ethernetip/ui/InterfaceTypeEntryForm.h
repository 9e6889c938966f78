#pragma once
// The form of an InterfaceTypeN of [Ethernet Link Class]: the interface type chosen among the
// 256 types (0 to 4 by their names, the others reserved), and the comments of the keyword line
// and of the value.

#include "ui/forms/TypedForm.h"
#include "sections/ethernetip/InterfaceTypeEntry.h"

class QLabel;

class InterfaceTypeEntryForm : public TypedForm<InterfaceTypeEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2007;
    static constexpr int kKeywordCommentId = 2008;
    static constexpr int kValueCommentId = 2009;
    static constexpr int kTypeId = 2010;

    InterfaceTypeEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    QLabel* m_title = nullptr;
};
