#pragma once
// The application object: start-up and exit, the six settings (read at start, written at
// exit), the recent-file list, the file named on the command line, the list of open
// documents, the numbering of new documents, and the commands that need no document
// (Options, Help Topics, About, the open dialog). Whatever needs a document goes to the
// DocumentCommands installed by the document integration.

#include "app/MainFrameOwner.h"
#include "app/OpenDocumentList.h"
#include "app/QtHost.h"
#include "ui/forms/ColumnWidths.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class DocumentCommands;
class HelpWindow;
class QSettings;
class QWidget;

class CTARNOApp : public MainFrameOwner {
public:
    static constexpr int kRecentFileCount = 4;

    CTARNOApp();
    ~CTARNOApp() override;
    CTARNOApp(const CTARNOApp&) = delete;
    CTARNOApp& operator=(const CTARNOApp&) = delete;

    // Reads the settings, creates and shows the main window and opens the file named on the
    // command line (arguments as QCoreApplication::arguments gives them). False ends the
    // program.
    bool InitInstance(const QStringList& arguments);
    // Writes the settings and the recent-file list; answers exitCode.
    int ExitInstance(int exitCode = 0);

    // ---- Settings ----
    // The settings store: the user's "TARNO"/"TARNO" settings, or the file settingsFile
    // when it is set (tests).
    std::unique_ptr<QSettings> OpenSettings() const;
    void LoadSettings(QSettings& settings);
    void SaveSettings(QSettings& settings) const;
    void LoadRecentFileList(QSettings& settings);
    void SaveRecentFileList(QSettings& settings) const;
    // The main window's place, size and maximised state, whether document windows open
    // maximised, and the size of the file dialogs: read when the main window is made, written
    // at exit.
    void LoadWindowSettings(QSettings& settings);
    void SaveWindowSettings(QSettings& settings) const;
    // From now on the window settings are written shortly after they change (the window moved
    // or resized, a dock or bar shown, hidden or moved), and the recent-file list whenever it
    // changes: a run that is killed leaves them as the user last saw them.
    void KeepWindowSettingsWritten();
    static constexpr int kWindowSettingsDelayMs = 400;
    QString m_settingsFile;

    // ErrorCheck, ExpertMode, ToolTips, Option_ExpertMode, Option_DispDescNames, as the
    // model reads them through the host.
    HostSettings m_settings;
    int m_nSaveErrorCount = 0;  // Statistics/SaveError

    // ---- Recovery copies ----
    // The seconds between two recovery copies of a document's unsaved work; 0 keeps none.
    static constexpr int kDefaultRecoveryInterval = 30;
    int m_nRecoveryInterval = kDefaultRecoveryInterval;
    // The folder of the recovery copies: m_recoveryFolder when set (tests), else "recovery" in
    // the user's data folder of the program.
    std::string RecoveryFolder() const;
    QString m_recoveryFolder;

    // ---- Recent files ----
    // Puts path, made absolute, first in the list of four (moving it up when it is there
    // already), and adds it to the desktop's recently-used list when m_recentlyUsedFile names
    // one.
    void AddToRecentFileList(const std::string& path);
    const std::vector<std::string>& GetRecentFiles() const override { return m_recentFiles; }
    // The desktop's recently-used list (recently-used.xbel); empty, none is written (the
    // program sets it, tests that want it set it to a file of theirs).
    QString m_recentlyUsedFile;
    // recently-used.xbel in the user's data folder ($XDG_DATA_HOME, or ~/.local/share).
    static QString DesktopRecentlyUsedFile();
    // The folder of the file opened or saved last (the first of the list), where a new
    // document's Save As starts; empty when there is none, or it is gone.
    std::string LastFolderUsed() const;

    // ---- File dialogs ----
    // The open and save dialogs open at the size the user gave them last, else at one that
    // shows every column of their file list; the size is kept with the window settings.
    void SizeFileDialog(QWidget& dialog) const;
    void RememberFileDialog(const QWidget& dialog);
    QSize m_fileDialogSize;
    bool m_bKeepSettingsWritten = false;
    // The widths the user gave the columns of the program's tables, by table.
    ColumnWidths::Store m_columnWidths;

    // ---- Open documents ----
    bool IsDocumentOpen(const std::string& name) const { return m_openDocuments.IsDocumentOpen(name); }
    void AddOpenDocument(const void* document, const std::string& liveName)
    {
        m_openDocuments.AddOpenDocument(document, liveName);
    }
    void RemoveOpenDocument(const std::string& name) { m_openDocuments.RemoveOpenDocument(name); }
    OpenDocumentList m_openDocuments;

    // ---- New documents ----
    // "<No Name> #%i" with m_nNextNewNumber, which then counts on.
    std::string NextNewDocumentName();
    int m_nNextNewNumber = 1;

    // The folder that was current when the latest document was made (set with its window)
    // and the icon file imported last (emptied then): where the icon import starts.
    std::string m_strDocumentDirectory;
    std::string m_strLastIconPath;

    // ---- Help ----
    // The first page of the user's guide, in the guide's folder beside the program.
    std::string m_strHelpFile;
    // The help window, made at the first help command; null before.
    HelpWindow* GetHelpWindow() const;

    // ---- Windows and host ----
    Host& GetHost() override { return m_host; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    // Creates the main window (InitInstance does this; tests may do it alone).
    CMainFrame* CreateMainFrame();
    bool m_bShowSplash = true;

    // The document integration; null until it is installed. Not owned.
    void SetDocumentCommands(DocumentCommands* commands);
    DocumentCommands* GetDocumentCommands() const override { return m_pDocumentCommands; }

    // ---- Commands ----
    // Runs one command of the menus, tool bar or accelerators. Nothing thrown by a command
    // leaves here: it is reported and the command ends.
    void OnCommand(int commandId) override;
    bool IsCommandEnabled(int commandId) const override;

    // The one open routine: asks for a file when path is empty, refuses a file name that an
    // open document has, then lets the integration read it.
    void OpenEDS(const std::string& path) override;
    void OnFileNew();
    void OnOptions();
    void OnHelpTopics();
    // Help Topics of the document menu and the help keys: the guide at page (a file name of
    // the guide's folder; its first page when empty), or "Failed to launch help.".
    void OnHelp(const std::string& page);
    // F1 in a dialog: the guide at the dialog's topic ("page.md#heading"). The guide is lent to
    // the dialog while it is open, since a modal dialog blocks every other window, and is the
    // main window's again when the dialog closes.
    void OnDialogHelp(QWidget* dialog, const QString& topic);
    // Lets F1 in every dialog open the guide (InitInstance does this; tests may do it alone).
    void InstallDialogHelp();
    void OnAppAbout();

private:
    void RunCommand(int commandId);
    // Shows the guide at page, or at its first page when there is no such page; false when
    // there is no guide.
    bool ShowHelp(const std::string& page);
    // The help window, made at the first call; null when there is no guide.
    HelpWindow* MakeHelpWindow();

    QtHost m_host;
    std::unique_ptr<QObject> m_pDialogHelpKeys;
    std::vector<std::string> m_recentFiles;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    DocumentCommands* m_pDocumentCommands = nullptr;
    // A window of its own that closes with the main window, which owns it.
    QPointer<HelpWindow> m_pHelpWindow;
};

// The name of a file without its folder.
std::string FileNameOfPath(const std::string& path);
