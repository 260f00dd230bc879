#pragma once

#include "fedforms_global.h"

#include <QDialog>
#include <QString>

class Ui_DlgSch1ImportF13200;

// The choices of a CSV import of Schedule 1's extra share entries: the file, the column (counted
// from 1) of each of the five imported values, and whether the rows follow the current entries or
// replace them. The caller runs it with exec() and reads the members after acceptance; until then
// they hold their defaults (no file, every column "0", append).
class FEDFORMS_EXPORT DlgSch1ImportF13200 : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSch1ImportF13200(QWidget *parent);
    ~DlgSch1ImportF13200() override;

    QString m_importFile;
    QString m_numSharesColumn = QStringLiteral("0");
    QString m_nameColumn = QStringLiteral("0");
    QString m_dispositionColumn = QStringLiteral("0");
    QString m_costbaseColumn = QStringLiteral("0");
    QString m_expensesColumn = QStringLiteral("0");
    bool m_append = true;

public slots:
    // The file chooser; its choice (or nothing, when cancelled) goes into the path box.
    void browseToGetFilename();
    // Takes the path, the five columns and the mode from the widgets; OK runs it after accept().
    void on_buttonBox_accepted();

private:
    Ui_DlgSch1ImportF13200 *ui;
};
