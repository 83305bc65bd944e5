// Writes the cases of the page property test (property.js): projects whose texts are random and
// hostile, each with its twin, the same project with harmless texts. Raw page texts (captions,
// text after a control, titles, introduction, closing text) hold the same text in both twins, so
// any difference between the two pages comes from a text that should have stayed text. Names are
// drawn to meet what the scripts use (members of the form, the page's functions, script words, the
// page's own controls), each other (one name twice) and nothing (an empty name); the twin keeps
// such a name as it is, and gives a name that is no plain name one of the same sort, the same for
// the same name. A third page, the case's names in a project of plain texts, comes with the plan
// of its fields, so that the browser can fill it, spoil each mandatory field and submit.
//   propertywriter SEED COUNT            the fixed rows, then COUNT random cases
//   propertywriter SEED COUNT --case=N   only random case N
//   propertywriter SEED COUNT --explain=N  case N once per hostile text, with only that one hostile
// Each case is one line of JSON: {"name", "hostile", "harmless", "behaviour", "plan", "names",
// "counters", "posted"} and, when explained, "value"; a case whose page the generator refused has
// "refused" (its message) and "refusedPage" in place of the pages.
#include "PageWriting.h"
#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldKinds.h"
#include "fields/FieldList.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/PostedNames.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "page/PageGenerator.h"
#include "platform/FileValues.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"
#include "project/SettingsTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// ---- Texts ----------------------------------------------------------------------------------

// Pieces that are hostile in a script string, an attribute, a style sheet or a cookie, but
// hold no markup: fit for raw page texts too.
const QStringList &plainPieces()
{
    static const QStringList pieces{
        QStringLiteral("\""), QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("\\\""), QStringLiteral("\\u0022"),
        QStringLiteral("-->"), QStringLiteral("&quot;"), QStringLiteral("&amp;"), QStringLiteral("&lt;"),
        QStringLiteral("&#13;"), QStringLiteral("&"), QStringLiteral("{#CAPTCHALINK#}"), QStringLiteral("{#CAPTCHA_TEXT#}"),
        QStringLiteral("{#FORMMAILERPATH}"), QStringLiteral("{#calJan#}"), QStringLiteral("{#calDateFormat#}"),
        QStringLiteral("{#FORMMAILURL#}"), QStringLiteral("{#cboFont#}"), QStringLiteral("{#edtBorderType#}"),
        QStringLiteral("\u2028"), QStringLiteral("\u2029"), QStringLiteral("\r"), QStringLiteral("\n"),
        QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral(" "), QStringLiteral("#"), QStringLiteral("##"),
        QStringLiteral("}"), QStringLiteral("{"), QStringLiteral(";"), QStringLiteral(":"), QStringLiteral("*/"),
        QStringLiteral("/*"), QStringLiteral("//"), QStringLiteral(")"), QStringLiteral("("), QStringLiteral("]"),
        QStringLiteral("["), QStringLiteral("="), QStringLiteral("%"), QStringLiteral("%22"), QStringLiteral("$"),
        QStringLiteral("`"), QStringLiteral("${pwn()}"), QStringLiteral("e-mail"), QStringLiteral("x/*\"+pwn()+\"*/"),
        QStringLiteral("'+pwn()+'"), QStringLiteral("\"+pwn()+\""), QStringLiteral("');pwn();('"),
        QStringLiteral("javascript:pwn()"), QStringLiteral("\u00e4"), QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"),
        QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("-1"), QStringLiteral("600"), QStringLiteral("px"),
        QStringLiteral("url("), QStringLiteral("\\3C "), QStringLiteral("if"), QStringLiteral("elements"),
        QStringLiteral("length"), QStringLiteral("Option"), QStringLiteral("i"), QStringLiteral("formfeld"),
    };
    return pieces;
}

// The placeholders of the page template: complete comments, or replaced by generated markup.
const QStringList &placeholders()
{
    static const QStringList pieces = [] {
        QStringList list;
        for (const char *name : {"CSS", "JSCRIPT2", "SETCOOKIEVALUES", "SETCOOKIES", "FORMID", "SETTINGS", "TITLE",
                                 "DANKE", "SUBJECT", "COPYFIELDS", "IP", "HIDEEMPTYFIELDS", "ENCODING", "CRYPTMAIL",
                                 "ADMIN", "ADMIN1", "ADMIN2", "EINLEITTEXT", "TYPEMAIL", "RETURNTOSENDER", "BEITE",
                                 "AUSRICHTUNG", "FORMTITLE", "EINLEITUNGTEXT", "TEXTENDE", "SENDBUTTON", "RESETBUTTON",
                                 "PRINTBUTTON", "CLASS", "JSCAL", "JSCAPTCHAREFRESH", "FIELDS", "JSCRIPT", "CAPTCHA",
                                 "FORMMAIL", "ERRORPAGES", "FORMTITLE_BEGIN", "FORMTITLE_END",
                                 "EINLEITUNGTEXT_BEGIN", "EINLEITUNGTEXT_END"})
            list << QStringLiteral("<!-- %1 -->").arg(QLatin1String(name));
        list << QStringLiteral("<!--TARGET-->");
        return list;
    }();
    return pieces;
}

// Pieces of markup: hostile anywhere but in raw page texts.
const QStringList &markupPieces()
{
    static const QStringList pieces{
        QStringLiteral("</script>"), QStringLiteral("</SCRIPT >"), QStringLiteral("<script>"), QStringLiteral("<!--"),
        QStringLiteral("<!--<script>"), QStringLiteral("</style>"), QStringLiteral("</textarea>"), QStringLiteral("</title>"),
        QStringLiteral("</option>"), QStringLiteral("</select>"), QStringLiteral("</td></tr></table>"), QStringLiteral("<b>"),
        QStringLiteral("<none>"), QStringLiteral("<img src=x onerror=pwn()>"), QStringLiteral("<"), QStringLiteral("</"),
        QStringLiteral("\" onfocus=\"pwn()"), QStringLiteral("Arial}</style><img src=x onerror=pwn()>"),
    };
    return pieces;
}

