#pragma once

#include <QDialog>

namespace Ui {
class DlgAbout;
}

// The program's name, version and the Qt version it runs on.
class DlgAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DlgAbout(QWidget *parent = nullptr);
    ~DlgAbout() override;

    QString versionText() const;

private:
    Ui::DlgAbout *ui;
};
