#include "platform/store/DataFolderLock.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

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

}  // namespace

struct DataFolderLock::Impl {
    explicit Impl(const fs::path& d) : dir(d), lock(QString::fromStdString(lockFile(d).string())) {}
    fs::path dir;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};

DataFolderLock::DataFolderLock(const fs::path& dir) : impl_(std::make_unique<Impl>(dir)) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Held until this program ends; a lock left by a program that died is taken over.
    impl_->lock.setStaleLockTime(0);
    impl_->lock.tryLock(0);
}

DataFolderLock::~DataFolderLock() = default;

fs::path DataFolderLock::lockFile(const fs::path& dir) { return dir / "ohmquill.lock"; }

bool DataFolderLock::inUse() const {
    return !impl_->lock.isLocked() && impl_->lock.error() == QLockFile::LockFailedError;
}

void DataFolderLock::onRaiseRequest(std::function<void()> raise) {
    if (!impl_->lock.isLocked()) return;
    const QString name = serverName(impl_->dir);
    impl_->server = std::make_unique<QLocalServer>();
    // Only the lock's holder listens: a socket of the same name is left over.
    QLocalServer::removeServer(name);
    impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!impl_->server->listen(name)) return;
    QLocalServer* server = impl_->server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, raise] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s, raise] {
                if (!s->readAll().startsWith("raise")) return;
                if (raise) raise();
                s->write("ok\n");
                s->flush();
            });
        }
    });
}

bool DataFolderLock::askHolderToRaise(const fs::path& dir) {
    QLocalSocket socket;
    socket.connectToServer(serverName(dir));
    if (!socket.waitForConnected(kAnswerMs)) return false;
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(kAnswerMs)) return false;
    // The holder answers once its window is asked forward.
    return socket.waitForReadyRead(kAnswerMs) && socket.readAll().startsWith("ok");
}

}  // namespace ohm
