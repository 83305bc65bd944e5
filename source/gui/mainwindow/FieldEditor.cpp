#include "mainwindow/FieldEditor.h"

#include "dialogs/CalendarDialog.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "dialogs/DropDownDialog.h"
#include "dialogs/FileUploadDialog.h"
#include "dialogs/MultiLineDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/RadioButtonsDialog.h"
#include "dialogs/SingleLineDialog.h"
#include "dialogs/TextRowDialog.h"
#include "fields/FieldList.h"

namespace velmora {

namespace {
template<class Dialog>
std::unique_ptr<Dialog> makeDialog(const TFieldList &fields)
{
    // No parent: like every window made at start-up, these belong to the application and take
    // part in its language passes.
    auto dialog = std::make_unique<Dialog>();
    dialog->setFieldList(&fields);
    return dialog;
}

// The dialog in slot, built at its first use.
template<class Dialog>
Dialog &builtDialog(std::unique_ptr<Dialog> &slot, const TFieldList &fields)
{
    if (!slot)
        slot = makeDialog<Dialog>(fields);
    return *slot;
}
} // namespace

FieldEditor::FieldEditor(TFieldList &fields, TCalendarDesign &design, QWidget *owner)
    : m_fields(fields)
    , m_design(design)
    , m_owner(owner)
{
}

FieldEditor::~FieldEditor() = default;

TfrmEinzField &FieldEditor::einzField() const
{
    return builtDialog(m_einzField, m_fields);
}

TfrmMehrzField &FieldEditor::mehrzField() const
{
    return builtDialog(m_mehrzField, m_fields);
}

TfrmPassField &FieldEditor::passField() const
{
    return builtDialog(m_passField, m_fields);
}

TfrmListBox &FieldEditor::listBox() const
{
    return builtDialog(m_listBox, m_fields);
}

TfrmCheckBox &FieldEditor::checkBox() const
{
    return builtDialog(m_checkBox, m_fields);
}

TfrmZwText &FieldEditor::zwText() const
{
    return builtDialog(m_zwText, m_fields);
}

TfrmRadioButtons &FieldEditor::radioButtons() const
{
    return builtDialog(m_radioButtons, m_fields);
}

TfrmFileUpload &FieldEditor::fileUpload() const
{
    return builtDialog(m_fileUpload, m_fields);
}

void FieldEditor::createDialogs() const
{
    einzField();
    mehrzField();
    passField();
    listBox();
    checkBox();
    zwText();
    radioButtons();
    fileUpload();
}

template<class Field, class Dialog>
bool FieldEditor::add(Dialog &dialog)
{
    dialog.UpdateFormPosition();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    auto field = std::make_unique<Field>();
    dialog.SaveToObject(*field);
    m_fields.append(std::move(field));
    return true;
}

template<class Dialog, class Field>
bool FieldEditor::edit(Dialog &dialog, Field &field, int row, bool place)
{
    dialog.feldNr = row;
    dialog.LoadFromObject(field);
    if (place)
        dialog.UpdateFormPosition();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.SaveToObject(field);
    return true;
}

bool FieldEditor::addField(int key)
{
    switch (key) {
    case 39:
        einzField().ClearAll();
        return add<TEinzField>(einzField());
    case 40:
        passField().ClearAll();
        return add<TPassField>(passField());
    case 41:
        mehrzField().ClearAll();
        return add<TMehrzField>(mehrzField());
    case 42:
        listBox().ClearAll();
        return add<TDropDownField>(listBox());
    case 43:
        checkBox().ClearAll();
        checkBox().SetCallFromCheckboxList(false);
        return add<TCheckBoxField>(checkBox());
    case 44:
        zwText().ClearAll();
        return add<TZwField>(zwText());
    case 45:
        radioButtons().ClearAll();
        return add<TRadioField>(radioButtons());
    case 46:
        fileUpload().ClearAll();
        return add<TFileField>(fileUpload());
    case 47:
        return addCheckBoxList();
    case 48:
        return addCalendar();
    default:
        return false;
    }
}

bool FieldEditor::addCalendar()
{
    TfrmCalender dialog(&m_design, m_owner);
    dialog.setFieldList(&m_fields);
    dialog.feldNr = -1;
    Q_EMIT dialogCreated(&dialog);
    return add<TCalField>(dialog);
}

bool FieldEditor::addCheckBoxList()
{
    TfrmCheckBoxList dialog(&checkBox(), m_owner);
    dialog.setFieldList(&m_fields);
    Q_EMIT dialogCreated(&dialog);
    return add<TCheckBoxList>(dialog);
}

bool FieldEditor::editField(int row)
{
    if (row < 0 || row >= m_fields.count())
        return false;
    TFormField &field = m_fields.at(row);
    // A calendar field is a single-line field too, but only the calendar dialog edits it.
    if (auto *calendar = dynamic_cast<TCalField *>(&field)) {
        TfrmCalender dialog(&m_design, m_owner);
        dialog.setFieldList(&m_fields);
        Q_EMIT dialogCreated(&dialog);
        return edit(dialog, *calendar, row);
    }
    if (auto *single = dynamic_cast<TEinzField *>(&field))
        return edit(einzField(), *single, row);
    if (auto *multi = dynamic_cast<TMehrzField *>(&field))
        return edit(mehrzField(), *multi, row);
    if (auto *dropDown = dynamic_cast<TDropDownField *>(&field))
        return edit(listBox(), *dropDown, row);
    if (auto *box = dynamic_cast<TCheckBoxField *>(&field)) {
        checkBox().ClearAll();
        checkBox().SetCallFromCheckboxList(false);
        return edit(checkBox(), *box, row);
    }
    if (auto *text = dynamic_cast<TZwField *>(&field)) {
        // The text row has no name, so its dialog needs no field number.
        zwText().LoadFromObject(*text);
        zwText().UpdateFormPosition();
        if (zwText().exec() != QDialog::Accepted)
            return false;
        zwText().SaveToObject(*text);
        return true;
    }
    if (auto *radio = dynamic_cast<TRadioField *>(&field))
        return edit(radioButtons(), *radio, row);
    if (auto *password = dynamic_cast<TPassField *>(&field))
        return edit(passField(), *password, row);
    if (auto *upload = dynamic_cast<TFileField *>(&field))
        return edit(fileUpload(), *upload, row);
    if (auto *list = dynamic_cast<TCheckBoxList *>(&field)) {
        TfrmCheckBoxList dialog(&checkBox(), m_owner);
        dialog.setFieldList(&m_fields);
        Q_EMIT dialogCreated(&dialog);
        // Placed by its owner, centred over the main window.
        return edit(dialog, *list, row, false);
    }
    return false;
}

} // namespace velmora
