#pragma once

#include "project/ExtSettings.h"
#include "project/MainSettings.h"

#include <QString>

// What the writers of the browser test pages share.
namespace velmora::test {

// The address the tests intercept; nothing is ever sent there.
inline const QString kFormMailer = QStringLiteral("https://formmailer.test/cgi-bin/formmail.php");

// A project's page and design settings that every test page starts from.
TMainSettings baseSettings();
TExtSettings baseExt();

} // namespace velmora::test
