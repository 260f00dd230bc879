#pragma once

#include "QWebClient.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace Ui {
class DlgOnlineWait;
}

// The small modal dialog of a request under way: the step it serves, a busy bar and Cancel.
// Cancel (also Escape and the window's close button) emits cancelRequested once; the dialog then
// says it is cancelling and stays until the request has ended.
class DlgOnlineWait : public QDialog
{
    Q_OBJECT

public:
    explicit DlgOnlineWait(QString const &step, QWidget *parent = nullptr);
    ~DlgOnlineWait() override;

    QString stepText() const;
    bool cancelRequested() const { return m_cancelRequested; }

public slots:
    void reject() override;

signals:
    void cancelled();

private:
    Ui::DlgOnlineWait *ui;
    bool m_cancelRequested = false;
};

// The feedback of one online step, for as long as the object lives: every request made meanwhile
// shows the wait cursor and, once it has waited a moment, the modal DlgOnlineWait naming the step;
// its Cancel ends the request at once. The other windows take no input until the request ends, and
// the request reports a cancel as a failure (QWebClient::wasCancelled).
//
//     OnlineWait wait(this, tr("Sending the return to the T3 filing service…"));
//     ... the request ...
//     if (wait.cancelled()) ...
class OnlineWait : private QWebClient::WaitObserver
{
public:
    // How long a request waits before the dialog shows, so that quick answers do not flicker.
    static constexpr int ShowDelayMs = 300;

    OnlineWait(QWidget *parent, QString const &step);
    ~OnlineWait() override;

    OnlineWait(OnlineWait const &) = delete;
    OnlineWait &operator=(OnlineWait const &) = delete;

    // The step shown for the next request.
    void setStep(QString const &step);
    // Whether the user cancelled a request of this step.
    bool cancelled() const { return m_cancelled; }

private:
    QWidget *waitStarted(QWebClient &client) override;
    void waitEnded(QWebClient &client) override;

    QPointer<QWidget> m_parent;
    QString m_step;
    QWebClient::WaitObserver *m_previous;
    QPointer<DlgOnlineWait> m_dialog;
    QTimer m_showTimer;
    bool m_cursorSet = false;
    bool m_cancelled = false;
};
