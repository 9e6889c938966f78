#include "app/CChildFrame.h"

#include "app/CBrowseView.h"
#include "app/CEntryProp.h"
#include "ui/CGenericForm.h"
#include "ui/CLinkListDlg.h"
#include "ui/CTARNOView.h"
#include "app/CommandIds.h"
#include "ui/Cp1252Text.h"
#include "app/FrameHost.h"
#include "app/ShellWindow.h"
#include "ui/FormClassTable.h"
#include "ui/FormFactory.h"
#include "ui/GuardedCall.h"
#include "ui/PaneFocus.h"
#include "app/NewSecDlg.h"
#include "app/ViewTextFile.h"
#include "app/FrameFormServices.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "document/DocumentChange.h"
#include "document/EditHistory.h"
#include "document/ItemCommands.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "editors/ui/CAuxEDSFileDlg.h"
#include "model/CErrorLog.h"
#include "model/Section.h"
#include "sections/ui/FormFamilies.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Measuring every label shown (a thousand rows of a long section) after each edit made typing
// slow in a large file, and adding an entry too: the nodes relabelled or added are measured
// alone into widest, since the pane never narrows. Many nodes at once, or a node that comes
// with nodes of its own (a section put back), are measured as the labels shown (false).
bool MeasureFewNodes(const CBrowseView* tree, int& widest, const QModelIndex& parent, int first, int last)
{
    constexpr int kFewNodes = 16;
    if (!tree || last - first >= kFewNodes)
        return false;
    for (int row = first; row <= last; ++row)
        if (tree->model()->hasChildren(tree->model()->index(row, 0, parent)))
            return false;
    for (int row = first; row <= last; ++row)
        widest = std::max(widest, tree->LabelWidth(tree->model()->index(row, 0, parent)));
    return true;
}

}  // namespace

CChildFrame::CChildFrame(FrameHost& documents, std::unique_ptr<CTARNODoc> doc, QWidget* parent)
    : QWidget(parent), m_documents(documents), m_pDocument(std::move(doc))
{
    setObjectName(QStringLiteral("CChildFrame"));
    m_pCommands = std::make_unique<ItemCommands>(*m_pDocument, GetDocumentHost(), *this, &documents.GetCopyBuffer());
    m_pFormServices = std::make_unique<FrameFormServices>(*this, [this]() -> ItemCommands& { return *m_pCommands; }, documents);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("splitter"));
    m_pSplitter->setChildrenCollapsible(false);
    m_pTree = new CBrowseView(*m_pDocument, this, m_pSplitter);
    // The form pane scrolls when the window is narrower than its form, rather than squeezing
    // the tree.
    m_pFormScroll = new QScrollArea(m_pSplitter);
    m_pFormScroll->setObjectName(QStringLiteral("formScroll"));
    m_pFormScroll->setWidgetResizable(true);
    m_pFormScroll->setFrameShape(QFrame::NoFrame);
    m_pRightPane = new CTARNOView(m_pFormScroll);
    m_pFormScroll->setWidget(m_pRightPane);
    m_strFormClass = std::string(FormClassTable::kPlaceholder);
    m_pSplitter->addWidget(m_pTree);
    m_pSplitter->addWidget(m_pFormScroll);
    // Each shows when it has the keyboard.
    MarkPane(m_pTree);
    MarkPane(m_pFormScroll);
    m_pSplitter->setStretchFactor(1, 1);
    m_pSplitter->setSizes({200, 500});
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] {
        m_bDividerMoved = true;
        m_documents.SetTreePaneWidth(m_pSplitter->sizes().value(0));
    });
    // New and relabelled nodes, and the entries of a section opened, may need a wider pane.
    connect(m_pTree->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!MeasureFewNodes(m_pTree, m_nLabelsWidth, parent, first, last))
                    return QueueFit();
                const bool measures = m_bFitMeasures;
                QueueFit();
                m_bFitMeasures = measures;
            });
    connect(m_pTree->model(), &QAbstractItemModel::dataChanged, this, &CChildFrame::OnLabelsChanged);
    connect(m_pTree, &QTreeView::expanded, this, &CChildFrame::QueueFit);
    // The tool bar and the menus show what the commands can do with the new selection.
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] {
        if (ShellWindow* main = m_documents.MainWindow())
            main->UpdateCommandStates();
    });
    // A column: the panes, and below them the find bar once it is asked for.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSplitter, 1);
    resize(760, 480);
    documents.OnFrameCreated(this);
}

