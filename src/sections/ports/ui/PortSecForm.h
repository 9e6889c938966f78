#pragma once
// The form of [Port]: the Port object class keywords (Revision, the instance counts, the four
// attribute and service lists, the service descriptions and their comments), the comments of
// the section header, and the list of the PortN entries by N with Add, Delete and a double
// click that opens a port. Delete asks first, and the [Connection ManagerN] of the port's N
// goes with it as Delete Item has it.
//
// The four values are stored trimmed; emptying one drops the comments of its keyword.

#include "ui/forms/ListSectionForm.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"
#include "sections/ports/PortSection.h"

class PortSecForm : public CObjectClassGenericForm<PortSection, ObjectClassEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 1161;
    static constexpr int kPortListId = 1205;
    static constexpr int kAddId = 1072;
    static constexpr int kDeleteId = 1073;

    PortSecForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The Port list's commands, as the user runs them.
    void OnAdd() { m_ports.Add(); }
    void OnDelete() { m_ports.Delete(); }
    void OnDblClkPortList() { m_ports.Open(); }

protected:
    ObjectClassEntry* EditedOf(PortSection& section) override { return section.GetClassEntry(); }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override { m_ports.Forget(item); }

private:
    // Whether the PortN goes: the question, the references, and its [Connection ManagerN].
    bool ConfirmDelete(Entry& entry);

    EntryListPanel m_ports;
};
