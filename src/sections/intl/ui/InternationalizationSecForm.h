#pragma once
// The form of [Internationalization]: the comments of its header, its translations in a list,
// and the items of the document that have none yet, of which Add translates the one chosen
// (with fields without language). Delete takes a translation away after a question; a double
// click shows a translation's form.

#include "ui/forms/ListSectionForm.h"
#include "sections/intl/InternationalizationSection.h"

#include <vector>

class QComboBox;

class InternationalizationSecForm : public ListSectionForm<InternationalizationSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1919;
    static constexpr int kChoicesId = 1920;
    static constexpr int kAddId = 1921;
    static constexpr int kDeleteId = 1922;
    static constexpr int kListId = 1924;

    InternationalizationSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override { return !entry.IsVendorSpecific(); }
    std::string KeywordText(const Entry& entry) const override;
    // An enumeration's translation (Enum1, ProxyEnum2) is listed under the row of its
    // parameter's translation (Param1, ProxyParam2).
    const Entry* RowHolderOf(std::string_view keyword, int occurrence) const override;
    // The name of the item translated; for DescText, ProdTypeStr and ProdName their current text.
    std::string DataText(const Entry& entry) const override;
    void AddEntry() override;
    // The question; a translation in a selection block leaves the block's count first.
    bool ConfirmDelete(Section& section, Entry& entry) override;
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    QComboBox* Choices() const;

    // What the list of choices offers, in its order after "<None>".
    std::vector<IntlChoice> m_choices;
};
