#pragma once

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// Every page, mail, design and style setting of a project, one member per setting, named after
// the main window's control that shows it. The window binds its widgets to these members; the
// generator and the project file read and write them without a widget in sight.
// A new object holds the design values: what a project shows before any project file is read.
class TMainSettings
{
public:
    TMainSettings();

    // Tab "Settings", mail.
    QString edtEMail;
    QString edtEMail1;
    QString edtEMail2;
    QString edtBetreff;
    bool cbCryptAddr = false;
    bool chkAbsender = false;
    int cboMailFormat = 0; // index into mailFormatItems(); stored as the item's text
    // Tab "Settings", page.
    QString edtTitel;
    int cboTabAusrichtung = 0; // 0 center, 1 right, 2 left
    QString edtDanke;
    QString cboTarget;
    QString edtTabWidth;
    // Tab "Settings", form-mailer.
    QString cboFormMailer;
    // Tab "Design".
    QString edtFormTitel;
    QString cboFontHeader;
    QString edtSizeHeader;
    QString cboFontForm;
    QString edtSizeForm;
    QString edtBGPicture;
    QString memoEinleitung; // lines separated by CR LF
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
    QString edtStaerkeButton;
    QString cboStaerkeRahmen;
    QString edtSendenButton;
    bool chkResetButton = true;
    QString edtCancelButton;
    bool chkPrintButton = false;
    QString edtPrint;
    // Tab "CSS", form fields.
    bool cboStandardFeld = false;
    QString edtHGFormField;
    QString edtColorFormField;
    QString edtRahmenFormField;
    QString edtStaerkeFormField;
    QString cboRahmenFormField;
    QString cboFontFormField;
    QString edtSizeFormField;
    QString cboSchriftFormEinheit;
    QString edtFontColorFormField;
    // Tab "Spam Protection".
    bool chkCaptcha = false;
    QString edtCaptchaText1;
    // The hidden FTP group: only carried through the project file.
    QString edtFtpServer;
    QString edtPort;
    QString edtUsername;
    QString edtPasswort;
    QString edtFolder;
    QString edtDateiname;
    bool chkPassiv = false;
    int cboUploadFormat = 0; // 0 HTML, 1 PHP
    // Tab "Mail Text".
    QString memoMailtext; // lines separated by CR LF

    // The suggestions of cboFormMailer: the form-mailer list as last read.
    QStringList cboFormMailerItems;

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

    // One entry per setting, in the window's order, so that binding and storing can go
    // through all of them by name.
    enum class Kind { Text, Suggestions, MultiLine, Number, Flag, Choice, Colour };
    using Member = std::variant<QString TMainSettings::*, bool TMainSettings::*, int TMainSettings::*>;
    struct Setting
    {
        QString name;
        Kind kind;
        Member member;
    };
    static const std::vector<Setting> &catalogue();
    static const Setting *find(const QString &name);
};

namespace velmora {

// Registers the settings whose error colour the fields' server-script checks read; nullptr
// clears it (the colour is then empty).
void setFieldProjectSettings(const TMainSettings *settings);

} // namespace velmora
