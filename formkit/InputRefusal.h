#pragma once

#include "formkit_global.h"

class QString;
class QWidget;

// Tells the preparer why what they typed into an input was not taken ("'abc' is not an amount"):
// in the status line of the input's window, in a tip beside the input, and on the input itself
// (markInputRefused).
FORMKIT_EXPORT void tellInputRefused(QWidget *input, QString const &message);

// Marks the input whose entry was refused: a red frame, and the message as its tool tip, until
// its next accepted entry (clearInputRefusal) or until it is hidden, as when its page is left.
FORMKIT_EXPORT void markInputRefused(QWidget *input, QString const &message);
// Takes the mark away, giving the input back its own look and tool tip; nothing on an input
// without a mark.
FORMKIT_EXPORT void clearInputRefusal(QWidget *input);
// Whether the input shows the mark.
FORMKIT_EXPORT bool inputRefusalShown(QWidget const *input);
