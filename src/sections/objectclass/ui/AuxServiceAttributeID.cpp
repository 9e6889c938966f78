/*
 * Edits the attribute ids that belong to one service, directly in the field set behind
 * m_pFieldSet, where three strings (text, comment before, comment behind) form a field. Field 1 is
 * the service code, so table row r is field r + 2 and its strings start at 3 * (r + 1). The caller
 * sets m_pFieldSet and m_nMode before the dialog is run. The mode decides which controls work and
 * whether rows are shown. After a change of the fields, FillRows rebuilds the table and ShowNoRow
 * resets selection, edit and buttons.
 */
#include "sections/objectclass/ui/AuxServiceAttributeID.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/forms/ValueList.h"
#include "editors/ui/EditorControls.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/Host.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The strings of triple n (from 1) of a field set.
std::string& Text(EDSComplexDataFieldSets& set, int n)
{
    // Field 2 has its text at index 3 and its comments at 4 and 5; n must lie between 1 and
    // GetCount(). The reference is good only until strings are added or removed.
    return set.Strings()[static_cast<size_t>(3 * n - 3)];
}
std::string& Before(EDSComplexDataFieldSets& set, int n)
{
    return set.Strings()[static_cast<size_t>(3 * n - 2)];
}
std::string& Behind(EDSComplexDataFieldSets& set, int n)
{
    return set.Strings()[static_cast<size_t>(3 * n - 1)];
}

}  // namespace

AuxServiceAttributeID::AuxServiceAttributeID(Host& host, QWidget* parent) : TarnoDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Service - Edit Associate Attribute IDs"));
    m_group = Named(new QGroupBox(QStringLiteral("Service ID: 0x.....       "), this), kGroupId);
    m_mode = new QButtonGroup(this);
    // The button ids are the Mode values, which OnModeChange receives and the layout uses as grid
    // rows.
    AddRadio(m_mode, m_group, QStringLiteral("non-attribute specific service ID code"), kCodeOnlyId,
             ServiceFields::kCodeOnly);
    AddRadio(m_mode, m_group,
             QStringLiteral("associates every attribute listed in the Class_Attributes/Instance_Attributes list"),
             kEveryAttributeId, ServiceFields::kEveryAttribute);
    AddRadio(m_mode, m_group, QStringLiteral("associates specific attribute IDs"), kListedAttributesId,
             ServiceFields::kListedAttributes);
    m_codeComment = Named(new QPushButton(QStringLiteral("Service ID Comment"), m_group), kCodeCommentId);
    m_attribute = Named(new QLineEdit(m_group), kAttributeId);
    m_rows = std::make_unique<FieldList>(m_group, FieldList::Ids{kListId, 0, kInsertId, kCommentId},
                                         QStringLiteral("Attribute ID"), 220);

    // A selected id is edited in place in the id edit: then nothing is typed for Add.
    ValueListHooks hooks;
    // An empty ValueInput stands for nothing typed, whether the edit is blank or shows the id of
    // the selected row.
    hooks.input = [this] {
        if (m_rows->SelectedRow() >= 0 || m_attribute->text().trimmed().isEmpty())
            return ValueInput{};
        return ValueInput::Complete();
    };
    // The same edit serves new and selected ids, so adding needs the listed mode and no selected
    // row.
    hooks.canAdd = [this] { return m_nMode == ServiceFields::kListedAttributes && m_rows->SelectedRow() < 0; };
    hooks.add = [this](int) { return AddTyped(); };
    hooks.notAdded = [this](const ValueInput&) {
        m_host.MessageBox("Attribtue ID is not a valid positive number.", "Error", MB_OK | MB_ICONSTOP, IDOK);
    };
    hooks.clearInput = [this] { m_attribute->clear(); };
    hooks.remove = [this](int row) { DeleteRow(row); };
    hooks.move = [this](int from, int to) { MoveRow(from, to); };
    hooks.refill = [this] {
        FillRows();
        ShowNoRow();
    };
    m_values = new ValueList(m_host, m_rows->list, {m_attribute},
                             {.add = kAddId, .remove = kDeleteId, .moveUp = kMoveUpId, .moveDown = kMoveDownId},
                             std::move(hooks));

    auto* grid = new QGridLayout(m_group);
    // The modes 0 to 2 fill the grid rows 0 to 2, so the comment button starts at row 3.
    for (QAbstractButton* radio : m_mode->buttons())
        grid->addWidget(radio, m_mode->id(radio), 0, 1, 2);
    grid->addWidget(m_codeComment, 3, 0, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Attribute ID"), m_group), 4, 0);
    grid->addWidget(m_attribute, 5, 0);
    grid->addWidget(m_values->AddButton(), 5, 1);
    grid->addWidget(m_rows->list, 6, 0);
    grid->addLayout(m_values->RowButtons({m_rows->insert, m_rows->comment}), 6, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_group, 1);
    layout->addLayout(MakeOkCancelColumn());
    m_values->SetTabOrder({m_codeComment, m_attribute, m_values->AddButton()});

    connect(m_mode, &QButtonGroup::idClicked, this, [this](int mode) { OnModeChange(mode); });
    connect(m_rows->insert, &QPushButton::clicked, this, [this] { OnInsert(); });
    connect(m_rows->comment, &QPushButton::clicked, this, [this] { OnRowComment(); });
    connect(m_codeComment, &QPushButton::clicked, this, [this] { OnCodeComment(); });
    connect(m_rows->list, &QTableWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    // After the list's own answer to a new selection (made first), which enables Delete.
    connect(m_rows->list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowRowButtons(); });
    // textEdited comes from the user's typing and not from setText or clear, so showing an id in
    // the edit does not write it back.
    connect(m_attribute, &QLineEdit::textEdited, this, [this] { OnAttributeEdited(); });
}


