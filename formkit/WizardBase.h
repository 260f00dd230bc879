#pragma once

#include "formkit_global.h"

#include <QString>
#include <QWizard>

// The wizard window of the new-return wizard and of the worksheet dialogs.
class FORMKIT_EXPORT WizardBase : public QWizard
{
    Q_OBJECT

public:
    // Modern style, `title` as window title.
    WizardBase(QWidget *parent, const QString &title);

    // Resizes the wizard, then binds (once) and fills every worksheet page (PpgWizardPage) in
    // page-id order; other pages are left alone.
    void initUI(int width, int height);
};
