#pragma once
// The form of a vendor-specific section: its name and header comments, and its entries with
// Add and Delete. A double click shows an entry's own form.

#include "ui/forms/ListSectionForm.h"
#include "sections/vendor/VendSpecSection.h"


class VendSpecSecForm : public ListSectionForm<VendSpecSection> {
    Q_OBJECT
public:
    static constexpr int kNameId = 1270;
    static constexpr int kCommentId = 1143;
    static constexpr int kListId = 1264;
    static constexpr int kAddId = 1265;
    static constexpr int kDeleteId = 1266;

    VendSpecSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The text of the Data column: the field values joined by "," and ended by ";", or
    // "<no fields>".
    static std::string EntryDataText(const Entry& entry);

protected:
    std::string DataText(const Entry& entry) const override { return EntryDataText(entry); }
    void OnRowEdited(int id) override;
};
