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
#include "fields/CalendarField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/TextRowField.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "platform/QXPlatform.h"
#include "platform/XmlFile.h"
#include "project/FormMailerList.h"
#include "project/ProjectFile.h"
#include "project/SettingsTable.h"
#include "widgets/ColourFrame.h"
#include "widgets/ModalSeam.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <limits>

#include <time.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// 100,000 characters: a cut anywhere shows in the length.
QString longText()
{
    return QStringLiteral("0123456789").repeated(10000);
}

// A drop-down of 6,000 postcodes: 35,999 characters.
QString postcodeChoices()
{
    QStringList codes;
    for (int code = 10000; code < 16000; ++code)
        codes.append(QString::number(code));
    return codes.join(u'#');
}

// One field of every kind with every text set to value and every flag on; the names differ, so
// that each may keep its own.
TFieldList everyField(const QString &value)
{
    TFieldList fields;
    int n = 0;
    const auto common = [&](auto field) {
        field->Name = value + u'_' + QString::number(n++);
        field->Beschriftung = value;
        field->BeschriftungNach = value;
        field->Meldung = value;
        field->Pflicht = true;
        field->Cookie = true;
        return field;
    };
    auto single = common(std::make_unique<TEinzField>());
    single->Vorgabewert = single->Groesse = single->maxLaenge = value;
    single->VorgabeLoeschen = true;
    single->PflichtFeldTyp = 7; // no item of the check kinds
    single->MinPflichtLaenge = std::numeric_limits<int>::min();
    fields.append(std::move(single));
    auto multi = common(std::make_unique<TMehrzField>());
    multi->Vorgabewert = multi->Hoehe = multi->Breite = multi->maxLaenge = multi->zeichenAnzeigeText = value;
    multi->VorgabeLoeschen = multi->zeichenAnzeige = true;
    fields.append(std::move(multi));
    auto password = common(std::make_unique<TPassField>());
    password->Vorgabewert = password->Groesse = password->maxLaenge = value;
    fields.append(std::move(password));
    auto dropDown = common(std::make_unique<TDropDownField>());
    dropDown->Vorgabewert = dropDown->Felder = dropDown->Groesse = value;
    fields.append(std::move(dropDown));
    auto radio = common(std::make_unique<TRadioField>());
    radio->Vorgabewert = radio->Felder = value;
    radio->singleline = true;
    fields.append(std::move(radio));
    auto check = common(std::make_unique<TCheckBoxField>());
    check->Vorgabewert = value;
    fields.append(std::move(check));
    auto list = common(std::make_unique<TCheckBoxList>());
    for (const char *item : {"_a", "_b"}) {
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->Name = value + QLatin1String(item);
        box->Beschriftung = box->BeschriftungNach = box->Meldung = box->Vorgabewert = value;
        box->Pflicht = box->Cookie = true;
        list->ListCheckboxes.push_back(std::move(box));
    }
    fields.append(std::move(list));
    auto file = common(std::make_unique<TFileField>());
    file->Vorgabewert = file->Groesse = value;
    fields.append(std::move(file));
    auto calendar = common(std::make_unique<TCalField>());
    // The calendar dialog saves its default value as the size too.
    calendar->Vorgabewert = calendar->Groesse = value;
    calendar->maxLaenge = value;
    calendar->StartYear = -4000;
    calendar->EndYear = 12000;
    fields.append(std::move(calendar));
    fields.append(common(std::make_unique<TZwField>()));
    return fields;
}