CChildFrame::~CChildFrame()
{
    DropDocument();
    m_documents.OnFrameDestroyed(this);
}

DocumentHost& CChildFrame::GetDocumentHost() const
{
    return m_documents.GetHost();
}

Host& CChildFrame::GetAppHost() const
{
    return m_documents.AppHost();
}

CGenericForm* CChildFrame::GetFormPane() const
{
    return qobject_cast<CGenericForm*>(m_pRightPane);
}

EDSItem* CChildFrame::GetSelectedItem() const
{
    return m_pTree ? m_pTree->GetSelectedItem() : nullptr;
}

EDSItem* CChildFrame::GetFormItem() const
{
    CGenericForm* form = GetFormPane();
    return form ? form->GetHintItem() : nullptr;
}

void CChildFrame::ActivateFrame()
{
    if (!m_pDocument)
        return;
    m_pTree->FillTree();
    FitTreePane();
    // The one kind named here: a document opens on its [File] form.
    ShowItemForm(m_pDocument->FindSection(kSectionKindFile, 0), false);
    // The window grows to show its tree and the [File] form whole, where the area has room.
    if (ShellWindow* main = m_documents.MainWindow())
        main->FitDocumentWindow(qobject_cast<QMdiSubWindow*>(parentWidget()), PreferredSize());
}

int CChildFrame::TreeFitWidth(bool measure)
{
    // Wider as the labels shown grow wider, never narrower, so that the divider stays put
    // while the user opens and closes sections.
    if (m_pTree && measure)
        m_nLabelsWidth = std::max(m_nLabelsWidth, m_pTree->LabelsWidth());
    return m_nLabelsWidth;
}

void CChildFrame::FitTreePane(bool measure)
{
    const int total = m_pSplitter->width() - m_pSplitter->handleWidth();
    if (m_bDividerMoved || !m_pTree || total <= 0)
        return;
    int tree = m_documents.TreePaneWidth();
    if (tree <= 0) {
        tree = std::min(TreeFitWidth(measure), total / 3);
        // Wider labels widen the pane only into room the form does not need: a form that fitted
        // beside the tree does not start to scroll sideways because a section was opened.
        const int shown = m_pSplitter->sizes().value(0);
        if (tree > shown)
            tree = std::max(shown, std::min(tree, total - FormPaneWidth()));
    }
    // The form keeps at least a third of a window too narrow for the width the user set.
    tree = std::max(1, std::min(tree, total * 2 / 3));
    if (m_pSplitter->sizes().value(0) != tree)
        m_pSplitter->setSizes({tree, total - tree});
}

int CChildFrame::FormPaneWidth() const
{
    if (!m_pRightPane)
        return 0;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The pane scrolls a form narrower than it needs; a form that scrolls its own page needs
    // the page's width.
    int need = m_pRightPane->minimumSizeHint().width() + bar;
    for (const QScrollArea* page : m_pRightPane->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
        if (page->widget())
            need = std::max(need, page->widget()->minimumSizeHint().width() + 2 * page->frameWidth() + bar);
    return need;
}

void CChildFrame::QueueFit()
{
    m_bFitMeasures = true;
    if (m_bFitQueued)
        return;
    m_bFitQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bFitQueued = false;
        FitWindowToForm();
        FitTreePane(std::exchange(m_bFitMeasures, false));
    });
}

