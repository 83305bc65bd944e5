#pragma once

#include <QString>

// The addresses and files the help and test commands hand to the system.
namespace velmora {

// Where the online help lives; one folder per language below it.
inline constexpr char kOnlineHelpBase[] = "https://www.example.com/velmora/help/";

// The online help of a language: the base address, the short language name ("de", "fr", "en"),
// "_osx" and "/".
QString onlineHelpAddress(const QString &languageShort);

// The form-mailer's self-test: the address as the user typed it, then "?action=checkurl".
QString formMailerCheckAddress(const QString &address);

// The form-mailer help page of the current language in the resource folder.
QString formMailerHelpPath();

} // namespace velmora
