#pragma once
// The form of one ConnectionTargetN of [Connection Configuration]: its name, its international
// name shown as text and edited in the STRINGI editor, and the comments of its line and fields.

#include "ui/forms/TypedForm.h"
#include "sections/connection/ConnTargetEntry.h"

class QLabel;

class ConnTargetEntryForm : public TypedForm<ConnTargetEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 1890;
    static constexpr int kKeywordCommentId = 1891;
    static constexpr int kNameId = 1892;
    static constexpr int kNameCommentId = 1894;
    static constexpr int kIntlNameId = 1893;
    static constexpr int kIntlNameCommentId = 1895;
    static constexpr int kEditId = 1967;

    ConnTargetEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    void OnEditIntlName();

protected:
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    QLabel* m_header = nullptr;
};
