#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    CTARNOApp app;
    // Installed before start-up, which opens a file named on the command line.
    DocumentIntegration documents(app);
    app.SetDocumentCommands(&documents);
    if (!app.InitInstance(QCoreApplication::arguments()))
        return 1;
    int exitCode = QApplication::exec();
    return app.ExitInstance(exitCode);
}
