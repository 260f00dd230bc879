#include "secrets/CKeychainSecretStore.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {

enum class Outcome { Done, NotFound, NoKeyring };

// Runs one keychain job to its end, or to the time-out, and says how it went. The job deletes
// itself when it ends; a job still running at the time-out is left to end on its own, and
// whatever it reports then reaches nobody.
Outcome runJob(QKeychain::Job *job, int timeoutMs, QString *textData = nullptr)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QKeychain::Error error = QKeychain::NoError;
    QString data;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        finished = true;
        error = done->error();
        if (auto *reader = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            data = reader->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return Outcome::NoKeyring;
    switch (error) {
    case QKeychain::NoError:
        if (textData)
            *textData = data;
        return Outcome::Done;
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    default:
        return Outcome::NoKeyring;
    }
}

} // namespace

CKeychainSecretStore::CKeychainSecretStore(QString service, int timeoutMs)
    : m_service(std::move(service)), m_timeoutMs(timeoutMs)
{
}

bool CKeychainSecretStore::isAvailable()
{
    if (m_state == State::Unknown) {
        // Reading a key that is never written tells whether a keyring answers at all.
        auto *probe = new QKeychain::ReadPasswordJob(m_service);
        probe->setKey(QStringLiteral("availability-probe"));
        Outcome const outcome = runJob(probe, m_timeoutMs);
        m_state = outcome == Outcome::NoKeyring ? State::Absent : State::Available;
    }
    return m_state == State::Available;
}

bool CKeychainSecretStore::readSecret(QString const &key, QString &value)
{
    if (!isAvailable())
        return false;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString data;
    Outcome const outcome = runJob(job, m_timeoutMs, &data);
    if (outcome == Outcome::NoKeyring)
        m_state = State::Absent;
    if (outcome != Outcome::Done)
        return false;
    value = data;
    return true;
}

bool CKeychainSecretStore::writeSecret(QString const &key, QString const &value)
{
    if (!isAvailable())
        return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    Outcome const outcome = runJob(job, m_timeoutMs);
    if (outcome == Outcome::NoKeyring)
        m_state = State::Absent;
    return outcome == Outcome::Done;
}

bool CKeychainSecretStore::removeSecret(QString const &key)
{
    if (!isAvailable())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    Outcome const outcome = runJob(job, m_timeoutMs);
    if (outcome == Outcome::NoKeyring)
        m_state = State::Absent;
    return outcome != Outcome::NoKeyring;
}
