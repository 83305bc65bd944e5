/*
 * Keeps the names the generated page posts or gives its own controls, and finds the fields of a
 * form whose name collides with one of them. A name collides if it is a fixed posted page name or
 * the name posted by another field's counter box. isPostedPageName() tests a single name, for
 * example while one field is renamed. pageNameClashes() checks a whole field list, check-box-list
 * items included, and pageNameClashList() turns its result into the text shown to the user.
 */
#include "fields/PostedNames.h"

#include "fields/FieldList.h"
#include "platform/CurrentLanguage.h"

#include <QHash>

namespace velmora {

const QStringList &postedPageNames()
{
    // A function-local static, built on the first call; pageNames() extends this list, so the two
    // stay in step.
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
    // Posted names first, then the names the page uses only as element names or ids.
    static const QStringList names = postedPageNames()
                                     + QStringList{QStringLiteral("captcha_image"), QStringLiteral("captcha_refresh"),
                                                   QStringLiteral("next"), QStringLiteral("print"), QStringLiteral("qxprint")};
    return names;
}

bool isPostedPageName(const QString &name, const TFieldList &fields, const TFormField *except, const TFormField **counterOf)
{
    if (postedPageNames().contains(name))
        return true;
    for (const auto &field : fields) {
        // An empty name is never taken for a counter box's name, just as pageNameClashes() skips
        // empty counter names.
        if (field.get() != except && !name.isEmpty() && field->postedCounterName() == name) {
            // counterOf is set only on a counter match; a fixed page name leaves it untouched.
            if (counterOf)
                *counterOf = field.get();
            return true;
        }
    }
    return false;
}

std::vector<PageNameClash> pageNameClashes(const TFieldList &fields)
{
    // The counter boxes' names once, the first field of each: a large form would otherwise look
    // through every field for each name.
    QHash<QString, const TFormField *> counters;
    for (const auto &field : fields) {
        const QString counter = field->postedCounterName();
        // With duplicate counter names, the first field in list order wins, so a clash names that
        // field.
        if (!counter.isEmpty() && !counters.contains(counter))
            counters.insert(counter, field.get());
    }
    std::vector<PageNameClash> clashes;
    const auto test = [&](const TFormField &field) {
        if (postedPageNames().contains(field.Name))
            clashes.push_back({&field, nullptr});
        // No field's counter box bears the field's own name: that is its Name with a prefix.
        else if (const TFormField *counterOf = counters.value(field.Name))
            clashes.push_back({&field, counterOf});
    };
    for (const auto &field : fields) {
        // Items are tested whatever postsName() gives for their field.
        if (field->postsName())
            test(*field);
        for (const TFormField *item : field->items())
            test(*item);
    }
    return clashes;
}

QString pageNameClashList(const std::vector<PageNameClash> &clashes)
{
    QStringList names;
    // A fixed page name shows as the bare field name; a counter clash also names the text area
    // through ownMessage().
    for (const PageNameClash &clash : clashes)
        names.append(clash.counterOf ? ownMessage(QStringLiteral("txtPageNameCounter"), "%1 (the counter box of the text area %2)",
                                                  {clash.field->Name, clash.counterOf->Name})
                                     : clash.field->Name);
    // With no clashes, the result is an empty text.
    return names.join(QStringLiteral(", "));
}

} // namespace velmora
