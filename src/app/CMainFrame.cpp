#include "app/CMainFrame.h"

#include "ui/ColumnTitlesWhole.h"
#include "ui/ListsChooseWhenChosen.h"
#include "ui/TabMovesFocus.h"
#include "ui/WheelScrollsForms.h"

#include "app/CSplashWnd.h"
#include "app/MainFrameOwner.h"
#include "app/CommandIds.h"
#include "ui/Cp1252Text.h"
#include "app/DocumentCommands.h"
#include "ui/GuardedCall.h"
#include "app/UndoHistoryDock.h"
#include "app/UndoKeyFilter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <array>

using namespace CommandId;

namespace {

// The status text and the tool tip of a command, as "status\ntip".
struct CommandText {
    int id;
    const char* text;
};

constexpr CommandText kCommandTexts[] = {
    {FileNew, "Create a new EDS file\nNew"},
    {FileOpen, "Open an existing EDS file\nOpen"},
    {FileClose, "Close the active EDS file\nClose"},
    {FileSave, "Save the active EDS file\nSave"},
    {FileSaveAs, "Save the active EDS file with a new name\nSave As"},
    {FileCompare, "Show what differs between the active EDS and another revision of it\nCompare With"},
    {EditCopy, "Copy the selection to the clipboard\nCopy"},
    {EditPaste, "Insert the clipboard contents\nPaste"},
    {EditUndo, "Undo the last action\nUndo"},
    {EditRedo, "Redo the previously undone action\nRedo"},
    {ViewUndoHistory, "Show or hide the list of the steps that can be undone\nUndo History"},
    {AddSection, "Add a new section to the EDS file\nAdd Section"},
    {AddEntry, "Add entries to the selected section\nAdd Entry"},
    {AddVendorEntry, "Add a vendor specific entry to the selected section\nAdd Vendor Entry"},
    {DeleteItem, "Delete the selected section or entry\nDelete Item"},
    {EntryProperties, "Change the number and type of the selected entry\nEntry Properties"},
    {Options, "Change the options of TARNO\nOptions"},
    {CopyItem, "Copy the Item and put it on the TARNO Clipboard\nCopy Item"},
    {PasteItem, "Insert TARNO Clipboard contents\nPaste Item"},
    {ViewTextFile, "Show the current EDS as text\nView Text File"},
    {ToolsCheck, "Check the document as a save does, without saving it\nCheck"},
    {ViewProblems, "Show the findings of the last check\nProblems"},
    {HelpTopics, "List the help topics\nHelp Topics"},
    {HelpIndex, "List the help topics\nHelp Topics"},
    {AppAbout, "Show the version of TARNO\nAbout"},
    {AppExit, "Quit TARNO\nExit"},
    {ViewToolbar, "Show or hide the toolbar\nToggle ToolBar"},
    {ViewStatusBar, "Show or hide the status bar\nToggle StatusBar"},
    {WindowCascade, "Arrange the windows so they overlap\nCascade Windows"},
    {WindowTile, "Arrange the windows as tiles\nTile Windows"},
    {WindowSplit, "Move the divider of the active window\nSplit"},
};

// A small tool bar picture of a short glyph, for commands without a standard picture.
QIcon GlyphIcon(const QString& glyph, const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(glyph.size() > 1 ? 9 : 13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

// The tool bar picture of Undo (a bent arrow back) or Redo (its mirror image), for a desktop
// whose icon theme has none.
QIcon DrawnUndoIcon(bool redo)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (redo)
        painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
    const QColor color(0, 96, 160);
    QPainterPath bend;
    bend.moveTo(13.5, 13.5);
    bend.cubicTo(14.5, 7.5, 11, 5.5, 6.5, 5.5);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(bend);
    QPainterPath head;
    head.moveTo(1.5, 5.5);
    head.lineTo(7, 1);
    head.lineTo(7, 10);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(head);
    return QIcon(pixmap);
}

// The tool bar picture of Help Topics, for a desktop whose icon theme has none: a blue disc with
// a question mark.
QIcon DrawnHelpIcon()
{
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 96, 160));
        painter.drawEllipse(QRectF(0.5, 0.5, side - 1.0, side - 1.0));
        QFont font = painter.font();
        font.setPixelSize(side * 3 / 4);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The picture of a tool bar button as it shows while the command is disabled: grey and faded,
// so that a button that does nothing does not look as if it would. (The greyed picture the
// style makes of a dark or blue picture looks almost as dark as the picture itself.)
QIcon WithFadedDisabled(const QIcon& icon)
{
    if (icon.isNull())
        return icon;
    QIcon made;
    for (int side : {16, 24, 32, 48}) {
        const QPixmap normal = icon.pixmap(QSize(side, side), 1.0);
        if (normal.isNull())
            continue;
        // Grey, and a third as strong.
        QImage faded = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < faded.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
            for (int x = 0; x < faded.width(); ++x) {
                const int grey = qGray(line[x]);
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 10);
            }
        }
        made.addPixmap(normal, QIcon::Normal);
        made.addPixmap(QPixmap::fromImage(faded), QIcon::Disabled);
    }
    return made;
}

}  // namespace

