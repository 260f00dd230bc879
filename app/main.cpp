#include "Fields.h"

#include <QApplication>
#include <QLabel>

namespace {

// Archive settings that must be in place before any return file is read or written:
// text fields of 512 characters or more use the long form from archive version 65942 on,
// and amounts are kept in cents.
void initArchiveOptions()
{
    CStringField::setLargeSizeSerializeOption(65942, 512);
    CFloatField::p_for_corvel = false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel 2025"));
    initArchiveOptions();

    QLabel window(QObject::tr("Tavrel 2025"));
    window.setWindowTitle(QObject::tr("Tavrel 2025"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