// Every text of the project's settings, extended settings and fields set to value.
TProject projectOf(const QString &value)
{
    TProject project;
    for (const TMainSettings::Setting &setting : velmora::mainWindowSettings()) {
        if (auto *text = std::get_if<QString TMainSettings::*>(&setting.member))
            project.MainSettings.*(*text) = value;
    }
    // With numbers out of range, the choices name no item of their lists either.
    const bool outOfRange = value == u"12000";
    project.MainSettings.cboTabAusrichtung = outOfRange ? 7 : 2;
    project.MainSettings.cboUploadFormat = outOfRange ? 5 : 1;
    TExtSettings &ext = project.ExtSettings;
    for (QString *text : {&ext.HTMLExportFileName, &ext.encoding, &ext.ProjectSettings.author, &ext.ProjectSettings.comment,
                          &ext.ProjectSettings.title, &ext.ProjectSettings.company, &ext.ProjectSettings.url,
                          &ext.ErrorPages.IPErrorPage, &ext.ErrorPages.FileErrorPage, &ext.ErrorPages.CaptchaErrorPage,
                          &ext.ErrorMessages.CaptchaError, &ext.CalendarDesign.cboFont, &ext.CalendarDesign.edtFontSize,
                          &ext.CalendarDesign.edtTextColor, &ext.CalendarDesign.edtBGColorDay,
                          &ext.CalendarDesign.edtBGColorHeader, &ext.CalendarDesign.edtTextColorHeader,
                          &ext.CalendarDesign.edtBGColorCal, &ext.CalendarDesign.edtBorderSize,
                          &ext.CalendarDesign.edtBorderType, &ext.CalendarDesign.edtBorderColor})
        *text = value;
    ext.kopie_absender = ext.ip_informationen = ext.hide_empty_fields = true;
    ext.CalendarDesign.cboDateFormat = 9; // no item of the date formats
    project.ListField = everyField(value);
    return project;
}

// Every line edit of the window holds a text of any length; no combo box adds what is typed
// into it to its items or changes its letter case.
void verifyWholeInputs(QWidget *window)
{
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        QVERIFY2(edit->maxLength() == std::numeric_limits<int>::max(),
                 qPrintable(window->objectName() + u'/' + edit->objectName() + u'/' + edit->parent()->objectName()));
    }
    for (const QComboBox *combo : window->findChildren<QComboBox *>()) {
        QVERIFY2(combo->insertPolicy() == QComboBox::NoInsert, qPrintable(window->objectName() + u'/' + combo->objectName()));
        if (combo->completer())
            QVERIFY2(combo->completer()->caseSensitivity() == Qt::CaseSensitive, qPrintable(combo->objectName()));
    }
}

void clickOk(QDialog *dialog)
{
    for (const char *ok : {"btOk", "btOK", "Button1"}) {
        if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(ok)))
            return button->click();
    }
    QFAIL(qPrintable(dialog->objectName() + QStringLiteral(" has no OK button")));
}

// Shows the tab pages that hold the widget.
void bringToFront(QWidget *widget)
{
    for (QWidget *page = widget; page->parentWidget() && page->parentWidget()->parentWidget(); page = page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()); tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
}

// The processor time this thread has used, in seconds: what a busy machine does not stretch.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The memos that show a text of the project, named for throughMemo.
void addMemoRows()
{
    QTest::addColumn<QString>("memo");
    QTest::newRow("introduction") << "memoEinleitung";
    QTest::newRow("closing text") << "memoTextEnde";
    QTest::newRow("mail text") << "memoMailtext";
    QTest::newRow("text row") << "edtZwischentext";
    QTest::newRow("project comment") << "edtComment";
}

// Gives text to the program where the named memo shows it (a setting of the main window, the
// HTML code of a project whose introduction it is, a text row, the project's comment), runs act on
// the memo while it shows, accepts its dialog and returns what the program then holds.
QString throughMemo(Fixture &fixture, TfrmMain &window, const QString &memo, const QString &text,
                    const std::function<void(QPlainTextEdit *)> &act)
{
    TProject &project = window.Project();
    if (memo.startsWith(u"memo")) {
        const QString setting = memo == u"memoHtml" ? QStringLiteral("memoEinleitung") : memo;
        const auto member = std::get<QString TMainSettings::*>(velmora::findMainWindowSetting(setting)->member);
        TProject stored;
        stored.MainSettings.*member = text;
        const QString path = fixture.home(QStringLiteral("memo.qxf"));
        SaveFile(stored, path);
        window.OpenFile(path);
        act(child<QPlainTextEdit>(&window, qPrintable(memo)));
        return project.MainSettings.*member;
    }
    if (memo == u"edtZwischentext") {
        auto row = std::make_unique<TZwField>();
        row->Beschriftung = text;
        TZwField &field = *row;
        window.ListField().append(std::move(row));
        window.UpDateGrid();
        window.selectRow(window.ListField().count() - 1);
        whileOpen<QDialog>([&] { window.sbEditFieldClick(); },
                           [&](QDialog *dialog) {
                               act(child<QPlainTextEdit>(dialog, "edtZwischentext"));
                               clickOk(dialog);
                           });
        return field.Beschriftung;
    }
    project.ExtSettings.ProjectSettings.comment = text;
    whileOpen<TfrmProjectSettings>([&] { child<QAction>(&window, "Eigenschaften1")->trigger(); },
                                   [&](TfrmProjectSettings *dialog) {
                                       act(child<QPlainTextEdit>(dialog, "edtComment"));
                                       clickOk(dialog);
                                   });
    return project.ExtSettings.ProjectSettings.comment;
}

