/*
 * Dialog for a check-box list. It copies the field's items into ListField on load, shows them in a
 * four-column grid, and lets the user add, edit, delete and reorder them through the shared
 * check-box dialog. Each change to ListField is followed by UpdateGrid. The items go back to the
 * field only through the mapping's save step. Before an item edit is kept, its name is checked
 * against the form's fields, the items of other lists, the other working items and the list's own
 * name.
 */
#include "dialogs/CheckBoxListDialog.h"

#include "dialogs/CheckBoxDialog.h"
#include "fields/FieldList.h"
#include "platform/CurrentLanguage.h"
#include "widgets/QXMessageBox.h"

#include "ui_CheckBoxListDialog.h"

#include <QHeaderView>

#include <algorithm>

TfrmCheckBoxList::TfrmCheckBoxList(TfrmCheckBox *itemDialog, QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmCheckBoxList>())
    , m_itemDialog(itemDialog)
{
    m_ui->setupUi(this);
    // There is no page control here, so nullptr takes its place.
    setUpFieldDialog(m_ui->btOK, m_ui->btCancel, m_ui->edtName, nullptr);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    connect(m_ui->sbNew, &QToolButton::clicked, this, &TfrmCheckBoxList::sbNewClick);
    connect(m_ui->sbEditField, &QToolButton::clicked, this, &TfrmCheckBoxList::sbEditFieldClick);
    connect(m_ui->sbDelField, &QToolButton::clicked, this, &TfrmCheckBoxList::sbDelFieldClick);
    connect(m_ui->sbUp, &QToolButton::clicked, this, &TfrmCheckBoxList::sbUpClick);
    connect(m_ui->sbDown, &QToolButton::clicked, this, &TfrmCheckBoxList::sbDownClick);
    // Double-clicking goes to the same slot as the edit button, which reads the row from the
    // selection rather than from the clicked cell.
    connect(m_ui->ListItems, &QTableWidget::cellDoubleClicked, this, &TfrmCheckBoxList::sbEditFieldClick);

    // Items are copied whole both ways, so every member they hold survives an edit.
    m_mapping.bind(m_ui->edtBeschriftung, &TCheckBoxList::Beschriftung)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->edtName, &TCheckBoxList::Name)
        .step(
            [this](const TCheckBoxList &list) {
                // Loading discards the old working items and copies each stored one, so edits do
                // not reach the field until the save step runs.
                ListField.clear();
                for (const auto &item : list.ListCheckboxes)
                    ListField.push_back(std::make_unique<TCheckBoxFieldSimple>(*item));
                UpdateGrid();
            },
            [this](TCheckBoxList &list) {
                // Saving replaces the field's items with fresh copies, and ListField stays owned
                // by the dialog.
                list.ListCheckboxes.clear();
                for (const auto &item : ListField)
                    list.ListCheckboxes.push_back(std::make_unique<TCheckBoxFieldSimple>(*item));
            });
    // ListField is still empty here, so this sets zero rows; it runs before the widths are
    // measured.
    UpdateGrid();
    // Each column is at least as wide as its header in the language's words.
    QTableWidget *grid = m_ui->ListItems;
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnWidth(column, std::max(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column)));
}

TfrmCheckBoxList::~TfrmCheckBoxList() = default;

