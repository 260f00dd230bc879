/*
 * Sets up the wizard window. Pages must be added before initUI runs, because it visits just the
 * pages present then.
 */
#include "WizardBase.h"

#include "PpgWizardPage.h"

WizardBase::WizardBase(QWidget *parent, const QString &title)
    : QWizard(parent)
{
    setWizardStyle(QWizard::ModernStyle);
    setWindowTitle(title);
}

void WizardBase::initUI(int width, int height)
{
    resize(width, height);
    for (int id : pageIds()) {
        if (auto *page = qobject_cast<PpgWizardPage *>(this->page(id)))
            page->initUI();
    }
}