CMainFrame::CMainFrame(MainFrameOwner& app, QWidget* parent) : QMainWindow(parent), m_app(app)
{
    setObjectName(QStringLiteral("mainFrame"));
    MakeTabMoveFocus();
    MakeWheelScrollForms();
    MakeListsChooseWhenChosen();
    MakeColumnTitlesWhole();
    setWindowTitle(QString::fromLatin1(kAppTitle));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Closing a window brings the one used before it to the front, as in every tabbed editor.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    CreateActions();
    m_undoHistory = new UndoHistoryDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_undoHistory);
    m_undoHistory->hide();
    connect(m_undoHistory, &QDockWidget::visibilityChanged, this,
            [this] { m_actions[ViewUndoHistory]->setChecked(!m_undoHistory->isHidden()); });
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    qApp->installEventFilter(new UndoKeyFilter(*this, *m_actions[EditUndo], *m_actions[EditRedo], [this] {
        DocumentCommands* documents = m_app.GetDocumentCommands();
        return documents && documents->HasPendingEdit();
    }));
    setAcceptDrops(true);
    if (const QScreen* shown = screen())
        setGeometry(DefaultGeometry(shown->availableGeometry()));
    UpdateMenus();
}

CMainFrame::~CMainFrame()
{
    // The document windows are closed on the way out of the base class, when nothing of this
    // class is left for their signals to reach.
    m_mdiArea->disconnect(this);
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        window->disconnect(this);
}

QAction* CMainFrame::MakeAction(int commandId, const char* caption, const char* shortcut,
                               QKeySequence::StandardKey shownKey)
{
    // A menu writes an action's key beside its caption as the platform writes keys ("Ctrl+P").
    // A key that belongs to someone else is only shown, written in the same way.
    QString text = QString::fromLatin1(caption);
    if (shownKey != QKeySequence::UnknownKey)
        text += QLatin1Char('\t') + QKeySequence(shownKey).toString(QKeySequence::NativeText);
    auto* action = new QAction(text, this);
    action->setObjectName(QString::number(commandId));
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    for (const CommandText& text : kCommandTexts) {
        if (text.id != commandId)
            continue;
        QStringList parts = QString::fromLatin1(text.text).split(QLatin1Char('\n'));
        action->setStatusTip(parts.value(0));
        action->setToolTip(parts.value(1));
    }
    connect(action, &QAction::triggered, this, [this, commandId] { m_app.OnCommand(commandId); });
    // Added to the window itself, so that its shortcut works whichever menu is shown.
    addAction(action);
    m_actions[commandId] = action;
    return action;
}

