#pragma once
// The form of an Input, Output, InputExa or OutputExa entry of [IO_Info]: its seven fields with
// their comments, the mask as five boxes, and for the Exa entries the parameters and
// assemblies that Size and Connection Path may name. Create/Decode Path opens the path editor.
//
// What the user edits is stored at once; every edit also stores Size and Connection Path as
// the form takes them: cut at the first blank (Size) or before " -" (Connection Path), and a
// reference to an offered entry in that entry's letter case.

#include "ui/forms/TypedForm.h"
#include "sections/dnet_io/IOInfoEntry.h"

class IOMaskBoxes;
class QComboBox;

class IOInfoEntryForm : public TypedForm<IOInfoEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 1085;
    static constexpr int kKeywordCommentId = 1086;
    static constexpr int kNameId = 1398;
    static constexpr int kHelpId = 1397;
    static constexpr int kSizeId = 1393;
    static constexpr int kSignificantBitsId = 1394;
    static constexpr int kPathId = 1395;
    static constexpr int kPathButtonId = 1654;
    static constexpr int kPathSizeId = 1396;
    static constexpr int kNameCommentId = 1087;
    static constexpr int kHelpCommentId = 1088;
    static constexpr int kSizeCommentId = 1089;
    static constexpr int kSignificantBitsCommentId = 1090;
    static constexpr int kPathCommentId = 1091;
    static constexpr int kPathSizeCommentId = 1092;
    static constexpr int kMaskCommentId = 1093;
    // The boxes of bits 0 (Poll) to 4 (Mult).
    static constexpr std::array<int, 5> kMaskIds = {1399, 1402, 1400, 1401, 1403};

    IOInfoEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;
    // Size and Connection Path into the entry.
    void StoreControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;

private:
    void OnReferenceEdited();
    void OnMaskClicked(int bit, bool on);
    void OnCreateDecodePath();

    QComboBox* m_size = nullptr;
    QComboBox* m_path = nullptr;
    IOMaskBoxes* m_mask = nullptr;
};
