#pragma once

#include <QMap>
#include <QString>

// Where the program's passwords and service tokens are kept. A store answers only for what it
// holds; it never writes a secret to a file in clear text.
class CSecretStore
{
public:
    virtual ~CSecretStore() = default;

    // False when the store cannot be used at all (no keyring on this desktop).
    virtual bool isAvailable() = 0;
    // True and the value when the store holds the key.
    virtual bool readSecret(QString const &key, QString &value) = 0;
    virtual bool writeSecret(QString const &key, QString const &value) = 0;
    virtual bool removeSecret(QString const &key) = 0;
};

// Secrets kept in this process only, gone at exit.
class CMemorySecretStore : public CSecretStore
{
public:
    bool isAvailable() override { return true; }
    bool readSecret(QString const &key, QString &value) override;
    bool writeSecret(QString const &key, QString const &value) override;
    bool removeSecret(QString const &key) override;

private:
    QMap<QString, QString> m_values;
};
