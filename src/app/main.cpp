#include "app/CTARNOApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    CTARNOApp app;
    if (!app.InitInstance(QCoreApplication::arguments()))
        return 1;
    int exitCode = QApplication::exec();
    return app.ExitInstance(exitCode);
}
