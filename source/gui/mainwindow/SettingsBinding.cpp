/*
 * Keeps a window's named controls and a settings model in step. The constructor walks the
 * catalogue from mainWindowSettings(), binds each child widget whose object name and class fit a
 * setting, and lists the rest as unbound. An edit runs controlEdited, which writes the control's
 * value through the setting's member pointer and emits settingEdited. showModel goes the other
 * way, with m_showing raised so that the change signals it causes are not written back. With no
 * model, edits and showModel do nothing.
 */
#include "mainwindow/SettingsBinding.h"

#include "project/SettingsTable.h"
#include "widgets/InputControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace velmora {

namespace {

using Kind = TMainSettings::Kind;

// The colour frame shows its text in an edit of its own; it is the frame's "Text".
QLineEdit *colourEdit(QWidget *frame)
{
    // Only a widget whose class declares a Text property counts as a colour frame; its edit is the
    // first QLineEdit child found, or null if it has none.
    if (frame->metaObject()->indexOfProperty("Text") < 0)
        return nullptr;
    return frame->findChild<QLineEdit *>();
}

// A setting binds only to a widget of its kind's class; editability splits combo boxes, so one
// fits Suggestions or Choice but never both.
bool fits(Kind kind, QWidget *widget)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Number:
        return qobject_cast<QLineEdit *>(widget);
    case Kind::Suggestions:
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            return combo->isEditable();
        return false;
    case Kind::Choice:
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            return !combo->isEditable();
        return false;
    case Kind::MultiLine:
        return qobject_cast<QPlainTextEdit *>(widget);
    case Kind::Flag:
        return qobject_cast<QCheckBox *>(widget);
    case Kind::Colour:
        return colourEdit(widget);
    }
    return false;
}

// setting.member holds a pointer to a model member of the type this file reads for the kind:
// QString for the text kinds and Colour, int for Choice, bool for Flag; std::get throws if T does
// not match.
template<typename T>
T &member(TMainSettings *model, const TMainSettings::Setting &setting)
{
    return model->*std::get<T TMainSettings::*>(setting.member);
}

} // namespace

SettingsBinding::SettingsBinding(QWidget *window, TMainSettings *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    // Controls are looked up once, so a widget added to the window later is not bound.
    for (const TMainSettings::Setting &setting : mainWindowSettings()) {
        auto *widget = window->findChild<QWidget *>(setting.name);
        if (!widget || !fits(setting.kind, widget)) {
            m_unbound.append(setting.name);
            continue;
        }
        bind(setting, widget);
    }
}

void SettingsBinding::bind(const TMainSettings::Setting &setting, QWidget *widget)
{
    m_controls.insert(setting.name, widget);
    // The lambda holds its own copy of setting, since the loop's reference ends with the
    // constructor.
    const auto edited = [this, setting] { controlEdited(setting); };
    switch (setting.kind) {
    case Kind::Number:
        // A number edit gets the filter, then the same connection as a text edit.
        installNumberFilter(static_cast<QLineEdit *>(widget));
        [[fallthrough]];
    case Kind::Text:
        connect(static_cast<QLineEdit *>(widget), &QLineEdit::textChanged, this, edited);
        break;
    case Kind::Suggestions:
    case Kind::Choice: {
        auto *combo = static_cast<QComboBox *>(widget);
        // Catalogue items are added once here, after any the design already holds.
        if (setting.items)
            combo->addItems(setting.items());
        // Suggestions follows the text so that typing counts; Choice follows the index it stores.
        if (setting.kind == Kind::Suggestions)
            connect(combo, &QComboBox::currentTextChanged, this, edited);
        else
            connect(combo, &QComboBox::currentIndexChanged, this, edited);
        break;
    }
    case Kind::MultiLine:
        connect(static_cast<QPlainTextEdit *>(widget), &QPlainTextEdit::textChanged, this, edited);
        break;
    case Kind::Flag:
        connect(static_cast<QCheckBox *>(widget), &QCheckBox::toggled, this, edited);
        break;
    case Kind::Colour:
        connect(colourEdit(widget), &QLineEdit::textChanged, this, edited);
        break;
    }
}

