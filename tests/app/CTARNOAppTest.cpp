/*
 * Runs the application object through whole sessions: start, commands, dialogs and exit. The
 * fixture gives each test an application whose settings live in a temporary folder, and a fake
 * that records which documents would be opened or created instead of opening them. Tests about
 * what survives a restart build several applications one after another on the same settings file.
 * Commands that show a modal dialog block until it closes, so the code that inspects or answers
 * the dialog is set up before the command is sent.
 */
#include "app/CTARNOApp.h"

#include "app/CFileDialogEx.h"
#include "app/CErrorDlg.h"
#include "app/CMainFrame.h"
#include "app/CommandIds.h"
#include "app/UndoHistoryDock.h"
#include "model/CErrorLog.h"
#include "model/TextUtil.h"
#include "editors/ui/AuxNewOptionsDlg.h"
#include "FakeDocumentCommands.h"
#include "ModalDriver.h"

#include <QCheckBox>
#include <QDir>
#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace CommandId;
using ModalDriver::AnswerBox;
using ModalDriver::SeenBox;
using ModalDriver::WhenModal;

namespace {

class CTARNOAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both values must be set before InitInstance or OpenSettings is called. Pointing the
        // settings at the temporary folder keeps a test from reading or changing the settings of
        // whoever runs it.
        app.m_settingsFile = SettingsPath();
        app.m_bShowSplash = false;
    }

    QString SettingsPath() const { return QDir(dir.path()).filePath(QStringLiteral("settings.ini")); }

    // Members are destroyed in reverse order, so the folder declared first is removed last, after
    // the application that keeps its settings there is gone.
    QTemporaryDir dir;
    CTARNOApp app;
    FakeDocumentCommands documents;
};

}  // namespace

TEST_F(CTARNOAppTest, FirstRunDefaults)
{
    // The settings file does not exist yet, so every value checked below is a default and not
    // something read.
    auto settings = app.OpenSettings();
    app.LoadSettings(*settings);
    EXPECT_EQ(app.m_settings.errorCheck, 0);
    EXPECT_EQ(app.m_settings.expertMode, 0);
    EXPECT_EQ(app.m_settings.toolTips, 0);
    EXPECT_EQ(app.m_settings.optionExpertMode, 0);
    EXPECT_EQ(app.m_settings.optionDispDescNames, 1);
    // ModDate and ModTime are the user's to fill in unless asked.
    EXPECT_EQ(app.m_settings.optionSetModDate, 0);
    EXPECT_EQ(app.m_nSaveErrorCount, 0);
}

