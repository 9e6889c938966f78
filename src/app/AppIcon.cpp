#include "app/AppIcon.h"

#include <QString>

// The resources live in the static library of the user interface: naming them here keeps the
// linker from dropping them.
static void InitIconResources()
{
    Q_INIT_RESOURCE(tarno);
}

QIcon AppIcon()
{
    static const QIcon icon = [] {
        InitIconResources();
        QIcon made;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            made.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
        return made;
    }();
    return icon;
}
