#pragma once
// What the model knows of the document it works in: the section table, the network type and
// Safety flag, the vendor id for default names, the modified flag and the host. The document
// of the application (CTARNODoc) builds on it with loading, checking and saving.

#include "model/Host.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class EDSItem;
class Entry;
class Section;

class EDSDocument {
public:
    explicit EDSDocument(Host& host);
    virtual ~EDSDocument();
    EDSDocument(const EDSDocument&) = delete;
    EDSDocument& operator=(const EDSDocument&) = delete;

    Host& GetHost() const { return *m_pHost; }

    // The first section of that kind and instance number, or null.
    Section* FindSection(int kind, int instance = 0) const;
    // Every section of that kind ([Connection Manager] and each [Connection ManagerN]), in
    // table order.
    std::span<const std::unique_ptr<Section>> SectionsOfKind(int kind) const;
    // A section of the table written under name (compared without regard to case) other than
    // except, or null. The end comment's name is never written, so it is never found.
    Section* FindSectionByName(std::string_view name, const Section* except = nullptr) const;
    // Puts a section into the table, sorted by section kind and then instance number; a
    // section of equal kind and instance goes after the ones present. Returns it.
    Section* InsertSection(std::unique_ptr<Section> section);
    // Removes and destroys a section of the table; false when it is not there.
    bool RemoveSection(Section* section);
    // Gives a section a new name. Once a section is in the table its name changes only
    // through here, so that the lookup by name follows it.
    void RenameSection(Section& section, std::string name);

    // Every edit marks the document modified; each call also counts as an edit, after which
    // the sections' entry lookups index their lists anew (an edit may have renumbered entries).
    void SetModifiedFlag(bool modified = true)
    {
        ++m_nEditCount;
        if (m_bModified == modified)
            return;
        m_bModified = modified;
        OnModifiedChanged();
    }
    bool IsModified() const { return m_bModified; }
    uint64_t GetEditCount() const { return m_nEditCount; }

    // The entries that refer to target: those of its link list in their order, each once, then
    // those that name it by keyword in a field kept as text. Deleting target leaves them
    // pointing at nothing, so the user sees them first.
    std::vector<const Entry*> Referrers(const Entry& target) const;

    // Called just before a section or entry of this document is destroyed, so that whatever
    // remembers it (a form, the copy buffer, a list row) can drop it.
    virtual void OnItemDestroyed(EDSItem* item) {}
    // Called when the modified flag changes, so that the window can show it.
    virtual void OnModifiedChanged() {}

    // Keeps a text that a reader read into the items of this document (their fields are places
    // in it, see FieldString) for as long as the document lives; a text kept already is kept
    // once. Null keeps nothing.
    void KeepText(std::shared_ptr<const void> text);

    // Sorted by section kind, then instance number.
    std::vector<std::unique_ptr<Section>> m_sections;
    // -1 not set, 0 CompoNet, 1 ControlNet, 2 DeviceNet, 3 EtherNet/IP, 4 Generic.
    int m_nEDSType = -1;
    bool m_bSafety = false;

    // The vendor id of default keywords and section names: the VendCode of [Device] as it is
    // now, 0 without one.
    int GetVendorID() const;

private:
    void AddToNameIndex(Section& section);
    void RemoveFromNameIndex(const Section& section);

    Host* m_pHost;
    bool m_bModified = false;
    // Every section of the table under its name in upper case, and the key each is filed
    // under (its name when it was filed).
    std::unordered_multimap<std::string, Section*> m_sectionsByName;
    std::unordered_map<const Section*, std::string> m_nameKeys;
    uint64_t m_nEditCount = 0;
    std::vector<std::shared_ptr<const void>> m_keptTexts;
};
