/*
 * Runs the application's main window against a fake document integration and checks what a user
 * would see: menus, toolbar, panes, titles, window sizes and the commands that reach the
 * integration. The fixture builds a new application and frame for each test, with the settings
 * file in a temporary directory. A test that needs documents attaches the fake with
 * SetDocumentCommands, acts on the frame, then reads what the fake recorded. Much of the frame's
 * behaviour finishes only in the event loop, so many tests run a few rounds of it before they
 * look.
 */
#include "app/CMainFrame.h"

#include "app/CTARNOApp.h"
#include "app/CommandIds.h"
#include "FakeDocumentCommands.h"
#include "ModalDriver.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

using namespace CommandId;

namespace {

class CMainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both settings go in before CreateMainFrame, so that whatever the frame reads while it is
        // built comes from the temporary directory and not from the user's own settings.
        app.m_settingsFile = dir.filePath(QStringLiteral("settings.ini"));
        app.m_bShowSplash = false;
        frame = app.CreateMainFrame();
    }

    // Reads the menu bar as it is at the moment of the call, so the result shows which menu set is
    // in place. The ampersands of the mnemonics stay in the titles.
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (QAction* action : frame->menuBar()->actions())
            titles << action->text();
        return titles;
    }

    // The items of a menu as it shows them: each caption with the key it shows beside it, the
    // action's own key when the caption names none.
    static QStringList Items(const QMenu* menu)
    {
        QStringList items;
        for (QAction* action : menu->actions()) {
            QString shown = action->text();
            // A tab in the caption means that it already names its key. The "&Copy\tCtrl+C"
            // expected below has to come from such a caption, because the EditCopy action has an
            // empty shortcut. NativeText spells keys the platform's way, so the expected strings
            // fit platforms that write "Ctrl+N".
            if (!shown.contains(QLatin1Char('\t')) && !action->shortcut().isEmpty())
                shown += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
            items << (action->isSeparator() ? QStringLiteral("-") : shown);
        }
        return items;
    }

    // Declared before app and therefore destroyed after it: the directory of the settings file
    // still exists while the application shuts down.
    QTemporaryDir dir;
    CTARNOApp app;
    CMainFrame* frame = nullptr;
    FakeDocumentCommands documents;
};

}  // namespace

TEST_F(CMainFrameTest, WithoutDocumentsTheFirstMenuAndAnIdleStatusBar)
{
    EXPECT_EQ(frame->GetMenuId(), CMainFrame::kMenuNoDocument);
    EXPECT_EQ(MenuTitles(), (QStringList{QStringLiteral("&File"), QStringLiteral("&View"), QStringLiteral("&Help")}));
    const auto& menus = frame->GetMenus(CMainFrame::kMenuNoDocument);
    EXPECT_EQ(Items(menus[0]), (QStringList{QStringLiteral("&New\tCtrl+N"), QStringLiteral("&Open...\tCtrl+O"),
                                            QStringLiteral("-"), QStringLiteral("O&ptions\tCtrl+P"),
                                            QStringLiteral("-"), QStringLiteral("Recent File"), QStringLiteral("-"),
                                            QStringLiteral("E&xit\tCtrl+Q")}));
    EXPECT_EQ(Items(menus[1]), (QStringList{QStringLiteral("&Toolbar"), QStringLiteral("&Status Bar"),
                                            QStringLiteral("Undo &History"),
                                            QStringLiteral("&Problems")}));
    EXPECT_EQ(Items(menus[2]),
              (QStringList{QStringLiteral("&Help Topics"), QStringLiteral("-"), QStringLiteral("&About TARNO...")}));
    // An action's object name is its command id in decimal, which lets a test tell apart two
    // actions whose captions look the same.
    EXPECT_EQ(menus[2]->actions()[0]->objectName(), QStringLiteral("32792"));

    auto* message = frame->findChild<QLabel*>(QStringLiteral("messagePane"));
    auto* type = frame->findChild<QLabel*>(QStringLiteral("edsTypePane"));
    EXPECT_EQ(message->text(), QStringLiteral("For Help, press F1"));
    EXPECT_EQ(type->text(), QStringLiteral("Generic"));
    // The pane shows the short "Generic" here, yet it must already have room for the longest type
    // text, measured in the pane's own font.
    EXPECT_GE(type->width(), CMainFrame::kEDSTypePaneWidth);
    EXPECT_GE(type->width(), type->fontMetrics().horizontalAdvance(QStringLiteral("EtherNet/IP (Safety)")));

    // Without a document integration nothing can be opened or created.
    EXPECT_FALSE(frame->GetAction(FileNew)->isEnabled());
    EXPECT_FALSE(frame->GetAction(FileOpen)->isEnabled());
    EXPECT_TRUE(frame->GetAction(Options)->isEnabled());
    // Attaching the integration has to refresh the command states by itself, as no
    // UpdateCommandStates call follows. Copy and Paste stay disabled, with no document window open
    // yet.
    app.SetDocumentCommands(&documents);
    EXPECT_TRUE(frame->GetAction(FileNew)->isEnabled());
    EXPECT_FALSE(frame->GetAction(EditCopy)->isEnabled());
    EXPECT_FALSE(frame->GetAction(EditPaste)->isEnabled());
}

