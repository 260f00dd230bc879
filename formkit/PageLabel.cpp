#include "PageLabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QTextDocument>


namespace {

// The size of a text laid out on one line, by font, layout flags and text.
struct OneLineKey
{
    QFont font;
    int dpi;
    int flags;
    QString text;

    bool operator==(OneLineKey const &other) const
    {
        return dpi == other.dpi && flags == other.flags && text == other.text && font == other.font;
    }
};

uint qHash(OneLineKey const &key, uint seed = 0)
{
    return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.flags) ^ uint(key.dpi);
}

// Texts measured, shared by the labels; a page holds a few thousand distinct ones at most.
QHash<OneLineKey, QSize> &oneLineSizes()
{
    static QHash<OneLineKey, QSize> sizes;
    return sizes;
}
constexpr int kMaxOneLineSizes = 8192;

} // namespace

PageLabel::PageLabel(QWidget *parent)
    : QLabel(parent)
{
}

QSize PageLabel::sizeHint() const
{
    QSize const size = oneLineSize();
    return size.isValid() ? size : QLabel::sizeHint();
}

QSize PageLabel::minimumSizeHint() const
{
    QSize const size = oneLineSize();
    return size.isValid() ? size : QLabel::minimumSizeHint();
}

QSize PageLabel::oneLineSize() const
{
    QString const shown = text();
    // Empty (perhaps a picture), wrapped, rich, selectable or with a mnemonic: QLabel's own way.
    if (shown.isEmpty() || wordWrap() || shown.contains(QLatin1Char('&')))
        return QSize();
    Qt::TextFormat const format = textFormat();
    if (format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(shown)))
        return QSize();
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        return QSize();

    // As QLabel measures it, after the style has set the font and margins.
    ensurePolished();
    QFontMetrics const metrics = fontMetrics();
    int const align = QStyle::visualAlignment(shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                              alignment());
    int hextra = 2 * margin();
    int vextra = hextra;
    int indentBy = indent();
    if (indentBy < 0 && frameWidth())
        indentBy = metrics.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (indentBy > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indentBy;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indentBy;
    }
    QMargins const contents = contentsMargins();
    QSize const around(contents.left() + contents.right(), contents.top() + contents.bottom());

    // Without wrapping the width given does not matter: QLabel's own is 2000 less the extras.
    int const flags = (align & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    OneLineKey key{font(), logicalDpiY(), flags, shown};
    QHash<OneLineKey, QSize> &sizes = oneLineSizes();
    auto found = sizes.constFind(key);
    QSize text;
    if (found != sizes.constEnd()) {
        text = *found;
    } else {
        text = metrics.boundingRect(0, 0, 2000 - (hextra + around.width()), 2000, flags, shown).size();
        if (sizes.size() >= kMaxOneLineSizes)
            sizes.clear();
        sizes.insert(std::move(key), text);
    }
    return (QSize(text.width() + hextra, text.height() + vextra) + around).expandedTo(minimumSize());
}
