/*
 * Keeps secrets in a map in memory; writing a held key replaces its value.
 */
#include "secrets/CSecretStore.h"

bool CMemorySecretStore::readSecret(QString const &key, QString &value)
{
    auto const it = m_values.constFind(key);
    // For a missing key the caller's value stays untouched.
    if (it == m_values.constEnd())
        return false;
    value = it.value();
    return true;
}

bool CMemorySecretStore::writeSecret(QString const &key, QString const &value)
{
    m_values.insert(key, value);
    return true;
}

bool CMemorySecretStore::removeSecret(QString const &key)
{
    m_values.remove(key);
    return true;
}