// The lines where two files differ, cut short, for the failure message.
QString differences(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    QStringList lines;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()) && lines.size() < 24; ++i) {
        if (a.value(i) != b.value(i))
            lines.append(QStringLiteral("line %1\n  stored: %2\n  saved:  %3")
                             .arg(i + 1)
                             .arg(QString::fromUtf8(a.value(i).left(120)), QString::fromUtf8(b.value(i).left(120))));
    }
    return lines.join(u'\n');
}

} // namespace

// Every window keeps what a project holds: each value goes from a project file through the main
// window and every dialog, shown and accepted with OK, into the saved file unchanged.
class TestKeptValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void throughEveryWindow_data();
    void throughEveryWindow();
    void editedMemoKeepsEveryCharacter_data();
    void editedMemoKeepsEveryCharacter();
    void longLineInEveryMemo_data();
    void longLineInEveryMemo();
    void suggestionListsStayFixed_data();
    void suggestionListsStayFixed();
    void everyWindowHoldsWholeTexts();

private:
    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<TfrmMain> m_window;
};

void TestKeptValues::init()
{
    m_fixture = std::make_unique<Fixture>();
}

void TestKeptValues::cleanup()
{
    closeModalDialogs();
    m_window.reset();
    m_fixture.reset();
}

void TestKeptValues::throughEveryWindow_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << "";
    QTest::newRow("100,000 characters") << longText();
    QTest::newRow("6,000 postcode choices") << postcodeChoices();
    QTest::newRow("not a number") << "abc";
    QTest::newRow("decimal") << "1.5";
    QTest::newRow("negative") << "-3";
    QTest::newRow("out of range") << "12000";
    QTest::newRow("with a unit") << "10px";
    QTest::newRow("colour in lower case") << "ff00cc";
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b");
    QTest::newRow("markup signs") << "<&>\"";
    QTest::newRow("line breaks") << "a\r\nb\r\n";
}

