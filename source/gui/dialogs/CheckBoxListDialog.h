#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"

#include <memory>
#include <vector>

namespace Ui {
class TfrmCheckBoxList;
}
class TfrmCheckBox;

// The dialog of a check-box list. It works on copies of the items, edits one at a time in the
// check-box dialog, and gives the field its items back only through SaveToObject, so Cancel
// leaves the list as it was.
class TfrmCheckBoxList : public velmora::FieldDialogOf<TCheckBoxList>
{
    Q_OBJECT

public:
    // itemDialog edits the items; it is switched to item mode for each use.
    explicit TfrmCheckBoxList(TfrmCheckBox *itemDialog, QWidget *parent = nullptr);
    ~TfrmCheckBoxList() override;

    // The working items, in display order.
    std::vector<std::unique_ptr<TCheckBoxFieldSimple>> ListField;

public Q_SLOTS:
    void sbNewClick();
    void sbEditFieldClick();
    void sbDelFieldClick();
    void sbUpClick();
    void sbDownClick();

private:
    void UpdateGrid();
    // How many other uses name has: fields of the form, items of other lists, other working
    // items than the one at index, and the list's own current name.
    int GetFieldCountByName(const QString &name, int index) const;
    // The row of the selected item; -1 when no item is selected.
    int selectedItem() const;
    void selectItem(int index);
    // Shows the item dialog until it is cancelled or accepted with a name no one else bears;
    // on acceptance the dialog's entries go into item. False when cancelled.
    bool editItem(TCheckBoxFieldSimple &item, int index);
    void moveItem(int from, int to);

    std::unique_ptr<Ui::TfrmCheckBoxList> m_ui;
    TfrmCheckBox *m_itemDialog;
};
