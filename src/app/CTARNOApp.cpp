/*
 * Carries a run from command line to exit and sends each command to its handler. InitInstance
 * loads the settings, makes the main window, restores its place and then opens the named files;
 * ExitInstance writes the same state back. In between, OnCommand guards RunCommand, which asks
 * IsCommandEnabled first and either acts here or passes the command to the installed
 * DocumentCommands. Menu, command line and file dialog all open files through OpenEDS. The
 * settings methods pair up, a Load with a Save over the same group and keys, so a key changed in
 * one must change in the other.
 */
#include "app/CTARNOApp.h"

#include "app/AppIcon.h"
#include "app/CAboutDlg.h"
#include "app/CFileDialogEx.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "ui/Cp1252Text.h"
#include "app/DialogHelp.h"
#include "app/DocumentCommands.h"
#include "app/EDSTypeDlg.h"
#include "app/FileListColumns.h"
#include "ui/GuardedCall.h"
#include "app/HelpWindow.h"
#include "app/RecentlyUsed.h"
#include "app/UndoHistoryDock.h"
#include "editors/ui/AuxNewOptionsDlg.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMdiArea>
#include <QMimeDatabase>
#include <QPointer>
#include <QFontMetrics>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>

#include <fmt/printf.h>

#include <algorithm>
#include <functional>

using namespace CommandId;

