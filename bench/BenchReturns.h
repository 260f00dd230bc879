// The returns the benchmark measures, which the window walk test also drives: a typical return
// and a large one that holds every form the program makes, federal or from the loaded plug-ins.
// Header only:
//
//     #include "../../bench/BenchReturns.h"
#pragma once

#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"
#include "plugins/CProvPluginLoader.h"

#include "Fields.h"
#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch15/TaxData_Sch15.h"
#include "sch1a/TaxData_Sch1A.h"
#include "sch2/TaxData_Sch2.h"
#include "sch3/TaxData_Sch3.h"
#include "sch4/TaxData_Sch4.h"
#include "sch7/TaxData_Sch7.h"
#include "summary/TaxData_T1KSNew.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/TaxData_Slip_T4NR.h"
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/TaxData_Slip_TextPlain.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
#include "t1055/TaxData_T1055.h"
#include "t1098/TaxData_T1098.h"
#include "t183/TaxData_T183Trust.h"
#include "t2038/TaxData_T2038New.h"
#include "t2043/TaxData_T2043.h"
#include "t184/TaxData_T184.h"
#include "t2000/TaxData_T2000.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t3a/TaxData_T3A.h"
#include "t2125/TaxData_T2125_New.h"
#include "t776/TaxData_T776New.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

// A new return of an Ontario trust for the calendar year 2025; its T3 return.
inline TaxData_T3Ret *startReturn(IndividualTaxData &document, char const *trustName)
{
    // Both builders begin here, so the two returns differ only in what is entered afterwards. A
    // different province or year changes both of them.
    NewReturnData data;
    data.trustName = trustName;
    data.province = PROV_ON;
    data.trustNumber = "T12345678";
    data.taxYearStart = QDate(2025, 1, 1);
    data.taxYearEnd = QDate(2025, 12, 31);
    document.InitNewReturn(data);
    // The caller fills the fields through this pointer; nothing in this header releases it or any
    // form or slip obtained from the document.
    return document.GetT3Ret();
}

