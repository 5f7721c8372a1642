#include "platform/store/DataFolderLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

namespace ohm {

namespace {

// Short and the same for every spelling of the folder's path.
QString serverName(const fs::path& dir) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(dir, ec);
    const QByteArray key = QString::fromStdString((ec ? dir : canonical).string()).toUtf8();
    return "ohmquill-" + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

constexpr char kRaise[] = "raise\n";
constexpr int kAnswerMs = 2000;
constexpr int kRetryConnectMs = 25;

// The sockets live in a folder only this user can enter, so no other user
// can listen in the holder's place or reach it.
std::string socketPath(const fs::path& dir) {
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/ohmquill-" + QByteArray::number(uint(getuid()));
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st{};
    if (lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077))
        return {};
    const std::string path = folder.toStdString() + "/" + serverName(dir).toStdString();
    return path.size() < sizeof(sockaddr_un::sun_path) ? path : std::string();
}

sockaddr_un address(const std::string& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
    return a;
}

// One asking program: reads until it has said "raise", then answers.
struct Caller {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray got;
};

}  // namespace

struct DataFolderLock::Impl {
    explicit Impl(const fs::path& d) : dir(d) {}
    ~Impl() {
        delete watcher;
        for (Caller* c : callers) drop(c);
        // Its name only while it is this program's socket's.
        struct stat st {};
        if (listenFd >= 0 && ::lstat(path.c_str(), &st) == 0 && st.st_ino == socketIno) ::unlink(path.c_str());
        stopListening();
        // The file stays: removing it could let a later start lock a new
        // file while another still holds the old one.
        if (lockFd >= 0) ::close(lockFd);
    }
    void hold(int fd);
    bool listen();
    void stopListening() {
        delete listener;
        listener = nullptr;
        if (listenFd >= 0) ::close(listenFd);
        listenFd = -1;
    }
    // The socket's name may have gone (or another program's socket taken
    // it) while the folder was not held: made again.
    void keepListening() {
        if (listenFd < 0) return;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == socketIno) return;
        stopListening();
        listen();
    }
    // The lock file at the folder's path is the one held.
    bool holdsFile() const {
        struct stat held {}, there {};
        const fs::path file = lockFile(dir);
        return ::fstat(lockFd, &held) == 0 && ::stat(file.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
               held.st_ino == there.st_ino;
    }
    void watchAgain() {
        for (const fs::path& p : {dir, lockFile(dir)}) {
            const QString name = QString::fromStdString(p.string());
            std::error_code ec;
            if (fs::exists(p, ec) && !watcher->files().contains(name) && !watcher->directories().contains(name))
                watcher->addPath(name);
        }
    }
    void drop(Caller* c) {
        delete c->notifier;
        ::close(c->fd);
        delete c;
    }
    void accept() {
        while (true) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            auto* c = new Caller{fd, new QSocketNotifier(fd, QSocketNotifier::Read), {}};
            callers.push_back(c);
            QObject::connect(c->notifier, &QSocketNotifier::activated, c->notifier, [this, c] { read(c); });
        }
    }
    void read(Caller* c) {
        char buf[64];
        const ssize_t n = ::read(c->fd, buf, sizeof buf);
        if (n > 0) c->got.append(buf, int(n));
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        const bool asked = c->got.startsWith("raise");
        if (asked) {
            if (raise) raise();
            // A caller that stopped waiting (this program was stopped or busy)
            // has closed its end: the answer is dropped, never a signal.
            (void)!::send(c->fd, "ok\n", 3, MSG_NOSIGNAL);
        }
        // Done once it asked, said something else, or went away.
        if (asked || n == 0 || n < 0 || c->got.size() >= 5) {
            std::erase(callers, c);
            c->notifier->setEnabled(false);
            QMetaObject::invokeMethod(c->notifier, [this, c] { drop(c); }, Qt::QueuedConnection);
        }
    }

    fs::path dir;
    int lockFd = -1;
    bool inUse = false;
    std::string path;
    int listenFd = -1;
    QSocketNotifier* listener = nullptr;
    std::function<void()> raise;
    std::vector<Caller*> callers;
    ino_t socketIno = 0;
    QFileSystemWatcher* watcher = nullptr;
};