TEST_F(CTARNOAppTest, SettingsAreReadAtStartAndWrittenAtExit)
{
    {
        // The block ends the life of this QSettings, which writes its values to the file before
        // InitInstance reads them.
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Settings/Option_DispDescNames"), 5);
        settings.setValue(QStringLiteral("Settings/Option_ExpertMode"), 7);
        settings.setValue(QStringLiteral("Settings/Option_SetModDate"), 2);
        settings.setValue(QStringLiteral("Settings/ExpertMode"), 5);
        settings.setValue(QStringLiteral("Settings/ErrorCheck"), QStringLiteral("not a number"));
        settings.setValue(QStringLiteral("Statistics/SaveError"), 3);
        settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("/data/a.eds"));
        settings.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/data/b.eds"));
    }
    ASSERT_TRUE(app.InitInstance({QStringLiteral("tarno")}));
    // The three Option_ values act as flags: 5, 7 and 2 are all read as 1. ExpertMode is a plain
    // number and keeps its 5, while text that is no number gives 0 for ErrorCheck.
    EXPECT_EQ(app.m_settings.optionDispDescNames, 1);
    EXPECT_EQ(app.m_settings.optionExpertMode, 1);
    EXPECT_EQ(app.m_settings.optionSetModDate, 1);
    EXPECT_EQ(app.m_settings.expertMode, 5);
    EXPECT_EQ(app.m_settings.errorCheck, 0);
    EXPECT_EQ(app.m_nSaveErrorCount, 3);
    EXPECT_EQ(app.GetRecentFiles(), (std::vector<std::string>{"/data/a.eds", "/data/b.eds"}));
    EXPECT_TRUE(EndsWith(app.m_strHelpFile, "/README.md"));
    // Every window shows the program's icon, made for the sizes of menus and task bars.
    const QList<QSize> sizes = app.GetMainFrame()->windowIcon().availableSizes();
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    // The settings change only in memory until exit.
    app.m_nSaveErrorCount = 4;
    app.AddToRecentFileList("/data/c.eds");
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Statistics/SaveError")).toInt(), 3);
    }
    // The exit code passed in comes back as the result. The normalised flags are what gets
    // written, so the 5 stored for Option_DispDescNames is 1 in the file afterwards.
    EXPECT_EQ(app.ExitInstance(0), 0);
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Option_DispDescNames")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Option_ExpertMode")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Option_SetModDate")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/ExpertMode")).toInt(), 5);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/ErrorCheck")).toInt(), 0);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/ToolTips")).toInt(), 0);
    EXPECT_EQ(settings.value(QStringLiteral("Statistics/SaveError")).toInt(), 4);
    // The new file goes in front and pushes the others down: c is File1, a is File2 and b is
    // File3.
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/data/c.eds"));
    EXPECT_EQ(settings.value(QStringLiteral("Recent File List/File3")).toString(), QStringLiteral("/data/b.eds"));
}

TEST_F(CTARNOAppTest, RecentFilesKeepTheNewestFour)
{
    CMainFrame* frame = app.CreateMainFrame();
    app.SetDocumentCommands(&documents);
    // After five additions the list is e, d, c, b, with a pushed out. Adding c again moves it to
    // the front instead of listing it twice, which gives c, e, d, b.
    for (const char* path : {"/a.eds", "/b.eds", "/c.eds", "/d.eds", "/e.eds", "/c.eds"})
        app.AddToRecentFileList(path);
    EXPECT_EQ(app.GetRecentFiles(), (std::vector<std::string>{"/c.eds", "/e.eds", "/d.eds", "/b.eds"}));
    // Commands count from zero but labels from one, so RecentFileFirst + 1 is the entry labelled
    // 2. The ampersand makes that digit its menu shortcut.
    QAction* second = frame->GetAction(RecentFileFirst + 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), QStringLiteral("&2 /e.eds"));
    EXPECT_TRUE(frame->GetMenus(CMainFrame::kMenuNoDocument)[0]->actions().contains(second));

    // Choosing one opens it as if chosen in the open dialog.
    second->trigger();
    ASSERT_EQ(documents.opened.size(), 1u);
    EXPECT_EQ(documents.opened[0].path, "/e.eds");
    EXPECT_EQ(documents.opened[0].fileName, "e.eds");
}

namespace {

// The bookmarks of a recently-used list: each file's address with its MIME type and the
// applications that used it ("name|exec|count").
struct Bookmark {
    QString mimeType;
    QStringList applications;
};
// Reads the file as a stream and keeps the href of the latest bookmark element, to which the MIME
// type and applications that follow are credited. A file that cannot be opened gives an empty map.
// On malformed XML the reader reports its end, so the loop stops with what it has gathered so far.
std::map<QString, Bookmark> ReadBookmarks(const QString& path)
{
    std::map<QString, Bookmark> bookmarks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return bookmarks;
    QXmlStreamReader xml(&file);
    QString href;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // name() leaves out the namespace prefix, so bookmark:application matches "application"
        // here. The enclosing bookmark:applications does not, because the whole name is compared.
        // A bookmark with neither a type nor an application gets no entry in the map.
        if (xml.name() == QStringLiteral("bookmark"))
            href = attributes.value(QStringLiteral("href")).toString();
        else if (xml.name() == QStringLiteral("mime-type"))
            bookmarks[href].mimeType = attributes.value(QStringLiteral("type")).toString();
        else if (xml.name() == QStringLiteral("application"))
            bookmarks[href].applications.append(QStringList{attributes.value(QStringLiteral("name")).toString(),
                                                            attributes.value(QStringLiteral("exec")).toString(),
                                                            attributes.value(QStringLiteral("count")).toString()}
                                                    .join(QLatin1Char('|')));
    }
    return bookmarks;
}

}  // namespace