// A return of a trust with income on every line the user enters, kSlips slips (received and
// issued) and `notes` filled tax notes.
constexpr int kSlips = 200;
// The received slips are topped up to this count; then come 200 - 100 - 1 = 99 issued slips and
// one filing-information slip, which makes kSlips. Change either constant and the number of issued
// slips follows by itself.
constexpr int kReceivedSlips = 100;
// Writes straight into the fields and calculates nothing: a caller that wants totals runs
// CalculateAll afterwards, as buildReturnOfSize does. It expects a document it can start afresh.
// Which provincial forms appear depends on the plug-ins loaded at the time, so the size of the
// result does too. The order matters for the slips, which are counted as they are added.
inline void buildReturn(IndividualTaxData &document, int notes)
{
    TaxData_T3Ret *t3 = startReturn(document, "Benchmark Trust");
    t3->fld_other_1.m_value = 12000.0;
    t3->fld_pension_inc.m_value = 3400.0;
    t3->fld_instalment.m_value = 800.0;
    // The Ontario tax form, which the return holds from the start: its recovery tax (line 15).
    if (CTaxData_Form *ontario = document.GetFormByID(FORM_ON_TAX))
        ontario->setFloatField(13404, 150.0);
    // Every other form the loaded plug-ins make, found by id, with an amount on each of its lines:
    // of another province than the trust's, each is kept, saved and read, and calculates and files
    // nothing.
    for (int id = FORM_NA + 1; id < GLOBAL_FORMS_COUNT; ++id) {
        auto const formId = ENUMTYPE_FORM(id);
        // Three kinds of id are passed over: those with province 0, of which the needed ones are
        // added by name further down; forms the return already holds, such as the Ontario form
        // filled above; and forms the document says it cannot make. Without the second test, the
        // amounts typed there could be joined by another form of the same id.
        if (getFormProv(formId) == 0 || document.GetFormByID(formId) || !document.CanMakeForm(formId))
            continue;
        if (CTaxData_Form *provincial = document.AddForm(formId)) {
            // Starts again at 100 for each form and rises by one per float field (100, 101, 102
            // and so on), so within a form no two lines hold the same amount and a swapped pair
            // shows up after saving and reading.
            double amount = 100.0;
            for (CField *field : provincial->m_vecFields) {
                // The type test makes the cast below valid, since the list mixes field types. Null
                // entries are passed over.
                if (field && field->getFieldType() == FIELD_TYPE_FLOAT)
                    static_cast<CFloatField *>(field)->m_value = amount++;
            }
        }
    }
    // From here on the forms are cast without a check, so the class named in each cast has to be
    // the one the document makes for that id. A changed id needs its cast changed with it.
    auto *sch8 = static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
    sch8->fld_ws_8110_other.m_value = 1500.0;
    sch8->fld_ws_8120_other.m_value = 2500.0;
    sch8->fld_FrgnInterest.m_value = 300.0;
    sch8->fld_ws_interest_other.m_value = 450.0;
    sch8->fld_8170.m_value = 120.0;
    auto *sch9 = static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
    sch9->fld_9231.m_value = 1000.0;
    sch9->fld_9491.m_value = 2000.0;
    sch9->fld_9261.m_value = 400.0;
    sch9->fld_9005.m_value = 1;
    auto *sch10 = static_cast<TaxData_Sch10 *>(document.AddForm(FORM_SCH10));
    sch10->fld_10010.m_value = 5000.0;
    sch10->fld_Adjusted.m_value = 3000.0;
    sch10->fld_10300.m_value = 25000.0;

    // Schedule 1 with a row in every section and a page's worth of extra share entries.
    auto *sch1 = static_cast<TaxData_Sch1 *>(document.AddForm(FORM_SCH1));
    // Percentages are entered as whole numbers throughout, so 100.0 is the full share and 1.0
    // would be one hundredth of it.
    sch1->fld_ws_NonQ_percent.m_value = 100.0;
    for (CField *field : sch1->m_vecFields) {
        // Fields are picked by name: rfind with position 0 asks whether the name starts with
        // "fld_ws_", and find looks for the column anywhere in it. A name that goes on after the
        // 1, such as one ending in "_disposition_10", matches too. There is no type test before
        // the cast, so each matching field must be a float field.
        if (field->m_name.find("_disposition_1") != std::string::npos && field->m_name.rfind("fld_ws_", 0) == 0)
            static_cast<CFloatField *>(field)->m_value = 2500.0;
        else if (field->m_name.find("_costbase_1") != std::string::npos && field->m_name.rfind("fld_ws_", 0) == 0)
            static_cast<CFloatField *>(field)->m_value = 1000.0;
    }
    constexpr int kExtraShares = 500;
    // Room for the entries is made before any of them is reached by index, and the count field is
    // set to the same number. Keep the three uses of kExtraShares together, or the count and the
    // entries disagree.
    sch1->AllocateMoreEquityEntries(kExtraShares);
    sch1->fld_ws_moreentry_num.m_value = kExtraShares;
    for (int i = 0; i < kExtraShares; ++i) {
        StructForMoreS3EquityTransaction &entry = sch1->moreEquityEntry(i);
        // The amounts grow with the index, so the entries differ. Entry 0 has 10 units with
        // proceeds and cost of 0; entry 499 has 509 units, proceeds of 74,850 and a cost of
        // 49,900. The expenses of 9.99 come to 4,995 over the 500 entries and bring cents into the
        // sums.
        entry.fld_num.m_value = 10.0 + i;
        entry.fld_name.m_value = QStringLiteral("Fund %1").arg(i);
        entry.fld_year.m_value = QStringLiteral("2019");
        entry.fld_disposition.m_value = 150.0 * i;
        entry.fld_costbase.m_value = 100.0 * i;
        entry.fld_expenses.m_value = 9.99;
    }

    auto *sch11 = static_cast<TaxData_Sch11 *>(document.GetOrCreateForm(FORM_SCH11));
    sch11->fld_11191.m_value = 900.0;
    sch11->fld_Line20Part.m_value = 200.0;
    auto *sch11a = static_cast<TaxData_Sch11A *>(document.AddForm(FORM_SCH11A));
    sch11a->fld_11126.m_value = 1500.0;
    sch11a->fld_11125.m_value = 1500.0;
    auto *sift = static_cast<TaxData_CHRTS_SIFT *>(document.AddForm(FORM_SIFT));
    sift->fld_473.m_value = 1000.0;
    sift->fld_rate1.m_value = 50.0;
    sift->fld_rate2.m_value = -18.0;
    for (char const *country : {"France", "Japan", "Mexico"}) {
        // One form is added per country, so three forms share the id FORM_FFT. Their amounts are
        // equal and only the country tells them apart.
        auto *credit = static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        credit->fld_Country.m_value = country;
        credit->fld_ws_overwrite.m_value = 1;
        credit->fld_22091.m_value = 75.0;
        credit->fld_22092.m_value = 500.0;
        credit->fld_22093.m_value = 20.0;
        credit->fld_22094.m_value = 150.0;
    }

    // Schedule 12 with entries in every part and a carryover, and form T2000 with a year of months.
    auto *sch12 = static_cast<TaxData_Sch12 *>(document.GetOrCreateForm(FORM_SCH12));
    sch12->fld_Line11T1055.m_value = 300.0;
    sch12->fld_12050.m_value = 800.0;
    sch12->fld_12060.m_value = 200.0;
    sch12->fld_12110.m_value = 900.0;
    sch12->fld_12120.m_value = 100.0;
    sch12->fld_12160.m_value = 150.0;
    sch12->fld_IntrExp.m_value = 400.0;
    sch12->fld_12280.m_value = 50.0;
    // The one negative entry on this schedule; the others are positive.
    sch12->fld_TCT2038.m_value = -25.0;
    sch12->fld_12680.m_value = 2500.0;
    sch12->fld_12760.m_value = 100.0;
    auto *t2000 = static_cast<TaxData_T2000 *>(document.AddForm(FORM_T2000));
    // Months count from 1, and the column is chosen by its letter. Only column B changes by month,
    // from 1,000 in January to 12,000 in December, 78,000 for the year; the others repeat one
    // amount, so column D for example adds up to 6,000.
    for (int month = 1; month <= 12; ++month) {
        t2000->cell('B', month).m_value = 1000.0 * month;
        t2000->cell('D', month).m_value = 500.0;
        t2000->cell('E', month).m_value = 800.0;
        t2000->cell('F', month).m_value = 100.0;
        t2000->cell('G', month).m_value = 300.0;
        t2000->cell('H', month).m_value = 100.0;
    }
    t2000->fld_PayOnAcct.m_value = 250.0;

    // Form T2038 with credits in every part, a carryback and a designated refund; form T1098 with
    // every property of both parts and the labour requirements.
    auto *t2038 = static_cast<TaxData_T2038New *>(document.AddForm(FORM_T2038));
    t2038->fld_6712.m_value = 40000.0;
    t2038->fld_6714.m_value = 10000.0;
    t2038->fld_ws_6717_from_T1229.m_value = 5000.0;
    t2038->fld_ws_67175_other.m_value = 2000.0;
    t2038->fld_6718_salary_1.m_value = 25000.0;
    t2038->fld_6718_salary_2.m_value = 12000.0;
    t2038->fld_67184.m_value = 300.0;
    t2038->fld_6726.m_value = 200.0;
    t2038->fld_col_1.m_value = 1500.0;
    t2038->fld_F40600.m_value = 4000.0;
    t2038->fld_F41000.m_value = 100.0;
    t2038->fld_6720.m_value = 500.0;
    t2038->fld_6721.m_value = 400.0;
    auto *t1098 = static_cast<TaxData_T1098 *>(document.AddForm(FORM_T1098));
    // The property rows are found by the start of their names, which spares a list of every row.
    // Fields with other names keep what the form gave them. The three prefixes must belong to
    // float fields, because the cast is not checked.
    for (CField *field : t1098->m_vecFields) {
        const QString name = QString::fromStdString(field->m_name);
        if (name.startsWith("fld_cap_cost_") || name.startsWith("fld_p2_recapture_"))
            static_cast<CFloatField *>(field)->m_value = 1000.0;
        else if (name.startsWith("fld_spec_pct_"))
            static_cast<CFloatField *>(field)->m_value = 30.0;
    }
    t1098->fld_p1_line2.m_value = 100.0;
    t1098->fld_p4_8800.m_value = 1;
    t1098->fld_p4_8886.m_value = 250.0;

    // Form T2043 with Chart A, Chart B in two provinces, expenses in every province and the
    // credits of businesses in several provinces.
    auto *t2043 = static_cast<TaxData_T2043 *>(document.AddForm(FORM_T2043));
    t2043->fld_ChartA_line1.m_value = 90000.0;
    t2043->fld_ChartA_line2.m_value = 4000.0;
    t2043->fld_chartB_ON_1.m_value = 30000.0;
    t2043->fld_chartB_ON_2.m_value = 60000.0;
    t2043->fld_chartB_MB_4.m_value = 10000.0;
    t2043->fld_chartB_MB_5.m_value = 40000.0;
    // The list holds pointers to the form's own fields, so the assignment reaches the form. Four
    // fields of 20,000 make 80,000 of expenses.
    for (CFloatField *expenses : {&t2043->fld_67063, &t2043->fld_67064, &t2043->fld_67065, &t2043->fld_67066})
        expenses->m_value = 20000.0;
    t2043->fld_b67062.m_value = 1;
    t2043->fld_part4_4B.m_value = 35.0;
    t2043->fld_67080.m_value = 12.0;

    // Form T184 with the refundable tax on hand of last year and the redemptions of the year.
    auto *t184 = static_cast<TaxData_T184 *>(document.AddForm(FORM_T184));
    t184->fld_84000.m_value = 60000.0;
    t184->fld_84001.m_value = 5000.0;
    t184->fld_84004.m_value = 1000.0;
    t184->fld_84007.m_value = 500000.0;
    t184->fld_84008.m_value = 20000.0;
    t184->fld_84010.m_value = 400000.0;
    t184->fld_84011.m_value = 30000.0;
    t184->fld_84015.m_value = 50000.0;
    t184->fld_84021.m_value = 1000.0;

    // Received slips, one of each kind in Canadian dollars and one in a foreign currency.
    for (char const *currency : {"CAD", "USD"}) {
        // Inside this loop t3 is a slip and hides the T3 return of the same name declared at the
        // top of the function.
        auto *t3 = static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
        t3->box_curcy_name.m_value = currency;
        t3->box_21.m_value = 900.0;
        t3->box_23.m_value = 400.0;
        t3->box_25.m_value = 250.0;
        t3->box_34.m_value = 37.5;
        t3->box_49.m_value = 600.0;
        // The dividend pairs are consistent: 600 x 1.38 = 828 here, and 700 x 1.38 = 966 on the T5
        // slip below. Change one amount of a pair and the other has to follow.
        t3->box_50.m_value = 828.0;
        auto *t5 = static_cast<TaxData_Slip_T5 *>(document.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
        t5->box_curcy_name.m_value = currency;
        t5->box_percent.m_value = 50.0;
        t5->box_9909.m_value = 310.0;
        t5->box_15.m_value = 120.0;
        t5->box_16.m_value = 18.0;
        t5->box_24.m_value = 700.0;
        t5->box_25.m_value = 966.0;
    }
    // Pension slips.
    auto *t4ap = static_cast<CSlipData_T4AP *>(document.AddSlip(SLIP_T4AP, IndividualTaxData::kReceivedSlip));
    t4ap->box_IsCPP.m_value = 0;
    t4ap->box_14.m_value = 8400.0;
    t4ap->box_16.m_value = 1200.0;
    t4ap->box_21.m_value = 4.0;
    t4ap->box_22.m_value = 960.0;
    auto *t4rif = static_cast<TaxData_Slip_T4RIF *>(document.AddSlip(SLIP_T4RIF, IndividualTaxData::kReceivedSlip));
    t4rif->box_title.m_value = "RRIF of the settlor";
    t4rif->box_16.m_value = 6200.0;
    // A negative amount on a received slip, so the sign has to survive storing and adding up.
    t4rif->box_22.m_value = -150.0;
    t4rif->box_28.m_value = 620.0;
    auto *t4a = static_cast<TaxData_Slip_T4A *>(document.AddSlip(SLIP_T4A, IndividualTaxData::kReceivedSlip));
    t4a->box_title.m_value = "Annuity and scholarship";
    t4a->box_16.m_value = 3100.0;
    t4a->box_24.m_value = 1450.0;
    t4a->box_28.m_value = 260.0;
    t4a->box_105.m_value = 2400.0;
    // Set from the slip class's own constant, so the choice stays right if its number changes.
    t4a->box_105_edueligible.m_value = TaxData_Slip_T4A::kScholarship500Deductible;
    t4a->box_22.m_value = 410.0;
    // A non-resident slip and a document kept as text: stored, copied and rolled only.
    auto *t4nr = static_cast<TaxData_Slip_T4NR *>(document.AddSlip(SLIP_T4NR, IndividualTaxData::kReceivedSlip));
    t4nr->fld_18.m_value = 5200.0;
    t4nr->fld_22.m_value = 1300.0;
    t4nr->fld_personName.m_value = "Beneficiary abroad";
    // A run of 180 equal letters, and 1,000 on the text slip below, gives these two slips a fixed
    // amount of text to store.
    t4nr->fld_FreeText.m_value = QString(180, QLatin1Char('n'));
    auto *text = static_cast<TaxData_Slip_TextPlain *>(document.AddSlip(SLIP_PLAINTEXT, IndividualTaxData::kReceivedSlip));
    text->fld_iDocType.m_value = 17;
    text->fld_content.m_value = QString(1000, QLatin1Char('p'));
    // Partnership slips, one Canadian and one foreign.
    for (int foreign : {0, 1}) {
        auto *t5013 = static_cast<TaxData_Slip_T5013 *>(document.AddSlip(SLIP_T5013, IndividualTaxData::kReceivedSlip));
        t5013->box_name.m_value = foreign ? "Harbour LP" : "Maple LP";
        t5013->box_m_isForeignSlip.m_value = foreign;
        t5013->box_percent.m_value = 40.0;
        t5013->box_104.m_value = -1500.0;
        t5013->box_128.m_value = 220.0;
        t5013->box_129.m_value = 300.0;
        t5013->box_146.m_value = 180.0;
        t5013->box_151.m_value = 640.0;
        t5013->box_171.m_value = 27.0;
        t5013->box_210.m_value = 45.0;
    }

    // More T3 and T5 slips, as a trust with many holdings receives them: with the issued slips
    // below, the return holds kSlips slips.
    for (int i = 0; int(document.Slips().size()) < kReceivedSlips; ++i) {
        if (i % 2 == 0) {
            auto *more = static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
            // Adding i makes the slips differ. The ratio of 1.38 between the dividend boxes holds
            // for the base amounts, 50 to 69, but not once i is added to both: at i = 2 they are
            // 52 and 71.
            more->box_21.m_value = 100.0 + i;
            more->box_49.m_value = 50.0 + i;
            more->box_50.m_value = 69.0 + i;
        } else {
            auto *more = static_cast<TaxData_Slip_T5 *>(document.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
            more->box_13.m_value = 20.0 + i;
            more->box_24.m_value = 80.0 + i;
            more->box_25.m_value = 110.4 + i;
        }
    }

    // Schedule 2 with a reserve in every row, handed to Schedule 1's line 1170.
    auto *sch2 = static_cast<TaxData_Sch2 *>(document.AddForm(FORM_SCH2));
    sch2->fld_2351.m_value = 4000.0;
    sch2->fld_2352.m_value = 1500.0;
    sch2->fld_2321.m_value = 3000.0;
    sch2->fld_2322.m_value = 1000.0;
    sch2->fld_2341.m_value = 2000.0;
    sch2->fld_2342.m_value = 2500.0;

    // Schedule 1A with a gift in every row of its three charts, one of them without proceeds.
    auto *sch1a = static_cast<TaxData_Sch1A *>(document.AddForm(FORM_SCH1A));
    // The float fields are gathered by name first, because the rows below are reached by names put
    // together from chart, column and row. The map holds pointers and copies nothing, so writing
    // through it changes the schedule.
    std::map<std::string, CFloatField *> giftAmounts;
    for (CField *field : sch1a->m_vecFields) {
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            giftAmounts[field->m_name] = static_cast<CFloatField *>(field);
    }
    for (int row = 1; row <= 6; ++row) {
        // A std::string and not a plain literal, so that the name can be joined with + in the
        // lambda.
        for (std::string const chart : {"share", "bond", "land"}) {
            // The return type is spelled out as a reference; with a plain auto the assignments
            // below would go to a copy. Chart "bond", column "costbase" and row 4 give
            // "fld_bond_costbase_4", which receives 1,200. A name the schedule does not have makes
            // at() throw, which stops the build instead of quietly leaving a row empty.
            auto column = [&](std::string const &name) -> FieldValue<double> & {
                return giftAmounts.at("fld_" + chart + "_" + name + "_" + std::to_string(row))->m_value;
            };
            // Row 6 is the gift without proceeds, in each of the three charts. Row 5 shows the
            // usual case: proceeds of 5,000, a cost of 1,500, outlays of 25 and an eligible amount
            // of 2,000.
            column("disposition") = row == 6 ? 0.0 : 1000.0 * row;
            column("costbase") = 300.0 * row;
            column("outlays") = 25.0;
            column("eligibleamt") = 400.0 * row;
        }
    }
    sch1a->fld_share_name_1.m_value = "Maple Bank common";
    sch1a->fld_maturitydate_1.m_value = QDate(2031, 3, 15);
    sch1a->fld_1513.m_value = 750.0;

    // Schedule 3 with the previous years' lines and every year of the chart.
    auto *sch3 = static_cast<TaxData_Sch3 *>(document.AddForm(FORM_SCH3));
    sch3->fld_3200.m_value = 20000.0;
    sch3->fld_part2LossAfter1984.m_value = 3000.0;
    sch3->fld_part2CumulativeNetLoss.m_value = 500.0;
    sch3->fld_3321.m_value = 4000.0;
    sch3->fld_3322.m_value = 1000.0;
    // This list and the next name the same three rows, 1985, 1988 and 1991, so each of them has an
    // amount in both columns: 800 in the first and 900 in the second.
    for (CFloatField *column1 : {&sch3->fld_1985NetLossOtherYears, &sch3->fld_1988NetLossOtherYears, &sch3->fld_1991NetLossOtherYears})
        column1->m_value = 800.0;
    for (CFloatField *column2 : {&sch3->fld_1985ReservePre1985, &sch3->fld_1988ReservePre1985, &sch3->fld_1991ReservePre1985})
        column2->m_value = 900.0;

    // Schedule 4 with every typed expense and income line.
    auto *sch4 = static_cast<TaxData_Sch4 *>(document.AddForm(FORM_SCH4));
    sch4->fld_4020.m_value = 1200.0;
    sch4->fld_4030.m_value = 800.0;
    sch4->fld_4040.m_value = 150.0;
    sch4->fld_4050.m_value = 90.0;
    sch4->fld_4070.m_value = 400.0;
    sch4->fld_4080.m_value = 60.0;
    sch4->fld_investmentNetLossOther.m_value = 500.0;
    sch4->fld_amtLine9Sch3.m_value = 200.0;
    sch4->fld_4130.m_value = 15000.0;
    sch4->fld_4250.m_value = 700.0;
    sch4->fld_4260.m_value = 300.0;
    sch4->fld_4310.m_value = 9000.0;

    // Form T1055 with a property in every table, listed personal property, recapture and the
    // election, as a trust reaches its 21-year deemed disposition.
    auto *t1055 = static_cast<TaxData_T1055 *>(document.AddForm(FORM_T1055));
    t1055->fld_iDE.m_value = 0;
    t1055->fld_dd_D_E.m_value = QDate(2025, 6, 30);
    // One property per table, placed in different rows from 1 to 4. The cost list below names the
    // same table and row for each, in the same order, so every property has both amounts: 12,000 -
    // 7,000 = 5,000 each, or 30,000 over the six. A property added to one list has to be added to
    // the other.
    for (CFloatField *disposition : {&t1055->fld_bizSharesDisp_1, &t1055->fld_farmSharesDisp_2,
                                     &t1055->fld_mutualSharesDisp_3, &t1055->fld_realEstateSharesDisp_4,
                                     &t1055->fld_bondsSharesDisp_1, &t1055->fld_personalPropSharesDisp_2})
        disposition->m_value = 12000.0;
    for (CFloatField *costBase : {&t1055->fld_bizSharesAcb_1, &t1055->fld_farmSharesAcb_2, &t1055->fld_mutualSharesAcb_3,
                                  &t1055->fld_realEstateSharesAcb_4, &t1055->fld_bondsSharesAcb_1,
                                  &t1055->fld_personalPropSharesAcb_2})
        costBase->m_value = 7000.0;
    // Listed personal property has a single pair of fields instead of rows: 2,500 - 1,000 = 1,500.
    t1055->fld_LPPSharesDisp.m_value = 2500.0;
    t1055->fld_LPPSharesAcb.m_value = 1000.0;
    t1055->fld_depreciableCC_1.m_value = 40000.0;
    t1055->fld_undepreciatedCC_1.m_value = 31000.0;
    t1055->fld_55370.m_value = 800.0;
    t1055->fld_55800.m_value = 0;
    t1055->fld_totalTaxPayable.m_value = 21000.0;
    t1055->fld_55820.m_value = 40000.0;
    t1055->fld_55830.m_value = 9000.0;

    // Form T3A with a loss applied to each of the three previous years in every section.
    auto *t3a = static_cast<TaxData_T3A *>(document.AddForm(FORM_T3A));
    // Five sections of three years each, fifteen fields in all: 450 per section and 2,250
    // altogether.
    for (CFloatField *applied : {&t3a->fld_66270, &t3a->fld_66260, &t3a->fld_66250, &t3a->fld_66320, &t3a->fld_66310,
                                 &t3a->fld_66300, &t3a->fld_66380, &t3a->fld_66370, &t3a->fld_66360, &t3a->fld_66440,
                                 &t3a->fld_66430, &t3a->fld_66420, &t3a->fld_66500, &t3a->fld_66490, &t3a->fld_66480})
        applied->m_value = 150.0;
    t3a->fld_AvailLPPLoss.m_value = 900.0;
    t3a->fld_AvailResFarmLoss.m_value = 600.0;
    t3a->fld_66800.m_value = 1;
    t3a->fld_66810.m_value = 1;
    // This is 90 days after the end of the tax year set in startReturn, 31 December 2025. Move the
    // two together.
    t3a->fld_66550.m_value = QDate(2026, 3, 31);

    // Schedule 7 with pension income in every column.
    auto *sch7 = static_cast<TaxData_Sch7 *>(document.AddForm(FORM_SCH7));
    sch7->fld_colA_1a.m_value = 12000.0;
    sch7->fld_colB_1b.m_value = 3000.0;
    sch7->fld_colD_1b.m_value = 3000.0;
    // The same 8,400 as on the T4AP slip above, entered here by hand; a change to the slip does
    // not alter this line.
    sch7->fld_colB_2a.m_value = 8400.0;
    sch7->fld_colC_2a.m_value = 8400.0;
    sch7->fld_colB_7.m_value = 600.0;

    // Schedule 15: a first report, the settlor on the main schedule and two beneficiaries on
    // Part B instances.
    auto *sch15 = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15));
    sch15->fld_bFirstYear.m_value = 0;
    sch15->fld_partBAddOrMod.m_value = 0;
    sch15->fld_partBEntityType.m_value = 1;
    sch15->fld_partBEntityClass.m_value = 0;
    sch15->fld_firstName.m_value = "Jane";
    sch15->fld_lastName.m_value = "Benchmark";
    sch15->fld_dob.m_value = QDate(1961, 5, 2);
    sch15->fld_taxNumberTypes.m_value = 0;
    // The nine digits satisfy the Luhn check for such numbers: with every second digit doubled
    // they add up to 50, a multiple of 10. Any replacement should satisfy it too. The same number
    // serves the first Part B instance and the issued slips.
    sch15->fld_taxNumber.m_value = "046454286";
    sch15->fld_resCountry.m_value = 0;
    sch15->fld_addr.m_value = "12 Main Street";
    sch15->fld_iCountry.m_value = 1;
    sch15->fld_city.m_value = "Ottawa";
    // Provinces are entered as numbers: 9 goes with the Ottawa address here and on the issued
    // slips, 6 with the Halifax address of the Part B instances.
    sch15->fld_iProv.m_value = 9;
    sch15->fld_postalCode.m_value = "K1A 0B1";
    sch15->fld_beneExtra_1.m_value = "Unborn grandchildren of the settlor";
    for (int b = 0; b < 2; ++b) {
        // The Part B instances have an id of their own but the same class as the main schedule,
        // hence the same cast. Both are added under that one id and stay separate forms.
        auto *partB = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15_PARTB));
        partB->fld_partBAddOrMod.m_value = 0;
        partB->fld_partBEntityType.m_value = 2;
        partB->fld_partBEntityClass.m_value = b;
        partB->fld_entityName.m_value = "Harbour Holdings Inc.";
        partB->fld_firstName.m_value = "John";
        partB->fld_lastName.m_value = "Benchmark";
        // The number type and the number change together: the first instance has type 0 with a
        // nine-digit number, the second type 3 with a longer number that contains letters.
        // Changing one without the other leaves a mismatched pair.
        partB->fld_taxNumberTypes.m_value = b ? 3 : 0;
        partB->fld_taxNumber.m_value = b ? "123456789RC0001" : "046454286";
        partB->fld_addr.m_value = "1 Harbour Road";
        partB->fld_iCountry.m_value = 1;
        partB->fld_city.m_value = "Halifax";
        partB->fld_iProv.m_value = 6;
        partB->fld_postalCode.m_value = "B3H 1A1";
    }

    // T3 slips issued to the beneficiaries, most by their share of Schedule 9 and every third one
    // typed, with the transmitter's filing information.
    for (int b = 0; b < kSlips - kReceivedSlips - 1; ++b) {
        auto *issued = static_cast<TaxData_Slip_T3_Issuing *>(
            document.AddSlip(SLIP_ISSUING_T3, IndividualTaxData::kIssuedSlip));
        issued->box_EntityType.m_value = 0;
        issued->box_name.m_value = QStringLiteral("Beneficiary %1").arg(b);
        issued->box_lastname.m_value = "Benchmark";
        issued->box_id.m_value = "046454286";
        issued->box_addr.m_value = "12 Main Street";
        issued->box_city.m_value = "Ottawa";
        issued->box_iProv.m_value = 9;
        issued->box_iCountry.m_value = 1;
        issued->box_PostalCode.m_value = "K1A 0B1";
        // Gives 1, 1, 0 and again from the start, so of the 99 slips 66 go by share and 33 (b = 2,
        // 5, 8 and so on) by typed amounts.
        issued->box_bUsePcnt.m_value = b % 3 != 2;
        // The shares repeat as 0.5, 1.5 and 2.5. The last falls on the typed slips, whose share is
        // switched off, so the shares in use add up to 33 x 0.5 + 33 x 1.5 = 66 and stay below
        // 100. With more issued slips, check this sum again.
        issued->box_Pcnt.m_value = 0.5 + b % 3;
        // Both amounts are entered on every issued slip, including those that go by share.
        issued->box_23.m_value = 400.0;
        issued->box_49.m_value = 900.0;
    }
    // Added as an issued slip, so it is part of the total of kSlips.
    auto *filingInfo = static_cast<TaxData_Slip_Issuing_FilingInfo *>(
        document.AddSlip(SLIP_ISSUING_FILINGINFO, IndividualTaxData::kIssuedSlip));
    filingInfo->box_name.m_value = "Benchmark Tax Services";
    filingInfo->box_iCountry.m_value = 1;
    filingInfo->box_lang.m_value = 0;
    filingInfo->box_AcctNumOption.m_value = 0;
    filingInfo->box_ContactName.m_value = "Jane Benchmark";
    filingInfo->box_ContactPhone.m_value = "(613) 555-1234";
    filingInfo->box_ContactEmail.m_value = "jane@example.com";

    // The summary with an invoice of every line, one of them without sales tax.
    auto *summary = static_cast<TaxData_T1KSNew *>(document.GetOrCreateForm(FORM_SUMMARY));
    summary->fld_InvNumber.m_value = "BEN-2026-001";
    // Lines count from 1 and rise by 75, so each has its own amount: 75 on the first and 600 on
    // the eighth, the line marked as free of tax below.
    for (int line = 1; line <= TaxData_T1KSNew::kInvoiceLines; ++line)
        summary->itemAmount(line).m_value = 75.0 * line;
    summary->fld_item_notax_8.m_value = 1;
    summary->fld_tax_rate.m_value = 13.0;

    // Form T183 as a preparer fills it before asking for the signature.
    TaxData_T183Trust *t183 = document.GetT183();
    t183->fld_efiler.m_value = "Benchmark Tax Services";
    t183->fld_efilenum.m_value = "K4321";
    t183->fld_RepID.m_value = "RP1234567";
    t183->fld_represent.m_value = 1;
    t183->fld_expirydate.m_value = QDate(2027, 4, 30);
    t183->fld_contactmethod.m_value = 0;
    t183->fld_contactmethod_post.m_value = 1;
    t183->fld_controlnum.m_value = "BEN153";
    t183->fld_LegalRepName2.m_value = "Jane Benchmark";
    t183->fld_ws_bESigned.m_value = 1;
    // Built without a time zone, so Qt takes it as local time: the same date and hour on every
    // machine, though not the same instant.
    t183->fld_ws_ESignedDate.m_value = QDateTime(QDate(2026, 3, 15), QTime(10, 30, 0));
    t183->fld_ws_ESignedReturnReqID.m_value = "4711";

    // Two business statements, each with its three vehicles, a dozen CCA classes and the detail
    // areas in use.
    for (int s = 0; s < 2; ++s) {
        auto *statement = static_cast<TaxData_T2125_New *>(document.AddForm(FORM_T2125));
        statement->fld_businessname.m_value = QStringLiteral("Business %1").arg(s);
        statement->fld_industrycode.m_value = "541310";
        // The loop value makes one statement of each kind, 0 and then 1. Both the sales and the
        // professional fees are filled on either of them, so the two forms hold the same set of
        // lines.
        statement->fld_IsBusiOrProf.m_value = s;
        statement->fld_ws_busi_sales.fld_ws_a.m_value = 85000.0;
        statement->fld_ws_prof_fee.fld_ws_a.m_value = 64000.0;
        statement->fld_8300.m_value = 4000.0;
        statement->fld_8320.m_value = 21000.0;
        statement->fld_8500.m_value = 3500.0;
        statement->fld_exp_8810.m_value = 1200.0;
        statement->fld_exp_9200.m_value = 900.0;
        statement->fld_percentowner.m_value = 60.0;
        statement->fld_usehome_1.m_value = 1800.0;
        statement->fld_usehome_usepersonalrate.m_value = 1;
        statement->fld_usehome_personal_rate.m_value = 85.0;
        statement->fld_bT1139.m_value = 1;
        for (int v = 1; v <= VehicleCharts::kVehicles; ++v) {
            VehicleChart &car = statement->m_vehicles.vehicle(v);
            car.fld_chartA_1.m_value = 8000.0 * v;
            car.fld_chartA_2.m_value = 20000.0;
            car.fld_chartA_3.m_value = 3100.0;
            car.fld_chartA_5.m_value = 1400.0;
            car.fld_chartB_a.m_value = 900.0;
            car.fld_chartB_b_a.m_value = 10.0;
            car.fld_chartB_b_b.m_value = 365.0;
            car.fld_chartC_1.m_value = 7200.0;
            car.fld_chartC_3.m_value = 365.0;
            car.fld_chartC_4.m_value = 52000.0;
        }
        for (int n = 1; n <= 12; ++n) {
            CcaClassRow &row = statement->m_areaA.row(n);
            // Takes every fourth entry of the rate table, indexes 4 to 48, so the table needs at
            // least 49 entries. Reading the class from the table keeps the rows on classes it
            // knows. The amounts beside it run from 10,500 in row 1 to 16,000 in row 12.
            row.fld_a_1.m_value = CCAClassRateTable[n * 4].classNumber;
            row.fld_a_UCC1.m_value = 10000.0 + 500.0 * n;
            row.fld_a_Add.m_value = 2000.0;
            row.fld_a_Disp.m_value = 300.0;
        }
        // The two areas have the same type and are filled alike: four rows of class 8 with 1,000
        // to 4,000, which is 10,000 in each area.
        for (CcaPropertyArea *area : {&statement->m_areaB, &statement->m_areaD}) {
            for (int n = 1; n <= 4; ++n) {
                area->row(n).classNumber.m_value = 8;
                area->row(n).amount.m_value = 1000.0 * n;
            }
        }
        statement->m_areaA.fld_extra_cca_count.m_value = 3;
    }

    // Two farming statements with income, expenses, a vehicle, CCA classes and Part XVII
    // properties.
    for (int s = 0; s < 2; ++s) {
        auto *farm = static_cast<TaxData_T2042New *>(document.AddForm(FORM_T2042));
        farm->fld_farmname.m_value = QStringLiteral("Farm %1").arg(s);
        farm->fld_industrycode.m_value = "111110";
        farm->fld_accountmethod.m_value = 0;
        farm->fld_inc_1.m_value = 42000.0;
        // Apart from the name, this is the one line that differs between the two farms: 18,000 on
        // the first and 19,000 on the second.
        farm->fld_inc_18.m_value = 18000.0 + 1000.0 * s;
        farm->fld_9661.m_value = 800.0;
        farm->fld_9711.m_value = 6500.0;
        farm->fld_9764.m_value = 2400.0;
        // The owner's 50 and the co-owner's 50 make 100. A change to one share calls for a change
        // to the other.
        farm->fld_percentowner.m_value = 50.0;
        farm->fld_coowner_percent_1.m_value = 50.0;
        farm->fld_usehome_1.m_value = 1500.0;
        farm->fld_cost_1.m_value = 12000.0;
        farm->fld_rate_1.m_value = 10.0;
        VehicleChart &truck = farm->m_vehicles.vehicle(1);
        truck.fld_chartA_1.m_value = 12000.0;
        truck.fld_chartA_2.m_value = 15000.0;
        truck.fld_chartA_3.m_value = 4200.0;
        for (int n = 1; n <= 8; ++n) {
            CcaClassRow &row = farm->m_areaA.row(n);
            // Every third entry of the table here, indexes 3 to 24, with opening amounts from
            // 21,000 to 28,000.
            row.fld_a_1.m_value = CCAClassRateTable[n * 3].classNumber;
            row.fld_a_UCC1.m_value = 20000.0 + 1000.0 * n;
            row.fld_a_Add.m_value = 1500.0;
        }
        farm->m_areaB.row(1).classNumber.m_value = 8;
        farm->m_areaB.row(1).amount.m_value = 1500.0;
    }

    // Two rental statements: one owned alone, one a co-ownership at 40 %, with CCA classes and
    // additions of buildings.
    for (int s = 0; s < 2; ++s) {
        auto *rental = static_cast<TaxData_T776New *>(document.AddForm(FORM_T776));
        rental->fld_businessname.m_value = QStringLiteral("Rental %1").arg(s);
        // Only the kind of ownership and the name differ. The shares of 40 and 60 are entered on
        // both statements, so the first one also holds percentages although it is owned alone.
        rental->fld_ownership.m_value = s == 0 ? TaxData_T776New::kSoleProprietor : TaxData_T776New::kCoOwner;
        rental->fld_ownership_percent.m_value = 40.0;
        rental->fld_coowner_percent_1.m_value = 60.0;
        rental->fld_property_income_1.m_value = 18000.0;
        rental->fld_property_income_2.m_value = 14400.0;
        rental->fld_property_other_income.m_value = 600.0;
        for (int n = 1; n <= TaxData_T776New::kExpenseLines; ++n)
            rental->expense(n).m_value = 250.0 * n;
        rental->fld_pportion_usepercent.m_value = 1;
        rental->fld_pportion_percent.m_value = 10.0;
        for (int n = 1; n <= 6; ++n) {
            RentalClassRow &row = rental->m_areaA.row(n);
            row.fld_a_1.m_value = CCAClassRateTable[n * 3].classNumber;
            row.fld_a_2.m_value = 40000.0 + 1000.0 * n;
            row.fld_a_3.m_value = 1500.0;
            // Only row 6 has an amount in this column, and it is larger than what the row holds:
            // 60,000 against 46,000 + 1,500 = 47,500. The other five rows stay at zero.
            row.fld_a_4.m_value = n == 6 ? 60000.0 : 0.0;
        }
        for (int n = 1; n <= 4; ++n) {
            rental->m_areaC.row(n).classNumber.m_value = 1;
            // Four buildings of 2,500, 5,000, 7,500 and 10,000, together 25,000.
            rental->m_areaC.row(n).amount.m_value = 2500.0 * n;
        }
    }

    // A fishing statement shared at 75 % with a co-owner, a boat in CCA class 7 and one vehicle.
    {
        auto *fishing = static_cast<TaxData_T2121New *>(document.AddForm(FORM_T2121));
        fishing->fld_boatname.m_value = QStringLiteral("Sea Benchmark");
        fishing->fld_industrycode.m_value = "114113";
        fishing->fld_accountmethod.m_value = TaxData_T2121New::kCashMethod;
        // The owner's 75 and the co-owner's 25 on the next line make 100 and are changed together.
        fishing->fld_percentowner.m_value = 75.0;
        fishing->fld_coowner_percent_1.m_value = 25.0;
        fishing->fld_inc_1.m_value = 96000.0;
        fishing->fld_SharePsnInc.m_value = 4000.0;
        fishing->fld_exp_1.m_value = 7500.0;
        fishing->fld_exp_2.m_value = 22000.0;
        fishing->fld_exp_3.m_value = 9800.0;
        fishing->fld_exp_14_a.m_value = 3100.0;
        fishing->fld_exp_14_e.m_value = 600.0;
        fishing->fld_usehome_1.m_value = 1500.0;
        fishing->fld_usehome_usepersonalrate.m_value = 1;
        fishing->fld_usehome_personal_rate.m_value = 90.0;
        VehicleChart &truck = fishing->m_vehicles.vehicle(1);
        truck.fld_chartA_1.m_value = 12000.0;
        truck.fld_chartA_2.m_value = 18000.0;
        truck.fld_chartA_3.m_value = 4200.0;
        CcaClassRow &boat = fishing->m_areaA.row(1);
        boat.fld_a_1.m_value = 7;
        boat.fld_a_UCC1.m_value = 120000.0;
        // The boat's addition of 15,000 is entered twice, here in the class row and below in area
        // B under the same class 7. Keep the two equal.
        boat.fld_a_Add.m_value = 15000.0;
        fishing->m_areaB.row(1).classNumber.m_value = 7;
        fishing->m_areaB.row(1).amount.m_value = 15000.0;
    }

    // A count of zero adds no notes.
    for (int i = 0; i < notes; ++i) {
        TaxData_TaxNote *note = document.AddTaxNote();
        note->box_name.m_value = QStringLiteral("Note %1").arg(i);
        for (int row = 1; row <= TaxData_TaxNote::kRows; ++row) {
            // Rows are reached from 1 but labelled from 0. In note 3, row 5 reads "Row 4" and
            // holds 10 x 4 + 3 = 43, so both the note and the row can be told from an amount.
            note->rowSpec(row).m_value = QStringLiteral("Row %1").arg(row - 1);
            note->rowAmount(row).m_value = 10.0 * (row - 1) + i;
        }
    }
}

