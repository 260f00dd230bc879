/*
 * Turns clicks on the start page into signals and keeps the recent list; opening a return is left
 * to the receiver. The slots have no connect call: setupUi links them by name, on_btnNew_clicked
 * to btnNew's clicked, so both names must change together.
 */
#include "StartPage.h"

#include "ui_StartPage.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>

StartPage::StartPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StartPage)
{
    ui->setupUi(this);
    setRecentFiles({});
}

StartPage::~StartPage()
{
    delete ui;
}

void StartPage::setRecentFiles(QStringList const &paths)
{
    ui->lstRecent->clear();
    for (QString const &path : paths) {
        QFileInfo const info(path);
        // Both texts go into one arg call, so a %2 within a file name is not replaced.
        auto *item = new QListWidgetItem(
            tr("%1    (%2)").arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())), ui->lstRecent);
        // The path as given, for recentFiles and the activation signal; the shown text is only for
        // reading.
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        // A missing file is only greyed; it stays in the list.
        if (!info.exists())
            item->setForeground(Qt::gray);
    }
    ui->lblRecentHint->setText(paths.isEmpty() ? tr("No return has been opened yet.")
                                               : tr("Double-click a return to open it."));
}

QStringList StartPage::recentFiles() const
{
    QStringList paths;
    for (int i = 0; i < ui->lstRecent->count(); ++i)
        paths << ui->lstRecent->item(i)->data(Qt::UserRole).toString();
    return paths;
}

void StartPage::on_btnNew_clicked()
{
    emit newReturnRequested();
}

void StartPage::on_btnOpen_clicked()
{
    emit openReturnRequested();
}

void StartPage::on_btnImport_clicked()
{
    emit importReturnRequested();
}

void StartPage::on_lstRecent_itemActivated(QListWidgetItem *item)
{
    if (item)
        emit recentReturnRequested(item->data(Qt::UserRole).toString());
}
