#include "InputRefusal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QWidget>

namespace {

const char *const kMarkName = "inputRefusalMark";

// The mark of a refused entry, a child of its input: it keeps what the input looked like before
// and takes the mark away when the input is hidden.
class RefusalMark : public QObject
{
public:
    explicit RefusalMark(QWidget *input)
        : QObject(input)
        , m_input(input)
    {
        setObjectName(QString::fromLatin1(kMarkName));
        input->installEventFilter(this);
    }

    bool shown() const { return m_shown; }

    void show(QString const &message)
    {
        if (!m_shown) {
            m_ownToolTip = m_input->toolTip();
            m_ownStyleSheet = m_input->styleSheet();
            // The input's own class as the selector: it stands after the input's rules and
            // weighs as much as they do, so the frame wins over their borders, hovered or not.
            QString const type = QString::fromLatin1(m_input->metaObject()->className());
            m_markedStyleSheet = m_ownStyleSheet
                + QStringLiteral(" %1, %1:hover, %1:focus { border: 2px solid #d00000; }").arg(type);
            m_input->setStyleSheet(m_markedStyleSheet);
            m_shown = true;
        }
        m_message = message;
        m_input->setToolTip(message);
    }

    void clear()
    {
        if (!m_shown)
            return;
        m_shown = false;
        // What the input's owner changed meanwhile stays.
        if (m_input->styleSheet() == m_markedStyleSheet)
            m_input->setStyleSheet(m_ownStyleSheet);
        if (m_input->toolTip() == m_message)
            m_input->setToolTip(m_ownToolTip);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_input && e->type() == QEvent::Hide && !e->spontaneous())
            clear();
        return false;
    }

private:
    QWidget *m_input;
    bool m_shown = false;
    QString m_message;
    QString m_ownToolTip;
    QString m_ownStyleSheet;
    QString m_markedStyleSheet;
};

RefusalMark *markOf(QWidget const *input)
{
    return dynamic_cast<RefusalMark *>(
        input->findChild<QObject *>(QString::fromLatin1(kMarkName), Qt::FindDirectChildrenOnly));
}

} // namespace

void tellInputRefused(QWidget *input, QString const &message)
{
    QStatusTipEvent tip(message);
    QCoreApplication::sendEvent(input, &tip);
    markInputRefused(input, message);
    if (input->isVisible())
        QToolTip::showText(input->mapToGlobal(QPoint(0, input->height())), message, input);
}

void markInputRefused(QWidget *input, QString const &message)
{
    RefusalMark *mark = markOf(input);
    if (!mark)
        mark = new RefusalMark(input);
    mark->show(message);
}

void clearInputRefusal(QWidget *input)
{
    if (RefusalMark *mark = markOf(input))
        mark->clear();
}

bool inputRefusalShown(QWidget const *input)
{
    RefusalMark const *mark = markOf(input);
    return mark && mark->shown();
}
