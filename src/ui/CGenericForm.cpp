#include "ui/CGenericForm.h"

#include "ui/ColumnTitlesWhole.h"
#include "ui/ListsChooseWhenChosen.h"
#include "ui/TabMovesFocus.h"
#include "ui/WheelScrollsForms.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/FormFactory.h"
#include "ui/FormUndo.h"
#include "document/CTARNODoc.h"
#include "document/CompoundEdit.h"
#include "document/DocumentChange.h"
#include "document/DocumentStateEdit.h"
#include "document/EditHistory.h"
#include "document/EditStep.h"
#include "document/ItemStateEdit.h"
#include "model/EDSSTRINGIData.h"
#include "model/ItemChanges.h"
#include "model/ItemState.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "ui/forms/RecordingFormServices.h"
#include "ui/forms/ValueList.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QValidator>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A caption as a step's label: its first line, without the mnemonic's & and without a closing
// colon or ellipsis ("&Default Value:" and "Comment\n(3)" give "Default Value" and "Comment").
std::string LabelText(QString text)
{
    text = text.section(QLatin1Char('\n'), 0, 0);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return FromUi(text.trimmed());
}

// The text of a widget that names a control beside it: a label or, unless labelsOnly, a check
// box.
std::string CaptionOf(const QWidget* widget, bool labelsOnly = false)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return LabelText(label->text());
    if (const auto* box = qobject_cast<const QAbstractButton*>(widget); box && box->isCheckable() && !labelsOnly)
        return LabelText(box->text());
    return {};
}

// The caption that stands before widget in a layout under layout: in its grid line or its row
// of a form layout, or before it in a box: the nearest one, or with labelsOnly the nearest label
// (a line may hold check boxes between its label and widget).
std::string CaptionBeside(const QLayout* layout, const QWidget* widget, bool labelsOnly)
{
    if (!layout)
        return {};
    if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        const int index = grid->indexOf(widget);
        if (index >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int before = column - 1; before >= 0; --before)
                if (QLayoutItem* item = grid->itemAtPosition(row, before); item && item->widget())
                    if (std::string caption = CaptionOf(item->widget(), labelsOnly); !caption.empty())
                        return caption;
            // A control below its label.
            if (row > 0)
                if (QLayoutItem* item = grid->itemAtPosition(row - 1, column); item && item->widget())
                    if (const auto* label = qobject_cast<const QLabel*>(item->widget()))
                        return LabelText(label->text());
            return {};
        }
    } else if (const auto* form = qobject_cast<const QFormLayout*>(layout)) {
        if (const QWidget* label = form->labelForField(const_cast<QWidget*>(widget)))
            if (std::string caption = CaptionOf(label, labelsOnly); !caption.empty())
                return caption;
    } else if (const int index = layout->indexOf(widget); index > 0) {
        for (int before = index - 1; before >= 0; --before)
            if (QLayoutItem* item = layout->itemAt(before); item && item->widget())
                if (std::string caption = CaptionOf(item->widget(), labelsOnly); !caption.empty())
                    return caption;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayoutItem* item = layout->itemAt(i); item && item->layout())
            if (std::string caption = CaptionBeside(item->layout(), widget, labelsOnly); !caption.empty())
                return caption;
    return {};
}

// The caption that names widget where it stands inside form: a label (or, unless labelsOnly, a
// check box) before it in its line, or above it, else the title of the group it is in; empty
// when none does.
std::string CaptionNear(const QWidget* widget, const QWidget* form, bool labelsOnly = false)
{
    for (const QWidget* inside = widget; inside && inside != form; inside = inside->parentWidget()) {
        if (const QWidget* holder = inside->parentWidget())
            if (std::string caption = CaptionBeside(holder->layout(), inside, labelsOnly); !caption.empty())
                return caption;
        if (const auto* group = qobject_cast<const QGroupBox*>(inside->parentWidget()); group && !group->title().isEmpty())
            return LabelText(group->title());
    }
    return {};
}

// What the further lines of a Comment button's caption name: the fields of its comments
// ("Comment\n(3)" gives "field 3", "Comment\n(3,\n4)" gives "fields 3, 4"), or the values in
// the parentheses as they stand; empty when the caption has one line.
std::string NamedBelow(const QString& caption)
{
    QString below = caption.section(QLatin1Char('\n'), 1).simplified();
    if (!below.startsWith(QLatin1Char('(')) || !below.endsWith(QLatin1Char(')')))
        return {};
    below = below.mid(1, below.size() - 2);
    QStringList parts = below.split(QLatin1Char(','));
    bool numbers = true;
    for (QString& part : parts) {
        part = part.trimmed();
        bool number = false;
        part.toInt(&number);
        numbers = numbers && number;
    }
    if (!numbers)
        return FromUi(below.trimmed());
    return (parts.size() == 1 ? "field " : "fields ") + FromUi(parts.join(QStringLiteral(", ")));
}

bool IsSignal(int signalIndex, const QObject* source, const QMetaMethod& signal)
{
    return signalIndex >= 0 && signal.isValid() && source->metaObject()->method(signalIndex) == signal;
}

}  // namespace

