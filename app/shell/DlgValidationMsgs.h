#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ui {
class DlgValidationMsgs;
}

// Shows the messages of a validation run, grouped by the form or slip that reported them.
class DlgValidationMsgs : public QDialog
{
    Q_OBJECT

public:
    struct Group {
        QString title;         // the form or slip, e.g. "T3 - Trust Income Tax and Information Return"
        QStringList messages;  // its messages, in the order reported
    };

    explicit DlgValidationMsgs(QWidget *parent = nullptr);
    ~DlgValidationMsgs() override;

    void setMessages(QList<Group> const &groups);
    // Every message shown, without the group headings, in order.
    QStringList messages() const;
    int messageCount() const;
    QString summaryText() const;

private:
    Ui::DlgValidationMsgs *ui;
    QStringList m_messages;
};