void CChildFrame::OnLabelsChanged(const QModelIndex& first, const QModelIndex& last)
{
    if (first.parent() != last.parent() ||
        !MeasureFewNodes(m_pTree, m_nLabelsWidth, first.parent(), first.row(), last.row()))
        return QueueFit();
    const bool measures = m_bFitMeasures;
    QueueFit();
    m_bFitMeasures = measures;
}

void CChildFrame::FitWindowToForm()
{
    const int missing = FormPaneWidth() - m_pFormScroll->width();
    if (missing <= 0)
        return;
    if (ShellWindow* main = m_documents.MainWindow())
        main->FitDocumentWindow(qobject_cast<QMdiSubWindow*>(parentWidget()), QSize(width() + missing, 0));
}

QSize CChildFrame::PreferredSize()
{
    int tree = m_documents.TreePaneWidth() > 0 ? m_documents.TreePaneWidth() : TreeFitWidth();
    QSize form = m_pRightPane ? m_pRightPane->sizeHint() : QSize();
    // The form pane scrolls: room for its vertical scroll bar.
    form.rwidth() = std::max(form.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this),
                             FormPaneWidth());
    return QSize(tree + m_pSplitter->handleWidth() + form.width(), std::max(form.height(), m_pTree->sizeHint().height()));
}

void CChildFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitTreePane();
}

bool CChildFrame::LeaveForm()
{
    CGenericForm* form = GetFormPane();
    if (!form)
        return true;
    // A value typed into a list of the form and not added is asked about first.
    if (!ValueList::ResolveAllTyped(*form))
        return false;
    {
        QScopedValueRollback committing(m_bCommittingForm, true);
        form->CommitForm();
    }
    DocumentHost& host = GetDocumentHost();
    auto* entry = dynamic_cast<Entry*>(form->GetItem());
    if (host.Settings().errorCheck == 0 || !entry || entry->IsSection())
        return true;
    CErrorLog log(host.Settings().optionExpertMode);
    entry->Validate(&log, m_pDocument.get());
    return log.GetCount(3) == 0 || log.ShowDialog(host) != 1;
}

std::string_view CChildFrame::FormClassOf(const EDSItem* item)
{
    return item ? FormClassTable::FormFor(item->m_dwKind, item->IsSection() ? item->m_nInstance : 0)
                : FormClassTable::kPlaceholder;
}

bool CChildFrame::ShowItemForm(EDSItem* item, bool validateLeaving)
{
    // Selecting the node below raises the tree's selection change, which asks for this very
    // item again: that inner call must neither store nor check the form a second time.
    if (m_bShowingForm || !m_pDocument)
        return true;
    m_bShowingForm = true;
    auto done = qScopeGuard([this] { m_bShowingForm = false; });

    if (validateLeaving && !LeaveForm()) {
        // The form keeps its item; the tree says so.
        if (EDSItem* shown = GetFormItem(); shown && m_pTree)
            m_pTree->SelectItem(*shown);
        return false;
    }
    const std::string_view formClass = FormClassOf(item);
    if (item && m_pTree)
        m_pTree->SelectItem(*item);
    if (formClass.empty()) {
        GetDocumentHost().ShowError("That form does not exist", 0);
        return false;
    }
    // A form (or an item of its form) wider than the one before may need a wider window. The
    // labels are measured as they change (OnLabelsChanged, new nodes, a section opened): a
    // form shown changes none of them.
    const bool measures = m_bFitMeasures;
    QueueFit();
    m_bFitMeasures = measures;
    if (!m_pRightPane || formClass != m_strFormClass)
        return ReplaceView(formClass, item);
    // The form in place shows the item, whichever it showed before; showing changes nothing
    // in the document, so the tree has nothing to relabel.
    if (CGenericForm* form = GetFormPane())
        form->ShowItem(item);
    return true;
}

