/*
 * Passes what a form asks on to one of three receivers: the window for showing and relabelling
 * items, the item commands for changes to sections and entries, and the FrameHost for the
 * remembered paths. Apart from ShowItem, each method is a single call.
 */
#include "app/FrameFormServices.h"

#include "app/FrameHost.h"
#include "document/CTARNODoc.h"
#include "document/ItemCommandUi.h"
#include "document/ItemCommands.h"

bool FrameFormServices::ShowItem(EDSItem& item)
{
    // The form pane is activated only once the item is shown; otherwise the caller gets false.
    if (!m_window.ShowItemForm(&item, true))
        return false;
    m_window.ActivateForm();
    return true;
}

Entry* FrameFormServices::AddEntries(Section& section, const std::string& keyword)
{
    // The commands are asked for anew on each call and no reference is kept, because they are
    // dropped with their document.
    return m_commands().AddEntries(section, keyword);
}

bool FrameFormServices::RemoveEntry(Section& section, Entry& entry)
{
    return m_commands().RemoveItem(&section, &entry);
}

bool FrameFormServices::RemovePortConnectionManager(const Entry& port)
{
    return m_commands().RemoveWithEntry(port);
}

void FrameFormServices::EntryAdded(Section& section, Entry& entry)
{
    m_commands().EntryAdded(section, entry);
}

void FrameFormServices::InsertSection(Section& section)
{
    m_commands().SectionInserted(section);
}

void FrameFormServices::RelabelSection(Section& section, bool withEntries)
{
    m_window.UpdateItemText(section, withEntries);
}

void FrameFormServices::RelabelEntry(Entry& entry)
{
    m_window.UpdateEntryText(entry);
}

void FrameFormServices::SyncInternationalization()
{
    m_commands().FollowRemovals();
}

void FrameFormServices::ServiceDescriptionsChanged(Entry& classEntry, int index, bool added)
{
    m_commands().FollowServiceDescriptions(classEntry, index, added);
}

std::string FrameFormServices::LastIconPath() const
{
    return m_documents.LastIconPath();
}

void FrameFormServices::SetLastIconPath(const std::string& path)
{
    m_documents.SetLastIconPath(path);
}

std::string FrameFormServices::DocumentDirectory() const
{
    return m_documents.DocumentDirectory();
}
