#pragma once
// The form of a SelectionN block of [Variant_IO_Info]: the selection value (mirrored in the
// EndSelection value), the block's Default mask and connection lines of the standard or the
// Exa set, its Input/Output entries, which are no tree items and live here alone (added through
// the add-entry dialog, edited in the Input/Output edit dialog, deleted and reordered with the
// rest renumbered), its vendor-specific entries, and the comments of its lines.

#include "ui/forms/TypedForm.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"

#include <memory>

class Entry;
class EntryListPanel;
class IOEntriesGroup;
class IOMaskBoxes;

class VariantIOInfoEntryForm : public TypedForm<VariantIOInfoEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 1413;
    static constexpr int kSelectionValueId = 1497;
    static constexpr int kSelectionCommentId = 1414;
    static constexpr int kDefaultMaskId = 1354;  // Poll; the other bits follow
    static constexpr int kDefaultCommentId = 1416;
    static constexpr int kListId = 1010;
    static constexpr int kAddId = 1474;
    static constexpr int kEditId = 1475;
    static constexpr int kDeleteId = 1476;
    static constexpr int kVendorListId = 1502;
    static constexpr int kVendorAddId = 1503;
    static constexpr int kVendorEditId = 1504;
    static constexpr int kVendorDeleteId = 1505;
    static constexpr int kEndSelectionValueId = 1500;
    static constexpr int kEndSelectionCommentId = 1478;

    VariantIOInfoEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);
    ~VariantIOInfoEntryForm() override;

    // The set shown: Exa (true) or standard.
    bool Exa() const;
    // Drops the entry list's row from on the row to (-1: below the last row), as a drag does.
    void DropRow(int from, int to);

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;
    void OnRowEdited(int id) override;

private:
    void OnAddEntries(bool exa);
    void OnEditEntry(Entry& entry);
    void OnEditVendorEntry(Entry& entry);
    // Takes entry out of the block's body within the step being made; false when it is not there.
    bool TakeFromBody(Section& body, Entry& entry);
    // The block's body, or null.
    IOInfoSection* Body() const;

    IOMaskBoxes* m_default = nullptr;
    IOEntriesGroup* m_entries = nullptr;
    std::unique_ptr<EntryListPanel> m_vendor;
};
