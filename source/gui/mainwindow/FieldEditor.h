#pragma once

#include "fields/FieldKinds.h"

#include <QObject>

#include <array>
#include <memory>

class QDialog;
class QIcon;
class QWidget;
class TFieldList;
class TFormField;
struct TCalendarDesign;
class TfrmCheckBox;

namespace velmora {

// How the main window adds and edits fields: each kind's dialog, cleared or loaded, placed,
// shown modally, and read back into the field only when the user accepted it. The dialogs of
// the simple kinds live as long as the editor, built by createDialogs() or at their first
// use, whichever comes first; the check-box-list and calendar dialogs are made for one use and
// gone after it, whatever its end. Which dialog and picture a kind has is the editor's table of
// the kinds (FieldEditor.cpp), one row a kind.
class FieldEditor : public QObject
{
    Q_OBJECT

public:
    // fields receives new fields; design is the calendar design all calendar fields share; the
    // dialogs made for one use belong to owner while they are open.
    FieldEditor(TFieldList &fields, TCalendarDesign &design, QWidget *owner);
    ~FieldEditor() override;

    // Adds a field of the kind through its dialog. True when a field was appended.
    bool addField(FieldKind kind);
    // Edits the field at row in place through its kind's dialog. True when the dialog was
    // accepted; false also for a row that holds no field.
    bool editField(int row);

    // Builds the dialogs kept for the editor's life that are not built yet.
    void createDialogs() const;

    // The kind's dialog when it is one kept for the editor's life, built now if it is not yet;
    // null for a kind whose dialog is made for each use.
    QDialog *keptDialog(FieldKind kind) const;
    // The check-box dialog, which edits the items of a check-box list too.
    TfrmCheckBox &checkBox() const;

Q_SIGNALS:
    // A dialog made for one use is about to be shown.
    void dialogCreated(QDialog *dialog);

private:
    struct KindRow;
    static const KindRow &kindRow(FieldKind kind);
    template<FieldKind kind, class Field, class Dialog>
    static constexpr KindRow keptRow(QIcon (*icon)());

    template<FieldKind kind, class Dialog>
    Dialog &kept() const;
    template<class Dialog, class Made>
    std::unique_ptr<Dialog> madeForUse(Made *with);
    template<class Field, class Dialog>
    bool add(Dialog &dialog);
    template<class Dialog, class Field>
    bool edit(Dialog &dialog, Field &field, int row, bool place = true);
    TfrmCheckBox &ownCheckBox();

    friend QIcon fieldKindIcon(FieldKind kind);

    TFieldList &m_fields;
    TCalendarDesign &m_design;
    QWidget *m_owner;
    mutable std::array<std::unique_ptr<QDialog>, fieldKindCount> m_kept;
};

// The picture of the kind's item in the "New" menu, from the editor's table of the kinds.
QIcon fieldKindIcon(FieldKind kind);

} // namespace velmora
