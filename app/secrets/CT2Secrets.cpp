/*
 * Looks for a secret in the session's memory, then in the keyring, then by asking the user.
 * Whatever the keyring or the user supplies passes through learn, which fills the memory and tells
 * the listener, so the next lookup ends at the memory. Both stores use the strings of keyOf, so a
 * changed string would no longer find what the keyring already holds.
 */
#include "secrets/CT2Secrets.h"

#include <QObject>

CT2Secrets::CT2Secrets(std::unique_ptr<CSecretStore> keyring, AskFn ask)
    : m_keyring(std::move(keyring)), m_ask(std::move(ask))
{
}

QString CT2Secrets::keyOf(Id id)
{
    switch (id) {
    case EFilerPassword:
        return QStringLiteral("EFilePassword");
    case PreparerPassword:
        return QStringLiteral("EFilePreparerPassword");
    case PrintServiceToken:
        return QStringLiteral("PrintServiceToken");
    case SignaraToken:
        return QStringLiteral("SignaraToken");
    case WexrowToken:
        return QStringLiteral("WexrowToken");
    }
    return QString();
}

QString CT2Secrets::labelOf(Id id)
{
    switch (id) {
    case EFilerPassword:
        return QObject::tr("E-filer password");
    case PreparerPassword:
        return QObject::tr("Preparer e-filer password");
    case PrintServiceToken:
        return QObject::tr("Print service token");
    case SignaraToken:
        return QObject::tr("Signara service token");
    case WexrowToken:
        return QObject::tr("Wexrow service token");
    }
    return QString();
}

void CT2Secrets::setLearnListener(LearnFn listener)
{
    // A listener hears only of values learned after it is set, so it belongs before the first
    // lookup.
    m_learnListener = std::move(listener);
}

void CT2Secrets::learn(Id id, QString const &value)
{
    m_memory.writeSecret(keyOf(id), value);
    if (m_learnListener)
        m_learnListener(value);
}

QString CT2Secrets::secret(Id id, bool askWhenMissing)
{
    QString const key = keyOf(id);
    QString value;
    if (m_memory.readSecret(key, value))
        return value;
    // An empty keyring entry counts as missing and leads on to the question.
    if (keyringAvailable() && m_keyring->readSecret(key, value) && !value.isEmpty()) {
        learn(id, value);
        return value;
    }
    // Without a keyring the answer lasts for this session only, and the question says so.
    QString const label = keyringAvailable()
                              ? labelOf(id)
                              : labelOf(id) + QLatin1Char('\n')
                                    + QObject::tr("(No desktop keyring answers: it is kept only until Tavrel 2025 "
                                                  "exits.)");
    if (askWhenMissing && m_ask && m_ask(id, label, value) && !value.isEmpty()) {
        // The result is not needed: even if the keyring refuses the value, the memory has it.
        setSecret(id, value);
        return value;
    }
    return QString();
}

bool CT2Secrets::setSecret(Id id, QString const &value)
{
    if (value.isEmpty()) {
        forget(id);
        return false;
    }
    // Learned before the keyring is tried, so the value lasts for the session even when that write
    // fails.
    learn(id, value);
    return keyringAvailable() && m_keyring->writeSecret(keyOf(id), value);
}

void CT2Secrets::forget(Id id)
{
    m_memory.removeSecret(keyOf(id));
    if (keyringAvailable())
        m_keyring->removeSecret(keyOf(id));
}

bool CT2Secrets::keyringAvailable()
{
    // Asked anew each time, since a CKeychainSecretStore turns absent once a request gets no
    // answer.
    return m_keyring && m_keyring->isAvailable();
}
