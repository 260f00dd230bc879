#pragma once

#include "fedforms_global.h"

#include <QWidget>

#include <memory>

namespace Ui {
class CcaClassRowsGrid;
}

// Area A of the capital cost allowance pages of the business, farming and fishing statements:
// the column guide, the 18 class rows in two grids (columns 1 to 10, then 11 to 19 with the rate
// and claim override boxes) and the two total lines, fld_cca_usehome and fld_a_cca. Each input is
// named as its field (fld_a_Claim_7); the page that holds the grid binds them as its own.
class FEDFORMS_EXPORT CcaClassRowsGrid : public QWidget
{
    Q_OBJECT

public:
    explicit CcaClassRowsGrid(QWidget *parent = nullptr);
    ~CcaClassRowsGrid() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::CcaClassRowsGrid> ui;
};
