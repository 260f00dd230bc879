#pragma once

#include "formkit_global.h"

#include <QScrollArea>
#include <QString>

// The scrolling holder of one page in a tab of the return window. It owns the page (its content
// widget), lets it grow with the area and paints its background in a colour the window may
// change.
class FORMKIT_EXPORT ScrollTaxForm : public QScrollArea
{
    Q_OBJECT

public:
    ScrollTaxForm(const QString &color, QWidget *parent, QWidget *content);
    ~ScrollTaxForm() override;

    // Style sheet "background:<color>"; an empty colour leaves nothing after the colon.
    void setBKColor(const QString &color);
    QString getBKColor() const { return m_bkColor; }
    QWidget *getCtntWgt() const { return m_content; }

private:
    QString m_bkColor;
    QWidget *m_content;
};
