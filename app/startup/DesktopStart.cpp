#include "startup/DesktopStart.h"

#include "secrets/CKeychainSecretStore.h"
#include "shell/MainWindow.h"
#include "shell/ScreenshotRunner.h"
#include "startup/TabWndApp.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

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

// Waits for the first paint of its widget, then runs the action from the event loop.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_action) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::function<void()> action = std::move(m_action);
                deleteLater();
                action();
            });
        }
        return false;
    }

private:
    std::function<void()> m_action;
};

// Loading the TLS library takes a while, so this runs once the main window shows.
void warnWithoutTls(TabWndApp &tabWndApp, QWidget *window, bool quietly)
{
    if (QSslSocket::supportsSsl())
        return;
    QString const warning = QObject::tr("Secure connections (TLS) are not available on this computer: "
                                        "filing, printing and the online services will not work.");
    tabWndApp.log().warning(warning);
    if (!quietly)
        QMessageBox::warning(window, productTitle(), warning);
}

} // namespace

void callAfterFirstPaint(QWidget *widget, std::function<void()> action)
{
    new FirstPaintWatch(widget, std::move(action));
}

int runDesktopProgram(int &argc, char **argv, std::function<void()> const &firstPaint)
{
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

    MainWindow window;
    if (firstPaint) {
        callAfterFirstPaint(&window, [&app, firstPaint] {
            firstPaint();
            app.quit();
        });
    } else {
        callAfterFirstPaint(&window, [&tabWndApp, &window, takingPicture] {
            warnWithoutTls(tabWndApp, &window, takingPicture);
        });
    }
    if (takingPicture) {
        if (screenshot.start(window) != 0)
            return 1;
        return app.exec();
    }
    window.show();
    return app.exec();
}
