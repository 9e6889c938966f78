#pragma once
// The form of [File]: every keyword in its own row, written straight into the section's
// FileEntry, the window title following the description, "Set" buttons for today's date and
// the current time of the host's clock, and a Comment button per keyword.

#include "ui/forms/TypedForm.h"
#include "sections/identity/FileSection.h"


class FileForm : public TypedForm<FileSection, FileEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1038;
    static constexpr int kDescTextId = 1005;
    static constexpr int kCreateDateId = 1006;
    static constexpr int kCreateTimeId = 1007;
    static constexpr int kModDateId = 1008;
    static constexpr int kModTimeId = 1009;
    static constexpr int kRevisionId = 1010;
    static constexpr int kHomeURLId = 1011;
    static constexpr int kSetCreateDateId = 1383;
    static constexpr int kSetCreateTimeId = 1384;
    static constexpr int kSetModDateId = 1301;
    static constexpr int kSetModTimeId = 1302;
    static constexpr int kModDateCommentId = 1042;
    static constexpr int kModTimeCommentId = 1043;
    static constexpr int kHomeURLCommentId = 1045;
    static constexpr int kExcludeBoxId = 1354;
    static constexpr int kExcludeListId = 1012;
    static constexpr int kExcludeCommentId = 1046;
    static constexpr int kSafetyGroupId = 1762;
    static constexpr int kCRCLabelId = 1763;
    static constexpr int kCRCId = 1765;
    static constexpr int kCRCCommentId = 1764;

    FileForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    FileEntry* EditedOf(FileSection& section) override;
    void LoadControls() override;
    void StoreControls() override;
    void OnRowEdited(int id) override { StoreControls(); }

private:
    // Set of the date or time edit id: after its question (null: none), today or now.
    void OnSet(int editId, const char* question);
};
