/*
 * Checks the return document through its own calls: making a return of each kind, adding and
 * removing forms, slips and notes, recalculating, validating, copying, saving and rolling forward
 * to a new year. Each test builds its own document on a loader that looks into an empty folder, so
 * no provincial plug-in takes part. The usual path is InitNewReturn, then amounts written straight
 * into fields, then CalculateAll, and only then the checks, because computed lines and form T183
 * follow the typed amounts only through a recalculation. Calls that report a code give 0 on
 * success.
 */
#include "../support/ProgramStart.h"
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "core/TaxObjVisitors.h"
#include "plugins/CProvPluginLoader.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch15/TaxData_Sch15.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "t1098/TaxData_T1098.h"
#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"
#include "t2038/TaxData_T2038New.h"
#include "t2043/TaxData_T2043.h"
#include "t184/TaxData_T184.h"
#include "t3ath/TaxData_T3ATH_Ind.h"
#include "t3m/TaxData_T3M.h"
#include "t3rca/TaxData_T3RCA.h"
#include "t3s/TaxData_T3S.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Counts what a walk visits and stops after a given number of items.
class CountingFormVisitor : public CEnumTaxFormObj
{
public:
    // The limit counts visited forms: with 1, the walk ends after the first form.
    explicit CountingFormVisitor(int stopAfter) : m_stopAfter(stopAfter) {}
    bool VisitForm(CTaxData_Form &form) override
    {
        // The id is stored before the limit is tested, so the form that ends the walk is in the
        // list too.
        ids.push_back(form.m_formID);
        return static_cast<int>(ids.size()) < m_stopAfter;
    }
    std::vector<int> ids;

private:
    int m_stopAfter;
};

} // namespace

class TestReturnDocument : public QObject
{
    Q_OBJECT

private:
    // Must stay declared before the loader: members are built in this order, and the loader needs
    // the folder's path. They are destroyed in reverse, so the folder outlasts the loader.
    QTemporaryDir m_noPlugins;
    CProvPluginLoader m_loader{m_noPlugins.path()};

private slots:
    void newReturnHoldsMainFormAndT183()
    {
        IndividualTaxData document(&m_loader);
        // Before InitNewReturn the document holds no main form, and its kind is FORM_NA.
        QCOMPARE(document.GetReturnKind(), FORM_NA);
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);