void SettingsBinding::setModel(TMainSettings *model)
{
    m_model = model;
}

QWidget *SettingsBinding::control(const QString &name) const
{
    return m_controls.value(name);
}

QStringList SettingsBinding::unboundSettings() const
{
    return m_unbound;
}

void SettingsBinding::controlEdited(const TMainSettings::Setting &setting)
{
    // Drops the echo of showModel's own writes; with no model an edit is lost.
    if (m_showing || !m_model)
        return;
    QWidget *widget = m_controls.value(setting.name);
    if (!widget)
        return;
    switch (setting.kind) {
    case Kind::Text:
    case Kind::Number:
        member<QString>(m_model, setting) = static_cast<QLineEdit *>(widget)->text();
        break;
    case Kind::Suggestions:
        member<QString>(m_model, setting) = static_cast<QComboBox *>(widget)->currentText();
        break;
    case Kind::Choice:
        member<int>(m_model, setting) = static_cast<QComboBox *>(widget)->currentIndex();
        break;
    case Kind::MultiLine:
        member<QString>(m_model, setting) = memoText(static_cast<QPlainTextEdit *>(widget));
        break;
    case Kind::Flag:
        member<bool>(m_model, setting) = static_cast<QCheckBox *>(widget)->isChecked();
        break;
    case Kind::Colour:
        member<QString>(m_model, setting) = widget->property("Text").toString();
        break;
    }
    Q_EMIT settingEdited(setting.name);
}

void SettingsBinding::show(const TMainSettings::Setting &setting)
{
    QWidget *widget = m_controls.value(setting.name);
    if (!widget)
        return;
    switch (setting.kind) {
    case Kind::Text:
    case Kind::Number: {
        auto *edit = static_cast<QLineEdit *>(widget);
        const QString &value = member<QString>(m_model, setting);
        // Only a differing value is set, so an edit that already shows it is left untouched.
        if (edit->text() != value)
            edit->setText(value);
        break;
    }
    case Kind::Suggestions: {
        auto *combo = static_cast<QComboBox *>(widget);
        const QString &value = member<QString>(m_model, setting);
        if (combo->currentText() != value)
            combo->setEditText(value);
        break;
    }
    case Kind::Choice:
        static_cast<QComboBox *>(widget)->setCurrentIndex(member<int>(m_model, setting));
        break;
    case Kind::MultiLine: {
        auto *memo = static_cast<QPlainTextEdit *>(widget);
        const QString &value = member<QString>(m_model, setting);
        // Set again only when it differs, so the memo keeps its cursor and undo steps.
        if (memoText(memo) != value)
            setMemoText(memo, value);
        break;
    }
    case Kind::Flag:
        static_cast<QCheckBox *>(widget)->setChecked(member<bool>(m_model, setting));
        break;
    case Kind::Colour:
        // Goes through the frame's Text property, which stores the text as given.
        widget->setProperty("Text", member<QString>(m_model, setting));
        break;
    }
}

void SettingsBinding::showModel()
{
    if (!m_model)
        return;
    // Raised for the whole pass so that no control's change signal writes back; the mailer list is
    // filled before show sets the mailer's text.
    m_showing = true;
    showFormMailerItems();
    for (const TMainSettings::Setting &setting : mainWindowSettings())
        show(setting);
    m_showing = false;
}

void SettingsBinding::showFormMailerItems()
{
    auto *combo = qobject_cast<QComboBox *>(control(QStringLiteral("cboFormMailer")));
    if (!combo || !m_model)
        return;
    // exchange keeps the flag raised when called from showModel; called alone, it stops clear and
    // addItems from writing into the model.
    const bool wasShowing = std::exchange(m_showing, true);
    combo->clear();
    combo->addItems(m_model->cboFormMailerItems);
    // clear also emptied the edit, so the address is put back from the model.
    combo->setEditText(m_model->cboFormMailer);
    m_showing = wasShowing;
}

} // namespace velmora
