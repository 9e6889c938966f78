#pragma once
// The form of [IO_Info]: the Default mask with its comments, the five connection lines of the
// standard or the Exa set, and the Input/Output entries of that set, which it adds through the
// window (tree items), opens in their own form, deletes and reorders, renumbering the rest.

#include "ui/forms/TypedForm.h"
#include "sections/dnet_io/IOInfoSection.h"

class IOEntriesGroup;
class IOMaskBoxes;

class IOInfoForm : public TypedForm<IOInfoSection> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1062;
    static constexpr int kDefaultMaskId = 1302;  // Poll; the other bits follow
    static constexpr int kDefaultCommentId = 1078;
    static constexpr int kListId = 1343;
    static constexpr int kAddId = 1344;
    static constexpr int kEditId = 1346;
    static constexpr int kDeleteId = 1345;

    IOInfoForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The set shown: Exa (true) or standard.
    bool Exa() const;
    // Drops the list row from on the row to (-1: below the last row), as a drag does.
    void DropRow(int from, int to);
    // A field of a connection line (PollInfo, StrobeInfoExa, ...): its control in the line grid,
    // in the line's set.
    FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const override;

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    IOMaskBoxes* m_default = nullptr;
    IOEntriesGroup* m_entries = nullptr;
};
