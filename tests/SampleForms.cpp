/*
 * Builds sample forms from an index alone, so the same count always gives the same form.
 * mixedField picks one of ten field classes from i % 10, fills that class's own members, then sets
 * Name, Beschriftung and Pflicht common to all; mixedFields asks it for 0 to count-1, so the kinds
 * repeat in a cycle of ten. projectWith cycles through four classes with i % 4 and appends each
 * field to the project's ListField. Every name comes from the index, so names within one form
 * differ.
 */
#include "SampleForms.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"

namespace velmora::sample {

std::unique_ptr<TFormField> mixedField(int i)
{
    // The index makes the name, for example i = 12 gives "f12"; case 6 also uses it as the prefix
    // of its items' names.
    const QString name = QStringLiteral("f%1").arg(i);
    std::unique_ptr<TFormField> field;
    // For example i = 13 gives case 3, a drop-down. Case labels cover 0 to 8 and default takes 9;
    // a negative i gives a negative remainder, so it always lands in default.
    switch (i % 10) {
    case 0: {
        auto f = std::make_unique<TEinzField>();
        // Only multiples of ten reach here, so i % 4 is only ever 0 or 2: i = 0 gives 0, i = 10
        // gives 2, i = 20 gives 0.
        f->PflichtFeldTyp = i % 4;
        f->MinPflichtLaenge = 3;
        f->Cookie = true;
        field = std::move(f);
        break;
    }
    case 1: {
        auto f = std::make_unique<TMehrzField>();
        // maxLaenge is held as text, not as a number.
        f->maxLaenge = QStringLiteral("200");
        f->zeichenAnzeige = true;
        field = std::move(f);
        break;
    }
    case 2: field = std::make_unique<TPassField>(); break;
    case 3: {
        auto f = std::make_unique<TDropDownField>();
        // The choices are separated by '#', giving four entries here and two in case 4.
        f->Felder = QStringLiteral("Please choose#One#Two#Three");
        f->Groesse = QStringLiteral("1");
        f->Cookie = true;
        field = std::move(f);
        break;
    }
    case 4: {
        auto f = std::make_unique<TRadioField>();
        f->Felder = QStringLiteral("Yes#No");
        field = std::move(f);
        break;
    }
    case 5: field = std::make_unique<TCheckBoxField>(); break;
    case 6: {
        auto f = std::make_unique<TCheckBoxList>();
        for (int item = 0; item < 3; ++item) {
            auto box = std::make_unique<TCheckBoxFieldSimple>();
            // Item names extend the field's name, so field 6 holds "f6_0", "f6_1" and "f6_2", each
            // with its name as Beschriftung.
            box->Name = name + QStringLiteral("_%1").arg(item);
            box->Beschriftung = box->Name;
            f->ListCheckboxes.push_back(std::move(box));
        }
        field = std::move(f);
        break;
    }
    case 7: field = std::make_unique<TFileField>(); break;
    case 8: {
        auto f = std::make_unique<TCalField>();
        f->StartYear = 2020;
        f->EndYear = 2030;
        field = std::move(f);
        break;
    }
    default: field = std::make_unique<TZwField>(); break;
    }
    // Set after the switch so that every kind gets them; every branch assigns field, so it is
    // never null here.
    field->Name = name;
    field->Beschriftung = QStringLiteral("Caption of field %1").arg(i);
    field->Pflicht = true;
    return field;
}

TFieldList mixedFields(int count)
{
    TFieldList fields;
    for (int i = 0; i < count; ++i)
        fields.append(mixedField(i));
    return fields;
}

TProject projectWith(int count)
{
    TProject project;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("feld%1").arg(i);
        std::unique_ptr<TFormField> field;
        switch (i % 4) {
        case 0: {
            auto single = std::make_unique<TEinzField>();
            // One text mixing markup characters with non-ASCII letters.
            single->Vorgabewert = QStringLiteral("Vorgabe <&> ä€");
            field = std::move(single);
            break;
        }
        case 1: {
            auto memo = std::make_unique<TMehrzField>();
            // CRLF breaks with an empty line between the first and third line.
            memo->Vorgabewert = QStringLiteral("Zeile 1\r\n\r\nZeile 3");
            field = std::move(memo);
            break;
        }
        case 2: {
            auto list = std::make_unique<TDropDownField>();
            list->Felder = QStringLiteral("eins#zwei#drei");
            field = std::move(list);
            break;
        }
        default: {
            auto boxes = std::make_unique<TCheckBoxList>();
            for (int k = 0; k < 3; ++k) {
                auto item = std::make_unique<TCheckBoxFieldSimple>();
                // These items get names but, unlike those of mixedField, no Beschriftung.
                item->Name = name + QStringLiteral("_%1").arg(k);
                boxes->ListCheckboxes.push_back(std::move(item));
            }
            field = std::move(boxes);
        }
        }
        field->Name = name;
        field->Beschriftung = QStringLiteral("<b>Feld %1</b>").arg(i);
        // True for even i: i % 4 of 0 and 2 are even, so single-line and drop-down fields get
        // Pflicht and text areas and check-box lists do not.
        field->Pflicht = i % 2 == 0;
        // Ownership moves into the project's list.
        project.ListField.append(std::move(field));
    }
    return project;
}

} // namespace velmora::sample
