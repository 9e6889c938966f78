/*
 * Runs a modal dialog that edits one rack record through the private copy m_copy. One table drives
 * it: the constructor makes a grid line for each table row, OnInitDialog copies the record and
 * shows its texts, and ReadControls walks the same table to bring the edits back. The Comment
 * buttons write into m_copy as well, so the caller's record stays as it was until accept assigns
 * the whole copy to it. m_pRecord and m_strLabel have to be set before the dialog is run.
 */
#include "sections/misc/ui/EditRackDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/forms/FieldRowSet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The lines of a rack record: label, edit (0 for the reserved fields), Comment button, the
// place of its comments and the text it holds.
struct RackLine {
    const char* label;
    int editId;
    int commentId;
    RackRecord::Place place;
    std::string RackRecord::*text;
};

// The order here is the order on screen. A null text marks the line without a value: the
// constructor gives it the disabled edits, and the loops that load and read the texts skip it.
const std::array<RackLine, 7> kLines = {{
    {"Vendor ID", EditRackDlg::kVendorID, 1194, RackRecord::kVendorID, &RackRecord::m_strVendorID},
    {"Product Type", EditRackDlg::kProductType, 1195, RackRecord::kProductType, &RackRecord::m_strProductType},
    {"Product Code", EditRackDlg::kProductCode, 1196, RackRecord::kProductCode, &RackRecord::m_strProductCode},
    {"Major Revision", EditRackDlg::kMajorRevision, 1197, RackRecord::kMajorRevision, &RackRecord::m_strMajorRevision},
    {"Minor Revision", EditRackDlg::kMinorRevision, 1198, RackRecord::kMinorRevision, &RackRecord::m_strMinorRevision},
    {"Reserved", 0, 1210, RackRecord::kReserved, nullptr},
    {"Legal Slots", EditRackDlg::kLegalSlots, 1199, RackRecord::kLegalSlots, &RackRecord::m_strLegalSlots},
}};

// The three reserved fields: always empty.
constexpr std::array<int, 3> kReservedIds = {1026, 1208, 1209};

}  // namespace

EditRackDlg::EditRackDlg(QWidget* parent) : TarnoDialog(parent)
{
    setWindowTitle(QStringLiteral("Edit Rack Entry"));
    auto* grid = new QGridLayout;
    m_label = Named(new QLabel(this), kLabelId);
    grid->addWidget(m_label, 0, 0, 1, 2);
    auto* keywordComment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), kKeywordCommentId);
    grid->addWidget(keywordComment, 0, 2);
    // m_strLabel is read at the click, not here, because the caller sets it after construction.
    // For "Rack2" the comment dialog is labelled "Rack2 =".
    connect(keywordComment, &QPushButton::clicked, this,
            [this] { EditComments(m_copy.m_keywordComments, m_strLabel + " ="); });
    int line = 1;
    for (const RackLine& rack : kLines) {
        grid->addWidget(new QLabel(QString::fromLatin1(rack.label), this), line, 0);
        if (rack.text) {
            grid->addWidget(Named(new QLineEdit(this), rack.editId), line, 1);
        } else {
            auto* reserved = new QHBoxLayout;
            for (int id : kReservedIds) {
                auto* edit = Named(new QLineEdit(this), id);
                edit->setEnabled(false);
                reserved->addWidget(edit);
            }
            grid->addLayout(reserved, line, 1);
        }
        auto* comment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), rack.commentId);
        grid->addWidget(comment, line, 2);
        const RackRecord::Place place = rack.place;
        connect(comment, &QPushButton::clicked, this, [this, place] { EditComments(m_copy.m_comments[place], "...,"); });
        ++line;
    }
    grid->addWidget(
        new QLabel(QStringLiteral("(NOTE: Syntax: <Slot0>,<Slot1>,<Slot2>,...,<SlotN> (for example: 1,2,3))"), this),
        line, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());
    resize(520, 0);
}

void EditRackDlg::OnInitDialog()
{
    // Without a record the dialog still opens, on a default copy.
    if (m_pRecord)
        m_copy = *m_pRecord;
    m_label->setText(ToUi(m_strLabel));
    for (const RackLine& rack : kLines)
        if (rack.text)
            Control<QLineEdit>(rack.editId)->setText(ToUi(m_copy.*rack.text));
}

void EditRackDlg::ReadControls()
{
    for (const RackLine& rack : kLines)
        if (rack.text)
            m_copy.*rack.text = FromUi(Control<QLineEdit>(rack.editId)->text());
}

// comments refers into m_copy, so even comments accepted here are lost when the rack dialog itself
// is cancelled. A cancel of the comment dialog returns before anything is written.
void EditRackDlg::EditComments(CommentPair& comments, const std::string& label)
{
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = comments.before;
    dialog.m_strCommentAfter = comments.behind;
    dialog.m_strLabel = label;
    if (dialog.DoModal() != IDOK)
        return;
    ReadControls();
    comments.before = dialog.m_strCommentBefore;
    comments.behind = dialog.m_strCommentAfter;
}

void EditRackDlg::accept()
{
    if (m_pRecord) {
        // The edits are read last and the copy is then assigned in one step, texts and comments
        // together. Without a record OK only closes the dialog.
        ReadControls();
        *m_pRecord = m_copy;
    }
    TarnoDialog::accept();
}
