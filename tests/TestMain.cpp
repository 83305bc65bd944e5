/*
 * Runs a test object's meta-call inside a try block, turning an escaping exception into a Qt Test
 * failure that carries the exception's demangled type and message.
 */
#include "TestMain.h"

#include <QByteArray>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace velmora::test {

namespace {

QByteArray typeName(const std::type_info &type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so the unique_ptr frees it with std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A failed demangling falls back to the mangled name.
    return status == 0 && name ? QByteArray(name.get()) : QByteArray(type.name());
}

} // namespace

void callFailingOnException(StaticMetaCall call, QObject *object, QMetaObject::Call kind, int index, void **arguments)
{
    try {
        call(object, kind, index, arguments);
    } catch (const std::exception &error) {
        const QByteArray message = "an exception left the test: " + typeName(typeid(error)) + ": " + error.what();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    } catch (...) {
        QTest::qFail("an exception left the test, of a type that is no std::exception", __FILE__, __LINE__);
    }
}

} // namespace velmora::test