DataFolderLock::DataFolderLock(const fs::path& dir) : impl_(std::make_unique<Impl>(dir)) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The system's lock on the file: held until this program ends, and gone
    // with a program that died, so nothing is left to judge stale.
    const int fd = ::open(lockFile(dir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return;  // a folder where no lock can be made is not in use
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        impl_->inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    impl_->hold(fd);
}

bool DataFolderLock::holdAgain() {
    if (impl_->lockFd < 0) return false;
    if (impl_->holdsFile()) {
        impl_->keepListening();
        return true;
    }
    const fs::path file = lockFile(impl_->dir);
    std::error_code ec;
    fs::create_directories(impl_->dir, ec);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    ::close(impl_->lockFd);
    impl_->hold(fd);
    impl_->keepListening();
    return true;
}

void DataFolderLock::watch(std::function<void()> changed) {
    if (impl_->lockFd < 0 || impl_->watcher) return;
    impl_->watcher = new QFileSystemWatcher;
    Impl* impl = impl_.get();
    const auto seen = [this, impl, changed = std::move(changed)] {
        const bool held = impl->holdsFile() || holdAgain();
        impl->watchAgain();
        if (held && changed) changed();
    };
    QObject::connect(impl_->watcher, &QFileSystemWatcher::directoryChanged, impl_->watcher, seen);
    QObject::connect(impl_->watcher, &QFileSystemWatcher::fileChanged, impl_->watcher, seen);
    impl_->watchAgain();
}

void DataFolderLock::Impl::hold(int fd) {
    lockFd = fd;
    // Who holds it, for a person who looks.
    const QByteArray who = QByteArray::number(qint64(getpid())) + "\nohmquill\n";
    // Written over the last holder's words, cut only if theirs were longer:
    // emptying the file first frees its block, which waits on the disk.
    if (::pwrite(fd, who.constData(), size_t(who.size()), 0) == ssize_t(who.size())) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size != off_t(who.size())) (void)!::ftruncate(fd, off_t(who.size()));
    }
}

DataFolderLock::~DataFolderLock() = default;

fs::path DataFolderLock::lockFile(const fs::path& dir) { return dir / "ohmquill.lock"; }

bool DataFolderLock::inUse() const {
    return impl_->inUse;
}

void DataFolderLock::onRaiseRequest(std::function<void()> raise) {
    if (impl_->lockFd < 0 || impl_->listenFd >= 0) return;
    impl_->raise = std::move(raise);
    impl_->listen();
}

bool DataFolderLock::Impl::listen() {
    const std::string at = socketPath(dir);
    if (at.empty()) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Only the lock's holder listens: a socket of the same name is left over.
    ::unlink(at.c_str());
    const sockaddr_un a = address(at);
    struct stat st {};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0 ||
        ::lstat(at.c_str(), &st) != 0) {
        ::close(fd);
        return false;
    }
    path = at;
    listenFd = fd;
    socketIno = st.st_ino;
    listener = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(listener, &QSocketNotifier::activated, listener, [this] { accept(); });
    return true;
}

bool DataFolderLock::askHolderToRaise(const fs::path& dir) {
    const std::string path = socketPath(dir);
    if (path.empty()) return false;
    const sockaddr_un a = address(path);
    // A holder that started a moment ago may not listen yet: it is given
    // the same time to begin as to answer.
    const auto since = [start = std::chrono::steady_clock::now()] {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                       .count());
    };
    int fd = -1;
    while (true) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) break;
        const int err = errno;
        ::close(fd);
        if ((err != ENOENT && err != ECONNREFUSED) || since() >= kAnswerMs) return false;
        ::usleep(kRetryConnectMs * 1000);
    }
    bool ok = ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == ssize_t(sizeof kRaise - 1);
    // The holder answers once its window is asked forward.
    QByteArray answer;
    while (ok && !answer.contains('\n')) {
        pollfd p{fd, POLLIN, 0};
        char buf[16];
        ssize_t n = 0;
        ok = ::poll(&p, 1, kAnswerMs) == 1 && (n = ::read(fd, buf, sizeof buf)) > 0;
        if (ok) answer.append(buf, int(n));
    }
    ::close(fd);
    return ok && answer.startsWith("ok");
}

}  // namespace ohm