TEST_F(CTARNOAppTest, RecentFilesAreAbsoluteAndReachTheDesktopsList)
{
    app.CreateMainFrame();
    const QString oldDirectory = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const std::string valve = QDir(dir.path()).filePath(QStringLiteral("Valve.eds")).toStdString();
    // The test never creates the "share" folder, so the list can only be read back below if adding
    // a file creates the folder as well.
    const QString xbel = QDir(dir.path()).filePath(QStringLiteral("share/recently-used.xbel"));
    app.m_recentlyUsedFile = xbel;

    // A file named relative to the folder TARNO started in is kept by its whole path.
    app.AddToRecentFileList("Valve.eds");
    // This spelling names the same file once "." and ".." are resolved, although no folder "sub"
    // exists. It must therefore not become a second entry.
    app.AddToRecentFileList("./sub/../Valve.eds");
    // The current folder belongs to the whole process. It is put back before the first ASSERT,
    // which could leave the test early and let the change reach other tests.
    QDir::setCurrent(oldDirectory);
    EXPECT_EQ(app.GetRecentFiles(), (std::vector<std::string>{valve}));
    std::map<QString, Bookmark> bookmarks = ReadBookmarks(xbel);
    const QString address = QUrl::fromLocalFile(QString::fromStdString(valve)).toString();
    ASSERT_EQ(bookmarks.count(address), 1u);
    EXPECT_EQ(bookmarks[address].mimeType, QStringLiteral("application/x-eds"));
    // The two additions above share one bookmark, so its use count is 2. The command is stored
    // with its own single quotes.
    EXPECT_EQ(bookmarks[address].applications, QStringList{QStringLiteral("TARNO|'tarno %f'|2")});
    // The files a user worked on are the user's business.
    EXPECT_EQ(QFile::permissions(xbel) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // What other programs put in the list stays; a text file is known by its own type.
    QFile list(xbel);
    // Truncating throws away the bookmark for Valve.eds on purpose: the list now holds a single
    // entry that belongs to another program.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
               "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <bookmark href=\"file:///home/user/notes.odt\" added=\"2026-01-02T10:00:00Z\" "
               "modified=\"2026-01-02T10:00:00Z\" visited=\"2026-01-02T10:00:00Z\">\n"
               "    <info><metadata owner=\"http://freedesktop.org\">"
               "<mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>"
               "<bookmark:applications><bookmark:application name=\"Writer\" exec=\"&apos;writer %u&apos;\" "
               "modified=\"2026-01-02T10:00:00Z\" count=\"3\"/></bookmark:applications></metadata></info>\n"
               "  </bookmark>\n"
               "</xbel>\n");
    list.close();
    const std::string notes = QDir(dir.path()).filePath(QStringLiteral("notes.txt")).toStdString();
    app.AddToRecentFileList(notes);
    bookmarks = ReadBookmarks(xbel);
    // The two are the foreign notes.odt and the notes.txt just added. Valve.eds does not come
    // back, although the program's own list still holds it, so only the file being added is
    // written.
    EXPECT_EQ(bookmarks.size(), 2u);
    EXPECT_EQ(bookmarks[QStringLiteral("file:///home/user/notes.odt")].applications,
              QStringList{QStringLiteral("Writer|'writer %u'|3")});
    EXPECT_EQ(bookmarks[QUrl::fromLocalFile(QString::fromStdString(notes)).toString()].mimeType,
              QStringLiteral("text/plain"));

    // A list that cannot be read is left as it is; the program's own list goes on.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An unfinished tag makes the whole file invalid XML.
    list.write("<xbel");
    list.close();
    app.AddToRecentFileList(valve);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // The bytes must be exactly those written above: the broken list is neither repaired nor
    // replaced by a new one.
    EXPECT_EQ(list.readAll(), QByteArray("<xbel"));
    // Before this step the list was notes, valve. Adding valve again moved it to the front even
    // though the desktop's list could not be updated.
    EXPECT_EQ(app.GetRecentFiles(), (std::vector<std::string>{valve, notes}));

    // A relative path of an older list is dropped when the list is read.
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Recent File List/File1"), QStringLiteral("relative.eds"));
        settings.setValue(QStringLiteral("Recent File List/File2"), QStringLiteral("/data/b.eds"));
    }
    // Loading replaces the list in memory rather than adding to it, so valve and notes are gone.
    // The relative File1 is skipped and does not stop File2 from being read.
    app.LoadRecentFileList(*app.OpenSettings());
    EXPECT_EQ(app.GetRecentFiles(), (std::vector<std::string>{"/data/b.eds"}));
}

