#include "widgets/Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabWidget>

namespace velmora {

namespace {

bool isAsciiKey(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The places of a caption that may hold its access key, the best first: the first letters of
// its words, then its other letters; plain letters and digits before letters such as "Ö", which
// only some keyboards have.
QList<qsizetype> keyPlaces(const QString &caption)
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
    QList<qsizetype> places;
    for (const bool ascii : {true, false}) {
        for (const qsizetype i : order) {
            if (isAsciiKey(caption.at(i)) == ascii)
                places.append(i);
        }
    }
    return places;
}

// Chooses the access keys of a list of captions beside keys others hold.
class KeyChoice
{
public:
    KeyChoice(const QStringList &captions, const QSet<QChar> &taken)
        : m_captions(captions)
        , m_taken(taken)
        , m_at(captions.size(), -1)
    {
        for (const QString &caption : captions)
            m_places.append(keyPlaces(caption));
        // Each caption its best free key, earlier captions first.
        for (qsizetype i = 0; i < captions.size(); ++i) {
            for (const qsizetype at : std::as_const(m_places.at(i))) {
                if (isFree(keyAt(i, at))) {
                    give(i, at);
                    break;
                }
            }
        }
        // A caption left without one gets a key another caption gives up for one of its other
        // letters, where such a chain of changes exists.
        for (qsizetype i = 0; i < captions.size(); ++i) {
            if (m_at.at(i) < 0) {
                QSet<QChar> tried;
                reassign(i, tried);
            }
        }
    }

    qsizetype at(qsizetype caption) const { return m_at.at(caption); }
    QList<QChar> keys() const { return m_owner.keys(); }

private:
    QChar keyAt(qsizetype caption, qsizetype at) const { return m_captions.at(caption).at(at).toUpper(); }
    bool isFree(QChar key) const { return !m_taken.contains(key) && !m_owner.contains(key); }
    void give(qsizetype caption, qsizetype at)
    {
        m_at[caption] = at;
        m_owner.insert(keyAt(caption, at), caption);
    }

    bool reassign(qsizetype caption, QSet<QChar> &tried)
    {
        for (const qsizetype at : std::as_const(m_places.at(caption))) {
            const QChar key = keyAt(caption, at);
            if (m_taken.contains(key) || tried.contains(key))
                continue;
            tried.insert(key);
            const qsizetype owner = m_owner.value(key, -1);
            if (owner < 0 || reassign(owner, tried)) {
                give(caption, at);
                return true;
            }
        }
        return false;
    }

    const QStringList &m_captions;
    const QSet<QChar> &m_taken;
    QList<qsizetype> m_at;
    QList<QList<qsizetype>> m_places;
    QHash<QChar, qsizetype> m_owner;
};

// The captions with access keys not among taken, which takes them in.
QStringList withMnemonicsBeside(const QStringList &captions, QSet<QChar> &taken)
{
    const KeyChoice choice(captions, taken);
    for (const QChar key : choice.keys())
        taken.insert(key);
    QStringList texts;
    texts.reserve(captions.size());
    for (qsizetype c = 0; c < captions.size(); ++c) {
        const QString &caption = captions.at(c);
        const qsizetype at = choice.at(c);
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

// The access key a text marks, upper case; null when it marks none.
QChar accessKeyOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            return text.at(i + 1).toUpper();
        ++i;
    }
    return {};
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return static_cast<const QAbstractButton *>(widget)->text();
}

void setTextOf(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else
        static_cast<QAbstractButton *>(widget)->setText(text);
}

// The window's own labels and buttons below parent, outside tab controls, whose pages each take
// a turn of their own; Qt's inner parts of its controls (named "qt_...") are not the window's.
void collectKeyHolders(QWidget *parent, QList<QWidget *> &holders, QList<QTabWidget *> &tabs)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *tabControl = qobject_cast<QTabWidget *>(widget)) {
            tabs.append(tabControl);
            continue;
        }
        if (!widget->objectName().isEmpty() && takesAccessKey(widget))
            holders.append(widget);
        collectKeyHolders(widget, holders, tabs);
    }
}

// Gives access keys to holders beside the keys taken, which takes theirs in.
void giveKeys(const QList<QWidget *> &holders, QSet<QChar> &taken)
{
    QStringList captions;
    for (const QWidget *holder : holders)
        captions.append(plainMenuText(textOf(holder)));
    const QStringList texts = withMnemonicsBeside(captions, taken);
    for (qsizetype i = 0; i < holders.size(); ++i) {
        if (textOf(holders.at(i)) != texts.at(i))
            setTextOf(holders.at(i), texts.at(i));
    }
}

// Access keys for what shows together below parent, beside the keys already taken, and for each
// page of its tab controls beside those; returns every key it gave. The labels that name a
// control choose first, then the pages, then the buttons beside all of them: a label's key is
// the only way to its control, a button has its place in the Tab order and often Return or
// Escape.
QSet<QChar> assignControlKeys(QWidget *parent, QSet<QChar> taken)
{
    QList<QWidget *> holders;
    QList<QTabWidget *> tabs;
    collectKeyHolders(parent, holders, tabs);
    QList<QWidget *> labels;
    QList<QWidget *> buttons;
    for (QWidget *holder : std::as_const(holders)) {
        // A button that shows an action's caption has the action's key.
        if (holder->property(kFollowsActionProperty).toBool()) {
            if (const QChar key = accessKeyOf(textOf(holder)); !key.isNull())
                taken.insert(key);
        } else {
            (qobject_cast<QLabel *>(holder) ? labels : buttons).append(holder);
        }
    }
    giveKeys(labels, taken);
    QSet<QChar> onPages;
    for (QTabWidget *tabControl : std::as_const(tabs)) {
        for (int page = 0; page < tabControl->count(); ++page)
            onPages.unite(assignControlKeys(tabControl->widget(page), taken));
    }
    taken.unite(onPages);
    giveKeys(buttons, taken);
    return taken;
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
    return withMnemonicsBeside(captions, taken);
}

bool takesAccessKey(const QObject *object)
{
    if (const auto *label = qobject_cast<const QLabel *>(object))
        return label->buddy() && label->textFormat() != Qt::RichText;
    return qobject_cast<const QAbstractButton *>(object);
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
    // A frame gets its keys with the window it is placed in.
    if (qobject_cast<QMenu *>(window) || !window->isWindow())
        return;
    // Alt with a letter opens the menu bar's menu before it reaches a control.
    QSet<QChar> taken;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (bar->window() != window)
            continue;
        for (const QAction *action : bar->actions()) {
            if (const QChar key = accessKeyOf(action->text()); !key.isNull() && action->isVisible())
                taken.insert(key);
        }
    }
    assignControlKeys(window, taken);
}

} // namespace velmora