void TfrmCheckBoxList::UpdateGrid()
{
    QTableWidget *grid = m_ui->ListItems;
    // setRowCount also drops rows past the new count, so after a deletion no separate row removal
    // is needed; existing cells are reused and missing ones are created.
    grid->setRowCount(int(ListField.size()));
    for (int row = 0; row < int(ListField.size()); ++row) {
        const TCheckBoxFieldSimple &item = *ListField[size_t(row)];
        // The cells are name, caption, value and mandatory; the last one shows x when Pflicht is
        // set and stays blank otherwise.
        const QString cells[] = {item.Name, item.Beschriftung, item.Vorgabewert,
                                 item.Pflicht ? QStringLiteral("x") : QString()};
        for (int column = 0; column < 4; ++column) {
            if (QTableWidgetItem *cell = grid->item(row, column))
                cell->setText(cells[column]);
            else
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
}

int TfrmCheckBoxList::GetFieldCountByName(const QString &name, int index) const
{
    int count = 0;
    if (const TFieldList *fields = fieldList()) {
        for (int i = 0; i < fields->count(); ++i) {
            const TFormField &field = fields->at(i);
            // The name test comes before the skip, so the field at feldNr still counts by its own
            // stored name; only its items are skipped.
            if (field.Name == name)
                ++count;
            // The stored items of the list being edited are the working items now.
            if (i == feldNr)
                continue;
            // The items of every other check-box list in the form count as uses.
            if (const auto *list = dynamic_cast<const TCheckBoxList *>(&field)) {
                for (const auto &item : list->ListCheckboxes)
                    count += item->Name == name ? 1 : 0;
            }
        }
    }
    // index leaves out the item being edited, so it may keep its own name; a new item passes -1,
    // which leaves out nothing.
    for (int k = 0; k < int(ListField.size()); ++k) {
        if (k != index && ListField[size_t(k)]->Name == name)
            ++count;
    }
    // The list's current name in the edit box counts too, so no item can share it.
    if (m_ui->edtName->text() == name)
        ++count;
    return count;
}

int TfrmCheckBoxList::selectedItem() const
{
    // Only the first selected row is used.
    const QModelIndexList rows = m_ui->ListItems->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    const int row = rows.first().row();
    // A row outside ListField's range also gives -1.
    return row >= 0 && row < int(ListField.size()) ? row : -1;
}

void TfrmCheckBoxList::selectItem(int index)
{
    m_ui->ListItems->selectRow(index);
}

bool TfrmCheckBoxList::editItem(TCheckBoxFieldSimple &item, int index)
{
    const QString inUse = velmora::languageText(QStringLiteral("txtCalender1"));
    // The item dialog is shown again after each refused name, until a free name is given or the
    // dialog is cancelled.
    for (;;) {
        if (m_itemDialog->exec() != QDialog::Accepted)
            return false;
        if (GetFieldCountByName(m_itemDialog->itemName(), index) == 0) {
            // item is written only after the name passes, so a cancelled edit leaves it unchanged.
            m_itemDialog->SaveToObject(item);
            return true;
        }
        TQXMessageBox::ShowMessage(inUse);
    }
}

void TfrmCheckBoxList::sbNewClick()
{
    // ClearAll resets item mode, so it must run before SetCallFromCheckboxList.
    m_itemDialog->ClearAll();
    m_itemDialog->SetCallFromCheckboxList(true);
    auto item = std::make_unique<TCheckBoxFieldSimple>();
    m_itemDialog->LoadFromObject(*item);
    // The new item joins ListField only when it is accepted; after a cancel it is discarded.
    if (!editItem(*item, -1))
        return;
    ListField.push_back(std::move(item));
    UpdateGrid();
    // The new item is last, so its row is the size minus one.
    selectItem(int(ListField.size()) - 1);
}

void TfrmCheckBoxList::sbEditFieldClick()
{
    const int row = selectedItem();
    if (row < 0)
        return;
    m_itemDialog->SetCallFromCheckboxList(true);
    m_itemDialog->feldNr = row;
    m_itemDialog->LoadFromObject(*ListField[size_t(row)]);
    // On acceptance editItem has already written into the stored item, and only then is the grid
    // refreshed.
    if (!editItem(*ListField[size_t(row)], row))
        return;
    UpdateGrid();
}

void TfrmCheckBoxList::sbDelFieldClick()
{
    const int row = selectedItem();
    if (row < 0)
        return;
    if (TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtMainFrmDelete")), mtConfirmation, {mbYes, mbNo}, 0)
        != mrYes)
        return;
    // Erasing shifts the later items up one place; UpdateGrid then trims the last row.
    ListField.erase(ListField.begin() + row);
    UpdateGrid();
}

void TfrmCheckBoxList::moveItem(int from, int to)
{
    // Swapping the two pointers and selecting the new row keeps the moved item selected, so
    // repeated clicks keep moving it.
    std::swap(ListField[size_t(from)], ListField[size_t(to)]);
    UpdateGrid();
    selectItem(to);
}

void TfrmCheckBoxList::sbUpClick()
{
    const int row = selectedItem();
    // The first row cannot move up, and with no selection the row is -1, so nothing moves.
    if (row > 0)
        moveItem(row, row - 1);
}

void TfrmCheckBoxList::sbDownClick()
{
    const int row = selectedItem();
    // The last row cannot move down.
    if (row >= 0 && row + 1 < int(ListField.size()))
        moveItem(row, row + 1);
}
