#pragma once

#include <QObject>

#include <memory>

class QDialog;
class QWidget;
class TFieldList;
struct TCalendarDesign;
class TfrmCheckBox;
class TfrmEinzField;
class TfrmFileUpload;
class TfrmListBox;
class TfrmMehrzField;
class TfrmPassField;
class TfrmRadioButtons;
class TfrmZwText;

namespace velmora {

// How the main window adds and edits fields: each type's dialog, cleared or loaded, placed,
// shown modally, and read back into the field only when the user accepted it. The dialogs of
// the eight simple types live as long as the editor, built by createDialogs() or at their first
// use, whichever comes first; the check-box-list and calendar dialogs are made for one use and
// gone after it, whatever its end.
class FieldEditor : public QObject
{
    Q_OBJECT

public:
    // fields receives new fields; design is the calendar design all calendar fields share; the
    // dialogs made for one use belong to owner while they are open.
    FieldEditor(TFieldList &fields, TCalendarDesign &design, QWidget *owner);
    ~FieldEditor() override;

    // Adds a field of the type with that key (39 to 48, the keys of the "New" menu) through its
    // dialog. True when a field was appended.
    bool addField(int key);
    // Edits the field at row in place through its type's dialog. True when the dialog was
    // accepted; false also for a row that holds no field.
    bool editField(int row);

    // Builds the eight dialogs that are not built yet.
    void createDialogs() const;

    // Out of line: the dialogs are built in the one unit that knows their classes.
    TfrmEinzField &einzField() const;
    TfrmMehrzField &mehrzField() const;
    TfrmPassField &passField() const;
    TfrmListBox &listBox() const;
    TfrmCheckBox &checkBox() const;
    TfrmZwText &zwText() const;
    TfrmRadioButtons &radioButtons() const;
    TfrmFileUpload &fileUpload() const;

Q_SIGNALS:
    // A dialog made for one use is about to be shown.
    void dialogCreated(QDialog *dialog);

private:
    template<class Field, class Dialog>
    bool add(Dialog &dialog);
    template<class Dialog, class Field>
    bool edit(Dialog &dialog, Field &field, int row, bool place = true);
    bool addCalendar();
    bool addCheckBoxList();

    TFieldList &m_fields;
    TCalendarDesign &m_design;
    QWidget *m_owner;
    mutable std::unique_ptr<TfrmEinzField> m_einzField;
    mutable std::unique_ptr<TfrmMehrzField> m_mehrzField;
    mutable std::unique_ptr<TfrmPassField> m_passField;
    mutable std::unique_ptr<TfrmListBox> m_listBox;
    mutable std::unique_ptr<TfrmCheckBox> m_checkBox;
    mutable std::unique_ptr<TfrmZwText> m_zwText;
    mutable std::unique_ptr<TfrmRadioButtons> m_radioButtons;
    mutable std::unique_ptr<TfrmFileUpload> m_fileUpload;
};

} // namespace velmora