namespace {

// Whether widget is one of a form's controls: it is named after its control id.
bool IsFormControl(const QObject& widget)
{
    bool isId = false;
    widget.objectName().toInt(&isId);
    return isId;
}

// The rows chosen now in the lists of form.
FormChosenRows ChosenRowsNow(const QWidget& form)
{
    FormChosenRows rows;
    for (const QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
        if (!IsFormControl(*view) || !view->model())
            continue;
        const QModelIndex current = view->currentIndex();
        if (current.isValid())
            rows.push_back({view->objectName(), current.row(), current.column(),
                            !view->selectionModel() || view->selectionModel()->isSelected(current), QString()});
    }
    for (const QComboBox* list : form.findChildren<QComboBox*>())
        if (IsFormControl(*list) && list->property("keepsChoice").toBool() && list->currentIndex() >= 0)
            rows.push_back({list->objectName(), list->currentIndex(), 0, true, list->currentText()});
    return rows;
}

// Chooses rows again in the lists of form.
void ChooseRows(QWidget& form, const FormChosenRows& rows)
{
    for (const FormChosenRow& chosen : rows) {
        if (auto* list = form.findChild<QComboBox*>(chosen.view)) {
            // Only the item it was: a list filled anew may offer others.
            if (chosen.row < list->count() && list->itemText(chosen.row) == chosen.text) {
                const QSignalBlocker quiet(list);
                list->setCurrentIndex(chosen.row);
            }
            continue;
        }
        auto* view = form.findChild<QAbstractItemView*>(chosen.view);
        if (!view || !view->model())
            continue;
        const QModelIndex index = view->model()->index(chosen.row, chosen.column, view->rootIndex());
        if (!index.isValid())
            continue;
        // A current row that was not selected (its selection cleared after a Delete) comes
        // back unselected: a selected row would take the form's controls over.
        if (!chosen.selected && view->selectionModel()) {
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            continue;
        }
        if (index != view->currentIndex() || (view->selectionModel() && !view->selectionModel()->isSelected(index)))
            view->setCurrentIndex(index);
    }
}

}  // namespace

CGenericForm::CGenericForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : QWidget(parent), m_pDocument(&doc), m_rows(std::make_unique<FieldRowSet>(*this)), m_undo(std::make_unique<FormUndo>())
{
    m_undo->idle.reset(new Act(*this));
    ResetBaseline();
    if (!services) {
        m_pOwnServices = std::make_unique<RecordingFormServices>();
        services = m_pOwnServices.get();
    }
    m_pServices = services;
    MakeTabMoveFocus();
    MakeWheelScrollForms();
    MakeListsChooseWhenChosen();
    MakeColumnTitlesWhole();
}

CGenericForm::~CGenericForm()
{
    // The controls go after the form's own state: what they signal while they go reaches a
    // form that edits nothing any more.
    disconnect(qApp, nullptr, this, nullptr);
    m_undo.reset();
}

Host& CGenericForm::GetHost() const
{
    return m_pDocument->GetHost();
}

void CGenericForm::UpdateDocumentTitle()
{
    m_pDocument->GetDocumentHost().SetTitle(*m_pDocument, m_pDocument->TitleText());
}

void CGenericForm::OnInitialUpdate()
{
    if (GetHost().Settings().toolTips == 0)
        return;
    for (QWidget* control : findChildren<QWidget*>())
        if (IsControl(*control))
            control->setToolTip(QString::fromLatin1(kNoHelpText));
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
    // What the user did to the item shown before is a step of its own.
    CommitPending();
    if (item && !ShowsItem(*item))
        item = nullptr;
    m_pHintItem = item;
    m_pItem = item ? EditedItemOf(*item) : nullptr;
    ReloadControls();
    ResetBaseline();
    NoteRowsSettled();
    return item != nullptr;
}

void CGenericForm::OnUpdate(EDSItem* hint)
{
    if (!hint || (hint != m_pHintItem && hint != m_pItem) || m_undo->committing)
        return;
    CommitPending();
    ReloadControls();
    ResetBaseline();
    NoteRowsSettled();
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
    WatchChosenRows();
    ApplyRowRules();
    m_undo->edited = false;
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
    // The buttons of the form's lists of values follow the item and the rules as the rows do.
    // Their lists' own signals do not tell of an item shown whose list stays as it was (empty
    // before and after, in a form just made), nor of a rule that disabled a list.
    for (ValueList* list : findChildren<ValueList*>())
        list->UpdateButtons();
}

void CGenericForm::CommitForm()
{
    CommitPending();
}

void CGenericForm::NoteEdit()
{
    m_undo->edited = true;
    // Inside a click the step is pushed when the act ends; typing shows the mark at once.
    if (!m_pDocument->OpenStep())
        m_pDocument->History().NotePendingEdit();
}

namespace {

// The typing touched more than the form's items: further items or the document-wide values.
bool TypingTouchedFurther(const FormUndo& undo)
{
    const EditStep* typed = undo.typed.get();
    return typed && (typed->TouchedCount() > undo.baselineTouches || typed->TouchesDocument());
}

}  // namespace

bool CGenericForm::HasPendingEdit() const
{
    return m_undo && (m_undo->edited || TypingTouchedFurther(*m_undo));
}

