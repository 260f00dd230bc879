/*
 * Checks where CT2Secrets gets a secret from: its own memory, a keyring handed to it, or a
 * question put through a callback. The tests build the object with a keyring or without one, give
 * it a scripted callback, and then compare the values returned with the number of times the
 * callback ran. FakeKeyring stands in for the system's keyring and holds its entries in memory.
 * CT2Secrets takes ownership of it, so a test that wants to look inside keeps a plain pointer,
 * which is good only while the CT2Secrets object lives.
 */
#include "secrets/CT2Secrets.h"

#include <QTest>

namespace {

// A keyring that can be switched off, counting what reaches it.
class FakeKeyring : public CSecretStore
{
public:
    explicit FakeKeyring(bool available) : m_available(available) {}

    // The flag only changes this answer. Reads, writes and removals reach the store even when it
    // is false, so the write counter can show whether the caller respected it.
    bool isAvailable() override { return m_available; }
    bool readSecret(QString const &key, QString &value) override { return m_store.readSecret(key, value); }
    bool writeSecret(QString const &key, QString const &value) override
    {
        ++writes;
        return m_store.writeSecret(key, value);
    }
    bool removeSecret(QString const &key) override { return m_store.removeSecret(key); }

    int writes = 0;

private:
    bool m_available;
    CMemorySecretStore m_store;
};

} // namespace

class TestSecrets : public QObject
{
    Q_OBJECT

private slots:
    void withoutKeyringAskedOnceAndKeptInMemory_data();
    void withoutKeyringAskedOnceAndKeptInMemory();
    void keyringKeepsWhatIsSet();
    void declinedOrEmptyAnswerGivesNothing();
    void listenerLearnsEveryValue();
};

void TestSecrets::withoutKeyringAskedOnceAndKeptInMemory_data()
{
    QTest::addColumn<bool>("withUnavailableKeyring");
    QTest::newRow("no keyring object") << false;
    QTest::newRow("keyring that does not answer") << true;
}

void TestSecrets::withoutKeyringAskedOnceAndKeptInMemory()
{
    QFETCH(bool, withUnavailableKeyring);
    auto keyring = withUnavailableKeyring ? std::make_unique<FakeKeyring>(false) : nullptr;
    // Taken before the move below, after which the unique_ptr is empty. It stays null in the row
    // without a keyring object.
    FakeKeyring *keyringSeen = keyring.get();

    int asked = 0;
    QString askedLabel;
    CT2Secrets secrets(std::move(keyring), [&](CT2Secrets::Id, QString const &label, QString &value) {
        ++asked;
        askedLabel = label;
        value = QStringLiteral("typed-in");
        return true;
    });
    QVERIFY(!secrets.keyringAvailable());
    // With false as second argument a missing secret comes back empty and the callback is not run,
    // which the count of 0 confirms.
    QCOMPARE(secrets.secret(CT2Secrets::EFilerPassword, false), QString());
    QCOMPARE(asked, 0);
    QCOMPARE(secrets.secret(CT2Secrets::EFilerPassword), QStringLiteral("typed-in"));
    QCOMPARE(secrets.secret(CT2Secrets::EFilerPassword), QStringLiteral("typed-in"));
    QCOMPARE(asked, 1);
    // The question names the secret and says that it lasts until the program exits.
    QVERIFY(askedLabel.startsWith(CT2Secrets::labelOf(CT2Secrets::EFilerPassword)));
    QVERIFY2(askedLabel.contains(QLatin1String("kept only until Tavrel 2025 exits")), qPrintable(askedLabel));
    if (keyringSeen)
        QCOMPARE(keyringSeen->writes, 0);

    // Another secret is asked for separately; forgetting one asks again next time.
    QCOMPARE(secrets.secret(CT2Secrets::SignaraToken), QStringLiteral("typed-in"));
    QCOMPARE(asked, 2);
    secrets.forget(CT2Secrets::EFilerPassword);
    QCOMPARE(secrets.secret(CT2Secrets::EFilerPassword), QStringLiteral("typed-in"));
    QCOMPARE(asked, 3);
}

void TestSecrets::keyringKeepsWhatIsSet()
{
    auto keyring = std::make_unique<FakeKeyring>(true);
    FakeKeyring *keyringSeen = keyring.get();
    int asked = 0;
    auto ask = [&](CT2Secrets::Id, QString const &, QString &) {
        ++asked;
        return false;
    };
    {
        CT2Secrets secrets(std::move(keyring), ask);
        QVERIFY(secrets.setSecret(CT2Secrets::PreparerPassword, QStringLiteral("pw-1")));
        QCOMPARE(keyringSeen->writes, 1);
        QString inKeyring;
        QVERIFY(keyringSeen->readSecret(CT2Secrets::keyOf(CT2Secrets::PreparerPassword), inKeyring));
        QCOMPARE(inKeyring, QStringLiteral("pw-1"));
        // Setting an empty value removes the secret everywhere.
        QVERIFY(!secrets.setSecret(CT2Secrets::PreparerPassword, QString()));
        QVERIFY(!keyringSeen->readSecret(CT2Secrets::keyOf(CT2Secrets::PreparerPassword), inKeyring));
    }

    // A later session finds in the keyring what an earlier one kept, without asking.
    auto shared = std::make_unique<FakeKeyring>(true);
    // Written straight into the fake under the name keyOf gives, the same name the lookup by id
    // has to use.
    shared->writeSecret(CT2Secrets::keyOf(CT2Secrets::WexrowToken), QStringLiteral("tok"));
    CT2Secrets later(std::move(shared), ask);
    QCOMPARE(later.secret(CT2Secrets::WexrowToken), QStringLiteral("tok"));
    QCOMPARE(asked, 0);
}

void TestSecrets::declinedOrEmptyAnswerGivesNothing()
{
    bool answer = false;
    int asked = 0;
    // The callback holds answer by reference, so changing the variable later changes what the next
    // question returns.
    CT2Secrets secrets(nullptr, [&](CT2Secrets::Id, QString const &, QString &value) {
        ++asked;
        value.clear();
        return answer;
    });
    QCOMPARE(secrets.secret(CT2Secrets::PrintServiceToken), QString());
    answer = true;  // accepted, but nothing typed
    QCOMPARE(secrets.secret(CT2Secrets::PrintServiceToken), QString());
    // Both calls asked: neither a refusal nor an accepted empty value is remembered as an answer.
    QCOMPARE(asked, 2);

    CT2Secrets neverAsks(nullptr, {});
    QCOMPARE(neverAsks.secret(CT2Secrets::PrintServiceToken), QString());
}

void TestSecrets::listenerLearnsEveryValue()
{
    auto keyring = std::make_unique<FakeKeyring>(true);
    keyring->writeSecret(CT2Secrets::keyOf(CT2Secrets::SignaraToken), QStringLiteral("from-keyring"));
    CT2Secrets secrets(std::move(keyring), [](CT2Secrets::Id, QString const &, QString &value) {
        value = QStringLiteral("from-user");
        return true;
    });
    QStringList learnt;
    secrets.setLearnListener([&](QString const &value) { learnt << value; });
    secrets.setSecret(CT2Secrets::EFilerPassword, QStringLiteral("set-directly"));
    secrets.secret(CT2Secrets::SignaraToken);
    secrets.secret(CT2Secrets::WexrowToken);
    // One entry per path, in call order: a value set, one read from the keyring, one typed in. The
    // direct write to the fake above is not reported.
    QCOMPARE(learnt, (QStringList{"set-directly", "from-keyring", "from-user"}));
}

QTEST_GUILESS_MAIN(TestSecrets)
#include "tst_secrets.moc"
