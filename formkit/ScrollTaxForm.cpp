#include "ScrollTaxForm.h"

#include "StyledWidgets.h"

#include <QScrollBar>

namespace {
const QString kScrollBarStyle = QStringLiteral("background: #e0e0e0;");
}

ScrollTaxForm::ScrollTaxForm(const QString &color, QWidget *parent, QWidget *content)
    : QScrollArea(parent)
    , m_content(nullptr)
{
    // The style sheet goes on before the content: set after, it would restyle every widget of the
    // page again. It also goes on before the scroll bars' own: set after, it would style them at
    // once, long before they are shown.
    setBKColor(color);
    verticalScrollBar()->setStyleSheet(kScrollBarStyle);
    horizontalScrollBar()->setStyleSheet(kScrollBarStyle);
    setWidgetResizable(true);
    if (content)
        setContent(content);
}

void ScrollTaxForm::setContent(QWidget *content)
{
    if (m_content || !content)
        return;
    m_content = content;
    setWidget(content);
}

ScrollTaxForm::~ScrollTaxForm() = default;

QWidget *ScrollTaxForm::pageParent() const
{
    return viewport();
}

void ScrollTaxForm::setPageStyleSheet(const QString &sheet)
{
    // The styled inputs of the page take their look from here (see SharedInputLook).
    QString const withInputs = sheet + SharedInputLook::rules();
    if (viewport()->styleSheet() != withInputs) {
        SharedInputLook::markHolder(viewport());
        viewport()->setStyleSheet(withInputs);
    }
}

void ScrollTaxForm::setBKColor(const QString &color)
{
    m_bkColor = color;
    setStyleSheet(QStringLiteral("background:%1").arg(color));
}
