#pragma once

#include "formkit_global.h"

#include <QScrollArea>
#include <QString>

// The scrolling holder of one page in a tab of the return window. It owns the page (its content
// widget), lets it grow with the area and paints its background in a colour the window may
// change.
//
// Qt styles a widget again, with every widget inside it, each time it moves under a differently
// styled parent. A page made with pageParent() as its parent, after setPageStyleSheet, is built
// where it stays and under the style it keeps: putting it in with setContent restyles nothing, and
// each of its widgets is styled once, when it is first shown.
class FORMKIT_EXPORT ScrollTaxForm : public QScrollArea
{
    Q_OBJECT

public:
    // The colour is set before the content goes in, so that the content takes its style once,
    // when it is first shown. A holder made without content gets it later through setContent.
    ScrollTaxForm(const QString &color, QWidget *parent, QWidget *content);
    ~ScrollTaxForm() override;

    // Makes the widget the content (the holder owns it); only for a holder still without one.
    void setContent(QWidget *content);

    // The parent to make the page with (the area's viewport, where setContent puts it).
    QWidget *pageParent() const;
    // The style sheet of the page and every widget in it, set where the page goes (the viewport),
    // so that a page made there takes it as it is built. Set it before the page is made.
    void setPageStyleSheet(const QString &sheet);

    // Style sheet "background:<color>"; an empty colour leaves nothing after the colon.
    void setBKColor(const QString &color);
    QString getBKColor() const { return m_bkColor; }
    QWidget *getCtntWgt() const { return m_content; }

private:
    QString m_bkColor;
    QWidget *m_content;
};
