#include "app/CGenericForm.h"

#include "app/CommentDlg.h"
#include "app/Cp1252Text.h"
#include "app/FormFactory.h"
#include "document/CTARNODoc.h"
#include "model/EDSSTRINGIData.h"
#include "model/Section.h"
#include "sections/forms/RecordingFormServices.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <vector>

CGenericForm::CGenericForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : QWidget(parent), m_pDocument(&doc), m_rows(std::make_unique<FieldRowSet>(*this))
{
    if (!services) {
        m_pOwnServices = std::make_unique<RecordingFormServices>();
        services = m_pOwnServices.get();
    }
    m_pServices = services;
}

CGenericForm::~CGenericForm() = default;

Host& CGenericForm::GetHost() const
{
    return m_pDocument->GetHost();
}

void CGenericForm::SetDocumentModified()
{
    m_pDocument->SetModifiedFlag(true);
}

void CGenericForm::UpdateDocumentTitle()
{
    m_pDocument->GetDocumentHost().SetTitle(*m_pDocument, m_pDocument->TitleText());
}

void CGenericForm::OnInitialUpdate()
{
    // The mouse wheel scrolls the form; it changes the value of a list only when the user
    // works in that list. A list passed on the way would otherwise take a new value unseen.
    for (QWidget* control : findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control)) {
            control->setFocusPolicy(Qt::StrongFocus);
            control->installEventFilter(this);
        }
    if (GetHost().Settings().toolTips == 0)
        return;
    for (QWidget* control : findChildren<QWidget*>())
        if (IsControl(*control))
            control->setToolTip(QString::fromLatin1(kNoHelpText));
}

bool CGenericForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Wheel || !control || control->hasFocus() || !control->parentWidget())
        return QWidget::eventFilter(watched, event);
    // The parents of the control get the wheel, the nearest first, as if the control were not
    // there: one of them (the form's scroll area) takes it.
    auto* wheel = static_cast<QWheelEvent*>(event);
    for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        const QPointF at = parent->mapFromGlobal(wheel->globalPosition());
        QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                           wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        passed.ignore();
        QCoreApplication::sendEvent(parent, &passed);
        if (passed.isAccepted() || parent == this)
            break;
    }
    return true;
}

bool CGenericForm::IsControl(const QObject& widget)
{
    bool isId = false;
    widget.objectName().toInt(&isId);
    return isId;
}

void CGenericForm::EnableControlsForItem(bool hasItem)
{
    if (hasItem) {
        for (QWidget* control : m_disabledWithoutItem)
            if (control)
                control->setEnabled(true);
        m_disabledWithoutItem.clear();
        return;
    }
    for (QWidget* control : findChildren<QWidget*>())
        if (IsControl(*control) && !control->testAttribute(Qt::WA_ForceDisabled)) {
            control->setEnabled(false);
            m_disabledWithoutItem.emplace_back(control);
        }
}

void CGenericForm::SetToolTipReason(QWidget* control, const char* reason)
{
    if (!control)
        return;
    if (reason)
        control->setToolTip(QString::fromLatin1(reason));
    else
        control->setToolTip(GetHost().Settings().toolTips != 0 ? QString::fromLatin1(kNoHelpText) : QString());
}

bool CGenericForm::ShowItem(EDSItem* item)
{
    if (item && !ShowsItem(*item))
        item = nullptr;
    m_pHintItem = item;
    m_pItem = item ? EditedItemOf(*item) : nullptr;
    ReloadControls();
    return item != nullptr;
}

void CGenericForm::OnUpdate(EDSItem* hint)
{
    if (hint && hint == m_pHintItem)
        ReloadControls();
}

void CGenericForm::ReloadControls()
{
    // Only the form and its controls are held. What lives inside a control (the model of a
    // list or combo box, the text of an edit, a header) keeps its signals: through them the
    // control learns what it has to show, and held they would leave it showing the old rows
    // and texts.
    {
        std::vector<QObject*> held = {this};
        for (QWidget* control : findChildren<QWidget*>())
            if (IsControl(*control))
                held.push_back(control);
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(held.size());
        for (QObject* object : held)
            blockers.emplace_back(object);
        m_rows->Load(m_pItem);
        LoadControls();
        ShowTextsFromStart(*this);
    }
    ApplyRowRules();
    m_bEdited = false;
}

QWidget* CGenericForm::MakeScrollPage()
{
    auto* page = new QWidget;
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return page;
}

void CGenericForm::StoreAllRows()
{
    if (m_pItem)
        m_rows->StoreAll(*m_pItem);
}

void CGenericForm::ApplyRowRules()
{
    m_rows->ApplyRules(m_pItem, *m_pDocument);
}

void CGenericForm::CommitForm()
{
    if (!m_bEdited)
        return;
    m_bEdited = false;
    if (m_pItem)
        StoreControls();
}

void CGenericForm::NoteEdit()
{
    m_bEdited = true;
    SetDocumentModified();
}

void CGenericForm::RowEdited(const FieldRowSet::Row& row)
{
    if (!m_pItem)
        return;
    m_rows->Store(row, *m_pItem);
    AfterRowEdit(row.id);
}

