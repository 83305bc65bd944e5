#pragma once

#include <QMetaObject>
#include <QObject>
#include <QTest>

namespace velmora::test {

using StaticMetaCall = void (*)(QObject *, QMetaObject::Call, int, void **);

// Calls a slot of a test object. An exception that leaves it fails the row being run, named with
// the exception, and the binary goes on with the next row; Qt Test alone would end the binary
// there (abort), leaving the later functions unrun and the row unnamed.
void callFailingOnException(StaticMetaCall call, QObject *object, QMetaObject::Call kind, int index, void **arguments);

// A test object whose functions and rows Qt Test runs as ever, each through callFailingOnException():
// its meta-object is the test class's own with only the call replaced, and Qt Test calls every
// slot (init, the functions, their _data tables, cleanup) through the meta-object.
template <class Test>
class Guarded : public Test
{
public:
    using Test::Test;

    const QMetaObject *metaObject() const override
    {
        static const QMetaObject guarded = [] {
            QMetaObject copy = Test::staticMetaObject;
            copy.d.static_metacall = &Guarded::call;
            return copy;
        }();
        return &guarded;
    }

private:
    static void call(QObject *object, QMetaObject::Call kind, int index, void **arguments)
    {
        callFailingOnException(Test::staticMetaObject.d.static_metacall, object, kind, index, arguments);
    }
};

} // namespace velmora::test

// QTEST_MAIN and QTEST_GUILESS_MAIN with the test object guarded; a test with a main of its own
// hands Qt Test a velmora::test::Guarded<Test>.
#define VELMORA_TEST_MAIN(Test) QTEST_MAIN(velmora::test::Guarded<Test>)
#define VELMORA_TEST_GUILESS_MAIN(Test) QTEST_GUILESS_MAIN(velmora::test::Guarded<Test>)
