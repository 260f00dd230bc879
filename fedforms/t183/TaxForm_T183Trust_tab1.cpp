#include "t183/TaxForm_T183Trust_tab1.h"

#include "t183/TaxData_T183Trust.h"
#include "ui_TaxForm_T183Trust_tab1.h"

#include "CustomEvents.h"
#include "DateUtils.h"

#include <QCoreApplication>

namespace {

// What the generators take of "now" ("yyyy-MM-dd HH:mm:ss"): the day of the month, and the last
// digit of the month number (October to December give 0 to 2).
struct DcnDate {
    QString day;
    QString monthDigit;
};

DcnDate dcnDate()
{
    CString now;
    GetCurTime(now);
    return {now.m_str.mid(8, 2), now.m_str.mid(6, 1)};
}

} // namespace

TaxForm_T183Trust_tab1::TaxForm_T183Trust_tab1(int pageNumber, CTaxData_Form *form, QWidget *parent)
    : DesignedTaxPage(pageNumber, form, parent)
{
    // The layout was built while the page was still only its base, whose meta-object knows none of
    // the generators' slots: connect them by name now.
    QMetaObject::connectSlotsByName(this);
    connect(ui->btnT183_REQ_ESIGN, &QPushButton::clicked, this, &TaxForm_T183Trust_tab1::OnClickedReqESign);
    connect(ui->btnT183_GET_ESIGN, &QPushButton::clicked, this, &TaxForm_T183Trust_tab1::OnClickedGetESignTime);
}

void TaxForm_T183Trust_tab1::AssociateFormData()
{
    DesignedTaxPage::AssociateFormData();
    StyledDateTimeEdit *signedAt = ui->fld_ws_ESignedDate;
    signedAt->setCalendarPopup(true);
    connect(signedAt, &QDateTimeEdit::dateTimeChanged, this, &BaseTaxPage::onDateTimeChanged, Qt::UniqueConnection);
    signedAt->setSpecialValueText(StyledDateEdit::blankText());
}

void TaxForm_T183Trust_tab1::GetDataFromDoc()
{
    DesignedTaxPage::GetDataFromDoc();
    // The recalculation that follows an edit would put the return's value back into these lines.
    TaxData_T183Trust const &form = t183();
    const int kind = form.m_returnKind;
    const QString source = kind >= 0 && kind < GLOBAL_FORMS_COUNT ? QString::fromLatin1(Global_Forms_Info[kind].shortTitle)
                                                                  : QString();
    refuseEntry(form.m_linesFromReturn,
                tr("Filled from tax form [%1] at every recalculation: change it there.").arg(source));
}

TaxData_T183Trust &TaxForm_T183Trust_tab1::t183() const
{
    return *static_cast<TaxData_T183Trust *>(getFormData());
}

void TaxForm_T183Trust_tab1::setControlNumber(QString const &text)
{
    t183().fld_controlnum.m_value = text.toUpper();
    GetDataFromDoc();
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM_clicked()
{
    const DcnDate date = dcnDate();
    QString letters = t183().fld_trust_name.m_value.m_str.left(3).trimmed();
    if (letters.length() <= 2)
        letters += QLatin1String("ZYX");
    setControlNumber(letters.left(3) + date.day + date.monthDigit);
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM2_clicked()
{
    const DcnDate date = dcnDate();
    setControlNumber(date.day + date.monthDigit + t183().fld_trust_name.m_value.m_str.left(3));
}

void TaxForm_T183Trust_tab1::on_btnT183_GEN_DOC_NUM3_clicked()
{
    TaxData_T183Trust &form = t183();
    const QString letters = form.fld_trust_name.m_value.m_str.left(3).rightJustified(3, QLatin1Char(' '));
    setControlNumber(letters + QString::number(form.takeDcnSequence()).rightJustified(3, QLatin1Char('0')));
}

void TaxForm_T183Trust_tab1::OnClickedReqESign()
{
    sendToOwner(EVENT_T183_REQUEST_SIGNATURE);
}

void TaxForm_T183Trust_tab1::OnClickedGetESignTime()
{
    sendToOwner(EVENT_T183_SIGNATURE_STATUS);
}

// The return window handles the event completely before the send returns, and may refresh or
// even replace this page meanwhile: nothing of the page is touched afterwards.
void TaxForm_T183Trust_tab1::sendToOwner(int eventType)
{
    QWidget *owner = getOwnerWidget();
    if (!owner)
        return;
    EventByEventID event(eventType);
    QCoreApplication::sendEvent(owner, &event);
}
