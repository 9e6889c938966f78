/*
 * Shows and edits the FileEntry of a FileSection through two tables of rows, one for the general
 * keywords and one for the CRC of a Safety EDS. The rows bind controls to the entry's fields and
 * comments, and the constructor lays them out before it connects the Set buttons they declare.
 * After a row is edited, StoreControls carries a changed description over to the document and its
 * title. The Set buttons lead to OnSet, which reads the host's clock and hands the text to
 * EditRowText.
 */
#include "sections/identity/ui/FileForm.h"
#include "model/QuestionDefault.h"

#include "document/CTARNODoc.h"
#include "model/ItemChanges.h"
#include "sections/identity/FileSection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <array>
#include <ctime>
#include <optional>

namespace {

using Row = FieldRow<FileEntry>;

// The comments of keyword, in the comment editor labelled "<keyword> = ...;".
CommentBinding<FileEntry> KeywordComments(FileKeyword keyword)
{
    // The label is put together from FileEntry's own keyword name, so a name "DescText" gives
    // "DescText = ...;" and the table rows need not spell it again.
    return Bind::Comments(&FileEntry::m_comments, keyword, std::string(FileEntry::KeywordName(keyword)) + " = ...;");
}

// The modification date, time and home page are written only with a value.
const Row kRows[] = {
    {.label = "[File] Section", .kind = FieldKind::Heading, .commentId = FileForm::kHeaderCommentId,
     .comments = Bind::Comments(&FileEntry::m_headerComments, "[File]")},
    {.label = "File Description Text", .id = FileForm::kDescTextId, .commentId = 1039,
     .text = Bind::String(&FileEntry::m_strDescText), .comments = KeywordComments(FK_DescText)},
    {.label = "File Creation Date", .id = FileForm::kCreateDateId, .commentId = 1040,
     .button = {"Set", FileForm::kSetCreateDateId}, .text = Bind::Text(&FileEntry::m_strCreateDate),
     .comments = KeywordComments(FK_CreateDate)},
    {.label = "File Creation Time", .id = FileForm::kCreateTimeId, .commentId = 1041,
     .button = {"Set", FileForm::kSetCreateTimeId}, .text = Bind::Text(&FileEntry::m_strCreateTime),
     .comments = KeywordComments(FK_CreateTime)},
    {.label = "Last Modification Date", .id = FileForm::kModDateId, .commentId = FileForm::kModDateCommentId,
     .button = {"Set", FileForm::kSetModDateId}, .optional = true, .text = Bind::Text(&FileEntry::m_strModDate),
     .comments = KeywordComments(FK_ModDate)},
    {.label = "Last Modification Time", .id = FileForm::kModTimeId, .commentId = FileForm::kModTimeCommentId,
     .button = {"Set", FileForm::kSetModTimeId}, .optional = true, .text = Bind::Text(&FileEntry::m_strModTime),
     .comments = KeywordComments(FK_ModTime)},
    {.label = "EDS Revision", .id = FileForm::kRevisionId, .commentId = 1044,
     .text = Bind::Text(&FileEntry::m_strRevision), .comments = KeywordComments(FK_Revision)},
    {.label = "Home URL", .id = FileForm::kHomeURLId, .commentId = FileForm::kHomeURLCommentId, .optional = true,
     .text = Bind::String(&FileEntry::m_strHomeURL), .comments = KeywordComments(FK_HomeURL)},
    // Exclude = NONE, WRITE or READ_WRITE, absent while the box is off.
    {.label = "Exclude", .kind = FieldKind::Choice, .id = FileForm::kExcludeListId,
     .commentId = FileForm::kExcludeCommentId, .switchId = FileForm::kExcludeBoxId,
     .flag = {[](const FileEntry& entry) { return entry.m_nExclude >= 0 && entry.m_nExclude <= 2; },
              [](FileEntry& entry, bool on) { entry.m_nExclude = on ? 0 : -1; }},
     .choice = {[](const FileEntry& entry) { return entry.m_nExclude >= 0 && entry.m_nExclude <= 2 ? entry.m_nExclude : 0; },
                [](FileEntry& entry, int index) { entry.m_nExclude = index; }},
     .comments = KeywordComments(FK_Exclude), .items = {"NONE", "WRITE", "READ_WRITE"}},
};

// The CRC a save of a Safety EDS computes: shown, never typed.
const Row kSafetyRows[] = {
    {.label = "EDS File CRC", .kind = FieldKind::ReadOnly, .id = FileForm::kCRCId, .labelId = FileForm::kCRCLabelId,
     .commentId = FileForm::kCRCCommentId, .text = Bind::Shown(&FileEntry::m_strEDSFileCRC),
     .comments = KeywordComments(FK_EDSFileCRC),
     .enabled = [](const FileEntry&, const CTARNODoc& doc) { return doc.m_bSafety; }},
};

}  // namespace