namespace {

// The groups of the settings store. Reading and writing share these names; renaming one orphans
// what users have already stored under it.
constexpr const char* kSettingsGroup = "Settings";
constexpr const char* kStatisticsGroup = "Statistics";
constexpr const char* kRecentFileGroup = "Recent File List";
constexpr const char* kWindowGroup = "Window";
constexpr const char* kColumnsGroup = "Columns";

// A missing key gives defaultValue through QSettings itself; a text that is no number, such as
// "abc", fails toInt and gives it too, so a damaged entry never reads as an accidental 0.
int ReadInt(QSettings& settings, const char* name, int defaultValue)
{
    bool ok = false;
    int value = settings.value(QString::fromLatin1(name), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

// A 0/1 setting: any other nonzero value reads as 1.
int ReadFlag(QSettings& settings, const char* name, int defaultValue)
{
    return ReadInt(settings, name, defaultValue) != 0 ? 1 : 0;
}

// Watches the main window and its docks and bars, and runs write once their changes settle
// (a drag of the window's edge is many resizes, one write).
class WindowChangeWatch : public QObject {
public:
    // Made a child of the window, so it needs no other owner and write is not called after the
    // window is gone. Docks and bars are watched one by one because an event filter on the window
    // sees only the window's own events, not those of its children.
    WindowChangeWatch(QWidget& window, std::function<void()> write) : QObject(&window), m_write(std::move(write))
    {
        // Starting a running timer begins its interval again, so write runs once, 400 ms after the
        // last change: resizes at 0, 100 and 200 ms give one write at about 600 ms.
        m_settle.setSingleShot(true);
        m_settle.setInterval(CTARNOApp::kWindowSettingsDelayMs);
        QObject::connect(&m_settle, &QTimer::timeout, this, [this] { m_write(); });
        window.installEventFilter(this);
        for (QWidget* part : window.findChildren<QDockWidget*>())
            part->installEventFilter(this);
        for (QWidget* part : window.findChildren<QToolBar*>())
            part->installEventFilter(this);
    }

protected:
    // Only observes: the base class answers false, so each event still reaches its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildPolished: {
            // A dock made later (the undo history on its first showing) is watched too.
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // ChildPolished rather than ChildAdded, because a child may still be under
            // construction when it is added and the casts would not yet recognise it. Installing
            // the filter again on an object that has it does not make events arrive twice.
            if (qobject_cast<QDockWidget*>(child) || qobject_cast<QToolBar*>(child))
                child->installEventFilter(this);
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            m_settle.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_write;
    QTimer m_settle;
};

}  // namespace

// Both separators count, whichever comes last: "a\b/c.eds" gives "c.eds". A path without one is
// returned whole, and a path ending in one gives an empty name.
std::string FileNameOfPath(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

CTARNOApp::CTARNOApp()
    : m_strHelpFile(PathFromUi(QDir(HelpWindow::GuideFolder()).filePath(QString::fromLatin1(HelpWindow::kContentsPage)))),
      m_host(m_settings)
{
    // The store is a pointer to a member of this object, which is why the destructor has to take
    // it back.
    ColumnWidths::SetStore(&m_columnWidths);
}

CTARNOApp::~CTARNOApp()
{
    // Runs while the main window still exists, since members are destroyed after this body. The
    // QPointer is null if the help window has already gone with its parent, and deleting null does
    // nothing; deleting it here also takes it off its parent's list of children.
    delete m_pHelpWindow;
    // Withdrawn only while it is still ours, so a store set since by another object is left in
    // place.
    if (ColumnWidths::CurrentStore() == &m_columnWidths)
        ColumnWidths::SetStore(nullptr);
}

// ---- Start and exit ----

bool CTARNOApp::InitInstance(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("TARNO - EDS File Editor"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The EDS files to open."),
                                 QStringLiteral("[file...]"));
    // Does not return for --help or an unknown option: it prints its text and ends the process,
    // before any settings are read or a window is made.
    parser.process(arguments);

    // Set before anything asks for the program's data folder: RecoveryFolder gets a path that Qt
    // builds from these two names.
    QCoreApplication::setOrganizationName(QString::fromLatin1(kAppTitle));
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    // The desktop shows the program's icon and finds its entry (on Wayland by this name).
    QGuiApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarno.Tarno"));
    // These come before the main window so that it is made with the recent files and options in
    // place. The window settings need the window itself and follow in a second pass.
    if (std::unique_ptr<QSettings> settings = OpenSettings()) {
        LoadRecentFileList(*settings);
        LoadSettings(*settings);
    }

    CMainFrame* frame = CreateMainFrame();
    InstallDialogHelp();
    if (std::unique_ptr<QSettings> settings = OpenSettings())
        LoadWindowSettings(*settings);
    // Comes after the restoring, so the watch starts from the user's saved layout. From here on
    // AddToRecentFileList writes its list at once too, including for the files opened below.
    KeepWindowSettingsWritten();
    if (m_bShowSplash)
        frame->ShowSplash();

    // No empty document at start; each file named on the command line (the desktop names every
    // file chosen to open with TARNO) opens as if chosen, in the order given, after the work an
    // earlier run left unsaved was offered.
    frame->show();
    // The document commands have to be installed before InitInstance runs: without them no
    // recovery is offered, and OpenEDS reads no file.
    if (m_pDocumentCommands)
        m_pDocumentCommands->StartRecovery();
    for (const QString& file : parser.positionalArguments())
        OpenEDS(PathFromUi(file));
    return true;
}

// The main window must still exist here, or SaveWindowSettings has nothing to read and leaves the
// stored window group as it was.
int CTARNOApp::ExitInstance(int exitCode)
{
    if (std::unique_ptr<QSettings> settings = OpenSettings()) {
        SaveSettings(*settings);
        SaveRecentFileList(*settings);
        SaveWindowSettings(*settings);
        settings->sync();
    }
    return exitCode;
}

CMainFrame* CTARNOApp::CreateMainFrame()
{
    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    m_host.SetMainFrame(m_pMainFrame.get());
    return m_pMainFrame.get();
}

// ---- Settings ----

std::unique_ptr<QSettings> CTARNOApp::OpenSettings() const
{
    // Either way the caller gets an object of its own. What it sets reaches the store on sync, or
    // at the latest when the object is destroyed.
    if (!m_settingsFile.isEmpty())
        return std::make_unique<QSettings>(m_settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QString::fromLatin1(kAppTitle), QString::fromLatin1(kAppTitle));
}

void CTARNOApp::LoadSettings(QSettings& settings)
{
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    // The first three values are kept as the integers they are, while the Option_ values are
    // reduced to 0 or 1.
    m_settings.errorCheck = ReadInt(settings, "ErrorCheck", 0);
    m_settings.expertMode = ReadInt(settings, "ExpertMode", 0);
    m_settings.toolTips = ReadInt(settings, "ToolTips", 0);
    m_settings.optionExpertMode = ReadFlag(settings, "Option_ExpertMode", 0);
    m_settings.optionDispDescNames = ReadFlag(settings, "Option_DispDescNames", 1);
    m_settings.optionSetModDate = ReadFlag(settings, "Option_SetModDate", 0);
    // A negative interval becomes 0, which means no recovery copies; a missing or unreadable one
    // becomes 30.
    m_nRecoveryInterval = std::max(0, ReadInt(settings, "RecoveryInterval", kDefaultRecoveryInterval));
    settings.endGroup();
    settings.beginGroup(QString::fromLatin1(kStatisticsGroup));
    m_nSaveErrorCount = ReadInt(settings, "SaveError", 0);
    settings.endGroup();
    // A table's widths as "120,80,0" (0: a column the table sizes itself).
    m_columnWidths.clear();
    settings.beginGroup(QString::fromLatin1(kColumnsGroup));
    // Each key of the group is a table's name. "120, 80,x,-5" reads as 120, 80, 0, 0: blanks are
    // trimmed, and text that is no number or a negative width falls back to 0. An empty part is
    // skipped rather than read as 0, so "120,,80" gives two widths and 80 moves to the second
    // column.
    for (const QString& table : settings.childKeys()) {
        QList<int> widths;
        for (const QString& text : settings.value(table).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            widths.push_back(std::max(0, text.trimmed().toInt()));
        m_columnWidths[table] = widths;
    }
    settings.endGroup();
}

void CTARNOApp::SaveSettings(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(kSettingsGroup));
    settings.setValue(QStringLiteral("ErrorCheck"), m_settings.errorCheck);
    settings.setValue(QStringLiteral("ExpertMode"), m_settings.expertMode);
    settings.setValue(QStringLiteral("ToolTips"), m_settings.toolTips);
    settings.setValue(QStringLiteral("Option_ExpertMode"), m_settings.optionExpertMode != 0 ? 1 : 0);
    settings.setValue(QStringLiteral("Option_DispDescNames"), m_settings.optionDispDescNames != 0 ? 1 : 0);
    settings.setValue(QStringLiteral("Option_SetModDate"), m_settings.optionSetModDate != 0 ? 1 : 0);
    settings.setValue(QStringLiteral("RecoveryInterval"), m_nRecoveryInterval);
    settings.endGroup();
    settings.beginGroup(QString::fromLatin1(kStatisticsGroup));
    settings.setValue(QStringLiteral("SaveError"), m_nSaveErrorCount);
    settings.endGroup();
    settings.beginGroup(QString::fromLatin1(kColumnsGroup));
    // Writes the form LoadSettings splits again: widths 120, 80 and 0 become "120,80,0".
    for (const auto& [table, widths] : m_columnWidths) {
        QStringList texts;
        for (int width : widths)
            texts.push_back(QString::number(width));
        settings.setValue(table, texts.join(QLatin1Char(',')));
    }
    settings.endGroup();
}

void CTARNOApp::LoadWindowSettings(QSettings& settings)
{
    // Without a main window nothing is read, the file dialog size included.
    if (!m_pMainFrame)
        return;
    settings.beginGroup(QString::fromLatin1(kWindowGroup));
    // A place no screen shows any more is brought back onto a screen.
    const QByteArray geometry = settings.value(QStringLiteral("MainWindow")).toByteArray();
    if (!geometry.isEmpty())
        m_pMainFrame->restoreGeometry(geometry);
    // The first start fills the screen, and the first document the window: a tree and a form
    // need the room. Restored, the main window takes the size it was made with.
    const bool firstStart = geometry.isEmpty();
    // Adds the maximised flag to the present state instead of replacing it, and does so before
    // InitInstance shows the window, so it appears at full size straight away.
    if (firstStart)
        m_pMainFrame->setWindowState(m_pMainFrame->windowState() | Qt::WindowMaximized);
    // The default depends on the start: with no stored geometry a missing key reads as 1, with a
    // stored geometry it reads as 0. A stored value wins in both cases.
    m_pMainFrame->SetDocumentsMaximized(ReadFlag(settings, "DocumentMaximized", firstStart ? 1 : 0) != 0);
    // The tool bar and the undo history where the user left them, shown or hidden.
    const QByteArray bars = settings.value(QStringLiteral("Bars")).toByteArray();
    // Qt matches the saved state to docks and bars by their object names, which are the numbers of
    // the commands that show them (see RunCommand). A changed command number therefore loses that
    // bar's saved place.
    if (!bars.isEmpty())
        m_pMainFrame->restoreState(bars);
    // A missing key gives an invalid size, which SizeFileDialog takes as "none remembered".
    m_fileDialogSize = settings.value(QStringLiteral("FileDialog")).toSize();
    settings.endGroup();
}

void CTARNOApp::SaveWindowSettings(QSettings& settings) const
{
    if (!m_pMainFrame)
        return;
    settings.beginGroup(QString::fromLatin1(kWindowGroup));
    settings.setValue(QStringLiteral("MainWindow"), m_pMainFrame->saveGeometry());
    settings.setValue(QStringLiteral("DocumentMaximized"), m_pMainFrame->DocumentsMaximized() ? 1 : 0);
    settings.setValue(QStringLiteral("Bars"), m_pMainFrame->saveState());
    // An invalid size means no file dialog has been sized yet, in this run or an earlier one;
    // leaving the key out keeps the next run on the computed default.
    if (m_fileDialogSize.isValid())
        settings.setValue(QStringLiteral("FileDialog"), m_fileDialogSize);
    settings.endGroup();
}

void CTARNOApp::KeepWindowSettingsWritten()
{
    // Set even without a main window, because the recent-file list depends on this flag alone.
    m_bKeepSettingsWritten = true;
    if (!m_pMainFrame)
        return;
    // The window owns the watch. Each call adds another one, so a second call on the same window
    // would double the writes.
    new WindowChangeWatch(*m_pMainFrame, [this] {
        if (std::unique_ptr<QSettings> settings = OpenSettings()) {
            SaveWindowSettings(*settings);
            settings->sync();
        }
    });
}

void CTARNOApp::LoadRecentFileList(QSettings& settings)
{
    m_recentFiles.clear();
    settings.beginGroup(QString::fromLatin1(kRecentFileGroup));
    // Reads File1 to File4. Skipped entries leave no gap: with File2 empty, File3 becomes the
    // second of the list and is saved as File2 next time.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // A relative path of an older list names a file of whatever folder was current then.
        if (!path.isEmpty() && QDir::isAbsolutePath(path))
            m_recentFiles.push_back(PathFromUi(path));
    }
    settings.endGroup();
}

void CTARNOApp::SaveRecentFileList(QSettings& settings) const
{
    settings.beginGroup(QString::fromLatin1(kRecentFileGroup));
    // An empty key removes the whole current group. Without this, a list that shrank from four
    // files to two would leave the old File3 and File4 behind, to return at the next start.
    settings.remove(QString());
    for (size_t i = 0; i < m_recentFiles.size(); ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), PathToUi(m_recentFiles[i]));
    settings.endGroup();
}

void CTARNOApp::AddToRecentFileList(const std::string& givenPath)
{
    // A file named on the command line is named relative to the folder TARNO started in; the
    // list outlives that folder.
    const QString absolute = QDir::cleanPath(QFileInfo(PathToUi(givenPath)).absoluteFilePath());
    // The cleaned absolute path is what entries are compared by, so "x/../a.eds" and "a.eds" in
    // one folder make a single entry. The comparison is an exact one of text.
    const std::string path = PathFromUi(absolute);
    // Removing before inserting moves a known file up instead of listing it twice: A B C D with C
    // opened gives C A B D; with E opened, E A B C, D falling off the end.
    std::erase(m_recentFiles, path);
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > static_cast<size_t>(kRecentFileCount))
        m_recentFiles.resize(kRecentFileCount);
    if (m_pMainFrame)
        m_pMainFrame->UpdateRecentFileItems();
    // Written at once and synced, so the list survives a run that never reaches ExitInstance.
    // Before KeepWindowSettingsWritten is called, only memory changes.
    if (m_bKeepSettingsWritten)
        if (std::unique_ptr<QSettings> settings = OpenSettings()) {
            SaveRecentFileList(*settings);
            settings->sync();
        }
    if (m_recentlyUsedFile.isEmpty())
        return;
    // An EDS is known to the desktop by the MIME type the package installs; other files by
    // what the desktop takes them for.
    QString mimeType = QStringLiteral("application/x-eds");
    if (!absolute.endsWith(QStringLiteral(".eds"), Qt::CaseInsensitive))
        mimeType = QMimeDatabase().mimeTypeForFile(absolute).name();
    std::string error;
    // The desktop's list is a convenience: a list that cannot be written costs the user nothing
    // of the file, and is not worth a box.
    if (!RecentlyUsed::AddFile(PathFromUi(m_recentlyUsedFile), path, mimeType.toStdString(),
                               kAppTitle, "tarno %f", error))
        qWarning("The desktop's list of recent files was not updated: %s", error.c_str());
}

