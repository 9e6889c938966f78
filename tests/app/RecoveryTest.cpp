// Unsaved work survives a crash, and a file changed on disk is noticed: the recovery copies
// (kept after an edit, gone after a save or a close without saving, left by a killed run and
// offered at the next start, recovered to the same bytes), and the bar of a file changed,
// deleted or replaced on disk, with the question before a save over it.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/CompareWindow.h"
#include "app/DiskChangeBar.h"
#include "app/RecoveryDlg.h"
#include "app/RecoveryKeeper.h"
#include "app/RecoveryWriter.h"
#include "app/UndoHistoryDock.h"
#include "app/CMainFrame.h"
#include "app/CBrowseView.h"
#include "document/EditHistory.h"
#include "document/RecoveryFile.h"
#include "editors/ui/AuxNewOptionsDlg.h"
#include "model/ContentHash.h"
#include "sections/identity/ui/FileForm.h"
#include "support/FileSizeLimit.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lets events run until done answers true, for at most ms; answers done's last answer.
bool WaitFor(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.hasExpired(ms))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

class RecoveryTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        folder = QDir(dir.path()).filePath(QStringLiteral("recovery")).toStdString();
        app.m_recoveryFolder = QString::fromStdString(folder);
        // Every copy by a child, whatever the size of the document; a test of the way of small
        // documents says so.
        RecoveryWriter::SetWay(RecoveryWriter::Way::Child);
    }
    void TearDown() override
    {
        RecoveryWriter::SetWay(RecoveryWriter::Way::BySize);
        AppFixture::TearDown();
    }

    // The copies in the recovery folder, by name.
    Strings Copies() const
    {
        Strings names;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".tarno-recovery")
                names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Types text into the [File] form's description, as a user does.
    static void TypeDescription(CChildFrame* frame, const char* text)
    {
        FormDriver::Type(frame->GetRightPane(), FileForm::kDescTextId, text);
    }

    static RecoveryKeeper* Keeper(CChildFrame* frame) { return DocumentIntegration::KeeperOf(frame); }
    static DiskChangeBar* Bar(CChildFrame* frame) { return DocumentIntegration::BarOf(frame); }

    // A copy that a run which is gone left in the folder.
    std::string LeaveCopy(const std::string& name, const std::string& bytes) const
    {
        fs::create_directories(folder);
        const std::string path = (fs::path(folder) / name).string();
        WriteAll(path, bytes);
        return path;
    }

    std::string folder;
};

}  // namespace