// A raw text stays short: its placeholders work as markup and copy parts of the page, the field
// rows with all their long texts among them, so a long one would only make pages of megabytes.
QString randomText(QRandomGenerator &rng, bool raw)
{
    const auto piece = [&]() -> QString {
        const int kind = int(rng.bounded(10));
        if (kind < 4)
            return plainPieces().at(rng.bounded(int(plainPieces().size())));
        if (kind < 6)
            return placeholders().at(rng.bounded(int(placeholders().size())));
        if (kind < 8 && !raw)
            return markupPieces().at(rng.bounded(int(markupPieces().size())));
        // One printable ASCII character, markup characters left to the pieces.
        const char16_t c = char16_t(0x20 + rng.bounded(0x5F));
        return raw && c == u'<' ? QStringLiteral("x") : QString(QChar(c));
    };
    const int shape = int(rng.bounded(100));
    if (shape < 8)
        return {};
    QString text;
    if (shape < 10 && !raw) {
        // Very long.
        const int length = 2000 + int(rng.bounded(18000));
        while (text.size() < length)
            text += piece();
        return text;
    }
    const int pieces = 1 + int(rng.bounded(raw ? 3 : 6));
    for (int i = 0; i < pieces; ++i)
        text += piece();
    return text;
}

// Names that meet what the page's scripts use: members of the form and of its list of controls,
// the page's functions and variables, words of the script language (alone and as the index
// variable "i" + name makes them) and the names of the page's own controls.
const QStringList &scriptWords()
{
    static const QStringList words{
        QStringLiteral("elements"), QStringLiteral("length"), QStringLiteral("item"), QStringLiteral("namedItem"),
        QStringLiteral("name"), QStringLiteral("action"), QStringLiteral("method"), QStringLiteral("style"),
        QStringLiteral("submit"), QStringLiteral("reset"), QStringLiteral("id"), QStringLiteral("target"),
        QStringLiteral("onsubmit"), QStringLiteral("requestSubmit"), QStringLiteral("addEventListener"),
        QStringLiteral("ownerDocument"), QStringLiteral("__proto__"), QStringLiteral("constructor"),
        QStringLiteral("toString"), QStringLiteral("valueOf"), QStringLiteral("SendQXForm"), QStringLiteral("chkFormular"),
        QStringLiteral("SetCookies"), QStringLiteral("GetCookie"), QStringLiteral("str_replace"), QStringLiteral("window"),
        QStringLiteral("document"), QStringLiteral("alert"), QStringLiteral("escape"), QStringLiteral("isNaN"),
        QStringLiteral("sNaN"), QStringLiteral("Option"), QStringLiteral("i"), QStringLiteral("QXFORM"),
        QStringLiteral("in"), QStringLiteral("if"), QStringLiteral("import"), QStringLiteral("instanceof"),
        QStringLiteral("f"), QStringLiteral("n"), QStringLiteral("mport"), QStringLiteral("nstanceof"),
        QStringLiteral("for"), QStringLiteral("var"), QStringLiteral("new"), QStringLiteral("this"),
        QStringLiteral("function"), QStringLiteral("return"), QStringLiteral("class"), QStringLiteral("let"),
        QStringLiteral("null"), QStringLiteral("undefined"), QStringLiteral("settings_subject"),
        QStringLiteral("settings_formid"), QStringLiteral("ReturnToSender"), QStringLiteral("captcha_answer"),
        QStringLiteral("captcha_image"), QStringLiteral("next"), QStringLiteral("print"),
        // The functions and buttons of the page that handlers and the calendar reach, and the
        // words the limiter's and the calendar's names were once made of.
        QStringLiteral("refreshCaptcha"), QStringLiteral("captcha_refresh"), QStringLiteral("qxprint"),
        QStringLiteral("qxLimit"), QStringLiteral("DynCal"), QStringLiteral("formatDate"), QStringLiteral("zaehle"),
        QStringLiteral("formfeld"), QStringLiteral("Cal"), QStringLiteral("Callback"), QStringLiteral("qxCookie"),
        QStringLiteral("qxCookieKey"), QStringLiteral("qxPostedLength"), QStringLiteral("qxFit"),
    };
    return words;
}

// The calendar's and the text area's names that met in the page's variables once.
const std::array<std::pair<const char *, const char *>, 3> &meetingPairs()
{
    static const std::array<std::pair<const char *, const char *>, 3> pairs{
        {{"zaehle", "Cal"}, {"zaehle", "Callback"}, {"formfeld", "Cal"}}};
    return pairs;
}

// A name for a field: a hostile text, no name at all, a word the scripts use, or the name of
// another control of the page (a field of the skeleton, its counter box, its calendar button).
QString randomName(QRandomGenerator &rng)
{
    const int kind = int(rng.bounded(100));
    if (kind < 40)
        return randomText(rng, false);
    if (kind < 48)
        return {};
    if (kind < 74)
        return scriptWords().at(rng.bounded(int(scriptWords().size())));
    if (kind < 76)
        return velmora::postedPageNames().at(rng.bounded(int(velmora::postedPageNames().size())));
    const QString other = QStringLiteral("f%1").arg(rng.bounded(12));
    switch (rng.bounded(7)) {
    case 0:
        return QStringLiteral("anzeige_") + other;
    case 1:
        return other + QStringLiteral("_Cal_trigger");
    case 2:
        return QStringLiteral("zaehle_") + other;
    case 3:
        return QStringLiteral("formfeld_") + other;
    default:
        return other;
    }
}

// ---- Projects -------------------------------------------------------------------------------

enum class Kind {
    Text,    // harmless twin: "x", or empty for an empty text
    Raw,     // page text, the same in both twins
    Name,    // harmless twin: a name of the same sort (plain, digits, other), one per member
    Choices, // harmless twin: as many choices
    Limit,   // harmless twin: the same limit when it is one, else as Text
};

struct Roles
{
    TEinzField *einz = nullptr;
    TCalField *cal = nullptr;
    TPassField *pass = nullptr;
    TMehrzField *mehrz = nullptr;
    TDropDownField *drop = nullptr;
    TRadioField *radio = nullptr;
    TCheckBoxField *box = nullptr;
    TCheckBoxList *list = nullptr;
    TCheckBoxFieldSimple *item1 = nullptr;
    TCheckBoxFieldSimple *item2 = nullptr;
    TFileField *file = nullptr;
    TZwField *zw = nullptr;
};

using velmora::FieldKind;

// The kind of field each role is, in the order the roles are drawn: one role a kind, so that a new
// kind stops this build until it has its role (and its members below).
constexpr FieldKind kRoleKinds[] = {FieldKind::SingleLine, FieldKind::Calendar, FieldKind::Password, FieldKind::MultiLine,
                                    FieldKind::DropDown, FieldKind::RadioButtons, FieldKind::CheckBox,
                                    FieldKind::CheckBoxList, FieldKind::FileUpload, FieldKind::TextRow};