TEST_F(CTARNOAppTest, AFileNameOpenOnceOnly)
{
    app.CreateMainFrame();
    app.SetDocumentCommands(&documents);
    std::string openName = "Device.eds";
    int document = 0;
    // Only the address is needed to stand for a document here, so a plain int will do.
    app.AddOpenDocument(&document, openName);

    SeenBox seen;
    AnswerBox(QMessageBox::Ok, &seen);
    // The folder differs from anything registered, and the file is refused all the same: only the
    // last part of the path is compared with the open names.
    app.OpenEDS("/elsewhere/Device.eds");
    EXPECT_EQ(seen.text, QStringLiteral("An EDS named Device.eds is already opened in TARNO.  EDSs with the same name "
                                        "cannot be opened in the same instance of TARNO."));
    EXPECT_TRUE(documents.opened.empty());

    // The name differs in case: another file.
    app.OpenEDS("/elsewhere/device.eds");
    ASSERT_EQ(documents.opened.size(), 1u);
    // Removing the name frees it, so the same path that was refused above now reaches the document
    // commands as the second opening.
    app.RemoveOpenDocument("Device.eds");
    app.OpenEDS("/elsewhere/Device.eds");
    EXPECT_EQ(documents.opened.size(), 2u);
}

TEST_F(CTARNOAppTest, OpenDialogPreviewsAndOpensTheChosenFile)
{
    app.CreateMainFrame();
    app.SetDocumentCommands(&documents);
    std::string path = QDir(dir.path()).filePath(QStringLiteral("device.eds")).toStdString();
    // Binary mode keeps the line ends as two bytes on every platform. The first line is 8 bytes
    // and the second 29, which makes the 37 bytes expected below. The stream is a temporary, so
    // the file is complete and closed at the end of this statement.
    std::ofstream(path, std::ios::binary) << "[File]\r\n        DescText = \"Valve\";\r\n";

    QString description, size;
    // The lambda runs while OnCommand is still waiting in the dialog, so the local variables it
    // captures by reference are alive and filled in by the time the command returns.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CFileDialogEx*>(modal);
        ASSERT_TRUE(dialog);
        dialog->ShowPreview(QString::fromStdString(path));
        description = dialog->findChild<QLineEdit*>(QString::number(CFileDialogEx::kDescriptionId))->text();
        size = dialog->findChild<QLineEdit*>(QString::number(CFileDialogEx::kSizeId))->text();
        dialog->selectFile(QString::fromStdString(path));
        // Calling the slot by its name works even where accept is not public, as in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    app.OnCommand(FileOpen);
    EXPECT_EQ(description, QStringLiteral("Valve"));
    EXPECT_EQ(size, QStringLiteral("37 bytes"));
    ASSERT_EQ(documents.opened.size(), 1u);
    EXPECT_EQ(documents.opened[0].path, path);
    EXPECT_EQ(documents.opened[0].fileName, "device.eds");

    // Cancel opens nothing.
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    app.OnCommand(FileOpen);
    // Still the one opening from the first round.
    EXPECT_EQ(documents.opened.size(), 1u);
}

