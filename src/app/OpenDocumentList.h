#pragma once
// The documents whose file name is taken in this run. Two files of the same name (without
// folder) cannot be open at once, because the log file and the save checks go by that name.
// The list compares the current names of its documents: each entry reads the name that its
// document keeps, so a document saved under a new name is found under that name. It owns
// nothing; a document leaves the list when its window closes (or when it is destroyed).

#include <string>
#include <vector>

class OpenDocumentList {
public:
    // True when a listed document has exactly this name (byte for byte, case-sensitive).
    bool IsDocumentOpen(const std::string& name) const;
    // Lists owner with the name it keeps in liveName, unless a listed document already has
    // that name. liveName must stay valid while owner is listed.
    void AddOpenDocument(const void* owner, const std::string& liveName);
    // Removes the first listed document with that name; nothing when there is none.
    void RemoveOpenDocument(const std::string& name);
    // Removes every entry of owner, for a document that goes away.
    void RemoveOwner(const void* owner);
    bool Contains(const void* owner) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }

private:
    struct OpenDocument {
        const void* owner;
        const std::string* name;
    };
    std::vector<OpenDocument> m_entries;
};
