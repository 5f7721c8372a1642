#include "platform/net/Reachability.h"
#include "platform/foundation/VectorState.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace ohm::Reachability {

namespace {
Checker& checker() {
    static Checker c;
    return c;
}

// Through the application object, which outlives every context: the
// context may go while the answer is under way.
void answerLater(QPointer<QObject> guard, std::function<void(bool)> answer, bool ok) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [guard, answer = std::move(answer), ok] {
            if (guard) answer(ok);
        },
        Qt::QueuedConnection);
}
}  // namespace

bool canConnect(const std::string& host, int port, int timeoutMs) {
    if (host.empty() || port <= 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int r = connect(fd, a->ai_addr, a->ai_addrlen);
        if (r == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, std::max(0, timeoutMs)) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
        close(fd);
    }
    freeaddrinfo(found);
    return ok;
}

void check(const QString& host, int port, int timeoutMs, QObject* context, std::function<void(bool)> answer) {
    QPointer<QObject> guard(context);
    if (checker()) {
        answerLater(guard, std::move(answer), checker()(host.toStdString(), port, timeoutMs));
        return;
    }
    std::thread([h = host.toStdString(), port, timeoutMs, guard, answer = std::move(answer)]() mutable {
        clearUpperVectorState();
        const bool ok = canConnect(h, port, timeoutMs);
        answerLater(guard, std::move(answer), ok);
    }).detach();
}

void setChecker(Checker c) { checker() = std::move(c); }

}  // namespace ohm::Reachability
