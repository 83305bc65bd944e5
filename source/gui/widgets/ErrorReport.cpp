#include "ErrorReport.h"

#include "QXMessageBox.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>
#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace velmora {

namespace {

QString messageOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

QString innermostMessage(const std::exception &error)
{
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
        const QString text = innermostMessage(inner);
        if (!text.isEmpty())
            return text;
    } catch (...) {
    }
    return messageOf(error);
}

} // namespace

QString errorKind(const std::exception &error)
{
    QString name = QString::fromLatin1(typeid(error).name());
#if __has_include(<cxxabi.h>)
    int status = -1;
    const std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled)
        name = QString::fromLatin1(demangled.get());
#endif
    return name.mid(name.lastIndexOf(u':') + 1);
}

QString errorText(const std::exception &error)
{
    QString text = innermostMessage(error);
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += u'.';
    return text;
}

void reportError(const std::exception &error)
{
    reportError(errorText(error));
}

void reportError(const QString &text)
{
    TQXMessageBox::MessageDialog(text, mtError, {mbOK}, 0);
}

} // namespace velmora