void CGenericForm::ResetBaseline()
{
    // The step kept aside holds the states of the form's items from now on: a section whose
    // values the form edits through its keyword entry changes with it. A typing it held and
    // nobody committed is forgotten as it is.
    m_undo->typed = std::make_shared<EditStep>(*m_pDocument, std::string(), EditStep::Aside{});
    m_pDocument->History().SetTypingStep(m_undo->typed);
    if (m_pItem)
        m_undo->typed->Touch(*m_pItem);
    if (m_pHintItem)
        m_undo->typed->Touch(*m_pHintItem);
    m_undo->baselineTouches = m_undo->typed->TouchedCount();
    m_undo->edited = false;
    m_undo->typedLabel.clear();
    m_undo->typedIn = nullptr;
}

bool CGenericForm::CommitPending()
{
    if (!HasPendingEdit() || m_undo->committing)
        return false;
    // Inside a click the act's step records everything and is pushed when the act ends.
    if (m_undo->actStep) {
        if (m_pItem && m_undo->edited)
            StoreControls();
        m_undo->edited = false;
        return false;
    }
    m_undo->committing = true;
    const auto done = qScopeGuard([this] { m_undo->committing = false; });
    // What the form keeps in controls of its own goes into the item with the edit.
    if (m_pItem && m_undo->edited)
        StoreControls();
    std::shared_ptr<EditStep> typed = std::move(m_undo->typed);
    typed->SetLabel(m_undo->typedLabel.empty() ? StepLabelOf(nullptr) : m_undo->typedLabel);
    typed->SetFocus(m_pHintItem ? m_pHintItem : m_pItem);
    ResetBaseline();
    const bool pushed = typed->Commit();
    if (pushed)
        NoteStepPushed();
    // An edit that changed nothing after all (a text typed and typed back) is no step and
    // leaves no mark.
    if (!pushed) {
        m_pDocument->History().ClearPendingEdit();
        if (m_undo->actDepth == 0)
            m_undo->chosenBefore = ChosenRowsNow(*this);
    }
    return pushed;
}

CGenericForm::Act& CGenericForm::CurrentAct()
{
    return m_undo->outerAct ? *m_undo->outerAct : *m_undo->idle;
}

void CGenericForm::WatchPendingSource(const QObject* control)
{
    auto* widget = qobject_cast<QWidget*>(const_cast<QObject*>(control));
    if (!widget || widget == m_undo->typedIn)
        return;
    if (m_undo->typedIn)
        CommitPending();
    if (!HasPendingEdit()) {
        NoteStepBegins();
        // The typing is checked as any step is: what it changes and did not touch is named.
        if (m_undo->typed)
            m_undo->typed->BeginUntouchedCheck();
    }
    m_undo->typedIn = widget;
    m_undo->typedLabel = StepLabelOf(widget);
    // The typing is committed when the text is finished: Enter, or the focus goes elsewhere.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::editingFinished, this, &CGenericForm::CommitForm, Qt::UniqueConnection);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        connect(spin, &QAbstractSpinBox::editingFinished, this, &CGenericForm::CommitForm, Qt::UniqueConnection);
    else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // An editable list: Enter in its edit finishes the text, and a row chosen from it is a
        // choice, whole at once (its text arrives as typing just before).
        if (QLineEdit* edit = list->lineEdit())
            connect(edit, &QLineEdit::editingFinished, this, &CGenericForm::CommitForm, Qt::UniqueConnection);
        connect(list, &QComboBox::activated, this, &CGenericForm::CommitForm, Qt::UniqueConnection);
    }
    connect(qApp, &QApplication::focusChanged, this, &CGenericForm::OnFocusChanged, Qt::UniqueConnection);
}

void CGenericForm::OnFocusChanged(QWidget* old, QWidget* now)
{
    if (!m_undo || !m_undo->typedIn || !old)
        return;
    // The focus left the control typed in (or the edit of its list) for another one.
    const bool left = old == m_undo->typedIn || m_undo->typedIn->isAncestorOf(old);
    if (left && (!now || (now != m_undo->typedIn && !m_undo->typedIn->isAncestorOf(now))))
        CommitPending();
}

CGenericForm::Act::Kind CGenericForm::ActKindOf(const QObject* source, int signalIndex)
{
    if (!source || signalIndex < 0)
        return Act::Kind::Click;
    if (qobject_cast<const QLineEdit*>(source)) {
        if (IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QLineEdit::textEdited)) ||
            IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QLineEdit::textChanged)))
            return Act::Kind::Typing;
        if (IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QLineEdit::editingFinished)) ||
            IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QLineEdit::returnPressed)))
            return Act::Kind::Finishing;
        return Act::Kind::Click;
    }
    if (qobject_cast<const QPlainTextEdit*>(source) || qobject_cast<const QTextEdit*>(source))
        return Act::Kind::Typing;
    if (qobject_cast<const QComboBox*>(source)) {
        if (IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QComboBox::editTextChanged)) ||
            IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QComboBox::currentTextChanged)))
            return static_cast<const QComboBox*>(source)->isEditable() ? Act::Kind::Typing : Act::Kind::Click;
        return Act::Kind::Click;
    }
    if (qobject_cast<const QAbstractSpinBox*>(source)) {
        if (IsSignal(signalIndex, source, QMetaMethod::fromSignal(&QAbstractSpinBox::editingFinished)))
            return Act::Kind::Finishing;
        return Act::Kind::Typing;
    }
    return Act::Kind::Click;
}