void AuxServiceAttributeID::OnInitDialog()
{
    // A set without a single field has no code to show, and the calls below would index past its
    // strings.
    if (!m_pFieldSet || m_pFieldSet->GetCount() < 1)
        return;
    m_group->setTitle(QStringLiteral("Service ID: ") + ToUi(Text(*m_pFieldSet, 1)));
    CheckRadio(m_mode, m_nMode);
    if (m_nMode == ServiceFields::kCodeOnly) {
        // The code alone carries no comments of its own: its field does.
        Before(*m_pFieldSet, 1).clear();
        Behind(*m_pFieldSet, 1).clear();
    }
    m_rows->list->setEnabled(m_nMode != ServiceFields::kCodeOnly);
    m_codeComment->setEnabled(m_nMode != ServiceFields::kCodeOnly);
    FillRows();
    ShowNoRow();
}

void AuxServiceAttributeID::FillRows()
{
    std::vector<QString> texts;
    // With a code and the ids 1 and 3, GetCount() is 3 and the rows show "1" and "3". In
    // kEveryAttribute the one row is the "*".
    if (m_pFieldSet && m_nMode != ServiceFields::kCodeOnly)
        for (int n = 2; n <= m_pFieldSet->GetCount(); ++n)
            texts.push_back(ToUi(Text(*m_pFieldSet, n)));
    // Field 1 is the code: the ids are fields 2 and on.
    m_rows->Fill(texts, 2);
}

void AuxServiceAttributeID::ShowNoRow()
{
    m_rows->ClearSelection();
    // Without a selected row the edit is free for a new id, which only the listed mode accepts.
    m_attribute->clear();
    const bool listed = m_nMode == ServiceFields::kListedAttributes;
    m_attribute->setEnabled(listed);
    ShowRowButtons();
}

void AuxServiceAttributeID::ShowRowButtons()
{
    // This must come first: the loop below overrules what it enabled, because the "*" must stay
    // the only element behind the code.
    m_values->UpdateButtons();
    if (m_nMode == ServiceFields::kEveryAttribute)
        for (QPushButton* button : {m_values->DeleteButton(), m_values->MoveUpButton(), m_values->MoveDownButton()})
            button->setEnabled(false);
}

void AuxServiceAttributeID::OnModeChange(int mode)
{
    // A click on the button already chosen arrives here too and must not disturb the fields. The
    // range test makes the casts below valid.
    if (!m_pFieldSet || mode == m_nMode || mode < ServiceFields::kCodeOnly ||
        mode > ServiceFields::kListedAttributes)
        return;
    // Needs the old mode, so m_nMode changes only afterwards; FillRows and ShowNoRow then read the
    // new one. Listed ids are dropped by the change and do not return when the user switches back.
    ServiceFields::ChangeMode(*m_pFieldSet, static_cast<ServiceFields::Mode>(m_nMode),
                              static_cast<ServiceFields::Mode>(mode));
    m_nMode = mode;
    m_rows->list->setEnabled(mode != ServiceFields::kCodeOnly);
    m_codeComment->setEnabled(mode != ServiceFields::kCodeOnly);
    FillRows();
    ShowNoRow();
}

int AuxServiceAttributeID::AddTyped()
{
    // -1 means that nothing was added; otherwise the result is the new row.
    if (!m_pFieldSet || m_nMode != ServiceFields::kListedAttributes)
        return -1;
    const std::string text = FromUi(m_attribute->text());
    if (!ServiceFields::IsValidAttributeId(text)) {
        m_host.MessageBox("Attribtue ID is not a valid positive number.", "Error", MB_OK | MB_ICONSTOP, IDOK);
        return -1;
    }
    m_pFieldSet->AddItem(text, "", "");
    // Field 1 is the code: row 0 is field 2.
    return m_pFieldSet->GetCount() - 2;
}

