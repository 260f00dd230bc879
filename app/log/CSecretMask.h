#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The passwords and tokens the program knows, and the masking that keeps them out of every text
// it writes (the program log, the filing log, the store's history, a filing status in a return).
// A secret is masked as it stands and in the forms in which a service may quote a request back:
// escaped inside a JSON string, percent-encoded (with upper- or lower-case hex digits, `/` encoded
// or not, a blank as %20 or `+`), and percent-encoded after escaping for JSON.
class CSecretMask
{
public:
    static constexpr char const *Mask = "********";

    void add(QString const &secret);
    void add(CSecretMask const &other);
    bool isEmpty() const { return m_forms.isEmpty(); }

    // The text with every known secret replaced by the mask.
    QString masked(QString text) const;
    // The same for UTF-8 bytes (a service's answer as it came), byte for byte elsewhere.
    QByteArray masked(QByteArray bytes) const;

private:
    void addForm(QString const &form);

    QStringList m_forms; // longer first, so that a secret that begins another leaves none of it
};
