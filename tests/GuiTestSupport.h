#pragma once

#include <QString>

class QWidget;

namespace velmora::test {

// Fails the running test unless every language key that the window's captions are read from has
// a text in every section of the shipped "lang.ini". Call it on each new window.
void verifyLanguageTexts(QWidget *window);

// The program's settings object on the sandbox's files, with the given language stored; gone with
// the object.
class SettingsScope
{
public:
    explicit SettingsScope(const QString &language);
    ~SettingsScope();
};

} // namespace velmora::test