void TestKeptValues::throughEveryWindow()
{
    QFETCH(QString, value);
    // The form-mailer list offers the value as its only address.
    writeFormMailers(formMailerFilePath(), {value});
    const QString path = m_fixture->home(QStringLiteral("kept.qxf"));
    SaveFile(projectOf(value), path);
    const QByteArray stored = readFile(path);

    m_window = m_fixture->shownWindow();
    m_window->OpenFile(path);
    QCOMPARE(m_window->Project().strSavePath, path);
    verifyWholeInputs(m_window.get());

    // Each field through its dialog; a check-box list's items through theirs.
    for (int row = 0; row < m_window->ListField().count(); ++row) {
        m_window->selectRow(row);
        whileOpen<QDialog>([&] { m_window->sbEditFieldClick(); },
                           [&](QDialog *dialog) {
                               verifyWholeInputs(dialog);
                               if (auto *list = qobject_cast<TfrmCheckBoxList *>(dialog)) {
                                   for (int item = 0; item < 2; ++item) {
                                       child<QTableWidget>(list, "ListItems")->selectRow(item);
                                       whileOpen<TfrmCheckBox>([&] { child<QToolButton>(list, "sbEditField")->click(); },
                                                               [](TfrmCheckBox *itemDialog) { clickOk(itemDialog); });
                                   }
                               }
                               clickOk(dialog);
                               QVERIFY2(!dialog->isVisible(), qPrintable(dialog->objectName() + QStringLiteral(" refused OK")));
                           });
        if (QTest::currentTestFailed())
            return;
    }
    whileOpen<TfrmErwEinstellungen>([&] { child<QPushButton>(m_window.get(), "btErwEinstellungen")->click(); },
                                    [](TfrmErwEinstellungen *dialog) {
                                        verifyWholeInputs(dialog);
                                        clickOk(dialog);
                                    });
    whileOpen<TfrmProjectSettings>([&] { child<QAction>(m_window.get(), "Eigenschaften1")->trigger(); },
                                   [](TfrmProjectSettings *dialog) {
                                       verifyWholeInputs(dialog);
                                       clickOk(dialog);
                                   });
    QVERIFY(m_window->actSaveExecute());
    const QByteArray saved = readFile(path);
    QVERIFY2(saved == stored, qPrintable(differences(stored, saved)));

    // The address list and its editor: the address is edited, accepted and written back.
    whileOpen<TfrmFormMailerTemplates>(
        [&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
        [](TfrmFormMailerTemplates *list) {
            verifyWholeInputs(list);
            auto *entries = child<QListWidget>(list, "lstLinks");
            entries->setCurrentRow(0);
            whileOpen<TfrmFormMailLinkEdit>([&] { child<QToolButton>(list, "ToolButton2")->click(); },
                                            [](TfrmFormMailLinkEdit *editor) {
                                                verifyWholeInputs(editor);
                                                child<QPushButton>(editor, "btOK")->click();
                                            });
            ModalSeam::setNextAnswer(ModalAnswer::Button1); // save the list: Yes
            list->close();
        });
    QCOMPARE(readFormMailers(formMailerFilePath()).value(0), value);
}

void TestKeptValues::editedMemoKeepsEveryCharacter_data()
{
    addMemoRows();
}

// A memo the user types into gives back every character as it stands, and CR LF between lines.
void TestKeptValues::editedMemoKeepsEveryCharacter()
{
    QFETCH(QString, memo);
    const QString text = QStringLiteral("a\u00A0b\u2028c\r\nd\u2029e");
    m_window = m_fixture->shownWindow();
    const QString kept = throughMemo(*m_fixture, *m_window, memo, text, [](QPlainTextEdit *edit) {
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, QStringLiteral("!"));
    });
    QCOMPARE(kept, QStringLiteral("a\u00A0b\u2028c\r\nd\r\ne!"));
}

void TestKeptValues::longLineInEveryMemo_data()
{
    addMemoRows();
    QTest::newRow("HTML code") << "memoHtml";
}

// A line of a megabyte with no place to break it shows in a moment in every memo (it took most of
// a minute of processor time, and 20 MB never came back) and stays exactly as it was. The memo's
// layout at a new width is timed for lines a hundred times apart in length: linear growth gives
// about 100, the layout this guards against thousands.
void TestKeptValues::longLineInEveryMemo()
{
    QFETCH(QString, memo);
    constexpr qsizetype shortLine = 12000; // beyond what memos wrap at word boundaries
    constexpr qsizetype step = 100;
    constexpr double bound = 1000;
    // The processor time the memo takes to lay out a line of length characters again at a new
    // width and show it.
    const auto layout = [&](qsizetype length, double &seconds) {
        const QString line = QStringLiteral("abcdefghij").repeated(length / 10);
        m_fixture.reset();
        m_fixture = std::make_unique<Fixture>(QStringLiteral("English"), true); // the page, for its tab
        m_window = m_fixture->shownWindow();
        const QString kept = throughMemo(*m_fixture, *m_window, memo, line, [&](QPlainTextEdit *edit) {
            bringToFront(edit);
            QWidget *window = edit->window();
            QCoreApplication::processEvents();
            edit->viewport()->grab();
            window->resize(window->width() + 100, window->height());
            QCoreApplication::processEvents();
            edit->viewport()->grab();
            // Only the memo's own layout is timed: the window's would hide it at the short length.
            const double start = threadSeconds();
            edit->resize(edit->width() + 50, edit->height());
            edit->viewport()->grab();
            seconds = threadSeconds() - start;
            // Laid out in time linear in its length: not wrapped, or wrapped at any character.
            QVERIFY(edit->lineWrapMode() == QPlainTextEdit::NoWrap || edit->wordWrapMode() == QTextOption::WrapAnywhere);
            QVERIFY(memo == u"memoHtml" ? edit->toPlainText().contains(line) : memoText(edit) == line);
        });
        QVERIFY(kept == line);
    };
    double small = 0;
    double large = 0;
    layout(shortLine, small);
    if (QTest::currentTestFailed())
        return;
    layout(shortLine * step, large);
    if (QTest::currentTestFailed())
        return;
    const double growth = large / small;
    qInfo("%lld: %.2f ms, %lld: %.1f ms, growth %.0f (bound %.0f)", shortLine, small * 1e3, shortLine * step, large * 1e3,
          growth, bound);
    QVERIFY2(growth <= bound, "the layout grows faster than the line");
}

