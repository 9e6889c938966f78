#pragma once
// The form of the [Assembly] section: its Revision and header comments, its entries in a list
// (kind, then number) with Add, Delete and a double click that opens an entry's form, the box
// "Assembly Object exist in device" (Object_Name and Object_Class_Code are written and checked),
// and the object class keywords of its keyword entry: MaxInst, the instance counts, the four
// lists and the service descriptions. The section keeps its Revision itself; the keyword entry
// is the item edited.

#include "ui/forms/ListSectionForm.h"
#include "sections/assembly/AssemSection.h"
#include "sections/assembly/AssemblyClassEntry.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class AssemSecForm : public CObjectClassGenericForm<AssemSection, AssemblyClassEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1212;
    static constexpr int kRevisionSwitchId = 1354;
    static constexpr int kRevisionId = 1194;
    static constexpr int kRevisionCommentId = 1211;
    static constexpr int kListId = 1090;
    static constexpr int kAddId = 1091;
    static constexpr int kDeleteId = 1092;
    static constexpr int kObjectExistsId = 1360;
    static constexpr int kClassAttributesId = 1355;
    static constexpr int kInstanceAttributesId = 1356;
    static constexpr int kClassServicesId = 1357;
    static constexpr int kInstanceServicesId = 1358;

    AssemSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    AssemblyClassEntry* EditedOf(AssemSection& section) override
    {
        return dynamic_cast<AssemblyClassEntry*>(section.GetClassEntry());
    }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override { m_entries.Forget(item); }

private:
    // A Revision left empty keeps the number stored, and the user is told so.
    void OnRevisionLeft();

    EntryListPanel m_entries;
};
