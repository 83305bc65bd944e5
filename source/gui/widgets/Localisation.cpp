#include "widgets/Localisation.h"

#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "widgets/FormHelper.h"
#include "widgets/Mnemonics.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace velmora {

namespace {

const QString kActionTextMissing = QStringLiteral("Text-Error!");

// What a tagged object receives from the language file. Most kinds take one text into a
// property: a label's, a button's or a menu item's "text", a menu's or a group box's "title", a
// window's "windowTitle", a memo's "plainText" (the text as its one line).
enum class Kind {
    Caption,
    TabPage,
    Grid,
    ComboItems,
    Actions,
    Hint, // a tooltip and accessible name, keyed by the "hint" property
};

struct Target
{
    QPointer<QObject> object;
    Kind kind;
    const char *property = nullptr; // of a caption
};

struct ComboKeys
{
    int tag;
    const char *prefix;
    int count;
};

// The three drop-down lists whose items follow the language; the design holds exactly these many.
constexpr ComboKeys kComboKeys[] = {
    {193, "cboType", 2},
    {267, "cboCheckType", 4},
    {275, "cboTabAusrichtung", 3},
};

const ComboKeys *comboKeysFor(int tag)
{
    for (const ComboKeys &keys : kComboKeys) {
        if (keys.tag == tag)
            return &keys;
    }
    return nullptr;
}

QString keyOf(int tag)
{
    return QString::number(tag);
}

QTabWidget *tabWidgetOfPage(QWidget *page)
{
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(page) >= 0 ? tabs : nullptr;
}

int columnTag(const QTableWidget *grid, int column)
{
    const QVariant value = grid->property(kColumnTagsProperty);
    const QStringList tags = value.typeId() == QMetaType::QString
                                 ? value.toString().split(QLatin1Char(','))
                                 : value.toStringList();
    return tags.value(column).trimmed().toInt();
}

std::optional<Target> classify(QObject *object, const QSet<QAction *> &listedActions)
{
    if (tagOf(object) == 0 || object->property(kFollowsActionProperty).toBool())
        return std::nullopt;
    if (qobject_cast<QLabel *>(object) || qobject_cast<QCheckBox *>(object) || qobject_cast<QPushButton *>(object)
        || qobject_cast<QToolButton *>(object))
        return Target{object, Kind::Caption, "text"};
    if (auto *action = qobject_cast<QAction *>(object))
        return listedActions.contains(action) ? std::nullopt : std::optional(Target{object, Kind::Caption, "text"});
    if (qobject_cast<QMenu *>(object) || qobject_cast<QGroupBox *>(object))
        return Target{object, Kind::Caption, "title"};
    if (qobject_cast<QTableWidget *>(object))
        return Target{object, Kind::Grid};
    if (qobject_cast<QPlainTextEdit *>(object) || qobject_cast<QTextEdit *>(object))
        return Target{object, Kind::Caption, "plainText"};
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return comboKeysFor(tagOf(combo)) ? std::optional(Target{object, Kind::ComboItems}) : std::nullopt;
    if (qobject_cast<ActionList *>(object))
        return Target{object, Kind::Actions};
    if (auto *widget = qobject_cast<QWidget *>(object); widget && tabWidgetOfPage(widget))
        return Target{object, Kind::TabPage};
    return std::nullopt;
}

void collect(QObject *parent, bool enterFrames, const QSet<QAction *> &listedActions, QList<Target> &targets)
{
    for (QObject *child : parent->children()) {
        // Other windows (dialogs this one owns) are not part of it; its pop-up menus are.
        if (auto *widget = qobject_cast<QWidget *>(child); widget && widget->isWindow() && !qobject_cast<QMenu *>(widget))
            continue;
        if (isFrame(child)) {
            if (enterFrames)
                collect(child, enterFrames, listedActions, targets);
            continue;
        }
        if (const auto target = classify(child, listedActions))
            targets.append(*target);
        if (child->isWidgetType() && child->property(kHintProperty).isValid())
            targets.append({child, Kind::Hint});
        collect(child, enterFrames, listedActions, targets);
    }
}

QList<Target> targetsOf(QWidget *window, bool enterFrames)
{
    QSet<QAction *> listed;
    for (const ActionList *list : window->findChildren<ActionList *>()) {
        for (QAction *action : list->actions())
            listed.insert(action);
    }
    QList<Target> targets;
    // A frame localised on its own has no title of its own.
    if (window->isWindow() && tagOf(window) != 0)
        targets.append({window, Kind::Caption, "windowTitle"});
    collect(window, enterFrames, listed, targets);
    return targets;
}

// The keys one target reads, in the order its texts are applied.
QStringList keysOf(const Target &target)
{
    QObject *object = target.object;
    switch (target.kind) {
    case Kind::Grid: {
        auto *grid = static_cast<QTableWidget *>(object);
        QStringList keys;
        for (int column = 0; column < grid->columnCount(); ++column)
            keys.append(keyOf(columnTag(grid, column)));
        return keys;
    }
    case Kind::ComboItems: {
        auto *combo = static_cast<QComboBox *>(object);
        const ComboKeys *comboKeys = comboKeysFor(tagOf(combo));
        QStringList keys;
        for (int i = 0; i < comboKeys->count && i < combo->count(); ++i)
            keys.append(QString::fromLatin1(comboKeys->prefix) + QString::number(i));
        return keys;
    }
    case Kind::Actions: {
        QStringList keys;
        for (const QAction *action : static_cast<ActionList *>(object)->actions())
            keys.append(keyOf(tagOf(action)));
        return keys;
    }
    case Kind::Hint:
        return {object->property(kHintProperty).toString()};
    default:
        return {keyOf(tagOf(object))};
    }
}

// Menus, menu items, buttons and the labels that name a control read "&" as the mark of an
// access key: the language's text goes in with its "&" doubled. In a menu and on a button or
// label the access key is the window's (assignMnemonics), so there a text that differs from the
// language's only by it is the same.
bool showsMenuText(const QObject *object)
{
    return qobject_cast<const QAction *>(object) || qobject_cast<const QMenu *>(object) || takesAccessKey(object);
}

bool inMenu(const QObject *object)
{
    if (qobject_cast<const QMenu *>(object))
        return true;
    const auto *action = qobject_cast<const QAction *>(object);
    if (!action)
        return false;
    const QList<QObject *> shownIn = action->associatedObjects();
    return std::any_of(shownIn.begin(), shownIn.end(), [](const QObject *where) {
        return qobject_cast<const QMenu *>(where) || qobject_cast<const QMenuBar *>(where);
    });
}

bool sameMenuText(const QObject *object, const QString &shown, const QString &caption)
{
    return inMenu(object) || takesAccessKey(object) ? plainMenuText(shown) == caption : shown == escapedMenuText(caption);
}

void apply(const Target &target, const ScopedLanguageSnapshot &language)
{
    QObject *object = target.object;
    if (!object)
        return;
    const QStringList keys = keysOf(target);
    const auto text = [&](qsizetype i) { return language.text(keys.at(i)); };

    switch (target.kind) {
    case Kind::Caption: {
        const QString caption = text(0);
        if (!showsMenuText(object)) {
            if (object->property(target.property).toString() != caption)
                object->setProperty(target.property, caption);
        } else if (!sameMenuText(object, object->property(target.property).toString(), caption)) {
            object->setProperty(target.property, escapedMenuText(caption));
        }
        break;
    }
    case Kind::TabPage: {
        auto *page = static_cast<QWidget *>(object);
        QTabWidget *tabs = tabWidgetOfPage(page);
        const int index = tabs ? tabs->indexOf(page) : -1;
        if (index >= 0 && tabs->tabText(index) != text(0))
            tabs->setTabText(index, text(0));
        break;
    }
    case Kind::Grid: {
        auto *grid = static_cast<QTableWidget *>(object);
        for (int column = 0; column < grid->columnCount() && column < keys.size(); ++column) {
            const QString header = text(column);
            QTableWidgetItem *item = grid->horizontalHeaderItem(column);
            if (!item)
                grid->setHorizontalHeaderItem(column, new QTableWidgetItem(header));
            else if (item->text() != header)
                item->setText(header);
        }
        break;
    }
    case Kind::ComboItems: {
        auto *combo = static_cast<QComboBox *>(object);
        const int selected = combo->currentIndex();
        for (int i = 0; i < keys.size() && i < combo->count(); ++i) {
            if (combo->itemText(i) != text(i))
                combo->setItemText(i, text(i));
        }
        if (combo->currentIndex() != selected)
            combo->setCurrentIndex(selected);
        break;
    }
    case Kind::Hint: {
        auto *widget = static_cast<QWidget *>(object);
        const QString hint = text(0);
        if (widget->toolTip() != hint)
            widget->setToolTip(hint);
        if (widget->accessibleName() != hint)
            widget->setAccessibleName(hint);
        break;
    }
    case Kind::Actions: {
        const QList<QAction *> actions = static_cast<ActionList *>(object)->actions();
        for (qsizetype i = 0; i < actions.size() && i < keys.size(); ++i) {
            const QString caption = language.texts().hasKey(language.language(), keys.at(i)) ? text(i) : kActionTextMissing;
            if (!sameMenuText(actions.at(i), actions.at(i)->text(), caption))
                actions.at(i)->setText(escapedMenuText(caption));
        }
        break;
    }
    }
}

// The tagged objects of each window, found once and looked for again only when the window gained
// or lost objects: the timer applies the texts every 150 ms.
class TargetCache
{
public:
    const QList<Target> &targetsOf(QWidget *window)
    {
        const qsizetype objects = window->findChildren<QObject *>().size();
        auto it = m_windows.find(window);
        if (it == m_windows.end()) {
            QObject::connect(window, &QObject::destroyed, qApp, [this, window] { m_windows.remove(window); });
            it = m_windows.insert(window, {});
        }
        if (it->objects != objects || !allAlive(it->targets)) {
            it->objects = objects;
            it->targets = velmora::targetsOf(window, true);
        }
        return it->targets;
    }

private:
    struct Entry
    {
        qsizetype objects = -1;
        QList<Target> targets;
    };

