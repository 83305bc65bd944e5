#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

int endPipe[2] = {-1, -1};

// Only what is safe in a signal handler: write(), and errno kept as it was.
extern "C" void onEndSignal(int number)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void endNormallyOnSignals()
{
    if (endPipe[0] >= 0 || !QCoreApplication::instance() || ::pipe(endPipe) != 0)
        return;
    for (const int end : endPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, O_NONBLOCK); // a handler never waits on a full pipe
    }
    auto *notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        unsigned char number = 0;
        if (::read(endPipe[0], &number, 1) != 1)
            return;
        notifier->setEnabled(false);
        // As a shell reports a program that a signal ended.
        const int code = 128 + number;
        QCoreApplication::exit(code);
        // A signal during start-up, when a notice runs before the main event loop: that loop
        // would start afresh.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    });
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction old = {};
        if (::sigaction(number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(number, &action, nullptr);
    }
}

} // namespace velmora