CGenericForm::Act::Act(CGenericForm& form, const QObject* source, int signalIndex)
    : Act(form, source, ActKindOf(source, signalIndex))
{
}

CGenericForm::Act::Act(CGenericForm& form, const QObject* source, Kind kind, std::string label)
{
    Begin(form, source, kind, std::move(label));
}

CGenericForm::Act::Act(QWidget* control, Kind kind)
{
    CGenericForm* form = nullptr;
    for (QWidget* holder = control; holder && !form; holder = holder->parentWidget())
        form = qobject_cast<CGenericForm*>(holder);
    if (form)
        Begin(*form, control, kind, {});
}

CGenericForm::Act::Act(CGenericForm& form) : m_form(&form), m_bIdle(true)
{
}

void CGenericForm::Act::Begin(CGenericForm& form, const QObject* source, Kind kind, std::string label)
{
    if (!form.m_undo)
        return;
    m_form = &form;
    if (form.m_undo->actDepth++ > 0)
        return;
    m_bOuter = true;
    m_bNamed = !label.empty();
    form.m_undo->outerAct = this;
    // The edit of a control whose text is finished joins the typing in it.
    if (kind == Kind::Typing || (kind == Kind::Finishing && source && source == form.m_undo->typedIn.data())) {
        if (source)
            form.WatchPendingSource(source);
        // What the model tells of a change during the typing goes into this form's typing.
        if (form.m_undo->typed)
            form.m_pDocument->History().SetTypingStep(form.m_undo->typed);
        if (!label.empty())
            form.m_undo->typedLabel = std::move(label);
        m_bFinishing = kind == Kind::Finishing;
        return;
    }
    // Typing in another control was one act, this is the next.
    form.CommitPending();
    form.NoteStepBegins();
    m_step = std::make_unique<EditStep>(*form.m_pDocument, label.empty() ? form.StepLabelOf(source) : label);
    form.m_undo->actStep = true;
    if (form.m_pItem)
        m_step->Touch(*form.m_pItem);
    if (form.m_pHintItem) {
        m_step->Touch(*form.m_pHintItem);
        m_step->SetFocus(form.m_pHintItem);
    }
}

void CGenericForm::Act::Touch(EDSItem& item)
{
    if (!m_form)
        return;
    // The step open now keeps it; between keys typed, the typing kept aside does.
    if (EditStep* step = m_form->m_pDocument->OpenStep())
        step->Touch(item);
    else if (m_form->m_undo->typed)
        m_form->m_undo->typed->Touch(item);
}

void CGenericForm::Act::TouchDocument()
{
    if (!m_form)
        return;
    if (EditStep* step = m_form->m_pDocument->OpenStep())
        step->TouchDocument();
    else if (m_form->m_undo->typed)
        m_form->m_undo->typed->TouchDocument();
}

void CGenericForm::Act::TouchSection(Section& section)
{
    if (!m_form)
        return;
    Touch(section);
    if (EditStep* step = m_form->m_pDocument->OpenStep())
        step->TouchOrder(section);
    for (const auto& entry : section.m_entries)
        if (entry)
            Touch(*entry);
}

void CGenericForm::Act::InStep(const std::function<void(EditStep&)>& work)
{
    if (!m_form)
        return;
    CGenericForm& form = *m_form;
    if (EditStep* open = form.m_pDocument->OpenStep()) {
        work(*open);
        return;
    }
    // A key typed (or a call outside any act): what was typed so far is one step, and the work
    // another, labelled as the typing.
    const std::string name = !form.m_undo->typedLabel.empty() ? form.m_undo->typedLabel : form.StepLabelOf(nullptr);
    form.CommitPending();
    {
        EditStep step(*form.m_pDocument, name);
        if (form.m_pItem)
            step.Touch(*form.m_pItem);
        if (form.m_pHintItem) {
            step.Touch(*form.m_pHintItem);
            step.SetFocus(form.m_pHintItem);
        }
        form.m_undo->committing = true;
        const auto done = qScopeGuard([&form] { form.m_undo->committing = false; });
        work(step);
        step.Commit();
    }
    form.ResetBaseline();
}

int CGenericForm::Act::RunDialog(TarnoDialog& dialog, EDSItem* edited)
{
    if (!m_form)
        return dialog.DoModal();
    CGenericForm& form = *m_form;
    // A step of the dialog's own: inside the act's step it joins it, and its Cancel puts back
    // only what the dialog changed.
    EditStep step(*form.m_pDocument, form.StepLabelOf(nullptr));
    for (EDSItem* item : {form.m_pItem, form.m_pHintItem, edited})
        if (item)
            step.Touch(*item);
    const int result = dialog.DoModal();
    if (result == IDOK) {
        step.Commit();
        return result;
    }
    step.Cancel();
    if (m_form && m_form->m_pItem)
        m_form->ReloadControls();
    return result;
}