TEST_F(CMainFrameTest, TheDocumentMenuWhileADocumentWindowIsOpen)
{
    app.SetDocumentCommands(&documents);
    // The menu set changes within this call: the checks below run without a turn of the event
    // loop.
    QMdiSubWindow* window = frame->AddDocumentWindow(new QTextEdit);
    window->setWindowTitle(QStringLiteral("Device.eds - New Description"));
    EXPECT_EQ(frame->GetMenuId(), CMainFrame::kMenuDocument);
    EXPECT_EQ(MenuTitles(), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("E&DS"),
                                         QStringLiteral("&View"), QStringLiteral("&Tools"), QStringLiteral("&Window"),
                                         QStringLiteral("&Help")}));
    const auto& menus = frame->GetMenus(CMainFrame::kMenuDocument);
    // Only the first five items are compared; what follows them in the File menu is not checked
    // here.
    EXPECT_EQ(Items(menus[0]).mid(0, 5),
              (QStringList{QStringLiteral("&New\tCtrl+N"), QStringLiteral("&Open...\tCtrl+O"), QStringLiteral("&Close\tCtrl+F4"),
                           QStringLiteral("&Save\tCtrl+S"), QStringLiteral("Save &As...\tCtrl+Shift+S")}));
    EXPECT_EQ(Items(menus[1]), (QStringList{QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Redo\tCtrl+Y"),
                                            QStringLiteral("-"), QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Paste\tCtrl+V"),
                                            QStringLiteral("-"), QStringLiteral("&Delete Item\tDel"),
                                            QStringLiteral("Copy &Item\tCtrl+C"), QStringLiteral("Pas&te Item\tCtrl+V"),
                                            QStringLiteral("-"), QStringLiteral("&Find...\tCtrl+F"),
                                            QStringLiteral("Find &Next\tF3"), QStringLiteral("Find Pre&vious\tShift+F3"),
                                            QStringLiteral("Find &All"), QStringLiteral("R&eplace...\tCtrl+H")}));
    EXPECT_EQ(Items(menus[2]), (QStringList{QStringLiteral("Add &Section\tCtrl+Shift+A"), QStringLiteral("Add &Entry\tIns"),
                                            QStringLiteral("Add &Vendor Entry"), QStringLiteral("Entry P&roperties"),
                                            QStringLiteral("View &Text File")}));
    EXPECT_EQ(Items(menus[4]), (QStringList{QStringLiteral("&Check\tF7"), QStringLiteral("&Next Problem\tF8"),
                                            QStringLiteral("&Previous Problem\tShift+F8")}));
    // The menu is not opened in this test, so the signal is sent by hand to bring its window list
    // up to date. The title set above then appears behind its number, as "&1 Device.eds - New
    // Description".
    emit menus[5]->aboutToShow();
    EXPECT_EQ(Items(menus[5]), (QStringList{QStringLiteral("&Cascade"), QStringLiteral("&Tile"), QStringLiteral("S&plit"),
                                            QStringLiteral("-"),
                                            QStringLiteral("&1 Device.eds - New Description")}));
    // With a document open the first Help item carries another id than in the menu without
    // documents, where it is 32792.
    EXPECT_EQ(menus[6]->actions()[0]->objectName(), QStringLiteral("57667"));

    // The return to the first menu set is expected only after the event loop has run, as closing
    // can leave events queued that queue others in turn.
    window->close();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetMenuId(), CMainFrame::kMenuNoDocument);
}

