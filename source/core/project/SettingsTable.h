#pragma once

#include "project/ExtSettings.h"
#include "project/MainSettings.h"

#include <QLatin1String>
#include <QStringList>

#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace velmora {

// How an element of the project file is read back; the writer writes every value in its stored
// form ("-1"/"0" for a flag, the index of a choice, the item's text for the mail format).
enum class Rule {
    Text,                // missing: the row's default, else empty
    Flag,                // missing: false; not a Boolean: the load fails
    FlagKeptOnError,     // missing: false; not a Boolean: unchanged
    FlagKeptWhenMissing, // missing or not a Boolean: unchanged
    MailFormat,          // "html", "plain", "xml" exactly; anything else: unchanged
    Alignment,           // missing: 0; not an integer: 0
    Integer,             // missing: 0; not an integer: the load fails
    MailerAddress,       // missing or empty: the first suggested address
};

using ValueRef = std::variant<QString *, bool *, int *>;
enum class ValueType { Text, Flag, Number };

// One project setting: where its value lives, how it is held and shown, the element it is stored
// under and how that element reads back. The table holds one row a setting, in the order of the
// written file.
struct SettingRow
{
    // The element in the project file; of a main-window setting also the member's and the
    // control's objectName.
    QLatin1String element;
    TMainSettings::Kind kind;
    Rule rule;
    // What a missing element of rule Text reads as: this text, or the language text of this key;
    // neither: the empty text.
    const char *missingText = nullptr;
    const char *missingLanguageKey = nullptr;
    // The main-window control's fixed items or suggestions.
    const QStringList &(*items)() = nullptr;
    ValueType type = ValueType::Text;
    // A main-window setting: its member. Else a field of the extended settings, whose control
    // lives in a dialog.
    TMainSettings::Member main{};
    ValueRef (*ext)(TExtSettings &) = nullptr;

    constexpr bool isMainWindowSetting() const { return ext == nullptr; }
    ValueRef value(TMainSettings &settings, TExtSettings &extSettings) const;
};

// Every setting, in the order of the written file.
std::span<const SettingRow> settingsTable();

// The main-window settings, in the order of the file: what the window binds by name.
const std::vector<TMainSettings::Setting> &mainWindowSettings();
const TMainSettings::Setting *findMainWindowSetting(const QString &name);

// ---- Making rows: each states its value's type, which the table's checks hold against its kind
// and rule.

namespace table {

template<class Value>
constexpr ValueType typeOf()
{
    static_assert(std::is_same_v<Value, QString> || std::is_same_v<Value, bool> || std::is_same_v<Value, int>,
                  "a setting is a text, a flag or a number");
    if constexpr (std::is_same_v<Value, bool>)
        return ValueType::Flag;
    else if constexpr (std::is_same_v<Value, int>)
        return ValueType::Number;
    else
        return ValueType::Text;
}

template<auto first, auto... rest, class Object>
constexpr auto &field(Object &object)
{
    if constexpr (sizeof...(rest) == 0)
        return object.*first;
    else
        return field<rest...>(object.*first);
}

template<auto... path>
ValueRef extValue(TExtSettings &ext)
{
    return &field<path...>(ext);
}

template<auto member>
constexpr SettingRow mainRow(const char *name, TMainSettings::Kind kind, Rule rule = Rule::Text,
                             const char *missingText = nullptr, const QStringList &(*items)() = nullptr)
{
    using Value = std::remove_cvref_t<decltype(std::declval<TMainSettings &>().*member)>;
    return {QLatin1String(name), kind, rule, missingText, nullptr, items, typeOf<Value>(), member, nullptr};
}

// A field of the extended settings, named by its path of members (a record, then its field).
template<auto... path>
constexpr SettingRow extRow(const char *element, TMainSettings::Kind kind, Rule rule = Rule::Text,
                            const char *missingText = nullptr, const char *missingLanguageKey = nullptr)
{
    using Value = std::remove_cvref_t<decltype(field<path...>(std::declval<TExtSettings &>()))>;
    return {QLatin1String(element), kind, rule, missingText, missingLanguageKey, nullptr, typeOf<Value>(), {}, &extValue<path...>};
}

// Whether a row's kind, rule, default and items fit its value and one another.
constexpr bool consistent(const SettingRow &row)
{
    using K = TMainSettings::Kind;
    const bool flagKind = row.kind == K::Flag;
    const bool choiceKind = row.kind == K::Choice;
    bool kindFits = false;
    bool ruleFits = false;
    switch (row.type) {
    case ValueType::Flag:
        kindFits = flagKind;
        ruleFits = row.rule == Rule::Flag || row.rule == Rule::FlagKeptOnError || row.rule == Rule::FlagKeptWhenMissing;
        break;
    case ValueType::Number:
        kindFits = choiceKind;
        ruleFits = row.rule == Rule::MailFormat || row.rule == Rule::Alignment || row.rule == Rule::Integer;
        break;
    case ValueType::Text:
        kindFits = !flagKind && !choiceKind;
        ruleFits = row.rule == Rule::Text || row.rule == Rule::MailerAddress;
        break;
    }
    const bool defaultFits = (!row.missingText && !row.missingLanguageKey)
                             || (row.rule == Rule::Text && !(row.missingText && row.missingLanguageKey));
    // A main-window choice needs its items; only combo boxes of the main window take items.
    const bool mainChoice = row.isMainWindowSetting() && choiceKind;
    const bool itemsFit = row.items ? row.isMainWindowSetting() && (choiceKind || row.kind == K::Suggestions) : !mainChoice;
    return kindFits && ruleFits && defaultFits && itemsFit && row.element.size() > 0;
}

constexpr bool sameText(QLatin1String a, QLatin1String b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.data()[i] != b.data()[i])
            return false;
    return true;
}

// The first row that is inconsistent, or that repeats an element or a value of an earlier row;
// -1 when there is none.
constexpr int firstFaultyRow(std::span<const SettingRow> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!consistent(rows[i]))
            return int(i);
        for (std::size_t j = 0; j < i; ++j) {
            const bool sameValue = rows[i].isMainWindowSetting() ? rows[j].isMainWindowSetting() && rows[i].main == rows[j].main
                                                                  : rows[i].ext == rows[j].ext;
            if (sameValue || sameText(rows[i].element, rows[j].element))
                return int(i);
        }
    }
    return -1;
}

constexpr std::size_t mainWindowRows(std::span<const SettingRow> rows)
{
    std::size_t count = 0;
    for (const SettingRow &row : rows)
        count += row.isMainWindowSetting();
    return count;
}

// The number of members of an aggregate: the most initialisers it takes, each of any type.
struct AnyValue
{
    template<class T>
    operator T() const; // only named in unevaluated operands
};

template<class T, class... Values>
constexpr std::size_t memberCount()
{
    if constexpr (requires { T{std::declval<Values>()..., std::declval<AnyValue>()}; })
        return memberCount<T, Values..., AnyValue>();
    else
        return sizeof...(Values);
}

} // namespace table

} // namespace velmora
