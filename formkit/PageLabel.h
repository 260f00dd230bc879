#pragma once

#include "formkit_global.h"

#include <QLabel>

// The label of every page layout. A page shows thousands of labels, and a layout asks each for
// its sizes when the page is first shown; QLabel measures its text three times for them, laying
// it out anew each time. A label of one line of plain text (no word wrap, no rich text, no
// mnemonic, not selectable) is one size whatever the width, which this label measures once, and
// labels of the same text in the same font share that measure. The sizes are QLabel's own, to the
// pixel; any other label is measured by QLabel.
class FORMKIT_EXPORT PageLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PageLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The size QLabel gives this label for both hints when it is a label of one line of plain
    // text, as above; an invalid size for any other label.
    QSize oneLineSize() const;
};