bool CChildFrame::FrontItemForm(EDSItem* item)
{
    CGenericForm* form = GetFormPane();
    if (m_bShowingForm || !m_pDocument || !item || !form || form->GetHintItem() != item ||
        FormClassOf(item) != m_strFormClass)
        return ShowItemForm(item, true);
    // The form shows the item as it is: a long list is not filled again for an item about to go.
    const bool left = LeaveForm();
    if (EDSItem* shown = GetFormItem(); shown && m_pTree)
        m_pTree->SelectItem(*shown);
    return left;
}

QWidget* CChildFrame::TakeRightPane(QWidget* made)
{
    QWidget* old = m_pFormScroll->takeWidget();
    // The old pane stays a child of the window until it goes.
    if (old)
        old->setParent(this);
    m_pFormScroll->setWidget(made);
    return old;
}

bool CChildFrame::ReplaceView(std::string_view formClass, EDSItem* item)
{
    QList<int> sizes = m_pSplitter->sizes();
    QWidget* made = StandardForms().Create(formClass, *m_pDocument, m_pFormServices.get());
    QWidget* old = TakeRightPane(made);
    m_pRightPane = made;
    m_strFormClass = std::string(formClass);
    if (old) {
        // The old form may be the one whose handler asked for this change: it goes once that
        // handler has returned, and holds no item until then.
        if (auto* oldForm = qobject_cast<CGenericForm*>(old))
            oldForm->ReleaseItem();
        old->hide();
        old->deleteLater();
    }
    m_pSplitter->setSizes(sizes);
    if (CGenericForm* form = GetFormPane()) {
        form->OnInitialUpdate();
        form->ShowItem(item);
    }
    return true;
}

void CChildFrame::CommitForm()
{
    if (CGenericForm* form = GetFormPane()) {
        QScopedValueRollback committing(m_bCommittingForm, true);
        form->CommitForm();
    }
}

void CChildFrame::UpdateAllViews(EDSItem* hint)
{
    if (m_pTree)
        m_pTree->OnUpdate(hint);
    if (CGenericForm* form = GetFormPane())
        form->OnUpdate(hint);
}

void CChildFrame::SetTitle(const std::string& title)
{
    // The usual mark of unsaved changes (Qt's placeholder, shown as "*") follows the file name.
    QString shown = ToUi(title);
    if (m_pDocument && title.starts_with(m_pDocument->m_strEDSName))
        shown.insert(static_cast<qsizetype>(m_pDocument->m_strEDSName.size()), QStringLiteral("[*]"));
    else
        shown += QStringLiteral("[*]");
    setWindowTitle(shown);
    if (parentWidget())
        parentWidget()->setWindowTitle(shown);
    ShowModified();
    if (ShellWindow* main = m_documents.MainWindow())
        main->UpdateMenus();
}

void CChildFrame::ShowModified()
{
    const bool modified = m_pDocument && m_pDocument->IsModified();
    setWindowModified(modified);
    if (parentWidget())
        parentWidget()->setWindowModified(modified);
    if (ShellWindow* main = m_documents.MainWindow())
        main->UpdateTitle();
}

void CChildFrame::OnItemDestroyed(EDSItem* item)
{
    CGenericForm* form = GetFormPane();
    if (form)
        form->OnItemDestroyed(item);
    if (m_pTree)
        m_pTree->OnItemDestroyed(item);
    // Not now: more items of the same command may still be on their way out. The command's
    // end (ActivateForm) follows the tree at once; this covers whatever else destroyed it.
    if (form && !form->GetHintItem() && !m_bFollowQueued) {
        m_bFollowQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_bFollowQueued = false;
                GuardedCall(GetDocumentHost(), "CChildFrame::FollowTree", [this] { FollowTree(); });
            },
            Qt::QueuedConnection);
    }
}

void CChildFrame::FollowTree()
{
    CGenericForm* form = GetFormPane();
    if (m_pDocument && form && !form->GetHintItem())
        ShowItemForm(GetSelectedItem(), true);
}

