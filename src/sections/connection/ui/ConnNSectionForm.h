#pragma once
// The form of a [Connection ManagerN]: its connection entries in a list with their safety marks,
// Add, Delete and a double click that opens an entry's form, and the keywords the section may
// hold beside them in its keyword entry: PITNS, PITNS_usec and MaxConnEstTime with their
// comments, and the comments of the section header.

#include "ui/forms/ListSectionForm.h"
#include "sections/connection/ConnClassEntry.h"
#include "sections/connection/ConnSection.h"

class QLabel;

class ConnNSectionForm : public ListSectionForm<ConnSection, ConnClassEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderId = 2110;
    static constexpr int kHeaderCommentId = 1249;
    static constexpr int kListId = 2111;
    static constexpr int kAddId = 2112;
    static constexpr int kDeleteId = 2113;
    static constexpr int kPITNSId = 2114;
    static constexpr int kPITNSYesId = 2115;
    static constexpr int kPITNSNoId = 2116;
    static constexpr int kPITNSusecId = 2223;
    static constexpr int kPITNSusecYesId = 2224;
    static constexpr int kPITNSusecNoId = 2225;
    static constexpr int kMaxConnEstTimeId = 2227;
    static constexpr int kMaxConnEstTimeCommentId = 2228;

    ConnNSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    ConnClassEntry* EditedOf(ConnSection& section) override { return section.GetConnClassEntry(); }
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
    std::vector<std::string> MoreTexts(const Entry& entry) const override;
    // The question, then the entries that refer to the connection.
    bool ConfirmDelete(Section& section, Entry& entry) override;
    void LoadControls() override;

private:
    QLabel* m_header = nullptr;
};
