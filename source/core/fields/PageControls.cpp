#include "fields/PageControls.h"

#include "fields/FieldNames.h"

namespace velmora {

void PageParts::addControl(const TFormField *field, const QString &name, bool counter)
{
    m_controls.push_back({field, name, counter});
}

void PageParts::addCaption(const TFormField *field, bool counter)
{
    m_captions.push_back({field, counter});
}

void PageParts::addCookie(const TFormField *field, const QString &name)
{
    m_cookies.push_back({field, name});
}

PageControls::PageControls(const PageParts &parts, const QStringList &pageNames)
{
    QHash<QString, int> count;
    for (const QString &name : pageNames)
        ++count[name];
    for (const PageParts::Control &control : parts.m_controls)
        ++count[control.name];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        m_names.insert(it.key());
    // A control named "elements" stands in for the form's list, through which the scripts reach
    // a name that is no plain name.
    const bool listTaken = count.contains(QStringLiteral("elements"));
    for (const PageParts::Control &control : parts.m_controls) {
        const bool own = !control.name.isEmpty() && count.value(control.name) == 1
                         && (isPlainName(control.name) || !listTaken);
        if (control.field && !own)
            (control.counter ? m_counterIds : m_ids).insert(control.field, nextId());
    }
    // Given after the controls' ids, which the scripts name: those stay as they were.
    for (const PageParts::Caption &caption : parts.m_captions) {
        if (caption.counter)
            m_counterTextIds.insert(caption.field, nextId(u"qxcounter"));
        else
            m_captionIds.insert(caption.field, nextId(u"qxcaption"));
    }
    // Two fields of one name (a loaded project's) must not restore each other's value. The first
    // keeps the cookie of the name, so that a value remembered before stays.
    QHash<QString, int> cookies;
    for (const PageParts::Cookie &cookie : parts.m_cookies) {
        const QString name = scriptName(cookie.name);
        if (const int n = ++cookies[name]; n > 1)
            m_cookieNames.insert(cookie.field, name + QStringLiteral("$$") + QString::number(n));
    }
}

QString PageControls::id(const TFormField &field, bool counter) const
{
    return (counter ? m_counterIds : m_ids).value(&field);
}

QString PageControls::cookieName(const TFormField &field) const
{
    return m_cookieNames.value(&field);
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

} // namespace velmora
