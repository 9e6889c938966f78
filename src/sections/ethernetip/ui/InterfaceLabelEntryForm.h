#pragma once
// The form of an InterfaceLabelN of [Ethernet Link Class]: the label (at most 64 characters),
// which is also the entry's name, so that the tree names the entry by it as the user types,
// and the comments of the keyword line and of the value.

#include "ui/forms/TypedForm.h"
#include "sections/ethernetip/InterfaceLabelEntry.h"

class QLabel;

class InterfaceLabelEntryForm : public TypedForm<InterfaceLabelEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2003;
    static constexpr int kKeywordCommentId = 2004;
    static constexpr int kLabelId = 2005;
    static constexpr int kValueCommentId = 2006;

    InterfaceLabelEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    QLabel* m_title = nullptr;
};
