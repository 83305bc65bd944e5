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

// Whether text is a web address: "http://" or "https://" (in any letter case) and a host.
bool isWebAddress(const QString &text);
// Hands an address taken from a project (thank-you page, form-mailer, error pages, project
// address) to the system's browser. A project may come from anyone: any other text, such as a
// "file:", "smb:" or "javascript:" address or the path of a local file, is not opened, and the
// user is told so. Returns whether the address was opened.
bool openWebAddress(const QString &address);

// The form-mailer help page of the current language in the resource folder.
QString formMailerHelpPath();

} // namespace velmora