void CMainFrame::CreateActions()
{
    QStyle* look = style();
    MakeAction(FileNew, "&New", "Ctrl+N")->setIcon(look->standardIcon(QStyle::SP_FileIcon));
    MakeAction(FileOpen, "&Open...", "Ctrl+O")->setIcon(look->standardIcon(QStyle::SP_DialogOpenButton));
    // Ctrl+F4 closes a document window as everywhere on the desktop; Ctrl+W as in most
    // programs of its desktops.
    MakeAction(FileClose, "&Close")
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)});
    MakeAction(FileSave, "&Save", "Ctrl+S")->setIcon(look->standardIcon(QStyle::SP_DialogSaveButton));
    MakeAction(FileSaveAs, "Save &As...", "Ctrl+Shift+S");
    MakeAction(FileCompare, "Co&mpare With...");
    MakeAction(Options, "O&ptions", "Ctrl+P");
    MakeAction(AppExit, "E&xit", "Ctrl+Q");
    // Copy and Paste of the system clipboard are shown but have no handler: never enabled,
    // and without shortcuts, so the edit controls keep Ctrl+C and Ctrl+V.
    MakeAction(EditCopy, "&Copy", nullptr, QKeySequence::Copy)->setIcon(GlyphIcon(QStringLiteral("C"), Qt::darkGray));
    MakeAction(EditPaste, "&Paste", nullptr, QKeySequence::Paste)->setIcon(GlyphIcon(QStringLiteral("P"), Qt::darkGray));
    // The desktop's keys: Ctrl+Z, and Ctrl+Y beside Ctrl+Shift+Z on every desktop; the menu
    // writes the first of them beside the caption.
    QAction* undo = MakeAction(EditUndo, "&Undo");
    undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), DrawnUndoIcon(false)));
    QAction* redo = MakeAction(EditRedo, "&Redo");
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    QList<QKeySequence> desktopKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    desktopKeys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (const QKeySequence& key : desktopKeys)
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    redo->setShortcuts(redoKeys);
    redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), DrawnUndoIcon(true)));
    MakeAction(EditFind, "&Find...", "Ctrl+F");
    MakeAction(EditFindNext, "Find &Next", "F3");
    MakeAction(EditFindPrev, "Find Pre&vious", "Shift+F3");
    MakeAction(EditFindAll, "Find &All");
    MakeAction(EditReplace, "R&eplace...", "Ctrl+H");
    // The item commands' keys work in the tree (CBrowseView); the menus show them.
    MakeAction(DeleteItem, "&Delete Item", nullptr, QKeySequence::Delete)->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    MakeAction(CopyItem, "Copy &Item", nullptr, QKeySequence::Copy)->setIcon(GlyphIcon(QStringLiteral("C"), QColor(0, 96, 160)));
    MakeAction(PasteItem, "Pas&te Item", nullptr, QKeySequence::Paste)->setIcon(GlyphIcon(QStringLiteral("P"), QColor(0, 96, 160)));
    MakeAction(AddSection, "Add &Section", "Ctrl+Shift+A")->setIcon(GlyphIcon(QStringLiteral("+S"), QColor(0, 128, 0)));
    QAction* addEntry = MakeAction(AddEntry, "Add &Entry");
    addEntry->setIcon(GlyphIcon(QStringLiteral("+E"), QColor(0, 128, 0)));
    addEntry->setText(addEntry->text() + QLatin1Char('\t') + QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText));
    MakeAction(AddVendorEntry, "Add &Vendor Entry")->setIcon(GlyphIcon(QStringLiteral("+V"), QColor(0, 128, 0)));
    MakeAction(EntryProperties, "Entry P&roperties")->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
    MakeAction(ViewTextFile, "View &Text File")->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    MakeAction(ToolsCheck, "&Check", "F7")->setIcon(GlyphIcon(QStringLiteral("\u2713"), QColor(160, 0, 0)));
    MakeAction(ViewProblems, "&Problems");
    MakeAction(NextProblem, "&Next Problem", "F8");
    MakeAction(PrevProblem, "&Previous Problem", "Shift+F8");
    MakeAction(ViewToolbar, "&Toolbar")->setCheckable(true);
    MakeAction(ViewStatusBar, "&Status Bar")->setCheckable(true);
    MakeAction(ViewUndoHistory, "Undo &History")->setCheckable(true);
    MakeAction(WindowCascade, "&Cascade");
    MakeAction(WindowTile, "&Tile");
    MakeAction(WindowSplit, "S&plit");
    MakeAction(HelpTopics, "&Help Topics")->setIcon(QIcon::fromTheme(QStringLiteral("help-contents"), DrawnHelpIcon()));
    MakeAction(HelpIndex, "&Help Topics");
    MakeAction(AppAbout, "&About TARNO...")->setIcon(look->standardIcon(QStyle::SP_MessageBoxInformation));
    // Keys without a menu item.
    MakeAction(Help, "Help", "F1");
    MakeAction(ContextHelp, "Context Help", "Shift+F1");
    MakeAction(DefaultHelp, "Help");
    MakeAction(NextPane, "Next Pane", "F6");
    MakeAction(PrevPane, "Previous Pane", "Shift+F6");
}

