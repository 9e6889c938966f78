// The pictures of the user's guide (doc/images), made by the program itself from the example
// files in tests/data. scripts/guide-shots.sh runs this test on a virtual display with
// TARNO_GUIDE_SHOTS set to the folder of the pictures; without it the test makes them in its
// own folder, so that the suite notices when the program can no longer make one of them.

#include "app/AppFixture.h"

#include "app/AppIcon.h"
#include "app/CommandIds.h"
#include "app/CompareWindow.h"
#include "app/DiskChangeBar.h"
#include "app/FindBar.h"
#include "app/ProblemsPanel.h"
#include "app/HelpWindow.h"
#include "document/RecoveryFile.h"
#include "model/ItemKind.h"
#include "sections/params/ui/ParamEntryForm.h"
#include "sections/identity/ui/FileForm.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QThread>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace CommandId;

namespace {

class GuideShots : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_folder = qEnvironmentVariable("TARNO_GUIDE_SHOTS");
        if (m_folder.isEmpty()) {
            m_folder = QDir(dir.path()).filePath(QStringLiteral("shots"));
            QDir().mkpath(m_folder);
        }
        QGuiApplication::setWindowIcon(AppIcon());
        // The size at which the pictures show the window: a laptop's screen, with room for
        // the desktop's panels.
        app.GetMainFrame()->resize(1024, 700);
        ShowMainWindow();
    }

    void Save(QWidget* widget, const char* name)
    {
        ASSERT_NE(widget, nullptr) << name;
        Settle();
        QImage image = widget->grab().toImage();
        ASSERT_TRUE(image.save(QDir(m_folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")), "PNG", 0))
            << name;
        m_saved.insert(name);
    }

    // The picture of a form: its whole page when it scrolls.
    void SaveForm(QWidget* form, const char* name)
    {
        ASSERT_NE(form, nullptr) << name;
        for (QScrollArea* scroll : form->findChildren<QScrollArea*>())
            if (scroll->widget())
                return Save(scroll->widget(), name);
        Save(form, name);
    }
    // The pictures of the dialogs of those titles among the next count modal windows; every
    // window is answered as usual.
    void SaveDialogs(std::map<QString, const char*> names, int count)
    {
        for (int i = 0; i < count; ++i)
            script.Then([this, names](QWidget* modal) {
                auto found = names.find(modal->windowTitle());
                if (found != names.end())
                    Save(modal, found->second);
                ModalScript::AnswerAsUsual(modal);
            });
    }
    // The picture of the next modal window, which is then cancelled.
    void SaveNextDialog(const char* name)
    {
        script.Then([this, name](QWidget* modal) {
            Save(modal, name);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
    }
    // The document window in front, filling the main window.
    CChildFrame* OpenMaximised(const char* name)
    {
        CChildFrame* frame = Open(DataFile(name));
        if (frame)
            frame->parentWidget()->showMaximized();
        Settle();
        return frame;
    }
    QWidget* ShowItem(CChildFrame* frame, EDSItem* item)
    {
        EXPECT_NE(item, nullptr);
        return item ? FormDriver::Show<QWidget>(frame, item) : nullptr;
    }
    static Section* SectionOf(CChildFrame* frame, int kind) { return frame->GetDocument()->FindSection(kind, 0); }
    static Entry* EntryOf(CChildFrame* frame, int sectionKind, int entryKind, int n)
    {
        Section* section = SectionOf(frame, sectionKind);
        return section ? section->FindEntry(EntryKindValue(entryKind), n) : nullptr;
    }

    QString m_folder;
    std::set<std::string> m_saved;
};

}  // namespace

TEST_F(GuideShots, MakeThePicturesOfTheGuide)
{
    // The valve terminal: the dialogs of the load, the window, and the forms of its families.
    SaveDialogs({{QStringLiteral("Select EDS file format"), "select-format"},
                 {QStringLiteral("Found Errors and Warnings:"), "errors-dialog"}},
                2);
    CChildFrame* valve = OpenMaximised("guide-valve.eds");
    ASSERT_NE(valve, nullptr);
    ShowItem(valve, EntryOf(valve, kSectionKindParams, EK_Normal, 1));
    Save(app.GetMainFrame(), "main-window");
    SaveForm(valve->GetRightPane(), "params-entry");

    SaveForm(ShowItem(valve, EntryOf(valve, kSectionKindParams, EK_Proxy, 1)), "params-proxy");
    ShowItem(valve, EntryOf(valve, kSectionKindParams, EK_Normal, 1));
    SaveNextDialog("entry-properties");
    app.OnCommand(EntryProperties);

    SaveForm(ShowItem(valve, SectionOf(valve, kSectionKindDevice)), "identity-device");
    SaveForm(ShowItem(valve, EntryOf(valve, kSectionKindAssembly, EK_Normal, 101)), "assembly-entry");
    SaveForm(ShowItem(valve, EntryOf(valve, kSectionKindConnectionManager, EK_Normal, 1)), "connection-entry");
    SaveForm(ShowItem(valve, EntryOf(valve, kSectionKindPort, EK_Normal, 1)), "port-entry");
    SaveForm(ShowItem(valve, SectionOf(valve, kSectionKindTCPIPInterface)), "ethernetip-tcpip");
    SaveForm(ShowItem(valve, valve->GetDocument()->FindSectionByName("Identity Class")), "object-class");

    Section* intl = SectionOf(valve, kSectionKindInternationalization);
    ASSERT_NE(intl, nullptr);
    QWidget* translation = ShowItem(valve, intl->FindEntryByKeyword("Param1"));
    SaveForm(translation, "intl-entry");
    SaveNextDialog("stringi-editor");
    FormDriver::Find<QAbstractButton>(translation, 1955)->click();

    // The quick start: the error of the load put right (Param4's default lies above its
    // maximum), then the file saved under a name of the user's, where the check before the save
    // lists the warning alone.
    ShowItem(valve, EntryOf(valve, kSectionKindParams, EK_Normal, 4));
    QWidget* fixed = FormDriver::Find(valve->GetRightPane(), ParamEntryForm::kDefaultId);
    ASSERT_NE(fixed, nullptr);
    FormDriver::Type(fixed, "50000000");
    // The form shows the field typed in, with the minimum and maximum above it.
    for (QWidget* up = fixed->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(fixed, 0, scroll->viewport()->height() / 3);
            break;
        }
    Save(app.GetMainFrame(), "quick-fix");
    const QString saved = QDir(dir.path()).filePath(QStringLiteral("valve-terminal.eds"));
    SaveDialogs({{QStringLiteral("Found Errors and Warnings:"), "quick-save"}}, 1);
    script.Then([saved](QWidget* modal) {
        auto* save = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(save, nullptr);
        save->selectFile(saved);
        QMetaObject::invokeMethod(save, "accept");
    });
    app.OnCommand(FileSaveAs);
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(app.GetMainFrame()->GetStatusText(), "Save Complete");

    // The dialogs that need no file.
    SaveNextDialog("new-eds");
    app.OnCommand(FileNew);
    SaveNextDialog("options");
    app.OnCommand(Options);

    // The valve terminal changed on disk while its window has unsaved changes: the bar.
    FormDriver::Type(ShowItem(valve, SectionOf(valve, kSectionKindFile)), FileForm::kDescTextId,
                     "Valve terminal, 16 valves");
    const std::string valvePath = valve->GetDocument()->m_strEDSPath;
    {
        QFile file(QString::fromStdString(valvePath));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\n");
    }
    DiskChangeBar* bar = DocumentIntegration::BarOf(valve);
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 200 && !bar->isVisibleTo(valve); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    ASSERT_TRUE(bar->isVisibleTo(valve));
    Save(app.GetMainFrame(), "disk-change-bar");
    FormDriver::Click(bar, DiskChangeBar::kKeepMineId);

    // The copies a run that ended without closing its documents left, offered at the next start.
    app.m_recoveryFolder = QDir(dir.path()).filePath(QStringLiteral("recovery"));
    QDir().mkpath(app.m_recoveryFolder);
    RecoveryHeader header = RecoveryHeader::Of(*valve->GetDocument(), QDateTime::currentSecsSinceEpoch() - 90);
    header.disk = DiskStamp::Of(valvePath);
    const std::string copy = RecoveryFile::Bytes(header, valve->GetDocument()->BuildSaveBytes());
    QFile left(QDir(app.m_recoveryFolder).filePath(QStringLiteral("4711-18f-0-1.tarno-recovery")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(copy.data(), static_cast<qint64>(copy.size()));
    left.close();
    SaveNextDialog("recovery-dialog");
    documents.StartRecovery();

    // The file with an entry of every family: the sections the valve terminal lacks.
    CChildFrame* every = OpenMaximised("every-entry.eds");
    ASSERT_NE(every, nullptr);
    SaveForm(ShowItem(every, SectionOf(every, kSectionKindIOInfo)), "devicenet-io");
    SaveForm(ShowItem(every, SectionOf(every, kSectionKindCapacity)), "further-capacity");
    SaveForm(ShowItem(every, SectionOf(every, kSectionKindFile)->FindEntryByKeyword("1_FileVendor")), "vendor-entry");

    // Two revisions of a valve compared: the new one open, the old one from its file.
    const QString revised = QDir(dir.path()).filePath(QStringLiteral("valve-rev2.eds"));
    QFile::copy(QStringLiteral(TARNO_TEST_DATA_DIR "/compare/new.eds"), revised);
    CChildFrame* newer = Open(revised.toStdString());
    ASSERT_NE(newer, nullptr);
    QFile older(QStringLiteral(TARNO_TEST_DATA_DIR "/compare/old.eds"));
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    const QByteArray olderBytes = older.readAll();
    CompareWindow* comparison = ShowComparison(*newer->GetDocument(),
                                               std::string(olderBytes.constData(), static_cast<size_t>(olderBytes.size())),
                                               "valve-rev1.eds");
    ASSERT_NE(comparison, nullptr);
    comparison->resize(960, 440);
    Save(comparison, "compare-window");
    comparison->close();

    // A parameter file checked: the Problems list, and the find bar on a hit.
    const QString errors = QDir(dir.path()).filePath(QStringLiteral("drive.eds"));
    QFile::copy(QStringLiteral(TARNO_TEST_DATA_DIR "/check/files/errors.eds"), errors);
    CChildFrame* checked = Open(errors.toStdString());
    ASSERT_NE(checked, nullptr);
    checked->parentWidget()->showMaximized();
    app.OnCommand(ToolsCheck);
    app.OnCommand(NextProblem);
    app.OnCommand(EditFind);
    if (auto* text = checked->findChild<QLineEdit*>(QString::number(FindBar::kTextId)))
        text->setText(QStringLiteral("speed"));
    app.OnCommand(EditFindNext);
    Save(app.GetMainFrame(), "finding");
    if (QWidget* problems = documents.GetProblemsPanel(false))
        problems->close();

    // Every picture of the guide is made here, and nothing else: the guide's copy beside the
    // program holds the pictures of doc/images.
    std::set<std::string> pictures;
    for (const QString& name : QDir(HelpWindow::GuideFolder() + QStringLiteral("/images"))
                                   .entryList({QStringLiteral("*.png")}, QDir::Files))
        pictures.insert(QFileInfo(name).completeBaseName().toStdString());
    EXPECT_EQ(m_saved, pictures);
}
