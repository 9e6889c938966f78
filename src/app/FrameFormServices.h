#pragma once
// The form services of a document window: what its forms ask goes to the window (its tree and
// its form pane, through what the item commands ask of it), its item commands and the
// documents of the program. It knows the window only as ItemCommandUi, so the window may own it
// without a circle.

#include "ui/forms/FormServices.h"

#include <functional>
#include <utility>

class FrameHost;
class ItemCommandUi;
class ItemCommands;

class FrameFormServices : public FormServices {
public:
    // commands answers the window's item commands (made and dropped with its document).
    FrameFormServices(ItemCommandUi& window, std::function<ItemCommands&()> commands, FrameHost& documents)
        : m_window(window), m_commands(std::move(commands)), m_documents(documents)
    {
    }

    bool ShowItem(EDSItem& item) override;
    Entry* AddEntries(Section& section, const std::string& keyword) override;
    bool RemoveEntry(Section& section, Entry& entry) override;
    bool RemovePortConnectionManager(const Entry& port) override;
    void EntryAdded(Section& section, Entry& entry) override;
    void InsertSection(Section& section) override;
    void RelabelSection(Section& section, bool withEntries) override;
    void RelabelEntry(Entry& entry) override;
    void SyncInternationalization() override;
    void ServiceDescriptionsChanged(Entry& classEntry, int index, bool added) override;
    std::string LastIconPath() const override;
    void SetLastIconPath(const std::string& path) override;
    std::string DocumentDirectory() const override;

private:
    ItemCommandUi& m_window;
    std::function<ItemCommands&()> m_commands;
    FrameHost& m_documents;
};