void AuxServiceAttributeID::DeleteRow(int row)
{
    // The smallest row stands for field 2, so the service code cannot be deleted.
    if (!m_pFieldSet || m_nMode == ServiceFields::kEveryAttribute || row < 0 || row + 2 > m_pFieldSet->GetCount())
        return;
    auto& strings = m_pFieldSet->Strings();
    // Row 1 is field 3, the strings 6 to 8; the id goes together with its comments.
    const auto first = strings.begin() + 3 * (row + 1);
    strings.erase(first, first + 3);
}

void AuxServiceAttributeID::MoveRow(int from, int to)
{
    if (!m_pFieldSet || std::min(from, to) < 0 || std::max(from, to) + 2 > m_pFieldSet->GetCount())
        return;
    // An id moves with its comments.
    auto& strings = m_pFieldSet->Strings();
    // From 0 to 1 exchanges the strings 3 to 5 with 6 to 8. The two ranges stay apart as long as
    // from and to differ.
    std::swap_ranges(strings.begin() + 3 * (from + 1), strings.begin() + 3 * (from + 2), strings.begin() + 3 * (to + 1));
}

void AuxServiceAttributeID::OnInsert()
{
    const int row = m_rows->SelectedRow();
    if (!m_pFieldSet || row < 0 || row + 2 > m_pFieldSet->GetCount())
        return;
    auto& strings = m_pFieldSet->Strings();
    // An empty field goes in front of the selected one: with row 0 it starts at string 3, and the
    // former first id becomes row 1. The new row is not selected afterwards; its id is typed once
    // the user selects it.
    strings.insert(strings.begin() + 3 * (row + 1), 3, std::string());
    FillRows();
    ShowNoRow();
}

bool AuxServiceAttributeID::EditComments(std::string& before, std::string& behind, const std::string& label)
{
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = before;
    dialog.m_strCommentAfter = behind;
    dialog.m_strLabel = label;
    // The caller's strings are written only after OK, so a cancelled edit leaves both comments
    // untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    before = dialog.m_strCommentBefore;
    behind = dialog.m_strCommentAfter;
    return true;
}

void AuxServiceAttributeID::OnRowComment()
{
    // No selection is row -1 and gives n = 1, the service code, which the test for n < 2 keeps
    // out.
    const int n = m_rows->SelectedRow() + 2;
    if (!m_pFieldSet || n < 2 || n > m_pFieldSet->GetCount())
        return;
    EditComments(Before(*m_pFieldSet, n), Behind(*m_pFieldSet, n), "...,");
}

void AuxServiceAttributeID::OnCodeComment()
{
    if (!m_pFieldSet || m_pFieldSet->GetCount() < 1)
        return;
    // The code's comments are the strings 1 and 2; the label shows the code with a comma, such as
    // "0x0E,".
    EditComments(Before(*m_pFieldSet, 1), Behind(*m_pFieldSet, 1), Text(*m_pFieldSet, 1) + ",");
}

void AuxServiceAttributeID::OnSelectionChanged()
{
    const int row = m_rows->SelectedRow();
    // A row with no field behind it is treated like no selection.
    if (row < 0 || !m_pFieldSet || row + 2 > m_pFieldSet->GetCount()) {
        ShowNoRow();
        return;
    }
    m_rows->ShowSelection(m_nMode != ServiceFields::kEveryAttribute);
    m_attribute->setText(ToUi(Text(*m_pFieldSet, row + 2)));
    ShowRowButtons();
}

void AuxServiceAttributeID::OnAttributeEdited()
{
    const int row = m_rows->SelectedRow();
    if (row < 0 || !m_pFieldSet || row + 2 > m_pFieldSet->GetCount())
        return;
    const std::string text = FromUi(m_attribute->text());
    // Runs at each keystroke. For "0x1F" the steps "0", "0x" and "0x1" all pass, since a bare
    // prefix counts as a number. When "12" becomes "12x", the box appears and the set keeps "12",
    // while the edit still shows what was typed.
    if (!ServiceFields::IsValidAttributeId(text)) {
        m_host.ShowMessage("Please enter a valid positive number");
        return;
    }
    // Only the text of the field is replaced; its two comments stay.
    Text(*m_pFieldSet, row + 2) = text;
    // Changes this one row instead of calling FillRows and ShowNoRow, which would clear the
    // selection and the edit while the user is typing.
    m_rows->SetRowText(row, ToUi(text));
}
