#include "project/MainSettings.h"

#include "fields/FormField.h"

TMainSettings::TMainSettings()
    : edtEMail(exampleRecipient())
    , edtBetreff(QStringLiteral("Kontaktformular"))
    , edtTitel(QStringLiteral("Kontaktformular"))
    , edtDanke(exampleThankYouPage())
    , edtTabWidth(QStringLiteral("500px"))
    , edtFormTitel(QStringLiteral("Kontaktformular"))
    , edtSizeHeader(QStringLiteral("14"))
    , edtSizeForm(QStringLiteral("10"))
    , memoEinleitung(QStringLiteral("Mit diesem Formular können Sie mit uns Kontakt \r\naufnehmen."))
    , edtStaerkeButton(QStringLiteral("1"))
    , edtSendenButton(QStringLiteral("Absenden"))
    , edtCancelButton(QStringLiteral("Zurücksetzen"))
    , edtPrint(QStringLiteral("Drucken"))
    , edtStaerkeFormField(QStringLiteral("1"))
    , edtSizeFormField(QStringLiteral("12"))
    , edtCaptchaText1(QStringLiteral("Spam-Schutz"))
    , edtPort(QStringLiteral("21"))
    , cboFormMailerItems{exampleFormMailer()}
{
}

QString TMainSettings::cboMailFormatText() const
{
    const QStringList &items = mailFormatItems();
    return cboMailFormat >= 0 && cboMailFormat < items.size() ? items.at(cboMailFormat) : QString();
}

const QStringList &TMainSettings::mailFormatItems()
{
    static const QStringList items{QStringLiteral("html"), QStringLiteral("plain"), QStringLiteral("xml")};
    return items;
}

const QStringList &TMainSettings::tabAlignmentItems()
{
    static const QStringList items{QStringLiteral("center"), QStringLiteral("right"), QStringLiteral("left")};
    return items;
}

const QStringList &TMainSettings::uploadFormatItems()
{
    static const QStringList items{QStringLiteral("HTML"), QStringLiteral("PHP")};
    return items;
}

const QStringList &TMainSettings::targetSuggestions()
{
    static const QStringList items{QStringLiteral("_self"), QStringLiteral("_blank"), QStringLiteral("_top"), QStringLiteral("_parent")};
    return items;
}

const QStringList &TMainSettings::fontSuggestions()
{
    static const QStringList items{QStringLiteral("Arial,Helvetica,Geneva"), QStringLiteral("Verdana,Arial,Geneva"),
                                   QStringLiteral("Comic Sans MS,Sans Serif,Geneva"), QStringLiteral("Times New Roman,Serif"),
                                   QStringLiteral("Trebuchet MS,Verdana,Geneva")};
    return items;
}

const QStringList &TMainSettings::borderStyleSuggestions()
{
    static const QStringList items{QStringLiteral("dotted"), QStringLiteral("dashed"), QStringLiteral("solid"),
                                   QStringLiteral("groove"), QStringLiteral("double"), QStringLiteral("ridge"),
                                   QStringLiteral("inset"), QStringLiteral("outset")};
    return items;
}

const QStringList &TMainSettings::unitSuggestions()
{
    static const QStringList items{QStringLiteral("px"), QStringLiteral("pc"), QStringLiteral("in"), QStringLiteral("cm"),
                                   QStringLiteral("mm"), QStringLiteral("em"), QStringLiteral("ex")};
    return items;
}

QString TMainSettings::exampleRecipient()
{
    return QStringLiteral("info@example.com");
}

QString TMainSettings::exampleThankYouPage()
{
    return QStringLiteral("https://www.example.com/danke.html");
}

QString TMainSettings::exampleFormMailer()
{
    return QStringLiteral("https://www.example.com/cgi-bin/formmail.php");
}