std::string CTARNOApp::LastFolderUsed() const
{
    // Only the folder is checked: a file deleted since still gives its folder.
    if (m_recentFiles.empty())
        return {};
    const QFileInfo last(PathToUi(m_recentFiles.front()));
    return last.dir().exists() ? PathFromUi(last.absolutePath()) : std::string();
}

void CTARNOApp::SizeFileDialog(QWidget& dialog) const
{
    const QWidget* opener = dialog.parentWidget();
    const QScreen* screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    // With no screen known the room is the largest size a widget can have, so it limits nothing.
    const QSize room = screen ? screen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The remembered size may come from a larger screen, hence the limit to the present one.
    QSize size = m_fileDialogSize.boundedTo(room);
    if (!m_fileDialogSize.isValid()) {
        // The places beside a list whose Name column holds a long file name, and whose Size,
        // Type and Date Modified columns show their texts whole; most of a small screen.
        const QFontMetrics metrics = dialog.fontMetrics();
        size = QSize(metrics.averageCharWidth() * 120, metrics.lineSpacing() * 30).expandedTo(dialog.sizeHint());
        size = size.boundedTo(room * 9 / 10);
    }
    // The dialog's minimum comes last and so wins over the limit of the screen.
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    // After the resize, so that the columns are fitted to the dialog's final size. Dialogs that
    // are no QFileDialog are only sized.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        FitFileListColumns(*files);
}

