/*
 * Gives TProject its deep copy: the copy constructor clones every field through cloneFields, and
 * copy assignment builds such a copy first and then moves it in, so a failing clone leaves the
 * target unchanged.
 */
#include "project/Project.h"

TFieldList cloneFields(const TFieldList &fields)
{
    TFieldList copy;
    for (const auto &field : fields)
        copy.append(field->clone());
    return copy;
}

TProject::TProject(const TProject &other)
    : MainSettings(other.MainSettings)
    , ExtSettings(other.ExtSettings)
    , ListField(cloneFields(other.ListField))
    , strSavePath(other.strSavePath)
    , bSaved(other.bSaved)
    , LastSavePath(other.LastSavePath)
    , LastExportPath(other.LastExportPath)
{
}

TProject &TProject::operator=(const TProject &other)
{
    if (this != &other) {
        TProject copy(other);
        *this = std::move(copy);
    }
    return *this;
}
