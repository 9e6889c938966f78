#include "sections/identity/ui/FileForm.h"

#include "app/CChildFrame.h"
#include "app/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "sections/identity/FileSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

enum class SetWhat { None, Date, Time };

// One text keyword of [File] with its edit, its Set button and its Comment button.
struct TextRow {
    FileKeyword keyword;
    const char* label;
    int editId;
    int setId;
    SetWhat set;
    // The question before Set changes the value; null: Set does not ask.
    const char* question;
    int commentId;
    // The Comment button is there only while the keyword has a value (the keyword is
    // absent without one, and so are its comments).
    bool optional;
    std::string FileEntry::*value;
};

constexpr std::array<TextRow, 7> kTextRows = {{
    {FK_DescText, "File Description Text", FileForm::kDescTextId, 0, SetWhat::None, nullptr, 1039, false,
     &FileEntry::m_strDescText},
    {FK_CreateDate, "File Creation Date", FileForm::kCreateDateId, FileForm::kSetCreateDateId, SetWhat::Date,
     "Do you really want to change the File Creation Date?", 1040, false, &FileEntry::m_strCreateDate},
    {FK_CreateTime, "File Creation Time", FileForm::kCreateTimeId, FileForm::kSetCreateTimeId, SetWhat::Time,
     "Do you really want to change the File Creation Time?", 1041, false, &FileEntry::m_strCreateTime},
    {FK_ModDate, "Last Modification Date", FileForm::kModDateId, FileForm::kSetModDateId, SetWhat::Date, nullptr,
     FileForm::kModDateCommentId, true, &FileEntry::m_strModDate},
    {FK_ModTime, "Last Modification Time", FileForm::kModTimeId, FileForm::kSetModTimeId, SetWhat::Time, nullptr,
     FileForm::kModTimeCommentId, true, &FileEntry::m_strModTime},
    {FK_Revision, "EDS Revision", FileForm::kRevisionId, 0, SetWhat::None, nullptr, 1044, false,
     &FileEntry::m_strRevision},
    {FK_HomeURL, "Home URL", FileForm::kHomeURLId, 0, SetWhat::None, nullptr, FileForm::kHomeURLCommentId, true,
     &FileEntry::m_strHomeURL},
}};

constexpr std::array<const char*, 3> kExcludeWords = {"NONE", "WRITE", "READ_WRITE"};

}  // namespace

FileForm::FileForm(CTARNODoc& doc, CChildFrame* frame, QWidget* parent) : CGenericForm(doc, frame, parent)
{
    setObjectName(QStringLiteral("FileForm"));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("[File] Section"), this), 0, 0, 1, 3);
    auto* header = Named(new QPushButton(QStringLiteral("Comment"), this), kHeaderCommentId);
    grid->addWidget(header, 0, 3);
    connect(header, &QPushButton::clicked, this, Guarded("FileForm::OnComment", [this] {
        if (FileEntry* entry = Entry())
            EditComments(entry->m_headerComments.before, entry->m_headerComments.behind, "[File]");
    }));

    int line = 1;
    for (int row = 0; row < static_cast<int>(kTextRows.size()); ++row, ++line) {
        const TextRow& text = kTextRows[static_cast<size_t>(row)];
        grid->addWidget(new QLabel(QString::fromLatin1(text.label), this), line, 0);
        auto* edit = Named(new QLineEdit(this), text.editId);
        grid->addWidget(edit, line, 1);
        connect(edit, &QLineEdit::textEdited, this, Guarded("FileForm::OnChange", [this, row] { OnChangeText(row); }));
        if (text.set != SetWhat::None) {
            auto* set = Named(new QPushButton(QStringLiteral("Set"), this), text.setId);
            grid->addWidget(set, line, 2);
            connect(set, &QPushButton::clicked, this, Guarded("FileForm::OnSet", [this, row] { OnSet(row); }));
        }
        auto* comment = Named(new QPushButton(QStringLiteral("Comment"), this), text.commentId);
        grid->addWidget(comment, line, 3);
        connect(comment, &QPushButton::clicked, this,
                Guarded("FileForm::OnComment", [this, keyword = text.keyword] { OnComment(keyword); }));
    }

    m_exclude = Named(new QCheckBox(QStringLiteral("Exclude"), this), kExcludeBoxId);
    m_excludeList = Named(new QComboBox(this), kExcludeListId);
    for (const char* word : kExcludeWords)
        m_excludeList->addItem(QString::fromLatin1(word));
    m_excludeList->setEnabled(false);
    auto* excludeComment = Named(new QPushButton(QStringLiteral("Comment"), this), kExcludeCommentId);
    grid->addWidget(m_exclude, line, 0);
    grid->addWidget(m_excludeList, line, 1);
    grid->addWidget(excludeComment, line, 3);
    connect(m_exclude, &QCheckBox::clicked, this, Guarded("FileForm::OnExclude", [this] { OnExclude(); }));
    connect(m_excludeList, &QComboBox::activated, this, Guarded("FileForm::OnSelChangeExclude", [this] {
        StoreControls();
        NoteEdit();
    }));
    connect(excludeComment, &QPushButton::clicked, this,
            Guarded("FileForm::OnComment", [this] { OnComment(FK_Exclude); }));

    auto* safety = Named(new QGroupBox(QStringLiteral("Safety specific"), this), kSafetyGroupId);
    auto* safetyRow = new QHBoxLayout(safety);
    safetyRow->addWidget(Named(new QLabel(QStringLiteral("EDS File CRC"), safety), kCRCLabelId));
    auto* crc = Named(new QLineEdit(safety), kCRCId);
    crc->setReadOnly(true);
    safetyRow->addWidget(crc);
    auto* crcComment = Named(new QPushButton(QStringLiteral("Comment"), safety), kCRCCommentId);
    safetyRow->addWidget(crcComment);
    connect(crcComment, &QPushButton::clicked, this,
            Guarded("FileForm::OnComment", [this] { OnComment(FK_EDSFileCRC); }));

    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(safety);
    layout->addStretch();
}

