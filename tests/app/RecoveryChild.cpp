// A run of TARNO that a test kills: the program's own start (settings, main window, the
// recovery copies, the file named on the command line) with the program's allocator, an edit
// typed into the [File] form as a user types it, and once the copy of that edit is kept, the bytes a save would write into a
// file the test names and "ready" on the standard output. Then it waits to be killed.
//
//     tarno_recovery_child <recovery folder> <settings file> <expected bytes> <file.eds>

#include "app/CChildFrame.h"
#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"
#include "app/RecoveryWriter.h"
#include "document/CTARNODoc.h"
#include "sections/identity/ui/FileForm.h"
#include "support/ModalScript.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QThread>

#include <cstdio>

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

int main(int argc, char** argv)
{
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    // As the program's own main does.
    mi_option_set(mi_option_large_os_pages, 1);
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QString folder = arguments[1];

    // The copies by a child, the way of large documents, whatever the size of the file.
    RecoveryWriter::SetWay(RecoveryWriter::Way::Child);
    CTARNOApp app;
    app.m_settingsFile = arguments[2];
    app.m_bShowSplash = false;
    app.m_recoveryFolder = folder;
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    // The load's dialogs (the EDS type) answered as a user who takes what they propose.
    ModalScript script;
    if (!app.InitInstance({QStringLiteral("tarno"), arguments[4]}))
        return 3;
    CChildFrame* frame = documents.ActiveFrame();
    auto* description = frame ? frame->GetRightPane()->findChild<QLineEdit*>(QString::number(FileForm::kDescTextId))
                              : nullptr;
    if (!description)
        return 4;
    description->setFocus();
    description->selectAll();
    description->insert(QStringLiteral("Edited before the crash"));

    // The copy is kept a few seconds after the last change.
    QElapsedTimer waited;
    waited.start();
    const QDir recovery(folder);
    while (recovery.entryList({QStringLiteral("*.tarno-recovery")}, QDir::Files).isEmpty()) {
        if (waited.hasExpired(30000))
            return 5;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    QFile expected(arguments[3]);
    const std::string bytes = frame->GetDocument()->BuildSaveBytes();
    if (!expected.open(QIODevice::WriteOnly) ||
        expected.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        return 6;
    expected.close();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}
