#pragma once

#include <QDialog>

namespace Ui {
class DlgPrintResult;
}

// Shown after a return was printed to a PDF: open the PDF, or request an electronic signature
// (form T183) or an electronic delivery. The dialog's result code is the Choice. Open PDF hands
// the PDF to the desktop's viewer; when none takes it the dialog says so and stays open, so that
// the other choices remain at hand.
class DlgPrintResult : public QDialog
{
    Q_OBJECT

public:
    enum Choice { Close = 0, OpenPdf = 1, RequestESignature = 2, RequestEDelivery = 3 };

    explicit DlgPrintResult(QString const &pdfPath, QWidget *parent = nullptr);
    ~DlgPrintResult() override;

    QString pdfPath() const;
    // Whether the electronic delivery is offered (its button is disabled otherwise).
    void setEDeliveryAvailable(bool available);

private slots:
    void on_btnOpenPdf_clicked();
    void on_btnESignature_clicked();
    void on_btnEDelivery_clicked();
    void on_btnClose_clicked();

private:
    Ui::DlgPrintResult *ui;
    QString m_pdfPath;
};
