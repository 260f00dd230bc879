#include "batch/PrintResultBatch.h"
#include "secrets/CKeychainSecretStore.h"
#include "shell/MainWindow.h"
#include "shell/ScreenshotRunner.h"
#include "startup/StartupStatics.h"
#include "startup/TabWndApp.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QSslSocket>
#include <cstdio>

namespace {

QString productTitle()
{
    return QObject::tr("Tavrel 2025");
}

// Asks for a password or token the keyring does not hold; it is kept for this session only
// unless a keyring takes it.
bool askForSecret(CT2Secrets::Id, QString const &label, QString &value)
{
    bool ok = false;
    QString const text = QInputDialog::getText(nullptr, productTitle(), label, QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    value = text;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    applyStartupStatics();

    if (argc >= 2 && qstrcmp(argv[1], "printresult") == 0) {
        // Batch mode: no window, so no display is needed.
        if (argc != 4) {
            fprintf(stderr, "usage: Tavrel2025 printresult <folder> <list file>\n");
            return 1;
        }
        QCoreApplication batch(argc, argv);
        return RunPrintResult(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrel 2025"));

    TabWndApp tabWndApp(TabWndAppFolders::forThisProcess(), std::make_unique<CKeychainSecretStore>(), askForSecret);
    if (tabWndApp.initInstance() != 0) {
        QMessageBox::critical(nullptr, productTitle(), tabWndApp.errorMessage());
        return -1;
    }

    // The hidden picture-taking mode of tools/screenshot.sh: no question may wait on a person.
    ScreenshotRunner screenshot;
    bool const takingPicture = screenshot.parse(QApplication::arguments());

    if (!QSslSocket::supportsSsl()) {
        QString const warning = QObject::tr("Secure connections (TLS) are not available on this computer: "
                                            "filing, printing and the online services will not work.");
        tabWndApp.log().warning(warning);
        if (!takingPicture)
            QMessageBox::warning(nullptr, productTitle(), warning);
    }

    MainWindow window;
    if (takingPicture) {
        if (screenshot.start(window) != 0)
            return 1;
        return app.exec();
    }
    window.show();
    return app.exec();
}