TEST_F(CMainFrameTest, NetworkTypePaneTexts)
{
    // Unknown has no text of its own and shares "Generic", so with the safety flag it reads
    // "Generic (Safety)".
    const std::pair<NetworkType, const char*> plain[] = {{NetworkType::CompoNet, "CompoNet"},    {NetworkType::ControlNet, "ControlNet"}, {NetworkType::DeviceNet, "DeviceNet"},
                                                 {NetworkType::EtherNetIP, "EtherNet/IP"}, {NetworkType::Generic, "Generic"},    {NetworkType::Unknown, "Generic"}};
    for (const auto& [type, text] : plain) {
        EXPECT_EQ(CMainFrame::EDSTypeIndicatorText(type, false), text);
        EXPECT_EQ(CMainFrame::EDSTypeIndicatorText(type, true), std::string(text) + " (Safety)");
    }
    frame->SetEDSTypeIndicator(NetworkType::EtherNetIP, true);
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("edsTypePane"))->text(), QStringLiteral("EtherNet/IP (Safety)"));
    frame->SetStatusText("Loading [Params]...");
    EXPECT_EQ(frame->GetStatusText(), "Loading [Params]...");
    // The application's host writes to the same message pane, so a text set through it replaces
    // the one set on the frame.
    app.GetHost().SetStatusText("Save Complete");
    EXPECT_EQ(frame->GetStatusText(), "Save Complete");
}

TEST_F(CMainFrameTest, ToolBarButtonsAndAccelerators)
{
    // The toolbar, too, is found by its id in decimal as object name.
    auto* bar = frame->findChild<QToolBar*>(QString::number(kToolBarId));
    ASSERT_TRUE(bar);
    // Joining the ids with "|" for separators checks order, grouping and completeness of the
    // buttons in one comparison.
    QStringList ids;
    for (QAction* action : bar->actions())
        ids << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    EXPECT_EQ(ids.join(QLatin1Char(' ')),
              QStringLiteral("57600 57601 57603 | 57634 57637 | 57643 57644 | 32774 32785 32786 | 32771 32772 32773 | 32777 | "
                             "32789 32800 | 57664 32792"));
    EXPECT_EQ(frame->GetAction(AddSection)->statusTip(), QStringLiteral("Add a new section to the EDS file"));
    EXPECT_EQ(frame->GetAction(AddSection)->toolTip(), QStringLiteral("Add Section"));
    EXPECT_EQ(frame->GetAction(CopyItem)->statusTip(), QStringLiteral("Copy the Item and put it on the TARNO Clipboard"));
    EXPECT_EQ(frame->GetAction(PasteItem)->toolTip(), QStringLiteral("Paste Item"));

    const std::pair<int, const char*> keys[] = {
        {FileNew, "Ctrl+N"}, {FileOpen, "Ctrl+O"},      {Options, "Ctrl+P"},     {FileSave, "Ctrl+S"},
        {FileSaveAs, "Ctrl+Shift+S"}, {AppExit, "Ctrl+Q"}, {Help, "F1"},  {ContextHelp, "Shift+F1"},
        {NextPane, "F6"},    {PrevPane, "Shift+F6"}, {EditReplace, "Ctrl+H"}};
    // The id is printed on failure, because the loop would otherwise not show which command has
    // the wrong key.
    for (const auto& [id, key] : keys)
        EXPECT_EQ(frame->GetAction(id)->shortcut(), QKeySequence(QString::fromLatin1(key))) << id;
    // The system clipboard's keys stay with the edit controls.
    EXPECT_TRUE(frame->GetAction(EditCopy)->shortcut().isEmpty());

    // The action is a toggle, so two triggers restore the first state. isHidden is asked rather
    // than isVisible, since the frame is not shown in this test and its children would count as
    // invisible either way.
    frame->GetAction(ViewStatusBar)->trigger();
    EXPECT_TRUE(frame->statusBar()->isHidden());
    frame->GetAction(ViewStatusBar)->trigger();
    EXPECT_FALSE(frame->statusBar()->isHidden());
}

TEST_F(CMainFrameTest, DocumentCommandsGoToTheIntegration)
{
    app.SetDocumentCommands(&documents);
    documents.disabled = {PasteItem};
    // Changing the fake's list tells nobody, so the frame has to be made to ask for the states
    // again.
    frame->UpdateCommandStates();
    frame->GetAction(DeleteItem)->trigger();
    frame->GetAction(PasteItem)->trigger();
    frame->GetAction(NextPane)->trigger();
    // Three actions were triggered but two commands arrive, in the order of triggering: the
    // disabled PasteItem must not reach the integration.
    EXPECT_EQ(documents.commands, (std::vector<int>{DeleteItem, NextPane}));
    EXPECT_FALSE(frame->GetAction(PasteItem)->isEnabled());

    // What a command throws ends in a box, never in the event loop.
    documents.onCommand = [](int) { throw std::runtime_error("boom"); };
    ModalDriver::SeenBox seen;
    // The answer is arranged before the trigger, because a modal box holds up the code that opened
    // it until it is closed.
    ModalDriver::AnswerBox(QMessageBox::Ok, &seen);
    frame->GetAction(AddSection)->trigger();
    // The text is made of the command's id and the exception's message: AddSection is 32771, the
    // first of its group on the toolbar.
    EXPECT_EQ(seen.text, QStringLiteral("Command 32771: boom"));
    EXPECT_EQ(seen.title, QStringLiteral("TARNO"));
}

