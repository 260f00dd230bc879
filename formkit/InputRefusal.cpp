#include "InputRefusal.h"

#include <QCoreApplication>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWidget>

void tellInputRefused(QWidget *input, QString const &message)
{
    QStatusTipEvent tip(message);
    QCoreApplication::sendEvent(input, &tip);
    if (input->isVisible())
        QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), message, input);
}