TEST_F(CTARNOAppTest, NewDocumentsAreNumberedInEachRun)
{
    app.CreateMainFrame();
    app.SetDocumentCommands(&documents);
    ModalDriver::ClickButton(IDOK);
    app.OnCommand(FileNew);
    ModalDriver::ClickButton(IDCANCEL);
    app.OnCommand(FileNew);
    WhenModal([](QWidget* modal) {
        // Buttons are found by object name, which is the control's number as text. These two
        // clicks, made before OK, account for the different type and the safety flag of the second
        // document.
        modal->findChild<QAbstractButton*>(QStringLiteral("1366"))->click();
        modal->findChild<QAbstractButton*>(QStringLiteral("1354"))->click();
        modal->findChild<QAbstractButton*>(QString::number(IDOK))->click();
    });
    app.OnCommand(FileNew);
    // Three dialogs were shown but one was cancelled. The cancelled one uses up no number, so the
    // names run #1, #2 without a gap.
    ASSERT_EQ(documents.created.size(), 2u);
    EXPECT_EQ(documents.created[0].edsType, NetworkType::Generic);
    EXPECT_FALSE(documents.created[0].safety);
    EXPECT_EQ(documents.created[0].name, "<No Name> #1");
    EXPECT_EQ(documents.created[1].edsType, NetworkType::EtherNetIP);
    EXPECT_TRUE(documents.created[1].safety);
    EXPECT_EQ(documents.created[1].name, "<No Name> #2");
}

TEST_F(CTARNOAppTest, OptionsChangeTheSettingsAndTheTreeLabels)
{
    app.CreateMainFrame();
    app.SetDocumentCommands(&documents);
    auto toggle = [](int box) {
        // The box number is captured by value because this inner lambda runs later, from
        // OnCommand, when the parameter of toggle no longer exists.
        WhenModal([box](QWidget* modal) {
            modal->findChild<QCheckBox*>(QString::number(box))->click();
            modal->findChild<QPushButton*>(QString::number(IDOK))->click();
        });
    };
    toggle(AuxNewOptionsDlg::kExpertModeId);
    app.OnCommand(Options);
    EXPECT_EQ(app.m_settings.optionExpertMode, 1);
    // Only the option for the tree labels concerns open documents, so a change of expert mode must
    // not make them refresh.
    EXPECT_EQ(documents.displayNamesChanged, 0);
    toggle(AuxNewOptionsDlg::kDispDescNamesId);
    app.OnCommand(Options);
    // A click reverses the current state. This option starts at 1, so one click turns it off,
    // while expert mode above went from 0 to 1.
    EXPECT_EQ(app.m_settings.optionDispDescNames, 0);
    EXPECT_EQ(documents.displayNamesChanged, 1);
}

TEST_F(CTARNOAppTest, WithoutItsGuideHelpSaysSoOnlyForTheHelpKeys)
{
    app.CreateMainFrame();
    // No "guide" folder is created, so the path leads to nothing.
    app.m_strHelpFile = QDir(dir.path()).filePath(QStringLiteral("guide/README.md")).toStdString();
    // The tool bar's Help Topics says nothing.
    app.OnCommand(HelpTopics);
    EXPECT_EQ(app.GetHelpWindow(), nullptr);
    for (int key : {Help, ContextHelp, HelpIndex}) {
        // A new SeenBox for each key makes sure that the text checked comes from this key's
        // message and is not left over from the one before.
        SeenBox seen;
        AnswerBox(QMessageBox::Ok, &seen);
        app.OnCommand(key);
        EXPECT_EQ(seen.text, QStringLiteral("Failed to launch help.")) << key;
    }
    EXPECT_EQ(app.GetHelpWindow(), nullptr);
}

