// The slip-batch body of a return: the request's keys, then "entity", "transmitter_data" and
// "slips_data" in that order; without slip filing information it is not to be sent. And the
// recipient of a new issued slip, chosen among the beneficiaries of Schedule 15.
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "services/SlipBatchBuilder.h"

#include "sch15/TaxData_Sch15.h"
#include "sch9/TaxData_Sch9.h"
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Adds an issued T3 slip for an individual: entity type 0 goes with the "indiv_beneficiary" block
// read back from the batch. The cast is unchecked, so the slip ID passed to AddSlip must match the
// type.
TaxData_Slip_T3_Issuing *issueSlip(IndividualTaxData &doc, char const *firstName)
{
    auto *slip = static_cast<TaxData_Slip_T3_Issuing *>(doc.AddSlip(SLIP_ISSUING_T3, IndividualTaxData::kIssuedSlip));
    slip->box_EntityType.m_value = 0;
    slip->box_name.m_value = firstName;
    return slip;
}

// Adds a Schedule 15 entity to either the main form or a Part B form. Classification 0 is a
// person, whose label is built from first and last name, so "Anna" is offered as "Anna Lee"; other
// classifications use the single entity name.
TaxData_Sch15 *addEntity(IndividualTaxData &doc, ENUMTYPE_FORM id, int type, int classification, char const *name)
{
    auto *entity = static_cast<TaxData_Sch15 *>(doc.AddForm(id));
    entity->fld_partBEntityType.m_value = type;
    entity->fld_partBEntityClass.m_value = classification;
    if (classification == 0) {
        entity->fld_firstName.m_value = name;
        entity->fld_lastName.m_value = "Lee";
    } else {
        entity->fld_entityName.m_value = name;
    }
    return entity;
}

} // namespace

// Each slot builds its own IndividualTaxData, so no slot depends on the order in which Qt Test
// runs them.
class TestSlipBatch : public QObject
{
    Q_OBJECT

private slots:
    void bodyOfANewReturn()
    {
        IndividualTaxData doc;
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);

        nlohmann::ordered_json batch = nlohmann::ordered_json::object();
        // 111 reports that there is no filing information, yet the body is still filled in: the
        // transmitter is null and the slip list is empty.
        QCOMPARE(BuildT3SlipBatchJson(doc, batch), 111);
        std::vector<std::string> keys;
        for (auto it = batch.begin(); it != batch.end(); ++it)
            keys.push_back(it.key());
        // The order can be checked only because ordered_json keeps insertion order; plain
        // nlohmann::json would sort the keys and put "entity" first.
        QCOMPARE(keys, (std::vector<std::string>{"tax_year", "slip_type", "entity", "transmitter_data", "slips_data"}));
        QCOMPARE(batch["entity"]["name"].get<std::string>(), std::string("Maple Family Trust"));
        QCOMPARE(batch["entity"]["trust_account"].get<std::string>(), std::string("T12345678"));
        QVERIFY(batch["transmitter_data"].is_null());
        QVERIFY(batch["slips_data"].empty());

