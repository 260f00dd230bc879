/*
 * Pins the constant code tables, and the lookups over them, to literal values, so that a change to
 * a row, its position or its id makes a test fail. The first slot checks that ids equal row
 * numbers, apart from the last country; later slots lean on this when they index a table by an id
 * or an enum value. Data-driven slots come in pairs, where the _data slot fills columns that its
 * partner fetches by name. The tables are only read here, so the slots share no changing state and
 * need no fixed order.
 */
#include "CodeTables.h"

#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <set>

namespace {

// Reads a table's C string as Latin-1. A null pointer becomes a null QString, and Qt's == treats
// null and empty strings as equal, so an expected "" accepts both a null column and an empty one.
// Tests that must tell the two apart look at the pointer itself.
QString text(char const *s)
{
    return s ? QString::fromLatin1(s) : QString();
}

} // namespace

class TestCodeTables : public QObject
{
    Q_OBJECT

private slots:
    // Sizes are compared with literals, so adding a row means updating the number here too. The id
    // checks matter because an expression such as Global_Forms_Info[id] finds the right row only
    // while each id equals its position.
    void rowCountsAndIds()
    {
        QCOMPARE(int(sizeof(Global_Forms_Info) / sizeof(Global_Forms_Info[0])), 79);
        QCOMPARE(int(sizeof(Global_Slips_Info) / sizeof(Global_Slips_Info[0])), 12);
        QCOMPARE(int(sizeof(Global_Countries_Info) / sizeof(Global_Countries_Info[0])), 41);
        QCOMPARE(int(sizeof(Global_T3Type_Info) / sizeof(Global_T3Type_Info[0])), 6);
        QCOMPARE(Federal_Forms_Num, 28);
        QCOMPARE(Multi_Forms_Num, 6);

        for (int row = 0; row < GLOBAL_FORMS_COUNT; ++row)
            QCOMPARE(Global_Forms_Info[row].id, row);
        for (int row = 0; row < GLOBAL_PROVS_COUNT; ++row) {
            QCOMPARE(Global_Provs_Info[row].id, row);
            QVERIFY(Global_Provs_Info[row].name && Global_Provs_Info[row].code);
        }
        for (int row = 0; row < GLOBAL_DOCTYPES_COUNT; ++row) {
            QCOMPARE(Global_DocTypes_Info[row].id, row);
            QCOMPARE(Global_DocTypes_Info[row].reserved, 0);
        }
        for (int row = 0; row < GLOBAL_T3TYPE_COUNT; ++row)
            QCOMPARE(Global_T3Type_Info[row].id, row);
        // Countries follow the id-equals-row rule for rows 0 to 39 only. Row 40 has id 999, so a
        // country id can't be used as an index without a check.
        for (int row = 0; row < 40; ++row)
            QCOMPARE(Global_Countries_Info[row].id, row);
        QCOMPARE(Global_Countries_Info[40].id, 999);

        // The jurisdiction and document-type tables end with a row of zeros.
        STRUCT_PROV_INFO const &provEnd = Global_Provs_Info[GLOBAL_PROVS_COUNT];
        // GLOBAL_PROVS_COUNT leaves the closing row out, so using the count as an index lands
        // exactly on it. The read is valid only while the array has that one extra row.
        QVERIFY(provEnd.id == 0 && !provEnd.name && !provEnd.code && !provEnd.pluginBase);
        STRUCT_DOCTYPE_INFO const &docEnd = Global_DocTypes_Info[GLOBAL_DOCTYPES_COUNT];
        QVERIFY(docEnd.id == 0 && docEnd.reserved == 0 && !docEnd.description && !docEnd.code);
    }