void CTARNOApp::RememberFileDialog(const QWidget& dialog)
{
    // Kept in memory only; it reaches the store with the next SaveWindowSettings.
    m_fileDialogSize = dialog.size();
}

QString CTARNOApp::DesktopRecentlyUsedFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

std::string CTARNOApp::RecoveryFolder() const
{
    // The folder is only named here, not created. An empty answer means the system names no data
    // folder.
    if (!m_recoveryFolder.isEmpty())
        return PathFromUi(m_recoveryFolder);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? std::string() : PathFromUi(QDir(data).filePath(QStringLiteral("recovery")));
}

std::string CTARNOApp::NextNewDocumentName()
{
    // The number is used up by the call: the first answer ends in #1, the next in #2, and numbers
    // are not given back when a document closes.
    return fmt::sprintf("<No Name> #%i", m_nNextNewNumber++);
}

void CTARNOApp::SetDocumentCommands(DocumentCommands* commands)
{
    m_pDocumentCommands = commands;
    // Whether New, Open and the recent files are enabled depends on this pointer, so the menus
    // have to be brought up to date with it.
    if (m_pMainFrame)
        m_pMainFrame->UpdateMenus();
}

// ---- Commands ----

bool CTARNOApp::IsCommandEnabled(int commandId) const
{
    // Commands answered in this switch do not reach the document commands; only what falls through
    // to the end is asked of them.
    switch (commandId) {
    case EditCopy:
    case EditPaste:
        return false;
    case Options:
    case HelpTopics:
    case HelpIndex:
    case Help:
    case ContextHelp:
    case DefaultHelp:
    case AppAbout:
    case AppExit:
    case ViewToolbar:
    case ViewStatusBar:
    case ViewUndoHistory:
        return true;
    case WindowCascade:
    case WindowTile:
        // This answer also vouches for the main window: RunCommand arranges the windows without
        // testing the pointer again.
        return m_pMainFrame && !m_pMainFrame->GetMdiArea()->subWindowList().isEmpty();
    case FileNew:
    case FileOpen:
        return m_pDocumentCommands != nullptr;
    default:
        break;
    }
    // An item is enabled only if the list reaches it: with three files, RecentFileFirst + 2 is
    // enabled and RecentFileFirst + 3 is not. RunCommand relies on this when it indexes the list.
    if (commandId >= RecentFileFirst && commandId <= RecentFileLast)
        return m_pDocumentCommands != nullptr
               && static_cast<size_t>(commandId - RecentFileFirst) < m_recentFiles.size();
    return m_pDocumentCommands && m_pDocumentCommands->IsCommandEnabled(commandId);
}

