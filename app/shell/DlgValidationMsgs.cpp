/*
 * Rebuilds the list and the summary line from the groups given, and keeps the bare messages in a
 * list of their own for the getters. Each call of setMessages replaces what was shown, so one call
 * must carry the whole run.
 */
#include "DlgValidationMsgs.h"

#include "ui_DlgValidationMsgs.h"

#include <QListWidgetItem>

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DlgValidationMsgs)
{
    ui->setupUi(this);
    // Starts in the state without messages, so the summary has a text before the first real call.
    setMessages({});
}

DlgValidationMsgs::~DlgValidationMsgs()
{
    delete ui;
}

void DlgValidationMsgs::setMessages(QList<Group> const &groups)
{
    ui->lstMessages->clear();
    m_messages.clear();
    for (Group const &group : groups) {
        if (group.messages.isEmpty())
            continue;
        auto *heading = new QListWidgetItem(group.title, ui->lstMessages);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
        heading->setFlags(Qt::ItemIsEnabled);
        for (QString const &message : group.messages) {
            // Plain text items: a message never becomes a live link or markup.
            new QListWidgetItem(QStringLiteral("    ") + message, ui->lstMessages);
            m_messages << message;
        }
    }
    // Headings are not counted: groups of 2 and 1 messages fill five rows but give a count of 3.
    if (m_messages.isEmpty())
        ui->lblSummary->setText(tr("No messages: the return passed validation."));
    else
        ui->lblSummary->setText(tr("%n message(s) to review before the return is filed:", nullptr,
                                   m_messages.size()));
}

QStringList DlgValidationMsgs::messages() const
{
    return m_messages;
}

int DlgValidationMsgs::messageCount() const
{
    return m_messages.size();
}

QString DlgValidationMsgs::summaryText() const
{
    return ui->lblSummary->text();
}