constexpr bool everyKindOnce()
{
    std::array<bool, velmora::fieldKindCount> seen{};
    for (const FieldKind kind : kRoleKinds) {
        if (seen[std::size_t(kind)])
            return false;
        seen[std::size_t(kind)] = true;
    }
    return std::size(kRoleKinds) == velmora::fieldKindCount;
}
static_assert(everyKindOnce(), "one role for every field kind");
constexpr std::size_t kRoleCount = std::size(kRoleKinds);

struct Project
{
    TMainSettings s = velmora::test::baseSettings();
    TExtSettings ext = velmora::test::baseExt();
    TFieldList fields;
    Roles roles;
};

struct Member
{
    QString path;
    Kind kind;
    std::function<void(Project &, const QString &)> set;
};

// Everything of a project that is not text.
struct Flags
{
    std::array<int, kRoleCount> order = [] {
        std::array<int, kRoleCount> roles{};
        for (std::size_t i = 0; i < kRoleCount; ++i)
            roles[i] = int(i);
        return roles;
    }();
    bool calendar = true;
    // Every role's field and the two items of the check-box list.
    std::array<bool, kRoleCount + 2> mandatory{};
    std::array<bool, kRoleCount + 2> cookie{};
    bool clear = true;
    bool counter = true;
    bool singleline = false;
    int checkKind = 1;
    int minLength = 3;
    int startYear = 2020;
    int endYear = 2030;
    bool cryptAddr = true;
    bool returnToSender = true;
    int mailFormat = 0;
    int alignment = 0;
    bool standardButton = false;
    bool resetButton = true;
    bool printButton = true;
    bool standardField = false;
    bool captcha = true;
    bool copy = true;
    bool ip = true;
    bool hideEmpty = true;
    int dateFormat = 0;
};

Flags fixedFlags()
{
    Flags flags;
    flags.mandatory.fill(true);
    flags.cookie.fill(true);
    return flags;
}

Flags randomFlags(QRandomGenerator &rng)
{
    Flags flags;
    for (int i = int(flags.order.size()) - 1; i > 0; --i)
        std::swap(flags.order[size_t(i)], flags.order[size_t(rng.bounded(i + 1))]);
    const auto coin = [&rng] { return rng.bounded(2) == 1; };
    const auto between = [&rng](int low, int high) { return low + int(rng.bounded(high - low + 1)); };
    flags.calendar = rng.bounded(10) < 7;
    for (bool &m : flags.mandatory)
        m = coin();
    for (bool &c : flags.cookie)
        c = coin();
    flags.clear = coin();
    flags.counter = coin();
    flags.singleline = coin();
    flags.checkKind = between(-2, 5);
    flags.minLength = between(-3, 30);
    flags.startYear = between(-5, 3000);
    flags.endYear = between(-5, 3000);
    flags.cryptAddr = coin();
    flags.returnToSender = coin();
    flags.mailFormat = between(-1, 3);
    flags.alignment = between(-1, 3);
    flags.standardButton = coin();
    flags.resetButton = coin();
    flags.printButton = coin();
    flags.standardField = coin();
    flags.captcha = coin();
    flags.copy = coin();
    flags.ip = coin();
    flags.hideEmpty = coin();
    flags.dateFormat = between(-1, 5);
    return flags;
}