// A return as most trusts file it: the T3 return with a few lines, Schedules 8 and 9, form T183,
// two received slips and a note.
inline void buildTypicalReturn(IndividualTaxData &document)
{
    // The same start as the large return, with another name; the lines below are typed amounts,
    // and no form here comes from a plug-in loop.
    TaxData_T3Ret *t3 = startReturn(document, "Typical Family Trust");
    t3->fld_other_1.m_value = 2400.0;
    t3->fld_instalment.m_value = 300.0;
    auto *sch8 = static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8));
    sch8->fld_ws_8120_other.m_value = 1800.0;
    sch8->fld_ws_interest_other.m_value = 350.0;
    auto *sch9 = static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
    sch9->fld_9231.m_value = 800.0;
    auto *t3slip = static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
    t3slip->box_21.m_value = 640.0;
    t3slip->box_49.m_value = 420.0;
    auto *t5 = static_cast<TaxData_Slip_T5 *>(document.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
    t5->box_15.m_value = 95.0;
    t5->box_24.m_value = 310.0;
    TaxData_TaxNote *note = document.AddTaxNote();
    note->box_name.m_value = QStringLiteral("Interest");
    note->rowSpec(1).m_value = QStringLiteral("Savings account");
    // The same 350 as the other interest typed on Schedule 8 above: the note explains that line.
    // Change both together.
    note->rowAmount(1).m_value = 350.0;
    // Calculates as its last step, once all entries are in, unlike buildReturn, which leaves this
    // to its caller.
    document.CalculateAll();
}

// The typical return (size 0) or the large one (any other size: every form, 200 slips, 500 extra
// share entries on Schedule 1, 50 notes), calculated.
inline void buildReturnOfSize(IndividualTaxData &document, int64_t size)
{
    // Only 0 selects the typical return; the value is a choice and not a scale, so 1 and 1,000
    // build the same large one.
    if (size == 0) {
        buildTypicalReturn(document);
    } else {
        buildReturn(document, 50);
        // Needed on this branch only, since the typical return has already calculated itself.
        // Either way the document is handed back calculated exactly once by this header.
        document.CalculateAll();
    }
}
