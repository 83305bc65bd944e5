// Every window in the program's language: no text of the other language anywhere.
#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "TestMain.h"
#include "dialogs/CalendarDialog.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "dialogs/ExtendedSettingsDialog.h"
#include "dialogs/FormMailerAddressDialog.h"
#include "dialogs/FormMailerListWindow.h"
#include "dialogs/HtmlEditor.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/PopUpLinkDialog.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "dialogs/TemplateManager.h"
#include "mainwindow/FieldEditor.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "widgets/AboutBox.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"
#include "widgets/ProgramSettingsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace velmora;
using velmora::test::Fixture;

namespace {

// The words of each section of the shipped language file, in lower case.
QHash<QString, QSet<QString>> languageWords()
{
    QFile file(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no lang.ini");
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QHash<QString, QSet<QString>> words;
    QString section;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            section = trimmed.mid(1, trimmed.size() - 2);
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        if (section.isEmpty() || equals < 0 || trimmed.startsWith(u';'))
            continue;
        for (auto it = word.globalMatch(trimmed.mid(equals + 1)); it.hasNext();)
            words[section].insert(it.next().captured().toLower());
    }
    return words;
}

// Words of the other language that the language itself never uses: such a word in a window is
// a text that did not follow the language. Words both use ("Design", "Name", "Export") tell
// nothing and are left out.
QSet<QString> foreignWords(const QString &language)
{
    const QHash<QString, QSet<QString>> words = languageWords();
    QSet<QString> foreign;
    for (auto it = words.begin(); it != words.end(); ++it) {
        if (it.key() != language)
            foreign.unite(it.value());
    }
    return foreign.subtract(words.value(language));
}

struct Text
{
    QString where;
    QString text;
};

bool shownWithItsWindow(const QWidget *widget, const QWidget *window)
{
    // A page of a tab or stack is hidden while another one is chosen; it shows when chosen.
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

// What the user reads in a window: titles, captions, tab and column names, menus, tooltips, and
// the items of the lists whose items the language gives. What the project or the user typed is
// not the program's text and is left out.
QList<Text> textsOf(QWidget *window)
{
    QList<Text> texts;
    const auto add = [&texts](const QObject *object, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({object->objectName(), text});
    };
    add(window, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!shownWithItsWindow(widget, window))
            continue;
        add(widget, widget->toolTip());
        add(widget, widget->accessibleName());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, plainMenuText(label->text()));
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, plainMenuText(button->text()));
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, group->title());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, edit->placeholderText());
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget); memo && tagOf(memo) != 0)
            add(memo, memo->toPlainText());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabText(i));
        }
        if (auto *grid = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (const QTableWidgetItem *header = grid->horizontalHeaderItem(column))
                    add(grid, header->text());
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && tagOf(combo) != 0) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo, combo->itemText(i));
        }
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(menu, menu->title());
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (action->isVisible() && !action->isSeparator()) {
            add(action, action->text());
            add(action, action->toolTip());
        }
    }
    return texts;
}

QStringList foreignTexts(const QList<Text> &texts, const QSet<QString> &foreign, const QString &window)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QStringList found;
    for (const Text &text : texts) {
        for (auto it = word.globalMatch(text.text); it.hasNext();) {
            const QString w = it.next().captured();
            if (foreign.contains(w.toLower()))
                found.append(QStringLiteral("%1/%2: \"%3\" (%4)").arg(window, text.where, text.text, w));
        }
    }
    return found;
}

// The windows made for one use, owned by the main window.
std::vector<std::unique_ptr<QWidget>> windowsForOneUse(TfrmMain *owner, TProjectSettings &properties, TCalendarDesign &design)
{
    std::vector<std::unique_ptr<QWidget>> made;
    made.push_back(std::make_unique<TfrmProjectSettings>(properties, owner));
    made.push_back(std::make_unique<TfrmHtmlEdit>(owner));
    made.push_back(std::make_unique<TfrmLinkEdit>(owner));
    made.push_back(std::make_unique<TfrmPopUpLink>(owner));
    made.push_back(std::make_unique<TfrmFormMailLinkEdit>(owner));
    made.push_back(std::make_unique<TfrmCalender>(&design, owner));
    made.push_back(std::make_unique<TfrmCheckBoxList>(&owner->fieldEditor().checkBox(), owner));
    made.push_back(std::make_unique<TfrmFormMailerTemplates>(owner));
    made.push_back(std::make_unique<TfrmErwEinstellungen>(owner));
    made.push_back(std::make_unique<TfrmVorlagen>(owner));
    return made;
}

// A text's access key ("Alt+N"), as Qt reads it; empty when it has none.
QString accessKey(const QString &text)
{
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
}

struct KeyHolder
{
    QString name;
    QString key;
    QList<QPair<const QTabWidget *, const QWidget *>> pages; // the tab pages it sits on
};

// Two holders show at once unless some tab control has them on different pages.
bool showTogether(const KeyHolder &a, const KeyHolder &b)
{
    for (const auto &[tabs, page] : a.pages) {
        for (const auto &[otherTabs, otherPage] : b.pages) {
            if (tabs == otherTabs && page != otherPage)
                return false;
        }
    }
    return true;
}

