/*
 * Answers a form's requests without a window: each call appends one line of text to requests, with
 * NameOf supplying the item names. ShowItem answers with the showAnswer field; the other answers
 * are fixed, so a form is told that no entry was added or removed.
 */
#include "ui/forms/RecordingFormServices.h"

#include "model/Section.h"

std::string RecordingFormServices::NameOf(const EDSItem& item)
{
    // An item that is neither a section nor an entry gets an empty name, which leaves its line
    // ending in a space.
    if (const auto* section = dynamic_cast<const Section*>(&item))
        return "[" + section->m_strSectionKeyword + "]";
    if (const auto* entry = dynamic_cast<const Entry*>(&item))
        return entry->GetKeyword();
    return {};
}

bool RecordingFormServices::ShowItem(EDSItem& item)
{
    requests.push_back("ShowItem " + NameOf(item));
    return showAnswer;
}

Entry* RecordingFormServices::AddEntries(Section& section, const std::string& keyword)
{
    // The keyword brings its own leading space, so an empty one leaves "AddEntries [File]" and
    // Class2 gives "AddEntries [File] Class2".
    requests.push_back("AddEntries " + NameOf(section) + (keyword.empty() ? "" : " " + keyword));
    return nullptr;
}

bool RecordingFormServices::RemoveEntry(Section& section, Entry& entry)
{
    requests.push_back("RemoveEntry " + NameOf(section) + " " + NameOf(entry));
    return false;
}

bool RecordingFormServices::RemovePortConnectionManager(const Entry& port)
{
    requests.push_back("RemovePortConnectionManager " + NameOf(port));
    return true;
}

void RecordingFormServices::EntryAdded(Section& section, Entry& entry)
{
    requests.push_back("EntryAdded " + NameOf(section) + " " + NameOf(entry));
}

void RecordingFormServices::InsertSection(Section& section)
{
    requests.push_back("InsertSection " + NameOf(section));
}

void RecordingFormServices::RelabelSection(Section& section, bool withEntries)
{
    requests.push_back("RelabelSection " + NameOf(section) + (withEntries ? " with entries" : ""));
}

void RecordingFormServices::RelabelEntry(Entry& entry)
{
    requests.push_back("RelabelEntry " + NameOf(entry));
}

void RecordingFormServices::SyncInternationalization()
{
    requests.push_back("SyncInternationalization");
}

void RecordingFormServices::ServiceDescriptionsChanged(Entry& classEntry, int index, bool added)
{
    // The index is written unchanged: index 2 with added false gives "ServiceDescriptionsChanged
    // Class1 2 deleted".
    requests.push_back("ServiceDescriptionsChanged " + NameOf(classEntry) + " " + std::to_string(index) +
                       (added ? " added" : " deleted"));
}