FileForm::FileForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindFile}), parent)
{
    setObjectName(QStringLiteral("FileForm"));
    // The grid has no parent yet; addLayout below gives it to the form's own layout. The grid of
    // the Safety group is installed on its box straight away by its constructor.
    auto* grid = new QGridLayout;
    AddRows(grid, this, kRows);
    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), this), kSafetyGroupId);
    AddRows(new QGridLayout(safety), safety, kSafetyRows);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(safety);
    layout->addStretch();

    // Replacing a creation date or time needs the user's consent, so these two pass a question;
    // the modification pair passes null and acts at once.
    ActOnClick(kSetCreateDateId, "FileForm::OnSet",
            [this] { OnSet(kCreateDateId, "Do you really want to change the File Creation Date?"); });
    ActOnClick(kSetCreateTimeId, "FileForm::OnSet",
            [this] { OnSet(kCreateTimeId, "Do you really want to change the File Creation Time?"); });
    ActOnClick(kSetModDateId, "FileForm::OnSet", [this] { OnSet(kModDateId, nullptr); });
    ActOnClick(kSetModTimeId, "FileForm::OnSet", [this] { OnSet(kModTimeId, nullptr); });
}

FileEntry* FileForm::EditedOf(FileSection& section)
{
    return section.GetFileEntry();
}

void FileForm::LoadControls()
{
    // The group box follows the document's m_bSafety whenever the controls are loaded. Qt disables
    // the children of a disabled box with it, which agrees with the enabled rule in kSafetyRows.
    Control<QWidget>(kSafetyGroupId)->setEnabled(GetDocument()->m_bSafety);
}

void FileForm::StoreControls()
{
    // The comparison keeps an edit of another row from touching the document: after a change of
    // Home URL both descriptions are still equal and the method returns here.
    FileEntry* entry = EditedItem();
    if (!entry || GetDocument()->m_strDescription == entry->m_strDescText)
        return;
    // The description is the document's too (the window title shows it).
    SetDocumentDescription(*GetDocument(), entry->m_strDescText);
    UpdateDocumentTitle();
}

void FileForm::OnSet(int editId, const char* question)
{
    // A null question skips the message box by short-circuit. The default button is the second,
    // No, and an answer other than IDYES leaves the old value.
    if (question && GetHost().ShowMessage(question, MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    if (!EditedItem())
        return;
    // The host's clock, as a new file's dates and a save's ModDate take it.
    const std::optional<std::tm> now = GetHost().LocalNow();
    if (!now) {
        GetHost().ShowError("The date and time of this computer cannot be read.", 0);
        return;
    }
    // The edit id alone decides the format: kSetModTimeId calls OnSet with kModTimeId, which is
    // neither date id, so date is false and TimeText is written. A further date row would have to
    // be named here.
    const bool date = editId == kCreateDateId || editId == kModDateId;
    EditRowText(editId, date ? FileEntry::DateText(*now) : FileEntry::TimeText(*now));
}
