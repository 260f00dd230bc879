// The recalculation with its shortcuts (the journal of changes instead of copies of every value,
// the correction only of what changed, the fill of the issued slips only from changed sources)
// gives what it gives without them: every value and every mark of the benchmark's typical and
// large returns, and the number of rounds, after the first recalculation, after edits of every
// kind and at steady state.
#include "../../bench/BenchReturns.h"

#include "FieldChanges.h"
#include "WSBaseData.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Seventeen significant digits tell any two different doubles apart, so 0.1 + 0.2 and 0.3 give
// different texts. A field type without a case gives an empty text and takes part in the
// comparison only through its name and mark.
QString valueText(CField &field)
{
    switch (field.getFieldType()) {
    case FIELD_TYPE_FLOAT: {
        // Negative zero, which the number's text does not show, is told apart too.
        double const value = static_cast<CFloatField &>(field).m_value;
        return value == 0.0 && std::signbit(value) ? QStringLiteral("-0") : QString::number(value, 'g', 17);
    }
    case FIELD_TYPE_INT:
        return QString::number(static_cast<CIntField &>(field).m_value);
    case FIELD_TYPE_BOOL:
        return QString::number(static_cast<CBoolField &>(field).m_value);
    case FIELD_TYPE_STRING:
        // The quotes make leading and trailing spaces visible in a failure message, and an empty
        // text shows as a pair of quotes.
        return QLatin1Char('"') + static_cast<CStringField &>(field).m_value.m_str + QLatin1Char('"');
    case FIELD_TYPE_DATE:
        return static_cast<CDateField &>(field).m_value.toString(Qt::ISODate);
    case FIELD_TYPE_DATETIME:
        // Made at "now": the two returns may have been built a second apart.
        return QString();
    }
    return QString();
}

// Writes one line for a field, such as "0:5 box_10* 12.5", where the star stands for a value the
// recalculation set. All four parts go to a single arg call, so a "%1" inside a text is not taken
// for a place to fill.
void appendFields(QStringList &lines, QString const &object, std::vector<CField *> const &fields)
{
    for (CField *field : fields) {
        if (field)
            lines << QStringLiteral("%1 %2%3 %4")
                         .arg(object, QString::fromStdString(field->m_name), field->m_setByRecalc ? "*" : "",
                              valueText(*field));
    }
}

// Every value of the return, with the mark of each line the recalculation set.
QStringList everyValue(IndividualTaxData &document)
{
    QStringList lines;
    // One running number covers forms, slips and notes, so two objects with the same form id still
    // get different names and a changed order shows up as a difference.
    int index = 0;
    auto object = [&](CTaxData_Form *form) {
        const QString name = QStringLiteral("%1:%2").arg(index++).arg(form->m_formID);
        appendFields(lines, name, form->m_vecFields);
        for (CWSBaseData *record : form->m_listSubRecords)
            appendFields(lines, name + QStringLiteral(" record"), record->m_vecFields);
        // The further equity entries of Schedule 1 are reached through members() and written here
        // with their position; these lines carry no recalculation mark.
        if (auto *sch1 = dynamic_cast<TaxData_Sch1 *>(form)) {
            for (int i = 0; i < sch1->moreEquityEntryCount(); ++i) {
                for (auto const &member : sch1->moreEquityEntry(i).members())
                    lines << QStringLiteral("%1 entry %2 %3 %4").arg(name).arg(i).arg(member.first, valueText(*member.second));
            }
        }
    };
    for (auto const *list : {&document.Forms(), &document.Slips(), &document.IssuedSlips()}) {
        for (CTaxData_Form *form : *list)
            object(form);
    }
    for (IndividualTaxData::NoteEntry const &entry : document.Notes())
        object(entry.note);
    // The last line holds the course of the recalculation itself: equal values reached in another
    // number of rounds still count as a difference.
    lines << QStringLiteral("rounds %1 settled %2").arg(document.RecalculationRounds()).arg(document.RecalculationSettled());
    return lines;
}