        QCOMPARE(document.GetReturnKind(), FORM_T3RET);
        TaxData_T3Ret *t3 = document.GetT3Ret();
        QVERIFY(t3);
        QCOMPARE(t3->fld_trust_name.m_value.m_str, QString("Maple Family Trust"));
        QCOMPARE(t3->fld_trust_iprov.m_value, int(PROV_ON));
        QCOMPARE(t3->fld_trust_num.m_value.m_str, QString("T12345678"));
        // The trust's year is the full calendar year that calendarYearTrust() supplies.
        QCOMPARE(t3->fld_start_date.m_value, QDate(2025, 1, 1));
        QCOMPARE(t3->fld_end_date.m_value, QDate(2025, 12, 31));
        QVERIFY(document.GetT183());
        QCOMPARE(document.GetTrustProvince(), int(PROV_ON));
        // The main form comes first, then T183 and the mandatory Schedules 11 and 12; nothing else
        // is made up for forms this build lacks.
        QCOMPARE(document.Forms().size(), size_t(4));
        QCOMPARE(document.Forms().front(), static_cast<CTaxData_Form *>(t3));
        QVERIFY(document.GetFormByID(FORM_SCH11));
        QVERIFY(document.GetFormByID(FORM_SCH12));
    }

    void newReturnOfAKindItCannotMakeChangesNothing()
    {
        IndividualTaxData document(&m_loader);
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
        // A full copy taken beforehand shows that a refused call leaves the forms and their values
        // as they were.
        IndividualTaxData before(document);
        NewReturnData other = calendarYearTrust();
        // Three ways to be refused: no form at all, a real form that is not a return's main form,
        // and a number that is no form id.
        for (ENUMTYPE_FORM kind : {FORM_NA, FORM_SCH1, ENUMTYPE_FORM(-1)}) {
            other.returnKind = kind;
            QCOMPARE(document.InitNewReturn(other), 99);
            QVERIFY(document == before);
            QCOMPARE(document.GetReturnKind(), FORM_T3RET);
        }
    }

    void newReturnOfAnotherKindHoldsItsFormAndT183Only()
    {
        IndividualTaxData document(&m_loader);
        NewReturnData data = calendarYearTrust();
        data.returnKind = FORM_T3RCA;
        QCOMPARE(document.InitNewReturn(data), 0);
        QCOMPARE(document.GetReturnKind(), FORM_T3RCA);
        // The dynamic_cast also proves that the main form has the class of the requested kind; a
        // wrong class would give null.
        auto *rca = dynamic_cast<TaxData_T3RCA *>(document.GetMainForm());
        QVERIFY(rca);
        QCOMPARE(rca->fld_trust_name.m_value.m_str, QString("Maple Family Trust"));
        QCOMPARE(rca->fld_trust_num.m_value.m_str, QString("T12345678"));
        // No schedule of the trust return and no province: its tax is no province's.
        QCOMPARE(document.Forms().size(), size_t(2));
        QCOMPARE(document.Forms().front(), static_cast<CTaxData_Form *>(rca));
        QVERIFY(document.GetT183());
        QCOMPARE(document.GetTrustProvince(), int(PROV_NONE));
        QVERIFY(document.MissingMandatoryForms().isEmpty());

        // The recalculation runs the return's own calculation, with form T2000 when it holds one,
        // then fills form T183.
        rca->fld_AmtEmployer_1.m_value = 100.0;
        rca->fld_642.m_value = 20.0;
        rca->fld_OptionABC.m_value = 2;
        document.CalculateAll();
        QCOMPARE(rca->fld_6021.m_value, 200.0);
        QCOMPARE(rca->fld_663.m_value, 80.0);
        // Form T183 tells the kinds of return apart by a number of its own: 1 here, 9 for the T3S,
        // 5 for the T3M and 2 for the T3ATH.
        QCOMPARE(document.GetT183()->fld_t3_type.m_value, 1);
        QCOMPARE(document.GetT183()->fld_t3_rca_bal.m_value, 80.0);
        QCOMPARE(document.GetT183()->fld_TN.m_value.m_str, QString("T12345678"));
        QVERIFY(document.AddForm(FORM_T2000));
        // With an unfilled form T2000 in the return, the 10 on this line raises fld_663 from 80 to
        // 90.
        rca->fld_601.m_value = 10.0;
        document.CalculateAll();
        QCOMPARE(rca->fld_663.m_value, 90.0);
    }

    void newT3SReturnFollowsThePlan()
    {
        IndividualTaxData document(&m_loader);
        NewReturnData data = calendarYearTrust();
        data.returnKind = FORM_T3S;
        QCOMPARE(document.InitNewReturn(data), 0);
        auto *t3s = dynamic_cast<TaxData_T3S *>(document.GetMainForm());
        QVERIFY(t3s);
        QCOMPARE(document.Forms().size(), size_t(2));
        // The name given for a new return lands in the plan's name here, as this form has a field
        // of its own for it.
        QCOMPARE(t3s->fld_plan_name.m_value.m_str, QString("Maple Family Trust"));
        QVERIFY(document.MissingMandatoryForms().isEmpty());
        t3s->fld_241.m_value = 500.0;
        t3s->fld_010.m_value = 650.0;
        auto *t2000 = static_cast<TaxData_T2000 *>(document.AddForm(FORM_T2000));
        QVERIFY(t2000);
        document.CalculateAll();
        // 500 owed less 650 paid gives -150; a refund is kept as a negative balance.
        QCOMPARE(t3s->fld_090.m_value, -150.0);
        // After the recalculation form T2000 carries the plan's name under fld_trust_name.
        QCOMPARE(t2000->fld_trust_name.m_value.m_str, QString("Maple Family Trust"));
        QCOMPARE(document.GetT183()->fld_t3_type.m_value, 9);
        QCOMPARE(document.GetT183()->fld_TN.m_value.m_str, QString("T12345678"));
    }

    void newT3MReturnTakesItsProvincesRate()
    {
        IndividualTaxData document(&m_loader);
        NewReturnData data = calendarYearTrust(QStringLiteral("Maple Reclamation Trust"));
        data.returnKind = FORM_T3M;
        QCOMPARE(document.InitNewReturn(data), 0);
        auto *t3m = dynamic_cast<TaxData_T3M *>(document.GetMainForm());
        QVERIFY(t3m);
        QCOMPARE(document.Forms().size(), size_t(2));
        QCOMPARE(t3m->fld_trust_name.m_value.m_str, QString("Maple Reclamation Trust"));
        QCOMPARE(t3m->fld_trust_iprov.m_value, int(PROV_ON));
        QVERIFY(document.MissingMandatoryForms().isEmpty());
        // With 1000 on this line the tax is 150 plus the province's 11.5 percent, 115, together
        // 265. Less the 300 on fld_010 that leaves the -35 checked below.
        t3m->fld_295.m_value = 1000.0;
        t3m->fld_010.m_value = 300.0;
        document.CalculateAll();
        QCOMPARE(t3m->fld_provRate.m_value, 11.5);
        QCOMPARE(t3m->fld_090.m_value, -35.0);
        // A second round keeps the refund.
        document.CalculateAll();
        QCOMPARE(t3m->fld_090.m_value, -35.0);
        TaxData_T183Trust *t183 = document.GetT183();
        QCOMPARE(t183->fld_t3_type.m_value, 5);
        // Form T183 takes the tax of 265 before the 300 is taken off, not the balance of -35.
        QCOMPARE(t183->fld_t3_other_payable.m_value, 265.0);
        QCOMPARE(t183->fld_trust_prov.m_value, int(PROV_ON));
        QCOMPARE(t183->fld_TN.m_value.m_str, QString("T12345678"));

        // A trust that moves to a province without a table rate keeps no Ontario rate: the
        // validation asks for Manitoba's, which stops the filing until it is typed.
        IndividualTaxData::ValidationMessages messages;
        // The new return has other errors of its own, so their number serves as the base and the
        // checks below look only at the difference.
        const int ontario = document.Validate(0, messages);
        // Asks with count, because reading a missing key with [] would add an empty entry to the
        // messages.
        QVERIFY(!messages.count(FORM_T3M));
        t3m->fld_trust_iprov.m_value = PROV_MB;
        document.CalculateAll();
        // The 11.5 was set for Ontario, so it is taken back to 0 when the province has no rate in
        // the table; fld_190 then holds only the 150 that does not depend on the province.
        QCOMPARE(t3m->fld_provRate.m_value, 0.0);
        QCOMPARE(t3m->fld_190.m_value, 150.0);
        // The map is emptied before each validation, so that the messages counted come from that
        // run alone.
        messages.clear();
        QCOMPARE(document.Validate(0, messages), ontario + 1);
        QCOMPARE(messages[FORM_T3M].size(), size_t(1));
        // A typed rate survives the recalculation: 150 plus 10 percent of 1000 gives 250, and the
        // extra error is gone.
        t3m->fld_provRate.m_value = 10.0;
        document.CalculateAll();
        QCOMPARE(t3m->fld_190.m_value, 250.0);
        messages.clear();
        QCOMPARE(document.Validate(0, messages), ontario);
    }

    // Schedule 1A's gains reach the return only through Schedule 1: adding it brings Schedule 1,
    // and a return that holds it without Schedule 1 (read from a file) is refused for filing.
    void schedule1AComesWithSchedule1()
    {
        QTemporaryDir folder;
        QString const path = folder.filePath(QStringLiteral("gifts.d25"));
        {
            // The document lives only in this block, so the return read back below can get its
            // forms from the file alone.
            IndividualTaxData document(&m_loader);
            document.InitNewReturn(calendarYearTrust());
            QVERIFY(!document.GetFormByID(FORM_SCH1));
            CTaxData_Form *sch1a = document.AddForm(FORM_SCH1A);
            QVERIFY(sch1a);
            CTaxData_Form *sch1 = document.GetFormByID(FORM_SCH1);
            QVERIFY(sch1);
            // Asking for Schedule 1A again gives the form already there and does not bring a
            // second Schedule 1.
            QCOMPARE(document.AddForm(FORM_SCH1A), sch1a);
            QCOMPARE(document.GetFormsByID(FORM_SCH1).size(), size_t(1));
            IndividualTaxData::ValidationMessages messages;
            document.Validate(0, messages);
            QVERIFY(!messages.count(FORM_SCH1A));

            // Removing Schedule 1 does not take Schedule 1A with it, which is how this test gets a
            // file that holds one without the other.
            QCOMPARE(document.RemoveForm(sch1), 0);
            CString message;
            QCOMPARE(document.SaveReturnFile(path, message), 0);
        }
        IndividualTaxData read(&m_loader);
        CString message;
        // Reading accepts such a file and does not add the schedule by itself; only the validation
        // objects.
        QCOMPARE(read.LoadReturnFile(path, message), 0);
        QVERIFY(read.GetFormByID(FORM_SCH1A));
        QVERIFY(!read.GetFormByID(FORM_SCH1));
        IndividualTaxData::ValidationMessages messages;
        read.Validate(0, messages);
        QCOMPARE(messages[FORM_SCH1A].size(), size_t(1));
        // The comma matters: "Schedule 1A" does not contain "Schedule 1,", so the message has to
        // name Schedule 1 itself.
        QVERIFY2(messages[FORM_SCH1A].front().m_str.contains(QLatin1String("Schedule 1,")),
                 qPrintable(messages[FORM_SCH1A].front().m_str));
    }

    void newT3ATHReturnIsTheAthletes()
    {
        IndividualTaxData document(&m_loader);
        NewReturnData data = calendarYearTrust(QStringLiteral("Doe"));
        data.returnKind = FORM_T3ATH;
        QCOMPARE(document.InitNewReturn(data), 0);
        auto *athlete = dynamic_cast<TaxData_T3ATH_Ind *>(document.GetMainForm());
        QVERIFY(athlete);
        QCOMPARE(document.Forms().size(), size_t(2));
        // The name given for the new return becomes the athlete's last name; the first name is
        // typed separately below.
        QCOMPARE(athlete->fld_lname.m_value.m_str, QString("Doe"));
        QCOMPARE(athlete->fld_trust_iprov.m_value, int(PROV_ON));
        QVERIFY(document.MissingMandatoryForms().isEmpty());
        athlete->fld_fname.m_value = "Jane";
        athlete->fld_line1.m_value = 600.0;
        athlete->fld_line2.m_value = 300.0;
        document.CalculateAll();
        QCOMPARE(athlete->fld_190.m_value, 600.0);
        TaxData_T183Trust *t183 = document.GetT183();
        QCOMPARE(t183->fld_t3_type.m_value, 2);
        // The recalculation joins first and last name with a space for form T183.
        QCOMPARE(t183->fld_athlete_name.m_value.m_str, QString("Jane Doe"));
        QCOMPARE(t183->fld_t3_other_payable.m_value, 600.0);
        QCOMPARE(t183->fld_TN.m_value.m_str, QString("T12345678"));

        // With form T2000 its balance is the tax on agreements to acquire shares; without it again,
        // line 241 is the preparer's.
        auto *t2000 = static_cast<TaxData_T2000 *>(document.AddForm(FORM_T2000));
        QVERIFY(t2000);
        // The balance of 150 checked below equals one percent of 25000, which is 250, less the 100
        // paid on account. It lifts fld_190 from 600 to 750.
        t2000->fld_B_1.m_value = 25000.0;
        t2000->fld_PayOnAcct.m_value = 100.0;
        document.CalculateAll();
        QCOMPARE(athlete->fld_241.m_value, 150.0);
        QCOMPARE(athlete->fld_190.m_value, 750.0);
        // The mark shows that the recalculation owns the line for as long as form T2000 is in the
        // return.
        QVERIFY(athlete->fld_241.m_setByRecalc);
        document.RemoveForm(t2000);
        // Removing the form is not enough: the mark is checked after another recalculation.
        document.CalculateAll();
        QVERIFY(!athlete->fld_241.m_setByRecalc);
        QCOMPARE(athlete->fld_140.m_value, 150.0);
    }

    void singleFormsAreNotDuplicated()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // For a form that a return holds once, AddForm hands back the existing object, so the
        // pointers must be equal and the number of forms stays at four.
        CTaxData_Form *t183 = document.GetT183();
        QCOMPARE(document.AddForm(FORM_T183TRUST), t183);
        QCOMPARE(document.GetOrCreateForm(FORM_T183TRUST), t183);
        QCOMPARE(document.AddForm(FORM_T3RET), static_cast<CTaxData_Form *>(document.GetT3Ret()));
        QCOMPARE(document.AddForm(FORM_NA), nullptr);
        // GLOBAL_FORMS_COUNT is the first number past the valid ids; like FORM_NA it gives null
        // and adds nothing.
        QCOMPARE(document.AddForm(static_cast<ENUMTYPE_FORM>(GLOBAL_FORMS_COUNT)), nullptr);
        CTaxData_Form *sch11 = document.GetFormByID(FORM_SCH11);
        QCOMPARE(document.AddForm(FORM_SCH11), sch11);
        QCOMPARE(document.Forms().size(), size_t(4));
        // A form a return may hold for every country is added each time.
        CTaxData_Form *firstCountry = document.AddForm(FORM_FFT);
        QVERIFY(firstCountry && document.AddForm(FORM_FFT) != firstCountry);
        QCOMPARE(document.GetFormsByID(FORM_FFT).size(), size_t(2));

        QCOMPARE(document.RemoveForm(t183), 0);
        // The lookups answer with null or an empty list once the form is gone, so callers must
        // test the result.
        QCOMPARE(document.GetT183(), nullptr);
        QCOMPARE(document.GetFormsByID(FORM_T183TRUST).size(), size_t(0));
        // The kind of a return is that of its main form, so without that form it falls back to
        // FORM_NA.
        QCOMPARE(document.RemoveForm(document.GetT3Ret()), 0);
        QCOMPARE(document.GetReturnKind(), FORM_NA);
    }

    void notesTakeTheGivenOrTheNextId()
    {
        IndividualTaxData document(&m_loader);
        // Called without an id, it starts at 1 in an empty return. The next calls ask for 5, which
        // is free, then 0, which means the next id, then 5 again, and the result is 1, 5, 6, 7.
        TaxData_TaxNote *first = document.AddTaxNote();
        document.AddTaxNote(5);
        document.AddTaxNote(0);
        document.AddTaxNote(5); // taken: the next id instead
        QCOMPARE(document.Notes().size(), size_t(4));
        QCOMPARE(document.Notes()[0].id, 1);
        QCOMPARE(document.Notes()[0].note, first);
        QCOMPARE(document.Notes()[1].id, 5);
        QCOMPARE(document.Notes()[2].id, 6);
        QCOMPARE(document.Notes()[3].id, 7);
        QCOMPARE(document.RemoveTaxNote(5), 0);
        // An id that no note has gives -1 and changes nothing.
        QCOMPARE(document.RemoveTaxNote(5), -1);
        // The next id is one above the highest, 7 + 1 = 8; the 5 that was just freed is not used
        // again.
        TaxData_TaxNote *added = document.AddTaxNote(0);
        QCOMPARE(document.Notes().back().note, added);
        QCOMPARE(document.Notes().back().id, 8);

        // The ids taken travel with copies, swaps and clearing.
        IndividualTaxData copy(document);
        // The copy already holds a note 8, so the request falls back to the next id, 9.
        TaxData_TaxNote *copied = copy.AddTaxNote(8);
        QCOMPARE(copy.Notes().back().note, copied);
        QCOMPARE(copy.Notes().back().id, 9);
        QCOMPARE(copy.RemoveTaxNote(9), 0);
        QCOMPARE(copy.RemoveTaxNote(8), 0);
        copy.AddTaxNote(0); // the highest left is 7
        QCOMPARE(copy.Notes().back().id, 8);
        // Assigning an empty return replaces the notes and their ids alike, so 5 is free again.
        document = IndividualTaxData(&m_loader);
        QVERIFY(document.Notes().empty());
        document.AddTaxNote(5);
        QCOMPARE(document.Notes().back().id, 5);
        // After clearing, the numbering starts over at 1 although a note 5 was there before.
        document.RemoveAll();
        document.AddTaxNote(0);
        QCOMPARE(document.Notes().back().id, 1);
    }

    void copyIsEqualAndIndependent()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // Fills a form field and a note, so that the comparison below covers both.
        document.GetT3Ret()->fld_other_1.m_value = 1234.5;
        document.AddTaxNote(3)->box_name.m_value = "Rent";

        IndividualTaxData copy(document);
        // Both operators are used across this test, since each must agree with the other on equal
        // returns.
        QVERIFY(!(copy != document));
        // The copy has a main form of its own; otherwise the writes below would change both
        // returns.
        QVERIFY(copy.GetT3Ret() != document.GetT3Ret());
        QCOMPARE(copy.Notes().front().id, 3);

        // The difference of 0.005 does not make the returns unequal, while the 1000.0 written next
        // does.
        copy.GetT3Ret()->fld_other_1.m_value = 1234.505; // below the amounts' tolerance
        QVERIFY(copy == document);
        copy.GetT3Ret()->fld_other_1.m_value = 1000.0;
        QVERIFY(copy != document);
        QCOMPARE(document.GetT3Ret()->fld_other_1.m_value, 1234.5);

        // Assigning over a changed copy makes it equal again. The steps below use this to start
        // each difference from a clean state.
        copy = document;
        QVERIFY(copy == document);
        copy.Notes().front().note->box_name.m_value = "Lease";
        QVERIFY(copy != document);
        copy = document;
        // An added note alone, even an empty one, makes the returns differ, and so does a missing
        // form below.
        copy.AddTaxNote();
        QVERIFY(copy != document);
        copy = document;
        copy.RemoveForm(copy.GetT183());
        QVERIFY(copy != document);
    }

    void walksVisitInOrderAndStopWhenAsked()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // A limit of 100 is far above the four forms, so this walk runs to its end.
        CountingFormVisitor all(100);
        QCOMPARE(document.EnumTaxForms(all), 4);
        // The order is that of the document's list: the main form, form T183, then the mandatory
        // schedules.
        QCOMPARE(all.ids, (std::vector<int>{FORM_T3RET, FORM_T183TRUST, FORM_SCH11, FORM_SCH12}));
        CountingFormVisitor first(1);
        // The result counts the visited forms, including the one at which the visitor asked to
        // stop.
        QCOMPARE(document.EnumTaxForms(first), 1);
    }

    void fieldsByNumberAndResults()
    {
        IndividualTaxData document(&m_loader);
        CString text;
        double value = 0.0;
        // Without a main form there is nothing to look in, and 99 is the answer for whatever
        // cannot be given.
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T3RET, 101, text, value), 99);
        QCOMPARE(document.GetTaxReturnResult(text), 99);

        document.InitNewReturn(calendarYearTrust());
        document.GetT3Ret()->fld_RefDue.m_value = -250.75;
        // Numbers 101 and 102 answer through the text, 105 through the value; one pair of
        // variables serves all the calls.
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T3RET, 101, text, value), 0);
        QCOMPARE(text.m_str, QString("Maple Family Trust"));
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T3RET, 102, text, value), 0);
        QCOMPARE(text.m_str, QString("T12345678"));
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T3RET, 105, text, value), 0);
        QCOMPARE(value, -250.75);
        // A number that the form does not answer gives 99, and so does a form that the return does
        // not hold.
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T3RET, 103, text, value), 99);
        QCOMPARE(document.GetFormDataByFieldNum(FORM_SCH1, 101, text, value), 99);
        // A provincial form without its plug-in answers nothing.
        QCOMPARE(document.GetFormDataByFieldNum(FORM_ON_TAX, 1, text, value), 99);

        document.GetT183()->fld_controlnum.m_value = "ABC123";
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T183TRUST, 10010, text, value), 0);
        // The answer puts 25 in front of the stored control number.
        QCOMPARE(text.m_str, QString("25ABC123"));
        // The two numbers are opposites: 10002 is refused for reading but can be set, while 10010
        // can be read but not set.
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T183TRUST, 10002, text, value), 99);
        QCOMPARE(document.SetFormDataByFieldNum(FORM_T183TRUST, 10002, "REQ-77"), 0);
        QCOMPARE(document.GetT183()->fld_ws_ESignedReturnReqID.m_value.m_str, QString("REQ-77"));
        QCOMPARE(document.SetFormDataByFieldNum(FORM_T183TRUST, 10010, "x"), 99);
        // A number is tied to its form: 10002 belongs to form T183 and is refused for the trust
        // return.
        QCOMPARE(document.SetFormDataByFieldNum(FORM_T3RET, 10002, "x"), 99);
        document.RemoveForm(document.GetT183());
        QCOMPARE(document.GetFormDataByFieldNum(FORM_T183TRUST, 10010, text, value), 99);
        // Without form T183 both reading and setting are refused, and setting does not create the
        // form.
        QCOMPARE(document.SetFormDataByFieldNum(FORM_T183TRUST, 10002, "x"), 99);

        QCOMPARE(document.GetDefaultFileName().m_str, QString("MapleFamilyTrust"));
        document.GetT3Ret()->fld_trust_name.m_value = "../A/B: Trust";
        // Dots, slashes, the colon and the space are dropped, so a trust's name cannot lead the
        // file into another folder.
        QCOMPARE(document.GetDefaultFileName().m_str, QString("ABTrust"));
    }

    void filingStatusGoesToTheMainForm()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // The document takes the status, the time and the confirmation code together and hands
        // them to the main form, where the checks look for them.
        document.setCIFStatus(1, "2026-03-01 10:00:00", "CONF123");
        QCOMPARE(document.GetT3Ret()->fld_ws_FileStatus.m_value, 1);
        QCOMPARE(document.GetT3Ret()->fld_ws_ConfirmCode.m_value.m_str, QString("CONF123"));
    }

    // Qt Test runs this function first and then the test of the same name without the suffix, once
    // for each row.
    void investmentSchedulesRollForward_data()
    {
        QTest::addColumn<bool>("keepAllForms");
        QTest::addColumn<bool>("copyAmounts");
        QTest::newRow("as the form table says") << false << false;
        QTest::newRow("every form kept") << true << false;
        QTest::newRow("every form and amount kept") << true << true;
    }
    void investmentSchedulesRollForward()
    {
        QFETCH(bool, keepAllForms);
        QFETCH(bool, copyAmounts);
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // AddForm returns the base class, so the cast must name the class that the id stands for.
        static_cast<TaxData_Sch8 *>(document.AddForm(FORM_SCH8))->fld_8160.m_value = 10.0;
        auto *sch9 = static_cast<TaxData_Sch9 *>(document.AddForm(FORM_SCH9));
        sch9->fld_9211.m_value = 20.0;
        // A choice and, further down, a text are filled beside the amounts, because the two are
        // carried over by another rule.
        sch9->fld_9005.m_value = 1;
        auto *sch10 = static_cast<TaxData_Sch10 *>(document.AddForm(FORM_SCH10));
        sch10->fld_10300.m_value = 30.0;
        sch10->fld_10200.m_value = "RN1234567";

        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bKeepAllForms = keepAllForms;
        param.bCopyAllOldData = copyAmounts;
        document.ChangeToNewYearData(param);

        // Schedule 8 always comes along; its amounts are cleared unless kept.
        auto *sch8 = static_cast<TaxData_Sch8 *>(document.GetFormByID(FORM_SCH8));
        QVERIFY(sch8);
        QCOMPARE(sch8->fld_8160.m_value, copyAmounts ? 10.0 : 0.0);
        sch9 = static_cast<TaxData_Sch9 *>(document.GetFormByID(FORM_SCH9));
        sch10 = static_cast<TaxData_Sch10 *>(document.GetFormByID(FORM_SCH10));
        // Schedules 9 and 10 come along only when every form is kept, so their presence must equal
        // the parameter.
        QCOMPARE(sch9 != nullptr, keepAllForms);
        QCOMPARE(sch10 != nullptr, keepAllForms);
        // The remaining checks read both schedules, which are null in this row.
        if (!keepAllForms)
            return;
        QCOMPARE(sch9->fld_9211.m_value, copyAmounts ? 20.0 : 0.0);
        // The choice stays at 1 and the text below stays too, even in the row where the amounts go
        // to 0.
        QCOMPARE(sch9->fld_9005.m_value, 1);
        QCOMPARE(sch10->fld_10300.m_value, copyAmounts ? 30.0 : 0.0);
        QCOMPARE(sch10->fld_10200.m_value.m_str, QStringLiteral("RN1234567"));
    }

    void creditFormsComeFromTheFactory()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // The class is checked here with dynamic_cast. Other tests static_cast the forms of these
        // ids, which is right only as long as AddForm makes exactly these classes.
        QVERIFY(dynamic_cast<TaxData_T2038New *>(document.AddForm(FORM_T2038)));
        QVERIFY(dynamic_cast<TaxData_T1098 *>(document.AddForm(FORM_T1098)));
        QVERIFY(dynamic_cast<TaxData_T2043 *>(document.AddForm(FORM_T2043)));
        QVERIFY(dynamic_cast<TaxData_T184 *>(document.AddForm(FORM_T184)));
    }

    void federalTaxFormsRollForward_data()
    {
        QTest::addColumn<bool>("keepAllForms");
        QTest::newRow("as the form table says") << false;
        QTest::newRow("every form kept") << true;
    }
    void federalTaxFormsRollForward()
    {
        QFETCH(bool, keepAllForms);
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // Schedule 11 is already there from InitNewReturn; the other forms in this test have to be
        // added.
        static_cast<TaxData_Sch11 *>(document.GetFormByID(FORM_SCH11))->fld_11191.m_value = 500.0;
        static_cast<TaxData_Sch11A *>(document.AddForm(FORM_SCH11A))->fld_11126.m_value = 100.0;
        static_cast<TaxData_CHRTS_SIFT *>(document.AddForm(FORM_SIFT))->fld_473.m_value = 10.0;
        auto *credit = static_cast<TaxData_ForeignTaxCredit *>(document.AddForm(FORM_FFT));
        credit->fld_Country.m_value = "France";
        credit->fld_22091.m_value = 40.0;
        static_cast<TaxData_T2038New *>(document.AddForm(FORM_T2038))->fld_col_1.m_value = 50.0;
        auto *t1098 = static_cast<TaxData_T1098 *>(document.AddForm(FORM_T1098));
        t1098->fld_cap_cost_1.m_value = 60.0;
        t1098->fld_trustee_name.m_value = "A. Trustee";
        static_cast<TaxData_T2043 *>(document.AddForm(FORM_T2043))->fld_67063.m_value = 70.0;
        static_cast<TaxData_T184 *>(document.AddForm(FORM_T184))->fld_84001.m_value = 80.0;

        STRUCT_IMPORT_LASTYEAR_PARAM param;
        // Only the forms' own survival varies here; the amounts are left to the parameter's
        // default, under which they are cleared.
        param.bKeepAllForms = keepAllForms;
        document.ChangeToNewYearData(param);

        // Schedule 11 is every trust return's, with last year's amounts cleared; the others come
        // along only when every form is kept, with their amounts cleared and the country kept.
        auto *sch11 = static_cast<TaxData_Sch11 *>(document.GetFormByID(FORM_SCH11));
        QVERIFY(sch11);
        QCOMPARE(sch11->fld_11191.m_value, 0.0);
        QCOMPARE(document.GetFormByID(FORM_SCH11A) != nullptr, keepAllForms);
        QCOMPARE(document.GetFormByID(FORM_SIFT) != nullptr, keepAllForms);
        // This form can be there several times, so its number is checked instead of mere presence.
        QCOMPARE(document.GetFormsByID(FORM_FFT).size(), size_t(keepAllForms ? 1 : 0));
        QCOMPARE(document.GetFormByID(FORM_T2038) != nullptr, keepAllForms);
        QCOMPARE(document.GetFormByID(FORM_T1098) != nullptr, keepAllForms);
        QCOMPARE(document.GetFormByID(FORM_T2043) != nullptr, keepAllForms);
        QCOMPARE(document.GetFormByID(FORM_T184) != nullptr, keepAllForms);
        if (!keepAllForms)
            return;
        // Amounts fall to 0, while the trustee's name and the country, being texts, stay.
        QCOMPARE(static_cast<TaxData_T2038New *>(document.GetFormByID(FORM_T2038))->fld_col_1.m_value, 0.0);
        t1098 = static_cast<TaxData_T1098 *>(document.GetFormByID(FORM_T1098));
        QCOMPARE(t1098->fld_cap_cost_1.m_value, 0.0);
        QCOMPARE(t1098->fld_trustee_name.m_value.m_str, QStringLiteral("A. Trustee"));
        credit = static_cast<TaxData_ForeignTaxCredit *>(document.GetFormByID(FORM_FFT));
        QCOMPARE(credit->fld_Country.m_value.m_str, QStringLiteral("France"));
        QCOMPARE(credit->fld_22091.m_value, 0.0);
    }

    void schedule15RollsForwardTheEntitiesStillAssociated()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        auto *main = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15));
        // With 0 here the entity does not reach the new year. The main schedule itself stays, with
        // the entity's name emptied and the extra beneficiaries' text kept.
        main->fld_associationEnd.m_value = 0;
        main->fld_entityName.m_value = "Gone Ltd";
        main->fld_beneExtra_1.m_value = "Unborn children";
        // One Part B for each state of the field. The value goes into the name, so the list at the
        // end tells which ones were kept: 1 and -1, not 0.
        for (int end : {0, 1, -1}) {
            auto *partB = static_cast<TaxData_Sch15 *>(document.AddForm(FORM_SCH15_PARTB));
            partB->fld_associationEnd.m_value = end;
            partB->fld_entityName.m_value = QStringLiteral("Entity %1").arg(end);
            // Set to 0 so that the 1 found after the change of year can only come from the roll
            // forward.
            partB->fld_bFirstYear.m_value = 0;
        }

        document.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        main = static_cast<TaxData_Sch15 *>(document.GetFormByID(FORM_SCH15));
        QVERIFY(main);
        // The schedule is kept but its entity's association had ended, so its name must be empty.
        QVERIFY(main->fld_entityName.m_value.IsEmpty());
        QCOMPARE(main->fld_beneExtra_1.m_value.m_str, QString("Unborn children"));
        QStringList kept;
        for (CTaxData_Form *form : document.GetFormsByID(FORM_SCH15_PARTB)) {
            auto *partB = static_cast<TaxData_Sch15 *>(form);
            kept << partB->fld_entityName.m_value.m_str;
            QCOMPARE(partB->fld_bFirstYear.m_value, 1);
            QCOMPARE(partB->fld_partBAddOrMod.m_value, -1);
        }
        // Compares the order as well: the kept entities stay in the order in which they were
        // added.
        QCOMPARE(kept, (QStringList{"Entity 1", "Entity -1"}));
    }

    void validationKeepsMessagesUnderTheFormId()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        IndividualTaxData::ValidationMessages messages;
        const int errors = document.Validate(0, messages);
        int kept = 0;
        for (auto const &entry : messages) {
            // A form without errors has no entry at all, rather than an empty list.
            QVERIFY(!entry.second.empty());
            kept += static_cast<int>(entry.second.size());
        }
        // The returned number is the sum of the messages under all keys, so none is counted
        // without being kept.
        QCOMPARE(kept, errors);
        QVERIFY(errors > 0); // a new return lacks much of its identification
        QVERIFY(messages.count(FORM_T3RET));
    }

    void slipMessagesAreKeptApartFromTheForms()
    {
        IndividualTaxData document(&m_loader);
        document.InitNewReturn(calendarYearTrust());
        // Slip type 6 is also the id of a form, type 1 that of the trust return.
        auto *t3 = static_cast<TaxData_Slip_T3 *>(document.AddSlip(SLIP_T3, IndividualTaxData::kReceivedSlip));
        // This amount alone gives one message; the two boxes of the T5 below give two.
        t3->box_49.m_value = 100.0;
        auto *t5 = static_cast<TaxData_Slip_T5 *>(document.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip));
        t5->box_10.m_value = 10.0;
        t5->box_24.m_value = 10.0;
        IndividualTaxData::ValidationMessages withSlips;
        const int errors = document.Validate(0, withSlips);

        IndividualTaxData::ValidationMessages formsOnly;
        // The same document is validated again without the slips, so what differs between the two
        // runs comes from them.
        document.RemoveSlip(t3);
        document.RemoveSlip(t5);
        // Three messages fewer, one of the T3 and two of the T5, but only two keys fewer, since
        // messages are grouped by slip type.
        QCOMPARE(document.Validate(0, formsOnly), errors - 3);
        QCOMPARE(withSlips.size(), formsOnly.size() + 2);
        // The slips must leave the messages of every form as they were; at() throws if a form's
        // key is missing.
        for (auto const &entry : formsOnly)
            QCOMPARE(withSlips.at(entry.first).size(), entry.second.size());
        const int t3Key = IndividualTaxData::SlipMessagesKey(SLIP_T3);
        const int t5Key = IndividualTaxData::SlipMessagesKey(SLIP_T5);
        QCOMPARE(withSlips.at(t3Key).size(), size_t(1));
        QCOMPARE(withSlips.at(t5Key).size(), size_t(2));
        // Turns a key back into its slip type, and gives -1 for a key that is a form's id.
        QCOMPARE(IndividualTaxData::SlipTypeOfMessagesKey(t3Key), int(SLIP_T3));
        QCOMPARE(IndividualTaxData::SlipTypeOfMessagesKey(FORM_T3RET), -1);
        // Slip keys lie at or above the number of form ids, so they cannot meet the id of a form.
        QVERIFY(t3Key >= GLOBAL_FORMS_COUNT);
    }
};

TAVREL_TEST_GUILESS_MAIN(TestReturnDocument)
#include "tst_returndocument.moc"