void CMainFrame::FillFileMenu(QMenu* menu, bool withDocument)
{
    menu->clear();
    menu->addAction(m_actions[FileNew]);
    menu->addAction(m_actions[FileOpen]);
    if (withDocument) {
        menu->addAction(m_actions[FileClose]);
        menu->addAction(m_actions[FileSave]);
        menu->addAction(m_actions[FileSaveAs]);
        menu->addSeparator();
        menu->addAction(m_actions[FileCompare]);
    }
    menu->addSeparator();
    menu->addAction(m_actions[Options]);
    menu->addSeparator();
    for (QAction* recent : m_recentActions)
        menu->addAction(recent);
    menu->addSeparator();
    menu->addAction(m_actions[AppExit]);
}

void CMainFrame::CreateMenus()
{
    auto popup = [this](int menuId, const char* title) {
        auto* menu = new QMenu(QString::fromLatin1(title), this);
        menu->setObjectName(QStringLiteral("menu%1.%2").arg(menuId).arg(m_menus[menuId].size()));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        m_menus[menuId].push_back(menu);
        return menu;
    };

    m_fileMenus[0] = popup(kMenuNoDocument, "&File");
    QMenu* view = popup(kMenuNoDocument, "&View");
    view->addAction(m_actions[ViewToolbar]);
    view->addAction(m_actions[ViewStatusBar]);
    view->addAction(m_actions[ViewUndoHistory]);
    view->addAction(m_actions[ViewProblems]);
    QMenu* help = popup(kMenuNoDocument, "&Help");
    help->addAction(m_actions[HelpTopics]);
    help->addSeparator();
    help->addAction(m_actions[AppAbout]);

    m_fileMenus[1] = popup(kMenuDocument, "&File");
    QMenu* edit = popup(kMenuDocument, "&Edit");
    edit->addAction(m_actions[EditUndo]);
    edit->addAction(m_actions[EditRedo]);
    edit->addSeparator();
    edit->addAction(m_actions[EditCopy]);
    edit->addAction(m_actions[EditPaste]);
    edit->addSeparator();
    edit->addAction(m_actions[DeleteItem]);
    edit->addAction(m_actions[CopyItem]);
    edit->addAction(m_actions[PasteItem]);
    edit->addSeparator();
    for (int id : {EditFind, EditFindNext, EditFindPrev, EditFindAll, EditReplace})
        edit->addAction(m_actions[id]);
    QMenu* eds = popup(kMenuDocument, "E&DS");
    for (int id : {AddSection, AddEntry, AddVendorEntry, EntryProperties, ViewTextFile})
        eds->addAction(m_actions[id]);
    m_menus[kMenuDocument].push_back(view);
    QMenu* tools = popup(kMenuDocument, "&Tools");
    for (int id : {ToolsCheck, NextProblem, PrevProblem})
        tools->addAction(m_actions[id]);
    QMenu* window = popup(kMenuDocument, "&Window");
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowList(window); });
    FillWindowList(window);
    QMenu* docHelp = popup(kMenuDocument, "&Help");
    docHelp->addAction(m_actions[HelpIndex]);
    docHelp->addSeparator();
    docHelp->addAction(m_actions[AppAbout]);

    UpdateRecentFileItems();
}

