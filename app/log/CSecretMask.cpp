#include "log/CSecretMask.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

void CSecretMask::add(QString const &secret)
{
    if (secret.isEmpty())
        return;
    addForm(secret);
    auto const replace = nlohmann::json::error_handler_t::replace;
    std::string const quoted = nlohmann::json(secret.toStdString()).dump(-1, ' ', false, replace);
    addForm(QString::fromStdString(quoted.substr(1, quoted.size() - 2)));
    // ensure_ascii: the \uXXXX form of a secret with letters outside ASCII.
    std::string const ascii = nlohmann::json(secret.toStdString()).dump(-1, ' ', true, replace);
    addForm(QString::fromStdString(ascii.substr(1, ascii.size() - 2)));
    addForm(QString::fromLatin1(QUrl::toPercentEncoding(secret)));
}

void CSecretMask::add(CSecretMask const &other)
{
    for (QString const &form : other.m_forms)
        addForm(form);
}

void CSecretMask::addForm(QString const &form)
{
    if (form.isEmpty() || m_forms.contains(form))
        return;
    auto const shorter = std::find_if(m_forms.begin(), m_forms.end(),
                                      [&form](QString const &known) { return known.size() < form.size(); });
    m_forms.insert(shorter, form);
}

QString CSecretMask::masked(QString text) const
{
    for (QString const &form : m_forms)
        text.replace(form, QLatin1String(Mask));
    return text;
}

QByteArray CSecretMask::masked(QByteArray bytes) const
{
    for (QString const &form : m_forms)
        bytes.replace(form.toUtf8(), Mask);
    return bytes;
}
