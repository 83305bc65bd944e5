// Writes "dialogs.html" for the browser tests: a form whose fields of every kind were added
// from the main window's "New" menu through their dialogs, driven as a user drives them, then
// turned into a page by the real generator.
//   dialogwriter OUTPUT_FOLDER
#include "DialogDriver.h"
#include "PageWriting.h"
#include "page/PageFile.h"

#include "dialogs/CheckBoxDialog.h"
#include "fields/FieldKinds.h"
#include "fields/FieldList.h"
#include "mainwindow/FieldEditor.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "page/PageGenerator.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>
#include <functional>

using velmora::FieldKind;
using velmora::test::DialogDriver;

namespace {

void type(QDialog *dialog, const char *control, const QString &text)
{
    // Precondition: the dialog has a QLineEdit with exactly this object name; the result of
    // findChild is used unchecked.
    dialog->findChild<QLineEdit *>(QLatin1String(control))->setText(text);
}

void press(QDialog *dialog, const char *button)
{
    // QAbstractButton covers push, tool and check buttons; click() acts as a user's press and
    // toggles a check box.
    dialog->findChild<QAbstractButton *>(QLatin1String(button))->click();
}

// Name, caption and the mandatory tick, as on every named dialog.
void basics(QDialog *dialog, const QString &name, const QString &caption)
{
    type(dialog, "edtName", name);
    type(dialog, "edtBeschriftung", caption);
    // Dialogs without this frame simply skip the tick.
    if (auto *frame = dialog->findChild<TMandatoryCheck *>(QStringLiteral("MandatoryCheck")))
        frame->SetChecked(true);
}

void accept(QDialog *dialog)
{
    // The OK button is named "btOK" on some dialogs and "btOk" on others; "btOK" is tried first.
    press(dialog, dialog->findChild<QPushButton *>(QStringLiteral("btOK")) ? "btOK" : "btOk");
}

} // namespace

