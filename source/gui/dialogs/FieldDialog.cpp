#include "dialogs/FieldDialog.h"

#include "dialogs/HtmlEditor.h"
#include "fields/FieldList.h"
#include "fields/FormField.h"
#include "fields/PostedNames.h"
#include "platform/CurrentLanguage.h"
#include "widgets/DialogButtons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "widgets/QXMessageBox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace velmora {

FieldDialog::FieldDialog(QWidget *parent)
    : QDialog(parent)
{
}

void FieldDialog::setUpFieldDialog(QAbstractButton *ok, QAbstractButton *cancel, QLineEdit *nameEdit, QTabWidget *tabs)
{
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    placeDialogButtons(this, {{ok, QDialogButtonBox::AcceptRole}, {cancel, QDialogButtonBox::RejectRole}});
    pressOnControlReturn(this, ok);
    setUpInputs(this);
    m_nameEdit = nameEdit;
    m_tabs = tabs;
    if (nameEdit)
        installNameFilter(nameEdit);
    TFormHelper::installTabHandling(this);
    selectFirstTab();
    SetLanguage(this);
}

void FieldDialog::openHtmlEditorWith(QAbstractButton *button, QLineEdit *edit)
{
    connect(button, &QAbstractButton::clicked, edit, [edit] { OpenHtmlEditor(edit); });
}

void FieldDialog::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

void FieldDialog::DoTabHandlingXE(QWidget *comp, int tabOrder)
{
    Q_UNUSED(comp);
    TFormHelper::DoTabHandlingXE(this, tabOrder);
}

void FieldDialog::selectFirstTab()
{
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
}

void FieldDialog::rememberLoadedName()
{
    if (m_nameEdit)
        m_loadedName = m_nameEdit->text();
}

void FieldDialog::resetForNewField()
{
    feldNr = -1;
    m_loadedName.reset();
}

int FieldDialog::fieldNrOf(const QString &name) const
{
    return m_fields ? m_fields->GetFieldNr(name) : -1;
}

bool FieldDialog::nameAccepted(bool testInUse)
{
    if (!m_nameEdit)
        return true;
    const QString name = m_nameEdit->text();
    const auto refuse = [&](const QString &key) {
        TQXMessageBox::ShowMessage(languageText(key));
        m_nameEdit->setFocus();
        return false;
    };
    // One box for one OK, the first rule that fails: an empty name is not "in use" by a text row,
    // and a second box would take the keys meant for the name.
    if (name.isEmpty())
        return refuse(QStringLiteral("txtCalender0"));
    if (!isFieldName(name) && name != m_loadedName)
        return refuse(QStringLiteral("txtFieldNameInvalid"));
    // The name the page itself sends a value under, a loaded one too: the form-mailer would get
    // the visitor's value beside the page's own. Only a field of the list (not an item of a
    // check-box list, whose number counts the list's items) can be its own text area.
    static const TFieldList noFields;
    const TFieldList &fields = m_fields ? *m_fields : noFields;
    const TFormField *edited = testInUse && feldNr >= 0 && feldNr < fields.count() ? &fields.at(feldNr) : nullptr;
    if (isPostedPageName(name, fields, edited))
        return refuse(QStringLiteral("txtFieldNamePage"));
    if (testInUse) {
        const int n = fieldNrOf(name);
        if (n != -1 && n != feldNr)
            return refuse(QStringLiteral("txtCalender1"));
    }
    return true;
}

bool FieldDialog::acceptClose()
{
    selectFirstTab();
    return nameAccepted();
}

void FieldDialog::done(int result)
{
    // Cancel always closes; OK only when the checks pass, otherwise the dialog stays as it is.
    if (result == QDialog::Accepted && !acceptClose())
        return;
    QDialog::done(result);
}

void FieldDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    selectFirstTab();
    if (m_nameEdit)
        hideNameHint(m_nameEdit);
    TFormHelper::focusStart(this);
}

void FieldDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return in a control does not close the dialog: a stray Return must not end the editing.
        // On a focused button it presses that button (pressFocusedButtonOnReturn). Escape cancels.
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace velmora