void CMainFrame::FillWindowList(QMenu* menu)
{
    // The fixed items, then one checkable item per document window, the active one checked.
    // The window items belong to the menu, which deletes them when it is cleared.
    menu->clear();
    menu->addAction(m_actions[WindowCascade]);
    menu->addAction(m_actions[WindowTile]);
    menu->addAction(m_actions[WindowSplit]);
    QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    menu->addSeparator();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QString title = ShownTitle(*window);
        auto* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        item->setObjectName(QString::number(kFirstWindowId + i));
        item->setCheckable(true);
        item->setChecked(window == m_mdiArea->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

void CMainFrame::CreateToolBar()
{
    auto* bar = addToolBar(QStringLiteral("Standard"));
    bar->setObjectName(QString::number(kToolBarId));
    bar->setIconSize(QSize(16, 16));
    const std::array<std::initializer_list<int>, 8> groups = {{{FileNew, FileOpen, FileSave},
                                                               {EditCopy, EditPaste},
                                                               {EditUndo, EditRedo},
                                                               {DeleteItem, CopyItem, PasteItem},
                                                               {AddSection, AddEntry, AddVendorEntry},
                                                               {EntryProperties},
                                                               {ViewTextFile, ToolsCheck},
                                                               {AppAbout, HelpTopics}}};
    bool first = true;
    for (const auto& group : groups) {
        if (!first)
            bar->addSeparator();
        first = false;
        for (int id : group) {
            m_actions[id]->setIcon(WithFadedDisabled(m_actions[id]->icon()));
            bar->addAction(m_actions[id]);
        }
    }
    m_actions[ViewToolbar]->setChecked(true);
    connect(bar, &QToolBar::visibilityChanged, m_actions[ViewToolbar], &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QString::number(kStatusBarId));
    m_messagePane = new QLabel(QString::fromLatin1(kIdleMessage), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_edsTypePane = new QLabel(bar);
    m_edsTypePane->setObjectName(QStringLiteral("edsTypePane"));
    // At least the usual width, and wide enough for the longest name in this font.
    int widest = m_edsTypePane->fontMetrics().horizontalAdvance(QStringLiteral("EtherNet/IP (Safety)")) + 12;
    m_edsTypePane->setFixedWidth(std::max(kEDSTypePaneWidth, widest));
    m_edsTypePane->setFrameShape(QFrame::Panel);
    m_edsTypePane->setFrameShadow(QFrame::Sunken);
    bar->addWidget(m_messagePane, 1);
    bar->addPermanentWidget(m_edsTypePane);
    ClearEDSTypeIndicator();
    m_actions[ViewStatusBar]->setChecked(true);
}

void CMainFrame::SetStatusText(const std::string& text)
{
    // Every edit says the pane's idle text again: a text already shown is not painted anew.
    const QString shown = ToUi(text);
    if (shown == m_messagePane->text())
        return;
    m_messagePane->setText(shown);
    // A text of work under way ("Loading [Params]...", "Opening EDS Text View... (40 %)")
    // lasts until the program is idle again; then the pane says what it says when nothing
    // runs. What the work ended with ("Save Complete", "Replaced 6000 values.") stays, and is
    // painted with the events that follow the act, with whatever else the act changed.
    if (text.find("...") == std::string::npos)
        return;
    // Work that runs without returning to the event loop names each of its steps; the pane is
    // painted at once so that the user sees the work go on, but not for every step of a
    // quick succession (a load names two for each section), which would slow the work down.
    // A text not painted at once is painted with the next events.
    constexpr qint64 kPaintEveryMs = 40;
    if (!m_messagePainted.isValid() || m_messagePainted.hasExpired(kPaintEveryMs)) {
        m_messagePane->repaint();
        m_messagePainted.start();
    }
    QTimer::singleShot(0, this, [this, shown = m_messagePane->text()] {
        if (m_messagePane->text() == shown)
            SetStatusText(kIdleMessage);
    });
}

void CMainFrame::SetStatusReport(const std::string& text)
{
    SetStatusText(text);
    m_statusReport = m_messagePane->text();
}

void CMainFrame::DropStatusReport()
{
    // Only the report itself goes: a text shown since, which says something else, stays.
    if (!m_statusReport.isEmpty() && m_messagePane->text() == m_statusReport)
        SetStatusText(kIdleMessage);
    m_statusReport.clear();
}

std::string CMainFrame::GetStatusText() const
{
    return FromUi(m_messagePane->text());
}

std::string CMainFrame::EDSTypeIndicatorText(NetworkType type, bool safety)
{
    std::string text(NetworkTypes::IndicatorName(type));
    if (safety)
        text += " (Safety)";
    return text;
}

void CMainFrame::SetEDSTypeIndicator(NetworkType type, bool safety)
{
    m_edsTypePane->setText(ToUi(EDSTypeIndicatorText(type, safety)));
    m_edsTypePane->repaint();
}

void CMainFrame::ShowNoDocument()
{
    ClearEDSTypeIndicator();
    if (!m_bHadDocument)
        return;
    m_bHadDocument = false;
    SetStatusText(kIdleMessage);
}

void CMainFrame::ClearEDSTypeIndicator()
{
    // With no document the program works as for a Generic one (File > New offers it first).
    m_edsTypePane->setText(ToUi(EDSTypeIndicatorText(NetworkType::Generic, false)));
    m_edsTypePane->repaint();
}

QRect CMainFrame::DefaultGeometry(const QRect& available)
{
    QRect made(QPoint(0, 0), QSize(available.width() * 7 / 8, available.height() * 7 / 8));
    made.moveCenter(available.center());
    return made & available;
}

QRect CMainFrame::CascadedGeometry(const QSize& area, int index) const
{
    const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
    const int step = std::max(8, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // Back to the top left corner once the next window would not fit.
    const int fitting = std::max(1, std::min(area.width() - size.width(), area.height() - size.height()) / step + 1);
    const int offset = (index % fitting) * step;
    return QRect(QPoint(offset, offset), size);
}

QMdiSubWindow* CMainFrame::AddDocumentWindow(QWidget* window)
{
    QMdiSubWindow* front = m_mdiArea->currentSubWindow();
    const bool maximised = front ? front->isMaximized() : m_bDocumentsMaximized;
    const int index = static_cast<int>(m_mdiArea->subWindowList().size());
    // The area has its size once the main window is laid out; before that, the window's.
    const QSize area = m_mdiArea->isVisible() ? m_mdiArea->viewport()->size() : size();

    QMdiSubWindow* sub = m_mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own menu names the keys of its Close; the File menu's Close answers them
    // (with its question) wherever the user works, so the two do not compete for the keys.
    if (QMenu* own = sub->systemMenu())
        for (QAction* action : own->actions())
            if (!action->shortcuts().isEmpty())
                action->setShortcutContext(Qt::WidgetShortcut);
    // The menus change after the window is gone from the area's list.
    connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateMenus); });
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates, Qt::WindowStates now) {
        // The window in front says how the next one opens (a window that gives way to another
        // one maximised in front of it says nothing).
        if (sub == m_mdiArea->currentSubWindow() && !now.testFlag(Qt::WindowMinimized))
            m_bDocumentsMaximized = now.testFlag(Qt::WindowMaximized);
        QueueTitleUpdate();
    });
    connect(sub, &QWidget::windowTitleChanged, this, &CMainFrame::QueueTitleUpdate);
    // Restored, a window opened maximised comes back at the size it would have opened at.
    sub->setGeometry(CascadedGeometry(area, index));
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    UpdateMenus();
    return sub;
}