void CGenericForm::Act::NameIfUnnamed(std::string label)
{
    if (!m_bNamed)
        SetLabel(std::move(label));
}

void CGenericForm::Act::SetLabel(std::string label)
{
    if (!m_form)
        return;
    m_bNamed = true;
    if (m_step)
        m_step->SetLabel(std::move(label));
    else if (m_bOuter)
        m_form->m_undo->typedLabel = std::move(label);
}

CGenericForm::Act::~Act()
{
    if (m_bIdle || (m_form && !m_form->m_undo))
        return;
    if (m_form)
        --m_form->m_undo->actDepth;
    if (!m_bOuter)
        return;
    if (m_form)
        m_form->m_undo->outerAct = nullptr;
    if (m_step) {
        if (m_form) {
            m_form->m_undo->actStep = false;
            // What the form keeps in controls of its own goes into the item with the act.
            if (m_form->m_pItem && m_form->m_undo->edited)
                m_form->StoreControls();
            m_form->m_undo->committing = true;
        }
        const bool pushed = m_step->Commit();
        m_step.reset();
        if (m_form) {
            if (pushed)
                m_form->NoteStepPushed();
            m_form->m_undo->committing = false;
            m_form->ResetBaseline();
            m_form->NoteRowsSettled();
        }
        return;
    }
    if (m_form && m_bFinishing)
        m_form->CommitPending();
}

std::string CGenericForm::StepLabelOf(const QObject* control) const
{
    auto* widget = qobject_cast<const QWidget*>(control);
    // The edit of an editable list is the list's.
    if (widget && qobject_cast<const QComboBox*>(widget->parentWidget()))
        widget = widget->parentWidget();
    for (const QWidget* named = widget; named && named != this; named = named->parentWidget())
        if (const QVariant given = named->property("stepLabel"); given.isValid())
            return given.toString().toStdString();
    const FieldRowSet::Row* row = widget ? m_rows->RowOf(widget) : nullptr;
    if (row && row->label && widget != row->commentButton)
        return LabelText(QString::fromLatin1(row->label));
    const std::string comment = LabelText(FieldRowSet::CommentCaption());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const std::string caption = LabelText(button->text());
        if (caption == comment)
            return comment + " of " + CommentsOf(*button, row);
        // A further button of a list's rows acts on the row selected ("Edit rack Rack2"); Insert
        // puts a new row before it.
        if (!caption.empty())
            for (const ValueList* list : findChildren<ValueList*>())
                if (list->HasRowButton(button))
                    if (const int selected = list->SelectedRow(); selected >= 0)
                        return (caption == "Insert" ? std::string("Insert before ") : caption + " ") +
                               list->RowName(selected);
        // A button that says only what it does ("...", "Edit") takes the label of its line.
        if (!caption.empty() && caption != "Edit" && caption != "Set")
            return caption;
    }
    if (std::string caption = CaptionNear(widget, this); !caption.empty())
        return caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        return LabelText(button->text());
    return "Edit";
}

std::string CGenericForm::CommentsOf(const QAbstractButton& button, const FieldRowSet::Row* row) const
{
    // The line of the item's heading ("[Params]", "[Param] Entry - Param4"): the item.
    const auto item = [this]() -> std::string {
        if (!m_pHintItem)
            return {};
        if (!m_pHintItem->IsSection())
            return static_cast<const Entry*>(m_pHintItem)->GetKeyword();
        const auto* section = static_cast<const Section*>(m_pHintItem);
        return section->m_strSectionKeyword.empty() ? std::string() : "[" + section->m_strSectionKeyword + "]";
    };
    if (&button == HeadingCommentButton())
        if (std::string name = item(); !name.empty())
            return name;
    // A field's row: its label.
    if (row && row->label)
        return LabelText(QString::fromLatin1(row->label));
    // The button of a list's rows: the row selected.
    for (const ValueList* list : findChildren<ValueList*>())
        if (list->HasRowButton(&button))
            if (const int selected = list->SelectedRow(); selected >= 0)
                return list->RowName(selected);
    if (std::string below = NamedBelow(button.text()); !below.empty())
        return below;
    // A form's own heading line ("[Param] Entry - Param4" and its Comment button).
    const std::string caption = CaptionNear(&button, this, true);
    if (caption.empty() || caption.starts_with('['))
        if (std::string name = item(); !name.empty())
            return name;
    return caption.empty() ? "the item" : caption;
}

bool CGenericForm::ShowsChangeOf(const EDSItem* item, const EDSItem* section) const
{
    if (!item)
        return false;
    if (item == m_pHintItem || item == m_pItem || (section && section == m_pHintItem))
        return true;
    const auto* shown = dynamic_cast<const Section*>(m_pHintItem);
    return shown && !item->IsSection() && shown->IndexOfEntry(static_cast<const Entry*>(item)) >= 0;
}