TEST_F(RecoveryTest, ACopyAppearsAfterAnEditAndGoesAfterASaveAndAfterACloseWithoutSaving)
{
    documents.StartRecovery();
    const std::string path = DataFile("intl-selections.eds");
    const std::string original = ReadAll(path);
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(Copies().empty());

    // A few seconds after the last change, written by a copy of the program.
    TypeDescription(frame, "Edited valve terminal");
    ASSERT_TRUE(WaitFor([&] { return Copies().size() == 1 && !Keeper(frame)->IsWriting(); }, 10000));
    const RecoveryContent kept = RecoveryFile::Read(Keeper(frame)->CopyPath());
    ASSERT_EQ(kept.status, RecoveryContent::Status::Whole) << kept.reason;
    EXPECT_EQ(kept.text, frame->GetDocument()->BuildSaveBytes());
    EXPECT_NE(kept.text.find("Edited valve terminal"), std::string::npos);
    EXPECT_EQ(kept.header.path, path);
    EXPECT_EQ(kept.header.disk.size, original.size());
    EXPECT_EQ(kept.header.disk.hash, ContentHash::Of(original));
    // Keeping a copy never touches the file.
    EXPECT_EQ(ReadAll(path), original);

    app.OnCommand(CommandId::FileSave);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_TRUE(Copies().empty());

    // Changes undone back to the saved file leave nothing to keep.
    TypeDescription(frame, "Edited, then undone");
    Keeper(frame)->KeepNow();
    ASSERT_EQ(Copies().size(), 1u);
    app.OnCommand(CommandId::EditUndo);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_TRUE(WaitFor([&] { return Copies().empty(); }));

    // Kept again after the next edit (here at once), and gone when the user closes without saving.
    TypeDescription(frame, "Edited once more");
    Keeper(frame)->KeepNow();
    EXPECT_EQ(Copies().size(), 1u);
    script.ThenBox(QMessageBox::Cancel);
    app.OnCommand(CommandId::FileClose);
    Settle();
    EXPECT_EQ(Copies().size(), 1u) << "Cancel keeps the window and its copy";
    script.ThenBox(QMessageBox::No);
    app.OnCommand(CommandId::FileClose);
    Settle();
    EXPECT_EQ(documents.ActiveFrame(), nullptr);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, AKilledRunLeavesItsWorkAndTheNextStartRecoversItToTheSameBytes)
{
    const std::string path = DataFile("intl-selections.eds");
    const std::string original = ReadAll(path);
    const QString expected = QDir(dir.path()).filePath(QStringLiteral("expected.eds"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TARNO_RECOVERY_CHILD),
                {QString::fromStdString(folder), QDir(dir.path()).filePath(QStringLiteral("child.ini")), expected,
                 QString::fromStdString(path)});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    ASSERT_TRUE(WaitFor(
        [&] {
            child.waitForReadyRead(50);
            said += child.readAllStandardOutput();
            return said.contains("ready") || child.state() == QProcess::NotRunning;
        },
        40000));
    ASSERT_TRUE(said.contains("ready")) << "the child ended with " << child.exitCode();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(Copies().size(), 1u);
    const std::string edited = ReadAll(expected.toStdString());
    ASSERT_NE(edited.find("Edited before the crash"), std::string::npos);

    // The next start offers it: the file's name and folder, when it was kept, the file unchanged.
    std::vector<std::vector<QString>> rows;
    script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(RecoveryDlg::kTitle));
        for (int i = 0; i < dialog->List()->topLevelItemCount(); ++i) {
            rows.emplace_back();
            for (int column = 0; column < RecoveryDlg::ColumnCount; ++column)
                rows.back().push_back(dialog->List()->topLevelItem(i)->text(column));
        }
        // Once the script's answer has returned: the load's own dialogs are answered meanwhile.
        QTimer::singleShot(0, dialog, [dialog] { FormDriver::Click(dialog, RecoveryDlg::kRecoverId); });
    });
    script.seen.clear();
    documents.StartRecovery();
    // Nothing else was asked: the network type is the one the user chose before.
    EXPECT_EQ(script.seen, Strings{RecoveryDlg::kTitle});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][RecoveryDlg::FileColumn], QStringLiteral("intl-selections.eds"));
    EXPECT_EQ(rows[0][RecoveryDlg::FolderColumn], dir.path());
    EXPECT_FALSE(rows[0][RecoveryDlg::KeptColumn].isEmpty());
    EXPECT_EQ(rows[0][RecoveryDlg::DiskColumn], QString::fromLatin1(RecoveryDlg::kUnchanged));

    // A modified document of the file, which recovering did not write.
    CChildFrame* frame = documents.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_strEDSPath, path);
    EXPECT_EQ(doc->m_strEDSName, "intl-selections.eds");
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("intl-selections.eds[*] - Edited before the crash"));
    EXPECT_EQ(ReadAll(path), original);
    // Its copy is this run's now.
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Keeper(frame)->CopyPath(), (fs::path(folder) / Copies()[0]).string());

    app.OnCommand(CommandId::FileSave);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(ReadAll(path), edited);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(RecoveryTest, TwoRunsWithWindowsOfOneFileKeepTwoCopies)
{
    const std::string path = DataFile("intl-selections.eds");
    CTARNOApp second;
    second.m_settingsFile = QDir(dir.path()).filePath(QStringLiteral("second.ini"));
    second.m_bShowSplash = false;
    second.m_recoveryFolder = app.m_recoveryFolder;
    second.CreateMainFrame();
    DocumentIntegration secondDocuments(second);
    second.SetDocumentCommands(&secondDocuments);

    documents.StartRecovery();
    secondDocuments.StartRecovery();
    CChildFrame* first = Open(path);
    second.OpenEDS(path);
    CChildFrame* other = secondDocuments.ActiveFrame();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    TypeDescription(first, "First window");
    TypeDescription(other, "Second window");
    Keeper(first)->KeepNow();
    Keeper(other)->KeepNow();
    ASSERT_EQ(Copies().size(), 2u);
    EXPECT_NE(Keeper(first)->CopyPath(), Keeper(other)->CopyPath());
    EXPECT_NE(RecoveryFile::Read(Keeper(first)->CopyPath()).text.find("First window"), std::string::npos);
    EXPECT_NE(RecoveryFile::Read(Keeper(other)->CopyPath()).text.find("Second window"), std::string::npos);
    // A running program's copies are never offered to another one.
    EXPECT_TRUE(documents.GetRecoveryStore().FindLeftCopies().empty());
}