void CMainFrame::FitDocumentWindow(QMdiSubWindow* window, const QSize& content)
{
    if (!window || !window->widget() || window->isMaximized() || window->isMinimized())
        return;
    const QSize area = m_mdiArea->isVisible() ? m_mdiArea->viewport()->size() : size();
    // The title bar and the borders around the widget.
    const QSize frame = window->size() - window->widget()->size();
    const QSize size = (content + frame).expandedTo(window->size()).boundedTo(area);
    const QPoint at(std::clamp(window->x(), 0, area.width() - size.width()),
                    std::clamp(window->y(), 0, area.height() - size.height()));
    window->setGeometry(QRect(at, size));
}

QAction* CMainFrame::GetAction(int commandId) const
{
    auto found = m_actions.find(commandId);
    if (found != m_actions.end())
        return found->second;
    for (QAction* recent : m_recentActions)
        if (recent->objectName().toInt() == commandId)
            return recent;
    return nullptr;
}

const std::vector<QMenu*>& CMainFrame::GetMenus(int menuId) const
{
    static const std::vector<QMenu*> kNone;
    auto found = m_menus.find(menuId);
    return found != m_menus.end() ? found->second : kNone;
}

void CMainFrame::UpdateMenus()
{
    int wanted = m_mdiArea->subWindowList().isEmpty() ? kMenuNoDocument : kMenuDocument;
    if (wanted != m_nMenuId) {
        m_nMenuId = wanted;
        menuBar()->clear();
        for (QMenu* menu : m_menus[wanted])
            menuBar()->addMenu(menu);
    }
    UpdateTitle();
    UpdateCommandStates();
}

void CMainFrame::UpdateTitle()
{
    QString title = QString::fromLatin1(kAppTitle);
    bool modified = false;
    if (QMdiSubWindow* active = m_mdiArea->currentSubWindow()) {
        // The document's title as it stands, with its mark of unsaved changes, which this window
        // shows as the document window does (the area, which names a maximised window in the
        // same way, then finds it named already).
        QString document = active->windowTitle();
        title += active->isMaximized() ? QStringLiteral(" - [%1]").arg(document) : QStringLiteral(" - ") + document;
        modified = active->isWindowModified() && document.contains(QStringLiteral("[*]"));
    }
    setWindowTitle(title);
    setWindowModified(modified);
}

QString CMainFrame::ShownTitle(const QWidget& window)
{
    return window.windowTitle().replace(QStringLiteral("[*]"),
                                        window.isWindowModified() ? QStringLiteral("*") : QString());
}

