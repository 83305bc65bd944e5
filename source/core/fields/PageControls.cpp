#include "fields/PageControls.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/FieldNames.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/RadioField.h"
#include "fields/TextRowField.h"
#include "platform/CurrentLanguage.h"

#include <vector>

namespace velmora {

namespace {

const PageControls *currentPage = nullptr;

// A name the form gives to a control or element: whose control it is (none for an element that is
// only met), and whether it is a text area's counter box.
struct Control
{
    const TFormField *field;
    bool counter;
    QString name;
};

void addControls(const TFormField &field, std::vector<Control> &controls)
{
    if (dynamic_cast<const TZwField *>(&field))
        return;
    if (const auto *list = dynamic_cast<const TCheckBoxList *>(&field)) {
        for (const auto &item : list->ListCheckboxes)
            controls.push_back({item.get(), false, item->Name});
        return;
    }
    if (const auto *radio = dynamic_cast<const TRadioField *>(&field)) {
        if (!splitChoices(radio->Felder).isEmpty())
            controls.push_back({radio, false, radio->Name});
        return;
    }
    controls.push_back({&field, false, field.Name});
    if (const auto *area = dynamic_cast<const TMehrzField *>(&field); area && area->zeichenAnzeige)
        controls.push_back({area, true, area->counterName()});
    // The calendar's button is a control of the form too, found by its id.
    if (dynamic_cast<const TCalField *>(&field))
        controls.push_back({nullptr, false, scriptName(field.Name) + QStringLiteral("_Cal_trigger")});
}

// The fields that keep their value in a cookie; a check-box list keeps none of its own.
void addCookieHolders(const TFormField &field, std::vector<const TFormField *> &holders)
{
    if (dynamic_cast<const TZwField *>(&field) || dynamic_cast<const TFileField *>(&field))
        return;
    if (const auto *list = dynamic_cast<const TCheckBoxList *>(&field)) {
        for (const auto &item : list->ListCheckboxes)
            if (item->Cookie)
                holders.push_back(item.get());
        return;
    }
    if (field.Cookie)
        holders.push_back(&field);
}

} // namespace

PageControls::PageControls(const TFieldList &fields, const QStringList &pageNames)
    : m_outer(currentPage)
{
    std::vector<Control> controls;
    for (const auto &field : fields)
        addControls(*field, controls);
    QHash<QString, int> count;
    for (const QString &name : pageNames)
        ++count[name];
    for (const Control &control : controls)
        ++count[control.name];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        m_names.insert(it.key());
    // A control named "elements" stands in for the form's list, through which the scripts reach
    // a name that is no plain name.
    const bool listTaken = count.contains(QStringLiteral("elements"));
    for (const Control &control : controls) {
        const bool own = !control.name.isEmpty() && count.value(control.name) == 1
                         && (isPlainName(control.name) || !listTaken);
        if (control.field && !own)
            (control.counter ? m_counterIds : m_ids).insert(control.field, nextId());
    }
    // Given after the controls' ids, which the scripts name: those stay as they were.
    for (const auto &field : fields) {
        if (dynamic_cast<const TZwField *>(field.get()))
            continue;
        m_captionIds.insert(field.get(), nextId(u"qxcaption"));
        if (const auto *area = dynamic_cast<const TMehrzField *>(field.get()); area && area->zeichenAnzeige)
            m_counterTextIds.insert(area, nextId(u"qxcounter"));
    }
    // Two fields of one name (a loaded project's) must not restore each other's value. The first
    // keeps the cookie of the name, so that a value remembered before stays.
    std::vector<const TFormField *> holders;
    for (const auto &field : fields)
        addCookieHolders(*field, holders);
    QHash<QString, int> cookies;
    for (const TFormField *holder : holders) {
        const QString name = scriptName(holder->Name);
        if (const int n = ++cookies[name]; n > 1)
            m_cookieNames.insert(holder, name + QStringLiteral("$$") + QString::number(n));
    }
    currentPage = this;
}

PageControls::~PageControls()
{
    currentPage = m_outer;
}

const PageControls *PageControls::current()
{
    return currentPage;
}

QString PageControls::id(const TFormField &field, bool counter) const
{
    return (counter ? m_counterIds : m_ids).value(&field);
}

QString PageControls::cookieName(const TFormField &field) const
{
    return m_cookieNames.value(&field, scriptName(field.Name));
}

QString PageControls::captionId(const TFormField &field, bool counter) const
{
    return (counter ? m_counterTextIds : m_captionIds).value(&field);
}

QString PageControls::nextId(QStringView prefix)
{
    // No name of the page: form[name] would then find the element by its id as well.
    QString id;
    do
        id = prefix + QString::number(++m_lastId);
    while (m_names.contains(id));
    return id;
}

QString elementById(const QString &id)
{
    return QStringLiteral("document.getElementById(\"") + id + QStringLiteral("\")");
}

const QStringList &postedPageNames()
{
    static const QStringList names{
        QStringLiteral("settings_formid"), QStringLiteral("settings_captcha"), QStringLiteral("settings_cryptmail"),
        QStringLiteral("settings_recipient"), QStringLiteral("settings_recipient1"), QStringLiteral("settings_recipient2"),
        QStringLiteral("settings_subject"), QStringLiteral("settings_thankyou"), QStringLiteral("settings_mailtext"),
        QStringLiteral("settings_mailformat"), QStringLiteral("settings_copyfields"), QStringLiteral("settings_ip"),
        QStringLiteral("settings_hideemptyfields"), QStringLiteral("settings_encoding"), QStringLiteral("ReturnToSender"),
        QStringLiteral("settings_error_iplock"), QStringLiteral("settings_error_fileerror"),
        QStringLiteral("settings_error_captcha"), QStringLiteral("captcha_answer")};
    return names;
}

const QStringList &pageNames()
{
    static const QStringList names = postedPageNames()
                                     + QStringList{QStringLiteral("captcha_image"), QStringLiteral("captcha_refresh"),
                                                   QStringLiteral("next"), QStringLiteral("print"), QStringLiteral("qxprint")};
    return names;
}

bool isPostedPageName(const QString &name, const TFieldList &fields, const TFormField *except, const TFormField **counterOf)
{
    if (postedPageNames().contains(name))
        return true;
    if (!name.startsWith(u"anzeige_"))
        return false;
    for (const auto &field : fields) {
        const auto *area = dynamic_cast<const TMehrzField *>(field.get());
        if (area && area != except && area->zeichenAnzeige && area->counterName() == name) {
            if (counterOf)
                *counterOf = area;
            return true;
        }
    }
    return false;
}

std::vector<PageNameClash> pageNameClashes(const TFieldList &fields)
{
    std::vector<PageNameClash> clashes;
    const auto test = [&](const TFormField &field) {
        const TFormField *counterOf = nullptr;
        if (isPostedPageName(field.Name, fields, &field, &counterOf))
            clashes.push_back({&field, counterOf});
    };
    for (const auto &field : fields) {
        // A list's own name stands nowhere in the page, nor does a text row's.
        if (const auto *list = dynamic_cast<const TCheckBoxList *>(field.get())) {
            for (const auto &item : list->ListCheckboxes)
                test(*item);
        } else if (!dynamic_cast<const TZwField *>(field.get())) {
            test(*field);
        }
    }
    return clashes;
}

QString pageNameClashList(const std::vector<PageNameClash> &clashes)
{
    QStringList names;
    for (const PageNameClash &clash : clashes)
        names.append(clash.counterOf ? ownMessage(QStringLiteral("txtPageNameCounter"), "%1 (the counter box of the text area %2)",
                                                  {clash.field->Name, clash.counterOf->Name})
                                     : clash.field->Name);
    return names.join(QStringLiteral(", "));
}

} // namespace velmora
