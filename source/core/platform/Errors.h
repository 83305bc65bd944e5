#pragma once

#include <QString>

#include <stdexcept>

namespace velmora {

// The base of the program's own errors: a failure whose message is meant for the user, kept as
// the program's own text. what() gives the same message in UTF-8, so a handler that catches
// std::exception tells the user the same. Each kind is declared in the layer that throws it:
// IoError (platform/QXPlatform.h), XmlError (platform/XmlElement.h), WriteError and ContentError
// (platform/XmlFile.h), FieldReadError (fields/FormField.h), PageTooLargeError (page/PageGenerator.h).
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace velmora