void CGenericForm::FollowChange(const DocumentChange& change)
{
    // The form's own step: the controls show it already.
    if (m_undo->committing || m_undo->actDepth > 0 || !m_pHintItem)
        return;
    for (const DocumentChange::Place& place : change.removed)
        if (place.item == m_pHintItem || place.item == m_pItem) {
            // The item left the document (it is kept by the history): the form shows nothing
            // of it and can no longer edit it.
            if (HasPendingEdit())
                m_pDocument->History().ClearPendingEdit();
            ResetBaseline();
            ShowItem(nullptr);
            return;
        }
    bool shown = change.documentValues;
    // A step undone or redone may have changed what the form shows of other items too.
    if (change.cause != DocumentChange::Cause::Step)
        shown = true;
    for (const EDSItem* item : change.changed)
        shown = shown || ShowsChangeOf(item, nullptr);
    for (const auto& places : {&change.added, &change.removed})
        for (const DocumentChange::Place& place : *places)
            shown = shown || ShowsChangeOf(place.item, place.section);
    for (const Section* section : change.reordered)
        shown = shown || section == m_pHintItem;
    if (!shown)
        return;
    CommitPending();
    // Undone or redone, the form's own step shows the rows chosen in its lists as they were on
    // that side of it. After any other change the rows stay as the reload leaves them: a row
    // chosen again could be an edit of its own (a list whose row is the value).
    const size_t index = m_pDocument->History().Index();
    const FormUndo::StepChoices* choices = nullptr;
    if (change.cause == DocumentChange::Cause::Undo || change.cause == DocumentChange::Cause::Redo) {
        const size_t step = change.cause == DocumentChange::Cause::Undo ? index : index - 1;
        if (auto found = m_undo->stepChoices.find(step); found != m_undo->stepChoices.end() && found->second.item == m_pHintItem)
            choices = &found->second;
    }
    ReloadControls();
    if (choices)
        ChooseRows(*this, change.cause == DocumentChange::Cause::Undo ? choices->before : choices->after);
    ResetBaseline();
    NoteRowsSettled();
    if (change.documentValues)
        UpdateDocumentTitle();
}


void CGenericForm::NoteStepBegins()
{
    // The rows before the step are those that settled last, not those of this moment: a list
    // whose selection is the edit has moved already when its act begins, and restored so on
    // undo its row would be chosen again, a step of its own.
    m_undo->indexBefore = m_pDocument->History().Index();
}

void CGenericForm::WatchChosenRows()
{
    // Connected after the form's own handlers of the same signals (made with the form), so
    // that an act a selection begins still finds the rows from before it.
    for (const QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        QItemSelectionModel* selection = view->selectionModel();
        if (!IsControl(*view) || !selection)
            continue;
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CGenericForm::NoteRowsSettled,
                Qt::UniqueConnection);
        connect(selection, &QItemSelectionModel::currentChanged, this, &CGenericForm::NoteRowsSettled,
                Qt::UniqueConnection);
    }
    for (const QComboBox* list : findChildren<QComboBox*>())
        if (IsControl(*list) && list->property("keepsChoice").toBool())
            connect(list, &QComboBox::currentIndexChanged, this, &CGenericForm::NoteRowsSettled, Qt::UniqueConnection);
}

void CGenericForm::NoteRowsSettled()
{
    // Within an act or typing (a form shown anew or reloaded by it too) the rows settle when
    // its step is pushed.
    if (m_undo && m_undo->actDepth == 0 && !m_undo->committing && !HasPendingEdit())
        m_undo->chosenBefore = ChosenRowsNow(*this);
}

void CGenericForm::NoteStepPushed()
{
    const size_t index = m_pDocument->History().Index();
    // The steps after this one are gone from the history.
    m_undo->stepChoices.erase(m_undo->stepChoices.lower_bound(index > 0 ? index - 1 : 0), m_undo->stepChoices.end());
    if (index == m_undo->indexBefore + 1 && m_pHintItem)
        m_undo->stepChoices[index - 1] = {m_pHintItem, m_undo->chosenBefore, ChosenRowsNow(*this)};
    m_undo->chosenBefore = ChosenRowsNow(*this);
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
    EDSItem& item = *m_pItem;
    const bool on = mark->isChecked();
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;
    if (row.getText && row.setText) {
        getText = [&] { return row.getText(item); };
        setText = [&](const std::string& text) { row.setText(item, text); };
    }
    ChangeModuleMark(
        row.mark.id, on,
        [&] {
            if (row.setMarked)
                row.setMarked(item, on);
            OnRowEdited(row.mark.id);
        },
        getText, setText);
    NoteEdit();
    ApplyRowRules();
}