int main(int argc, char **argv)
{
    // Set only when unset, so a caller may choose another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only what goes wrong belongs in the test log, not the offscreen platform's notes.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Only critical and fatal messages reach stderr.
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // QApplication removes the Qt options it knows from argv and lowers argc, so the usage check
    // after it counts only this program's arguments.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dialogwriter OUTPUT_FOLDER\n");
        // Exit code 2 for wrong use, 1 when the dialogs or the writing fail, 0 on success.
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    // The program's data folder must exist before the window and its settings are made.
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    // Made as the program makes them, and freed after the window.
    velmora::ProgramObjects programObjects;
    TfrmMain window(programObjects);
    // The language is set before any field dialog is opened.
    Settings->SetLanguage(QStringLiteral("English"));
    window.Project().MainSettings = velmora::test::baseSettings();
    window.Project().ExtSettings = velmora::test::baseExt();
    // A reference to the window's own list, so the counts below see each field as it is added.
    const TFieldList &fields = window.ListField();
    velmora::FieldEditor &editor = window.fieldEditor();
    // The "New" menu's items, in the order of FieldKind.
    constexpr const char *menuItems[] = {"EinzeiligesTextfeld1", "Passwordfeld", "MehrzeiligesTextfeld1", "ListeDropdownFeld1",
                                         "CheckBox1", "Zwischentext1", "RadioButtons1", "DateiUploadFeld1", "CheckboxListe1",
                                         "KalenderFeld1"};
    // Ties the array's length to the number of field kinds; the order still has to match FieldKind
    // by hand.
    static_assert(std::size(menuItems) == velmora::fieldKindCount, "a \"New\" item for every field kind");

    int unplanned = 0;
    // Adds one field through its menu item and dialog and reports whether exactly one field was
    // added.
    const auto add = [&](FieldKind kind, const DialogDriver::Step &step) {
        std::unique_ptr<DialogDriver> driver;
        // A dialog the editor already keeps for this kind is driven at once; otherwise the driver
        // attaches when the editor creates one.
        QDialog *startup = editor.keptDialog(kind);
        if (startup) {
            driver = std::make_unique<DialogDriver>(startup);
            driver->then(step);
        } else {
            // Single-shot, so dialogs made later for other kinds do not reach this driver; the
            // lambda captures locals by reference, so it must fire before trigger() returns.
            QObject::connect(&editor, &velmora::FieldEditor::dialogCreated, &editor, [&](QDialog *made) {
                driver = std::make_unique<DialogDriver>(made);
                driver->then(step);
            }, Qt::SingleShotConnection);
        }
        const int before = fields.count();
        // The FieldKind value serves as the array index.
        window.findChild<QAction *>(QLatin1String(menuItems[std::size_t(kind)]))->trigger();
        // No driver means no dialog ever appeared, which counts as one unplanned dialog.
        unplanned += driver ? driver->unplanned : 1;
        return fields.count() == before + 1;
    };

    // &= keeps every later add running after one fails, while the failure is kept.
    bool ok = true;
    ok &= add(FieldKind::TextRow, [](QDialog *d) {
        d->findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("<b>Added through the dialogs</b>"));
        accept(d);
    });
    ok &= add(FieldKind::SingleLine, [](QDialog *d) {
        basics(d, QStringLiteral("d_text"), QStringLiteral("Text"));
        press(d, "chkPflicht");
        d->findChild<QComboBox *>(QStringLiteral("cboCheckType"))->setCurrentIndex(1);
        type(d, "edtMeldung", QStringLiteral("Please give an e-mail address"));
        accept(d);
    });
    ok &= add(FieldKind::Password, [](QDialog *d) {
        basics(d, QStringLiteral("d_pass"), QStringLiteral("Password"));
        accept(d);
    });
    ok &= add(FieldKind::MultiLine, [](QDialog *d) {
        basics(d, QStringLiteral("d_area"), QStringLiteral("Area"));
        accept(d);
    });
    ok &= add(FieldKind::DropDown, [](QDialog *d) {
        basics(d, QStringLiteral("d_list"), QStringLiteral("List"));
        type(d, "edtGroesse", QStringLiteral("1"));
        type(d, "edtFelder", QStringLiteral("Choose#Red#Green"));
        accept(d);
    });
    ok &= add(FieldKind::CheckBox, [](QDialog *d) {
        basics(d, QStringLiteral("d_box"), QStringLiteral("Box"));
        accept(d);
    });
    ok &= add(FieldKind::RadioButtons, [](QDialog *d) {
        basics(d, QStringLiteral("d_radio"), QStringLiteral("Radio"));
        type(d, "edtFelder", QStringLiteral("Yes#No"));
        accept(d);
    });
    ok &= add(FieldKind::FileUpload, [](QDialog *d) {
        basics(d, QStringLiteral("d_file"), QStringLiteral("File"));
        accept(d);
    });
    // Attached to the editor's check-box dialog in advance, with one queued step for each press of
    // "sbNew" in the list's dialog: the first item is named "d_a" with caption "D_A", the second
    // "d_b" with "D_B".
    DialogDriver items(&editor.checkBox());
    for (const char *item : {"d_a", "d_b"}) {
        items.then([item](QDialog *d) {
            type(d, "edtName", QLatin1String(item));
            type(d, "edtBeschriftung", QString::fromLatin1(item).toUpper());
            accept(d);
        });
    }
    ok &= add(FieldKind::CheckBoxList, [](QDialog *d) {
        basics(d, QStringLiteral("d_boxes"), QStringLiteral("Boxes"));
        // Two presses, matching the two queued steps.
        press(d, "sbNew");
        press(d, "sbNew");
        accept(d);
    });
    ok &= add(FieldKind::Calendar, [](QDialog *d) {
        basics(d, QStringLiteral("d_date"), QStringLiteral("Date"));
        accept(d);
    });
    // The item dialogs count towards the same total as the field dialogs.
    unplanned += items.unplanned;
    // Ten fields, one for each menu item, with no unplanned dialog and both item steps used up.
    if (!ok || unplanned != 0 || fields.count() != 10 || !items.finished()) {
        std::fprintf(stderr, "dialogwriter: the dialogs did not take every field (%d fields)\n", fields.count());
        return 1;
    }

    // The page is made from the window's own settings and field list, so it shows exactly what the
    // dialogs produced.
    TGenHTML generator(window.Project().MainSettings, window.Project().ExtSettings, fields);
    // The exit code is 0 only when the page file was written.
    return velmora::writePageFile(out + QStringLiteral("/dialogs.html"), generator.GenCode()) ? 0 : 1;
}
