#pragma once

#include "formkit_global.h"

class QString;
class QWidget;

// Tells the preparer why what they typed into an input was not taken ("'abc' is not an amount"):
// in the status line of the input's window, and in a tip beside the input for a window without
// one (the worksheet dialogs).
FORMKIT_EXPORT void tellInputRefused(QWidget *input, QString const &message);
