/*
 * Asks the panel's delete question first, then shows the entry's links, if it has some, in a
 * dialog that must end with OK.
 */
#include "sections/misc/ui/LinkedDelete.h"

#include "app/CLinkListDlg.h"
#include "app/forms/ListSectionForm.h"
#include "model/Entry.h"

bool ConfirmLinkedDelete(const EntryListPanel& panel, Entry& entry, QWidget* parent)
{
    if (!panel.AskDelete())
        return false;
    if (entry.m_links.empty())
        return true;
    CLinkListDlg references(parent);
    references.m_pItem = &entry;
    return references.DoModal() == IDOK;
}
