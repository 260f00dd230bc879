// The slip-batch body of a return: the request's keys, then "entity", "transmitter_data" and
// "slips_data" in that order; without slip filing information it is not to be sent.
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "services/SlipBatchBuilder.h"

#include <QtTest>

class TestSlipBatch : public QObject
{
    Q_OBJECT

private slots:
    void bodyOfANewReturn()
    {
        IndividualTaxData doc;
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);

        nlohmann::ordered_json batch = nlohmann::ordered_json::object();
        QCOMPARE(BuildT3SlipBatchJson(doc, batch), 111);
        std::vector<std::string> keys;
        for (auto it = batch.begin(); it != batch.end(); ++it)
            keys.push_back(it.key());
        QCOMPARE(keys, (std::vector<std::string>{"tax_year", "slip_type", "entity", "transmitter_data", "slips_data"}));
        QCOMPARE(batch["entity"]["name"].get<std::string>(), std::string("Maple Family Trust"));
        QCOMPARE(batch["entity"]["trust_account"].get<std::string>(), std::string("T12345678"));
        QVERIFY(batch["transmitter_data"].is_null());
        QVERIFY(batch["slips_data"].empty());

        IndividualTaxData empty;
        QCOMPARE(BuildT3SlipBatchJson(empty, batch), 99);
    }
};

QTEST_MAIN(TestSlipBatch)
#include "tst_slipbatch.moc"