TEST_F(CTARNOAppTest, StartsWithTheFilesOfTheCommandLine)
{
    std::vector<bool> shownWhenOpened;
    // Notes at the moment of each opening whether the main window is already visible. Checking
    // after InitInstance would not show which came first.
    documents.onOpen = [&](const std::string&) { shownWhenOpened.push_back(app.GetMainFrame()->isVisible()); };
    // InitInstance itself opens the files of the command line, so the document commands have to be
    // in place before it is called.
    app.SetDocumentCommands(&documents);
    ASSERT_TRUE(app.InitInstance(
        {QStringLiteral("tarno"), QStringLiteral("/data/Valve.eds"), QStringLiteral("/data/Drive.eds")}));
    // Every file the desktop names opens, in its order.
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_EQ(documents.opened[0].path, "/data/Valve.eds");
    EXPECT_EQ(documents.opened[1].path, "/data/Drive.eds");
    EXPECT_EQ(shownWhenOpened, (std::vector<bool>{true, true}));
    // The fake opens no window, so the menu is still the one for no document.
    EXPECT_EQ(app.GetMainFrame()->GetMenuId(), CMainFrame::kMenuNoDocument);
}

// The main window opens where the user left it, at its size or maximised; document windows open
// maximised when the one in front was maximised at exit. The first start fills the screen with
// both.
TEST_F(CTARNOAppTest, WindowsOpenAsTheyWereLeft)
{
    const QRect placed(40, 50, 500, 350);
    {
        // Each run is an application of its own in its own block, so it is destroyed before the
        // next one starts. The settings file is what they have in common.
        CTARNOApp first;
        first.m_settingsFile = SettingsPath();
        first.m_bShowSplash = false;
        ASSERT_TRUE(first.InitInstance({QStringLiteral("tarno")}));
        // Changes of window state may arrive as events, so they are processed before the state is
        // checked or changed further.
        QCoreApplication::processEvents();
        EXPECT_TRUE(first.GetMainFrame()->isMaximized());
        QMdiSubWindow* window = first.GetMainFrame()->AddDocumentWindow(new QTextEdit);
        EXPECT_TRUE(window->isMaximized());
        // The window leaves the maximised state first, so that the rectangle set next is its
        // normal geometry.
        first.GetMainFrame()->showNormal();
        QCoreApplication::processEvents();
        first.GetMainFrame()->setGeometry(placed);
        QCoreApplication::processEvents();
        // The document window is closed before the main window, yet the next run must still open
        // its documents maximised. The state therefore has to outlive the window it came from.
        window->close();
        first.GetMainFrame()->close();
        first.ExitInstance();
    }
    {
        CTARNOApp second;
        second.m_settingsFile = SettingsPath();
        second.m_bShowSplash = false;
        ASSERT_TRUE(second.InitInstance({QStringLiteral("tarno")}));
        CMainFrame* frame = second.GetMainFrame();
        EXPECT_EQ(frame->geometry(), placed);
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_TRUE(frame->AddDocumentWindow(new QTextEdit)->isMaximized());
        // Restored, the next one opens at its own size; at exit the main window is maximised.
        frame->GetMdiArea()->currentSubWindow()->showNormal();
        QCoreApplication::processEvents();
        frame->showMaximized();
        QCoreApplication::processEvents();
        frame->close();
        second.ExitInstance();
    }
    CTARNOApp third;
    third.m_settingsFile = SettingsPath();
    third.m_bShowSplash = false;
    ASSERT_TRUE(third.InitInstance({QStringLiteral("tarno")}));
    CMainFrame* frame = third.GetMainFrame();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_FALSE(frame->AddDocumentWindow(new QTextEdit)->isMaximized());
    // The second run ended maximised, but the normal rectangle from the first run must still be
    // there underneath. Being maximised and the normal geometry are thus kept as separate facts.
    frame->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->geometry(), placed);
}