const std::vector<TMainSettings::Setting> &TMainSettings::catalogue()
{
    using T = TMainSettings;
    using K = Kind;
#define VELMORA_SETTING(member, kind) Setting{QStringLiteral(#member), kind, &T::member}
    static const std::vector<Setting> settings{
        VELMORA_SETTING(edtEMail, K::Text),
        VELMORA_SETTING(edtEMail1, K::Text),
        VELMORA_SETTING(edtEMail2, K::Text),
        VELMORA_SETTING(edtBetreff, K::Text),
        VELMORA_SETTING(cbCryptAddr, K::Flag),
        VELMORA_SETTING(chkAbsender, K::Flag),
        VELMORA_SETTING(cboMailFormat, K::Choice),
        VELMORA_SETTING(edtTitel, K::Text),
        VELMORA_SETTING(cboTabAusrichtung, K::Choice),
        VELMORA_SETTING(edtDanke, K::Text),
        VELMORA_SETTING(cboTarget, K::Suggestions),
        VELMORA_SETTING(edtTabWidth, K::Text),
        VELMORA_SETTING(cboFormMailer, K::Suggestions),
        VELMORA_SETTING(edtFormTitel, K::Text),
        VELMORA_SETTING(cboFontHeader, K::Suggestions),
        VELMORA_SETTING(edtSizeHeader, K::Number),
        VELMORA_SETTING(cboFontForm, K::Suggestions),
        VELMORA_SETTING(edtSizeForm, K::Number),
        VELMORA_SETTING(edtBGPicture, K::Text),
        VELMORA_SETTING(memoEinleitung, K::MultiLine),
        VELMORA_SETTING(memoTextEnde, K::MultiLine),
        VELMORA_SETTING(edtHGColor, K::Colour),
        VELMORA_SETTING(edtHeaderColor, K::Colour),
        VELMORA_SETTING(edtTextColor, K::Colour),
        VELMORA_SETTING(edtTabColor, K::Colour),
        VELMORA_SETTING(edtErrorColor, K::Colour),
        VELMORA_SETTING(cboStandardButton, K::Flag),
        VELMORA_SETTING(edtHintergrundButton, K::Colour),
        VELMORA_SETTING(edtFarbeButton, K::Colour),
        VELMORA_SETTING(cboRahmenButton, K::Suggestions),
        VELMORA_SETTING(edtStaerkeButton, K::Number),
        VELMORA_SETTING(cboStaerkeRahmen, K::Suggestions),
        VELMORA_SETTING(edtSendenButton, K::Text),
        VELMORA_SETTING(chkResetButton, K::Flag),
        VELMORA_SETTING(edtCancelButton, K::Text),
        VELMORA_SETTING(chkPrintButton, K::Flag),
        VELMORA_SETTING(edtPrint, K::Text),
        VELMORA_SETTING(cboStandardFeld, K::Flag),
        VELMORA_SETTING(edtHGFormField, K::Colour),
        VELMORA_SETTING(edtColorFormField, K::Colour),
        VELMORA_SETTING(edtRahmenFormField, K::Suggestions),
        VELMORA_SETTING(edtStaerkeFormField, K::Number),
        VELMORA_SETTING(cboRahmenFormField, K::Suggestions),
        VELMORA_SETTING(cboFontFormField, K::Suggestions),
        VELMORA_SETTING(edtSizeFormField, K::Number),
        VELMORA_SETTING(cboSchriftFormEinheit, K::Suggestions),
        VELMORA_SETTING(edtFontColorFormField, K::Colour),
        VELMORA_SETTING(chkCaptcha, K::Flag),
        VELMORA_SETTING(edtCaptchaText1, K::Text),
        VELMORA_SETTING(edtFtpServer, K::Text),
        VELMORA_SETTING(edtPort, K::Text),
        VELMORA_SETTING(edtUsername, K::Text),
        VELMORA_SETTING(edtPasswort, K::Text),
        VELMORA_SETTING(edtFolder, K::Text),
        VELMORA_SETTING(edtDateiname, K::Text),
        VELMORA_SETTING(chkPassiv, K::Flag),
        VELMORA_SETTING(cboUploadFormat, K::Choice),
        VELMORA_SETTING(memoMailtext, K::MultiLine),
    };
#undef VELMORA_SETTING
    return settings;
}

const TMainSettings::Setting *TMainSettings::find(const QString &name)
{
    for (const Setting &setting : catalogue())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

namespace velmora {

void setFieldProjectSettings(const TMainSettings *settings)
{
    setFieldErrorColourSource(settings ? &settings->edtErrorColor : nullptr);
}

} // namespace velmora
