#pragma once
// The form of [Ethernet Link Class]: the object class values, lists and service descriptions,
// and the list of the section's InterfaceLabelN and InterfaceTypeN entries (label first for
// each N), with Add, Delete and a double click that opens an entry's form.

#include "ui/forms/ListSectionForm.h"
#include "sections/ethernetip/EthernetLinkEntry.h"
#include "sections/ethernetip/EthernetLinkSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class EthernetLinkForm : public CObjectClassGenericForm<EthernetLinkSection, EthernetLinkEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 1996;
    static constexpr int kInterfaceListId = 1997;
    static constexpr int kAddInterfaceId = 1998;
    static constexpr int kDeleteInterfaceId = 1999;

    EthernetLinkForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The text of an interface entry in the list: a label as it stands, a type by its number
    // and name ("2 - Twisted-pair").
    static std::string InterfaceText(const Entry& entry);

protected:
    EthernetLinkEntry* EditedOf(EthernetLinkSection& section) override
    {
        return dynamic_cast<EthernetLinkEntry*>(section.GetClassEntry());
    }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    EntryListPanel m_interfaces;
};