    void formRows_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shortTitle");
        QTest::newRow("0") << 0 << "" << "N/A" << "N/A";
        QTest::newRow("1") << 1 << "200" << "T3RET - Trust" << "T3RET";
        QTest::newRow("2") << 2 << "200" << "T3ATH - Amateur Athlete Trust Income Tax Return" << "T3-ATH";
        QTest::newRow("3") << 3 << "200"
                           << "T3RCA - Retirement Compensation Arrangement Part XI.3 Tax Return" << "T3-RCA";
        QTest::newRow("9") << 9 << "200" << "T3 General" << "T3";
        QTest::newRow("13") << 13 << "001" << "Schedule 1 - Dispositions of Capital Property" << "Schedule 1";
        QTest::newRow("17") << 17 << "005" << "Schedule 5 - " << "Schedule 5";
        QTest::newRow("19") << 19 << "050" << "Schedule 50 - " << "Schedule 50";
        QTest::newRow("20") << 20 << "" << "T2000 - Calculation of tax on agreements to acquire shares" << "T2000";
        QTest::newRow("21") << 21 << "11A" << "Schedule 11A - Donations and Gifts Tax Credit Calculation"
                            << "Schedule 11A";
        QTest::newRow("22") << 22 << "" << "Summary" << "T2-KS";
        QTest::newRow("24") << 24 << "011" << "Schedule 11 - Federal Income Tax" << "Schedule 11";
        QTest::newRow("28") << 28 << "009" << "Schedule 9 - Income Allocations and Designations to Beneficiaries"
                            << "Schedule 9";
        QTest::newRow("31") << 31 << "010" << "Schedule 10 - Part XII.2 Tax and Part XIII Non-Resident Withholding Tax"
                            << "Schedule 10";
        QTest::newRow("36") << 36 << "015" << "Schedule 15 - Part B of Beneficial Ownership Information of a Trust"
                            << "Schedule 15";
        QTest::newRow("37") << 37 << "01A" << "Schedule 1A - Capital Gains on Gifts of Certain Capital Property"
                            << "Schedule 1A";
        QTest::newRow("48") << 48 << "" << "SIFT Trust Income Tax Calculation" << "";
        QTest::newRow("50") << 50 << "" << "T3-QDT Joint Election for a Trust to be a Qualified Disability Trust"
                            << "T3-QDT";
        QTest::newRow("51") << 51 << "" << "T3-QDT-WS" << " ";
        QTest::newRow("53") << 53 << "" << "YT Schedule 14 - YT Government Carbon Price Rebate" << "YT Schedule 14";
        QTest::newRow("55") << 55 << "044" << "Schedule 44 - Non-Arm's Length Transactions" << "Schedule 44";
        QTest::newRow("57") << 57 << "046" << "Schedule - " << "Schedule ";
        QTest::newRow("61") << 61 << "" << "Commission Activity" << "Commission";
        QTest::newRow("62") << 62 << "FFT" << "T3 Foreign Tax Credit" << "FFT Credit";
        QTest::newRow("63") << 63 << "183" << "T183 Trust - Information Return For Electronic Filing of Trust Return"
                            << "T183 Trust";
        QTest::newRow("68") << 68 << "" << "T3QC - QC Tax" << "T3 QC";
        QTest::newRow("76") << 76 << "" << "T3NU - NU Tax" << "T3 NU";
        QTest::newRow("78") << 78 << "" << "T1098 - Clean Technology Investment Tax Credit" << "T1098";
    }
    void formRows()
    {
        QFETCH(int, id);
        STRUCT_FORM_INFO const &row = Global_Forms_Info[id];
        QTEST(text(row.code), "code");
        QTEST(text(row.title), "title");
        QTEST(text(row.shortTitle), "shortTitle");
    }

    void formPrintColumnsAndFlags()
    {
        STRUCT_FORM_INFO const &s12 = Global_Forms_Info[FORM_SCH12];
        QCOMPARE(text(s12.dataClass), QString("TaxData_S12"));
        QCOMPARE(text(s12.pdfFile), QString("t3sch12-25e.pdf"));
        QCOMPARE(text(s12.xmlFile), QString("s12.xml"));
        QCOMPARE(text(Global_Forms_Info[FORM_SIFT].dataClass), QString("TaxData_CHRTS_SIFT"));
        QCOMPARE(text(Global_Forms_Info[FORM_YT_SCH14].xmlFile), QString("yt_s14.xml"));
        QCOMPARE(text(Global_Forms_Info[FORM_NA].xmlFile), QString());

        std::set<int> const byte0 = {14, 16, 19, 21};
        std::set<int> const carryForward = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 19, 23, 24, 38, 41};
        for (int row = 0; row < GLOBAL_FORMS_COUNT; ++row) {
            unsigned char const *flags = Global_Forms_Info[row].flags;
            // Listed rows must hold exactly 1 and the others exactly 0, so another nonzero value
            // fails too. Row 16 is in both sets and needs 1 in both bytes, while row 13 is in
            // neither. The row number is the message because a loop has no data tag to show.
            QVERIFY2(flags[0] == (byte0.count(row) ? 1 : 0), qPrintable(QString::number(row)));
            QVERIFY2(flags[FORM_FLAG_CARRYFORWARD] == (carryForward.count(row) ? 1 : 0),
                     qPrintable(QString::number(row)));
            QVERIFY(flags[2] == 0 && flags[3] == 0);
        }
    }

    void formShortTitlesFollowTitles()
    {
        // Outside the listed exceptions the short title is the title's part before " - ".
        std::set<int> const exceptions = {2, 3, 6, 7, 8, 9, 10, 11, 12, 22, 48, 50, 51, 56, 57, 61, 62,
                                          64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
        for (int row = 0; row < GLOBAL_FORMS_COUNT; ++row) {
            if (exceptions.count(row))
                continue;
            QString const title = text(Global_Forms_Info[row].title);
            // When a title has no " - ", indexOf gives -1 and left(-1) returns the whole string,
            // so such a title must equal its short title, as "N/A" does in row 0. Row 13 is cut at
            // position 10, which leaves "Schedule 1". Row 57 has to be an exception because its
            // short title keeps the space before the dash.
            QCOMPARE(text(Global_Forms_Info[row].shortTitle), title.left(title.indexOf(" - ")));
        }
        // The provincial tax forms: "T3" plus the code of the province they belong to.
        for (int form = FORM_NL_TAX; form <= FORM_NU_TAX; ++form) {
            // Skips the "T3" and takes the next two letters: "T3QC - QC Tax" gives "QC", so the
            // short title must be "T3 QC".
            QString const code = text(Global_Forms_Info[form].title).mid(2, 2);
            QCOMPARE(text(Global_Forms_Info[form].shortTitle), "T3 " + code);
            // Quebec skips only the lookup below, after its short title has been checked;
            // formProvinceAndMultiForms compares its province with 11 instead.
            if (form == FORM_QC_TAX)
                continue;
            int const province = getFormProv(ENUMTYPE_FORM(form));
            QCOMPARE(text(Global_Provs_Info[province].code), code);
        }
    }

    void slipRows()
    {
        QCOMPARE(text(Global_Slips_Info[0].code), QString("N/A"));
        QCOMPARE(text(Global_Slips_Info[0].dataClass), QString());
        QCOMPARE(text(Global_Slips_Info[4].code), QString("T4A(P)"));
        QCOMPARE(text(Global_Slips_Info[4].title), QString("T4(A)P - Statement of Canada Pension Plan Benefits"));
        // Rows 9 and 11 have ids 1000 and 1002, far from their positions. Code that holds a slip
        // id therefore needs locateSlipTypeIndex to get a row, while ids 0 to 8 happen to equal
        // their row numbers.
        QCOMPARE(Global_Slips_Info[9].id, 1000);
        QCOMPARE(text(Global_Slips_Info[9].dataClass), QString("SlipData_Issuing_T3"));
        QCOMPARE(Global_Slips_Info[11].id, 1002);
        QCOMPARE(text(Global_Slips_Info[11].code), QString("Filing-Info (Transmitter)"));
        QCOMPARE(text(Global_Slips_Info[11].title), QString("Filing Information"));
        for (int row = 0; row <= 8; ++row)
            QCOMPARE(Global_Slips_Info[row].id, row);
    }

    // Position carries meaning here: the placeholder is row 0, provinces and territories end at
    // 13, special jurisdictions fill 14 to 17 and the states start at 18. A row inserted in the
    // middle would shift the ids after it and the ranges that the combo box loaders offer.
    void provinceRows()
    {
        QCOMPARE(text(Global_Provs_Info[0].name), QString("Choose A Province"));
        QCOMPARE(text(Global_Provs_Info[0].code), QString("N/A"));
        QCOMPARE(text(Global_Provs_Info[5].name), QString("Newfoundland And Labrador"));
        QCOMPARE(text(Global_Provs_Info[7].name), QString("Northwest Territory"));
        QCOMPARE(text(Global_Provs_Info[9].code), QString("ON"));
        QCOMPARE(text(Global_Provs_Info[13].name), QString("Yukon Territory"));
        QCOMPARE(text(Global_Provs_Info[14].code), QString("NO"));
        QCOMPARE(text(Global_Provs_Info[15].code), QString("XO"));
        QCOMPARE(text(Global_Provs_Info[16].name), QString("Multiple Jurisdiction"));
        QCOMPARE(text(Global_Provs_Info[17].name), QString("Outside Canada"));
        QCOMPARE(text(Global_Provs_Info[18].code), QString("AK"));
        QCOMPARE(text(Global_Provs_Info[56].name), QString("Neveda"));
        QCOMPARE(text(Global_Provs_Info[72].name), QString("Vemont"));
        QCOMPARE(text(Global_Provs_Info[76].name), QString("Wyoming"));
        QCOMPARE(text(Global_Provs_Info[76].code), QString("WY"));

        // Rows 1 to 13 name their plug-in after their code; no other row has one.
        for (int row = 0; row < GLOBAL_PROVS_COUNT; ++row) {
            STRUCT_PROV_INFO const &prov = Global_Provs_Info[row];
            // Row 9 has the code "ON", so its plug-in must be "prov_on", in lower case. The other
            // branch demands a null pointer; an empty string would fail.
            if (row >= 1 && row <= 13)
                QCOMPARE(text(prov.pluginBase), "prov_" + text(prov.code).toLower());
            else
                QVERIFY2(!prov.pluginBase, prov.name);
            QCOMPARE(int(std::strlen(prov.code)), row == 0 ? 3 : 2);
        }
    }

    void countryRows_data()
    {
        // Row and id are separate columns because the last entry sits in row 40 with id 999. The
        // placeholder row holds two and three spaces, not empty codes, so its widths match those
        // of real codes.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alpha2");
        QTest::addColumn<QString>("alpha3");
        QTest::newRow("select") << 0 << 0 << "Select" << "  " << "   ";
        QTest::newRow("canada") << 1 << 1 << "Canada" << "CA" << "CAN";
        QTest::newRow("usa") << 2 << 2 << "United States of America" << "US" << "USA";
        QTest::newRow("uk") << 16 << 16 << "United Kingdom" << "GB" << "GBR";
        QTest::newRow("ukraine") << 17 << 17 << "Ukraine" << "UA" << "UKR";
        QTest::newRow("uae") << 21 << 21 << "United Arab Emirates" << "AE" << "ARE";
        QTest::newRow("czech") << 39 << 39 << "Czech Republic" << "CZ" << "CZE";
        QTest::newRow("other") << 40 << 999 << "Other Country" << "OT" << "OTH";
    }
    void countryRows()
    {
        QFETCH(int, row);
        STRUCT_COUNTRY_INFO const &country = Global_Countries_Info[row];
        QTEST(country.id, "id");
        QTEST(text(country.name), "name");
        QTEST(text(country.alpha2), "alpha2");
        QTEST(text(country.alpha3), "alpha3");
    }

    void countryCodesAreIsoShaped()
    {
        // The alpha-3 code goes into filing requests: three capitals, distinct for every country.
        std::set<QString> seen;
        // Starts at 1 because row 0 holds spaces, which the capital-letter patterns would reject.
        for (int row = 1; row < GLOBAL_COUNTRIES_COUNT; ++row) {
            QString const a2 = text(Global_Countries_Info[row].alpha2);
            QString const a3 = text(Global_Countries_Info[row].alpha3);
            QVERIFY2(QRegularExpression("^[A-Z]{2}$").match(a2).hasMatch(), qPrintable(a2));
            QVERIFY2(QRegularExpression("^[A-Z]{3}$").match(a3).hasMatch(), qPrintable(a3));
            QVERIFY2(seen.insert(a3).second, qPrintable(a3));
        }
    }

    // Both lookups return a pointer to the code, or null when the argument matches nothing, so a
    // caller has to test the result before using it. Row 0 is a valid argument and gives its
    // placeholder, "N/A" or three spaces, not null.
    void codeLookupsByRow()
    {
        QCOMPARE(text(getJurisdictionCode(9)), QString("ON"));
        QCOMPARE(text(getJurisdictionCode(0)), QString("N/A"));
        QVERIFY(!getJurisdictionCode(-1));
        QVERIFY(!getJurisdictionCode(GLOBAL_PROVS_COUNT));
        QCOMPARE(text(getCountryAlpha3(1)), QString("CAN"));
        QCOMPARE(text(getCountryAlpha3(0)), QString("   "));
        // The last row is found by its id as well as by its row number.
        QCOMPARE(text(getCountryAlpha3(40)), QString("OTH"));
        QCOMPARE(text(getCountryAlpha3(999)), QString("OTH"));
        QVERIFY(!getCountryAlpha3(-1));
        QVERIFY(!getCountryAlpha3(41));
    }

    void t3TypeAndDocTypeRows()
    {
        QCOMPARE(text(Global_T3Type_Info[0].label), QString("Select a Trust Type"));
        QCOMPARE(text(Global_T3Type_Info[0].code), QString("None"));
        QCOMPARE(text(Global_T3Type_Info[2].code), QString("T3-Athlete"));
        QCOMPARE(text(Global_T3Type_Info[3].label), QString("T3M - Environment Trust Income Tax Return"));
        QCOMPARE(text(Global_T3Type_Info[4].code), QString("T3-RCA"));

        QCOMPARE(text(Global_DocTypes_Info[0].code), QString("Infoslips"));
        QCOMPARE(text(Global_DocTypes_Info[0].description), QString("Information Slips"));
        QCOMPARE(text(Global_DocTypes_Info[17].description), QString("List of Partnership account numbers"));
        QCOMPARE(text(Global_DocTypes_Info[24].description), QString("T1197 BC production services tax credit "));
        QCOMPARE(text(Global_DocTypes_Info[36].code), QString("NSCTRNSB"));
    }

    void federalProvinceAndMultiLists()
    {
        // The order is tested as well as the content. Extend this array together with
        // Federal_Forms_Num, because the loop takes its bound from that count and uses it to index
        // here too.
        int const federal[] = {13, 14, 37, 15, 16, 18, 23, 28, 31, 24, 21, 32, 35, 36,
                               62, 48, 63, 30, 54, 43, 78, 20, 49, 59, 58, 77, 60, 52};
        for (int i = 0; i < Federal_Forms_Num; ++i) {
            QCOMPARE(Federal_Forms_Info[i].formId, federal[i]);
            // A mask of 3 has its two lowest bits set. A form applies when its mask shares a bit
            // with the caller's, so 1 or 3 matches and 4 does not, since 3 & 4 is 0;
            // mandatoryForms_data tries these three values.
            QCOMPARE(int(Federal_Forms_Info[i].returnTypeMask), 3);
            bool const mandatory = federal[i] == 24 || federal[i] == 32 || federal[i] == 63;
            QCOMPARE(bool(Federal_Forms_Info[i].mandatory), mandatory);
        }

        QCOMPARE(Province_Forms_Info[0].count, 0);
        // The table is indexed by province id. Provinces 1 to 12 have one form each and Yukon, at
        // 13, has two. Index 0 is an empty entry, so a loop over its count does nothing.
        for (int province = 1; province <= 12; ++province)
            QCOMPARE(Province_Forms_Info[province].count, 1);
        QCOMPARE(Province_Forms_Info[PROV_AB].forms[0].formId, 72);
        QCOMPARE(Province_Forms_Info[PROV_QC].forms[0].formId, 68);
        QCOMPARE(Province_Forms_Info[PROV_QC].forms[0].mandatory, 0);
        STRUCT_PROVINCE_FORMS_INFO const &yukon = Province_Forms_Info[PROV_YT];
        QCOMPARE(yukon.count, 2);
        QVERIFY(yukon.forms[0].formId == 74 && yukon.forms[0].mandatory == 1);
        QVERIFY(yukon.forms[1].formId == 53 && yukon.forms[1].mandatory == 0);

        int const multi[] = {36, 62, 54, 59, 77, 60};
        for (int i = 0; i < Multi_Forms_Num; ++i)
            QCOMPARE(Multi_Forms_Info[i], multi[i]);
    }

    // The caller passes a number while the table stores text, so leading zeros and a letter suffix
    // drop out: 11 matches "11A" in row 21 as well as "011" in row 24, and the lower row wins. In
    // the same way 1 gives row 13 ("001") before row 37 ("01A"), and 200 gives row 1 although rows
    // 2, 3 and 9 share that code. Reordering the forms table would change these results. No match
    // gives 0, the N/A form.
    void getFormTypeByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("form");
        QTest::newRow("return") << 200 << 1;
        QTest::newRow("11A before 011") << 11 << 21;
        QTest::newRow("001 before 01A") << 1 << 13;
        QTest::newRow("t183") << 183 << 63;
        QTest::newRow("015 first of two") << 15 << 35;
        QTest::newRow("050") << 50 << 19;
        QTest::newRow("unknown") << 999 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void getFormTypeByCode()
    {
        QFETCH(int, code);
        QTEST(getFormType(code), "form");
    }

    void formProvinceAndMultiForms()
    {
        QCOMPARE(getFormProv(FORM_YT_SCH14), 13);
        QCOMPARE(getFormProv(FORM_SCH11), 0);
        QCOMPARE(getFormProv(FORM_QC_TAX), 11);
        QCOMPARE(getFormProv(FORM_NA), 0);

        QVERIFY(IsMultiForm(FORM_SCH15_PARTB));
        QVERIFY(!IsMultiForm(FORM_SCH15));
        QVERIFY(!IsMultiForm(FORM_SCH9));
        // Counting over all forms closes the gap left by the samples: Multi_Forms_Info has six
        // entries, so a total of 6 means no further form is accepted.
        int multiCount = 0;
        for (int form = 0; form < GLOBAL_FORMS_COUNT; ++form) {
            QVERIFY(!IsFormExpired(ENUMTYPE_FORM(form)));
            multiCount += IsMultiForm(ENUMTYPE_FORM(form)) ? 1 : 0;
        }
        QCOMPARE(multiCount, 6);
    }

    // A form is mandatory when it is listed with the mandatory flag, among the federal forms or
    // under the given province, and its mask shares a bit with the given one. Schedule 11 has mask
    // 3, so masks 3 and 1 match and 4 does not. Ontario's form 69 is mandatory for province 9 but
    // not for province 1, where it isn't listed.
    void mandatoryForms_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("schedule 11") << 3 << 0 << 24 << true;
        QTest::newRow("schedule 11, mask 1") << 1 << 0 << 24 << true;
        QTest::newRow("schedule 11, no shared bit") << 4 << 0 << 24 << false;
        QTest::newRow("schedule 1") << 3 << 0 << 13 << false;
        QTest::newRow("quebec tax") << 3 << 11 << 68 << false;
        QTest::newRow("ontario tax") << 3 << 9 << 69 << true;
        QTest::newRow("ontario tax elsewhere") << 3 << 1 << 69 << false;
        QTest::newRow("foreign tax credit") << 3 << 0 << 62 << false;
        QTest::newRow("yukon schedule 14") << 3 << 13 << 53 << false;
        QTest::newRow("t183 trust") << 3 << 9 << 63 << true;
        // Jurisdictions 14 and 76 have rows in the jurisdiction table but no mandatory provincial
        // form, and -1 and 100000 are in no table at all. All four must give false, so the
        // province needs a range check before it serves as an index.
        QTest::newRow("offshore province") << 3 << 14 << 69 << false;
        QTest::newRow("state") << 3 << 76 << 74 << false;
        QTest::newRow("negative province") << 3 << -1 << 72 << false;
        QTest::newRow("province out of table") << 3 << 100000 << 72 << false;
    }
    void mandatoryForms()
    {
        QFETCH(int, mask);
        QFETCH(int, province);
        QFETCH(int, form);
        QTEST(IsFormMandatory(static_cast<unsigned char>(mask), ENUMTYPE_PROVINCE(province), ENUMTYPE_FORM(form)),
              "mandatory");
    }

    void provinceSupportAndSlipRows()
    {
        QVERIFY(IsProvinceSupported(PROV_QC));
        QVERIFY(IsProvinceSupported(PROV_AB));
        QVERIFY(IsProvinceSupported(PROV_YT));
        // A row in the jurisdiction table is not enough to be supported: the placeholder and
        // PROV_NS_OFFSHORE give false, as do numbers outside the table.
        QVERIFY(!IsProvinceSupported(PROV_NONE));
        QVERIFY(!IsProvinceSupported(PROV_NS_OFFSHORE));
        QVERIFY(!IsProvinceSupported(-1));
        QVERIFY(!IsProvinceSupported(1000));

        QCOMPARE(locateSlipTypeIndex(SLIP_ISSUING_T3), 9);
        // The search goes by id, not by position. 9 is a valid row number but no slip has that id,
        // so the result is -1, while the slip with id 1000 is found in row 9.
        QCOMPARE(locateSlipTypeIndex(ENUMTYPE_SLIP(9)), -1);
        QCOMPARE(locateSlipTypeIndex(SLIP_NA), 0);
        QCOMPARE(locateSlipTypeIndex(SLIP_ISSUING_FILINGINFO), 11);
    }
};

// Runs the slots without an application object, which is enough for tables and plain functions.
// The moc output is included afterwards because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestCodeTables)
#include "tst_codetables.moc"
