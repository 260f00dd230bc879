#pragma once

#include "secrets/CSecretStore.h"

// The desktop keyring, reached through QtKeychain under the service name "Tavrel2025".
// Each request waits for the keyring's answer in a local event loop, long enough for the user to
// unlock the keyring (20 seconds by default); a keyring that does not answer in that time counts
// as absent for the rest of the session.
class CKeychainSecretStore : public CSecretStore
{
public:
    explicit CKeychainSecretStore(QString service = QStringLiteral("Tavrel2025"), int timeoutMs = 20000);

    bool isAvailable() override;
    bool readSecret(QString const &key, QString &value) override;
    bool writeSecret(QString const &key, QString const &value) override;
    bool removeSecret(QString const &key) override;

private:
    QString m_service;
    int m_timeoutMs;
    enum class State { Unknown, Available, Absent } m_state = State::Unknown;
};
