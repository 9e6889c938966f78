#pragma once
// The form of every vendor-specific entry, in every section: its keyword and fields with all
// their comments, edited in place. A changed keyword relabels the entry's tree node at once.

#include "ui/forms/TypedForm.h"
#include "model/NewVendSpecEntry.h"

class VendSpecFieldsWidget;

class NewVendSpecEntryForm : public TypedForm<NewVendSpecEntry> {
    Q_OBJECT
public:
    static constexpr int kKeywordId = 1141;
    static constexpr int kKeywordCommentId = 1136;
    static constexpr int kValueId = 1137;
    static constexpr int kAddId = 1138;
    static constexpr int kListId = 1010;
    static constexpr int kDeleteId = 1139;
    static constexpr int kInsertId = 1144;
    static constexpr int kFieldCommentId = 1140;
    static constexpr int kMoveUpId = 2416;
    static constexpr int kMoveDownId = 2417;

    NewVendSpecEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    VendSpecFieldsWidget* GetFieldsWidget() const { return m_fields; }

protected:
    void LoadControls() override;
    void StoreControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    void OnChangeKeyword();

    VendSpecFieldsWidget* m_fields = nullptr;
};
