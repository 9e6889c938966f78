#pragma once
// The services of a form made without a window: every request is kept, in order, as one line
// ("ShowItem Class2", "AddEntries [Device Classification]" ...), and nothing in the document is
// changed by them. Tests hand one to a form and read what it asked; the form base makes one for
// a form given none.

#include "ui/forms/FormServices.h"

#include <string>
#include <vector>

class RecordingFormServices : public FormServices {
public:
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
    std::string LastIconPath() const override { return lastIconPath; }
    void SetLastIconPath(const std::string& path) override { lastIconPath = path; }
    std::string DocumentDirectory() const override { return documentDirectory; }

    // The name of an item in the lines: "[Name]" for a section, the keyword of an entry.
    static std::string NameOf(const EDSItem& item);

    std::vector<std::string> requests;
    // What ShowItem answers.
    bool showAnswer = true;
    std::string lastIconPath;
    std::string documentDirectory;
};
