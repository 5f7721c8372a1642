#pragma once
// Whether a TCP connection to host:port can be made within a timeout. The
// check runs off the main thread; the answer comes back on the main thread,
// and not at all once `context` is gone. Tests put a checker of their own.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace ohm::Reachability {

void check(const QString& host, int port, int timeoutMs, QObject* context, std::function<void(bool reachable)> answer);

// Called with the host, port and timeout in place of the socket test (on
// the main thread); an empty checker restores the socket test.
using Checker = std::function<bool(const std::string& host, int port, int timeoutMs)>;
void setChecker(Checker checker);

// The socket test itself: blocking, at most timeoutMs per address.
bool canConnect(const std::string& host, int port, int timeoutMs);

}  // namespace ohm::Reachability
