/*
 * Builds the class-row grid's widgets from the generated form and sets their texts again when the
 * application language changes at run time.
 */
#include "statements/CcaClassRowsGrid.h"

#include "ui_CcaClassRowsGrid.h"

#include <QEvent>

CcaClassRowsGrid::CcaClassRowsGrid(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CcaClassRowsGrid)
{
    ui->setupUi(this);
}

CcaClassRowsGrid::~CcaClassRowsGrid() = default;

void CcaClassRowsGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
