#include "sections/vendor/ui/VendSpecFieldsWidget.h"

#include "app/CGenericForm.h"
#include "app/CommentDlg.h"
#include "app/Cp1252Text.h"
#include "app/TarnoDialog.h"
#include "app/forms/FieldRowSet.h"
#include "app/WrapLabel.h"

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

VendSpecFieldsWidget::VendSpecFieldsWidget(const ControlIds& ids, QWidget* parent) : QWidget(parent)
{
    m_keyword = OneLine(Named(new QLineEdit(this), ids.keyword));
    auto* keywordComment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), ids.keywordComment);
    m_value = OneLine(Named(new QLineEdit(this), ids.value));
    m_add = Named(new QPushButton(QStringLiteral("Add"), this), ids.add);
    m_add->setDefault(true);
    m_list = Named(new QTableWidget(0, 2, this), ids.list);
    m_list->setHorizontalHeaderLabels({QStringLiteral("Field No."), QStringLiteral("Field Value")});
    m_list->horizontalHeader()->resizeSection(0, 60);
    m_list->horizontalHeader()->resizeSection(1, 240);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_delete = Named(new QPushButton(QStringLiteral("Delete"), this), ids.remove);
    m_insert = Named(new QPushButton(QStringLiteral("Insert"), this), ids.insert);
    m_fieldComment = Named(new QPushButton(FieldRowSet::CommentCaption(), this), ids.fieldComment);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Entry Keyword"), this), 0, 0);
    grid->addWidget(m_keyword, 0, 1);
    grid->addWidget(keywordComment, 0, 2);
    grid->addWidget(new WrapLabel(QStringLiteral("Field Value (NOTE: In the EDS, this will appear as written here!)"), this),
                    1, 0, 1, 3);
    grid->addWidget(m_value, 2, 0, 1, 2);
    grid->addWidget(m_add, 2, 2);
    grid->addWidget(m_list, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_delete);
    buttons->addWidget(m_insert);
    buttons->addWidget(m_fieldComment);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 2);

    // On a form, each change is one act of the user (one step of the history): typing when its
    // text is finished, a button at once.
    using Kind = CGenericForm::Act::Kind;
    const auto act = [this](QWidget* control, Kind kind, void (VendSpecFieldsWidget::*handler)()) {
        return [this, control, kind, handler] { CGenericForm::RunAsAct(control, kind, [&] { (this->*handler)(); }); };
    };
    connect(m_keyword, &QLineEdit::textEdited, this, act(m_keyword, Kind::Typing, &VendSpecFieldsWidget::EmitKeywordEdited));
    connect(m_value, &QLineEdit::textEdited, this, act(m_value, Kind::Typing, &VendSpecFieldsWidget::OnValueChanged));
    connect(m_add, &QPushButton::clicked, this, act(m_add, Kind::Click, &VendSpecFieldsWidget::OnAddField));
    connect(m_delete, &QPushButton::clicked, this, act(m_delete, Kind::Click, &VendSpecFieldsWidget::OnDeleteField));
    connect(m_insert, &QPushButton::clicked, this, act(m_insert, Kind::Click, &VendSpecFieldsWidget::OnInsertField));
    connect(keywordComment, &QPushButton::clicked, this,
            act(keywordComment, Kind::Click, &VendSpecFieldsWidget::OnKeywordComment));
    connect(m_fieldComment, &QPushButton::clicked, this,
            act(m_fieldComment, Kind::Click, &VendSpecFieldsWidget::OnFieldComment));
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &VendSpecFieldsWidget::OnSelectionChanged);
    ShowNoSelection();
}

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
    ShowNoSelection();
}

void VendSpecFieldsWidget::ShowNoSelection()
{
    QSignalBlocker block(m_value);
    m_fieldComment->setText(FieldRowSet::CommentCaption());
    m_fieldComment->setEnabled(false);
    m_delete->setEnabled(false);
    m_insert->setEnabled(false);
    m_bFieldSelected = false;
    m_value->clear();
    m_add->setEnabled(true);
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
    m_delete->setEnabled(true);
    m_insert->setEnabled(true);
    m_value->setText(m_list->item(k, 1)->text());
    m_bFieldSelected = true;
    m_add->setEnabled(false);
}

void VendSpecFieldsWidget::OnValueChanged()
{
    int k = SelectedField();
    if (!m_bFieldSelected || k < 0 || k >= FieldCount())
        return;
    m_list->item(k, 1)->setText(m_value->text());
    (*m_pFields)[static_cast<size_t>(3 + 3 * k)] = FromUi(m_value->text());
    emit fieldsEdited();
}

std::vector<std::string>& VendSpecFieldsWidget::EditedFields()
{
    // Fields follow the two comments of the keyword line, which an array may still lack.
    if (m_pFields->size() < 2)
        m_pFields->resize(2);
    return *m_pFields;
}

void VendSpecFieldsWidget::OnAddField()
{
    if (!m_pFields)
        return;
    std::vector<std::string>& fields = EditedFields();
    fields.insert(fields.end(), {std::string(), FromUi(m_value->text()), std::string()});
    FillList();
    emit fieldsEdited();
    m_value->setFocus();
}

void VendSpecFieldsWidget::OnDeleteField()
{
    int k = SelectedField();
    if (!m_pFields || k < 0 || k >= FieldCount())
        return;
    auto first = m_pFields->begin() + 2 + 3 * k;
    m_pFields->erase(first, first + 3);
    FillList();
    emit fieldsEdited();
}

void VendSpecFieldsWidget::OnInsertField()
{
    int k = SelectedField();
    if (!m_pFields || k < 0 || k >= FieldCount())
        return;
    m_pFields->insert(m_pFields->begin() + 2 + 3 * k, 3, std::string());
    FillList();
    emit fieldsEdited();
}

void VendSpecFieldsWidget::OnKeywordComment()
{
    if (!m_pFields)
        return;
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = m_pFields->size() >= 2 ? (*m_pFields)[0] : std::string();
    dialog.m_strCommentAfter = m_pFields->size() >= 2 ? (*m_pFields)[1] : std::string();
    dialog.m_strLabel = GetKeyword() + " =";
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
