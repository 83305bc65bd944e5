/*
 * Keeps the title property's text in a field, leaving the visible caption untouched.
 */
#include "ApplicationMenu.h"

namespace velmora {

QString ApplicationMenu::languageTitle() const
{
    return m_languageTitle;
}

void ApplicationMenu::setLanguageTitle(const QString &title)
{
    m_languageTitle = title;
}

} // namespace velmora