TEST_F(CTARNOAppTest, AKilledRunLeavesTheWindowAndTheRecentFilesAsTheUserLastSawThem)
{
    // The first run never exits: what the next one finds was written while it ran.
    const QRect placed(60, 40, 700, 450);
    const std::string recent = QDir(dir.path()).filePath(QStringLiteral("a.eds")).toStdString();
    {
        CTARNOApp first;
        first.m_settingsFile = SettingsPath();
        first.m_bShowSplash = false;
        ASSERT_TRUE(first.InitInstance({QStringLiteral("tarno")}));
        first.GetMainFrame()->showNormal();
        QCoreApplication::processEvents();
        first.GetMainFrame()->setGeometry(placed);
        first.GetMainFrame()->GetAction(ViewUndoHistory)->trigger();
        first.AddToRecentFileList(recent);
        // Window settings are saved with a delay after a change. Waiting three times that delay
        // lets the save happen while the application is still alive; the block then ends without
        // close or ExitInstance.
        QTest::qWait(CTARNOApp::kWindowSettingsDelayMs * 3);
    }
    CTARNOApp second;
    second.m_settingsFile = SettingsPath();
    second.m_bShowSplash = false;
    ASSERT_TRUE(second.InitInstance({QStringLiteral("tarno")}));
    CMainFrame* frame = second.GetMainFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(second.GetRecentFiles(), std::vector<std::string>{recent});
    EXPECT_EQ(frame->GetAction(RecentFileFirst)->text().contains(QStringLiteral("a.eds")), true);
    ASSERT_NE(frame->GetUndoHistory(), nullptr);
    // The first run switched this pane on through its menu action. Both the pane and the check
    // mark of the action must come back, or the next click would seem to do the opposite.
    EXPECT_TRUE(frame->GetUndoHistory()->isVisible());
    EXPECT_TRUE(frame->GetAction(ViewUndoHistory)->isChecked());
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), placed);
}

// The open dialog opens large enough to show the Size, Type and Date Modified columns of its
// list whole, and at the size the user gave it last, also in the next run.
TEST_F(CTARNOAppTest, TheOpenDialogShowsEveryColumnAndKeepsItsSize)
{
    QSize opened, kept;
    {
        CTARNOApp first;
        first.m_settingsFile = SettingsPath();
        first.m_bShowSplash = false;
        first.SetDocumentCommands(&documents);
        ASSERT_TRUE(first.InitInstance({QStringLiteral("tarno")}));
        WhenModal([&](QWidget* modal) {
            // "treeView" is the object name of the detailed list in Qt's own file dialog. Its
            // columns 0 to 3 are the name, size, type and date.
            auto* view = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(view->isVisible());
            QHeaderView* header = view->header();
            for (int column = 0; column < 4; ++column)
                EXPECT_FALSE(header->isSectionHidden(column)) << column;
            // Every column within the list's width, the last (Date Modified) wide enough for a
            // date as the list writes it.
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
            const QString date = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
            EXPECT_GE(header->sectionSize(3), view->fontMetrics().horizontalAdvance(date));
            EXPECT_LE(header->length(), view->viewport()->width());
            opened = modal->size();
            // Shrinking by 30 by 20 pixels gives a size that the dialog would not choose by
            // itself. It is read back afterwards, since the dialog may limit how small it gets.
            modal->resize(opened - QSize(30, 20));
            kept = modal->size();
            // The dialog is cancelled, and its size must be remembered even so.
            static_cast<QDialog*>(modal)->reject();
        });
        first.OnCommand(FileOpen);
        // A default QSize is invalid, so this proves that the lambda ran to the point of resizing.
        // The next check makes sure the size really changed, as otherwise the later comparisons
        // would prove nothing.
        ASSERT_TRUE(kept.isValid());
        ASSERT_NE(kept, opened);
        QSize again;
        WhenModal([&](QWidget* modal) {
            again = modal->size();
            static_cast<QDialog*>(modal)->reject();
        });
        first.OnCommand(FileOpen);
        EXPECT_EQ(again, kept);
        first.GetMainFrame()->close();
        first.ExitInstance();
    }
    CTARNOApp second;
    second.m_settingsFile = SettingsPath();
    second.m_bShowSplash = false;
    second.SetDocumentCommands(&documents);
    ASSERT_TRUE(second.InitInstance({QStringLiteral("tarno")}));
    QSize next;
    WhenModal([&](QWidget* modal) {
        next = modal->size();
        static_cast<QDialog*>(modal)->reject();
    });
    second.OnCommand(FileOpen);
    EXPECT_EQ(next, kept);
}