// What is wrong with a window's access keys: two of what shows at once (the menu bar's items, the
// labels that name a control, the buttons) share one, or a label that names a control has none.
QStringList accessKeyFaults(QWidget *window)
{
    const QString windowName = QString::fromLatin1(window->metaObject()->className());
    QStringList faults;
    QList<KeyHolder> holders;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (const QAction *action : bar->actions()) {
            if (action->isVisible() && !accessKey(action->text()).isEmpty())
                holders.append({QStringLiteral("menu ") + action->text(), accessKey(action->text()), {}});
        }
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue;
        const auto *label = qobject_cast<QLabel *>(widget);
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        if (!(label && label->buddy()) && !button)
            continue;
        const QString text = label ? label->text() : button->text();
        const QString key = accessKey(text);
        if (label && key.isEmpty())
            faults.append(QStringLiteral("%1/%2: \"%3\" has no access key").arg(windowName, widget->objectName(), text));
        if (key.isEmpty())
            continue;
        KeyHolder holder{widget->objectName() + QStringLiteral(" \"") + text + u'"', key, {}};
        for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(w) >= 0)
                holder.pages.append({tabs, w});
        }
        holders.append(holder);
    }
    for (qsizetype i = 0; i < holders.size(); ++i) {
        for (qsizetype j = i + 1; j < holders.size(); ++j) {
            if (holders.at(i).key == holders.at(j).key && showTogether(holders.at(i), holders.at(j)))
                faults.append(QStringLiteral("%1: %2 and %3 share %4")
                                  .arg(windowName, holders.at(i).name, holders.at(j).name, holders.at(i).key));
        }
    }
    return faults;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWindowInTheLanguage_data();
    void everyWindowInTheLanguage();
};

void TestWindowLanguage::everyWindowInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("English") << "English";
}

// The windows of a run, those made at start and those made when first needed, the file dialogs'
// texts and the status bar: no word of the other language, and access keys that lead somewhere.
void TestWindowLanguage::everyWindowInTheLanguage()
{
    QFETCH(QString, language);
    const QSet<QString> foreign = foreignWords(language);
    QVERIFY(foreign.size() > 100);
    Fixture fixture(language, true);
    velmora::ProgramObjects objects;
    std::unique_ptr<TfrmMain> mainWindow = velmora::createMainWindow(objects);
    mainWindow->show();
    QTRY_VERIFY(objects.windowsCreated());
    // The windows made after the main window reached the screen take their texts at the next
    // pass of the language timer.
    auto *timer = mainWindow->findChild<velmora::LanguageTimer *>(QStringLiteral("TimerLG"));
    QVERIFY(timer);
    QSignalSpy applied(timer, &velmora::LanguageTimer::languageApplied);
    QVERIFY(applied.wait());

    TProjectSettings properties;
    TCalendarDesign design;
    std::vector<std::unique_ptr<QWidget>> made = windowsForOneUse(mainWindow.get(), properties, design);

    // The file dialogs, each cancelled.
    for (const char *command : {"actSaveAs", "actLoad", "actHTML"}) {
        ModalSeam::setNextAnswer(ModalAnswer::Button2); // "No" to saving first
        ModalSeam::setNextFileName(QString());
        mainWindow->findChild<QAction *>(QLatin1String(command))->trigger();
    }
    QList<Text> dialogTexts;
    for (const ModalRecord &record : ModalSeam::shown()) {
        if (record.kind == ModalRecord::FileDialog)
            dialogTexts << Text{QStringLiteral("file dialog"), record.text} << Text{QStringLiteral("file name"), record.file};
    }
    QCOMPARE(dialogTexts.size(), 6);

    QStringList found = foreignTexts(dialogTexts, foreign, QStringLiteral("TfrmMain"));
    // Alt with a letter reaches one control: in no window do two labels or buttons that show at
    // once share an access key, and every label that names a control has one.
    QStringList keyFaults;
    int labelled = 0;
    int windows = 0;
    QList<QWidget *> all = QApplication::topLevelWidgets();
    for (QWidget *window : std::as_const(all)) {
        if (qobject_cast<QMenu *>(window) || window->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++windows;
        found += foreignTexts(textsOf(window), foreign, window->metaObject()->className());
        keyFaults += accessKeyFaults(window);
        for (const QLabel *label : window->findChildren<QLabel *>())
            labelled += label->buddy() && !accessKey(label->text()).isEmpty() ? 1 : 0;
    }
    QVERIFY2(windows >= 25, qPrintable(QString::number(windows)));
    // The field dialogs' and settings windows' labels are among them; the marker is all an access
    // key adds to the language's text.
    QVERIFY2(labelled > 100, qPrintable(QString::number(labelled)));
    QWidget *single = nullptr;
    for (QWidget *window : std::as_const(all)) {
        if (window->inherits("TfrmEinzField"))
            single = window;
    }
    QVERIFY(single);
    QCOMPARE(plainMenuText(single->findChild<QLabel *>(QStringLiteral("lblName"))->text()), languageText(QStringLiteral("220")));
    made.clear();
    mainWindow.reset();
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    QVERIFY2(keyFaults.isEmpty(), qPrintable(keyFaults.join(u'\n')));
}

VELMORA_TEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
