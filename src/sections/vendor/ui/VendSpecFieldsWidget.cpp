/*
 * Edits a vector of strings that belongs to someone else. Places 0 and 1 hold the comments before
 * and behind the keyword line, and field k takes three more: its comment before at 2 + 3k, its
 * value at 3 + 3k and its comment behind at 4 + 3k. Load sets the array and FillList builds the
 * table from it; the handlers change the array and then emit fieldsEdited. The table's selection
 * decides whether the value box edits a field or holds the text of a new one, and m_bFieldSelected
 * keeps that state for the hooks of the value list.
 */
#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include "ui/CGenericForm.h"
#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/TarnoDialog.h"
#include "ui/forms/FieldRowSet.h"
#include "ui/forms/ValueList.h"
#include "ui/WrapLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fmt/printf.h>

#include <algorithm>

VendSpecFieldsWidget::VendSpecFieldsWidget(Host& host, const ControlIds& ids, QWidget* parent) : QWidget(parent)
{
    m_keyword = OneLine(Named(new QLineEdit(this), ids.keyword));
    auto* keywordComment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), ids.keywordComment);
    m_value = OneLine(Named(new QLineEdit(this), ids.value));
    m_list = Named(new QTableWidget(0, 2, this), ids.list);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Field No."), QStringLiteral("Field Value")});
    m_list->horizontalHeader()->resizeSection(0, 60);
    m_list->horizontalHeader()->resizeSection(1, 240);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_insert = Named(new QPushButton(QStringLiteral("Insert"), this), ids.insert);
    m_fieldComment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), ids.fieldComment);

    // Whatever the value box holds, the empty text too, is a new field on a click of Add; Enter
    // adds what was typed. A selected field is edited in the box: no new one then.
    ValueListHooks hooks;
    hooks.input = [this] {
        return !m_bFieldSelected && !m_value->text().isEmpty() ? ValueInput::Complete() : ValueInput{};
    };
    hooks.emptyAdds = true;
    // After Detach, or a Load with a null array, there is nothing to add to.
    hooks.canAdd = [this] { return m_pFields && !m_bFieldSelected; };
    hooks.add = [this](int) { return AddTypedField(); };
    hooks.clearInput = [this] { m_value->clear(); };
    hooks.remove = [this](int k) { DeleteField(k); };
    hooks.move = [this](int from, int to) { MoveField(from, to); };
    hooks.refill = [this] { FillList(); };
    m_values = new ValueList(host, m_list, {m_value},
                             {.add = ids.add, .remove = ids.remove, .moveUp = ids.moveUp, .moveDown = ids.moveDown},
                             std::move(hooks));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Entry Keyword"), this), 0, 0);
    grid->addWidget(m_keyword, 0, 1);
    grid->addWidget(keywordComment, 0, 2);
    grid->addWidget(new WrapLabel(QStringLiteral("Field Value (NOTE: In the EDS, this will appear as written here!)"), this),
                    1, 0, 1, 3);
    grid->addWidget(m_value, 2, 0, 1, 2);
    grid->addWidget(m_values->AddButton(), 2, 2);
    grid->addWidget(m_list, 3, 0, 1, 2);
    grid->addLayout(m_values->RowButtons({m_insert, m_fieldComment}), 3, 2);
    QWidget::setTabOrder(m_keyword, keywordComment);
    QWidget::setTabOrder(keywordComment, m_value);
    m_values->SetTabOrder({m_value, m_values->AddButton()});

    // On a form, each change is one act of the user (one step of the history): typing when its
    // text is finished, a button at once.
    using Kind = CGenericForm::Act::Kind;
    // The Act stands on the stack around the handler, so the signal the handler emits, and the
    // form's NoteEdit called from it, still fall within the act. When no parent of the control is
    // a CGenericForm, the Act does nothing and the handler simply runs.
    const auto act = [this](QWidget* control, Kind kind, void (VendSpecFieldsWidget::*handler)()) {
        return [this, control, kind, handler] {
            const CGenericForm::Act act(control, kind);
            (this->*handler)();
        };
    };
    // QLineEdit emits textEdited for the user's typing only, not for setText, so filling the boxes
    // from code does not count as an edit.
    connect(m_keyword, &QLineEdit::textEdited, this, act(m_keyword, Kind::Typing, &VendSpecFieldsWidget::EmitKeywordEdited));
    connect(m_value, &QLineEdit::textEdited, this, act(m_value, Kind::Typing, &VendSpecFieldsWidget::OnValueChanged));
    connect(m_insert, &QPushButton::clicked, this, act(m_insert, Kind::Click, &VendSpecFieldsWidget::OnInsertField));
    connect(keywordComment, &QPushButton::clicked, this,
            act(keywordComment, Kind::Click, &VendSpecFieldsWidget::OnKeywordComment));
    connect(m_fieldComment, &QPushButton::clicked, this,
            act(m_fieldComment, Kind::Click, &VendSpecFieldsWidget::OnFieldComment));
    // Choosing a row changes no data, so this handler runs without an Act.
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &VendSpecFieldsWidget::OnSelectionChanged);
    ShowNoSelection();
}

