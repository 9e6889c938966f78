#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"
#include "app/ProgramMemory.h"
#include "app/StartOptions.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Qt's messages while the application object is made wait here: a start without a display ends
// in a fatal message (no platform plugin could start), which becomes one line and exit status 1
// instead of Qt's abort; the messages of a start that succeeds are passed on afterwards.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_heldMessages.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt's first warning says what failed ("could not connect to display :1"); its fatal
    // message only tells to reinstall.
    std::string reason = text.section(QLatin1Char('\n'), 0, 0).toStdString();
    for (const HeldMessage& held : g_heldMessages)
        if (held.type == QtWarningMsg && held.category.startsWith("qt.qpa")) {
            reason = held.text.section(QLatin1Char('\n'), 0, 0).toStdString();
            break;
        }
    std::fputs(NoDisplayLine(reason).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    switch (ReadStartRequest(arguments)) {
    case StartRequest::Help:
        std::cout << StartHelpText() << std::flush;
        return std::cout ? 0 : 1;
    case StartRequest::Version:
        std::cout << StartVersionText() << std::flush;
        return std::cout ? 0 : 1;
    case StartRequest::Run:
        break;
    }
    const std::string missing = MissingDisplayReason(qEnvironmentVariable("DISPLAY").toStdString(),
                                                     qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                                     qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(), arguments);
    if (!missing.empty()) {
        std::cerr << NoDisplayLine(missing);
        return 1;
    }

    UseProgramMemorySettings();

    const QtMessageHandler passOn = qInstallMessageHandler(HoldStartMessage);
    QApplication qapp(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& held : g_heldMessages)
        passOn(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    g_heldMessages.clear();

    CTARNOApp app;
    // The desktop's recently-used list learns of the files opened and saved (not in the tests,
    // whose files come and go).
    app.m_recentlyUsedFile = CTARNOApp::DesktopRecentlyUsedFile();
    // Installed before start-up, which opens a file named on the command line.
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    if (!app.InitInstance(QCoreApplication::arguments()))
        return 1;
    int exitCode = QApplication::exec();
    return app.ExitInstance(exitCode);
}