TEST_F(RecoveryTest, DamagedAndLaterCopiesAreListedWithTheReasonAndKept)
{
    RecoveryHeader header;
    header.path = "/nowhere/valve.eds";
    header.name = "valve.eds";
    header.networkType = NetworkType::EtherNetIP;
    header.keptAt = 1714566896;
    const std::string whole = RecoveryFile::Bytes(header, "[File]\r\n");
    std::string later = whole;
    later.replace(later.find("Version: 1"), 10, "Version: 2");
    const std::string damaged = LeaveCopy("111-aa-1.tarno-recovery", whole.substr(0, whole.size() - 5));
    const std::string newer = LeaveCopy("111-aa-2.tarno-recovery", later);

    std::vector<QString> disk;
    bool recoverEnabled = true;
    script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->List()->topLevelItemCount(); ++i)
            disk.push_back(dialog->List()->topLevelItem(i)->text(RecoveryDlg::DiskColumn));
        recoverEnabled = FormDriver::Enabled(dialog, RecoveryDlg::kRecoverId);
        FormDriver::Click(dialog, RecoveryDlg::kLaterId);
    });
    documents.StartRecovery();
    std::sort(disk.begin(), disk.end());
    EXPECT_EQ(disk, (std::vector<QString>{
                        QStringLiteral("Cannot be recovered, the copy is damaged: it is cut short"),
                        QStringLiteral("Cannot be recovered: it was written by a later version of TARNO (format 2)")}));
    EXPECT_FALSE(recoverEnabled);
    EXPECT_TRUE(fs::exists(damaged));
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_TRUE(documents.GetFrames().empty());
}

// The way of a large document: the text kept in pieces, made between the window's events and
// written by a thread; each copy holds what a save would write at that moment.
TEST_F(RecoveryTest, ALargeDocumentsCopyIsKeptInPiecesThatFollowEveryEdit)
{
    documents.StartRecovery();
    CChildFrame* frame = Open(DataFile("intl-selections.eds"));
    ASSERT_NE(frame, nullptr);
    RecoveryWriter::SetWay(RecoveryWriter::Way::Pieces);
    TypeDescription(frame, "Edited in pieces");
    ASSERT_TRUE(WaitFor([&] { return Copies().size() == 1 && !Keeper(frame)->IsWriting(); }, 10000));
    auto kept = [&] { return RecoveryFile::Read(Keeper(frame)->CopyPath()); };
    ASSERT_EQ(kept().status, RecoveryContent::Status::Whole) << kept().reason;
    EXPECT_EQ(kept().text, frame->GetDocument()->BuildSaveBytes());

    for (const char* text : {"Edited twice", "Edited three times"}) {
        TypeDescription(frame, text);
        // The form's edit becomes a step, which the pieces hear of.
        frame->GetDocument()->GetDocumentHost().CommitForm(*frame->GetDocument());
        Keeper(frame)->KeepNow();
        EXPECT_NE(kept().text.find(text), std::string::npos);
        EXPECT_EQ(kept().text, frame->GetDocument()->BuildSaveBytes());
    }
    app.OnCommand(CommandId::EditUndo);
    Keeper(frame)->KeepNow();
    EXPECT_NE(kept().text.find("Edited twice"), std::string::npos);
    EXPECT_EQ(kept().text, frame->GetDocument()->BuildSaveBytes());
}

