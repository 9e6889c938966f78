#include "app/CTARNOApp.h"
#include "app/DocumentIntegration.h"

#include <QApplication>

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

int main(int argc, char** argv)
{
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    // The program's memory in large pages where the system has them. The recovery copy of a
    // document is written by a copy of the program made for the moment (RecoveryWriter): made
    // from a few hundred large pages, that copy costs the window about a millisecond, made from
    // tens of thousands of small ones up to ten times that on some machines. A load also faults
    // in fewer pages. The price is a few MiB of resident memory.
    mi_option_set(mi_option_large_os_pages, 1);
#endif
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