// The project of flags with every text at its harmless start.
void buildSkeleton(Project &p, const Flags &flags)
{
    Roles &r = p.roles;
    TMainSettings &s = p.s;
    s.cbCryptAddr = flags.cryptAddr;
    s.chkAbsender = flags.returnToSender;
    s.cboMailFormat = flags.mailFormat;
    s.cboTabAusrichtung = flags.alignment;
    s.cboStandardButton = flags.standardButton;
    s.chkResetButton = flags.resetButton;
    s.chkPrintButton = flags.printButton;
    s.cboStandardFeld = flags.standardField;
    s.chkCaptcha = flags.captcha;
    p.ext.kopie_absender = flags.copy;
    p.ext.ip_informationen = flags.ip;
    p.ext.hide_empty_fields = flags.hideEmpty;
    p.ext.CalendarDesign.cboDateFormat = flags.dateFormat;
    p.ext.ErrorPages.IPErrorPage = QStringLiteral("x");

    int index = 0;
    const auto common = [&](TFormField &field) {
        field.Name = QStringLiteral("f%1").arg(index);
        field.Beschriftung = QStringLiteral("Caption %1").arg(index);
        field.Pflicht = flags.mandatory[size_t(index)];
        field.Cookie = flags.cookie[size_t(index)];
        ++index;
    };
    for (const int role : flags.order) {
        std::unique_ptr<TFormField> field;
        switch (kRoleKinds[std::size_t(role)]) {
        case FieldKind::SingleLine: {
            auto f = std::make_unique<TEinzField>();
            f->PflichtFeldTyp = flags.checkKind;
            f->MinPflichtLaenge = flags.minLength;
            f->VorgabeLoeschen = flags.clear;
            r.einz = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::Calendar: {
            if (!flags.calendar)
                continue;
            auto f = std::make_unique<TCalField>();
            f->StartYear = flags.startYear;
            f->EndYear = flags.endYear;
            f->VorgabeLoeschen = flags.clear;
            r.cal = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::Password: {
            auto f = std::make_unique<TPassField>();
            f->VorgabeLoeschen = flags.clear;
            r.pass = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::MultiLine: {
            auto f = std::make_unique<TMehrzField>();
            f->maxLaenge = QStringLiteral("20");
            f->zeichenAnzeige = flags.counter;
            f->VorgabeLoeschen = flags.clear;
            r.mehrz = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::DropDown: {
            auto f = std::make_unique<TDropDownField>();
            f->Felder = QStringLiteral("a#b");
            f->Groesse = QStringLiteral("1");
            r.drop = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::RadioButtons: {
            auto f = std::make_unique<TRadioField>();
            f->Felder = QStringLiteral("a#b");
            f->singleline = flags.singleline;
            r.radio = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::CheckBox: {
            auto f = std::make_unique<TCheckBoxField>();
            r.box = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::CheckBoxList: {
            auto f = std::make_unique<TCheckBoxList>();
            for (TCheckBoxFieldSimple **item : {&r.item1, &r.item2}) {
                auto box = std::make_unique<TCheckBoxFieldSimple>();
                common(*box);
                *item = box.get();
                f->ListCheckboxes.push_back(std::move(box));
            }
            r.list = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::FileUpload: {
            auto f = std::make_unique<TFileField>();
            r.file = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::TextRow: {
            auto f = std::make_unique<TZwField>();
            r.zw = f.get();
            field = std::move(f);
            break;
        }
        case FieldKind::Count:
            break;
        }
        if (!field)
            qFatal("no field for the role of kind %d", int(kRoleKinds[std::size_t(role)]));
        common(*field);
        p.fields.append(std::move(field));
    }
}

// Every text member a project has, with the kind of its harmless twin.
const std::vector<Member> &members()
{
    static const std::vector<Member> list = [] {
        std::vector<Member> m;
        const auto field = [&m](const QString &role, auto pick, const QString &member, Kind kind, auto access) {
            m.push_back({role + u'.' + member, kind, [pick, access](Project &p, const QString &text) {
                             if (auto *f = pick(p.roles))
                                 access(*f) = text;
                         }});
        };
#define VELMORA_ROLE(role) [](Roles &r) { return r.role; }
#define VELMORA_MEMBER(name) [](auto &f) -> QString & { return f.name; }
#define VELMORA_COMMON(role, afterKind)                                                                             \
    field(QStringLiteral(#role), VELMORA_ROLE(role), QStringLiteral("Name"), Kind::Name, VELMORA_MEMBER(Name));         \
    field(QStringLiteral(#role), VELMORA_ROLE(role), QStringLiteral("Beschriftung"), Kind::Raw,                       \
          VELMORA_MEMBER(Beschriftung));                                                                            \
    field(QStringLiteral(#role), VELMORA_ROLE(role), QStringLiteral("BeschriftungNach"), afterKind,                   \
          VELMORA_MEMBER(BeschriftungNach));                                                                        \
    field(QStringLiteral(#role), VELMORA_ROLE(role), QStringLiteral("Meldung"), Kind::Text, VELMORA_MEMBER(Meldung))
#define VELMORA_TEXT(role, name, kind) \
    field(QStringLiteral(#role), VELMORA_ROLE(role), QStringLiteral(#name), kind, VELMORA_MEMBER(name))
        VELMORA_COMMON(einz, Kind::Raw);
        VELMORA_TEXT(einz, Vorgabewert, Kind::Text);
        VELMORA_TEXT(einz, Groesse, Kind::Text);
        VELMORA_TEXT(einz, maxLaenge, Kind::Text);
        VELMORA_COMMON(cal, Kind::Raw);
        VELMORA_TEXT(cal, Vorgabewert, Kind::Text);
        VELMORA_TEXT(cal, Groesse, Kind::Text);
        VELMORA_TEXT(cal, maxLaenge, Kind::Text);
        VELMORA_COMMON(pass, Kind::Raw);
        VELMORA_TEXT(pass, Vorgabewert, Kind::Text);
        VELMORA_TEXT(pass, Groesse, Kind::Text);
        VELMORA_TEXT(pass, maxLaenge, Kind::Text);
        VELMORA_COMMON(mehrz, Kind::Raw);
        VELMORA_TEXT(mehrz, Vorgabewert, Kind::Text);
        VELMORA_TEXT(mehrz, Hoehe, Kind::Text);
        VELMORA_TEXT(mehrz, Breite, Kind::Text);
        VELMORA_TEXT(mehrz, maxLaenge, Kind::Limit);
        VELMORA_TEXT(mehrz, zeichenAnzeigeText, Kind::Raw); // the text after the counter box
        VELMORA_COMMON(drop, Kind::Raw);
        VELMORA_TEXT(drop, Vorgabewert, Kind::Text);
        VELMORA_TEXT(drop, Felder, Kind::Choices);
        VELMORA_TEXT(drop, Groesse, Kind::Text);
        VELMORA_COMMON(radio, Kind::Raw);
        VELMORA_TEXT(radio, Vorgabewert, Kind::Text);
        VELMORA_TEXT(radio, Felder, Kind::Choices);
        VELMORA_COMMON(box, Kind::Raw);
        VELMORA_TEXT(box, Vorgabewert, Kind::Text);
        // A list shows only its caption; its items show their own captions after their boxes.
        VELMORA_COMMON(list, Kind::Text);
        VELMORA_COMMON(item1, Kind::Text);
        VELMORA_TEXT(item1, Vorgabewert, Kind::Text);
        VELMORA_COMMON(item2, Kind::Text);
        VELMORA_TEXT(item2, Vorgabewert, Kind::Text);
        VELMORA_COMMON(file, Kind::Raw);
        VELMORA_TEXT(file, Vorgabewert, Kind::Text);
        VELMORA_TEXT(file, Groesse, Kind::Text);
        VELMORA_COMMON(zw, Kind::Text);
#undef VELMORA_TEXT
#undef VELMORA_COMMON
#undef VELMORA_MEMBER
#undef VELMORA_ROLE
        static const QStringList rawSettings{QStringLiteral("edtTitel"), QStringLiteral("edtFormTitel"),
                                             QStringLiteral("memoEinleitung"), QStringLiteral("memoTextEnde"),
                                             QStringLiteral("edtCaptchaText1")};
        for (const TMainSettings::Setting &setting : velmora::mainWindowSettings()) {
            const auto *text = std::get_if<QString TMainSettings::*>(&setting.member);
            if (!text)
                continue;
            m.push_back({QStringLiteral("settings.") + setting.name,
                         rawSettings.contains(setting.name) ? Kind::Raw : Kind::Text,
                         [text = *text](Project &p, const QString &value) { p.s.*text = value; }});
        }
        const auto ext = [&m](const char *name, QString TExtSettings::*text) {
            m.push_back({QStringLiteral("ext.") + QLatin1String(name), Kind::Text,
                         [text](Project &p, const QString &value) { p.ext.*text = value; }});
        };
        ext("HTMLExportFileName", &TExtSettings::HTMLExportFileName);
        ext("encoding", &TExtSettings::encoding);
        const auto part = [&m](const char *name, auto record, auto text) {
            m.push_back({QStringLiteral("ext.") + QLatin1String(name), Kind::Text,
                         [record, text](Project &p, const QString &value) { (p.ext.*record).*text = value; }});
        };
        part("ProjectSettings.author", &TExtSettings::ProjectSettings, &TProjectSettings::author);
        part("ProjectSettings.comment", &TExtSettings::ProjectSettings, &TProjectSettings::comment);
        part("ProjectSettings.title", &TExtSettings::ProjectSettings, &TProjectSettings::title);
        part("ProjectSettings.company", &TExtSettings::ProjectSettings, &TProjectSettings::company);
        part("ProjectSettings.url", &TExtSettings::ProjectSettings, &TProjectSettings::url);
        part("ErrorPages.IPErrorPage", &TExtSettings::ErrorPages, &TErrorPages::IPErrorPage);
        part("ErrorPages.FileErrorPage", &TExtSettings::ErrorPages, &TErrorPages::FileErrorPage);
        part("ErrorPages.CaptchaErrorPage", &TExtSettings::ErrorPages, &TErrorPages::CaptchaErrorPage);
        part("ErrorMessages.CaptchaError", &TExtSettings::ErrorMessages, &TErrorMessages::CaptchaError);
        part("CalendarDesign.cboFont", &TExtSettings::CalendarDesign, &TCalendarDesign::cboFont);
        part("CalendarDesign.edtFontSize", &TExtSettings::CalendarDesign, &TCalendarDesign::edtFontSize);
        part("CalendarDesign.edtTextColor", &TExtSettings::CalendarDesign, &TCalendarDesign::edtTextColor);
        part("CalendarDesign.edtBGColorDay", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBGColorDay);
        part("CalendarDesign.edtBGColorHeader", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBGColorHeader);
        part("CalendarDesign.edtTextColorHeader", &TExtSettings::CalendarDesign, &TCalendarDesign::edtTextColorHeader);
        part("CalendarDesign.edtBGColorCal", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBGColorCal);
        part("CalendarDesign.edtBorderSize", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBorderSize);
        part("CalendarDesign.edtBorderType", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBorderType);
        part("CalendarDesign.edtBorderColor", &TExtSettings::CalendarDesign, &TCalendarDesign::edtBorderColor);
        return m;
    }();
    return list;
}

const Member *findMember(const QString &path)
{
    for (const Member &member : members())
        if (member.path == path)
            return &member;
    return nullptr;
}

// The harmless text for a member's text; names holds the names given so far, so that a name
// that stands twice gets the same twin both times.
QString harmless(Kind kind, const QString &text, int index, QHash<QString, QString> &names)
{
    // Anchored: "$" alone would also match before a final line feed.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    static const QRegularExpression plainName(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    const auto isPlainName = [](const QString &name) { return plainName.match(name).hasMatch(); };
    switch (kind) {
    case Kind::Raw:
        return text;
    case Kind::Name: {
        // An empty or a plain name holds no code: it stays, with what it meets. Any other gets
        // one of the same sort, so that the scripts reach the control, and the counter box named
        // after it, the same way.
        if (text.isEmpty() || isPlainName(text))
            return text;
        QString &twin = names[text];
        if (twin.isEmpty()) {
            if (digits.match(text).hasMatch())
                twin = QString::number(9000 + index);
            else if (isPlainName(QStringLiteral("anzeige_") + text))
                twin = QStringLiteral("9h%1").arg(index);
            else
                twin = QStringLiteral("h-%1").arg(index);
        }
        return twin;
    }
    case Kind::Choices: {
        QStringList choices;
        for (qsizetype i = 0; i < velmora::splitChoices(text).size(); ++i)
            choices << QStringLiteral("c%1").arg(i);
        return choices.join(u'#');
    }
    case Kind::Limit: {
        // A limit with blanks around it is a limit too.
        const QString number = velmora::withoutBlanks(text).toString();
        bool ok = false;
        number.toInt(&ok, 10);
        if (ok && digits.match(number).hasMatch())
            return text;
        break;
    }
    case Kind::Text:
        break;
    }
    return text.isEmpty() ? QString() : QStringLiteral("x");
}

// The language keys the page uses.
const QStringList &languageKeys()
{
    static const QStringList keys{
        QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4"), QStringLiteral("txtCheckbox1"),
        QStringLiteral("txtCheckbox2"), QStringLiteral("txtCheckboxList0"), QStringLiteral("txtCheckboxList1"),
        QStringLiteral("txtRadioButtons0"), QStringLiteral("calJan"), QStringLiteral("calFeb"), QStringLiteral("calMar"),
        QStringLiteral("calApr"), QStringLiteral("calMay"), QStringLiteral("calJun"), QStringLiteral("calJul"),
        QStringLiteral("calAug"), QStringLiteral("calSep"), QStringLiteral("calOkt"), QStringLiteral("calNov"),
        QStringLiteral("calDez"), QStringLiteral("calMo"), QStringLiteral("calTu"), QStringLiteral("calWe"),
        QStringLiteral("calTh"), QStringLiteral("calFr"), QStringLiteral("calSa"), QStringLiteral("calSu")};
    return keys;
}

// ---- Cases ----------------------------------------------------------------------------------

struct Case
{
    QString name;
    Flags flags;
    std::vector<std::pair<const Member *, QString>> texts; // in the order of members()
    // The language of the hostile page and of its twin.
    QString language = QStringLiteral("Harmless");
    QString twinLanguage = QStringLiteral("Harmless");
    bool explained = false;                                 // only texts.front() is hostile
    // With the behaviour page: a browser takes far longer to run a page than to parse it, so
    // only every sixteenth random case has one.
    bool behaviour = true;
};

// A failure the test once found, kept as a row of its own: the member and its text, in a project
// where everything else is harmless and every option is on.
struct FixedRow
{
    const char *name;
    const char *member; // a member path, or "lang." and a language key
    QString text;
    const char *secondMember = nullptr; // a second member path and its text, when two meet
    QString secondText = {};
    int checkKind = 1; // the single-line field's check
};

const std::vector<FixedRow> &fixedRows()
{
    static const std::vector<FixedRow> rows{
        {"name with a hyphen", "einz.Name", QStringLiteral("e-mail")},
        {"name with a blank", "radio.Name", QStringLiteral("a b")},
        {"name with a quote", "mehrz.Name", QStringLiteral("a\"b")},
        {"name with <", "drop.Name", QStringLiteral("a<b")},
        {"name with }", "box.Name", QStringLiteral("a}b")},
        {"name with a paragraph separator", "cal.Name", QStringLiteral("a\u2029b")},
        {"name holding script", "item1.Name", QStringLiteral("x/*\"+pwn()+\"*/")},
        {"name holding script, calendar", "cal.Name", QStringLiteral("x'+pwn()+'")},
        {"empty name", "pass.Name", QString()},
        {"name ending with a line feed", "einz.Name", QStringLiteral("Y\n")},
        {"name of digits and a line feed", "drop.Name", QStringLiteral("12\n")},
        {"form-mailer address opening a comment", "settings.cboFormMailer", QStringLiteral("https://x/<!--<script>")},
        {"month name opening a comment", "lang.calJan", QStringLiteral("<!--<script>")},
        {"day name ending the script", "lang.calMo", QStringLiteral("</script>")},
        {"month name with a later placeholder of the calendar script", "lang.calFeb", QStringLiteral("{#calDateFormat#}")},
        {"alert text with the captcha placeholder", "einz.Meldung", QStringLiteral("<!-- CAPTCHA -->")},
        {"alert text with the error-page placeholder", "radio.Meldung", QStringLiteral("<!-- ERRORPAGES -->")},
        {"caption in an alert with the captcha placeholder", "pass.Beschriftung", QStringLiteral("<!-- CAPTCHA -->")},
        {"quoted value with the fields placeholder", "settings.edtBetreff", QStringLiteral("\"<!-- FIELDS -->")},
        {"check box value with the error-page placeholder", "box.Vorgabewert", QStringLiteral("<!-- ERRORPAGES -->")},
        {"radio buttons named f", "radio.Name", QStringLiteral("f")},
        {"radio buttons named n", "radio.Name", QStringLiteral("n")},
        {"font closing the style sheet", "settings.cboFontHeader",
         QStringLiteral("Arial}</style><img src=x onerror=pwn()>")},
        {"border style closing the style sheet", "settings.edtRahmenFormField", QStringLiteral("solid</style><b>")},
        {"border unit closing the style sheet", "settings.cboStaerkeRahmen", QStringLiteral("px</style><b>")},
        {"background picture closing the style sheet", "settings.edtBGPicture", QStringLiteral("a b.png</style><b>")},
        {"calendar font closing the style sheet", "ext.CalendarDesign.cboFont", QStringLiteral("</style><b>")},
        {"option text opening a comment", "drop.Felder", QStringLiteral("<!--#b")},
        {"drop-down size adding a handler", "drop.Groesse", QStringLiteral("1\" onfocus=\"pwn()")},
        {"radio label with markup", "radio.Felder", QStringLiteral("<b>a</b>#b")},
        {"maximum length adding a handler", "einz.maxLaenge", QStringLiteral("1\" onfocus=\"pwn()")},
        {"encoding adding an attribute", "ext.encoding", QStringLiteral("utf-8\" x=\"<")},
        {"table width adding a handler", "settings.edtTabWidth", QStringLiteral("600\" onclick=\"pwn()")},
        {"rows and columns adding attributes", "mehrz.Hoehe", QStringLiteral("5\" x=\"")},
        {"columns with markup", "mehrz.Breite", QStringLiteral("\"><b>")},
        {"counter value adding an attribute", "mehrz.maxLaenge", QStringLiteral("2\" x=\"")},
        {"limit and a line feed", "mehrz.maxLaenge", QStringLiteral("2\n")},
        {"alert text with line and paragraph separators", "einz.Meldung", QStringLiteral("a\u2028b\u2029c")},
        {"text area default ending the text area", "mehrz.Vorgabewert", QStringLiteral("</textarea><b>")},
        {"a field named elements beside a name that is no plain name", "einz.Name", QStringLiteral("elements"),
         "drop.Name", QStringLiteral("e-mail")},
        {"two fields with one name", "einz.Name", QStringLiteral("f2")},
        {"two check boxes with one name", "item2.Name", QStringLiteral("f6")},
        {"a check box and radio buttons with one name", "box.Name", QStringLiteral("x"), "radio.Name", QStringLiteral("x")},
        {"a field named like a control of the page", "pass.Name", QStringLiteral("settings_subject")},
        {"a field named like a value the page posts", "einz.Name", QStringLiteral("settings_recipient")},
        {"a field named like the print button", "einz.Name", QStringLiteral("qxprint")},
        {"a field named like the counter box of a text area", "einz.Name", QStringLiteral("anzeige_f3")},
        {"a field named window", "einz.Name", QStringLiteral("window")},
        {"a field named like the captcha's reload", "box.Name", QStringLiteral("refreshCaptcha")},
        {"a field named like the limiter of a text area", "einz.Name", QStringLiteral("zaehle_f3")},
        {"a calendar zaehle beside a text area Cal", "cal.Name", QStringLiteral("zaehle"), "mehrz.Name",
         QStringLiteral("Cal")},
        {"a calendar zaehle beside a text area Callback", "cal.Name", QStringLiteral("zaehle"), "mehrz.Name",
         QStringLiteral("Callback")},
        {"a calendar formfeld beside a text area Cal", "cal.Name", QStringLiteral("formfeld"), "mehrz.Name",
         QStringLiteral("Cal")},
        {"a field named like the submit function", "box.Name", QStringLiteral("SendQXForm")},
        {"radio buttons whose index variable is isNaN, beside a number check", "radio.Name", QStringLiteral("sNaN"),
         nullptr, {}, 2},
        {"radio buttons named import", "radio.Name", QStringLiteral("import")},
    };
    return rows;
}

Case fixedCase(const FixedRow &row)
{
    Case c;
    c.name = QStringLiteral("fixed: ") + QLatin1String(row.name);
    c.flags = fixedFlags();
    c.flags.checkKind = row.checkKind;
    const QString member = QLatin1String(row.member);
    if (member.startsWith(u"lang.")) {
        c.language = QStringLiteral("Fixed ") + member.mid(5);
    } else if (const Member *m = findMember(member)) {
        c.texts.push_back({m, row.text});
    } else {
        c.name += QStringLiteral(" (unknown member ") + member + u')';
    }
    if (row.secondMember) {
        if (const Member *m = findMember(QLatin1String(row.secondMember)))
            c.texts.push_back({m, row.secondText});
        else
            c.name += QStringLiteral(" (unknown member ") + QLatin1String(row.secondMember) + u')';
    }
    return c;
}

QRandomGenerator caseRandom(quint32 seed, quint32 index)
{
    const std::array<quint32, 2> seeds{seed, index};
    return QRandomGenerator(seeds.data(), qsizetype(seeds.size()));
}

Case randomCase(quint32 seed, int index)
{
    QRandomGenerator rng = caseRandom(seed, quint32(index));
    Case c;
    c.name = QStringLiteral("random %1").arg(index);
    c.behaviour = index % 16 == 0;
    c.flags = randomFlags(rng);
    // Both pages in the hostile language: switching costs a write of the settings file. The
    // language texts meet the harmless ones in the fixed rows.
    c.language = QStringLiteral("Hostile");
    c.twinLanguage = c.language;
    // Many hostile texts at once, so that they also meet one another.
    const int share = 10 + int(rng.bounded(60));
    // Now and then the calendar and the text area bear names that once met.
    const auto *pair = rng.bounded(8) == 0 ? &meetingPairs().at(rng.bounded(int(meetingPairs().size()))) : nullptr;
    for (const Member &member : members()) {
        if (pair && member.path == u"cal.Name")
            c.texts.push_back({&member, QLatin1String(pair->first)});
        else if (pair && member.path == u"mehrz.Name")
            c.texts.push_back({&member, QLatin1String(pair->second)});
        else if (int(rng.bounded(100)) < share)
            c.texts.push_back({&member, member.kind == Kind::Name ? randomName(rng) : randomText(rng, member.kind == Kind::Raw)});
    }
    return c;
}

// The page of the case, hostile or as its harmless twin.
enum class Page {
    Hostile,
    Twin,
    Behaviour, // the twin's names, every other text plain: a page the browser fills and submits
};

// The project of a page of the case.
void build(Project &p, const Case &c, Page which)
{
    buildSkeleton(p, c.flags);
    int index = 0;
    QHash<QString, QString> names;
    for (const auto &[member, text] : c.texts) {
        if (which == Page::Hostile) {
            member->set(p, text);
            continue;
        }
        const QString twin = harmless(member->kind, text, index++, names);
        if (which == Page::Twin || member->kind == Kind::Name)
            member->set(p, twin);
        else if (member->kind == Kind::Raw)
            member->set(p, QStringLiteral("Text"));
        else if (member->kind != Kind::Choices)
            member->set(p, twin.isEmpty() || twin == u"x" ? twin : QStringLiteral("x"));
    }
    if (which == Page::Behaviour) {
        // Every check can be met; the page asks nothing of the network.
        if (p.roles.radio)
            p.roles.radio->Felder = QStringLiteral("c0#c1#c2");
        if (p.roles.drop)
            p.roles.drop->Felder = QStringLiteral("c0#c1#c2");
        p.s.cboFormMailer = QStringLiteral("data:,");
        p.s.edtBGPicture.clear();
    }
}

QString page(const Case &c, Page which)
{
    Project p;
    build(p, c, which);
    const QString language = which == Page::Hostile ? c.language : which == Page::Twin ? c.twinLanguage : QStringLiteral("Harmless");
    if (Settings->Language() != language)
        Settings->SetLanguage(language);
    return TGenHTML(p.s, p.ext, p.fields).GenCode();
}

// The fields of the behaviour page in the order of their rows: what kind each is, whether it is
// mandatory, and what its check asks.
QJsonArray plan(const Case &c)
{
    Project p;
    build(p, c, Page::Behaviour);
    QJsonArray rows;
    for (const auto &field : p.fields) {
        QJsonObject row{{QStringLiteral("mandatory"), field->Pflicht}};
        const TFormField *f = field.get();
        if (dynamic_cast<const TCalField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("text"));
            row.insert(QStringLiteral("calendar"), true);
        } else if (const auto *area = dynamic_cast<const TMehrzField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("text"));
            row.insert(QStringLiteral("limit"), area->maxLaenge);
            row.insert(QStringLiteral("counter"), area->zeichenAnzeige);
        } else if (const auto *einz = dynamic_cast<const TEinzField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("text"));
            row.insert(QStringLiteral("check"), einz->PflichtFeldTyp);
            row.insert(QStringLiteral("minimum"), einz->MinPflichtLaenge);
        } else if (dynamic_cast<const TPassField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("text"));
        } else if (const auto *drop = dynamic_cast<const TDropDownField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("choice"));
            row.insert(QStringLiteral("first"), drop->Groesse == u"0" || drop->Groesse == u"1" ? 1 : 0);
        } else if (dynamic_cast<const TRadioField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("radio"));
        } else if (const auto *list = dynamic_cast<const TCheckBoxList *>(f)) {
            QJsonArray items;
            for (const auto &item : list->ListCheckboxes)
                items.append(item->Pflicht);
            row.insert(QStringLiteral("kind"), QStringLiteral("boxes"));
            row.insert(QStringLiteral("items"), items);
        } else if (dynamic_cast<const TCheckBoxField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("boxes"));
            row.insert(QStringLiteral("mandatory"), false);
            row.insert(QStringLiteral("items"), QJsonArray{field->Pflicht});
        } else if (dynamic_cast<const TFileField *>(f)) {
            row.insert(QStringLiteral("kind"), QStringLiteral("file"));
        } else {
            row.insert(QStringLiteral("kind"), QStringLiteral("none"));
        }
        rows.append(row);
    }
    return rows;
}

// The names of the hostile page's controls and of its counter boxes: whether the page may be made
// at all follows from them.
void addNames(QJsonObject &line, const Case &c)
{
    Project p;
    build(p, c, Page::Hostile);
    QJsonArray names;
    QJsonArray counters;
    for (const auto &field : p.fields) {
        if (const auto *list = dynamic_cast<const TCheckBoxList *>(field.get())) {
            for (const auto &item : list->ListCheckboxes)
                names.append(item->Name);
        } else if (!dynamic_cast<const TZwField *>(field.get())) {
            names.append(field->Name);
        }
        if (const auto *area = dynamic_cast<const TMehrzField *>(field.get()); area && area->zeichenAnzeige)
            counters.append(QStringLiteral("anzeige_") + area->Name);
    }
    line.insert(QStringLiteral("names"), names);
    line.insert(QStringLiteral("counters"), counters);
    line.insert(QStringLiteral("posted"), QJsonArray::fromStringList(velmora::postedPageNames()));
}

bool writeCase(const Case &c)
{
    // A page this large had texts filled into it again and again; its size tells enough.
    constexpr qsizetype tooLarge = 32 * 1024 * 1024;
    QJsonObject line{{QStringLiteral("name"), c.name}};
    addNames(line, c);
    try {
        for (const Page which : {Page::Hostile, Page::Twin}) {
            const QString text = page(c, which);
            const QString key = which == Page::Hostile ? QStringLiteral("hostile") : QStringLiteral("harmless");
            line.insert(key, text.size() > tooLarge ? QString() : text);
            line.insert(key + QStringLiteral("Length"), double(text.size()));
        }
        if (c.behaviour) {
            line.insert(QStringLiteral("behaviour"), page(c, Page::Behaviour));
            line.insert(QStringLiteral("plan"), plan(c));
        }
    } catch (const velmora::PageNameError &error) {
        // No page for a field bearing a name the page posts: the browser checks that one did.
        line.insert(QStringLiteral("refused"), error.message());
        line.insert(QStringLiteral("refusedPage"), line.contains(QStringLiteral("hostile")) ? QStringLiteral("twin or behaviour")
                                                                                            : QStringLiteral("hostile"));
    }
    if (c.explained)
        line.insert(QStringLiteral("value"), c.texts.front().second);
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
}

// The resource folder of the run: the shipped templates and a language file whose sections are
// "Harmless", "Hostile" (random texts of the seed) and one per fixed row of a language text.
bool prepareResources(const QString &folder, quint32 seed)
{
    const QString from = QStringLiteral(VELMORA_RESOURCES);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = folder + u'/' + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
    // One line per value: a line break cannot stand in it.
    const auto line = [](const QString &key, QString value) {
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        return key + u'=' + value + u'\n';
    };
    QString ini = QStringLiteral("[Harmless]\n");
    for (const QString &key : languageKeys())
        ini += line(key, QStringLiteral("x"));
    ini += QStringLiteral("[Hostile]\n");
    QRandomGenerator rng = caseRandom(seed, 0xFFFFFFFFu);
    for (const QString &key : languageKeys())
        ini += line(key, randomText(rng, false));
    for (const FixedRow &row : fixedRows()) {
        const QString member = QLatin1String(row.member);
        if (!member.startsWith(u"lang."))
            continue;
        ini += QStringLiteral("[Fixed ") + member.mid(5) + QStringLiteral("]\n");
        for (const QString &key : languageKeys())
            ini += line(key, key == member.mid(5) ? row.text : QStringLiteral("x"));
    }
    QFile file(folder + QStringLiteral("/lang.ini"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(ini.toUtf8()) > 0;
}

// Every element a field writes into its node holds a number, a flag or the text of a member this
// test sets: a text member the list above forgets would show here.
QStringList uncoveredMembers()
{
    static const QStringList structural{QStringLiteral("typ"), QStringLiteral("pflicht"), QStringLiteral("Cookie"),
                                        QStringLiteral("vorgabeloeschen"), QStringLiteral("zeichenAnzeige"),
                                        QStringLiteral("singleline"), QStringLiteral("pflichttyp"),
                                        QStringLiteral("mindestLaenge"), QStringLiteral("StartYear"),
                                        QStringLiteral("EndYear"), QStringLiteral("ItemList")};
    Project p;
    buildSkeleton(p, fixedFlags());
    for (const Member &member : members())
        member.set(p, QStringLiteral("marker:") + member.path);
    QStringList uncovered;
    const std::function<void(const velmora::XmlElement &, const QString &)> check =
        [&](const velmora::XmlElement &node, const QString &where) {
            for (int i = 0; i < node.childCount(); ++i) {
                const velmora::XmlElement &child = node.childAt(i);
                if (child.name() == u"ItemList") {
                    for (int j = 0; j < child.childCount(); ++j)
                        check(child.childAt(j), where + QStringLiteral(" item"));
                } else if (!structural.contains(child.name()) && !child.text().startsWith(u"marker:")) {
                    uncovered << where + u' ' + child.name();
                }
            }
        };
    for (const auto &field : p.fields) {
        velmora::XmlElement node(QStringLiteral("forms"));
        field->SetXMLNode(node);
        check(node, field->typ());
    }
    return uncovered;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: propertywriter SEED COUNT [--case=N | --explain=N]\n");
        return 2;
    }
    const quint32 seed = args.at(0).toUInt();
    const int count = args.at(1).toInt();
    int only = -1;
    bool explain = false;
    for (const QString &arg : args.mid(2)) {
        if (arg.startsWith(u"--case="))
            only = arg.mid(7).toInt();
        if (arg.startsWith(u"--explain=")) {
            only = arg.mid(10).toInt();
            explain = true;
        }
    }

    QTemporaryDir resources;
    if (!resources.isValid() || !prepareResources(resources.path(), seed)) {
        std::fprintf(stderr, "propertywriter: cannot prepare the resource folder\n");
        return 1;
    }
    TQXPlatform::setApplicationFolderOverride(resources.path());
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    TProgramSettings programSettings;
    Settings = &programSettings;

    const QStringList uncovered = uncoveredMembers();
    if (!uncovered.isEmpty()) {
        std::fprintf(stderr, "propertywriter: text members without a hostile text: %s\n",
                     qPrintable(uncovered.join(QStringLiteral(", "))));
        return 1;
    }

    bool ok = true;
    try {
        if (only >= 0 && explain) {
            Case full = randomCase(seed, only);
            full.behaviour = true;
            for (const auto &text : full.texts) {
                Case single = full;
                single.name = QStringLiteral("random %1, only %2").arg(only).arg(text.first->path);
                single.texts = {text};
                single.language = single.twinLanguage = QStringLiteral("Harmless");
                single.explained = true;
                ok = ok && writeCase(single);
            }
            Case language = full;
            language.name = QStringLiteral("random %1, only the language texts").arg(only);
            language.twinLanguage = QStringLiteral("Harmless");
            language.texts.clear();
            ok = ok && writeCase(language);
        } else if (only >= 0) {
            Case c = randomCase(seed, only);
            c.behaviour = true;
            ok = writeCase(c);
        } else {
            for (const FixedRow &row : fixedRows())
                ok = ok && writeCase(fixedCase(row));
            for (int i = 0; ok && i < count; ++i)
                ok = writeCase(randomCase(seed, i));
        }
    } catch (const velmora::IoError &error) {
        std::fprintf(stderr, "propertywriter: %s\n", qPrintable(error.message()));
        ok = false;
    }
    std::fflush(stdout);
    Settings = nullptr;
    return ok ? 0 : 1;
}