TEST_F(RecoveryTest, AFolderThatTakesNoCopyGivesOneMessageNotOnePerEdit)
{
    documents.StartRecovery();
    CChildFrame* first = Open(DataFile("intl-selections.eds"));
    ASSERT_NE(first, nullptr);
    CChildFrame* second = NewDocument(NetworkType::EtherNetIP);
    ASSERT_NE(second, nullptr);
    // The way of small documents: the text made here, the file written by a thread.
    RecoveryWriter::SetWay(RecoveryWriter::Way::BySize);
    script.seen.clear();
    {
        // A full disk: no file of this process (or of its copies) grows beyond a few bytes.
        FileSizeLimit full(64);
        for (const char* text : {"One", "Two", "Three"}) {
            TypeDescription(first, text);
            Keeper(first)->KeepNow();
            Keeper(second)->KeepNow();
        }
    }
    Settle();
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0], "TARNO|" + DocumentIntegration::KeepFailedText(folder, QStringLiteral("File too large")).toStdString());
    EXPECT_TRUE(Copies().empty());
    // Kept again once the disk has room.
    TypeDescription(first, "Four");
    Keeper(first)->KeepNow();
    EXPECT_TRUE(fs::exists(Keeper(first)->CopyPath()));
    EXPECT_EQ(script.seen.size(), 1u);
}

// A folder where nothing may be written says so once at start, and keeps no copy.
TEST_F(RecoveryTest, AReadOnlyFolderIsToldOnceAtStart)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(folder.c_str(), W_OK) == 0) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "the tests run with the right to write anything";
    }
    documents.StartRecovery();
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0],
              "TARNO|" + DocumentIntegration::KeepFailedText(folder, QStringLiteral("Permission denied")).toStdString());
    CChildFrame* frame = Open(DataFile("intl-selections.eds"));
    TypeDescription(frame, "Not kept");
    EXPECT_EQ(Keeper(frame), nullptr);
    EXPECT_EQ(script.seen.size(), 1u);
}

TEST_F(RecoveryTest, ARecoveredCopyOfAFileChangedSinceShowsTheBarAndItsSaveAsks)
{
    const std::string path = DataFile("intl-selections.eds");
    const std::string original = ReadAll(path);
    RecoveryHeader header;
    header.path = path;
    header.name = "intl-selections.eds";
    // DeviceNet, as the file is taken when it is opened (it names no network).
    header.networkType = NetworkType::DeviceNet;
    header.keptAt = 1714566896;
    header.disk = DiskStamp::WithHashOf(path);
    std::string text = original;
    text.replace(text.find("Selections"), 10, "Recovered selections");
    LeaveCopy("222-bb-1.tarno-recovery", RecoveryFile::Bytes(header, text));
    // Someone changed the file after the copy was kept.
    WriteAll(path, original + "\n");

    QString disk;
    script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        disk = dialog->List()->topLevelItem(0)->text(RecoveryDlg::DiskColumn);
        QTimer::singleShot(0, dialog, [dialog] { FormDriver::Click(dialog, RecoveryDlg::kShowDifferencesId); });
    });
    documents.StartRecovery();
    EXPECT_EQ(disk, QString::fromLatin1(RecoveryDlg::kChanged));
    CChildFrame* frame = documents.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDocument()->m_strDescription, "Recovered selections");
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    EXPECT_EQ(ReadAll(path), original + "\n");

    // Show Differences recovered the copy and, the dialog closed, compares it with the file on
    // disk: the file is the old side, the recovered work the new one.
    const QList<CompareWindow*> comparisons = app.GetMainFrame()->findChildren<CompareWindow*>();
    ASSERT_EQ(comparisons.size(), 1);
    CompareWindow* comparison = comparisons[0];
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_NE(comparison->windowTitle().indexOf(QStringLiteral("intl-selections.eds on disk")), -1)
        << comparison->windowTitle().toStdString();
    ASSERT_EQ(comparison->Differences().size(), 1u);
    EXPECT_EQ(comparison->Differences()[0].oldText, "\"Selections\"");
    EXPECT_EQ(comparison->Differences()[0].newText, "\"Recovered selections\"");
    comparison->close();
    EXPECT_TRUE(Bar(frame)->isVisibleTo(frame));
    EXPECT_EQ(Bar(frame)->Text(), QString::fromLatin1(DiskChangeBar::kChangedModifiedText));

    script.seen.clear();
    script.ThenBox(QMessageBox::No);
    app.OnCommand(CommandId::FileSave);
    EXPECT_EQ(script.seen, Strings{std::string("TARNO|") + CTARNODoc::kChangedOnDiskQuestion});
    EXPECT_EQ(ReadAll(path), original + "\n");
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

