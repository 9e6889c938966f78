#pragma once
// The form of [TCP/IP Interface Class]: the object class values, lists and service
// descriptions, and the Quick Connect list of the section's ENetQCTN, ENetQCON and
// IANA_Port_AdminN entries with Add, Delete and a double click that opens an entry's form.
// Those entries need Revision 2 or higher: the list is enabled only then, and a Revision typed
// lower removes them all after the user agreed (No puts the Revision back).

#include "ui/forms/ListSectionForm.h"
#include "sections/ethernetip/TCPIPInterfaceEntry.h"
#include "sections/ethernetip/TCPIPInterfaceSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class TCPIPInterfaceForm : public CObjectClassGenericForm<TCPIPInterfaceSection, TCPIPInterfaceEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 2083;
    static constexpr int kRevisionId = 1844;
    static constexpr int kQuickConnectListId = 2084;
    static constexpr int kAddId = 2085;
    static constexpr int kDeleteId = 2086;

    TCPIPInterfaceForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    TCPIPInterfaceEntry* EditedOf(TCPIPInterfaceSection& section) override
    {
        return dynamic_cast<TCPIPInterfaceEntry*>(section.GetClassEntry());
    }
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;
    void OnRowEdited(int id) override;

private:
    // The list and its buttons follow the revision number of the Revision text.
    void EnableQuickConnect();
    // The Revision was changed to text: the guard of the numbered entries.
    void OnRevisionChanged();

    EntryListPanel m_quickConnect;
    // The Revision the form showed before the user's last change.
    std::string m_shownRevision;
};