    static bool allAlive(const QList<Target> &targets)
    {
        return std::all_of(targets.begin(), targets.end(), [](const Target &target) { return !target.object.isNull(); });
    }

    QHash<QWidget *, Entry> m_windows;
};

TargetCache &targetCache()
{
    static TargetCache cache;
    return cache;
}

// Tells the language timer whether a pass over all windows can change anything: only when the
// language, the language file or the windows changed since the last pass. Windows change when one
// is shown or an object is added to or taken from a widget; the watcher sees that in the
// application's events, so an idle tick costs two file stamps and no walk over the windows.
class PassNeed : public QObject
{
public:
    explicit PassNeed(QObject *application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    bool needed(const ScopedLanguageSnapshot &language) const
    {
        return m_windowsChanged || !m_done || language.language() != m_language
               || !language.texts().sameReading(m_texts);
    }
    void passed(const ScopedLanguageSnapshot &language)
    {
        m_done = true;
        m_windowsChanged = false;
        m_language = language.language();
        m_texts = language.texts();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only widgets hold what a pass reads: timers and other helpers come and go without it.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            m_windowsChanged = true;
            break;
        case QEvent::Show:
            if (static_cast<QWidget *>(watched)->isWindow())
                m_windowsChanged = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_done = false;
    bool m_windowsChanged = true;
    QString m_language;
    LanguageTexts m_texts;
};

PassNeed &passNeed()
{
    // Owned by the application object: a later application gets a watcher of its own.
    static QPointer<PassNeed> need;
    if (!need)
        need = new PassNeed(qApp);
    return *need;
}

} // namespace

void ActionList::addAction(QAction *action)
{
    m_actions.append(action);
}

QList<QAction *> ActionList::actions() const
{
    QList<QAction *> actions;
    for (const QPointer<QAction> &action : m_actions) {
        if (action)
            actions.append(action);
    }
    return actions;
}

LanguageTimer::LanguageTimer(QObject *parent)
    : QTimer(parent)
{
    setInterval(150);
    connect(this, &QTimer::timeout, this, [this] {
        // One reading of the settings and the language file serves the pass and what the
        // listeners set on top of it: an idle tick costs those few file stamps and no more.
        const ScopedLanguageSnapshot language;
        ::SetLanguage();
        Q_EMIT languageApplied();
    });
}

void followQtTranslation(const QString &language)
{
    // Qt's texts are English without a translation.
    static QString loaded = QStringLiteral("en");
    static QPointer<QTranslator> translator;
    const QString code = languageCode(language);
    if (code == loaded)
        return;
    loaded = code;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (code == u"en")
        return;
    auto next = std::make_unique<QTranslator>(qApp);
    if (next->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        translator = next.release();
        QCoreApplication::installTranslator(translator);
    }
}

QStringList languageKeys(QWidget *window)
{
    QStringList keys;
    for (const Target &target : targetsOf(window, true))
        keys.append(keysOf(target));
    keys.removeDuplicates();
    return keys;
}

} // namespace velmora

void SetLanguage(QWidget *W)
{
    const velmora::ScopedLanguageSnapshot language;
    for (const velmora::Target &target : velmora::targetsOf(W, true))
        velmora::apply(target, language);
    velmora::assignMnemonics(W);
}

void SetLanguage()
{
    const velmora::ScopedLanguageSnapshot language;
    velmora::PassNeed &need = velmora::passNeed();
    if (!need.needed(language))
        return;
    velmora::followQtTranslation(language.language());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Windows owned by another window belong to it; they localise themselves when created.
        if (window->parentWidget())
            continue;
        for (const velmora::Target &target : velmora::targetCache().targetsOf(window))
            velmora::apply(target, language);
        velmora::assignMnemonics(window);
    }
    // What the pass itself changed in the windows needs no pass of its own.
    need.passed(language);
}