// The recovered work is one step over the file as it is on disk: its undo gives the file's bytes
// (not modified when the file is the one the work began from, still modified when someone changed
// it since), its redo the recovered bytes, and the Undo History lists it by its name.
TEST_F(RecoveryTest, TheRecoveredWorkIsOneStepWhoseUndoGivesTheFileOnDisk)
{
    struct Case {
        bool changedSince;
        std::string path, work, disk;
    };
    std::vector<Case> cases;
    for (const bool changedSince : {false, true}) {
        const std::string name = changedSince ? "changed.eds" : "unchanged.eds";
        const std::string path = QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
        // The file as the writer writes it, so that its bytes are those a save of it gives.
        WriteAll(path, ReadAll(std::string(TARNO_TEST_DATA_DIR) + "/intl-selections.eds"));
        std::string original;
        {
            CChildFrame* opened = Open(path);
            ASSERT_NE(opened, nullptr);
            original = opened->GetDocument()->BuildSaveBytes();
            delete opened->parentWidget();
        }
        WriteAll(path, original);
        RecoveryHeader header;
        header.path = path;
        header.name = name;
        header.networkType = NetworkType::DeviceNet;
        header.keptAt = 1714566896;
        header.disk = DiskStamp::WithHashOf(path);
        // The work: two values of two sections.
        std::string work = original;
        work.replace(work.find("\"Selections\""), 12, "\"Recovered selections\"");
        work.replace(work.find("\"Product\""), 9, "\"Recovered product\"");
        LeaveCopy(name + ".tarno-recovery", RecoveryFile::Bytes(header, work));
        std::string disk = original;
        if (changedSince) {
            disk.replace(disk.find("\"Vendor\""), 8, "\"Another vendor\"");
            WriteAll(path, disk);
        }

        cases.push_back({changedSince, path, work, disk});
    }

    // Both copies recovered at once, as the next start offers them.
    script.Then([](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, dialog, [dialog] { FormDriver::Click(dialog, RecoveryDlg::kRecoverId); });
    });
    documents.StartRecovery();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changedSince ? "the file changed since" : "the file as the work began from it");
        const bool changedSince = c.changedSince;
        const std::string& path = c.path;
        const std::string& work = c.work;
        const std::string& disk = c.disk;
        CChildFrame* frame = nullptr;
        for (CChildFrame* open : documents.GetFrames())
            if (open->GetDocument() && open->GetDocument()->m_strEDSPath == path)
                frame = open;
        ASSERT_NE(frame, nullptr);
        CTARNODoc* doc = frame->GetDocument();
        auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
        ASSERT_NE(window, nullptr);
        window->mdiArea()->setActiveSubWindow(window);
        ASSERT_EQ(documents.ActiveFrame(), frame);
        const EditHistory& history = doc->History();
        ASSERT_EQ(history.Count(), 1u);
        EXPECT_EQ(history.UndoLabel(), kRecoveredChangesLabel);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(frame->isWindowModified());
        EXPECT_EQ(doc->BuildSaveBytes(), work);
        // The Undo History shows the step by its name.
        if (!app.GetMainFrame()->GetUndoHistory() || !app.GetMainFrame()->GetUndoHistory()->isVisible())
            app.GetMainFrame()->GetAction(CommandId::ViewUndoHistory)->trigger();
        UndoHistoryDock* dock = app.GetMainFrame()->GetUndoHistory();
        ASSERT_NE(dock, nullptr);
        QStringList rows;
        for (int i = 0; i < dock->GetList()->model()->rowCount(); ++i)
            rows << dock->GetList()->model()->index(i, 0).data().toString();
        EXPECT_EQ(rows.filter(QString::fromLatin1(kRecoveredChangesLabel)).size(), 1) << rows.join(u'|').toStdString();
        // The step is of the whole file, not of the section it happened to take first.
        EXPECT_TRUE(rows.contains(QString::fromLatin1(kRecoveredChangesLabel))) << rows.join(u'|').toStdString();
        EXPECT_EQ(history.Subject(0), "");

        app.OnCommand(CommandId::EditUndo);
        EXPECT_EQ(doc->BuildSaveBytes(), disk);
        EXPECT_EQ(doc->m_strDescription, "Selections");
        EXPECT_EQ(doc->IsModified(), changedSince);
        EXPECT_EQ(frame->isWindowModified(), changedSince);
        app.OnCommand(CommandId::EditRedo);
        EXPECT_EQ(doc->BuildSaveBytes(), work);
        EXPECT_EQ(doc->m_strDescription, "Recovered selections");
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(ReadAll(path), disk);
    }
}