TEST_F(CMainFrameTest, DroppedFilesOpenTheFirstEDSOrTextFile)
{
    app.SetDocumentCommands(&documents);
    // Neither of these two drops opens anything. The upper-case ".EDS" does not match, and the
    // first file decides for the whole drop, so b.eds behind a PDF is passed over.
    frame->OnDropFiles({"/data/DEVICE.EDS"});
    frame->OnDropFiles({"/data/readme.pdf", "/data/b.eds"});
    EXPECT_TRUE(documents.opened.empty());
    // One drop opens one file at most: b.eds is left out once notes.txt is taken. The next drop
    // shows that ".eds" may stand inside the name and need not end it.
    frame->OnDropFiles({"/data/notes.txt", "/data/b.eds"});
    frame->OnDropFiles({"/data/old.eds.bak"});
    // An ASSERT, since the lines below index into the list and must not run when it is shorter.
    ASSERT_EQ(documents.opened.size(), 2u);
    EXPECT_EQ(documents.opened[0].path, "/data/notes.txt");
    EXPECT_EQ(documents.opened[0].fileName, "notes.txt");
    EXPECT_EQ(documents.opened[1].fileName, "old.eds.bak");

    // A real drop event on the window.
    QMimeData data;
    // The events hold only a pointer to this data, so it has to outlive both of them.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/dropped.eds"))});
    frame->show();
    // The enter event comes first, as in a drag by the user, where a window must accept the enter
    // before it is offered the drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    bool delivered = QCoreApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_EQ(documents.opened.size(), 3u);
    EXPECT_EQ(documents.opened[2].path, "/data/dropped.eds");
}

TEST_F(CMainFrameTest, ClosingAsksTheDocumentsFirst)
{
    app.SetDocumentCommands(&documents);
    frame->show();
    // The fake refuses, so close() must return false and leave the window open.
    documents.mayClose = false;
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // Ctrl+Q quits, as Exit does.
    frame->activateWindow();
    // A shortcut works only in the active window. Without this wait the key press could be lost,
    // and the window would stay visible for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QTest::keyClick(frame, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(frame->isVisible());
    // One question from close() and one from Ctrl+Q; the count proves that the key reached the
    // frame. Exit below adds the third.
    EXPECT_EQ(documents.closeQuestions, 2);
    documents.mayClose = true;
    frame->GetAction(AppExit)->trigger();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(documents.closeQuestions, 3);
}

