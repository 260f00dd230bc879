#include "MessageBoxes.h"

#include <QMessageBox>

QString ProductTitle()
{
    return QStringLiteral("Tavrel 2025");
}

int gMsgInformation(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Information, ProductTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

int gMsgQuestion(const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, ProductTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec();
}