TEST_F(RecoveryTest, ANewDocumentIsRecoveredAsANewDocumentOfItsTypeThatAsksForAName)
{
    // The copy of a new EtherNet/IP document, as a run that crashed kept it.
    std::string text;
    {
        CChildFrame* made = NewDocument(NetworkType::EtherNetIP);
        ASSERT_NE(made, nullptr);
        TypeDescription(made, "Kept new device");
        text = made->GetDocument()->BuildSaveBytes();
        made->GetDocument()->SetModifiedFlag(false);
        delete made->parentWidget();
    }
    RecoveryHeader header;
    header.name = "<No Name> #7";
    header.networkType = NetworkType::EtherNetIP;
    header.keptAt = 1714566896;
    LeaveCopy("333-cc-1.tarno-recovery", RecoveryFile::Bytes(header, text));

    std::vector<QString> row;
    script.Then([&](QWidget* modal) {
        auto* dialog = qobject_cast<RecoveryDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int column = 0; column < RecoveryDlg::ColumnCount; ++column)
            row.push_back(dialog->List()->topLevelItem(0)->text(column));
        QTimer::singleShot(0, dialog, [dialog] { FormDriver::Click(dialog, RecoveryDlg::kRecoverId); });
    });
    documents.StartRecovery();
    ASSERT_EQ(row.size(), static_cast<size_t>(RecoveryDlg::ColumnCount));
    EXPECT_EQ(row[RecoveryDlg::FileColumn], QStringLiteral("<No Name> #7"));
    EXPECT_EQ(row[RecoveryDlg::FolderColumn], QString());
    EXPECT_EQ(row[RecoveryDlg::DiskColumn], QString::fromLatin1(RecoveryDlg::kNewDocument));

    CChildFrame* frame = documents.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_networkType, NetworkType::EtherNetIP);
    EXPECT_TRUE(doc->m_strEDSPath.empty());
    EXPECT_EQ(doc->m_strEDSName.rfind("<No Name> #", 0), 0u);
    EXPECT_EQ(doc->m_strDescription, "Kept new device");
    EXPECT_EQ(doc->BuildSaveBytes(), text);
}

// ---- The file on disk ----

