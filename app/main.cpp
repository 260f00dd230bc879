#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel 2025"));

    QLabel window(QObject::tr("Tavrel 2025"));
    window.setWindowTitle(QObject::tr("Tavrel 2025"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