void CTARNOApp::OnCommand(int commandId)
{
    const std::string operation = fmt::sprintf("Command %d", commandId);
    GuardedCall(m_host, operation.c_str(), [this, commandId] { RunCommand(commandId); });
    // Outside the guarded call, so that menus and tool bar are refreshed after a command that
    // failed as well.
    if (m_pMainFrame)
        m_pMainFrame->UpdateCommandStates();
}

void CTARNOApp::RunCommand(int commandId)
{
    // Asked again at the moment of running, since a command can arrive after the state that
    // enabled it has changed.
    if (!IsCommandEnabled(commandId))
        return;
    if (commandId >= RecentFileFirst && commandId <= RecentFileLast) {
        OpenEDS(m_recentFiles[static_cast<size_t>(commandId - RecentFileFirst)]);
        return;
    }
    switch (commandId) {
    case FileNew:
        OnFileNew();
        return;
    case FileOpen:
        // An empty path makes OpenEDS ask for the file.
        OpenEDS({});
        return;
    case Options:
        OnOptions();
        return;
    case HelpTopics:
        OnHelpTopics();
        return;
    case HelpIndex:
    case DefaultHelp:
        OnHelp({});
        return;
    case Help:
    case ContextHelp:
        OnHelp(m_pDocumentCommands ? m_pDocumentCommands->HelpPageInFront() : std::string());
        return;
    case AppAbout:
        OnAppAbout();
        return;
    case AppExit:
        // Goes through the window's own close event, as its close button does, instead of quitting
        // the event loop directly.
        if (m_pMainFrame)
            m_pMainFrame->close();
        return;
    case ViewToolbar:
    case ViewStatusBar:
    case ViewUndoHistory:
        if (m_pMainFrame) {
            // Each bar is named after the command that shows and hides it.
            QAction* toggle = m_pMainFrame->GetAction(commandId);
            auto* bar = m_pMainFrame->findChild<QWidget*>(QString::number(commandId));
            // The bar follows the action's check mark rather than flipping its own visibility, so
            // the menu and the bar cannot drift apart.
            if (bar)
                bar->setVisible(toggle->isChecked());
            // A dock shown from the menu takes the keyboard, in its list.
            if (UndoHistoryDock* history = m_pMainFrame->GetUndoHistory(); history && bar == history && toggle->isChecked())
                history->GetList()->setFocus(Qt::OtherFocusReason);
        }
        return;
    case WindowCascade:
    case WindowTile: {
        // Arranging the windows restores the one in front, which hands the keyboard to its
        // first control; the user's place (the tree, a field) is kept instead.
        const QPointer<QWidget> focus = QApplication::focusWidget();
        if (commandId == WindowCascade)
            m_pMainFrame->GetMdiArea()->cascadeSubWindows();
        else
            m_pMainFrame->GetMdiArea()->tileSubWindows();
        // The QPointer turns null should the widget be destroyed during the arranging. A widget
        // now hidden, or one that kept the keyboard, is left alone.
        if (focus && focus->isVisible() && QApplication::focusWidget() != focus)
            focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        if (m_pDocumentCommands)
            m_pDocumentCommands->OnCommand(commandId);
        return;
    }
}

void CTARNOApp::OpenEDS(const std::string& givenPath)
{
    // Guarded on its own because InitInstance calls it directly, outside OnCommand. The returns
    // below leave only this inner function.
    GuardedCall(m_host, "OpenEDS", [&] {
        // A copy, since givenPath may refer to an entry of m_recentFiles, and AddToRecentFileList
        // moves those entries about.
        std::string path = givenPath;
        std::string fileName = FileNameOfPath(path);
        if (path.empty()) {
            CFileDialogEx dialog(m_pMainFrame.get());
            SizeFileDialog(dialog);
            const int answer = dialog.exec();
            // Before the answer is looked at, so the size is remembered from a cancelled dialog
            // too.
            RememberFileDialog(dialog);
            if (answer != QDialog::Accepted)
                return;
            path = dialog.GetPathName();
            fileName = FileNameOfPath(path);
        }
        // Has to come before the test of the name, or choosing a file that is already open would
        // be refused for its own name. With /a/x.eds open, choosing it again brings it to the
        // front, while /b/x.eds gets the message below.
        if (m_pDocumentCommands && m_pDocumentCommands->BringDocumentToFront(path))
            return;
        if (IsDocumentOpen(fileName)) {
            m_host.ShowMessage("An EDS named " + fileName
                               + " is already opened in TARNO.  EDSs with the same name cannot be opened in the same "
                                 "instance of TARNO.");
            return;
        }
        if (m_pDocumentCommands)
            m_pDocumentCommands->OpenEDSFile(path, fileName);
    });
}

void CTARNOApp::OnFileNew()
{
    EDSTypeDlg dialog(m_pMainFrame.get());
    dialog.m_initialType = NetworkType::Generic;
    dialog.m_type = NetworkType::Generic;
    if (dialog.DoModal() != IDOK)
        return;
    // Taken only after the dialog is accepted, so a cancelled New uses up no number.
    std::string name = NextNewDocumentName();
    if (m_pDocumentCommands)
        m_pDocumentCommands->CreateNewEDS(dialog.m_type, dialog.m_bSafety != 0, name);
}

void CTARNOApp::OnOptions()
{
    AuxNewOptionsDlg dialog(m_pMainFrame.get());
    dialog.m_bExpertMode = m_settings.optionExpertMode;
    dialog.m_bDispDescNames = m_settings.optionDispDescNames;
    dialog.m_bSetModDate = m_settings.optionSetModDate;
    dialog.m_nRecoveryInterval = m_nRecoveryInterval;
    if (dialog.DoModal() != IDOK)
        return;
    // Both comparisons are made before the members are overwritten; afterwards there would be no
    // difference left to find.
    bool namesChanged = dialog.m_bDispDescNames != m_settings.optionDispDescNames;
    bool intervalChanged = dialog.m_nRecoveryInterval != m_nRecoveryInterval;
    m_settings.optionExpertMode = dialog.m_bExpertMode;
    m_settings.optionDispDescNames = dialog.m_bDispDescNames;
    m_settings.optionSetModDate = dialog.m_bSetModDate;
    m_nRecoveryInterval = dialog.m_nRecoveryInterval;
    // The document commands are told only once all four values are stored, so whatever they read
    // back is the new state. Nothing here writes to the settings store; ExitInstance does that.
    if (namesChanged && m_pDocumentCommands)
        m_pDocumentCommands->OnDisplayNamesChanged();
    if (intervalChanged && m_pDocumentCommands)
        m_pDocumentCommands->OnRecoveryIntervalChanged();
}

HelpWindow* CTARNOApp::MakeHelpWindow()
{
    QFileInfo contents(PathToUi(m_strHelpFile));
    // Checked at each call, so a guide that has disappeared gives null even if its window was made
    // earlier.
    if (!contents.isFile())
        return nullptr;
    // The QPointer is null again once the window has been destroyed with its parent, and the next
    // help command then makes a new one.
    if (!m_pHelpWindow)
        m_pHelpWindow = new HelpWindow(contents.absolutePath(), m_pMainFrame.get());
    return m_pHelpWindow;
}

bool CTARNOApp::ShowHelp(const std::string& page)
{
    HelpWindow* help = MakeHelpWindow();
    return help && help->OpenTopic(PathToUi(page));
}

HelpWindow* CTARNOApp::GetHelpWindow() const
{
    return m_pHelpWindow;
}

void CTARNOApp::OnHelpTopics()
{
    // The tool bar's and the first menu's Help Topics say nothing when no help opens.
    ShowHelp({});
}

void CTARNOApp::OnHelp(const std::string& page)
{
    if (!ShowHelp(page))
        m_host.ShowError("Failed to launch help.", 0);
}

void CTARNOApp::InstallDialogHelp()
{
    // A second filter would handle each F1 twice.
    if (m_pDialogHelpKeys)
        return;
    m_pDialogHelpKeys = std::make_unique<DialogHelpKeys>(
        [this](QWidget* dialog, const QString& topic) { OnDialogHelp(dialog, topic); });
    // On the application object, the filter sees the events of every dialog, including dialogs
    // made later, which need no set-up of their own.
    qApp->installEventFilter(m_pDialogHelpKeys.get());
}

void CTARNOApp::OnDialogHelp(QWidget* dialog, const QString& topic)
{
    HelpWindow* help = MakeHelpWindow();
    if (!help) {
        m_host.ShowError("Failed to launch help.", 0);
        return;
    }
    auto* modal = qobject_cast<QDialog*>(dialog);
    // A dialog that is not modal leaves the guide usable where it is. A second F1 in the same
    // dialog finds the guide already there, so it is neither moved nor connected again.
    if (modal && modal->isModal() && help->parentWidget() != modal) {
        // Moved to another parent, a window is hidden; one that was shown comes back where it
        // was.
        auto moveTo = [](HelpWindow* window, QWidget* parent) {
            const bool shown = window->isVisible();
            const QRect placed = window->geometry();
            // The flags are passed on because setParent without them would clear the window flag
            // and embed the guide inside the dialog.
            window->setParent(parent, window->windowFlags());
            if (shown) {
                window->setGeometry(placed);
                window->show();
            }
        };
        // The present owner may itself be a dialog. If A borrowed the guide and B opens over A,
        // closing B returns it to A and closing A to the main window; an owner destroyed meanwhile
        // is replaced by the main window.
        QPointer<QWidget> owner = help->parentWidget();
        moveTo(help, modal);
        // The guide leaves the dialog on finished, before the dialog can be destroyed and take its
        // children along. The connection fires once, since a dialog object can be run again and
        // would then lend anew; it also ends if the guide is destroyed first.
        QObject::connect(
            modal, &QDialog::finished, help,
            [this, help, owner, moveTo] { moveTo(help, owner ? owner.data() : m_pMainFrame.get()); },
            Qt::SingleShotConnection);
    }
    help->OpenTopic(topic);
}

void CTARNOApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    dialog.DoModal();
}