void CGenericForm::ChangeModuleMark(int markId, bool on, const std::function<void()>& change,
                                    const std::function<std::string()>& getText,
                                    const std::function<void(const std::string&)>& setText)
{
    EDSItem* item = m_pItem;
    if (!item)
        return;
    std::unique_ptr<ItemState> before = item->SaveState();
    std::optional<std::string> text;
    if (getText)
        text = getText();
    change();
    if (m_pItem != item)
        return;
    const auto key = std::make_pair(static_cast<const EDSItem*>(item), markId);
    if (on) {
        m_undo->markTaken[key] = {std::move(before), item->SaveState(), std::move(text)};
        return;
    }
    const auto found = m_undo->markTaken.find(key);
    if (found == m_undo->markTaken.end())
        return;
    const FormUndo::MarkTaken taken = std::move(found->second);
    m_undo->markTaken.erase(found);
    // The whole item goes back only when the mark was all that changed since: an edit made
    // meanwhile stays, and the field alone gets its text back.
    if (taken.after->Equals(*before))
        item->RestoreState(*taken.before);
    else if (taken.text && setText)
        setText(*taken.text);
    else
        return;
    ReloadControls();
    UpdateItemInTree();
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

namespace {
CGenericForm::CommentAnswer* g_commentAnswer = nullptr;
}  // namespace

CGenericForm::CommentAnswer::CommentAnswer(Answer answer) : m_answer(std::move(answer)), m_previous(g_commentAnswer)
{
    g_commentAnswer = this;
}

CGenericForm::CommentAnswer::~CommentAnswer()
{
    g_commentAnswer = m_previous;
}

QPushButton* CGenericForm::RowCommentButton(const QWidget* control) const
{
    const FieldRowSet::Row* row = control ? m_rows->RowOf(control) : nullptr;
    return row ? row->commentButton : nullptr;
}

QPushButton* CGenericForm::HeadingCommentButton() const
{
    return m_rows->FirstHeadingCommentButton();
}

bool CGenericForm::EditComments(std::string& before, std::string& behind, const std::string& label)
{
    if (!m_pItem)
        return false;
    if (g_commentAnswer) {
        std::string newBefore = before;
        std::string newBehind = behind;
        if (!g_commentAnswer->m_answer(newBefore, newBehind))
            return false;
        StoreControls();
        before = std::move(newBefore);
        behind = std::move(newBehind);
        NoteEdit();
        return true;
    }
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
    std::erase_if(m_undo->markTaken, [item](const auto& taken) { return taken.first.first == item; });
    if (m_undo->typed)
        m_undo->typed->ItemDestroyed(item);
    if (m_pItem != item && m_pHintItem != item)
        return;
    // Shown or edited, the item goes with the form's whole state: nothing of it stays on
    // screen, and no edit can reach it.
    if (HasPendingEdit())
        m_pDocument->History().ClearPendingEdit();
    m_pItem = nullptr;
    m_pHintItem = nullptr;
    ResetBaseline();
    ReloadControls();
}

void CGenericForm::ReleaseItem()
{
    // The window commits the form before it puts another in its place; what is left has no
    // item to go to.
    m_pItem = nullptr;
    m_pHintItem = nullptr;
    ResetBaseline();
}

QObject* CGenericForm::KnownControl(int id, const QMetaObject* type) const
{
    const auto known = m_knownControls.find({id, type});
    if (known == m_knownControls.end())
        return nullptr;
    QObject* control = known->second.data();
    if (!control || control->objectName() != QString::number(id)) {
        m_knownControls.erase(known);
        return nullptr;
    }
    return control;
}

void CGenericForm::UpdateItemInTree()
{
    auto* entry = dynamic_cast<Entry*>(m_pItem);
    if (!entry)
        return;
    if (m_undo->edited)
        StoreControls();
    bool descriptive = GetHost().Settings().optionDispDescNames == 1;
    if (descriptive)
        Services().RelabelEntry(*entry);
    // Its label alone: the names order no node, and a section's label counts its entries.
    if (Entry* translation = NameToTranslation(*entry); translation && descriptive)
        Services().RelabelEntry(*translation);
}

Entry* CGenericForm::NameToTranslation(Entry& entry)
{
    // The first linked entry that translates an item (it answers the item's kind) takes the name.
    for (Entry* linked : entry.m_links) {
        if (!linked || linked->IsSection() || HooksOf(*linked).translatedKind(*linked) == 0)
            continue;
        ChangeItem(*m_pDocument, *linked, [&](Entry& translation) { translation.m_strName = entry.GetName(); });
        return linked;
    }
    return nullptr;
}

void CGenericForm::SyncInternationalizationSection(Entry* selection)
{
    // The block of the selection learns of each translation that goes with the removed entry:
    // only translations answer a selection number.
    if (selection) {
        for (const auto& section : m_pDocument->m_sections) {
            for (int i = 0; const Entry* entry = section ? section->GetEntry(i) : nullptr; ++i) {
                const SectionKindHooks& hooks = HooksOf(*entry);
                if (entry->IsVendorSpecific() || EntryKindValueOf(hooks.translatedKind(*entry)) == EntryKindValue(1))
                    continue;
                if (entry->m_links.empty() && hooks.selectionNumber(*entry) != 0 &&
                    hooks.selectionNumber(*entry) == selection->m_nNumber) {
                    ChangeItem(*m_pDocument, *selection,
                               [](Entry& block) { HooksOf(block).releaseIntlEntry(block); });
                }
            }
        }
    }
    Services().SyncInternationalization();
}

bool CGenericForm::EditSTRINGI(const FormFactory::STRINGIEditor& editor, EDSSTRINGIData* value, const std::string& fieldName, const std::string& corresponding,
                               int showCorresponding)
{
    if (!value)
        return false;
    if (!editor)
        return false;
    EDSSTRINGIData working = *value;
    // OK on the strings as they were is no edit.
    if (!editor(this, working, "Edit " + fieldName, corresponding, showCorresponding != 0) || working == *value)
        return false;
    *value = std::move(working);
    NoteEdit();
    return true;
}

int CompareListItemData(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

FieldPlace CGenericForm::PlaceOfEntryField(std::string_view, int, std::string_view name) const
{
    return PlaceOfField(name);
}

FieldPlace CGenericForm::PlaceOfField(std::string_view name) const
{
    QWidget* control = m_rows->ControlOfLabel(name);
    if (!control || control->focusPolicy() != Qt::NoFocus || qobject_cast<QGroupBox*>(control))
        return control;
    // A row of several controls (a pair of radio buttons, a box per bit): the one chosen, or
    // the first that takes the keyboard.
    QWidget* first = nullptr;
    for (QWidget* part : control->findChildren<QWidget*>()) {
        if (part->focusPolicy() == Qt::NoFocus || !part->isEnabled() || part->isHidden())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(part); button && button->isCheckable() && button->isChecked() &&
                                                                  button->autoExclusive())
            return button;
        if (!first)
            first = part;
    }
    return first ? first : control;
}

namespace {

// Whether text shows in a control as it stands and reads back the same: no byte that the edit
// would take otherwise (a control character, a blank that a multi-line edit reads back as a
// space) and, in a multi-line edit, line breaks only as the file writes them.
bool ShowsAsItStands(std::string_view text, bool lines)
{
    // The characters of the bytes below 0x80 and from 0xA0 are those bytes: only a text with a
    // byte between needs to be converted to tell.
    bool between = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Nearly every byte is a printable ASCII character, which shows as it stands.
        if (byte >= 0x20 && byte < 0x7F)
            continue;
        if (lines && byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F || byte == 0xA0)
            return false;
        between = between || (byte >= 0x80 && byte < 0xA0);
    }
    return !between || (lines ? LinesFromUi(LinesToUi(text)) : FromUi(ToUi(text))) == text;
}

}  // namespace

