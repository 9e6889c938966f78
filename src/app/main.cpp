#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("TARNO: the editor window is not built yet."));
    label.show();
    return app.exec();
}
