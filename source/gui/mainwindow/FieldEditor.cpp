#include "FieldEditor.h"

#include "uCheckBox.h"
#include "uCheckBoxList.h"
#include "uEinzField.h"
#include "uFieldList.h"
#include "uFileUpload.h"
#include "uFrmCalender.h"
#include "uListBox.h"
#include "uMehrzField.h"
#include "uPassField.h"
#include "uRadioButtons.h"
#include "uZwText.h"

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
} // namespace

FieldEditor::FieldEditor(TFieldList &fields, TCalendarDesign &design, QWidget *owner)
    : m_fields(fields)
    , m_design(design)
    , m_owner(owner)
    , m_einzField(makeDialog<TfrmEinzField>(fields))
    , m_mehrzField(makeDialog<TfrmMehrzField>(fields))
    , m_passField(makeDialog<TfrmPassField>(fields))
    , m_listBox(makeDialog<TfrmListBox>(fields))
    , m_checkBox(makeDialog<TfrmCheckBox>(fields))
    , m_zwText(makeDialog<TfrmZwText>(fields))
    , m_radioButtons(makeDialog<TfrmRadioButtons>(fields))
    , m_fileUpload(makeDialog<TfrmFileUpload>(fields))
{
}

FieldEditor::~FieldEditor() = default;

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
        m_einzField->ClearAll();
        return add<TEinzField>(*m_einzField);
    case 40:
        m_passField->ClearAll();
        return add<TPassField>(*m_passField);
    case 41:
        m_mehrzField->ClearAll();
        return add<TMehrzField>(*m_mehrzField);
    case 42:
        m_listBox->ClearAll();
        return add<TDropDownField>(*m_listBox);
    case 43:
        m_checkBox->ClearAll();
        m_checkBox->SetCallFromCheckboxList(false);
        return add<TCheckBoxField>(*m_checkBox);
    case 44:
        m_zwText->ClearAll();
        return add<TZwField>(*m_zwText);
    case 45:
        m_radioButtons->ClearAll();
        return add<TRadioField>(*m_radioButtons);
    case 46:
        m_fileUpload->ClearAll();
        return add<TFileField>(*m_fileUpload);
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
    TfrmCheckBoxList dialog(m_checkBox.get(), m_owner);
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
        return edit(*m_einzField, *single, row);
    if (auto *multi = dynamic_cast<TMehrzField *>(&field))
        return edit(*m_mehrzField, *multi, row);
    if (auto *dropDown = dynamic_cast<TDropDownField *>(&field))
        return edit(*m_listBox, *dropDown, row);
    if (auto *box = dynamic_cast<TCheckBoxField *>(&field)) {
        m_checkBox->ClearAll();
        m_checkBox->SetCallFromCheckboxList(false);
        return edit(*m_checkBox, *box, row);
    }
    if (auto *text = dynamic_cast<TZwField *>(&field)) {
        // The text row has no name, so its dialog needs no field number.
        m_zwText->LoadFromObject(*text);
        m_zwText->UpdateFormPosition();
        if (m_zwText->exec() != QDialog::Accepted)
            return false;
        m_zwText->SaveToObject(*text);
        return true;
    }
    if (auto *radio = dynamic_cast<TRadioField *>(&field))
        return edit(*m_radioButtons, *radio, row);
    if (auto *password = dynamic_cast<TPassField *>(&field))
        return edit(*m_passField, *password, row);
    if (auto *upload = dynamic_cast<TFileField *>(&field))
        return edit(*m_fileUpload, *upload, row);
    if (auto *list = dynamic_cast<TCheckBoxList *>(&field)) {
        TfrmCheckBoxList dialog(m_checkBox.get(), m_owner);
        dialog.setFieldList(&m_fields);
        Q_EMIT dialogCreated(&dialog);
        // Placed by its owner, centred over the main window.
        return edit(dialog, *list, row, false);
    }
    return false;
}

} // namespace velmora
