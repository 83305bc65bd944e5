/*
 * Checks the shipped lang.ini, which is read once by initTestCase into m_data before the other
 * slots run. The file must have exactly the sections Deutsch and English, in that order. Every key
 * in a data table, made of the message keys listed here plus the number of every field kind, must
 * have a non-blank text in every section. Each text must also use the same set of "%n" places as
 * the first section's text.
 */
#include "TestMain.h"
#include "fields/FieldKinds.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace velmora;

// The shipped language file must hold a real text for every key the code reads by name, in
// every language it offers.
class TestLangFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sectionsInOrder();
    void messageKeys_data();
    void messageKeys();

private:
    // Filled once by initTestCase and then only read by every data row of messageKeys.
    IniData m_data;
};

void TestLangFile::initTestCase()
{
    QFile file(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
    // A failure in initTestCase makes QtTest skip every other slot, so a missing file fails once
    // instead of once per key.
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_data = IniData::parse(file.readAll());
}

void TestLangFile::sectionsInOrder()
{
    // Exact list equality, so a third section or a swapped order fails. messageKeys takes the
    // first section as its reference, which is Deutsch as long as this holds.
    QCOMPARE(m_data.sections(), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
}

void TestLangFile::messageKeys_data()
{
    QTest::addColumn<QString>("key");
    const QStringList keys = {
        "155", "156", "txtYes", "txtNo", "txtCancel",
        "txtMainFrmSave2", "txtMainFrmSave1", "txtMainFrmNoQXFile", "txtMainFrmSpamProt", "txtMainFrmExtUnknown",
        "txtMainFrmFileNotFound", "txtMainFrmDelete", "txtMainFrmCopyToClipboard1", "constFormMailPath",
        "txtCalender0", "txtCalender1", "txtCalender2", "txtMultiline0", "txtVorlagenDelete1", "txtSaveChanges",
        "txtCalender3", "txtCalender4", "txtCheckbox1", "txtCheckbox2", "txtCheckboxList0", "txtCheckboxList1",
        "txtRadioButtons0", "txtCheckbox0", "txtDropDown0",
        "calJan", "calFeb", "calMar", "calApr", "calMay", "calJun", "calJul", "calAug", "calSep", "calOkt", "calNov", "calDez",
        "calMo", "calTu", "calWe", "calTh", "calFr", "calSa", "calSu", "calOpen", "calPrev", "calNext", "calMonth", "calYear",
        "calTitle", "captchaReload",
        "cboType0", "cboType1", "cboCheckType0", "cboCheckType1", "cboCheckType2", "cboCheckType3",
        "cboTabAusrichtung0", "cboTabAusrichtung1", "cboTabAusrichtung2",
        "txtXmlErrorAt", "txtXmlRefusedAt", "txtXmlTooDeep", "txtXmlTooManyAttributes", "txtXmlOwnDeclarations",
        "txtXmlEncoding", "txtXmlNoElement", "txtElementMissing", "txtElementInvalid", "txtFieldKindUnknown",
        "txtNotThisProgram", "txtInField", "txtFolderNotWritable", "txtPageTooLarge", "txtWebAddressesOnly",
        "txtFormMailersUnreadable", "txtPreviewFolder", "txtXmlBadBytes", "txtXmlForbiddenCharacter", "txtNotAFileFolder",
        "txtNotAFilePipe", "txtNotAFileDevice", "txtNotAFileOther", "txtPathTooLong", "txtFileTooLarge", "txtFileReadOnly",
        "txtPageTextsTooLong", "txtAddressBackslash", "txtAddressUserPart",
        "txtUntitled", "txtNewProjectFile", "txtNewPageFile", "txtFilterProject", "txtFilterPage", "txtFilterAll",
        "txtCheckboxNoValue", "txtFileCannotOpen", "txtFileCannotRead", "txtCalendarPreviewFailed", "txtReinstall",
        "txtCheckTempFolder", "txtTemplateMissing", "txtXmlControlCharacter", "txtFieldControlCharacter",
        "txtSettingControlCharacter",
        "txtLanguageNotStored", "txtDataFolderMissing", "txtSettingsNoLanguage", "txtSettingsNotCreated",
        "txtSettingsUnreadable", "txtLanguageFileNoSection", "txtLanguageFileTextsMissing", "txtLanguageFileUnreadable",
        "txtReasonNotText",
        "txtMainFrmTemplateRenamed",
        "txtSaveOverFolder", "txtSaveOverPipe", "txtSaveOverOther", "txtStickyFolder", "txtLinkLoop", "txtWrittenShort",
        "txtSavedNotKept", "txtNotKeptOwner", "txtNotKeptGroup", "txtNotKeptMode", "txtNotKeptAttribute", "txtOpenerFailed",
        "txtNameRefusedCharacter", "txtNameRefusedStart", "txtNameSpace",
    };
    // Each row is named after its key, so a failing row names the text that is wrong.
    for (const QString &key : keys)
        QTest::newRow(qPrintable(key)) << key;
    // The names of the field kinds.
    for (const velmora::FieldKindRow &kind : velmora::fieldKinds())
        QTest::newRow(qPrintable(QString::number(kind.key))) << QString::number(kind.key);
}

void TestLangFile::messageKeys()
{
    QFETCH(QString, key);
    // Every language fills in the same places ("%1", "%2").
    static const QRegularExpression place(QStringLiteral("%\\d"));
    // Collects every "%" followed by one digit and sorts the result, so the order of the places
    // may differ between languages but their count may not. For example, "%2 in %1" and "%1 at %2"
    // both give [%1, %2], while "%1 or %1" gives [%1, %1], which does not match a single "%1".
    const auto places = [&](const QString &section) {
        QStringList found;
        for (auto it = place.globalMatch(m_data.value(section, key)); it.hasNext();)
            found.append(it.next().captured());
        found.sort();
        return found;
    };
    for (const QString &section : m_data.sections()) {
        // trimmed() makes a text of only spaces count as missing. The message names the section
        // and the key of the failure.
        QVERIFY2(!m_data.value(section, key).trimmed().isEmpty(), qPrintable(section + QStringLiteral(": ") + key));
        // The first section is compared with itself too, which always passes.
        QCOMPARE(places(section), places(m_data.sections().first()));
    }
    // This check does not depend on the key, so it runs again in every row.
    QVERIFY(m_data.value(QStringLiteral("English"), QStringLiteral("constFormMailPath")).endsWith(QStringLiteral("formmail.php")));
}

VELMORA_TEST_GUILESS_MAIN(TestLangFile)
#include "tst_langfile.moc"
