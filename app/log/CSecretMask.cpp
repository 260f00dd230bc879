#include "log/CSecretMask.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// One way of writing a text, as a service may quote it back.
using Encoding = std::function<QString(QString const &)>;

QString asItStands(QString const &text)
{
    return text;
}

// The text inside a JSON string (without the quotes): `"`, `\` and the control characters
// escaped; the letters outside ASCII as they are or as \uXXXX, with lower- or upper-case hex
// digits; `/` as it is or as `\/` (JSON allows both, and writers differ).
QString jsonString(QString const &text, bool asciiOnly, bool upperHex, bool slashEscaped)
{
    auto const replace = nlohmann::json::error_handler_t::replace;
    std::string const quoted = nlohmann::json(text.toStdString()).dump(-1, ' ', asciiOnly, replace);
    QString escaped = QString::fromStdString(quoted.substr(1, quoted.size() - 2));
    if (upperHex) {
        // Only the hex digits of a \uXXXX escape: an escaped backslash before a "u" is left alone.
        for (int i = 0; i + 1 < escaped.size(); ++i) {
            if (escaped.at(i) != QLatin1Char('\\'))
                continue;
            if (escaped.at(i + 1) == QLatin1Char('u')) {
                for (int digit = i + 2; digit < std::min(i + 6, int(escaped.size())); ++digit)
                    escaped[digit] = escaped.at(digit).toUpper();
            }
            ++i;
        }
    }
    if (slashEscaped)
        escaped.replace(QLatin1Char('/'), QLatin1String("\\/"));
    return escaped;
}

// The text percent-encoded as UTF-8, every character but the unreserved ones encoded, or `/` kept
// as well; a blank as %20 or, in form encoding, as `+` (a `+` of the text is %2B either way); the
// hex digits in upper or lower case.
QString percentEncoded(QString const &text, bool slashKept, bool plusForBlank, bool lowerHex)
{
    QByteArray exclude;
    if (slashKept)
        exclude += '/';
    if (plusForBlank)
        exclude += ' ';
    QByteArray encoded = QUrl::toPercentEncoding(text, exclude);
    if (plusForBlank)
        encoded.replace(' ', '+');
    if (lowerHex) {
        // Every '%' of the result begins an escape: a '%' of the text is itself %25.
        for (int i = 0; i + 2 < encoded.size(); ++i) {
            if (encoded.at(i) != '%')
                continue;
            for (int digit = i + 1; digit <= i + 2; ++digit) {
                if (encoded.at(digit) >= 'A' && encoded.at(digit) <= 'F')
                    encoded[digit] = char(encoded.at(digit) - 'A' + 'a');
            }
            i += 2;
        }
    }
    return QString::fromLatin1(encoded);
}

// The steps by which a service quotes a request back, in their order: the request's JSON, then
// percent-encoding (a query, a form body, a URL in a message). At each step the text is written in
// one of the step's ways, the first of which leaves it as it stands; a secret's forms are every
// choice of one way per step.
std::vector<std::vector<Encoding>> const &quotingSteps()
{
    static std::vector<std::vector<Encoding>> const steps = [] {
        // Letters outside ASCII as they are, or as \uXXXX with lower- or upper-case hex digits.
        struct Letters {
            bool asciiOnly;
            bool upperHex;
        };
        std::vector<Encoding> json{asItStands};
        for (Letters const letters : {Letters{false, false}, Letters{true, false}, Letters{true, true}}) {
            for (bool const slashEscaped : {false, true}) {
                json.push_back([=](QString const &text) {
                    return jsonString(text, letters.asciiOnly, letters.upperHex, slashEscaped);
                });
            }
        }
        std::vector<Encoding> percent{asItStands};
        for (bool const slashKept : {false, true}) {
            for (bool const plusForBlank : {false, true}) {
                for (bool const lowerHex : {false, true}) {
                    percent.push_back([=](QString const &text) {
                        return percentEncoded(text, slashKept, plusForBlank, lowerHex);
                    });
                }
            }
        }
        return std::vector<std::vector<Encoding>>{json, percent};
    }();
    return steps;
}

} // namespace

void CSecretMask::add(QString const &secret)
{
    if (secret.isEmpty())
        return;
    QStringList forms{secret};
    for (std::vector<Encoding> const &step : quotingSteps()) {
        QStringList written;
        for (QString const &form : forms) {
            for (Encoding const &way : step) {
                QString const next = way(form);
                if (!written.contains(next))
                    written << next;
            }
        }
        forms = written;
    }
    for (QString const &form : forms)
        addForm(form);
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
