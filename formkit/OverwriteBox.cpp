/*
 * Keeps a line edit read-only while its check box is unticked, following later toggles.
 */
#include "OverwriteBox.h"

#include <QCheckBox>
#include <QLineEdit>

void editableWhileTicked(QCheckBox *box, QLineEdit *edit)
{
    edit->setReadOnly(!box->isChecked());
    QObject::connect(box, &QCheckBox::toggled, edit, [edit](bool ticked) { edit->setReadOnly(!ticked); });
}
