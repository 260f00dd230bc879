/*
 * Collects the basics of a new return and turns them into a NewReturnData. The chosen trust type
 * drives the period: a change of it runs showPeriodOfKind, which maps the type to a form id and
 * fixes or frees the two dates. validatePage reads the widgets afresh through returnData and
 * passes only if NewReturnChecks finds no problems.
 */
#include "PpgNewReturnBasic_tab1.h"

#include "NewReturnChecks.h"
#include "ShellPrompts.h"
#include "ui_PpgNewReturnBasic_tab1.h"

#include "CodeTables.h"

PpgNewReturnBasic_tab1::PpgNewReturnBasic_tab1(QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent)
    , ui(new Ui::PpgNewReturnBasic_tab1)
{
    ui->setupUi(this);
    ui->cmbT3Type->loadT3Types();
    ui->cmbProvince->LoadProvs(1);
    ui->dateStart->setDate(QDate(2025, 1, 1));
    ui->dateEnd->setDate(QDate(2025, 12, 31));
    // Connected after the lists are loaded, so loading them does not run the handler.
    connect(ui->cmbT3Type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { showPeriodOfKind(); });
}

void PpgNewReturnBasic_tab1::showPeriodOfKind()
{
    int const kind = NewReturnChecks::formIdOfT3Type(t3Type());
    bool const calendarYear = kind != FORM_NA && kind != FORM_T3RET;
    if (calendarYear) {
        ui->dateStart->setDate(QDate(2025, 1, 1));
        ui->dateEnd->setDate(QDate(2025, 12, 31));
    }
    // Going back to a T3 return or to no kind only unlocks the dates; they keep the values they
    // had.
    ui->dateStart->setEnabled(!calendarYear);
    ui->dateEnd->setEnabled(!calendarYear);
}

PpgNewReturnBasic_tab1::~PpgNewReturnBasic_tab1()
{
    delete ui;
}

int PpgNewReturnBasic_tab1::t3Type() const
{
    return ui->cmbT3Type->GetCurSelData();
}

NewReturnData PpgNewReturnBasic_tab1::returnData() const
{
    NewReturnData data;
    data.returnKind = static_cast<ENUMTYPE_FORM>(NewReturnChecks::formIdOfT3Type(t3Type()));
    data.trustName = CString(ui->edtTrustName->text().trimmed());
    data.province = ui->cmbProvince->GetCurSelData();
    data.trustNumber = CString(ui->edtTrustNumber->text().trimmed());
    data.taxYearStart = ui->dateStart->nullDate();
    data.taxYearEnd = ui->dateEnd->nullDate();
    return data;
}

void PpgNewReturnBasic_tab1::setReturnData(int t3Type, NewReturnData const &data)
{
    ui->cmbT3Type->SetCurSelData(t3Type);
    ui->edtTrustName->setText(data.trustName.m_str);
    ui->cmbProvince->SetCurSelData(data.province);
    ui->edtTrustNumber->setText(data.trustNumber.m_str);
    ui->dateStart->setDate(data.taxYearStart);
    ui->dateEnd->setDate(data.taxYearEnd);
    // The period rule comes last: an unchanged type sends no signal, and the dates just set may
    // differ from the calendar year.
    showPeriodOfKind();
}

bool PpgNewReturnBasic_tab1::validatePage()
{
    QStringList const problems = NewReturnChecks::problems(returnData());
    // An empty list joins to an empty text, which clears the problems of an earlier try.
    ui->lblProblems->setText(problems.join(QLatin1Char('\n')));
    if (problems.isEmpty())
        return true;
    shellPrompts().warning(this, problems.join(QStringLiteral("\n\n")));
    return false;
}
