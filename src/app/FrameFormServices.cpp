#include "app/FrameFormServices.h"

#include "app/CBrowseView.h"
#include "app/CChildFrame.h"
#include "app/CTARNOApp.h"
#include "document/CTARNODoc.h"
#include "document/ItemCommands.h"

bool FrameFormServices::ShowItem(EDSItem& item)
{
    if (!m_frame.ShowItemForm(&item, true))
        return false;
    m_frame.ActivateForm();
    return true;
}

Entry* FrameFormServices::AddEntries(Section& section, const std::string& keyword)
{
    return m_frame.GetItemCommands().AddEntries(section, keyword);
}

bool FrameFormServices::RemoveEntry(Section& section, Entry& entry)
{
    return m_frame.GetItemCommands().RemoveItem(&section, &entry);
}

bool FrameFormServices::RemovePortConnectionManager(const Entry& port)
{
    return m_frame.GetItemCommands().RemoveWithEntry(port);
}

void FrameFormServices::EntryAdded(Section& section, Entry& entry)
{
    m_frame.GetItemCommands().EntryAdded(section, entry);
}

void FrameFormServices::InsertSection(Section& section)
{
    m_frame.GetItemCommands().SectionInserted(section);
}

void FrameFormServices::RelabelSection(Section& section, bool withEntries)
{
    if (CBrowseView* tree = m_frame.GetTreePane())
        tree->UpdateItemText(section, withEntries);
}

void FrameFormServices::RelabelEntry(Entry& entry)
{
    if (CBrowseView* tree = m_frame.GetTreePane())
        tree->UpdateEntryText(entry);
}

void FrameFormServices::SyncInternationalization()
{
    m_frame.GetItemCommands().FollowRemovals();
}

void FrameFormServices::ServiceDescriptionsChanged(Entry& classEntry, int index, bool added)
{
    m_frame.GetItemCommands().FollowServiceDescriptions(classEntry, index, added);
}

std::string FrameFormServices::LastIconPath() const
{
    return m_frame.GetApp().m_strLastIconPath;
}

void FrameFormServices::SetLastIconPath(const std::string& path)
{
    m_frame.GetApp().m_strLastIconPath = path;
}

std::string FrameFormServices::DocumentDirectory() const
{
    return m_frame.GetApp().m_strDocumentDirectory;
}
