#pragma once

#include <QString>
#include <QStringList>

#include <variant>

// Every page, mail, design and style setting of a project, one member per setting, named after
// the main window's control that shows it. The window binds its widgets to these members; the
// generator and the project file read and write them without a widget in sight.
// A new object holds the design values: what a project shows before any project file is read.
// Each member has one row in the settings table (project/SettingsTable.cpp), which gives its
// kind, element, read rule and control; the build stops when a member lacks its row.
class TMainSettings
{
public:
    // Tab "Settings", mail.
    QString edtEMail = exampleRecipient();
    QString edtEMail1;
    QString edtEMail2;
    QString edtBetreff = QStringLiteral("Kontaktformular");
    bool cbCryptAddr = false;
    bool chkAbsender = false;
    int cboMailFormat = 0; // index into mailFormatItems(); stored as the item's text
    // Tab "Settings", page.
    QString edtTitel = QStringLiteral("Kontaktformular");
    int cboTabAusrichtung = 0; // 0 center, 1 right, 2 left
    QString edtDanke = exampleThankYouPage();
    QString cboTarget;
    QString edtTabWidth = QStringLiteral("500px");
    // Tab "Settings", form-mailer.
    QString cboFormMailer;
    // Tab "Design".
    QString edtFormTitel = QStringLiteral("Kontaktformular");
    QString cboFontHeader;
    QString edtSizeHeader = QStringLiteral("14");
    QString cboFontForm;
    QString edtSizeForm = QStringLiteral("10");
    QString edtBGPicture;
    // Lines separated by CR LF.
    QString memoEinleitung = QStringLiteral("Mit diesem Formular können Sie mit uns Kontakt \r\naufnehmen.");
    QString memoTextEnde;
    QString edtHGColor;
    QString edtHeaderColor;
    QString edtTextColor;
    QString edtTabColor;
    QString edtErrorColor;
    // Tab "CSS", buttons.
    bool cboStandardButton = false;
    QString edtHintergrundButton;
    QString edtFarbeButton;
    QString cboRahmenButton;
    QString edtStaerkeButton = QStringLiteral("1");
    QString cboStaerkeRahmen;
    QString edtSendenButton = QStringLiteral("Absenden");
    bool chkResetButton = true;
    QString edtCancelButton = QStringLiteral("Zurücksetzen");
    bool chkPrintButton = false;
    QString edtPrint = QStringLiteral("Drucken");
    // Tab "CSS", form fields.
    bool cboStandardFeld = false;
    QString edtHGFormField;
    QString edtColorFormField;
    QString edtRahmenFormField;
    QString edtStaerkeFormField = QStringLiteral("1");
    QString cboRahmenFormField;
    QString cboFontFormField;
    QString edtSizeFormField = QStringLiteral("12");
    QString cboSchriftFormEinheit;
    QString edtFontColorFormField;
    // Tab "Spam Protection".
    bool chkCaptcha = false;
    QString edtCaptchaText1 = QStringLiteral("Spam-Schutz");
    // The hidden FTP group: only carried through the project file.
    QString edtFtpServer;
    QString edtPort = QStringLiteral("21");
    QString edtUsername;
    QString edtPasswort;
    QString edtFolder;
    QString edtDateiname;
    bool chkPassiv = false;
    int cboUploadFormat = 0; // 0 HTML, 1 PHP
    // Tab "Mail Text".
    QString memoMailtext; // lines separated by CR LF

    // The suggestions of cboFormMailer: the form-mailer list as last read.
    QStringList cboFormMailerItems{exampleFormMailer()};

    // The selected mail format's text, or an empty text for an index outside the items.
    QString cboMailFormatText() const;

    bool operator==(const TMainSettings &) const = default;

    // Fixed items and suggestion lists of the controls.
    static const QStringList &mailFormatItems();      // "html", "plain", "xml"
    static const QStringList &tabAlignmentItems();    // "center", "right", "left"
    static const QStringList &uploadFormatItems();    // "HTML", "PHP"
    static const QStringList &targetSuggestions();    // "_self", "_blank", "_top", "_parent"
    static const QStringList &fontSuggestions();
    static const QStringList &borderStyleSuggestions();
    static const QStringList &unitSuggestions();

    // The neutral example addresses a new settings object starts with.
    static QString exampleRecipient();
    static QString exampleThankYouPage();
    static QString exampleFormMailer();

    // How a setting is held and which control shows it: a line edit (Text, Number), an editable
    // combo box (Suggestions), a memo (MultiLine), a check box (Flag), a combo box of fixed items
    // (Choice), a colour frame (Colour).
    enum class Kind { Text, Suggestions, MultiLine, Number, Flag, Choice, Colour };
    using Member = std::variant<QString TMainSettings::*, bool TMainSettings::*, int TMainSettings::*>;
    // A setting of the catalogue (velmora::mainWindowSettings()), reachable by its control's name.
    struct Setting
    {
        QString name;
        Kind kind;
        Member member;
        // The control's fixed items or suggestions; null for none.
        const QStringList &(*items)() = nullptr;
    };
};

namespace velmora {

// Registers the settings whose error colour the fields' server-script checks read; nullptr
// clears it (the colour is then empty).
void setFieldProjectSettings(const TMainSettings *settings);

} // namespace velmora
