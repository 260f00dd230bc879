#pragma once

#include "ActionOnEvent.h"
#include "Field.h"
#include "FieldBindings.h"
#include "formkit_global.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

class CTaxData_Form;
class PpgWizardPage;
class StringLineEdit;

// The base of every form page. A page mirrors one government form: it builds its generated layout,
// whose inputs bear the names of the form's fields, and AssociateFormData binds them by those names
// (FieldBindings::bindByName) and connects each editable widget's change signal to the slot of its
// kind. A page with nothing of its own is a DesignedTaxPage; one that enables, connects or binds
// something more overrides AssociateFormData and calls the base first (or binds its special widgets
// first: a widget bound before keeps its binding).
//
// syncData binds once and fills the page; GetDataFromDoc refills it (no slot writes while it
// runs); each edit writes its one field and, through CalcFormData, emits signalCalc(form, field);
// PutDataToDoc writes every editable widget back. A read-only worksheet line (StringLineEdit with
// an attribute id) posts EventNeedWorksheet to the page, which opens the worksheet dialog or, when
// the line is computed on another form (m_forwardMap), posts EventForwardEdit to its owner.
class FORMKIT_EXPORT BaseTaxPage : public QWidget, public FieldBindings
{
    Q_OBJECT

public:
    // A line computed on another form: the form's category and its form type (ENUMTYPE_FORM).
    struct ForwardTarget {
        int category;
        int formType;
    };

    BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent);
    // The title is 8-bit Latin-1 text; null gives an empty title.
    BaseTaxPage(char const *title, CTaxData_Form *form, QWidget *parent);
    ~BaseTaxPage() override;

    // The tab text: the trimmed title, or "Page %1" with the page number when it is blank.
    QString getTitle() const;
    // The tab text of a page of that number and title, before the page is made.
    static QString titleOf(int pageNumber, QString const &title);
    // First call: AssociateFormData, edit filters, check-box styles, multi-line texts, then
    // GetDataFromDoc. Later calls: GetDataFromDoc only.
    void syncData();

    CTaxData_Form *getFormData() const { return m_formData; }
    int getPageNumber() const { return m_pageNo; }
    QWidget *getOwnerWidget() const { return m_ownerWidget; }
    // For a page made inside its holder: the widget its custom events go to from then on.
    void setOwnerWidget(QWidget *owner) { m_ownerWidget = owner; }
    bool isSynced() const { return m_associated; }

public slots:
    virtual void onFocussed(bool hasFocus, StringLineEdit *pEdt);

public:
    virtual void GetDataFromDoc();
    virtual void PutDataToDoc();
    virtual int AutoDataCorrection();
    // Called by the combo-box slot with (field-type code, field line code, previous value).
    virtual int AfterFieldChanged(ENUMTYPE_FIELD fieldType, int fieldNumber, int previousValue);
    virtual QString getTooltip(int id);
    virtual int CheckData(CField *field, StringLineEdit *edit, std::string text);
    // Emits signalCalc(form, field); returns 1.
    virtual int CalcFormData(CField *field);
    // Fills the bindings; runs once, from the first syncData. The base binds the page's widgets to
    // the form's fields by name and writes a warning to the log for every "fld_" or "box_" input
    // it leaves bound to nothing.
    virtual void AssociateFormData();
    // Opens the worksheet of this id in a modal wizard; emits signalCalc(form, null) when it
    // closes. Nothing when getWorksheetEditDlg gives no page. Returns 0.
    virtual int ShowWorksheetEditDlg(int id, long extra);
    virtual int getWSDefaultTitle(int id, QString &title);
    // The worksheet page for this id, or null; the wizard takes it over.
    virtual PpgWizardPage *getWorksheetEditDlg(int id, long extra, QString &title);

signals:
    void signalCalc(CTaxData_Form *pData, CField *pField);
    void signalFwrdForm(int category, int formType);

public slots:
    void onStringEditFinished();
    void onMultiLineEditFinished();
    void onFloatEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onDateChanged(const QDate &date);
    void onDateTimeChanged(const QDateTime &dateTime);
    void onCmbCurIndexChanged(int index);

protected:
    bool event(QEvent *e) override;

public:
    // The edit last reported to onFocussed.
    StringLineEdit *m_focussedEdit = nullptr;
    CTaxData_Form *m_formData;
    int m_pageNo;
    QString m_title;
    // The widget given as parent, or set by setOwnerWidget; custom events go here (the Qt parent
    // is the scrolling holder once the page is in it).
    QWidget *m_ownerWidget;
    // Worksheet id -> the form that computes that line.
    std::map<int, ForwardTarget> m_forwardMap;
    ActionOnEvent m_lineEditFilter{ActionOnEvent::KIND_LINE_EDIT};
    ActionOnEvent m_dateEditFilter{ActionOnEvent::KIND_DATE_EDIT};
    ActionOnEvent m_amountEditFilter{ActionOnEvent::KIND_AMOUNT_EDIT};
    // Set once syncData has bound the page.
    bool m_associated = false;
};
