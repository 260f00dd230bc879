#include "Fields.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>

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
    if (argc >= 2 && qstrcmp(argv[1], "printresult") == 0) {
        // The batch mode needs the return document and its recalculation, which this build lacks:
        // say so instead of opening a window that a display-less caller would wait on forever.
        fprintf(stderr, "Tavrel2025: printresult is not available in this build.\n");
        return 2;
    }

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
