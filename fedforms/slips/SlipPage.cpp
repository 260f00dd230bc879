#include "slips/SlipPage.h"

#include "CustomEvents.h"

#include <QCoreApplication>
#include <QPushButton>

void connectSlipPageButtons(BaseTaxPage &page)
{
    auto *button = page.findChild<QPushButton *>(QStringLiteral("btnDELETE_THIS_SLIP"));
    if (!button)
        return;
    QObject::connect(button, &QPushButton::clicked, &page, [&page]() {
        // The window handles it before the send returns; it frees the page later, not now.
        if (QWidget *owner = page.getOwnerWidget()) {
            EventByEventID request(EVENT_DELETE_SLIP);
            QCoreApplication::sendEvent(owner, &request);
        }
    });
}
