#include "OnlineWait.h"

#include "ui_DlgOnlineWait.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QPushButton>

DlgOnlineWait::DlgOnlineWait(QString const &step, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgOnlineWait)
{
    ui->setupUi(this);
    setWindowTitle(ProductTitle());
    setWindowModality(Qt::ApplicationModal);
    ui->lblStep->setText(step);
}

DlgOnlineWait::~DlgOnlineWait()
{
    delete ui;
}

QString DlgOnlineWait::stepText() const
{
    return ui->lblStep->text();
}

void DlgOnlineWait::reject()
{
    // The dialog goes when the request has ended, not before: a second click does nothing.
    if (m_cancelRequested)
        return;
    m_cancelRequested = true;
    ui->lblStep->setText(ui->lblStep->text() + QLatin1Char('\n') + tr("Cancelling…"));
    if (QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel))
        cancel->setEnabled(false);
    emit cancelled();
}

OnlineWait::OnlineWait(QWidget *parent, QString const &step)
    : m_parent(parent)
    , m_step(step)
    , m_previous(QWebClient::setWaitObserver(this))
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(ShowDelayMs);
}

OnlineWait::~OnlineWait()
{
    QWebClient::setWaitObserver(m_previous);
    delete m_dialog;
}

void OnlineWait::setStep(QString const &step)
{
    m_step = step;
}

QWidget *OnlineWait::waitStarted(QWebClient &client)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorSet = true;

    QWidget *owner = m_parent ? m_parent->window() : nullptr;
    m_dialog = new DlgOnlineWait(m_step, owner);
    QObject::connect(m_dialog, &DlgOnlineWait::cancelled, &client, [this, &client] {
        m_cancelled = true;
        client.cancel();
    });
    // Shown after a moment; until then the client blocks every window's input as it does.
    m_showTimer.disconnect();
    QObject::connect(&m_showTimer, &QTimer::timeout, m_dialog, [this] {
        if (!m_dialog)
            return;
        m_dialog->show();
        m_dialog->raise();
        m_dialog->activateWindow();
        // The pointer over the dialog says that it can be used while the request runs.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    });
    m_showTimer.start();
    return m_dialog;
}

void OnlineWait::waitEnded(QWebClient &)
{
    m_showTimer.stop();
    delete m_dialog;
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}
