/*
 * Gives the fixed settings that the browser test pages start from. baseExt takes the defaults for
 * missing extended settings, built with an error text, and then forces the encoding to utf-8.
 */
#include "PageWriting.h"

namespace velmora::test {

TMainSettings baseSettings()
{
    TMainSettings s;
    // The form posts to the address that the tests intercept.
    s.cboFormMailer = kFormMailer;
    s.edtTitel = QStringLiteral("Contact");
    s.edtFormTitel = QStringLiteral("Contact <i>us</i>");
    s.cboTarget = QStringLiteral("_self");
    s.edtHGColor = QStringLiteral("FFFFFF");
    s.edtHeaderColor = QStringLiteral("000080");
    s.cboFontHeader = QStringLiteral("Arial,Helvetica,Geneva");
    s.edtTextColor = QStringLiteral("000000");
    s.cboFontForm = QStringLiteral("Verdana,Arial,Geneva");
    s.edtTabColor = QStringLiteral("F0F0F0");
    s.edtHintergrundButton = QStringLiteral("DDDDDD");
    s.edtFarbeButton = QStringLiteral("333333");
    s.cboRahmenButton = QStringLiteral("solid");
    s.cboStaerkeRahmen = QStringLiteral("px");
    s.edtHGFormField = QStringLiteral("FFFFFF");
    s.edtColorFormField = QStringLiteral("666666");
    s.edtRahmenFormField = QStringLiteral("solid");
    s.cboRahmenFormField = QStringLiteral("px");
    s.cboFontFormField = QStringLiteral("Verdana,Arial,Geneva");
    s.cboSchriftFormEinheit = QStringLiteral("px");
    s.edtFontColorFormField = QStringLiteral("000000");
    // Ending text of the project, a short HTML paragraph.
    s.memoTextEnde = QStringLiteral("<p>Thank you.</p>");
    return s;
}

TExtSettings baseExt()
{
    // The string is handed to defaultsForMissing as it stands.
    TExtSettings ext = TExtSettings::defaultsForMissing(QStringLiteral("Wrong code"));
    ext.encoding = QStringLiteral("utf-8");
    return ext;
}

} // namespace velmora::test
