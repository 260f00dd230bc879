/*
 * Checks the JSON that a T3 return writes in two forms: the filing request, made of a header and
 * the return's blocks, and the issuing-slip entity of a slip batch. A test starts from a new
 * TaxData_T3Ret, lets a setup function or fillFullReturn set its fields, and then calls the
 * writers. Two golden files hold the full text of a filing request and one that of an entity; the
 * table rows compare a single value by path, or a complete short entity. Further tests write twice
 * into one request and confirm that writing leaves the return unchanged.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "../support/JsonChecks.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <functional>

using nlohmann::ordered_json;

namespace {

using Setup = std::function<void(TaxData_T3Ret &)>;

// The request as the filing builder assembles it: the header, then the return's blocks.
ordered_json filingRequest(TaxData_T3Ret &ret)
{
    ordered_json header;
    ret.writeJsonHeader(header);
    ordered_json root;
    // ordered_json keeps keys in the order of insertion, so putting the header in before the
    // blocks makes it the first key. The golden files compare text, and swapping these steps would
    // change it.
    root["header"] = header;
    ret.writeJsonMainPart1(root);
    return root;
}

// Fills the return so that nearly every block has something to write. Several answers are list
// positions in which 0 means yes and 1 means no: fld_first_year 0, for example, gives
// firstYearFilingIndicator true.
void fillFullReturn(TaxData_T3Ret &ret)
{
    // The value is a position in the list of options, not the subsection number: 1 gives
    // SECTION216_1, 2 gives SECTION216_4 and 3 gives SECTION216_5.
    ret.fld_ws_bSection216.m_value = 2;
    ret.fld_trust_num.m_value = "T12345678";
    // The outer blanks are deliberate input: the entity row "filled individual" expects them
    // unchanged in the trust name. fromUtf8 decodes the accented letter from the source bytes.
    ret.fld_trust_name.m_value = QString::fromUtf8("  Fiducie Émile  ");
    ret.fld_trust_iprov.m_value = 9;

    ret.fld_bTrusteeIsPerson.m_value = 0;
    ret.fld_indv_fname.m_value = "Anne";
    ret.fld_indv_lname.m_value = "Roy";
    // The writers split this form of number: area code 613 and local number 5550100, which the
    // entity shows as 555-0100.
    ret.fld_indv_phone.m_value = "(613)-5550100";
    ret.fld_indv_addr.m_value = "1 Elm St";
    ret.fld_indv_city.m_value = "Ottawa";
    ret.fld_indv_prov.m_value = 9;
    ret.fld_indv_country.m_value = 1;
    // Lower case with an inner blank, which the entity must turn into K1A0B1.
    ret.fld_indv_postcode.m_value = "k1a 0b1";

    ret.fld_mail_careof.m_value = " Roy Law ";
    ret.fld_mail_addr.m_value = "PO Box 7";
    ret.fld_mail_city.m_value = "Kingston";
    ret.fld_mail_iprov.m_value = 9;
    ret.fld_mail_icountry.m_value = 1;
    ret.fld_mail_postcode.m_value = "K7L 1A1";
    ret.fld_mail_phone.m_value = "(613)-5550199";

    ret.fld_is_aboriginal.m_value = 0;
    ret.fld_settlement_num.m_value = "42";
    ret.fld_business_prov_1.m_value = 2;
    ret.fld_became_date.m_value = QDate(2025, 3, 1);
    ret.fld_cease_date.m_value = CDateField::BlankDate();
    ret.fld_is_deemed.m_value = 0;
    ret.fld_other_icountry.m_value = 2;
    ret.fld_lang.m_value = 1;

    ret.fld_ws_othertype.m_value = 1;
    // The trailing blank has to be trimmed before the code is used, giving TYPE_338; the
    // calculation at the end of this function must recognise it as 338 too.
    ret.fld_trust_code.m_value = "338 ";
    ret.fld_decease_date1.m_value = QDate(2024, 11, 2);
    ret.fld_trust_create_date.m_value = QDate(2020, 1, 1);
    ret.fld_decease_sin1.m_value = "046454286";
    ret.fld_iNonProfit.m_value = 0;
    ret.fld_nonprofit_bn.m_value = "123456789RR0001";

    ret.fld_start_date.m_value = QDate(2025, 1, 1);
    ret.fld_end_date.m_value = QDate(2025, 12, 15);
    // First year is answered yes while a last filing year is filled in as well, so the golden file
    // also fixes how these two conflicting answers are written.
    ret.fld_first_year.m_value = 0;
    ret.fld_attach_flag.m_value = 1;
    ret.fld_year_last.m_value = "2023";
    ret.fld_is_final.m_value = 0;
    ret.fld_trust_wound_date.m_value = CDateField::BlankDate();
    ret.fld_T1135_flag.m_value = 0;
    ret.fld_RefCode.m_value = 1;

    ret.fld_q_sect94.m_value = 0;
    ret.fld_q_pay_bnf.m_value = 1;
    ret.fld_q_bnf_die.m_value = 0;
    ret.fld_bnf_death_date.m_value = CDateField::BlankDate();
    // The questions with a year have one filled in whether the answer is 0 or 1, so the golden
    // file covers a year beside both answers.
    ret.fld_q_borrow_nonarm.m_value = 0;
    ret.fld_year_borrow_nonarm.m_value = "2024";
    ret.fld_q_chg_1984.m_value = 1;
    ret.fld_year_chg_1984.m_value = "1999";
    ret.fld_q_recv_prop.m_value = 0;
    ret.fld_year_recv_prop.m_value = "2021";
    ret.fld_q_Indigenous.m_value = 0;

    // The SIFT indicator follows the calculation's reading of the trust type code.
    ret.Calculate_TotalInc(false);
}

} // namespace

// Test data columns store values through Qt's meta type system, so the function type is declared
// to it before addColumn<Setup> uses it. The macro specialises a Qt template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class TestT3RetJson : public QObject
{
    Q_OBJECT

private slots:
    // Nothing is filled in, so the golden file records the defaults, among them trust type 903 and
    // period dates written as 0000-00-00.
    void newReturnMatchesGoldenFile()
    {
        TaxData_T3Ret ret;
        QCOMPARE(prettyJson(filingRequest(ret)), readGolden("t3ret_new_filing.json"));
    }

    void filledReturnMatchesGoldenFile()
    {
        TaxData_T3Ret ret;
        fillFullReturn(ret);
        QCOMPARE(prettyJson(filingRequest(ret)), readGolden("t3ret_full_filing.json"));
    }

    // A row changes a new return through its setup and names one place in the request, with
    // slashes between the keys. The expected text is compact JSON, so strings keep their quotes;
    // the bare word absent stands for a missing key and cannot be confused with a string value.
    void variants_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");

        auto row = [](char const *name, Setup setup, char const *path, char const *expected) {
            QTest::newRow(name) << setup << QString(path) << QString::fromUtf8(expected);
        };

        // Section 216 options.
        row("216 n/a", [](TaxData_T3Ret &) {}, "section216Indicator", "absent");
        row("216(1)", [](TaxData_T3Ret &r) { r.fld_ws_bSection216.m_value = 1; }, "section216Type", R"("SECTION216_1")");
        row("216(4)", [](TaxData_T3Ret &r) { r.fld_ws_bSection216.m_value = 2; }, "section216Type", R"("SECTION216_4")");
        row("216(5)", [](TaxData_T3Ret &r) { r.fld_ws_bSection216.m_value = 3; }, "section216Type", R"("SECTION216_5")");

        // Trust type and the SIFT indicator.
        auto otherType = [](char const *code) {
            // The setup runs later, in variants(), after this function has returned. Capturing the
            // pointer by value is enough because the codes are string literals; a pointer to a
            // local buffer would dangle by then.
            return [code](TaxData_T3Ret &r) {
                r.fld_ws_othertype.m_value = 1;
                r.fld_trust_code.m_value = code;
                // Runs last because the calculation reads the trust type set just above. Without
                // it the SIFT indicator would not follow the code.
                r.Calculate_TotalInc(false);
            };
        };
        // The indicator has three outcomes: 338 gives true, 324 gives false, and 300 leaves the
        // key out altogether. False and absent must not be merged.
        row("338 is SIFT", otherType("338"), "siftMutualFundTrustIndicator", "true");
        row("338 with a blank, trimmed", otherType("338 "), "trustTypeInformation/trustType", R"("TYPE_338")");
        row("338 with a blank is SIFT", otherType("338 "), "siftMutualFundTrustIndicator", "true");
        row("324 type", otherType("324"), "trustTypeInformation/trustType", R"("TYPE_324")");
        row("324 is not SIFT", otherType("324"), "siftMutualFundTrustIndicator", "false");
        row("300 has no SIFT key", otherType("300"), "siftMutualFundTrustIndicator", "absent");
        row("qualified disability trust", [](TaxData_T3Ret &r) { r.fld_i903_904.m_value = 1; },
            "trustTypeInformation/trustType", R"("TYPE_904")");

        // Refund codes.
        row("refund 0", [](TaxData_T3Ret &r) { r.fld_RefCode.m_value = 0; }, "refundCode", R"("ISSUE_OVERPAYMENT_00")");
        row("refund 1", [](TaxData_T3Ret &r) { r.fld_RefCode.m_value = 1; }, "refundCode", R"("TRANSFER_OVERPAYMENT_01")");
        row("refund 2", [](TaxData_T3Ret &r) { r.fld_RefCode.m_value = 2; }, "refundCode", R"("ISSUE_OVERPAYMENT_02")");
        row("refund no answer", [](TaxData_T3Ret &r) { r.fld_RefCode.m_value = 3; }, "refundCode", "absent");

        // First-year filing.
        row("first year sent", [](TaxData_T3Ret &r) { r.fld_first_year.m_value = 0; r.fld_attach_flag.m_value = 0; },
            "filingInformation",
            R"({"trustFiscalPeriodStart":"0000-00-00","trustFiscalPeriodEnd":"0000-00-00",)"
            R"("firstYearFilingIndicator":true,"trustDocumentFilingMethod":"SENT","trustFinalReturnIndicator":false})");
        // Flag 0 gives the method SENT, while flag 3 leaves trustDocumentFilingMethod out.
        // Comparing the complete block also shows that no other key appears or disappears.
        row("first year n/a", [](TaxData_T3Ret &r) { r.fld_first_year.m_value = 0; r.fld_attach_flag.m_value = 3; },
            "filingInformation",
            R"({"trustFiscalPeriodStart":"0000-00-00","trustFiscalPeriodEnd":"0000-00-00",)"
            R"("firstYearFilingIndicator":true,"trustFinalReturnIndicator":false})");
        // The same answer is written twice, once in the header and once in filingInformation, so a
        // change to its meaning affects both writers.
        row("first year in header", [](TaxData_T3Ret &r) { r.fld_first_year.m_value = 0; },
            "header/firstTimeFilerIndicator", "true");
        row("not first year", [](TaxData_T3Ret &r) { r.fld_first_year.m_value = 1; r.fld_year_last.m_value = "2024"; },
            "filingInformation/previousFilingYear", R"("2024")");
        // A blank period date keeps its key and is written as zeros, unlike the optional values
        // that are left out when empty.
        row("blank period start", [](TaxData_T3Ret &r) { r.fld_start_date.m_value = CDateField::BlankDate(); },
            "filingInformation/trustFiscalPeriodStart", R"("0000-00-00")");
        row("tax year ending 31 December", [](TaxData_T3Ret &r) { r.fld_end_date.m_value = QDate(2025, 12, 31); },
            "memoIndicators/mutualFundElectingDec15FPEIndicator", "false");

        // Trustees.
        row("individual trustee",
            [](TaxData_T3Ret &r) {
                r.fld_bTrusteeIsPerson.m_value = 0;
                r.fld_indv_fname.m_value = "Anne";
                r.fld_indv_lname.m_value = "Roy";
                r.fld_indv_country.m_value = 2;
                // Provinces and states share one numbered list: 9 gives ON in the entity rows, 20
                // gives AR further down, and 23 gives CA here.
                r.fld_indv_prov.m_value = 23;
                // The outer blanks are trimmed, so the request holds 90210.
                r.fld_indv_postcode.m_value = " 90210 ";
            },
            "trustIdentification/primaryTrusteeContactInformation",
            R"({"trusteeNameChangeIndicator":false,"isIndividualIndicator":true,"trusteeContactInformation":)"
            R"({"individualName":{"firstName":"Anne","lastName":"Roy"},"address":{"addressLineOne":"","city":"",)"
            R"("provinceTerritoryState":"CA","globalPostalZipCode":"90210","country":"USA"}}})");
        // The filing needs a last name: with a first name alone the individualName object is
        // dropped instead of being half filled. The entity is more lenient and writes just Anne.
        row("individual without last name",
            [](TaxData_T3Ret &r) { r.fld_bTrusteeIsPerson.m_value = 0; r.fld_indv_fname.m_value = "Anne"; },
            "trustIdentification/primaryTrusteeContactInformation/trusteeContactInformation/individualName", "absent");
        row("non-individual trustee",
            [](TaxData_T3Ret &r) {
                r.fld_bTrusteeIsPerson.m_value = 1;
                // The organisation's name keeps its trailing blank in the request, so trimming
                // here would break the expected text.
                r.fld_trustee_orgname.m_value = "Trust Co ";
                r.fld_trustee_fname.m_value = "Li";
                r.fld_trustee_lname.m_value = "Chan";
                r.fld_trustee_phone.m_value = "(416)-5550123";
            },
            "trustIdentification/primaryTrusteeContactInformation/nonIndividualTrusteeContactInformation",
            R"({"nonIndividualName":"Trust Co ","contactPerson":{"firstName":"Li","lastName":"Chan"},)"
            R"("address":{"addressLineOne":"","city":"","country":"CAN"},)"
            R"("telephoneNumber":{"countryCode":"1","areaCode":"416","localNumber":"5550123"}})");
        row("non-individual contact without last name",
            [](TaxData_T3Ret &r) { r.fld_bTrusteeIsPerson.m_value = 1; r.fld_trustee_fname.m_value = "Li"; },
            "trustIdentification/primaryTrusteeContactInformation/nonIndividualTrusteeContactInformation/contactPerson",
            "absent");

        // Mailing address.
        row("mailing without street", [](TaxData_T3Ret &r) { r.fld_mail_addr.m_value = "  "; r.fld_mail_city.m_value = "Hull"; },
            "trustIdentification/mailingInformation", "absent");
        // The flag for the same address wins over a street that is filled in, so no mailing block
        // is written.
        row("mailing same as trustee", [](TaxData_T3Ret &r) { r.fld_bSameMailAddr.m_value = 1; r.fld_mail_addr.m_value = "PO Box 7"; },
            "trustIdentification/mailingInformation", "absent");
        // A street is enough for the block. Care-of and phone are left out when empty, whereas the
        // city stays as an empty string and the country falls back to CAN.
        row("mailing without care-of or phone", [](TaxData_T3Ret &r) { r.fld_mail_addr.m_value = "PO Box 7"; },
            "trustIdentification/mailingInformation",
            R"({"address":{"addressLineOne":"PO Box 7","city":"","country":"CAN"}})");

        // Non-profit answers.
        row("non-profit no answer", [](TaxData_T3Ret &r) { r.fld_iNonProfit.m_value = 2; r.fld_nonprofit_bn.m_value = "1"; },
            "trustTypeInformation", R"({"trustType":"TYPE_903"})");
        // Answer 0 writes true even without a business number, and 1 writes false. Answer 2 is no
        // answer: the row above shows that it drops the indicator and ignores the number that was
        // entered.
        row("non-profit yes without number", [](TaxData_T3Ret &r) { r.fld_iNonProfit.m_value = 0; },
            "trustTypeInformation", R"({"trustType":"TYPE_903","isNonProfitOrganizationIndicator":true})");
        row("non-profit no", [](TaxData_T3Ret &r) { r.fld_iNonProfit.m_value = 1; },
            "trustTypeInformation/isNonProfitOrganizationIndicator", "false");

        // Dates of the trust type block: the death date first, the creation date only without it.
        row("creation date", [](TaxData_T3Ret &r) {
                r.fld_decease_date1.m_value = CDateField::BlankDate();
                r.fld_trust_create_date.m_value = QDate(2019, 6, 30);
            },
            "trustTypeInformation", R"({"trustType":"TYPE_903","trustCreationDate":"2019-06-30"})");

        // Residency.
        row("province outside Canada is not a residence province", [](TaxData_T3Ret &r) { r.fld_trust_iprov.m_value = 14; },
            "trustIdentification/trustIdentifier/provinceOfResidence", "absent");
        // The prefix is written even when the number is empty, so the value ends in an underscore.
        row("settlement without number", [](TaxData_T3Ret &r) { r.fld_is_aboriginal.m_value = 0; },
            "trustIdentification/aboriginalSettlementNumber", R"("SETTLEMENT_")");
        row("not a settlement", [](TaxData_T3Ret &r) { r.fld_is_aboriginal.m_value = 1; },
            "trustIdentification/trustResidentOnDesignatedAboriginalSettlementLandIndicator", "absent");
        row("business in a state", [](TaxData_T3Ret &r) { r.fld_business_prov_1.m_value = 20; },
            "trustIdentification/provinceOfBusiness", R"("AR")");
        // Answer 1 is no, and the country still selected beside it must not reach the request.
        row("deemed resident answered no", [](TaxData_T3Ret &r) { r.fld_is_deemed.m_value = 1; r.fld_other_icountry.m_value = 2; },
            "trustIdentification/trustResidencyInformation/deemedResidentCountry", "absent");
    }
    void variants()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, path);
        TaxData_T3Ret ret;
        // A new return is made for the row, so no setup sees the fields of another. The setup must
        // finish before filingRequest, which reads the fields at once.
        setup(ret);
        QTEST(jsonAt(filingRequest(ret), path), "expected");
    }

    // Assigning to an existing key of an ordered_json replaces the value in place. Writing the
    // blocks twice into one request must therefore keep the key order and leave nothing behind
    // from the first run.
    void secondRunKeepsKeyPositions()
    {
        TaxData_T3Ret ret;
        fillFullReturn(ret);
        ordered_json root = filingRequest(ret);
        QStringList firstKeys;
        for (auto const &item : root.items())
            firstKeys << QString::fromStdString(item.key());

        ret.fld_trust_name.m_value = "Second";
        ret.fld_RefCode.m_value = 0;
        // The header is not written again. The last comparison, with a request built from scratch,
        // thus also requires that the two fields changed above make no difference to the header.
        ret.writeJsonMainPart1(root);

        QStringList secondKeys;
        for (auto const &item : root.items())
            secondKeys << QString::fromStdString(item.key());
        QCOMPARE(secondKeys, firstKeys);
        QCOMPARE(jsonAt(root, "trustIdentification/trustIdentifier/trustName"), QString(R"("Second")"));
        QCOMPARE(jsonAt(root, "refundCode"), QString(R"("ISSUE_OVERPAYMENT_00")"));
        // The same text as one run on a fresh request.
        QCOMPARE(prettyJson(root), prettyJson(filingRequest(ret)));
    }

    void writersOnlyRead()
    {
        TaxData_T3Ret ret;
        fillFullReturn(ret);
        // A second return filled by the same steps stands for the state before writing. If a
        // writer changed a field of the first, the two would differ.
        TaxData_T3Ret copy;
        fillFullReturn(copy);
        filingRequest(ret);
        ordered_json entity;
        ret.getIssuingSlipEntityData(entity);
        QVERIFY(!(ret != copy));
    }

    // ---- The issuing-slip entity of the slip-batch request ----

    void newReturnEntityMatchesGoldenFile()
    {
        TaxData_T3Ret ret;
        ordered_json entity;
        QCOMPARE(ret.getIssuingSlipEntityData(entity), 0);
        QCOMPARE(prettyJson(entity), readGolden("t3ret_new_entity.json"));
    }

    // These rows have no path: they compare the entire entity as compact text, so key order and
    // left-out keys count as well.
    void entity_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("expected");

        auto row = [](char const *name, Setup setup, char const *expected) {
            QTest::newRow(name) << setup << QString::fromUtf8(expected);
        };

        // The mailing address becomes the entity's address, and the trustee's own address stays
        // under trustee. The certifying name loses its outer blanks, but the trust name keeps
        // them.
        row("filled individual",
            [](TaxData_T3Ret &r) {
                fillFullReturn(r);
                r.fld_cert_name.m_value = QString::fromUtf8(" Zoé Roy ");
                r.fld_cert_pos.m_value = "Trustee";
            },
            R"({"name":"  Fiducie Émile  ","trust_account":"T12345678","tax_year_start":"2025-01-01",)"
            R"("tax_year_end":"2025-12-15","address":{"street":"PO Box 7","city":"Kingston","state":"ON",)"
            R"("country":"CAN","post_code":"K7L1A1"},"trustee":{"name":"Anne Roy","address":{"street":"1 Elm St",)"
            R"("city":"Ottawa","state":"ON","country":"CAN","post_code":"K1A0B1"}},"contact":{"name":"Anne Roy",)"
            R"("area_code":"613","phone_number":"555-0100"},"first_year_filing":true,)"
            R"("certification":{"name":"Zoé Roy","position":"Trustee"}})");
        // With the flag for the same address set, 9 Bay St is used in both places and PO Box 7 is
        // ignored. The phone's trailing 99 is dropped, and an empty trust name becomes _unamed.
        row("mailing same as non-individual trustee",
            [](TaxData_T3Ret &r) {
                r.fld_bTrusteeIsPerson.m_value = 1;
                r.fld_bSameMailAddr.m_value = 1;
                r.fld_trustee_orgname.m_value = "Trust Co";
                r.fld_trustee_addr.m_value = "9 Bay St";
                r.fld_trustee_prov.m_value = 9;
                r.fld_mail_addr.m_value = "PO Box 7";
                r.fld_trustee_fname.m_value = "Li";
                r.fld_trustee_phone.m_value = "(416)-5550123-99";
                r.fld_cert_pos.m_value = "Officer";
            },
            R"({"name":"_unamed","trust_account":"","tax_year_start":"0000-00-00","tax_year_end":"0000-00-00",)"
            R"("address":{"street":"9 Bay St","state":"ON"},"trustee":{"name":"Trust Co","address":)"
            R"({"street":"9 Bay St","state":"ON"}},"contact":{"name":"Li","area_code":"416",)"
            R"("phone_number":"555-0123"},"first_year_filing":false,"certification":{"position":"Officer"}})");
        // Shows the fallbacks: N/A for a missing state, zeros for a missing phone and blank dates,
        // and null for a certification with neither name nor position.
        row("individual with first name only, blank period",
            [](TaxData_T3Ret &r) {
                r.fld_bTrusteeIsPerson.m_value = 0;
                r.fld_indv_fname.m_value = "Anne";
                r.fld_start_date.m_value = CDateField::BlankDate();
                r.fld_first_year.m_value = 1;
            },
            R"({"name":"_unamed","trust_account":"","tax_year_start":"0000-00-00","tax_year_end":"0000-00-00",)"
            R"("address":{"state":"N/A"},"trustee":{"name":"Anne","address":{"state":"N/A"}},)"
            R"("contact":{"name":"Anne","area_code":"000","phone_number":"000-0000"},"first_year_filing":false,)"
            R"("certification":null})");
    }
    void entity()
    {
        QFETCH(Setup, setup);
        TaxData_T3Ret ret;
        setup(ret);
        ordered_json entity;
        QCOMPARE(ret.getIssuingSlipEntityData(entity), 0);
        // dump() without an indent gives one line of UTF-8, which fromStdString decodes just as
        // the expected column was decoded, so accented names compare correctly.
        QTEST(QString::fromStdString(entity.dump()), "expected");
    }
};

QTEST_GUILESS_MAIN(TestT3RetJson)
#include "tst_t3retjson.moc"