// The user drags the border of the code column of the errors dialog: the dialog opens with that
// width again, in this run and in the next.
TEST_F(CTARNOAppTest, ColumnWidthTheUserSetIsKeptAcrossRuns)
{
    CErrorLog log;
    log.AddMessage(0, "[Params] - Param1 - The default value is outside of the range", 1);
    log.AddMessage(1, "[Device] - a warning", 2);
    // Shows the errors dialog over app's window; answers the width of its code column after
    // drag (pixels to the right, 0: none).
    auto codeWidth = [&log](CTARNOApp& app, int drag) {
        CErrorDlg dialog(log, app.GetMainFrame());
        // show() returns at once, unlike a modal exec, so the dialog can be driven directly from
        // here.
        dialog.show();
        QCoreApplication::processEvents();
        QHeaderView* header = dialog.findChild<QTreeWidget*>(QString::number(CErrorDlg::kListId))->header();
        if (drag != 0) {
            QWidget* strip = header->viewport();
            // The last pixel of column 1, at half the header's height, is where a header takes a
            // press as the start of resizing that column.
            const QPoint border(header->sectionViewportPosition(1) + header->sectionSize(1) - 1, header->height() / 2);
            const QPoint to = border + QPoint(drag, 0);
            QMouseEvent press(QEvent::MouseButtonPress, border, strip->mapToGlobal(border), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            // For a move, the button that caused the event is none while the left one is listed as
            // held. Without the held button the header would not treat the movement as a drag.
            QMouseEvent move(QEvent::MouseMove, to, strip->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, to, strip->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(strip, &press);
            QCoreApplication::sendEvent(strip, &move);
            QCoreApplication::sendEvent(strip, &release);
        }
        // sendEvent delivers at once, so the width already includes the drag. It is read before
        // the dialog closes.
        const int width = header->sectionSize(1);
        dialog.close();
        return width;
    };
    int dragged = 0;
    {
        CTARNOApp first;
        first.m_settingsFile = SettingsPath();
        first.m_bShowSplash = false;
        ASSERT_TRUE(first.InitInstance({QStringLiteral("tarno")}));
        // With nothing saved yet, this is the width the dialog chooses by itself, and the base for
        // the drag of 50 pixels.
        const int fitted = codeWidth(first, 0);
        dragged = codeWidth(first, 50);
        EXPECT_EQ(dragged, fitted + 50);
        // A drag of 0 sends no mouse events, so this new dialog can only have the wider column if
        // the width was remembered.
        EXPECT_EQ(codeWidth(first, 0), dragged);
        first.GetMainFrame()->close();
        first.ExitInstance();
    }
    CTARNOApp second;
    second.m_settingsFile = SettingsPath();
    second.m_bShowSplash = false;
    ASSERT_TRUE(second.InitInstance({QStringLiteral("tarno")}));
    EXPECT_EQ(codeWidth(second, 0), dragged);
}
