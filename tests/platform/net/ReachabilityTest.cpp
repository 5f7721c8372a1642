#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <optional>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/Reachability.h"

namespace {

// A listening socket on a free loopback port.
struct Listener {
    int fd = -1;
    int port = 0;
    Listener() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), len) == 0 && listen(fd, 4) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    ~Listener() { close(); }
};

bool waitFor(const std::function<bool()>& done, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(5);
    return done();
}

TEST(Reachability, AnswersOnTheMainThreadAndNeverToAGoneContext) {
    std::string askedHost;
    int askedPort = 0;
    ohm::Reachability::setChecker([&](const std::string& h, int port, int) {
        askedHost = h;
        askedPort = port;
        return true;
    });
    std::optional<bool> answer;
    QObject context;
    ohm::Reachability::check("example.org", 443, 100, &context, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value());  // never at once
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_EQ(askedHost, "example.org");
    EXPECT_EQ(askedPort, 443);

    bool called = false;
    {
        auto gone = std::make_unique<QObject>();
        ohm::Reachability::check("example.org", 443, 100, gone.get(), [&](bool) { called = true; });
    }
    QTest::qWait(20);
    EXPECT_FALSE(called);
    ohm::Reachability::setChecker({});
}

TEST(Reachability, TheSocketTestOnLoopback) {
    Listener server;
    ASSERT_GT(server.port, 0);
    const int open = server.port;
    std::optional<bool> up;
    QObject context;
    ohm::Reachability::check("127.0.0.1", open, 1000, &context, [&](bool ok) { up = ok; });
    ASSERT_TRUE(waitFor([&] { return up.has_value(); }));
    EXPECT_TRUE(*up);
    server.close();
    EXPECT_FALSE(ohm::Reachability::canConnect("127.0.0.1", open, 200));
    EXPECT_FALSE(ohm::Reachability::canConnect("", 80, 200));
    EXPECT_FALSE(ohm::Reachability::canConnect("127.0.0.1", 70000, 200));
}

}  // namespace