// Sets the shortcuts while it lives.
struct Shortcuts {
    // The switch belongs to no single return, so whatever runs while this object lives runs
    // without shortcuts, whichever return it works on. Keep the work of the fast return outside
    // its scope.
    explicit Shortcuts(bool on) { FieldChanges::setShortcutsEnabled(on); }
    // Turns the shortcuts on instead of restoring an earlier state, so these scopes must not be
    // nested.
    ~Shortcuts() { FieldChanges::setShortcutsEnabled(true); }
};

using Edit = std::function<void(IndividualTaxData &)>;

// Takes the first float field whose name starts with "box_", or else the last field of the form,
// which must then be a float field because the cast does not check it.
CFloatField &firstAmount(CTaxData_Form &form)
{
    for (CField *field : form.m_vecFields) {
        if (field->getFieldType() == FIELD_TYPE_FLOAT && field->m_name.rfind("box_", 0) == 0)
            return static_cast<CFloatField &>(*field);
    }
    return static_cast<CFloatField &>(*form.m_vecFields.back());
}

// The cast is unchecked: the caller has to name the class that belongs to the id. The result is
// null when the return holds no such form.
template <class Form>
Form *first(IndividualTaxData &document, ENUMTYPE_FORM id)
{
    return static_cast<Form *>(document.GetFormByID(id));
}

} // namespace

// Builds the same return twice, once with and once without the shortcuts, puts both through the
// same edits and compares them after every recalculation.
class TestRecalcShortcuts : public QObject
{
    Q_OBJECT

private:
    // Both returns share this loader, so they see the same plug-ins. They are locals of the test
    // and are gone before it is.
    std::unique_ptr<CProvPluginLoader> m_loader;

private slots:
    void initTestCase() { m_loader = std::make_unique<CProvPluginLoader>(QStringLiteral(TAVREL_PROGRAM_PLUGIN_DIR)); }

