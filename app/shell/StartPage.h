#pragma once

#include <QStringList>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class StartPage;
}

// The page the program opens on: the three ways to start (a new return, an open return file,
// an imported 2024 return) and the list of recent returns.
class StartPage : public QWidget
{
    Q_OBJECT

public:
    explicit StartPage(QWidget *parent = nullptr);
    ~StartPage() override;

    // Full paths, the most recent first.
    void setRecentFiles(QStringList const &paths);
    QStringList recentFiles() const;

signals:
    void newReturnRequested();
    void openReturnRequested();
    void importReturnRequested();
    void recentReturnRequested(QString const &path);

private slots:
    void on_btnNew_clicked();
    void on_btnOpen_clicked();
    void on_btnImport_clicked();
    void on_lstRecent_itemActivated(QListWidgetItem *item);

private:
    Ui::StartPage *ui;
};