TEST_F(RecoveryTest, AChangeOnDiskOfAnUnchangedDocumentShowsTheBarAndReloadKeepsTheSelection)
{
    const std::string path = DataFile("intl-selections.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(Bar(frame)->isVisibleTo(frame));
    Section* device = frame->GetDocument()->FindSection(kSectionKindDevice);
    ASSERT_NE(device, nullptr);
    frame->ShowItemForm(device, false);

    std::string changed = ReadAll(path);
    changed.replace(changed.find("\"Product\""), 9, "\"Produkt\"");
    WriteAll(path, changed);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
    EXPECT_EQ(Bar(frame)->Text(), QString::fromLatin1(DiskChangeBar::kChangedText));
    EXPECT_TRUE(FormDriver::Shown(Bar(frame), DiskChangeBar::kReloadId));
    EXPECT_TRUE(FormDriver::Shown(Bar(frame), DiskChangeBar::kIgnoreId));
    EXPECT_FALSE(FormDriver::Shown(Bar(frame), DiskChangeBar::kKeepMineId));

    FormDriver::Click(Bar(frame), DiskChangeBar::kReloadId);
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CChildFrame* reloaded = documents.ActiveFrame();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(documents.GetFrames().size(), 1u);
    EXPECT_FALSE(reloaded->GetDocument()->IsModified());
    EXPECT_FALSE(Bar(reloaded)->isVisibleTo(reloaded));
    EXPECT_NE(reloaded->GetDocument()->BuildSaveBytes().find("\"Produkt\""), std::string::npos);
    EXPECT_EQ(reloaded->GetSelectedItem(), reloaded->GetDocument()->FindSection(kSectionKindDevice));
}

TEST_F(RecoveryTest, AChangeOnDiskOfAModifiedDocumentSaysBothAndKeepMineThenSaveAsks)
{
    const std::string path = DataFile("intl-selections.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    TypeDescription(frame, "Mine");
    const std::string theirs = ReadAll(path) + "\n[Class1_Vendor1]\n        Key = 1;\n";
    WriteAll(path, theirs);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
    EXPECT_EQ(Bar(frame)->Text(), QString::fromLatin1(DiskChangeBar::kChangedModifiedText));
    EXPECT_TRUE(FormDriver::Shown(Bar(frame), DiskChangeBar::kReloadId));
    EXPECT_TRUE(FormDriver::Shown(Bar(frame), DiskChangeBar::kKeepMineId));
    EXPECT_FALSE(FormDriver::Shown(Bar(frame), DiskChangeBar::kIgnoreId));

    FormDriver::Click(Bar(frame), DiskChangeBar::kKeepMineId);
    EXPECT_FALSE(Bar(frame)->isVisibleTo(frame));
    // Not again for the same change, when the program gets the focus back.
    documents.CheckFilesOnDisk();
    EXPECT_FALSE(Bar(frame)->isVisibleTo(frame));

    script.seen.clear();
    script.ThenBox(QMessageBox::No);
    app.OnCommand(CommandId::FileSave);
    EXPECT_EQ(script.seen, Strings{std::string("TARNO|") + CTARNODoc::kChangedOnDiskQuestion});
    EXPECT_EQ(ReadAll(path), theirs);
    script.ThenBox(QMessageBox::Yes);
    app.OnCommand(CommandId::FileSave);
    EXPECT_NE(ReadAll(path).find("Mine"), std::string::npos);
    EXPECT_FALSE(frame->GetDocument()->IsModified());

    // Reload of a modified document asks first; No keeps the changes.
    TypeDescription(frame, "Mine again");
    WriteAll(path, theirs);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
    script.ThenBox(QMessageBox::No);
    FormDriver::Click(Bar(frame), DiskChangeBar::kReloadId);
    EXPECT_EQ(documents.ActiveFrame(), frame);
    EXPECT_NE(frame->GetDocument()->BuildSaveBytes().find("Mine again"), std::string::npos);
}

TEST_F(RecoveryTest, TheBarsKeysWorkWithTheFocusInTheUndoHistory)
{
    const std::string path = DataFile("intl-selections.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    ShowMainWindow();
    app.GetMainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.GetMainFrame()));
    app.GetMainFrame()->GetAction(CommandId::ViewUndoHistory)->trigger();
    UndoHistoryDock* dock = app.GetMainFrame()->GetUndoHistory();
    ASSERT_NE(dock, nullptr);
    TypeDescription(frame, "Mine");
    const std::string theirs = ReadAll(path) + "\n[Class1_Vendor1]\n        Key = 1;\n";
    int changes = 0;
    auto changeOnDisk = [&] {
        WriteAll(path, theirs + std::string(static_cast<size_t>(++changes), '\n'));
        return WaitFor([&] { return Bar(frame)->isVisible(); });
    };

    // Alt+K from the history: the bar goes.
    ASSERT_TRUE(changeOnDisk());
    dock->GetList()->setFocus();
    QTest::keyClick(dock->GetList(), Qt::Key_K, Qt::AltModifier);
    EXPECT_FALSE(Bar(frame)->isVisible());

    // Alt+R from the history: the question of Reload; No keeps the changes.
    ASSERT_TRUE(changeOnDisk());
    script.seen.clear();
    script.ThenBox(QMessageBox::No);
    dock->GetList()->setFocus();
    QTest::keyClick(dock->GetList(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(documents.ActiveFrame(), frame);
}

TEST_F(RecoveryTest, ADeletedFileIsToldAndSaveWritesItAgain)
{
    const std::string path = DataFile("intl-selections.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);
    fs::remove(path);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
    EXPECT_EQ(Bar(frame)->Text(), QString::fromLatin1(DiskChangeBar::kGoneText));
    EXPECT_FALSE(FormDriver::Shown(Bar(frame), DiskChangeBar::kReloadId));

    script.seen.clear();
    app.OnCommand(CommandId::FileSave);
    EXPECT_TRUE(script.seen.empty());
    EXPECT_TRUE(fs::exists(path));
    ASSERT_TRUE(WaitFor([&] { return !Bar(frame)->isVisibleTo(frame); }));
}

TEST_F(RecoveryTest, AFileReplacedByARenameIsSeenAndTheProgramsOwnSaveIsNot)
{
    const std::string path = DataFile("intl-selections.eds");
    CChildFrame* frame = Open(path);
    ASSERT_NE(frame, nullptr);

    // The program's own saves, one after another: no bar.
    for (const char* text : {"Saved once", "Saved twice"}) {
        TypeDescription(frame, text);
        app.OnCommand(CommandId::FileSave);
        ASSERT_FALSE(frame->GetDocument()->IsModified());
    }
    EXPECT_FALSE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }, 600));

    // As editors and git write a file: a new file renamed over the old one.
    const std::string replacement = path + ".new";
    WriteAll(replacement, ReadAll(path) + "\n");
    fs::rename(replacement, path);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
    EXPECT_EQ(Bar(frame)->Text(), QString::fromLatin1(DiskChangeBar::kChangedText));
    // And once more, after the watch followed the new file.
    FormDriver::Click(Bar(frame), DiskChangeBar::kIgnoreId);
    EXPECT_FALSE(Bar(frame)->isVisibleTo(frame));
    WriteAll(replacement, ReadAll(path) + "\n\n");
    fs::rename(replacement, path);
    ASSERT_TRUE(WaitFor([&] { return Bar(frame)->isVisibleTo(frame); }));
}

TEST_F(RecoveryTest, TheOptionsSetTheIntervalOrNoCopies)
{
    EXPECT_EQ(app.m_nRecoveryInterval, 30);
    script.ThenEdit([](QWidget* modal) {
        auto* list = modal->findChild<QComboBox*>(QString::number(AuxNewOptionsDlg::kRecoveryIntervalId));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), QStringLiteral("every 30 seconds"));
        EXPECT_EQ(FormDriver::Items(list), (Strings{"never", "every 10 seconds", "every 30 seconds", "every minute",
                                                    "every 2 minutes", "every 5 minutes", "every 10 minutes"}));
        FormDriver::Choose(list, "never");
    });
    app.OnCommand(CommandId::Options);
    EXPECT_EQ(app.m_nRecoveryInterval, 0);
    {
        auto settings = app.OpenSettings();
        app.SaveSettings(*settings);
    }
    EXPECT_EQ(QSettings(app.m_settingsFile, QSettings::IniFormat).value(QStringLiteral("Settings/RecoveryInterval")).toInt(), 0);

    // Never: an edit keeps no copy.
    documents.StartRecovery();
    CChildFrame* frame = Open(DataFile("intl-selections.eds"));
    TypeDescription(frame, "Not kept");
    EXPECT_FALSE(WaitFor([&] { return !Copies().empty(); }, 3500));
}