    void sameResultsWithoutShortcuts_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("typical return") << 0;
        QTest::newRow("large return") << 1;
    }

    void sameResultsWithoutShortcuts()
    {
        // 0 or 1 from the data rows, handed on to buildReturnOfSize.
        QFETCH(int, size);
        IndividualTaxData fast(m_loader.get());
        IndividualTaxData slow(m_loader.get());
        buildReturnOfSize(fast, size);
        {
            // The building is inside the scope as well, so that the slow return is filled, edited
            // and recalculated without shortcuts.
            Shortcuts off(false);
            buildReturnOfSize(slow, size);
        }
        // The slow return gives the expected lines. A failed check in here leaves only this
        // lambda, which is why the callers ask currentTestFailed() after each call.
        auto recalculateBoth = [&](QString const &step) {
            {
                Shortcuts off(false);
                slow.CalculateAll();
            }
            fast.CalculateAll();
            const QStringList expected = everyValue(slow);
            const QStringList actual = everyValue(fast);
            // Equal sizes come first, because the loop below reads both lists by the same index.
            QCOMPARE(actual.size(), expected.size());
            for (int i = 0; i < actual.size(); ++i)
                QVERIFY2(actual[i] == expected[i], qPrintable(step + QStringLiteral(": ") + actual[i] + QStringLiteral(" instead of ") + expected[i]));
        };
        recalculateBoth(QStringLiteral("built"));
        if (QTest::currentTestFailed())
            return;

        // The edits build on each other: each starts from the return the earlier ones left, so
        // their order matters.
        const std::vector<std::pair<char const *, Edit>> edits = {
            {"a received slip's amount", [](IndividualTaxData &d) { firstAmount(*d.Slips().front()).m_value += 123.45; }},
            {"the last received slip's amount", [](IndividualTaxData &d) { firstAmount(*d.Slips().back()) = 77.777; }},
            {"Schedule 9's allocation", [](IndividualTaxData &d) { first<TaxData_Sch9>(d, FORM_SCH9)->fld_9231.m_value = 1234.5; }},
            {"an issued slip's share",
             [](IndividualTaxData &d) {
                 // Only the first T3 slip is changed, which leaves the other issued slips with
                 // unchanged sources.
                 for (CTaxData_Form *slip : d.IssuedSlips()) {
                     if (auto *t3 = dynamic_cast<TaxData_Slip_T3_Issuing *>(slip)) {
                         t3->box_bUsePcnt.m_value = 1;
                         t3->box_Pcnt.m_value = 150.0; // above 100: the fill caps it
                         break;
                     }
                 }
             }},
            {"texts with runs of spaces",
             [](IndividualTaxData &d) {
                 d.GetT3Ret()->fld_trust_name.m_value = CString(QStringLiteral("  Cedar    and  Pine   Trust "));
                 if (auto *sch15 = first<TaxData_Sch15>(d, FORM_SCH15))
                     sch15->fld_lastName.m_value = CString(QStringLiteral("Bench      mark"));
             }},
            {"a negative amount on a line that takes none", [](IndividualTaxData &d) { d.GetT3Ret()->fld_other_1.m_value = -250.0; }},
            {"an amount back to what it was", [](IndividualTaxData &d) { d.GetT3Ret()->fld_other_1.m_value = 12000.0; }},
            {"a slip added", [](IndividualTaxData &d) { firstAmount(*d.AddSlip(SLIP_T5, IndividualTaxData::kReceivedSlip)) = 500.0; }},
            {"an issued slip removed",
             [](IndividualTaxData &d) {
                 if (!d.IssuedSlips().empty())
                     d.RemoveSlip(d.IssuedSlips().front());
             }},
            {"an amount on an empty row of Schedule 1",
             [](IndividualTaxData &d) {
                 auto *sch1 = first<TaxData_Sch1>(d, FORM_SCH1);
                 sch1->fld_ws_SmCorp_disposition_4.m_value = 880.0;
                 sch1->fld_ws_SmCorp_costbase_4.m_value = 1000.0; // a loss
             }},
            {"the row emptied again",
             [](IndividualTaxData &d) {
                 auto *sch1 = first<TaxData_Sch1>(d, FORM_SCH1);
                 // -0.0 == 0.0 is true in C++, so a plain comparison takes the two for the same
                 // value, while valueText writes "-0" for one and "0" for the other.
                 sch1->fld_ws_SmCorp_disposition_4.m_value = -0.0;
                 sch1->fld_ws_SmCorp_costbase_4.m_value = 0.0;
             }},
            {"an empty row's computed gain not at 0",
             [](IndividualTaxData &d) { first<TaxData_Sch1>(d, FORM_SCH1)->fld_ws_SmCorp_gain_4.m_value = 5.0; }},
            {"empty rows' computed amounts at -0",
             [](IndividualTaxData &d) {
                 auto *sch1 = first<TaxData_Sch1>(d, FORM_SCH1);
                 sch1->fld_SmCorp_disposition_percent_4.m_value = -0.0;
                 sch1->fld_ws_NonQ_gain_2.m_value = -0.0;
             }},
            {"a text stored anew with the same characters, and one with a run of spaces",
             [](IndividualTaxData &d) {
                 TaxData_T3Ret *t3 = d.GetT3Ret();
                 // Made from the bare character pointer, the string copies its characters to a new
                 // buffer: the text is equal but its storage is not shared with the old one.
                 t3->fld_trust_name.m_value = CString(QString(t3->fld_trust_name.m_value.m_str.data()));
                 t3->fld_trustee_city.m_value = CString(QStringLiteral("  North    Bay"));
             }},
            {"a form added", [](IndividualTaxData &d) { d.AddForm(FORM_SCH7); }},
            {"nothing", [](IndividualTaxData &) {}},
        };
        // The last edit does nothing, so its round compares two recalculations of returns that
        // were just recalculated.
        for (auto const &edit : edits) {
            {
                Shortcuts off(false);
                edit.second(slow);
            }
            edit.second(fast);
            recalculateBoth(QLatin1String(edit.first));
            // Stops at the first differing step, since later ones would only repeat the
            // difference.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(TestRecalcShortcuts)
#include "tst_recalcshortcuts.moc"
