#pragma once

#include "project/ExtSettings.h"
#include "project/MainSettings.h"

#include <QLatin1String>
#include <QStringList>

#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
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


// A member that is a record of its own (a struct of settings) holds as many settings as it has
// members; any other member is one setting.
template<class M>
constexpr std::size_t settingsIn()
{
    if constexpr (std::is_class_v<M> && std::is_aggregate_v<M>)
        return memberCount<M>();
    else
        return 1;
}

// The types of an aggregate's members, in order (only named in unevaluated operands).
template<class T>
auto memberTypes(T &value)
{
    constexpr std::size_t n = memberCount<T>();
    static_assert(n >= 1 && n <= 12, "memberTypes() binds one to twelve members: add a case for more");
    if constexpr (n == 1) {
        auto &[m1] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>>>{};
    }
    else if constexpr (n == 2) {
        auto &[m1, m2] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>>>{};
    }
    else if constexpr (n == 3) {
        auto &[m1, m2, m3] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>>>{};
    }
    else if constexpr (n == 4) {
        auto &[m1, m2, m3, m4] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>>>{};
    }
    else if constexpr (n == 5) {
        auto &[m1, m2, m3, m4, m5] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>>>{};
    }
    else if constexpr (n == 6) {
        auto &[m1, m2, m3, m4, m5, m6] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>>>{};
    }
    else if constexpr (n == 7) {
        auto &[m1, m2, m3, m4, m5, m6, m7] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>>>{};
    }
    else if constexpr (n == 8) {
        auto &[m1, m2, m3, m4, m5, m6, m7, m8] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>, std::remove_cvref_t<decltype(m8)>>>{};
    }
    else if constexpr (n == 9) {
        auto &[m1, m2, m3, m4, m5, m6, m7, m8, m9] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>, std::remove_cvref_t<decltype(m8)>, std::remove_cvref_t<decltype(m9)>>>{};
    }
    else if constexpr (n == 10) {
        auto &[m1, m2, m3, m4, m5, m6, m7, m8, m9, m10] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>, std::remove_cvref_t<decltype(m8)>, std::remove_cvref_t<decltype(m9)>, std::remove_cvref_t<decltype(m10)>>>{};
    }
    else if constexpr (n == 11) {
        auto &[m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>, std::remove_cvref_t<decltype(m8)>, std::remove_cvref_t<decltype(m9)>, std::remove_cvref_t<decltype(m10)>, std::remove_cvref_t<decltype(m11)>>>{};
    }
    else if constexpr (n == 12) {
        auto &[m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12] = value;
        return std::type_identity<std::tuple<std::remove_cvref_t<decltype(m1)>, std::remove_cvref_t<decltype(m2)>, std::remove_cvref_t<decltype(m3)>, std::remove_cvref_t<decltype(m4)>, std::remove_cvref_t<decltype(m5)>, std::remove_cvref_t<decltype(m6)>, std::remove_cvref_t<decltype(m7)>, std::remove_cvref_t<decltype(m8)>, std::remove_cvref_t<decltype(m9)>, std::remove_cvref_t<decltype(m10)>, std::remove_cvref_t<decltype(m11)>, std::remove_cvref_t<decltype(m12)>>>{};
    }
}

template<class... Members>
constexpr std::size_t settingsInAll(std::type_identity<std::tuple<Members...>>)
{
    return (settingsIn<Members>() + ...);
}

// The settings an aggregate holds, each record among its members counted by its own members.
template<class T>
constexpr std::size_t settingCount()
{
    return settingsInAll(decltype(memberTypes(std::declval<T &>())){});
}

} // namespace table

} // namespace velmora
