#pragma once
// The form of [Params]: its parameters and constructed parameters in a list (ParamN, ProxyParamN,
// the constructed kinds, ProxiedParamN, each by N) with their names and Default Values, Add,
// Delete (a parameter that others refer to shows its references first, any other asks; a
// constructed parameter goes without a question), a double click that shows an entry's form,
// the comments of the section header, and the choice of the obsolete data type codes, which is
// offered only while no parameter has a type that only the new codes express.

#include "ui/forms/ListSectionForm.h"
#include "sections/params/ParamSection.h"

#include <string>

class ParamSectionForm : public ListSectionForm<ParamSection> {
    Q_OBJECT
public:
    static constexpr int kCommentId = 1100;
    static constexpr int kObsoleteCodesId = 1354;
    static constexpr int kListId = 1027;
    static constexpr int kAddId = 1072;
    static constexpr int kDeleteId = 1073;

    ParamSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
    std::vector<std::string> MoreTexts(const Entry& entry) const override;
    bool ListedBefore(const Entry& a, const Entry& b) const override;
    bool ConfirmDelete(Section& section, Entry& entry) override;
};