CGenericForm::FieldOnItem CGenericForm::FieldOf(EDSItem& hint, std::string_view name)
{
    FieldOnItem field;
    if (!m_pDocument || !ShowsItem(hint) || &hint == m_pHintItem)
        return field;
    EDSItem* item = EditedItemOf(hint);
    QWidget* control = FieldControl(name);
    const FieldRowSet::Row* row = control ? m_rows->RowOf(control) : nullptr;
    if (!item || item == m_pItem || !row || row->control != control || !row->label ||
        m_rows->CountOfLabel(row->label) != 1 || !row->getText || !row->setText)
        return field;
    const auto* edit = qobject_cast<const QLineEdit*>(control);
    const auto* lines = qobject_cast<const QPlainTextEdit*>(control);
    const bool typed = ((row->kind == FieldKind::Text || row->kind == FieldKind::Number) && edit &&
                        !edit->isReadOnly() && edit->inputMask().isEmpty()) ||
                       (row->kind == FieldKind::Lines && lines && !lines->isReadOnly());
    if (!typed)
        return field;
    // The row as its rules set it for item (FieldRowSet::ApplyRules).
    const CTARNODoc& doc = *m_pDocument;
    const bool enabled = (!row->enabled || row->enabled(*item, doc)) && (!row->shown || row->shown(*item, doc)) &&
                         (row->switchId == 0 || (row->getFlag && row->getFlag(*item))) &&
                         !(row->getMarked && row->getMarked(*item));
    if (!enabled || !RowEditableOnItem(*item, row->id))
        return field;
    const std::string text = row->getText(*item);
    if (!ShowsAsItStands(text, row->kind == FieldKind::Lines))
        return field;
    field.row = row;
    field.item = item;
    field.shown = text;
    return field;
}

bool CGenericForm::TypeInto(const FieldOnItem& field, const std::string& typed)
{
    if (!field)
        return false;
    const FieldRowSet::Row& row = *field.row;
    if (!ShowsAsItStands(typed, row.kind == FieldKind::Lines))
        return false;
    // A paste into the edit takes the whole text only as its validator accepts it unchanged.
    if (const auto* edit = qobject_cast<const QLineEdit*>(row.control)) {
        QString text = ToUi(typed);
        if (text.size() > edit->maxLength())
            return false;
        if (const QValidator* validator = edit->validator()) {
            const QString asTyped = text;
            int position = static_cast<int>(text.size());
            if (validator->validate(text, position) != QValidator::Acceptable || text != asTyped)
                return false;
        }
    }
    // As FieldRowSet::Store and AfterRowEdit do with the text typed.
    row.setText(*field.item, typed);
    if (row.optional && typed.empty())
        FieldRowSet::DropComments(row, *field.item);
    ItemAfterRowEdit(*field.item, row.id);
    return true;
}

std::string CGenericForm::ShownText(const FieldOnItem& field) const
{
    if (!field)
        return {};
    const std::string text = field.row->getText(*field.item);
    const bool lines = field.row->kind == FieldKind::Lines;
    if (ShowsAsItStands(text, lines))
        return text;
    return lines ? LinesFromUi(LinesToUi(text)) : FromUi(ToUi(text));
}
