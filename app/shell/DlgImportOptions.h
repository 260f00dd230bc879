#pragma once

#include <QDialog>

struct STRUCT_IMPORT_LASTYEAR_PARAM;

namespace Ui {
class DlgImportOptions;
}

// Asks how a 2024 return is rolled forward: the four flags of STRUCT_IMPORT_LASTYEAR_PARAM.
class DlgImportOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DlgImportOptions(QWidget *parent = nullptr);
    ~DlgImportOptions() override;

    // The four flags in their order: keep the tax year, keep all notes, keep all forms and slips,
    // copy all old data; each 1 when its box is ticked, else 0.
    void getParam(STRUCT_IMPORT_LASTYEAR_PARAM &param) const;
    void setParam(STRUCT_IMPORT_LASTYEAR_PARAM const &param);

private:
    Ui::DlgImportOptions *ui;
};