void CMainFrame::QueueTitleUpdate()
{
    if (m_bTitleQueued)
        return;
    m_bTitleQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bTitleQueued = false;
        UpdateTitle();
    });
}

QString CMainFrame::UndoCommandText(int commandId, const std::string& label)
{
    const bool undo = commandId == EditUndo;
    QString text = undo ? QStringLiteral("&Undo") : QStringLiteral("&Redo");
    if (!label.empty())
        text += QLatin1Char(' ') + ToUi(label).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return text;
}

void CMainFrame::UpdateCommandStates()
{
    for (auto& [id, action] : m_actions)
        action->setEnabled(m_app.IsCommandEnabled(id));
    // Undo and Redo name the step they take back or make again.
    DocumentCommands* documents = m_app.GetDocumentCommands();
    for (int id : {EditUndo, EditRedo}) {
        const std::string label = documents ? documents->StepLabel(id) : std::string();
        QAction* action = m_actions[id];
        action->setText(UndoCommandText(id, label));
        QString tip = (id == EditUndo ? QStringLiteral("Undo") : QStringLiteral("Redo"));
        action->setToolTip(label.empty() ? tip : tip + QLatin1Char(' ') + ToUi(label));
    }
    // A command disabled for a reason the user cannot see names it where its tips stand.
    for (int id : {AddEntry}) {
        const std::string notice = documents ? documents->DisabledNotice(id) : std::string();
        QStringList tips;
        for (const CommandText& text : kCommandTexts)
            if (text.id == id)
                tips = QString::fromLatin1(text.text).split(QLatin1Char('\n'));
        m_actions[id]->setStatusTip(notice.empty() ? tips.value(0) : ToUi(notice));
        m_actions[id]->setToolTip(notice.empty() ? tips.value(1) : ToUi(notice));
    }
    for (QAction* recent : m_recentActions)
        recent->setEnabled(m_app.IsCommandEnabled(recent->objectName().toInt()));
}

void CMainFrame::UpdateRecentFileItems()
{
    for (QAction* old : m_recentActions) {
        removeAction(old);
        old->deleteLater();
    }
    m_recentActions.clear();
    const std::vector<std::string>& files = m_app.GetRecentFiles();
    for (size_t i = 0; i < files.size(); ++i) {
        int id = RecentFileFirst + static_cast<int>(i);
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(PathToUi(files[i])), this);
        action->setObjectName(QString::number(id));
        action->setStatusTip(QStringLiteral("Open this EDS file"));
        connect(action, &QAction::triggered, this, [this, id] { m_app.OnCommand(id); });
        m_recentActions.push_back(action);
    }
    if (m_recentActions.empty()) {
        auto* placeholder = new QAction(QStringLiteral("Recent File"), this);
        placeholder->setObjectName(QString::number(RecentFileFirst));
        placeholder->setEnabled(false);
        m_recentActions.push_back(placeholder);
    }
    FillFileMenu(m_fileMenus[0], false);
    FillFileMenu(m_fileMenus[1], true);
    UpdateCommandStates();
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    if (window)
        m_bDocumentsMaximized = window->isMaximized();
    // A message belongs to the document it was about: another document coming to the front
    // (or none left) does not show it. A window shown the first time keeps what its load said.
    // (The area tells of no window in front also when the program loses the focus: that
    // changes nothing. The last document closed clears it in ShowNoDocument.)
    constexpr const char* kShownBefore = "tarnoShownBefore";
    if (window) {
        if (m_lastActiveWindow && window != m_lastActiveWindow && window->property(kShownBefore).toBool())
            SetStatusText(kIdleMessage);
        window->setProperty(kShownBefore, true);
        m_lastActiveWindow = window;
        m_bHadDocument = true;
    }
    UpdateMenus();
}

void CMainFrame::ShowSplash()
{
    auto* splash = new CSplashWnd(this);
    splash->ShowSplash();
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    const std::string& path = paths.front();
    if (path.find(".eds") != std::string::npos || path.find(".txt") != std::string::npos)
        m_app.OpenEDS(path);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    DocumentCommands* documents = m_app.GetDocumentCommands();
    bool mayClose = false;
    GuardedCall(m_app.GetHost(), "Closing TARNO",
                [&] { mayClose = !documents || documents->CanCloseMainWindow(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The documents have been asked; their windows go with the main window, unasked.
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.push_back(PathFromUi(url.toLocalFile()));
    event->acceptProposedAction();
    OnDropFiles(paths);
}
