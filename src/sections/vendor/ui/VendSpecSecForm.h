#pragma once
// The form of a vendor-specific section: its name and header comments, and its entries with
// Add and Delete. A double click shows an entry's own form.

#include "app/CGenericForm.h"

class Entry;
class QLineEdit;
class QTableWidget;
class VendSpecSection;

class VendSpecSecForm : public CGenericForm {
    Q_OBJECT
public:
    static constexpr int kNameId = 1270;
    static constexpr int kCommentId = 1143;
    static constexpr int kListId = 1264;
    static constexpr int kAddId = 1265;
    static constexpr int kDeleteId = 1266;

    VendSpecSecForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent = nullptr);

    // The text of the Data column: the field values joined by "," and ended by ";", or
    // "<no fields>".
    static std::string EntryDataText(const Entry& entry);

    void OnAdd();
    void OnDelete();
    void OnSectionComment();
    void OnDblClkEntryList();

protected:
    bool ShowsItem(const EDSItem& item) const override;
    void LoadControls() override;
    void StoreControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    VendSpecSection* Section() const;
    Entry* SelectedEntry() const;
    void OnChangeName();

    QLineEdit* m_name = nullptr;
    QTableWidget* m_list = nullptr;
};