void CGenericForm::RowSwitched(const FieldRowSet::Row& row)
{
    auto* toggle = qobject_cast<QAbstractButton*>(row.labelWidget);
    if (!m_pItem || !toggle)
        return;
    const bool on = toggle->isChecked();
    if (row.setFlag)
        row.setFlag(*m_pItem, on);
    if (!on)
        FieldRowSet::DropComments(row, *m_pItem);
    m_rows->LoadRow(row, m_pItem);
    AfterRowEdit(row.switchId);
}

void CGenericForm::RowMarked(const FieldRowSet::Row& row)
{
    auto* mark = qobject_cast<QAbstractButton*>(row.markBox);
    if (!m_pItem || !mark)
        return;
    if (row.setMarked)
        row.setMarked(*m_pItem, mark->isChecked());
    AfterRowEdit(row.mark.id);
}

void CGenericForm::AfterRowEdit(int id)
{
    OnRowEdited(id);
    NoteEdit();
    ApplyRowRules();
}

void CGenericForm::EditRowComments(const FieldRowSet::Row& row)
{
    if (!m_pItem || !row.comments)
        return;
    const CommentRef comments = row.comments(*m_pItem);
    EditComments(*comments.before, *comments.behind, row.commentLabel ? row.commentLabel(*m_pItem) : std::string());
}

void CGenericForm::EditRowText(int id, const std::string& text)
{
    const FieldRowSet::Row* row = m_rows->Find(id);
    if (!row || !m_rows->SetText(id, ToUi(text)))
        return;
    RowEdited(*row);
}

bool CGenericForm::EditComments(std::string& before, std::string& behind, const std::string& label)
{
    if (!m_pItem)
        return false;
    const EDSItem* edited = m_pItem;
    CommentDlg dialog(this);
    dialog.m_strCommentBefore = before;
    dialog.m_strCommentAfter = behind;
    dialog.m_strLabel = label;
    // The comments belong to the item: when it is gone (or another is shown) they are too.
    if (dialog.DoModal() != IDOK || m_pItem != edited)
        return false;
    StoreControls();
    before = dialog.m_strCommentBefore;
    behind = dialog.m_strCommentAfter;
    NoteEdit();
    return true;
}

void CGenericForm::OnItemDestroyed(EDSItem* item)
{
    if (!item)
        return;
    ForgetItem(item);
    if (m_pItem != item && m_pHintItem != item)
        return;
    // Shown or edited, the item goes with the form's whole state: nothing of it stays on
    // screen, and no edit can reach it.
    m_pItem = nullptr;
    m_pHintItem = nullptr;
    ReloadControls();
}

void CGenericForm::ReleaseItem()
{
    m_pItem = nullptr;
    m_pHintItem = nullptr;
}

void CGenericForm::UpdateItemInTree()
{
    auto* entry = dynamic_cast<Entry*>(m_pItem);
    if (!entry)
        return;
    CommitForm();
    bool descriptive = GetHost().Settings().optionDispDescNames == 1;
    if (descriptive)
        Services().RelabelEntry(*entry);
    // The first linked entry that translates an item (it answers the item's kind) takes the name.
    for (Entry* linked : entry->m_links) {
        if (!linked || linked->IsSection() || linked->GetTranslatedKind() == 0)
            continue;
        linked->m_strName = entry->GetName();
        if (descriptive)
            for (const auto& section : m_pDocument->m_sections)
                if (section && section->IndexOfEntry(linked) >= 0)
                    Services().RelabelSection(*section, true);
        break;
    }
}

void CGenericForm::SyncInternationalizationSection(Entry* selection)
{
    // The block of the selection learns of each translation that goes with the removed entry:
    // only translations answer a selection number.
    if (selection) {
        for (const auto& section : m_pDocument->m_sections) {
            for (int i = 0; const Entry* entry = section ? section->GetEntry(i) : nullptr; ++i) {
                if (entry->IsVendorSpecific() || EntryKindValueOf(entry->GetTranslatedKind()) == EntryKindValue(1))
                    continue;
                if (entry->m_links.empty() && entry->GetSelectionNumber() != 0 &&
                    entry->GetSelectionNumber() == selection->m_nNumber)
                    selection->ReleaseIntlEntry();
            }
        }
    }
    Services().SyncInternationalization();
}

bool CGenericForm::EditSTRINGI(EDSSTRINGIData* value, const std::string& fieldName, const std::string& corresponding,
                               int showCorresponding)
{
    if (!value)
        return false;
    const FormFactory::STRINGIEditor& editor = FormFactory::Standard().GetSTRINGIEditor();
    if (!editor)
        return false;
    EDSSTRINGIData working = *value;
    if (!editor(this, working, "Edit " + fieldName, corresponding, showCorresponding != 0))
        return false;
    *value = std::move(working);
    SetDocumentModified();
    return true;
}

int CompareListItemData(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

QWidget* CGenericForm::FieldControl(std::string_view name) const
{
    return m_rows->ControlOfLabel(name);
}
