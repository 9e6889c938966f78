/*
 * Dialog for the list of associated object paths and the comments of their keyword. It works
 * directly on the section behind m_pSection: adding, removing, moving and commenting change the
 * section at once and set m_bChanged. The ValueList drives the buttons and the table through the
 * hooks set up in the constructor, and FillList rebuilds the table from the section. Without a
 * section the list stays empty and those actions change nothing.
 */
#include "sections/ethernetip/ui/AdditionalTimeSync.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/EntryTable.h"
#include "ui/forms/ValueList.h"
#include "editors/EPathValues.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/TextUtil.h"
#include "sections/ethernetip/TimeSyncClassSection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// An interface object's path: logical segments, padded.
constexpr uint16_t kLinkPathOptions = EPathOptions::kLogical | EPathOptions::kPadded;

}  // namespace

AdditionalTimeSync::AdditionalTimeSync(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Associated Interface Objects"));
    m_path = Named(new QLineEdit(this), kPathId);
    m_list = EntryTable::Make(this, kListId, {{QStringLiteral("Associated Object"), 60}, {QStringLiteral("Object Path"), 120}});
    QPushButton* pathEdit = MakeButton(QStringLiteral("Create/Decode Path"), kPathEditId);
    QPushButton* comment = MakeButton(QStringLiteral("Comment"), kCommentId);
    comment->setMinimumHeight(comment->fontMetrics().lineSpacing() * 2 + 12);

    // The paths are numbered by their place: their order is the user's.
    ValueListHooks hooks;
    // Input of blanks only counts as no input. The trimming is for this test; the path is added as
    // typed.
    hooks.input = [this] {
        return Trim(FromUi(m_path->text())).empty() ? ValueInput{} : ValueInput::Complete();
    };
    hooks.add = [this](int) {
        // The path is the one typed, or the one the path editor put into the edit.
        m_strPath = FromUi(m_path->text());
        // Without a section there is no row to report, hence -1; otherwise the result is the row
        // of the new path, so a third path gives 2.
        if (!m_pSection)
            return -1;
        auto& paths = m_pSection->m_associatedInterfaceObjects;
        paths.push_back(m_strPath);
        m_bChanged = true;
        return static_cast<int>(paths.size()) - 1;
    };
    // Edit and m_strPath are emptied together, so that the path just added does not remain in
    // either.
    hooks.clearInput = [this] {
        m_path->clear();
        m_strPath.clear();
    };
    hooks.remove = [this](int row) {
        // The row is checked against the section's list, since that is what the erase works on.
        if (!m_pSection || row >= static_cast<int>(m_pSection->m_associatedInterfaceObjects.size()))
            return;
        auto& paths = m_pSection->m_associatedInterfaceObjects;
        paths.erase(paths.begin() + row);
        m_bChanged = true;
    };
    hooks.move = [this](int from, int to) {
        // Testing the larger of the two rows covers the upper bound for both.
        if (!m_pSection || std::max(from, to) >= static_cast<int>(m_pSection->m_associatedInterfaceObjects.size()))
            return;
        auto& paths = m_pSection->m_associatedInterfaceObjects;
        // The two paths change places; the others keep theirs. For neighbouring rows this is a
        // move by one.
        std::swap(paths[static_cast<size_t>(from)], paths[static_cast<size_t>(to)]);
        m_bChanged = true;
    };
    hooks.refill = [this] { FillList(); };
    // The hooks are moved into the ValueList and may not be used here afterwards. They capture
    // this, so they rely on the dialog being alive when they are called.
    m_values = new ValueList(host, m_list, {m_path}, {.add = kAddId, .remove = kDeleteId, .moveUp = kMoveUpId,
                                                       .moveDown = kMoveDownId}, std::move(hooks));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("AssociatedInterfaceObjects"), this), 0, 0);
    grid->addWidget(m_path, 1, 0);
    grid->addWidget(m_values->AddButton(), 1, 1);
    grid->addWidget(pathEdit, 2, 0, Qt::AlignLeft);
    grid->addWidget(m_list, 3, 0);
    grid->addLayout(m_values->RowButtons({comment}), 3, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(MakeOkCancelColumn());
    m_values->SetTabOrder({m_path, m_values->AddButton(), pathEdit});

    connect(pathEdit, &QPushButton::clicked, this, [this] { OnEditPath(); });
    connect(comment, &QPushButton::clicked, this, [this] { OnComment(); });
}

void AdditionalTimeSync::OnInitDialog()
{
    // A path set in m_strPath before the dialog opens appears in the edit.
    m_path->setText(ToUi(m_strPath));
    FillList();
}

void AdditionalTimeSync::FillList()
{
    // Rebuilding the table would otherwise send its change signals as if the user had edited it.
    const QSignalBlocker quiet(m_list);
    m_list->clearContents();
    m_list->setRowCount(0);
    if (!m_pSection)
        return;
    const auto& paths = m_pSection->m_associatedInterfaceObjects;
    m_list->setRowCount(static_cast<int>(paths.size()));
    for (int row = 0; row < static_cast<int>(paths.size()); ++row) {
        // The number shown is the place counted from 1, so it changes with the order and is not
        // stored.
        m_list->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        m_list->setItem(row, 1, new QTableWidgetItem(ToUi(paths[static_cast<size_t>(row)])));
    }
}

void AdditionalTimeSync::OnEditPath()
{
    // The editor starts from what is typed now, which m_strPath may not hold yet. The edit is
    // updated only when EditLinkPath reports success.
    m_strPath = FromUi(m_path->text());
    if (AuxPathDlg::EditLinkPath(m_host, "Link Path", kLinkPathOptions, m_strPath, this))
        m_path->setText(ToUi(m_strPath));
}

void AdditionalTimeSync::OnComment()
{
    if (!m_pSection)
        return;
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = m_pSection->m_keywordComments.before;
    dialog.m_strCommentAfter = m_pSection->m_keywordComments.behind;
    dialog.m_strLabel = "...,";
    // Anything but OK leaves the section's comments and m_bChanged as they were.
    if (dialog.DoModal() != IDOK)
        return;
    m_strPath = FromUi(m_path->text());
    m_pSection->m_keywordComments.before = dialog.m_strCommentBefore;
    m_pSection->m_keywordComments.behind = dialog.m_strCommentAfter;
    // Set on every OK, even if both comment texts are the same as before.
    m_bChanged = true;
}

