#pragma once
// The form services of a document window: what its forms ask goes to the window's tree, its
// item commands and the application.

#include "ui/forms/FormServices.h"

class CChildFrame;

class FrameFormServices : public FormServices {
public:
    explicit FrameFormServices(CChildFrame& frame) : m_frame(frame) {}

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
    CChildFrame& m_frame;
};
