#pragma once

#include "formkit_global.h"

class QCheckBox;
class QLineEdit;

// A line with an overwrite box holds the user's own amount only while the box is ticked; otherwise
// the recalculation fills it. The edit takes typing only while the box is ticked, from now on and
// whenever the box changes, also when a page load sets the box.
FORMKIT_EXPORT void editableWhileTicked(QCheckBox *box, QLineEdit *edit);
