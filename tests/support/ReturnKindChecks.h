#pragma once

// Helpers of the tests of a return kind's main form: entries typed by name, the recalculation of
// the return alone, amounts read back by name and the filing request. Header only:
//
//     #include "../support/ReturnKindChecks.h"

#include "t3ret/TaxData_T3Base.h"

#include "FormChecks.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <nlohmann/json.hpp>

namespace returnchecks {

// Entries as "name=value" pairs separated by blanks: amounts, or integers for choice fields.
inline void enter(CTaxData_Form &form, QString const &entries)
{
    for (QString const &entry : entries.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        CField *field = formField(form, entry.section(QLatin1Char('='), 0, 0).toStdString());
        QVERIFY2(field, qPrintable(entry));
        QString const value = entry.section(QLatin1Char('='), 1);
        if (field->getFieldType() == FIELD_TYPE_FLOAT)
            static_cast<CFloatField *>(field)->m_value = value.toDouble();
        else
            static_cast<CIntField *>(field)->m_value = value.toInt();
    }
}

// A recalculation of the return alone: the correction step, then the calculation.
inline void recalculate(TaxData_T3Base &form, TaxData_T2000 *t2000 = nullptr)
{
    form.ValidateAndCorrect();
    form.Calculate(t2000);
}

// The amounts of the named fields as "name=value" pairs, two decimals. The names may come as such
// pairs themselves (the expected ones), whose values are left aside.
inline QString amounts(CTaxData_Form &form, QString const &names)
{
    QStringList parts;
    for (QString const &entry : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString const name = entry.section(QLatin1Char('='), 0, 0);
        auto *field = dynamic_cast<CFloatField *>(formField(form, name.toStdString()));
        parts << name + QLatin1Char('=') + (field ? QString::number(field->m_value, 'f', 2) : QStringLiteral("?"));
    }
    return parts.join(QLatin1Char(' '));
}

// The account number is kept as given, and the tax year is the calendar year 2025 whatever
// period is asked.
inline void checkNumberAndCalendarYear(TaxData_T3Base &form)
{
    CString text;
    QCOMPARE(form.setTrustNumber(CString("T12345678")), 1);
    QCOMPARE(form.getTrustNumber(text), 1);
    QCOMPARE(text.m_str, QStringLiteral("T12345678"));
    QCOMPARE(form.setTaxYearStartEnd(QDate(2025, 4, 1), QDate(2026, 3, 31)), 1);
    QDate start;
    QDate end;
    QCOMPARE(form.getTaxYearStartEnd(start, end), 0);
    QCOMPARE(start, QDate(2025, 1, 1));
    QCOMPARE(end, QDate(2025, 12, 31));
}

// The identity of a return of the calendar year whose province of residence is fld_trust_iprov:
// the wizard's name is the return's ("_unamed" while there is none), a province or territory is
// the residence (another jurisdiction none), the trust number is kept, and the tax year is 2025
// whatever period the return is given.
template <class Form>
inline void checkCalendarYearIdentity()
{
    Form form;
    CString text;
    QCOMPARE(form.getName(text), 1);
    QCOMPARE(text.m_str, QStringLiteral("_unamed"));
    QCOMPARE(form.setBasicInfo(CString("Maple Trust"), PROV_ON), 1);
    QCOMPARE(form.fld_trust_iprov.m_value, int(PROV_ON));
    QCOMPARE(form.getName(text), 1);
    QCOMPARE(text.m_str, QStringLiteral("Maple Trust"));
    form.setBasicInfo(CString("Maple Trust"), PROV_OUTSIDE_CANADA);
    QCOMPARE(form.fld_trust_iprov.m_value, int(PROV_NONE));
    checkNumberAndCalendarYear(form);
}

// Rolls a filed return forward into the new year, with all of the old data copied or not; the
// filing status is "Not filed yet" again, without a confirmation.
inline void rollForwardFiled(TaxData_T3Base &form, bool copyAll)
{
    form.setCIFStatus(1, CString("2025-04-01 10:00:00"), CString("CONF123"));
    STRUCT_IMPORT_LASTYEAR_PARAM param;
    param.bCopyAllOldData = copyAll ? 1 : 0;
    form.ChangeToNewYearData(param);
    QCOMPARE(form.fld_ws_FileStatus.m_value, 0);
    QVERIFY(form.fld_ws_ConfirmCode.m_value.IsEmpty());
}

// The request as the filing builder assembles it: the header, then the return's keys.
inline nlohmann::ordered_json filingRequest(TaxData_T3Base &form)
{
    nlohmann::ordered_json header;
    header["additionalTaxReturnIndicator"] = true;
    header["originatingIp"] = "127.0.0.1";
    form.writeJsonHeader(header);
    nlohmann::ordered_json root;
    root["header"] = header;
    form.writeJsonMainPart1(root);
    return root;
}

} // namespace returnchecks
