/*
 * Gives a finished dialog its title and a common look. afterCreateUI sets the title, then
 * after_create_ui_helper walks the widget tree with a queue and hands widgets without children to
 * styleLeaf. The walk meets just the widgets that exist at that moment, so widgets added later
 * stay unstyled. The two label functions work on their own and set a label up for plain text or
 * for a link.
 */
#include "BaseDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QQueue>

namespace {

constexpr int kButtonHeight = 32;
constexpr int kLabelPointSize = 14;

bool isAboutBoxLabel(const QString &name)
{
    return name == QLatin1String("aboutTitleLabel") || name == QLatin1String("aboutVersionLabel")
           || name == QLatin1String("aboutCopyrightLabel") || name == QLatin1String("aboutUrlLabel")
           || name == QLatin1String("aboutLicenseLabel");
}

void styleLeaf(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setMinimumHeight(kButtonHeight);
        button->setMaximumHeight(kButtonHeight);
        const QSizePolicy policy = button->sizePolicy();
        button->setSizePolicy(QSizePolicy::Fixed, policy.horizontalPolicy());
    } else if (qobject_cast<QLabel *>(widget) || qobject_cast<QListWidget *>(widget)) {
        QFont font = widget->font();
        font.setPointSize(kLabelPointSize);
        widget->setFont(font);
    }
}

} // namespace

BaseDialog::BaseDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_title(title)
{
}

void BaseDialog::afterCreateUI()
{
    if (!m_title.isEmpty())
        setWindowTitle(m_title);
    after_create_ui_helper(this);
}

void after_create_ui_helper(BaseDialog *dialog)
{
    if (!dialog)
        return;
    QQueue<QObject *> queue;
    queue.enqueue(dialog);
    while (!queue.isEmpty()) {
        QObject *parent = queue.dequeue();
        for (QObject *child : parent->children()) {
            // Layouts are children too and are skipped here; the widgets they arrange are still
            // found, as their parent is the widget that holds the layout.
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || isAboutBoxLabel(widget->objectName()))
                continue;
            if (!widget->children().isEmpty())
                queue.enqueue(widget);
            else
                styleLeaf(widget);
        }
    }
}

void setLabelPlainMessage(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setText(text);
}

void setLabelHyperlink(QLabel *label, const QString &url, const QString &text)
{
    label->setTextFormat(Qt::RichText);
    // Both values go into one arg call, which fills the places in a single pass. With chained
    // calls, a "%2F" inside the url would be taken for the second place.
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(true);
}
