#include "widgets/Mnemonics.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace velmora {

namespace {

bool isAsciiKey(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Where the access key of a caption goes, or -1 when every letter of it is taken.
qsizetype mnemonicPosition(const QString &caption, const QSet<QChar> &taken)
{
    QList<qsizetype> wordStarts;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!caption.at(i).isLetterOrNumber())
            continue;
        if (i == 0 || !caption.at(i - 1).isLetterOrNumber())
            wordStarts.append(i);
        else
            others.append(i);
    }
    const QList<qsizetype> order = wordStarts + others;
    // A plain letter is on every keyboard; a letter such as "Ö" only on some.
    for (const bool ascii : {true, false}) {
        for (const qsizetype i : order) {
            const QChar c = caption.at(i);
            if (isAsciiKey(c) == ascii && !taken.contains(c.toUpper()))
                return i;
        }
    }
    return -1;
}

void collectMenus(QWidget *parent, QList<QWidget *> &menus)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        const bool menu = qobject_cast<QMenu *>(widget) || qobject_cast<QMenuBar *>(widget);
        // Other windows take their own turn; pop-up menus belong to the window that owns them.
        if (widget->isWindow() && !menu)
            continue;
        if (menu)
            menus.append(widget);
        collectMenus(widget, menus);
    }
}

} // namespace

QString escapedMenuText(const QString &text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

QString plainMenuText(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                plain.append(text.at(++i));
            continue;
        }
        plain.append(text.at(i));
    }
    return plain;
}

QStringList withMnemonics(const QStringList &captions)
{
    QSet<QChar> taken;
    QStringList texts;
    texts.reserve(captions.size());
    for (const QString &caption : captions) {
        const qsizetype at = mnemonicPosition(caption, taken);
        if (at >= 0)
            taken.insert(caption.at(at).toUpper());
        QString text;
        text.reserve(caption.size() + 2);
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == at)
                text.append(u'&');
            text.append(caption.at(i));
            if (caption.at(i) == u'&')
                text.append(u'&');
        }
        texts.append(text);
    }
    return texts;
}

void assignMnemonics(QWidget *window)
{
    QList<QWidget *> menus;
    if (qobject_cast<QMenu *>(window) || qobject_cast<QMenuBar *>(window))
        menus.append(window);
    collectMenus(window, menus);
    for (QWidget *menu : std::as_const(menus)) {
        // Qt's own menus (a text field's edit menu) bring their access keys along.
        if (menu->objectName().isEmpty() || menu->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QList<QAction *> visible;
        QList<QAction *> hidden;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                (action->isVisible() ? visible : hidden).append(action);
        }
        const QList<QAction *> entries = visible + hidden;
        QStringList captions;
        for (const QAction *action : entries)
            captions.append(plainMenuText(action->text()));
        const QStringList texts = withMnemonics(captions);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i)->text() != texts.at(i))
                entries.at(i)->setText(texts.at(i));
        }
    }
}

} // namespace velmora
