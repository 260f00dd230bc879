#pragma once

#include "fedforms_global.h"

#include "DesignedTaxPage.h"

class TaxData_T183Trust;

namespace Ui {
class TaxForm_T183Trust_tab1;
}

// Form T183 Trust's one page: Parts A to E, every input bound to the field of its name. Beyond
// the binding it holds three generators of the document control number, which write the six
// characters straight into the form (no recalculation follows), and the two electronic-signature
// buttons, which send event 1831 (request a signature) or 1832 (fetch its status) to the widget
// the page was made for, the return window, and leave all the work to it.
class FEDFORMS_EXPORT TaxForm_T183Trust_tab1 : public DesignedTaxPage<Ui::TaxForm_T183Trust_tab1>
{
    Q_OBJECT

public:
    TaxForm_T183Trust_tab1(int pageNumber, CTaxData_Form *form, QWidget *parent);

    // The base binding, then the signature's date and time: its edits are stored too, it opens a
    // calendar and shows its minimum blank, as a blank date does.
    void AssociateFormData() override;
    // Shows the form, the lines the return fills read-only.
    void GetDataFromDoc() override;

public slots:
    // "Auto DCN(1)": the first three characters of the trust's name trimmed (padded with "ZYX"
    // when two or fewer are left), the day of the month and the last digit of the month.
    void on_btnT183_GEN_DOC_NUM_clicked();
    // "Auto DCN(2)": the day, the last digit of the month, the first three characters of the name.
    void on_btnT183_GEN_DOC_NUM2_clicked();
    // "Auto DCN(3)": the first three characters of the name right-aligned in three places and the
    // form's next sequence number in three digits.
    void on_btnT183_GEN_DOC_NUM3_clicked();
    void OnClickedReqESign();
    void OnClickedGetESignTime();

private:
    TaxData_T183Trust &t183() const;
    // Stores the control number upper-cased and shows it.
    void setControlNumber(QString const &text);
    void sendToOwner(int eventType);
};
