#pragma once

#include "ActionOnEvent.h"
#include "FieldBindings.h"
#include "formkit_global.h"

#include <QDate>
#include <QString>
#include <QWizardPage>

class CTaxData_Form;
class CWSBaseData;

// A wizard page bound to a worksheet record, with the same bindings as a form page. Each edit is
// written into the record at once and the page redisplays itself, so that the lines the record
// computes follow the input; the page emits nothing (the form page that opened the worksheet
// recalculates when the dialog closes). Next and Finish write every editable widget back.
class FORMKIT_EXPORT PpgWizardPage : public QWizardPage, public FieldBindings
{
    Q_OBJECT

public:
    // The form argument is not kept (m_formData stays null).
    PpgWizardPage(CWSBaseData *record, CTaxData_Form *form, QWidget *parent);
    ~PpgWizardPage() override;

    // Binds the page once (AssociateFormData) and fills it; a second call only fills it again.
    void initUI();

    virtual void AssociateFormData();
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    // Writes the page back and lets the wizard go on.
    bool validatePage() override;

    CWSBaseData *getRecord() const { return m_record; }

public slots:
    void onStringEditFinished();
    void onMultiLineEditFinished();
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onDateChanged(const QDate &date);
    void onCmbCurIndexChanged(int index);

public:
    // Added to the worksheet dialog's 770 by 640.
    int m_widthAdd = 0;
    int m_heightAdd = 0;
    QString m_text;
    CWSBaseData *m_record;
    CTaxData_Form *m_formData = nullptr;
    ActionOnEvent m_amountEditFilter{ActionOnEvent::KIND_AMOUNT_EDIT};

private:
    bool m_associated = false;
};
