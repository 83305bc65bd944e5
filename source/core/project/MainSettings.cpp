/*
 * Supplies TMainSettings's fixed item and suggestion lists, its example texts and the hook that
 * lends a project's error colour to the fields. Each list is a function-local static, built on the
 * first call and kept for the program's life, so the references it returns, and function pointers
 * such as Setting::items, stay valid. cboMailFormatText reads the stored index through
 * mailFormatItems.
 */
#include "project/MainSettings.h"

#include "fields/FormField.h"

QString TMainSettings::cboMailFormatText() const
{
    // An index outside the items yields an empty text instead of an out-of-range access: with
    // three items, 1 gives "plain", while -1 or 3 give "", which the project file then stores.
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
    // The order has to match the indexes documented for cboTabAusrichtung: 0 center, 1 right, 2
    // left.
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

// Also the single suggestion a new object offers for cboFormMailer, which an empty form-mailer
// address read from a project file falls back to.
QString TMainSettings::exampleFormMailer()
{
    return QStringLiteral("https://www.example.com/cgi-bin/formmail.php");
}

namespace velmora {

void setFieldProjectSettings(const TMainSettings *settings)
{
    // The member's address is handed on, not its text, so the registered settings have to stay
    // alive until they are replaced or cleared with nullptr.
    setFieldErrorColourSource(settings ? &settings->edtErrorColor : nullptr);
}

} // namespace velmora
