#include "ScrollTaxForm.h"

#include <QScrollBar>

namespace {
const QString kScrollBarStyle = QStringLiteral("background: #e0e0e0;");
}

ScrollTaxForm::ScrollTaxForm(const QString &color, QWidget *parent, QWidget *content)
    : QScrollArea(parent)
    , m_content(content)
{
    verticalScrollBar()->setStyleSheet(kScrollBarStyle);
    horizontalScrollBar()->setStyleSheet(kScrollBarStyle);
    setWidget(content);
    setWidgetResizable(true);
    setBKColor(color);
}

ScrollTaxForm::~ScrollTaxForm() = default;

void ScrollTaxForm::setBKColor(const QString &color)
{
    m_bkColor = color;
    setStyleSheet(QStringLiteral("background:%1").arg(color));
}
