#pragma once
// What a form asks of the window it is shown in, and the only way it asks: show another item's
// form, add or remove entries (with every question and upkeep of the item commands), show a
// section it made, relabel items in the tree, keep [Internationalization] in step after entries went or took other
// numbers, and the icon folder the application remembers. Boxes go through the host of the
// form's document, never through the window.
//
// The document window implements it; a form made without a window (in a test) gets
// RecordingFormServices, which keeps what was asked.

#include <string>

class EDSItem;
class Entry;
class Section;

class FormServices {
public:
    virtual ~FormServices() = default;

    // Shows item in its form and selects it in the tree, as a click in the tree does, after
    // the form being left was stored (and checked, with the ErrorCheck setting); the form then
    // shown takes the keyboard focus. False when leaving the current form was refused.
    virtual bool ShowItem(EDSItem& item) = 0;

    // The add-entry dialog for section, then the entries it asks for (keyword: the [IO_Info]
    // qualifier "Standard" or "Exa", else empty). The tree and the form shown learn of them.
    // Answers the last entry added, or null.
    virtual Entry* AddEntries(Section& section, const std::string& keyword) = 0;
    // Takes entry out of section and its node out of the tree, as a step of the document's
    // history (the form's open step, or one of its own); the step owns the entry until the
    // history drops it. False when nothing was removed. Renumbering the rest and keeping
    // [Internationalization] in step are the caller's, where its section needs them.
    virtual bool RemoveEntry(Section& section, Entry& entry) = 0;
    // Before a PortN of [Port] is removed: the [Connection ManagerN] of its N goes with it, as
    // Delete Item does it (its question, and its refusal while that section holds a default
    // safety ConnectionN). False when the PortN must stay; true also when there is no such
    // section.
    virtual bool RemovePortConnectionManager(const Entry& port) = 0;

    // The form added entry to section itself (without the add-entry dialog): the step records
    // it as added (the form's open step, which touched the section before, or one of its own),
    // and the tree shows it under the section's node in its place.
    virtual void EntryAdded(Section& section, Entry& entry) = 0;

    // A section the form made (as the connection form makes [Connection Manager] for a default
    // safety connection) is recorded as added by the step, and gets its node in the tree, with
    // its entries.
    virtual void InsertSection(Section& section) = 0;
    // The tree labels section again and, withEntries, every entry of it; then sorts them.
    virtual void RelabelSection(Section& section, bool withEntries) = 0;
    // The tree labels entry again.
    virtual void RelabelEntry(Entry& entry) = 0;
    // Entries were removed or renumbered: [Internationalization] drops its entries whose item
    // is gone, follows the new numbers, and the tree shows it so.
    virtual void SyncInternationalization() = 0;
    // A Service_DescriptionN record of classEntry was added at index (added) or the record at
    // index was deleted: the translations of the records follow them in [Internationalization],
    // the translation of a deleted record goes, and the tree shows it so.
    virtual void ServiceDescriptionsChanged(Entry& classEntry, int index, bool added) = 0;

    // The full path of the icon the user imported last, in any window ("" before the first),
    // and the folder that was current when the latest document was made.
    virtual std::string LastIconPath() const = 0;
    virtual void SetLastIconPath(const std::string& path) = 0;
    virtual std::string DocumentDirectory() const = 0;
};
