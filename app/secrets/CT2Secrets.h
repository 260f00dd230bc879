#pragma once

#include "secrets/CSecretStore.h"

#include <functional>
#include <memory>

// The program's passwords and service tokens. They are kept in the desktop keyring when one
// answers; otherwise they are asked for when first needed and kept in memory for the session.
// No secret is ever written to gr_path.ini, the store or the log.
class CT2Secrets
{
public:
    enum Id { EFilerPassword, PreparerPassword, PrintServiceToken, SignaraToken, WexrowToken };

    // Asks the user for a missing secret; false when the user declines.
    using AskFn = std::function<bool(Id id, QString const &label, QString &value)>;
    // Told of every secret value this object learns (the program log masks them).
    using LearnFn = std::function<void(QString const &value)>;

    // keyring may be null (no keyring at all); ask may be empty (never ask).
    CT2Secrets(std::unique_ptr<CSecretStore> keyring, AskFn ask);

    static QString keyOf(Id id);
    static QString labelOf(Id id);

    void setLearnListener(LearnFn listener);

    // The secret, from this session's memory, else the keyring, else asked for (when allowed);
    // empty when none is known.
    QString secret(Id id, bool askWhenMissing = true);

    // Keeps the secret: in the keyring when one answers (true), else in memory only (false).
    bool setSecret(Id id, QString const &value);

    // Drops the secret from memory and from the keyring.
    void forget(Id id);

    bool keyringAvailable();

private:
    void learn(Id id, QString const &value);

    std::unique_ptr<CSecretStore> m_keyring;
    AskFn m_ask;
    LearnFn m_learnListener;
    CMemorySecretStore m_memory;
};
