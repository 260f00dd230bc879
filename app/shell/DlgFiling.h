#pragma once

#include <QDialog>

namespace Ui {
class DlgFiling;
}

// The T3 Internet filing dialog: the return, its document control number (DCN), the result
// summary and a status line for the service's answer. Every text is shown as plain text.
class DlgFiling : public QDialog
{
    Q_OBJECT

public:
    explicit DlgFiling(QWidget *parent = nullptr);
    ~DlgFiling() override;

    void setReturnName(QString const &name);
    void setDCN(QString const &dcn);
    void setResultSummary(QString const &text);
    void appendResultSummary(QString const &text);
    void setStatusText(QString const &text);
    // The caption of the accepting button ("Send" before the transmission, "OK" after it).
    void setAcceptText(QString const &text);
    // Whether the dialog offers Cancel; once the return was sent there is nothing to cancel.
    void setCancelAllowed(bool allowed);

    QString dcn() const;
    QString resultSummary() const;
    QString statusText() const;

private:
    Ui::DlgFiling *ui;
    QString m_dcn;
};