bool CChildFrame::HoldsItem(const EDSItem* item) const
{
    if (!item || !m_pDocument)
        return false;
    if (const auto* section = dynamic_cast<const Section*>(item))
        return m_pDocument->IndexOfSection(*section) >= 0;
    const auto* entry = dynamic_cast<const Entry*>(item);
    return entry && ItemCommands::FindOwningSection(*m_pDocument, *entry) != nullptr;
}

void CChildFrame::OnDocumentChanged(const DocumentChange& change)
{
    if (!m_pDocument || !m_pTree)
        return;
    m_pTree->FollowChange(change);
    if (change.documentValues) {
        SetTitle(m_pDocument->TitleText());
        GetDocumentHost().SetEDSTypeIndicator(m_pDocument->m_networkType, m_pDocument->m_bSafety);
    }

    CGenericForm* form = GetFormPane();
    EDSItem* shown = GetFormItem();
    EDSItem* edited = form ? form->GetItem() : nullptr;
    const bool shownGone = (shown && !HoldsItem(shown)) || (edited && !HoldsItem(edited));
    using Cause = DocumentChange::Cause;
    const bool follow = change.cause == Cause::Undo || change.cause == Cause::Redo ||
                        (change.cause == Cause::Step && m_nCommands > 0 && !m_bCommittingForm);
    if (!follow) {
        // The form knows what it did itself, but holds nothing that left the document: it lets
        // go, and shows the tree's selection once the work under way is done. A step of another
        // origin (a dialog cancelled, a service of the form) may have changed what it shows.
        if (shownGone)
            OnItemDestroyed(edited && !HoldsItem(edited) ? edited : shown);
        else if (form)
            form->FollowChange(change);
        return;
    }

    // The item the change names, as the tree shows it: an entry without a node (a section's
    // own keyword entry, which its section's form edits) by its section.
    EDSItem* target = HoldsItem(change.focus) ? change.focus : nullptr;
    // A command that took the item shown away leaves the tree's selection where the tree put
    // it (the neighbour of the node gone), as after any delete.
    if (change.cause == Cause::Step && !change.removed.empty() && (shownGone || !shown) &&
        HoldsItem(GetSelectedItem()))
        target = GetSelectedItem();
    if (target && target == edited && shown && !shownGone)
        target = shown;
    if (target && !CBrowseView::NodeOf(*target))
        if (auto* entry = dynamic_cast<Entry*>(target))
            target = ItemCommands::FindOwningSection(*m_pDocument, *entry);
    if (!target)
        target = shownGone ? GetSelectedItem() : shown;
    if (!HoldsItem(target))
        target = nullptr;
    if (!target && !shown)
        return;
    if (target != shown || !form) {
        ShowItemForm(target, false);
        return;
    }
    // The same item: its form shows it as it is now (it reloads when the change concerns what
    // it shows, with a new baseline for the next edit).
    m_pTree->SelectItem(*target);
    form->FollowChange(change);
    const bool measures = m_bFitMeasures;
    QueueFit();
    m_bFitMeasures = measures;
}

void CChildFrame::Undo()
{
    if (!m_pDocument)
        return;
    CommitForm();
    m_pDocument->History().Undo();
}

void CChildFrame::Redo()
{
    if (!m_pDocument)
        return;
    CommitForm();
    m_pDocument->History().Redo();
}

void CChildFrame::GoToStep(size_t index)
{
    if (!m_pDocument)
        return;
    EditHistory& history = m_pDocument->History();
    const size_t applied = history.Index();
    const size_t count = history.Count();
    CommitForm();
    // The pending edit became a step: the steps that could be redone are gone, the ones before
    // stay where they were.
    if ((history.Index() != applied || history.Count() != count) && index > applied)
        return;
    history.SetIndex(index);
}

void CChildFrame::OnSetFocus()
{
    if (!m_pDocument)
        return;
    GetDocumentHost().SetEDSTypeIndicator(m_pDocument->m_networkType, m_pDocument->m_bSafety);
    bool descriptive = GetDocumentHost().Settings().optionDispDescNames != 0;
    if (m_pTree && m_pDocument->m_bDispDescNames != descriptive) {
        m_pTree->UpdateAllItemTexts();
        m_pDocument->m_bDispDescNames = descriptive;
    }
}

