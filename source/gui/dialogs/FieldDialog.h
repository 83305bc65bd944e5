#pragma once

#include "dialogs/CookieFrame.h"
#include "dialogs/MandatoryFrame.h"
#include "widgets/InputControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QTabWidget;
class TFieldList;

namespace velmora {

// The value a control holds in a field's terms, and how it is set.
inline QString controlValue(const QLineEdit *edit) { return edit->text(); }
inline void setControlValue(QLineEdit *edit, const QString &value) { edit->setText(value); }
// A memo's lines are kept with CR LF, as every multi-line text of a project.
inline QString controlValue(const QPlainTextEdit *memo) { return memoText(memo); }
inline void setControlValue(QPlainTextEdit *memo, const QString &value) { setMemoText(memo, value); }
inline bool controlValue(const QCheckBox *box) { return box->isChecked(); }
inline void setControlValue(QCheckBox *box, bool value) { box->setChecked(value); }
inline bool controlValue(const TCookie *frame) { return frame->GetChecked(); }
inline void setControlValue(TCookie *frame, bool value) { frame->SetChecked(value); }
inline int controlValue(const QComboBox *combo) { return choiceIndex(combo); }
inline void setControlValue(QComboBox *combo, int value) { setChoiceIndex(combo, value); }
inline int controlValue(const QSpinBox *spin) { return spin->value(); }
inline void setControlValue(QSpinBox *spin, int value) { spin->setValue(value); }

// Which control shows which member of a field: one list serves both directions, so loading and
// saving cannot drift apart.
template<class Field>
class FieldMapping
{
public:
    template<class Control, class Owner, class Value>
    FieldMapping &bind(Control *control, Value Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, Field>);
        m_steps.push_back({[control, member](const Field &field) { setControlValue(control, field.*member); },
                           [control, member](Field &field) { field.*member = controlValue(control); }});
        return *this;
    }
    // The mandatory frame: Pflicht and Meldung.
    FieldMapping &bind(TMandatoryCheck *frame)
    {
        m_steps.push_back({[frame](const Field &field) {
                               frame->SetChecked(field.Pflicht);
                               frame->SetText(field.Meldung);
                           },
                           [frame](Field &field) {
                               field.Pflicht = frame->GetChecked();
                               field.Meldung = frame->GetText();
                           }});
        return *this;
    }
    // A step of its own; either direction may be empty.
    FieldMapping &step(std::function<void(const Field &)> load, std::function<void(Field &)> save)
    {
        m_steps.push_back({std::move(load), std::move(save)});
        return *this;
    }

    void load(const Field &field) const
    {
        for (const Step &s : m_steps) {
            if (s.load)
                s.load(field);
        }
    }
    void save(Field &field) const
    {
        for (const Step &s : m_steps) {
            if (s.save)
                s.save(field);
        }
    }

private:
    struct Step
    {
        std::function<void(const Field &)> load;
        std::function<void(Field &)> save;
    };
    std::vector<Step> m_steps;
};

// What every field dialog shares: the field number, the name rules checked when OK closes it,
// the program's Tab rule, OK and Cancel in the platform's order, Return pressing only a focused
// button, Ctrl+Return as OK, Escape as Cancel, and the placing over its owner.
class FieldDialog : public QDialog
{
    Q_OBJECT

public:
    // The index of the edited field in the field list; -1 while a field is being added.
    int feldNr = -1;

    // The fields whose names are taken; without a list no name counts as taken.
    void setFieldList(const TFieldList *fields) { m_fields = fields; }
    const TFieldList *fieldList() const { return m_fields; }

    void UpdateFormPosition();
    // The Tab key's step in this dialog by its Tab numbers (TFormHelper::DoTabHandlingXE); comp,
    // the control Tab was pressed in, is not needed.
    void DoTabHandlingXE(QWidget *comp, int tabOrder);

protected:
    explicit FieldDialog(QWidget *parent);

    // After setupUi: the OK and Cancel buttons, the name edit (null for a dialog without a name)
    // and the tab control (null for a dialog without one).
    void setUpFieldDialog(QAbstractButton *ok, QAbstractButton *cancel, QLineEdit *nameEdit, QTabWidget *tabs);
    // A "..." button beside an edit: it edits the edit's text in the HTML editor.
    void openHtmlEditorWith(QAbstractButton *button, QLineEdit *edit);

    // The checks of an OK; false keeps the dialog open. By default the name rules.
    virtual bool acceptClose();
    // The name rules, the first that fails shown with its text and the name edit focused: a name is
    // required, must be a script name unless it is the unchanged name of a loaded field, may not
    // be one the page posts itself, and may not be borne by another field (skipped when testInUse
    // is false, for an item of a check-box list). True when all pass.
    bool nameAccepted(bool testInUse = true);
    void selectFirstTab();
    // The loaded field's name stays acceptable as it is, even when it is no script name.
    void rememberLoadedName();
    // A new field: no index, no loaded name.
    void resetForNewField();

    // A key of the name rules: the index of the field bearing name, -1 when none does.
    int fieldNrOf(const QString &name) const;

    void done(int result) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Every opening starts on the first tab, without a name hint, with the focus at the start of
    // the Tab order.
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *m_nameEdit = nullptr;
    QTabWidget *m_tabs = nullptr;
    const TFieldList *m_fields = nullptr;
    std::optional<QString> m_loadedName;
};

// A field dialog bound to one field class through its mapping.
template<class Field>
class FieldDialogOf : public FieldDialog
{
public:
    void LoadFromObject(const Field &myField)
    {
        m_mapping.load(myField);
        afterLoad();
        rememberLoadedName();
    }
    void SaveToObject(Field &myField) const { m_mapping.save(myField); }

protected:
    using FieldDialog::FieldDialog;

    // ClearAll of the dialogs that have one: the controls show defaults, a field with no index.
    void clearTo(const Field &defaults)
    {
        m_mapping.load(defaults);
        afterLoad();
        resetForNewField();
    }
    // What the controls need after a load beyond their values.
    virtual void afterLoad() {}

    FieldMapping<Field> m_mapping;
};

} // namespace velmora
