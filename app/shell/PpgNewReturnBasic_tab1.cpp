#include "PpgNewReturnBasic_tab1.h"

#include "ShellPrompts.h"
#include "ui_PpgNewReturnBasic_tab1.h"

PpgNewReturnBasic_tab1::PpgNewReturnBasic_tab1(QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent)
    , ui(new Ui::PpgNewReturnBasic_tab1)
{
    ui->setupUi(this);
    ui->cmbT3Type->loadT3Types();
    ui->cmbProvince->LoadProvs(1);
    ui->dateStart->setDate(QDate(2025, 1, 1));
    ui->dateEnd->setDate(QDate(2025, 12, 31));
}

PpgNewReturnBasic_tab1::~PpgNewReturnBasic_tab1()
{
    delete ui;
}

NewReturnInfo PpgNewReturnBasic_tab1::info() const
{
    NewReturnInfo info;
    info.t3Type = ui->cmbT3Type->GetCurSelData();
    info.trustName = ui->edtTrustName->text().trimmed();
    info.province = ui->cmbProvince->GetCurSelData();
    info.trustNumber = ui->edtTrustNumber->text().trimmed();
    info.taxYearStart = ui->dateStart->nullDate();
    info.taxYearEnd = ui->dateEnd->nullDate();
    return info;
}

void PpgNewReturnBasic_tab1::setInfo(NewReturnInfo const &info)
{
    ui->cmbT3Type->SetCurSelData(info.t3Type);
    ui->edtTrustName->setText(info.trustName);
    ui->cmbProvince->SetCurSelData(info.province);
    ui->edtTrustNumber->setText(info.trustNumber);
    ui->dateStart->setDate(info.taxYearStart);
    ui->dateEnd->setDate(info.taxYearEnd);
}

bool PpgNewReturnBasic_tab1::validatePage()
{
    QStringList const problems = info().problems();
    ui->lblProblems->setText(problems.join(QLatin1Char('\n')));
    if (problems.isEmpty())
        return true;
    shellPrompts().warning(this, problems.join(QStringLiteral("\n\n")));
    return false;
}
