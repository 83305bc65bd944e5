#pragma once

#include <QString>

// The addresses and files the help and test commands hand to the system.
namespace velmora {

// Where the online help lives; one folder per language below it.
inline constexpr char kOnlineHelpBase[] = "https://www.example.com/velmora/help/";

// The online help of a language: the base address, the short language name ("de", "fr", "en"),
// "_osx" and "/".
QString onlineHelpAddress(const QString &languageShort);

// The form-mailer's self-test: the address as the user typed it without the blanks around it,
// then "?action=checkurl".
QString formMailerCheckAddress(const QString &address);

// Whether text, without the blanks around it, is a web address that the browser and the system
// read alike: "http://" or "https://" (in any letter case) and a host, with no backslash and no
// user part before the path.
bool isWebAddress(const QString &text);
// Why text is no such address, as the first line of a notice; empty when it is one.
QString webAddressRefusal(const QString &text);
// Hands an address taken from a project (thank-you page, form-mailer, error pages, project
// address), without the blanks around it, to the system's browser. A project may come from
// anyone: any other text, such as a "file:", "smb:" or "javascript:" address, the path of a
// local file, or an address whose host could be read two ways, is not opened, and the user is
// told why. Returns whether the address was opened.
bool openWebAddress(const QString &address);

// The form-mailer help page of the current language in the resource folder.
QString formMailerHelpPath();

} // namespace velmora
