#include "fields/PageControls.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/FieldNames.h"
#include "fields/MultiLineField.h"
#include "fields/RadioField.h"
#include "fields/TextRowField.h"

#include <vector>

namespace velmora {

namespace {

const PageControls *currentPage = nullptr;

// A name the form gives to a control or element: whose control it is (none for an element that is
// only met), and whether it is a text area's counter box.
struct Control
{
    const TFormField *field;
    bool counter;
    QString name;
};

void addControls(const TFormField &field, std::vector<Control> &controls)
{
    if (dynamic_cast<const TZwField *>(&field))
        return;
    if (const auto *list = dynamic_cast<const TCheckBoxList *>(&field)) {
        for (const auto &item : list->ListCheckboxes)
            controls.push_back({item.get(), false, item->Name});
        return;
    }
    if (const auto *radio = dynamic_cast<const TRadioField *>(&field)) {
        if (!splitChoices(radio->Felder).isEmpty())
            controls.push_back({radio, false, radio->Name});
        return;
    }
    controls.push_back({&field, false, field.Name});
    if (const auto *area = dynamic_cast<const TMehrzField *>(&field); area && area->zeichenAnzeige)
        controls.push_back({area, true, area->counterName()});
    // The calendar's button is a control of the form too, found by its id.
    if (dynamic_cast<const TCalField *>(&field))
        controls.push_back({nullptr, false, scriptName(field.Name) + QStringLiteral("_Cal_trigger")});
}

} // namespace

PageControls::PageControls(const TFieldList &fields, const QStringList &pageNames)
    : m_outer(currentPage)
{
    std::vector<Control> controls;
    for (const auto &field : fields)
        addControls(*field, controls);
    QHash<QString, int> count;
    for (const QString &name : pageNames)
        ++count[name];
    for (const Control &control : controls)
        ++count[control.name];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        m_names.insert(it.key());
    // A control named "elements" stands in for the form's list, through which the scripts reach
    // a name that is no plain name.
    const bool listTaken = count.contains(QStringLiteral("elements"));
    for (const Control &control : controls) {
        const bool own = !control.name.isEmpty() && count.value(control.name) == 1
                         && (isPlainName(control.name) || !listTaken);
        if (control.field && !own)
            (control.counter ? m_counterIds : m_ids).insert(control.field, nextId());
    }
    currentPage = this;
}

PageControls::~PageControls()
{
    currentPage = m_outer;
}

const PageControls *PageControls::current()
{
    return currentPage;
}

QString PageControls::id(const TFormField &field, bool counter) const
{
    return (counter ? m_counterIds : m_ids).value(&field);
}

QString PageControls::nextId()
{
    // No name of the page: form[name] would then find the element by its id as well.
    QString id;
    do
        id = QStringLiteral("qxfield%1").arg(++m_lastId);
    while (m_names.contains(id));
    return id;
}

QString elementById(const QString &id)
{
    return QStringLiteral("document.getElementById(\"") + id + QStringLiteral("\")");
}

} // namespace velmora