namespace {

// Runs the event loop several times, because handling one event can post another. It waits for no
// timer, only for what is already pending in each round.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

TEST_F(CMainFrameTest, TheMainWindowIsSizedFromTheScreen)
{
    // The screen of the tests is small: the window fits it, as it fits any other.
    const QRect available = frame->screen()->availableGeometry();
    EXPECT_LE(frame->width(), available.width());
    EXPECT_LE(frame->height(), available.height());
    // The third screen does not start at the origin, which catches a geometry that ignores the
    // screen's position. At 1600,40 with 1280 by 680, the window must lie within x 1600 to 2879
    // and y 40 to 719 and measure at least 960 by 510.
    for (const QRect screen : {QRect(0, 0, 1600, 1000), QRect(0, 0, 800, 500), QRect(1600, 40, 1280, 680),
                               QRect(0, 0, 3840, 2160), QRect(0, 0, 640, 480)}) {
        const QRect made = CMainFrame::DefaultGeometry(screen);
        EXPECT_TRUE(screen.contains(made)) << screen.width() << "x" << screen.height();
        EXPECT_GE(made.width(), screen.width() * 3 / 4);
        EXPECT_GE(made.height(), screen.height() * 3 / 4);
    }
}

TEST_F(CMainFrameTest, DocumentWindowsOpenLargeAndCascadedOrMaximisedAfterAMaximisedOne)
{
    frame->show();
    Settle();
    // Taken after the frame is shown and laid out, as the viewport has no final size earlier. It
    // starts at 0,0 because the geometry of a document window is relative to the viewport.
    const QRect area(QPoint(0, 0), frame->GetMdiArea()->viewport()->size());
    QMdiSubWindow* first = frame->AddDocumentWindow(new QTextEdit);
    QMdiSubWindow* second = frame->AddDocumentWindow(new QTextEdit);
    Settle();
    for (QMdiSubWindow* window : {first, second}) {
        EXPECT_FALSE(window->isMaximized());
        EXPECT_GE(window->width(), area.width() * 2 / 3);
        EXPECT_GE(window->height(), area.height() * 2 / 3);
        EXPECT_TRUE(area.contains(window->geometry()));
    }
    EXPECT_GT(second->x(), first->x());
    EXPECT_GT(second->y(), first->y());

    second->showMaximized();
    QMdiSubWindow* third = frame->AddDocumentWindow(new QTextEdit);
    Settle();
    EXPECT_TRUE(third->isMaximized());
    // Restored, it has the size it would have opened at.
    third->showNormal();
    Settle();
    EXPECT_GE(third->width(), area.width() * 2 / 3);
    EXPECT_GE(third->height(), area.height() * 2 / 3);
    // Maximising is not kept for good: once the third window is back to normal, the next one opens
    // normal too.
    QMdiSubWindow* fourth = frame->AddDocumentWindow(new QTextEdit);
    Settle();
    EXPECT_FALSE(fourth->isMaximized());
    EXPECT_GE(fourth->width(), area.width() * 2 / 3);
}

TEST_F(CMainFrameTest, TheTitleNamesTheDocumentInFrontOnce)
{
    frame->show();
    QMdiSubWindow* window = frame->AddDocumentWindow(new QTextEdit);
    window->setWindowTitle(QStringLiteral("Device.eds - New Description"));
    Settle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TARNO - Device.eds - New Description"));
    window->showMaximized();
    Settle();
    // Qt itself adds the title of a maximised document window in brackets to the main window's
    // title. The frame must then leave the name out of its own part, or it would appear twice.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TARNO - [Device.eds - New Description]"));
    // A title changed while maximised has to replace the old one, and restoring must bring back
    // the form without brackets.
    window->setWindowTitle(QStringLiteral("Device.eds - Other"));
    Settle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TARNO - [Device.eds - Other]"));
    window->showNormal();
    Settle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TARNO - Device.eds - Other"));
    window->close();
    Settle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("TARNO"));
}

// Work that runs without returning to the event loop (a load) names its steps in the message
// pane: the screen shows the step at once, unless the pane was painted a moment ago.
TEST_F(CMainFrameTest, TheFirstStepOfWorkIsOnTheScreenAtOnce)
{
    frame->show();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    auto* message = frame->findChild<QLabel*>(QStringLiteral("messagePane"));
    ASSERT_NE(message, nullptr);
    // Reads the pixels from the screen instead of rendering the label anew, as only this shows
    // whether the pane has really been painted. The offset is the label's position within the
    // frame.
    auto onScreen = [&] {
        const QPoint at = message->mapTo(frame, QPoint(0, 0));
        return frame->screen()->grabWindow(frame->winId(), at.x(), at.y(), message->width(), message->height()).toImage();
    };
    const QImage idle = onScreen();
    // Lets enough time pass since the last painting of the pane, so that the next text is not held
    // back as coming too soon after it.
    QThread::msleep(100);
    frame->SetStatusText("Loading [Params]...");
    // No events are processed between setting the text and this picture: the painting must have
    // happened inside SetStatusText.
    const QImage loading = onScreen();
    EXPECT_NE(loading, idle);
    // The text that ends the work is on the screen once the program is idle, painted at once
    // or not.
    frame->SetStatusText("Load Complete");
    QCoreApplication::processEvents();
    const QImage complete = onScreen();
    // Compared with both earlier pictures, so neither a leftover step nor a return to the idle
    // text can pass for the final one.
    EXPECT_NE(complete, loading);
    EXPECT_NE(complete, idle);
}

TEST_F(CMainFrameTest, TextsOfWorkUnderWayLastUntilTheProgramIsIdle)
{
    // Each text is paired with what the pane shows once idle. Texts of a step in progress give way
    // to the help hint, results stay. The first case has its dots in the middle, so looking at the
    // end of the text alone would not recognise it.
    const std::pair<const char*, const char*> cases[] = {
        {"Opening EDS Text View... (100 %)", "For Help, press F1"},
        {"Loading [Params]...", "For Help, press F1"},
        {"Temporary View File - Saving [File]...", "For Help, press F1"},
        {"Save Complete", "Save Complete"},
        {"Load Complete", "Load Complete"},
    };
    for (const auto& [text, idle] : cases) {
        app.GetHost().SetStatusText(text);
        // Before the event loop runs, the text must still be there unchanged, even if it is one
        // that idling will remove.
        EXPECT_EQ(frame->GetStatusText(), text);
        Settle();
        EXPECT_EQ(frame->GetStatusText(), idle);
    }
}