// An array of 8 strings gives (8 - 2) / 3 = 2 fields; a missing array, or one of fewer than 2
// strings, gives 0. The size is tested first because size() - 2 is unsigned and would wrap round
// to a huge number.
int VendSpecFieldsWidget::FieldCount() const
{
    return m_pFields && m_pFields->size() >= 2 ? static_cast<int>((m_pFields->size() - 2) / 3) : 0;
}

std::string VendSpecFieldsWidget::GetKeyword() const
{
    return FromUi(m_keyword->text());
}

int VendSpecFieldsWidget::SelectedField() const
{
    QList<QTableWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// The array is borrowed: it must outlive its use here, up to the next Load or Detach. The pointer
// is set before FillList, which reads it, and null gives an empty list.
void VendSpecFieldsWidget::Load(const std::string& keyword, std::vector<std::string>* fields)
{
    QSignalBlocker blockKeyword(m_keyword);
    QSignalBlocker blockValue(m_value);
    m_pFields = fields;
    m_keyword->setText(ToUi(keyword));
    FillList();
}

void VendSpecFieldsWidget::FillList()
{
    {
        QSignalBlocker block(m_list);
        m_list->clearContents();
        int count = FieldCount();
        m_list->setRowCount(count);
        for (int k = 0; k < count; ++k) {
            m_list->setItem(k, 0, new QTableWidgetItem(QString::fromStdString(fmt::sprintf("%u", k + 1))));
            m_list->setItem(k, 1, new QTableWidgetItem(ToUi((*m_pFields)[static_cast<size_t>(3 + 3 * k)])));
        }
    }
    // The list's signals were held while it was filled, so OnSelectionChanged did not run and the
    // state without a selection is set here.
    ShowNoSelection();
}

// Puts the value box back to taking a new field. The flag is cleared before UpdateButtons, because
// the input and canAdd hooks read it.
void VendSpecFieldsWidget::ShowNoSelection()
{
    QSignalBlocker block(m_value);
    m_fieldComment->setText(FieldRowSet::CommentCaption());
    m_fieldComment->setEnabled(false);
    m_insert->setEnabled(false);
    m_bFieldSelected = false;
    m_value->clear();
    m_values->UpdateButtons();
}

void VendSpecFieldsWidget::OnSelectionChanged()
{
    int k = SelectedField();
    if (k < 0) {
        ShowNoSelection();
        return;
    }
    QSignalBlocker block(m_value);
    m_fieldComment->setText(FieldRowSet::CommentCaption(k + 1));
    m_fieldComment->setEnabled(true);
    m_insert->setEnabled(true);
    // The text comes from the table cell, which OnValueChanged keeps equal to the array's value.
    m_value->setText(m_list->item(k, 1)->text());
    m_bFieldSelected = true;
    m_values->UpdateButtons();
}

void VendSpecFieldsWidget::OnValueChanged()
{
    int k = SelectedField();
    // With no field selected, the typed text is only a draft that waits for Add. FieldCount is 0
    // without an array, so the range test also covers a detached widget.
    if (!m_bFieldSelected || k < 0 || k >= FieldCount())
        return;
    m_list->item(k, 1)->setText(m_value->text());
    (*m_pFields)[static_cast<size_t>(3 + 3 * k)] = FromUi(m_value->text());
    emit fieldsEdited();
}

// The caller must have checked that m_pFields is not null. Growing the array to 2 keeps the first
// field from landing in the places of the keyword's comments.
std::vector<std::string>& VendSpecFieldsWidget::EditedFields()
{
    // Fields follow the two comments of the keyword line, which an array may still lack.
    if (m_pFields->size() < 2)
        m_pFields->resize(2);
    return *m_pFields;
}

int VendSpecFieldsWidget::AddTypedField()
{
    if (!m_pFields)
        return -1;
    std::vector<std::string>& fields = EditedFields();
    // A new field is its value between two empty comments. Added to an array of 2 strings it makes
    // 5, so FieldCount is 1 and the returned row is 0; -1 means that nothing was added.
    fields.insert(fields.end(), {std::string(), FromUi(m_value->text()), std::string()});
    emit fieldsEdited();
    return FieldCount() - 1;
}

void VendSpecFieldsWidget::DeleteField(int k)
{
    if (!m_pFields || k < 0 || k >= FieldCount())
        return;
    // Comments and value go together, or later fields would be read from the wrong places. In an
    // array of 8, deleting field 1 erases places 5 to 7 and leaves 5 strings.
    auto first = m_pFields->begin() + 2 + 3 * k;
    m_pFields->erase(first, first + 3);
    emit fieldsEdited();
}

void VendSpecFieldsWidget::MoveField(int from, int to)
{
    if (!m_pFields || std::min(from, to) < 0 || std::max(from, to) >= FieldCount())
        return;
    // A field moves with its comments.
    auto fields = m_pFields->begin() + 2;
    // The two fields change places, which is a move for neighbouring rows only: from 0 to 2, A B C
    // becomes C B A and not B C A.
    std::swap_ranges(fields + 3 * from, fields + 3 * from + 3, fields + 3 * to);
    emit fieldsEdited();
}

void VendSpecFieldsWidget::OnInsertField()
{
    int k = SelectedField();
    if (!m_pFields || k < 0 || k >= FieldCount())
        return;
    // Three empty strings go in front of the selected field's own three. With field 0 selected
    // they start at place 2, and the old field 0 becomes field 1.
    m_pFields->insert(m_pFields->begin() + 2 + 3 * k, 3, std::string());
    // Insert is not one of the value list's hooks, so the table is filled again here. That also
    // drops the selection, and another Insert needs a row chosen anew.
    FillList();
    emit fieldsEdited();
}

void VendSpecFieldsWidget::OnKeywordComment()
{
    if (!m_pFields)
        return;
    CommentDlg dialog(this);
    // An array without the two comments shows them as empty. It grows only after OK, through
    // EditedFields, so a Cancel leaves it as it was.
    dialog.m_strCommentBefore = m_pFields->size() >= 2 ? (*m_pFields)[0] : std::string();
    dialog.m_strCommentAfter = m_pFields->size() >= 2 ? (*m_pFields)[1] : std::string();
    dialog.m_strLabel = GetKeyword() + " =";
    // The pointer is tested again because Detach can be called while the dialog runs.
    if (dialog.DoModal() != IDOK || !m_pFields)
        return;
    std::vector<std::string>& fields = EditedFields();
    fields[0] = dialog.m_strCommentBefore;
    fields[1] = dialog.m_strCommentAfter;
    emit fieldsEdited();
}

void VendSpecFieldsWidget::OnFieldComment()
{
    int k = SelectedField();
    if (!m_pFields || k < 0 || k >= FieldCount())
        return;
    CommentDlg dialog(this);
    // For field 0 these are places 2 and 4, on either side of its value at 3.
    dialog.m_strCommentBefore = (*m_pFields)[static_cast<size_t>(2 + 3 * k)];
    dialog.m_strCommentAfter = (*m_pFields)[static_cast<size_t>(4 + 3 * k)];
    dialog.m_strLabel = "...,";
    // The array may have gone with its entry while the dialog was open.
    if (dialog.DoModal() != IDOK || !m_pFields || k >= FieldCount())
        return;
    (*m_pFields)[static_cast<size_t>(2 + 3 * k)] = dialog.m_strCommentBefore;
    (*m_pFields)[static_cast<size_t>(4 + 3 * k)] = dialog.m_strCommentAfter;
    emit fieldsEdited();
}