        // A document that never went through InitNewReturn gives a different code, 99, so callers
        // can tell it from missing filing information.
        IndividualTaxData empty;
        QCOMPARE(BuildT3SlipBatchJson(empty, batch), 99);
    }

    // The filing information listed first counts no slip: the third T3 slip is "box18" 3, and
    // the transmitter takes the trust's own account number.
    void slipsAreNumberedAmongThemselves()
    {
        IndividualTaxData doc;
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);
        auto *info = static_cast<TaxData_Slip_Issuing_FilingInfo *>(
            doc.AddSlip(SLIP_ISSUING_FILINGINFO, IndividualTaxData::kIssuedSlip));
        // With option 0 the transmitter number comes out equal to the trust account.
        info->box_AcctNumOption.m_value = 0;
        for (char const *name : {"Anna", "Ben", "Cleo"})
            issueSlip(doc, name);

        nlohmann::ordered_json batch = nlohmann::ordered_json::object();
        QCOMPARE(BuildT3SlipBatchJson(doc, batch), 0);
        QCOMPARE(batch["transmitter_data"]["transmitter_number"].get<std::string>(), std::string("T12345678"));
        auto const &slips = batch["slips_data"];
        QCOMPARE(slips.size(), std::size_t(3));
        // Numbers are one-based strings, so index 2 gives "3". Had the filing information been
        // counted, Cleo's slip would be "4".
        QCOMPARE(slips[2]["box18"].get<std::string>(), std::string("3"));
        QCOMPARE(slips[2]["indiv_beneficiary"]["first_name"].get<std::string>(), std::string("Cleo"));
    }

    // The recalculation adds the filing information to a return that issues a slip, fills each
    // slip from Schedule 9 and works out the dividend boxes of the others.
    void recalculationFillsTheSlips()
    {
        IndividualTaxData doc;
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);
        TaxData_Slip_T3_Issuing *typed = issueSlip(doc, "Anna");
        typed->box_23.m_value = 100.0;
        TaxData_Slip_T3_Issuing *shared = issueSlip(doc, "Ben");
        // This slip takes a 25 percent share instead of typed amounts. The 999.0 is a marker that
        // shows whether a fill has overwritten the box.
        shared->box_bUsePcnt.m_value = 1;
        shared->box_Pcnt.m_value = 25.0;
        shared->box_26.m_value = 999.0;
        doc.CalculateAll();
        // Two T3 slips plus the filing information that the recalculation appended at the end.
        QCOMPARE(doc.IssuedSlips().size(), std::size_t(3));
        QCOMPARE(doc.IssuedSlips().back()->getSlipID(), SLIP_ISSUING_FILINGINFO);
        // Box 32 is box 23 plus 15 percent: 100.0 * 1.15 = 115.0.
        QCOMPARE(typed->box_32.m_value, 115.0);
        // Without Schedule 9 the typed boxes stand.
        QCOMPARE(shared->box_26.m_value, 999.0);

        auto *sch9 = static_cast<TaxData_Sch9 *>(doc.AddForm(FORM_SCH9));
        QVERIFY(sch9);
        QCOMPARE(doc.AutoFillIssuingT3Slips(), 0);
        // Schedule 9 is now present but blank, so the share is zero and replaces the marker. The
        // slip without the percentage option keeps its 100.0.
        QCOMPARE(shared->box_26.m_value, 0.0);
        QCOMPARE(typed->box_23.m_value, 100.0);
    }

    void beneficiariesOfSchedule15()
    {
        IndividualTaxData doc;
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);
        TaxData_Slip_T3_Issuing slip;
        QStringList offered;
        auto choose = [&offered](int index) {
            return [&offered, index](QStringList const &labels) {
                offered = labels;
                return index;
            };
        };
        // With no beneficiary entered the result is -1, even though the callback would have picked
        // index 0.
        QCOMPARE(doc.SelectBeneficiary(slip, choose(0)), -1);
        QVERIFY(offered.isEmpty());

        TaxData_Sch15 *person = addEntity(doc, FORM_SCH15, 2, 0, "Anna");
        addEntity(doc, FORM_SCH15_PARTB, 0, 1, "Trustee Corp");  // a trustee: not offered
        TaxData_Sch15 *corporation = addEntity(doc, FORM_SCH15_PARTB, 2, 1, "Harbour Inc.");
        corporation->fld_taxNumber.m_value = "123456789RC0001";
        corporation->fld_addr.m_value = "1 Harbour Rd";
        corporation->fld_city.m_value = "Halifax";
        corporation->fld_iProv.m_value = 6;
        corporation->fld_iCountry.m_value = 1;
        corporation->fld_postalCode.m_value = "B3H 1A1 and more text";
        // A name of blanks only counts as unnamed and gets a placeholder label, but the
        // beneficiary is still offered.
        addEntity(doc, FORM_SCH15_PARTB, 2, 2, "  ");

        // A negative index means nothing was chosen: the call returns 111 and the entity type
        // stays at -1.
        QCOMPARE(doc.SelectBeneficiary(slip, choose(-1)), 111);
        QCOMPARE(offered, (QStringList{"Anna Lee", "Harbour Inc.", "(Unnamed Beneficiary)"}));
        QCOMPARE(slip.box_EntityType.m_value, -1);

        // The index counts the offered labels, not the forms. The trustee is skipped, so 1 is
        // Harbour Inc., the third entity added.
        QCOMPARE(doc.SelectBeneficiary(slip, choose(1)), 0);
        QCOMPARE(slip.box_EntityType.m_value, 1);
        QCOMPARE(slip.box_name.m_value.m_str, QString("Harbour Inc."));
        QCOMPARE(slip.box_id.m_value.m_str, QString("123456789RC0001"));
        QCOMPARE(slip.box_addr.m_value.m_str, QString("1 Harbour Rd"));
        QCOMPARE(slip.box_city.m_value.m_str, QString("Halifax"));
        QCOMPARE(slip.box_iProv.m_value, 6);
        QCOMPARE(slip.box_iCountry.m_value, 1);
        // The postal code is cut to its first 10 characters, spaces included.
        QCOMPARE(slip.box_PostalCode.m_value.m_str, QString("B3H 1A1 an"));

        person->fld_taxNumber.m_value = "046454286";
        // The same slip is filled again, so the person's values must replace the corporation's.
        // The tax number set just before is picked up because the form is read at the time of the
        // call.
        QCOMPARE(doc.SelectBeneficiary(slip, choose(0)), 0);
        QCOMPARE(slip.box_EntityType.m_value, 0);
        QCOMPARE(slip.box_name.m_value.m_str, QString("Anna"));
        QCOMPARE(slip.box_lastname.m_value.m_str, QString("Lee"));
        QCOMPARE(slip.box_id.m_value.m_str, QString("046454286"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// definition.
QTEST_MAIN(TestSlipBatch)
#include "tst_slipbatch.moc"