// ---- Commands ----

void CChildFrame::OnAddSection()
{
    CommandScope command(*this);
    m_pCommands->OnAddSection();
}

void CChildFrame::OnAddEntry()
{
    CommandScope command(*this);
    m_pCommands->OnAddEntry(GetSelectedItem());
}

void CChildFrame::OnAddVendorEntry()
{
    CommandScope command(*this);
    m_pCommands->OnAddVendorEntry(GetSelectedItem());
}

void CChildFrame::OnDeleteItem()
{
    CommandScope command(*this);
    m_pCommands->OnDeleteItem(GetSelectedItem());
}

void CChildFrame::OnEntryProperties()
{
    CommandScope command(*this);
    m_pCommands->OnEntryProperties(GetSelectedItem());
}

std::vector<int> CChildFrame::ContextMenuCommands() const
{
    namespace C = CommandId;
    if (!m_pDocument || !NetworkTypes::IsKnown(m_pDocument->m_networkType))
        return {};
    EDSItem* selected = GetSelectedItem();
    if (!selected)
        return {C::AddSection, C::AddEntry, C::AddVendorEntry};
    // The End Comment is text behind the last section, no item: no command acts on it.
    if (selected->GetSectionKind() == kSectionKindEndComment)
        return {};
    std::vector<int> ids = {C::AddSection, C::AddEntry, C::AddVendorEntry, 0};
    if (!selected->IsSection())
        ids.insert(ids.end(), {C::EntryProperties, 0});
    ids.insert(ids.end(), {C::EditCopy, C::EditPaste, 0, C::DeleteItem, C::CopyItem, C::PasteItem});
    return ids;
}

void CChildFrame::OnContextMenu(const QPoint& globalPos)
{
    ShellWindow* main = m_documents.MainWindow();
    std::vector<int> ids = ContextMenuCommands();
    if (!main || ids.empty())
        return;
    main->UpdateCommandStates();
    QMenu menu(this);
    for (int id : ids) {
        if (id == 0)
            menu.addSeparator();
        else if (QAction* action = main->GetAction(id))
            menu.addAction(action);
    }
    menu.exec(globalPos);
}

bool CChildFrame::RunCommandKey(int commandId)
{
    // The main window's action, where this window stands in it; a window on its own has none.
    ShellWindow* main = m_documents.MainWindow();
    QAction* action = main && main->Window() == window() ? main->GetAction(commandId) : nullptr;
    if (commandId == CommandId::DeleteItem && !action) {
        // A document window without the main window (as in a test of its own).
        if (m_pDocument)
            GuardedCall(m_pDocument->GetHost(), "CChildFrame::OnDeleteItem", [this] { OnDeleteItem(); });
        return true;
    }
    if (!action)
        return false;
    // As the menu would: only while the command is enabled.
    main->UpdateCommandStates();
    action->trigger();
    return true;
}

bool CChildFrame::SaveModified()
{
    return !m_pDocument || m_pDocument->PromptSaveChanges();
}

