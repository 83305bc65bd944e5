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
#include "widgets/FieldTypeIcons.h"

#include <QIcon>

#include <iterator>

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

// The dialog in slot, built at its first use. Only the row of the slot's kind fills it, always
// with its one dialog class.
template<class Dialog>
Dialog &builtDialog(std::unique_ptr<QDialog> &slot, const TFieldList &fields)
{
    if (!slot)
        slot = makeDialog<Dialog>(fields);
    return static_cast<Dialog &>(*slot);
}
} // namespace

// How the editor reaches a kind's dialog, and the picture of the kind's item in the "New" menu.
struct FieldEditor::KindRow
{
    FieldKind kind;
    QIcon (*icon)();
    // The dialog kept for the editor's life, built at its first use; null for a kind whose
    // dialog is made for each use.
    QDialog &(*kept)(const FieldEditor &editor);
    // Adds a field of the kind; true when one was appended.
    bool (*add)(FieldEditor &editor);
    // Edits a field of the kind in place; true when the dialog was accepted.
    bool (*edit)(FieldEditor &editor, TFormField &field, int row);
};

// A kind whose dialog is kept: cleared for a new field, loaded for an edit.
template<FieldKind kind, class Field, class Dialog>
constexpr FieldEditor::KindRow FieldEditor::keptRow(QIcon (*icon)())
{
    return {kind, icon, [](const FieldEditor &editor) -> QDialog & { return editor.kept<kind, Dialog>(); },
            [](FieldEditor &editor) {
                Dialog &dialog = editor.kept<kind, Dialog>();
                dialog.ClearAll();
                return editor.add<Field>(dialog);
            },
            [](FieldEditor &editor, TFormField &field, int row) {
                auto *ofKind = dynamic_cast<Field *>(&field);
                return ofKind && editor.edit(editor.kept<kind, Dialog>(), *ofKind, row);
            }};
}

// The gui's part of the field kinds: each kind's dialog and picture, one row a kind in the order
// of FieldKind. The core's part (typ, language key, class) is fieldKinds().
const FieldEditor::KindRow &FieldEditor::kindRow(FieldKind kind)
{
    static constexpr KindRow rows[] = {
        keptRow<FieldKind::SingleLine, TEinzField, TfrmEinzField>(&singleLineIcon),
        keptRow<FieldKind::Password, TPassField, TfrmPassField>(&passwordIcon),
        keptRow<FieldKind::MultiLine, TMehrzField, TfrmMehrzField>(&multiLineIcon),
        keptRow<FieldKind::DropDown, TDropDownField, TfrmListBox>(&dropDownIcon),
        {FieldKind::CheckBox, &checkBoxIcon,
         [](const FieldEditor &editor) -> QDialog & { return editor.checkBox(); },
         [](FieldEditor &editor) { return editor.add<TCheckBoxField>(editor.ownCheckBox()); },
         [](FieldEditor &editor, TFormField &field, int row) {
             auto *box = dynamic_cast<TCheckBoxField *>(&field);
             return box && editor.edit(editor.ownCheckBox(), *box, row);
         }},
        keptRow<FieldKind::TextRow, TZwField, TfrmZwText>(&textRowIcon),
        keptRow<FieldKind::RadioButtons, TRadioField, TfrmRadioButtons>(&radioButtonsIcon),
        keptRow<FieldKind::FileUpload, TFileField, TfrmFileUpload>(&fileUploadIcon),
        {FieldKind::CheckBoxList, &checkBoxListIcon, nullptr,
         [](FieldEditor &editor) {
             const auto dialog = editor.madeForUse<TfrmCheckBoxList>(&editor.checkBox());
             return editor.add<TCheckBoxList>(*dialog);
         },
         [](FieldEditor &editor, TFormField &field, int row) {
             auto *list = dynamic_cast<TCheckBoxList *>(&field);
             if (!list)
                 return false;
             const auto dialog = editor.madeForUse<TfrmCheckBoxList>(&editor.checkBox());
             // Placed by its owner, centred over the main window.
             return editor.edit(*dialog, *list, row, false);
         }},
        {FieldKind::Calendar, &calendarIcon, nullptr,
         [](FieldEditor &editor) {
             const auto dialog = editor.madeForUse<TfrmCalender>(&editor.m_design);
             return editor.add<TCalField>(*dialog);
         },
         [](FieldEditor &editor, TFormField &field, int row) {
             auto *calendar = dynamic_cast<TCalField *>(&field);
             if (!calendar)
                 return false;
             const auto dialog = editor.madeForUse<TfrmCalender>(&editor.m_design);
             return editor.edit(*dialog, *calendar, row);
         }},
    };
    static_assert(oneRowPerKindInOrder(rows), "one row for every field kind, in the order of FieldKind");
    return rows[std::size_t(kind)];
}

QIcon fieldKindIcon(FieldKind kind)
{
    return FieldEditor::kindRow(kind).icon();
}

FieldEditor::FieldEditor(TFieldList &fields, TCalendarDesign &design, QWidget *owner)
    : m_fields(fields)
    , m_design(design)
    , m_owner(owner)
{
}

FieldEditor::~FieldEditor() = default;

template<FieldKind kind, class Dialog>
Dialog &FieldEditor::kept() const
{
    return builtDialog<Dialog>(m_kept[std::size_t(kind)], m_fields);
}

TfrmCheckBox &FieldEditor::checkBox() const
{
    return kept<FieldKind::CheckBox, TfrmCheckBox>();
}

// The check-box dialog for a check box of its own, not an item of a list: cleared, with the text
// after the box.
TfrmCheckBox &FieldEditor::ownCheckBox()
{
    TfrmCheckBox &dialog = checkBox();
    dialog.ClearAll();
    dialog.SetCallFromCheckboxList(false);
    return dialog;
}

QDialog *FieldEditor::keptDialog(FieldKind kind) const
{
    const KindRow &row = kindRow(kind);
    return row.kept ? &row.kept(*this) : nullptr;
}

void FieldEditor::createDialogs() const
{
    for (const FieldKindRow &kind : fieldKinds())
        keptDialog(kind.kind);
}

// A dialog for one use, made with what its kind needs, over the owner, and announced.
template<class Dialog, class Made>
std::unique_ptr<Dialog> FieldEditor::madeForUse(Made *with)
{
    auto dialog = std::make_unique<Dialog>(with, m_owner);
    dialog->setFieldList(&m_fields);
    Q_EMIT dialogCreated(dialog.get());
    return dialog;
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

bool FieldEditor::addField(FieldKind kind)
{
    return kindRow(kind).add(*this);
}

bool FieldEditor::editField(int row)
{
    if (row < 0 || row >= m_fields.count())
        return false;
    TFormField &field = m_fields.at(row);
    const FieldKindRow *kind = fieldKindOf(field);
    return kind && kindRow(kind->kind).edit(*this, field, row);
}

} // namespace velmora