bool FileForm::ShowsItem(const EDSItem& item) const
{
    return item.IsSection() && item.GetSectionKind() == kSectionKindFile && dynamic_cast<const FileSection*>(&item);
}

EDSItem* FileForm::EditedItemOf(EDSItem& item)
{
    return static_cast<FileSection&>(item).GetFileEntry();
}

FileEntry* FileForm::Entry() const
{
    return dynamic_cast<FileEntry*>(m_pItem);
}

std::string FileForm::Today()
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

std::string FileForm::TimeNow()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
}

void FileForm::LoadControls()
{
    FileEntry* entry = Entry();
    for (const TextRow& text : kTextRows) {
        const std::string value = entry ? entry->*text.value : std::string();
        Control<QLineEdit>(text.editId)->setText(ToUi(value));
        if (text.optional)
            Control<QWidget>(text.commentId)->setEnabled(!value.empty());
    }
    Control<QLineEdit>(kCRCId)->setText(entry ? ToUi(entry->m_strEDSFileCRC) : QString());
    const int exclude = entry ? entry->m_nExclude : -1;
    const bool excluded = exclude >= 0 && exclude < static_cast<int>(kExcludeWords.size());
    m_exclude->setChecked(excluded);
    m_excludeList->setCurrentIndex(excluded ? exclude : 0);
    m_excludeList->setEnabled(excluded);
    Control<QWidget>(kExcludeCommentId)->setEnabled(excluded);
    const bool safety = GetDocument()->m_bSafety;
    for (int id : {kSafetyGroupId, kCRCLabelId, kCRCId, kCRCCommentId})
        Control<QWidget>(id)->setEnabled(safety);
}

void FileForm::StoreControls()
{
    FileEntry* entry = Entry();
    if (!entry)
        return;
    for (const TextRow& text : kTextRows)
        entry->*text.value = FromUi(Control<QLineEdit>(text.editId)->text());
    entry->m_nExclude = m_exclude->isChecked() ? m_excludeList->currentIndex() : -1;
    GetDocument()->m_strDescription = entry->m_strDescText;
    UpdateDocumentTitle();
}

void FileForm::OnChangeText(int row)
{
    FileEntry* entry = Entry();
    if (!entry)
        return;
    StoreControls();
    const TextRow& text = kTextRows[static_cast<size_t>(row)];
    if (text.optional) {
        const bool present = !(entry->*text.value).empty();
        Control<QWidget>(text.commentId)->setEnabled(present);
        if (!present)
            entry->m_comments[text.keyword] = CommentPair();
    }
    NoteEdit();
}

void FileForm::OnSet(int row)
{
    const TextRow& text = kTextRows[static_cast<size_t>(row)];
    if (text.question && GetHost().ShowMessage(text.question, MB_YESNO) != IDYES)
        return;
    if (!Entry())
        return;
    Control<QLineEdit>(text.editId)->setText(QString::fromStdString(text.set == SetWhat::Date ? Today() : TimeNow()));
    OnChangeText(row);
}

void FileForm::OnExclude()
{
    FileEntry* entry = Entry();
    if (!entry)
        return;
    const bool excluded = m_exclude->isChecked();
    m_excludeList->setEnabled(excluded);
    Control<QWidget>(kExcludeCommentId)->setEnabled(excluded);
    if (!excluded)
        entry->m_comments[FK_Exclude] = CommentPair();
    m_excludeList->setCurrentIndex(0);
    StoreControls();
    NoteEdit();
}

void FileForm::OnComment(FileKeyword keyword)
{
    FileEntry* entry = Entry();
    if (!entry)
        return;
    CommentPair& comments = entry->m_comments[keyword];
    EditComments(comments.before, comments.behind, std::string(FileEntry::KeywordName(keyword)) + " = ...;");
}