void TestKeptValues::suggestionListsStayFixed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("combos");
    QTest::newRow("main window") << "main" << 10;
    QTest::newRow("calendar dialog") << "calendar" << 2;
}

// Typing into a combo box with suggestions and pressing Return, or leaving it, keeps the typed text
// as typed, and the suggestions as they were.
void TestKeptValues::suggestionListsStayFixed()
{
    QFETCH(QString, window);
    QFETCH(int, combos);
    m_window = m_fixture->shownWindow();
    TCalendarDesign design;
    std::unique_ptr<TfrmCalender> calendar;
    QWidget *shown = m_window.get();
    if (window == u"calendar") {
        calendar = std::make_unique<TfrmCalender>(&design);
        calendar->show();
        shown = calendar.get();
    }
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    int checked = 0;
    for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
        bringToFront(combo);
        if (!combo->isEditable() || !combo->isVisibleTo(shown) || combo->count() == 0)
            continue;
        ++checked;
        const QString name = combo->objectName();
        const int items = combo->count();
        // The first suggestion in other letters, and a text of the user's own.
        for (const QString &typed : {combo->itemText(0).toUpper(), QStringLiteral("myframe")}) {
            combo->setFocus();
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), typed);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            combo->clearFocus();
            QVERIFY2(combo->currentText() == typed, qPrintable(name + QStringLiteral(": ") + combo->currentText()));
            QVERIFY2(combo->count() == items, qPrintable(name));
            if (const TMainSettings::Setting *setting = velmora::findMainWindowSetting(name))
                QCOMPARE(m_window->Project().MainSettings.*std::get<QString TMainSettings::*>(setting->member), typed);
        }
    }
    QCOMPARE(checked, combos);
    if (calendar) {
        child<QLineEdit>(calendar.get(), "edtName")->setText(QStringLiteral("datum"));
        clickOk(calendar.get());
        QCOMPARE(design.cboFont, QStringLiteral("myframe"));
        QCOMPARE(design.edtBorderType, QStringLiteral("myframe"));
    }
}

// The windows made at start-up and those made for one use, the frames in them included.
void TestKeptValues::everyWindowHoldsWholeTexts()
{
    ProgramObjects objects;
    const std::unique_ptr<TfrmMain> mainWindow = createMainWindow(objects);
    buildAfterFirstPaint(objects, *mainWindow);
    TCalendarDesign design;
    TfrmCalender calendar(&design);
    TfrmCheckBox itemDialog;
    TfrmCheckBoxList list(&itemDialog);
    TProjectSettings properties;
    TfrmProjectSettings projectSettings(properties);
    TfrmHtmlEdit htmlEditor;
    TfrmLinkEdit link;
    TfrmPopUpLink popUp;
    int windows = 0;
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        verifyWholeInputs(shown);
        ++windows;
    }
    QVERIFY(windows >= 20);
}

VELMORA_TEST_MAIN(TestKeptValues)
#include "tst_keptvalues.moc"