void CChildFrame::DropDocument(bool closing)
{
    if (!m_pDocument)
        return;
    if (CGenericForm* form = GetFormPane())
        form->ReleaseItem();
    if (m_pTree)
        m_pTree->ClearTree();
    m_pCommands.reset();
    if (closing)
        m_pDocument->OnCloseDocument();
    // The document's items go now; whatever else remembers one hears of it through the host.
    m_pDocument.reset();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    GuardedCall(GetDocumentHost(), "CChildFrame::OnClose", [&] { mayClose = SaveModified(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    m_documents.OnFrameClosing(this);
    DropDocument(true);
    event->accept();
}

void CChildFrame::SetTopBar(QWidget* bar)
{
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->insertWidget(0, bar, 0);
}

void CChildFrame::SwitchPane()
{
    if (m_pTree->hasFocus())
        FocusForm();
    else
        m_pTree->setFocus();
}

void CChildFrame::FocusForm()
{
    FocusFirstField(m_pRightPane);
}

QWidget* CChildFrame::GetFormArea() const
{
    return m_pFormScroll;
}


// ---- What the item commands need of the window ----

void CChildFrame::InsertSectionItem(Section& section)
{
    m_pTree->InsertSectionItem(section);
}

void CChildFrame::InsertEntryItem(Entry& entry, Section& section)
{
    m_pTree->InsertEntryItem(entry, CBrowseView::NodeOf(section));
}

void CChildFrame::DeleteItem(EDSItem& item)
{
    // The item leaves the document, owned by a step of its history: tree and form let go of it
    // as of an item destroyed.
    OnItemDestroyed(&item);
}

void CChildFrame::DeleteEntries(const std::vector<Entry*>& entries)
{
    // As DeleteItem of each, with the nodes taken out of the tree at once.
    if (m_pTree)
        m_pTree->DeleteEntryNodes(entries);
    for (Entry* entry : entries)
        OnItemDestroyed(entry);
}

void CChildFrame::UpdateItemText(Section& section, bool withEntries)
{
    m_pTree->UpdateItemText(section, withEntries);
}

void CChildFrame::UpdateEntryText(Entry& entry)
{
    m_pTree->UpdateEntryText(entry);
}

void CChildFrame::SortChildren(Section& section)
{
    m_pTree->SortChildren(section);
}

void CChildFrame::ActivateForm()
{
    FollowTree();
    FocusForm();
}

void CChildFrame::RefreshForm()
{
    CGenericForm* form = GetFormPane();
    if (form && form->GetHintItem())
        UpdateAllViews(form->GetHintItem());
}

bool CChildFrame::AskNewSection(int& sectionKind)
{
    NewSecDlg dialog(m_pDocument->m_networkType, m_pDocument->m_bSafety, GetDocumentHost(), this);
    dialog.m_refusal = [this](int kind) { return m_pDocument->AddSectionRefusal(kind); };
    if (dialog.DoModal() != IDOK)
        return false;
    sectionKind = dialog.m_nSectionKind;
    return true;
}

bool CChildFrame::AskAddEntries(AddEntriesRequest& request)
{
    AuxAddEntryDlg dialog(GetDocumentHost(), this);
    dialog.m_strKeyword = request.keyword;
    dialog.m_pSection = request.section;
    dialog.m_nSectionKind = request.sectionKind;
    dialog.m_nPasteKind = request.pasteKind;
    if (dialog.DoModal() != IDOK)
        return false;
    request.entryKind = dialog.m_nEntryKind;
    request.count = dialog.m_nCount;
    request.start = dialog.m_nStart;
    return true;
}

int CChildFrame::ShowLinkList(const Entry& item)
{
    CLinkListDlg dialog(this);
    dialog.m_pItem = &item;
    dialog.m_pDocument = GetDocument();
    return dialog.DoModal();
}

bool CChildFrame::AskEntryProperties(EntryPropLayout& layout)
{
    CEntryProp dialog(GetDocumentHost(), this);
    dialog.m_layout = layout;
    if (dialog.DoModal() != IDOK)
        return false;
    layout = dialog.m_layout;
    return true;
}

// ---- View Text File ----

void CChildFrame::OnViewTextFile()
{
    if (!m_pDocument)
        return;
    std::string path = ViewTextFile::Write(*m_pDocument);
    if (path.empty())
        return;
    // The file goes when the view closes, whatever happens on the way.
    auto removeFile = qScopeGuard([&path] { ViewTextFile::Remove(path); });
    CAuxEDSFileDlg dialog(GetDocumentHost(), this);
    dialog.m_strFilePath = path;
    dialog.m_strDocumentName = m_pDocument->m_strEDSName;
    dialog.DoModal();
}
