#pragma once
// The form of [PRP Class]: the object class values, lists and service descriptions, and the
// two tables Proxy_Table_Support and Nodes_Table_Support: Yes or No, and with Yes the table's
// maximum size. No empties the size; both marks the document modified.

#include "sections/ethernetip/PRPClassEntry.h"
#include "sections/ethernetip/PRPClassSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class PRPClassForm : public CObjectClassGenericForm<PRPClassSection, PRPClassEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 2203;
    static constexpr int kProxyYesId = 2200;
    static constexpr int kProxyNoId = 2201;
    static constexpr int kProxyCommentId = 2202;
    static constexpr int kProxySizeId = 1866;
    static constexpr int kProxySizeCommentId = 1996;
    static constexpr int kNodesYesId = 1997;
    static constexpr int kNodesNoId = 1998;
    static constexpr int kNodesCommentId = 1999;
    static constexpr int kNodesSizeId = 1875;
    static constexpr int kNodesSizeCommentId = 2000;

    PRPClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rows of the form, and the controls of its own that show a field.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    PRPClassEntry* EditedOf(PRPClassSection& section) override
    {
        return dynamic_cast<PRPClassEntry*>(section.GetClassEntry());
    }
    void LoadControls() override;

private:
    void Choose(int table, bool yes);
};
